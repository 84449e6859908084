#include "Xmlscan.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace xmlscan {

namespace {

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

// Past the reference or the "&" at p. A character reference runs from "&#x" (or
// "&#") to the next ";", wherever that is, and holds whatever stands before that
// ";" back to the nearest "x" (or "#"); null where those are not all digits or no
// ";" follows, which stops the parser.
const char* Reference(const char* p) {
    if (p[1] != '#' || !p[2]) return p + 1;
    const bool hex = p[2] == 'x';
    const char* from = p + (hex ? 3 : 2);
    if (!*from) return nullptr;
    const char* end = std::strchr(from, ';');
    if (!end) return nullptr;
    for (const char* d = end - 1; *d != (hex ? 'x' : '#'); --d)
        if (hex ? !IsHex(*d) : !(*d >= '0' && *d <= '9')) return nullptr;
    return end + 1;
}

// Past the text up to and including end (references read as the parser reads
// them); null where the text runs out first or ends the input.
const char* Text(const char* p, const char* end) {
    while (*p && !StartsWith(p, end)) {
        p = *p == '&' ? Reference(p) : p + 1;
        if (!p) return nullptr;
    }
    if (!*p) return nullptr;
    p += std::strlen(end);
    return *p ? p : nullptr;
}

// Past name = value, the value quoted or bare, which it describes; null where the
// parser stops.
const char* Attribute(const char* p, const char* text, xmlscan::Attribute& found) {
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
        p = Text(p + 1, quote);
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
const char* StartTag(const char* p, const char* text, bool& opens, std::vector<xmlscan::Attribute>& attributes) {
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
        p = Attribute(p, text, found);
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
// as attributes; null where the parser stops.
const char* Declaration(const char* p) {
    p += 5;
    while (*p) {
        if (*p == '>') return p + 1;
        p = SkipSpace(p);
        if (!*p) break;
        if (StartsWith(p, "version", true) || StartsWith(p, "encoding", true) || StartsWith(p, "standalone", true)) {
            xmlscan::Attribute unused{};
            p = Attribute(p, p, unused);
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
            p = Text(p, "<");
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
            p = StartTag(p, text, opens, attributes);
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
