/*
 * Describes CBlendEffect to the table-driven XML code: the BlendEffect element holds Alpha
 * (default 180) and Transparent (default false), both as attributes rather than child elements.
 */
#include "Blendeffect.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::Place;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "BlendEffect";
}  // namespace

const Members<CBlendEffect>& CBlendEffect::Table() {
    static const Members<CBlendEffect> t = Members<CBlendEffect>(kElement, VersionRule::Absent)
        .Integer("Alpha", &CBlendEffect::Alpha, 180, Place::Attribute)
        .Boolean("Transparent", &CBlendEffect::Transparent, false, Place::Attribute);
    return t;
}

// The one instantiation that the header's extern template declaration refers to.
template class ATableSerializable<CBlendEffect>;

CBlendEffect::CBlendEffect() { ResetToDefault(); }
