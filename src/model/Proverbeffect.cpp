/*
 * Describes CProverbEffect to the table-driven XML serializer: one member table gives the element
 * name, the Type word with its two converters and the embedded shadow, and ATableSerializable is
 * instantiated here for this class, so loading, saving and defaults all follow that table. The
 * constructor resets to those defaults.
 */
#include "Proverbeffect.h"

#include "Strings.h"
#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "ProverbEffect";
const char* const kNone = "NONE";
const char* const kShadow = "SHADOW";
}  // namespace

const Members<CProverbEffect>& CProverbEffect::Table() {
    static const Members<CProverbEffect> t = Members<CProverbEffect>(kElement, VersionRule::Absent)
        .TypeNumber("Type", &CProverbEffect::Type, CProverbEffect::TypeToString,
                    CProverbEffect::TypeFromString, CProverbEffect::peShadow)
        .Embedded<CShadowEffect>("ShadowEffect", &CProverbEffect::ShadowEffect,
                                 [](CShadowEffect& s) { s.ResetToDefault(); });
    return t;
}

template class ATableSerializable<CProverbEffect>;

CProverbEffect::CProverbEffect() { ResetToDefault(); }

std::string CProverbEffect::TypeToString(int type) {
    switch (type) {
        case peNone: return kNone;
        case peShadow: return kShadow;
        default: return std::string();
    }
}

// Matching is case-blind: "shadow" gives peShadow, while "NONE", "" or any other word gives
// peNone.
int CProverbEffect::TypeFromString(const std::string& text) {
    return classlib::UpperCase(text) == kShadow ? peShadow : peNone;
}
