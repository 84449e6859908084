#pragma once
// The launcher's command line: "-f" and the name of a command file.
#include <string>
#include <vector>

class CCommandList;

// Checks the arguments (argument 0 is the program's own path) and loads the named
// command file into the list; shows an error box for a bad command line or a file
// that does not load. True only when a file was found and loaded.
bool ParseCommandLine(CCommandList& list, const std::vector<std::string>& args);
// The same on the process's own command line.
bool ParseCommandLine(CCommandList& list);
