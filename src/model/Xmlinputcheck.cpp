#include "Xmlinputcheck.h"

#include <cstdint>
#include <cstring>

namespace xmlinput {

namespace {

int DigitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The number of a reference "&#...;" at i, taken as the parser takes it: the digits
// back from the next ";" to the last "x" (or "#"). Numbers above 0xFF count as 0x100
// (the parser keeps their low byte, in 32 bits). False when the parser would not
// take it as a reference at all (it refuses such text itself). References are asked
// for in the order of the text: the next ";" and the value found before it are kept,
// so that a text of many "&#" and one far ";" is still read once.
class References {
public:
    explicit References(const std::string& text) : text_(text) {}

    bool Value(size_t i, std::uint32_t& value, size_t& end) {
        const bool hex = i + 2 < text_.size() && text_[i + 2] == 'x';
        const size_t from = i + (hex ? 3 : 2);
        if (semicolon_ == kUnknown || (semicolon_ != std::string::npos && semicolon_ < from))
            semicolon_ = text_.find(';', from);
        end = semicolon_;
        if (end == std::string::npos) return false;
        Read& read = read_[hex];
        if (read.end != end) {
            read.end = end;
            read.ok = true;
            read.value = 0;
            const size_t mark = text_.rfind(hex ? 'x' : '#', end);
            for (size_t j = mark + 1; j < end; ++j) {
                const int d = DigitValue(text_[j], hex);
                if (d < 0) {
                    read.ok = false;
                    break;
                }
                if (read.value <= 0xFF) read.value = read.value * (hex ? 16u : 10u) + static_cast<std::uint32_t>(d);
                if (read.value > 0xFF) read.value = 0x100;
            }
        }
        value = read.value;
        return read.ok;
    }

private:
    static constexpr size_t kUnknown = std::string::npos - 1;
    struct Read {
        size_t end = std::string::npos;
        bool ok = false;
        std::uint32_t value = 0;
    };
    const std::string& text_;
    size_t semicolon_ = kUnknown;
    Read read_[2];
};

// The end of markup whose content the parser does not decode, or npos at i.
size_t SkipUnread(const std::string& text, size_t i) {
    static const struct { const char* open; const char* close; } kinds[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"},
    };
    for (const auto& k : kinds) {
        if (text.compare(i, std::strlen(k.open), k.open) != 0) continue;
        const size_t close = text.find(k.close, i + std::strlen(k.open));
        return close == std::string::npos ? text.size() : close + std::strlen(k.close);
    }
    return std::string::npos;
}

}  // namespace

std::string FindUnreadableText(const std::string& text) {
    References references(text);
    int line = 1;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '<') {
            const size_t skipped = SkipUnread(text, i);
            if (skipped != std::string::npos) {
                for (size_t j = i; j < skipped; ++j) line += text[j] == '\n';
                i = skipped;
                continue;
            }
        } else if (c == '\n') {
            ++line;
        } else if (c == '&' && text.compare(i, 2, "&#") == 0) {
            std::uint32_t value = 0;
            size_t end = 0;
            if (references.Value(i, value, end) && (value == 0 || value > 0xFF))
                return "Character reference " + text.substr(i, end - i + 1) + " on line " + std::to_string(line) +
                       " stands for no character of an 8-bit file";
        }
        ++i;
    }
    return std::string();
}

}  // namespace xmlinput
