// The stage log: nothing while its variable is unset; with it, one line per stage
// (children before their parents, each with its depth and detail, the processor time
// and peak working set at its end) and per moment.
#include "Stagelog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace classlib;

namespace {

std::string TempLog() {
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + "zelvo-stagelog-test-" + std::to_string(GetCurrentProcessId()) + ".log";
}

// The log's lines, each split at its tabs.
std::vector<std::vector<std::string>> ReadLines(const std::string& file) {
    std::vector<std::vector<std::string>> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        std::string field;
        while (std::getline(split, field, '\t')) fields.push_back(field);
        if (!line.empty() && line.back() == '\t') fields.push_back("");
        lines.push_back(fields);
    }
    return lines;
}

// The variable set (or unset) for one test, and the log read again both ways.
class ScopedStageLog {
public:
    explicit ScopedStageLog(const std::string& file) {
        SetEnvironmentVariableA("ZELVO_STAGE_LOG", file.empty() ? nullptr : file.c_str());
        RestartStageLogForTesting();
    }
    ~ScopedStageLog() {
        SetEnvironmentVariableA("ZELVO_STAGE_LOG", nullptr);
        RestartStageLogForTesting();
    }
};

}  // namespace

TEST(StageLogTest, WritesNothingWhileItsVariableIsUnset) {
    const std::string file = TempLog();
    DeleteFileA(file.c_str());
    const ScopedStageLog off("");
    EXPECT_FALSE(StageLogOn());
    {
        const TStage stage("opening", "C:\\some\\file.xml");
        StageMark("shown");
    }
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(file.c_str()));
}

TEST(StageLogTest, WritesEachStageWhenItEndsWithItsDepthAndDetail) {
    const std::string file = TempLog();
    DeleteFileA(file.c_str());
    {
        const ScopedStageLog on(file);
        ASSERT_TRUE(StageLogOn());
        const TStage outer("outer");
        {
            const TStage inner("inner", "C:\\config\\ImgOpts.xml");
            Sleep(20);
        }
        StageMark("between");
    }
    const auto lines = ReadLines(file);
    DeleteFileA(file.c_str());
    ASSERT_EQ(3u, lines.size());
    struct Expected {
        const char* kind;
        const char* depth;
        const char* name;
        const char* detail;
    } expected[] = {
        {"stage", "1", "inner", "C:\\config\\ImgOpts.xml"},
        {"mark", "1", "between", ""},
        {"stage", "0", "outer", ""},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(8u, lines[i].size());
        EXPECT_EQ(expected[i].kind, lines[i][0]);
        EXPECT_EQ(expected[i].depth, lines[i][1]);
        EXPECT_EQ(expected[i].name, lines[i][6]);
        EXPECT_EQ(expected[i].detail, lines[i][7]);
        EXPECT_GT(std::stod(lines[i][5]), 0);  // the peak working set
        // The processor time so far: the process's start-up took some, and it never
        // goes back from one line to the next.
        EXPECT_GT(std::stod(lines[i][4]), 0);
        if (i > 0) {
            EXPECT_GE(std::stod(lines[i][4]), std::stod(lines[i - 1][4]));
        }
    }
    const double innerStart = std::stod(lines[0][2]), innerTook = std::stod(lines[0][3]);
    const double outerStart = std::stod(lines[2][2]), outerTook = std::stod(lines[2][3]);
    // Counted from the process's creation; the outer stage holds the inner one.
    EXPECT_GT(innerStart, 0);
    EXPECT_LE(outerStart, innerStart);
    EXPECT_GE(innerTook, 15);
    EXPECT_GE(outerStart + outerTook, innerStart + innerTook);
    EXPECT_EQ("0.000", lines[1][3]);
}
