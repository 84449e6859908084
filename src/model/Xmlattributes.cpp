#include "Xmlattributes.h"

#include <tinyxml.h>

#include <unordered_set>

namespace xmlattributes {

namespace {

// TinyXML's own Add appends to an element's attribute list without the search, but
// the element keeps that list private; naming the member in an explicit
// instantiation, where access is not checked, is the one way to it.
using AttributeSetMember = TiXmlAttributeSet TiXmlElement::*;
struct AttributeSetTag {
    friend AttributeSetMember MemberOf(AttributeSetTag);
};
template <AttributeSetMember Member>
struct AttributeSetAccess {
    friend AttributeSetMember MemberOf(AttributeSetTag) { return Member; }
};
template struct AttributeSetAccess<&TiXmlElement::attributeSet>;

// The parser's own reading of a quoted value (its references) and its error texts.
struct ParserText : TiXmlBase {
    static std::string QuotedValue(const char* value, char quote) {
        const char end[2] = {quote, '\0'};
        std::string read;
        TiXmlBase::ReadText(value, &read, false, end, false, TIXML_ENCODING_LEGACY);
        return read;
    }
    static const char* ElementError() { return errorString[TIXML_ERROR_PARSING_ELEMENT]; }
};

// The document's elements in document order, each handed to f with its number.
template <class F>
void EachElement(TiXmlNode& node, size_t& number, F&& f) {
    for (TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling()) {
        if (TiXmlElement* element = child->ToElement()) {
            f(*element, number++);
            EachElement(*element, number, f);
        }
    }
}

}  // namespace

void Append(TiXmlElement& element, const std::string& name, const std::string& value) {
    TiXmlAttribute* attribute = new TiXmlAttribute(name, value);
    attribute->SetDocument(element.GetDocument());
    (element.*MemberOf(AttributeSetTag{})).Add(attribute);
}

std::string WithoutAttributes(const std::string& text, const std::vector<xmlscan::CrowdedTag>& crowded) {
    std::string cut;
    cut.reserve(text.size());
    size_t from = 0;
    for (const xmlscan::CrowdedTag& tag : crowded) {
        cut.append(text, from, tag.begin - from);
        from = tag.end;
    }
    cut.append(text, from, std::string::npos);
    return cut;
}

bool Restore(TiXmlDocument& document, const std::string& text, const std::vector<xmlscan::CrowdedTag>& crowded,
             std::string& error) {
    size_t next = 0, number = 0;
    bool repeated = false;
    EachElement(document, number, [&](TiXmlElement& element, size_t at) {
        if (repeated || next >= crowded.size() || crowded[next].element != at) return;
        std::unordered_set<std::string> names;
        for (const xmlscan::Attribute& a : crowded[next].attributes) {
            std::string name = text.substr(a.nameBegin, a.nameEnd - a.nameBegin);
            if (!names.insert(name).second) {
                repeated = true;
                return;
            }
            const std::string value = a.quoted ? ParserText::QuotedValue(text.c_str() + a.valueBegin, text[a.valueBegin - 1])
                                               : text.substr(a.valueBegin, a.valueEnd - a.valueBegin);
            Append(element, name, value);
        }
        ++next;
    });
    if (!repeated && next == crowded.size()) return true;
    error = ParserText::ElementError();
    return false;
}

}  // namespace xmlattributes
