#pragma once
// The word table behind the enumeration classes: value n is the n-th word.
#include <cstddef>
#include <cstdint>
#include <string>

class CEnumWords {
public:
    template <std::size_t N>
    constexpr CEnumWords(const char* const (&words)[N]) : words_(words), count_(N) {}

    // The word of value; empty for a value outside the table.
    std::string ToWord(std::uint32_t value) const;
    // Upper-cases text by the system locale and looks for an equal word in value
    // order; sets value and answers true on the first one, else leaves value alone.
    bool FromWord(const std::string& text, std::uint32_t& value) const;

private:
    const char* const* words_;
    std::size_t count_;
};
