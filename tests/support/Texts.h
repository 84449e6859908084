#pragma once
// Texts the tests put together from pieces.
#include <string>
#include <vector>

namespace testsupport {

// The lines one after the other, with separator between two of them.
inline std::string Joined(const std::vector<std::string>& lines, const std::string& separator = "") {
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i) s += (i ? separator : "") + lines[i];
    return s;
}

}  // namespace testsupport
