#include "Xmlprinter.h"

#include <tinyxml.h>

#include <cstdio>

#include "Exceptions.h"

namespace xmlprint {

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Length of a well-formed "&#xH;" or "&#xHH;" reference starting at i, else 0. A
// reference to 0 does not pass: it would be read as a NUL that ends the text.
size_t ReferenceLength(const std::string& s, size_t i) {
    if (s.compare(i, 3, "&#x") != 0) return 0;
    size_t j = i + 3;
    size_t digits = 0;
    bool zero = true;
    for (; j < s.size() && digits < 2 && IsHexDigit(s[j]); ++j, ++digits) zero = zero && s[j] == '0';
    if (digits == 0 || zero || j >= s.size() || s[j] != ';') return 0;
    return j - i + 1;
}

// The parser takes a name that starts with a letter or "_" and goes on with letters,
// digits, "_", "-", "." and ":", every byte from 0x7F up counting as a letter.
bool IsNameByte(unsigned char c, bool first) {
    if (c >= 0x7F || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return !first && ((c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':');
}

// A name as it stands: character references are no part of names, so a name's
// bytes from 0x80 up are written as they are (the file stays readable, if not pure
// ASCII). A name that no parser would read back is refused.
const std::string& CheckedName(const std::string& name) {
    bool valid = !name.empty();
    for (size_t i = 0; valid && i < name.size(); ++i) valid = IsNameByte(static_cast<unsigned char>(name[i]), i == 0);
    if (!valid) throw classlib::EWriteError("\"" + EncodeText(name) + "\" cannot be written as an XML name");
    return name;
}

class Printer {
public:
    explicit Printer(bool compact) : compact_(compact) {}

    void Node(const TiXmlNode& node, int depth) {
        if (const TiXmlElement* e = node.ToElement()) {
            Element(*e, depth);
        } else if (const TiXmlText* t = node.ToText()) {
            out_ += EncodeText(t->ValueStr());
        } else if (const TiXmlComment* c = node.ToComment()) {
            Indent(depth);
            out_ += "<!--" + c->ValueStr() + "-->";
        }
        // Declarations and unknown markup are never produced by the suite.
    }

    std::string Take() { return std::move(out_); }

private:
    void Element(const TiXmlElement& e, int depth) {
        Indent(depth);
        out_ += '<';
        out_ += CheckedName(e.ValueStr());
        for (const TiXmlAttribute* a = e.FirstAttribute(); a; a = a->Next()) {
            const std::string& value = a->ValueStr();
            const char quote = value.find('"') == std::string::npos ? '"' : '\'';
            out_ += ' ';
            out_ += CheckedName(a->NameTStr());
            out_ += '=';
            out_ += quote;
            out_ += EncodeText(value);
            out_ += quote;
        }
        const TiXmlNode* first = e.FirstChild();
        if (!first) {
            out_ += " />";
        } else if (first == e.LastChild() && first->ToText()) {
            out_ += '>';
            out_ += EncodeText(first->ValueStr());
            EndTag(e);
        } else {
            out_ += '>';
            for (const TiXmlNode* child = first; child; child = child->NextSibling()) {
                if (!child->ToText()) LineBreak();
                Node(*child, depth + 1);
            }
            LineBreak();
            Indent(depth);
            EndTag(e);
        }
    }

    void EndTag(const TiXmlElement& e) {
        out_ += "</";
        out_ += e.ValueStr();
        out_ += '>';
    }

    void Indent(int depth) {
        if (!compact_) out_.append(static_cast<size_t>(depth) * 4, ' ');
    }

    void LineBreak() {
        if (!compact_) out_ += "\r\n";
    }

    bool compact_;
    std::string out_;
};

}  // namespace

std::string EncodeText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '&') {
            if (const size_t n = ReferenceLength(text, i)) {
                out.append(text, i, n);
                i += n;
                continue;
            }
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '"') {
            out += "&quot;";
        } else if (c == '\'') {
            out += "&apos;";
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "&#x%02X;", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    return out;
}

std::string FileForm(const TiXmlNode& node, int depth) {
    Printer p(false);
    p.Node(node, depth);
    return p.Take();
}

std::string CompactForm(const TiXmlNode& node) {
    Printer p(true);
    p.Node(node, 0);
    return p.Take();
}

}  // namespace xmlprint
