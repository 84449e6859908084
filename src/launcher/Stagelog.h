#pragma once
// The launcher's run timed stage by stage, to profile a whole process: with the
// environment variable ZELVO_STAGE_LOG naming a file, MarkStage notes the time
// since the process was created (its loading and start-up included), and
// FlushStageLog appends one "<milliseconds> <processor milliseconds> <stage>" line
// per mark to that file (the process's user and kernel time so far), then an empty
// line. Without the variable nothing is noted or written; a log that
// cannot be written is left out silently (it is a measuring aid, not the run).
#include <string>

void MarkStage(const std::string& stage);
void FlushStageLog();
