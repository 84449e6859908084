#pragma once
// The stage log's lines as the benchmarks read them back (classlib's Stagelog.h
// writes them: kind, depth, start, duration, processor time, peak working set,
// name, detail, tab-separated).
#include <string>
#include <vector>

namespace bench {

struct TStageLine {
    bool mark = false;  // a moment, of no duration
    int depth = 0;      // the stages open around it
    double start = 0;   // ms from the process's creation
    double duration = 0, cpuMs = 0, peakMiB = 0;  // cpu and peak: the process's at the line's end
    std::string name, detail;
};

// The file's lines as they began (a parent before its children); lines of another
// shape are left out, and a missing file gives none.
std::vector<TStageLine> ReadStageLog(const std::string& file);

// A detail's file or folder name without its folders ("images\\" for a folder).
std::string ShortFileName(std::string path);

}  // namespace bench
