#pragma once
// The stage log: how long the stages of a run take (the settings window's opening,
// a launcher run), for whoever profiles it. It is on when the environment variable
// ZELVO_STAGE_LOG names a file when the first stage begins; each finished stage
// then appends one line to that file:
//   stage <TAB> depth <TAB> start ms <TAB> duration ms <TAB> cpu ms <TAB> peak MiB <TAB> name <TAB> detail
// with the start counted from the process's creation, the process's processor time
// (user and kernel, steadier than the clock on a busy machine) and peak working set
// at the stage's end, and depth the number of stages open around it (children are
// written before their parents); a moment is a line "mark" of no duration. Lines are
// written as they end, so a run that dies keeps what it did. Off, a stage costs a
// test of one flag.
#include <cstdint>
#include <string>

namespace classlib {

class TStage {
public:
    // The name lives as long as the program (a literal); the detail (a file's name)
    // is copied only while the log is on.
    explicit TStage(const char* name, const std::string& detail = std::string());
    ~TStage();
    TStage(const TStage&) = delete;
    TStage& operator=(const TStage&) = delete;

private:
    const char* name_;
    std::string detail_;
    std::int64_t start_ = -1;  // in 100 ns units; -1 while the log is off
};

// A moment of the run (the window shown, say), as a stage of no duration; the
// name is written at once (any text of the program's own, a progress text say).
void StageMark(const char* name);
bool StageLogOn();
// Reads the variable again (it is read once, at the first stage).
void RestartStageLogForTesting();

}  // namespace classlib
