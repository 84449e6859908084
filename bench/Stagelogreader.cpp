/*
 * Reads the tab-separated stage log back into TStageLine records sorted by start time, and
 * shortens file paths for display.
 */
#include "Stagelogreader.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bench {

std::vector<TStageLine> ReadStageLog(const std::string& file) {
    std::vector<TStageLine> lines;
    std::ifstream in(file, std::ios::binary);
    std::string text;
    while (std::getline(in, text)) {
        // Drops the carriage return of a CRLF line.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::istringstream fields(text);
        std::string tag, depth, start, duration, cpu, peak;
        TStageLine line;
        if (!std::getline(fields, tag, '\t') || (tag != "stage" && tag != "mark") || !std::getline(fields, depth, '\t') ||
            !std::getline(fields, start, '\t') || !std::getline(fields, duration, '\t') ||
            !std::getline(fields, cpu, '\t') || !std::getline(fields, peak, '\t') ||
            !std::getline(fields, line.name, '\t'))
            continue;
        // The detail is the rest of the line, tabs included; when nothing is left, getline fails
        // and the detail stays empty.
        std::getline(fields, line.detail);
        line.mark = tag == "mark";
        line.depth = std::atoi(depth.c_str());
        line.start = std::atof(start.c_str());
        line.duration = std::atof(duration.c_str());
        line.cpuMs = std::atof(cpu.c_str());
        line.peakMiB = std::atof(peak.c_str());
        lines.push_back(line);
    }
    std::stable_sort(lines.begin(), lines.end(), [](const TStageLine& a, const TStageLine& b) {
        // Stages that start together come out parent first, the lower depth leading; full ties
        // keep their file order.
        return a.start != b.start ? a.start < b.start : a.depth < b.depth;
    });
    return lines;
}

// A file's or folder's name without its folders ("images\\" for a folder).
std::string ShortFileName(std::string path) {
    // Example: "C:\\x\\images\\" drops its last slash, keeps "images" and gets the backslash back.
    const bool folder = !path.empty() && (path.back() == '\\' || path.back() == '/');
    if (folder) path.pop_back();
    const size_t slash = path.find_last_of("\\/");
    return (slash == std::string::npos ? path : path.substr(slash + 1)) + (folder ? "\\" : "");
}

}  // namespace bench
