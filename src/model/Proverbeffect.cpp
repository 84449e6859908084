#include "Proverbeffect.h"

#include "Strings.h"
#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "ProverbEffect";
const char* const kNone = "NONE";
const char* const kShadow = "SHADOW";

const Members<CProverbEffect>& Table() {
    static const Members<CProverbEffect> t = Members<CProverbEffect>()
        .TypeNumber("Type", &CProverbEffect::Type, CProverbEffect::TypeToString,
                    CProverbEffect::TypeFromString, CProverbEffect::peShadow)
        .Embedded<CShadowEffect>("ShadowEffect", &CProverbEffect::ShadowEffect,
                                 [](CShadowEffect& s) { s.ResetToDefault(); });
    return t;
}
}  // namespace

CProverbEffect::CProverbEffect() { ResetToDefault(); }

void CProverbEffect::ResetToDefault() { Table().ResetToDefaults(*this); }

void CProverbEffect::Assign(const CProverbEffect& other) {
    if (&other == this) return;
    Type = other.Type;
    ShadowEffect.Assign(other.ShadowEffect);
}

std::string CProverbEffect::TypeToString(int type) {
    switch (type) {
        case peNone: return kNone;
        case peShadow: return kShadow;
        default: return std::string();
    }
}

int CProverbEffect::TypeFromString(const std::string& text) {
    return classlib::UpperCase(text) == kShadow ? peShadow : peNone;
}

bool CProverbEffect::LoadFromXMLElement(const TiXmlElement* element) {
    return Table().LoadElement(element, kElement, VersionRule::Absent, *this, ErrMsg);
}

void CProverbEffect::SaveToXMLElement(TiXmlElement* node) const {
    Table().SaveElement(*this, node, kElement, VersionRule::Absent);
}
