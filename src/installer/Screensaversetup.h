#pragma once
// Making a screen-saver file the default screen saver of Windows.
#include <windows.h>

#include <string>
#include <vector>

// Enters the short (8.3) form of the saver file's path as "SCRNSAVE.EXE" in section
// "boot" of "system.ini" and switches screen saving on (stored, not broadcast).
// When the path names a folder or its short form cannot be had (the file is
// missing) nothing is changed, so that an earlier entry stays; screen saving is
// switched on only once the entry is written. Returns the result of switching
// screen saving on (FALSE when skipped); each step that fails adds a line to problems.
BOOL SetDefaultScreenSaver(const std::string& path, std::vector<std::string>& problems);
