#pragma once
// File and folder helpers of the base library.
#include <string>

// The path with the separator appended unless it already ends in it; an empty path
// stays empty (it names no folder).
std::string PathWithSlash(const std::string& path, char separator = '\\');
