/*
 * Sends text to the debugger with a trailing CR LF; DebugStrFmt formats its variable arguments
 * first and passes the result on to DebugStr.
 */
#include "Xkernel.h"

#include <windows.h>

#include <cstdarg>

#include "Strings.h"
#include "Xstrings.h"

void DebugStr(const std::string& text) {
    OutputDebugStringA((IsContainingCRLF(text) ? text : text + "\r\n").c_str());
}

void DebugStrFmt(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = classlib::FormatV(format, args);
    va_end(args);
    DebugStr(text);
}
