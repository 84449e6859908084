#include "Proverbrec.h"

#include "Strings.h"
#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::VersionRule;

namespace {

const char* const kElement = "ProverbRec";

const Members<CProverbRec>& Table() {
    static const Members<CProverbRec> t = Members<CProverbRec>()
        .Text("Text", &CProverbRec::Text, "")
        .Text("Origin", &CProverbRec::Origin, "");
    return t;
}

}  // namespace

CProverbRec::CProverbRec(const std::string& text, const std::string& origin) {
    SetText(text);
    SetOrigin(origin);
}

void CProverbRec::SetText(const std::string& text) { Text = classlib::Trim(text); }

void CProverbRec::SetOrigin(const std::string& origin) { Origin = classlib::Trim(origin); }

bool CProverbRec::LoadFromXMLElement(const TiXmlElement* element) {
    return Table().LoadElement(element, kElement, VersionRule::Absent, *this, ErrMsg);
}

void CProverbRec::SaveToXMLElement(TiXmlElement* node) const {
    Table().SaveElement(*this, node, kElement, VersionRule::Absent);
}
