#include "Blendeffect.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::Place;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "BlendEffect";

const Members<CBlendEffect>& Table() {
    static const Members<CBlendEffect> t = Members<CBlendEffect>()
        .Integer("Alpha", &CBlendEffect::Alpha, 180, Place::Attribute)
        .Boolean("Transparent", &CBlendEffect::Transparent, false, Place::Attribute);
    return t;
}
}  // namespace

CBlendEffect::CBlendEffect() { ResetToDefault(); }

void CBlendEffect::ResetToDefault() { Table().ResetToDefaults(*this); }

void CBlendEffect::Assign(const CBlendEffect& other) {
    if (&other == this) return;
    Alpha = other.Alpha;
    Transparent = other.Transparent;
}

bool CBlendEffect::LoadFromXMLElement(const TiXmlElement* element) {
    return Table().LoadElement(element, kElement, VersionRule::Absent, *this, ErrMsg);
}

void CBlendEffect::SaveToXMLElement(TiXmlElement* node) const {
    Table().SaveElement(*this, node, kElement, VersionRule::Absent);
}
