#include "Xmlmembers.h"

#include "Strings.h"
#include "Xfonts.h"
#include "Xgraphics.h"
#include "Xmlprinter.h"

namespace xmlmembers {

bool ReadInteger(const std::string& text, int& value) { return classlib::TryStrToInt(text, value); }

bool ReadBoolean(const std::string& text, bool& value) {
    const std::string upper = classlib::UpperCase(text);
    if (upper == "TRUE") return value = true, true;
    if (upper == "FALSE") return value = false, true;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false, nonZero = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) digits = true, nonZero |= text[i] != '0';
    if (!digits) return false;
    if (i < text.size() && text[i] == '.') {
        bool fraction = false;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            fraction = true, nonZero |= text[i] != '0';
        if (!fraction) return false;
    }
    if (i != text.size()) return false;
    value = nonZero;
    return true;
}

std::string WriteBoolean(bool value) { return value ? "True" : "False"; }

std::string WriteInteger(int value) { return classlib::IntToStr(value); }

std::string WriteColour(classlib::TColor colour) { return ColorToHexStr(colour); }

classlib::TColor ReadColour(const std::string& text) { return HexStrToColor(text); }

std::string WriteFont(const classlib::TFont& font) { return FontToString(font, true); }

void ReadFont(const std::string& text, classlib::TFont& font) { StringToFont(text, font, true); }

const char* ElementText(const TiXmlElement& element) {
    const TiXmlNode* first = element.FirstChild();
    return first && first->ToText() ? first->Value() : nullptr;
}

namespace {

// Only these change on a save: a reference the printer passes as it stands, and in
// an element's text a blank the parser condenses (the printer writes every other
// white space as a reference).
bool MayChangeOnSave(const std::string& text, Place place) {
    if (text.find("&#x") != std::string::npos) return true;
    return place == Place::Child && !text.empty() &&
           (text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string::npos);
}

// The text printed and parsed again; false where an element then holds no text.
bool Resaved(const std::string& text, Place place, std::string& again) {
    TiXmlElement element("v");
    if (place == Place::Attribute)
        element.SetAttribute("v", text);
    else
        element.InsertEndChild(TiXmlText(text));
    TiXmlDocument doc;
    doc.Parse(xmlprint::CompactForm(element).c_str(), nullptr, TIXML_ENCODING_LEGACY);
    const TiXmlElement* root = doc.RootElement();
    const char* value = !root ? nullptr : place == Place::Attribute ? root->Attribute("v") : ElementText(*root);
    if (!value) return false;
    again = value;
    return true;
}

// Each round reads one level of references that stood for references.
const int kSettleRounds = 4;

}  // namespace

bool SettledText(const std::string& text, Place place, std::string& settled) {
    // Most texts are settled as they stand: copied once.
    if (!MayChangeOnSave(text, place)) {
        settled = text;
        return true;
    }
    std::string value = text;
    for (int round = 0; round < kSettleRounds; ++round) {
        if (!MayChangeOnSave(value, place)) {
            settled = value;
            return true;
        }
        std::string again;
        if (!Resaved(value, place, again)) return false;
        if (again == value) {
            settled = value;
            return true;
        }
        value = again;
    }
    return false;
}

bool SameName(const char* a, const char* b) { return classlib::SameText(a, b); }

bool CheckElement(const TiXmlElement* element, const char* name, VersionRule rule, CSimpleErrMsg& err,
                  const char* versionAttribute) {
    if (!element || element->ValueStr() != name) {
        err.SetErrMsg(kXmlWrongFeed);
        return false;
    }
    const char* v = element->Attribute(versionAttribute);
    const std::string version = v ? v : "";
    if (rule == VersionRule::One ? version != "1" : !version.empty()) {
        err.SetErrMsg(kXmlBadVersion + version);
        return false;
    }
    return true;
}

void StartElement(TiXmlElement* node, const char* name, VersionRule rule, const char* versionAttribute) {
    node->SetValue(name);
    if (rule == VersionRule::One) node->SetAttribute(versionAttribute, "1");
}

void AppendTextChild(TiXmlElement* node, const char* name, const std::string& text) {
    TiXmlElement child(name);
    child.InsertEndChild(TiXmlText(text));
    node->InsertEndChild(child);
}

void AppendObject(TiXmlElement* node, const IXMLSerializable& object) {
    // Filled in place: appending a filled element would copy it, setting each of
    // its attributes once more with the parser's search (a command's parameters).
    TiXmlNode* added = node->InsertEndChild(TiXmlElement(""));
    if (TiXmlElement* child = added ? added->ToElement() : nullptr) object.SaveToXMLElement(child);
}

}  // namespace xmlmembers
