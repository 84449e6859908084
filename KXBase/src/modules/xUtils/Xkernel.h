#pragma once
// Debugger output.
#include <string>

// Sends the text to the debugger, ending it in CR LF unless it already does.
void DebugStr(const std::string& text);
// The class library's format of the arguments, then DebugStr.
void DebugStrFmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
