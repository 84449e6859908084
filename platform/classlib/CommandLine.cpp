/*
 * Splits a command line the class library's way, and builds ParamCount, ParamStr and the module
 * path on that split. ParamCount and ParamStr split the process's command line again on each call.
 */
#include "CommandLine.h"

#include <windows.h>

namespace classlib {

// A quote toggles grouping and is dropped, so blanks inside quotes stay in the argument. For
// example, a "b c"d gives the arguments a and b cd, and "" alone gives one empty argument.
std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
    std::vector<std::string> args;
    size_t i = 0;
    const size_t n = commandLine.size();
    for (;;) {
        while (i < n && static_cast<unsigned char>(commandLine[i]) <= ' ') ++i;
        if (i >= n) break;
        std::string arg;
        bool quoted = false;
        while (i < n && (quoted || static_cast<unsigned char>(commandLine[i]) > ' ')) {
            if (commandLine[i] == '"')
                quoted = !quoted;
            else
                arg += commandLine[i];
            ++i;
        }
        args.push_back(arg);
    }
    return args;
}

std::string ModuleFileName() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD n = GetModuleFileNameA(nullptr, &path[0], static_cast<DWORD>(path.size()));
        // A result as long as the buffer may be cut short, so the buffer doubles and the call is
        // repeated until the name fits with room left over. A failure returns 0, which gives an
        // empty string.
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

int ParamCount() {
    const std::vector<std::string> args = SplitCommandLine(GetCommandLineA());
    // The program name is not counted; an empty command line gives 0.
    return args.empty() ? 0 : static_cast<int>(args.size()) - 1;
}

std::string ParamStr(int index) {
    // Argument 0 comes from the module, not from the command line's first word.
    if (index == 0) return ModuleFileName();
    const std::vector<std::string> args = SplitCommandLine(GetCommandLineA());
    if (index < 0 || static_cast<size_t>(index) >= args.size()) return std::string();
    return args[static_cast<size_t>(index)];
}

}  // namespace classlib
