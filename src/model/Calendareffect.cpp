#include "Calendareffect.h"

#include "Strings.h"
#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "CalendarEffect";
const char* const kNone = "NONE";
const char* const kShadow = "SHADOW";
const char* const kBlend = "BLEND";

const Members<CCalendarEffect>& Table() {
    static const Members<CCalendarEffect> t = Members<CCalendarEffect>()
        .TypeNumber("Type", &CCalendarEffect::Type, CCalendarEffect::TypeToString,
                    CCalendarEffect::TypeFromString, CCalendarEffect::ceBlend)
        .Embedded<CShadowEffect>("ShadowEffect", &CCalendarEffect::ShadowEffect,
                                 [](CShadowEffect& s) { s.ResetToDefault(); })
        .Embedded<CBlendEffect>("BlendEffect", &CCalendarEffect::BlendEffect,
                                [](CBlendEffect& b) { b.ResetToDefault(); });
    return t;
}
}  // namespace

CCalendarEffect::CCalendarEffect() { ResetToDefault(); }

void CCalendarEffect::ResetToDefault() { Table().ResetToDefaults(*this); }

void CCalendarEffect::Assign(const CCalendarEffect& other) {
    if (&other == this) return;
    Type = other.Type;
    ShadowEffect.Assign(other.ShadowEffect);
    BlendEffect.Assign(other.BlendEffect);
}

std::string CCalendarEffect::TypeToString(int type) {
    switch (type) {
        case ceNone: return kNone;
        case ceShadow: return kShadow;
        case ceBlend: return kBlend;
        default: return std::string();
    }
}

int CCalendarEffect::TypeFromString(const std::string& text) {
    const std::string upper = classlib::UpperCase(text);
    if (upper == kShadow) return ceShadow;
    if (upper == kBlend) return ceBlend;
    return ceNone;
}

bool CCalendarEffect::LoadFromXMLElement(const TiXmlElement* element) {
    return Table().LoadElement(element, kElement, VersionRule::Absent, *this, ErrMsg);
}

void CCalendarEffect::SaveToXMLElement(TiXmlElement* node) const {
    Table().SaveElement(*this, node, kElement, VersionRule::Absent);
}
