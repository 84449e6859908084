#include "Shadoweffect.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::Place;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "ShadowEffect";

const Members<CShadowEffect>& Table() {
    // A missing ShadowColor reads as an empty colour text, which is white.
    static const Members<CShadowEffect> t = Members<CShadowEffect>()
        .Integer("ShadowDistance", &CShadowEffect::ShadowDistance, 2, Place::Attribute)
        .Colour("ShadowColor", &CShadowEffect::ShadowColor, classlib::clBlack, Place::Attribute);
    return t;
}
}  // namespace

CShadowEffect::CShadowEffect() { ResetToDefault(); }

void CShadowEffect::ResetToDefault() { Table().ResetToDefaults(*this); }

void CShadowEffect::Assign(const CShadowEffect& other) {
    if (&other == this) return;
    ShadowDistance = other.ShadowDistance;
    ShadowColor = other.ShadowColor;
}

bool CShadowEffect::LoadFromXMLElement(const TiXmlElement* element) {
    return Table().LoadElement(element, kElement, VersionRule::Absent, *this, ErrMsg);
}

void CShadowEffect::SaveToXMLElement(TiXmlElement* node) const {
    Table().SaveElement(*this, node, kElement, VersionRule::Absent);
}
