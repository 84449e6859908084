/*
 * Declares the shadow's distance and colour as attributes of the ShadowEffect element, with
 * defaults 2 and black, and has the constructor apply them, so new and reset objects hold the same
 * values.
 */
#include "Shadoweffect.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::Place;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "ShadowEffect";
}  // namespace

const Members<CShadowEffect>& CShadowEffect::Table() {
    // A missing ShadowColor reads as an empty colour text, which is white.
    static const Members<CShadowEffect> t = Members<CShadowEffect>(kElement, VersionRule::Absent)
        .Integer("ShadowDistance", &CShadowEffect::ShadowDistance, 2, Place::Attribute)
        .Colour("ShadowColor", &CShadowEffect::ShadowColor, classlib::clBlack, Place::Attribute);
    return t;
}

template class ATableSerializable<CShadowEffect>;

CShadowEffect::CShadowEffect() { ResetToDefault(); }
