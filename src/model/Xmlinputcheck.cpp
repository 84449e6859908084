/*
 * Turns a walk's record of a reference the parser would misread into an error text with its line,
 * walking the whole text first when no walk is given.
 */
#include "Xmlinputcheck.h"

#include <algorithm>
#include <limits>

namespace xmlinput {

std::string UnreadableText(const char* text, const xmlscan::Reading& reading) {
    if (reading.unreadableBegin == static_cast<size_t>(-1)) return std::string();
    const char* reference = text + reading.unreadableBegin;
    const int line = 1 + static_cast<int>(std::count(text, reference, '\n'));
    return "Character reference " + std::string(reference, reading.unreadableEnd - reading.unreadableBegin) +
           " on line " + std::to_string(line) + " stands for no character of an 8-bit file";
}

std::string FindUnreadableText(const std::string& text) {
    return UnreadableText(text.c_str(),
                          xmlscan::Read(text.c_str(), std::numeric_limits<int>::max(), std::numeric_limits<size_t>::max()));
}

}  // namespace xmlinput
