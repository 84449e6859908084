#include "Commandobject.h"

#include <tinyxml.h>

#include "Xmlattributes.h"
#include "Xmlmembers.h"

namespace {
const char* const kElement = "COMMANDOBJECT";
const char* const kCommand = "COMMAND";
const char* const kParameters = "PARAMETERS";

// An attribute's value as it comes back from a save, so that a saved command reads
// as it was loaded; one that does not settle reads as empty.
std::string Settled(const char* value) {
    std::string settled;
    return value && xmlmembers::SettledText(value, xmlmembers::Place::Attribute, settled) ? settled : std::string();
}
}  // namespace

void CCommandObject::Assign(const CCommandObject& other) {
    if (&other == this) return;
    Command = other.Command;
    Parameters.Assign(other.Parameters);
}

bool CCommandObject::LoadFromXMLElement(const TiXmlElement* element) {
    if (!xmlmembers::CheckElement(element, kElement, xmlmembers::VersionRule::Absent, ErrMsg)) return false;
    Command = Settled(element->Attribute(kCommand));
    Parameters.Clear();
    const TiXmlElement* first = element->FirstChildElement();
    if (first && first->ValueStr() == kParameters) {
        for (const TiXmlAttribute* a = first->FirstAttribute(); a; a = a->Next())
            Parameters.SetValue(a->NameTStr(), Settled(a->Value()));
    }
    return true;
}

void CCommandObject::SaveToXMLElement(TiXmlElement* node) const {
    if (!node) return;
    node->SetValue(kElement);
    node->SetAttribute(kCommand, Command);
    // Filled in place: a copy of a filled element would set every attribute once more.
    TiXmlNode* added = node->InsertEndChild(TiXmlElement(kParameters));
    TiXmlElement* parameters = added ? added->ToElement() : nullptr;
    if (!parameters) return;
    // The map's names differ (in any letter case): no attribute needs looking for.
    for (int i = 0; i < Parameters.Count(); ++i)
        xmlattributes::Append(*parameters, Parameters.NameAt(i), Parameters.ValueAt(i));
}
