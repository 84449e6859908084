#pragma once
// The user's and the common Startup folders, each ending in a backslash, or "" when
// the system does not give one.
#include <string>

std::string GetStartupFolder();
// HKLM "...\Explorer\Shell Folders" "Common Startup" with a backslash appended.
std::string GetCommonStartupFolder();
