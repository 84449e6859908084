#pragma once
// The class library's view of the command line: blanks (any byte up to the blank)
// separate arguments, double quotes group and are dropped, backslashes are plain
// characters. Argument 0 is the program's own path from the module.
#include <string>
#include <vector>

namespace classlib {

// Every argument of a command line, the program name included, as the class library splits it.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

int ParamCount();                 // arguments after the program name
std::string ParamStr(int index);  // 0: the program's path; out of range: ""

// The full path of the running program file.
std::string ModuleFileName();

}  // namespace classlib
