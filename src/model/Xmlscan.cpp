#include "Xmlscan.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace xmlscan {

namespace {

const size_t kNone = static_cast<size_t>(-1);
const unsigned kBeyondByte = 0x100;

// The parser's character classes, from the same C library in the same locale: every
// byte from 127 up counts as a letter.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) || c == '\n' || c == '\r'; }
bool IsNameStart(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 127 || std::isalpha(u) || c == '_';
}
bool IsNameChar(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 127 || std::isalnum(u) || c == '_' || c == '-' || c == '.' || c == ':';
}
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

const char* SkipSpace(const char* p) {
    while (*p && IsSpace(*p)) ++p;
    return p;
}

bool StartsWith(const char* p, const char* tag, bool ignoreCase = false) {
    for (; *tag; ++p, ++tag) {
        if (!*p) return false;
        const bool same = ignoreCase ? std::tolower(static_cast<unsigned char>(*p)) ==
                                           std::tolower(static_cast<unsigned char>(*tag))
                                     : *p == *tag;
        if (!same) return false;
    }
    return true;
}

// A name, or null where none starts.
const char* Name(const char* p) {
    if (!IsNameStart(*p)) return nullptr;
    while (*p && IsNameChar(*p)) ++p;
    return p;
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return (c >= 'a' && c <= 'f') ? c - 'a' + 10 : c - 'A' + 10;
}

// Past the reference or the "&" at p. A character reference runs from "&#x" (or
// "&#") to the next ";", wherever that is, and holds whatever stands before that
// ";" back to the nearest "x" (or "#"); null where those are not all digits or no
// ";" follows, which stops the parser. A character reference's number goes into
// number, as kBeyondByte when it is above 0xFF; other text leaves number alone.
const char* Reference(const char* p, unsigned& number) {
    if (p[1] != '#' || !p[2]) return p + 1;
    const bool hex = p[2] == 'x';
    const char* from = p + (hex ? 3 : 2);
    if (!*from) return nullptr;
    const char* end = std::strchr(from, ';');
    if (!end) return nullptr;
    const char* mark = end - 1;
    for (; *mark != (hex ? 'x' : '#'); --mark)
        if (hex ? !IsHex(*mark) : !(*mark >= '0' && *mark <= '9')) return nullptr;
    number = 0;
    for (const char* d = mark + 1; d < end && number < kBeyondByte; ++d)
        number = std::min(number * (hex ? 16u : 10u) + static_cast<unsigned>(DigitValue(*d)), kBeyondByte);
    return end + 1;
}

// Past the text up to and including end, its references read as the parser reads
// them; null where the text runs out first or ends the input. Where the parser
// keeps what it reads (reading given), the first reference to no byte is noted.
const char* Text(const char* p, const char* end, const char* text, Reading* reading) {
    while (*p && !StartsWith(p, end)) {
        if (*p != '&') {
            ++p;
            continue;
        }
        unsigned number = 1;
        const char* past = Reference(p, number);
        if (!past) return nullptr;
        if (reading && (number == 0 || number >= kBeyondByte) && reading->unreadableBegin == kNone) {
            reading->unreadableBegin = static_cast<size_t>(p - text);
            reading->unreadableEnd = static_cast<size_t>(past - text);
        }
        p = past;
    }
    if (!*p) return nullptr;
    p += std::strlen(end);
    return *p ? p : nullptr;
}

// Past name = value, the value quoted or bare, which it describes; null where the
// parser stops. A bare value is taken as it stands, references and all.
const char* Attribute(const char* p, const char* text, xmlscan::Attribute& found, Reading* reading) {
    p = SkipSpace(p);
    const char* name = p;
    p = Name(p);
    if (!p || !*p) return nullptr;
    found.nameBegin = static_cast<size_t>(name - text);
    found.nameEnd = static_cast<size_t>(p - text);
    p = SkipSpace(p);
    if (*p != '=') return nullptr;
    p = SkipSpace(p + 1);
    found.quoted = *p == '"' || *p == '\'';
    if (found.quoted) {
        const char quote[2] = {*p, '\0'};
        found.valueBegin = static_cast<size_t>(p + 1 - text);
        p = Text(p + 1, quote, text, reading);
        if (p) found.valueEnd = static_cast<size_t>(p - 1 - text);
        return p;
    }
    found.valueBegin = static_cast<size_t>(p - text);
    while (*p && !IsSpace(*p) && *p != '/' && *p != '>') {
        if (*p == '"' || *p == '\'') return nullptr;
        ++p;
    }
    found.valueEnd = static_cast<size_t>(p - text);
    return p;
}

// Past the start tag at p ("<" and a name start), its attributes in attributes;
// opens tells whether content follows ("/>" ends an empty element). Null where the
// parser stops.
const char* StartTag(const char* p, const char* text, bool& opens, std::vector<xmlscan::Attribute>& attributes,
                     Reading& reading) {
    attributes.clear();
    p = Name(SkipSpace(p + 1));
    if (!p) return nullptr;
    for (;;) {
        p = SkipSpace(p);
        if (!*p) return nullptr;
        if (*p == '/') {
            if (p[1] != '>') return nullptr;
            opens = false;
            return p + 2;
        }
        if (*p == '>') {
            opens = true;
            return p + 1;
        }
        xmlscan::Attribute found{};
        p = Attribute(p, text, found, &reading);
        if (!p || !*p) return nullptr;
        attributes.push_back(found);
    }
}

// Past "</name>"; null where the parser stops.
const char* EndTag(const char* p) {
    p = Name(SkipSpace(p + 2));
    if (!p) return nullptr;
    p = SkipSpace(p);
    return *p == '>' ? p + 1 : nullptr;
}

// Past a declaration "<?xml ... >", whose version, encoding and standalone are read
// as attributes (into nothing the document's elements hold); null where the parser
// stops.
const char* Declaration(const char* p) {
    p += 5;
    while (*p) {
        if (*p == '>') return p + 1;
        p = SkipSpace(p);
        if (!*p) break;
        if (StartsWith(p, "version", true) || StartsWith(p, "encoding", true) || StartsWith(p, "standalone", true)) {
            xmlscan::Attribute unused{};
            p = Attribute(p, p, unused, nullptr);
            if (!p) return nullptr;
        } else {
            while (*p && *p != '>' && !IsSpace(*p)) ++p;
        }
    }
    return nullptr;
}

// Past what follows to and including marker, or at the end of the input.
const char* After(const char* p, const char* marker) {
    const char* at = std::strstr(p, marker);
    return at ? at + std::strlen(marker) : p + std::strlen(p);
}

}  // namespace

Reading Read(const char* text, int limit, size_t crowd) {
    Reading reading;
    int depth = 0;
    size_t elements = 0;
    std::vector<xmlscan::Attribute> attributes;
    const char* p = SkipSpace(text);
    while (*p) {
        if (*p != '<') {
            // Text: only inside an element; before the root or after it the parser ends.
            if (depth == 0) break;
            p = Text(p, "<", text, &reading);
            if (!p) break;
            --p;
        } else if (depth > 0 && p[1] == '/') {
            p = EndTag(p);
            if (!p) break;
            --depth;
        } else if (StartsWith(p, "<?xml", true)) {
            p = Declaration(p);
        } else if (StartsWith(p, "<!--")) {
            p = After(p + 4, "-->");
        } else if (StartsWith(p, "<![CDATA[")) {
            const char* end = std::strstr(p + 9, "]]>");
            p = end && end[3] ? end + 3 : nullptr;
        } else if (StartsWith(p, "<!") || !IsNameStart(p[1])) {
            p = After(p + 1, ">");  // markup the parser keeps unread
        } else {
            bool opens = false;
            p = StartTag(p, text, opens, attributes, reading);
            // Also a tag the parser fails on after many attributes: without them it
            // fails alike, and at once.
            if (attributes.size() > crowd) {
                const xmlscan::Attribute& last = attributes.back();
                reading.crowded.push_back(
                    {elements, attributes.front().nameBegin, last.valueEnd + (last.quoted ? 1 : 0), attributes});
            }
            if (!p) break;
            ++elements;
            if (opens && ++depth > reading.depth) {
                reading.depth = depth;
                if (depth > limit) {
                    reading.depth = limit + 1;
                    return reading;
                }
            }
        }
        if (!p) break;
        p = SkipSpace(p);
    }
    return reading;
}

int NestingDepth(const char* text, int limit) { return Read(text, limit, static_cast<size_t>(-1)).depth; }

}  // namespace xmlscan
