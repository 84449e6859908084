/*
 * Maps enumeration values to words by index and back; FromWord compares upper-cased text with
 * words as stored, so only upper-case words ever match.
 */
#include "Enumwords.h"

#include "Strings.h"

std::string CEnumWords::ToWord(std::uint32_t value) const {
    return value < count_ ? std::string(words_[value]) : std::string();
}

bool CEnumWords::FromWord(const std::string& text, std::uint32_t& value) const {
    const std::string upper = classlib::AnsiUpperCase(text);
    for (std::size_t i = 0; i < count_; ++i) {
        if (upper == words_[i]) {
            value = static_cast<std::uint32_t>(i);
            return true;
        }
    }
    return false;
}
