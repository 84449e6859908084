/*
 * Maps CCalendarEffect to the CalendarEffect element. Type is stored as a word through
 * TypeToString and TypeFromString, and the shadow and blend settings nest inside it as child
 * elements, each with its own defaults.
 */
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
}  // namespace

const Members<CCalendarEffect>& CCalendarEffect::Table() {
    // Type defaults to ceBlend, and each lambda gives its nested effect that effect's own default
    // values.
    static const Members<CCalendarEffect> t = Members<CCalendarEffect>(kElement, VersionRule::Absent)
        .TypeNumber("Type", &CCalendarEffect::Type, CCalendarEffect::TypeToString,
                    CCalendarEffect::TypeFromString, CCalendarEffect::ceBlend)
        .Embedded<CShadowEffect>("ShadowEffect", &CCalendarEffect::ShadowEffect,
                                 [](CShadowEffect& s) { s.ResetToDefault(); })
        .Embedded<CBlendEffect>("BlendEffect", &CCalendarEffect::BlendEffect,
                                [](CBlendEffect& b) { b.ResetToDefault(); });
    return t;
}

template class ATableSerializable<CCalendarEffect>;

CCalendarEffect::CCalendarEffect() { ResetToDefault(); }

std::string CCalendarEffect::TypeToString(int type) {
    switch (type) {
        case ceNone: return kNone;
        case ceShadow: return kShadow;
        case ceBlend: return kBlend;
        // An out-of-range number is written as the empty word, which TypeFromString reads back as
        // ceNone.
        default: return std::string();
    }
}

int CCalendarEffect::TypeFromString(const std::string& text) {
    // The match ignores case, so "Shadow" becomes SHADOW and gives ceShadow. NONE needs no test of
    // its own because it is the fall-through value.
    const std::string upper = classlib::UpperCase(text);
    if (upper == kShadow) return ceShadow;
    if (upper == kBlend) return ceBlend;
    return ceNone;
}
