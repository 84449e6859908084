#pragma once
// CCalendarEffect: the calendar picture laid on the wallpaper plain, with a
// shadow, or blended.
#include <string>

#include "Blendeffect.h"
#include "Shadoweffect.h"
#include "Tableserializable.h"

class CCalendarEffect : public ATableSerializable<CCalendarEffect> {
public:
    enum : int { ceNone = 0, ceShadow = 1, ceBlend = 2 };

    int Type = ceBlend;
    CShadowEffect ShadowEffect;
    CBlendEffect BlendEffect;

    CCalendarEffect();  // BLEND; shadow 2, black; blend 180, not transparent

    // "NONE", "SHADOW", "BLEND"; any other value gives the empty text.
    static std::string TypeToString(int type);
    // The word in any case; every other text gives NONE.
    static int TypeFromString(const std::string& text);

    // The member table: names, kinds, defaults and order in the file.
    static const xmlmembers::Members<CCalendarEffect>& Table();
};

// Made once, in the class's own unit.
extern template class ATableSerializable<CCalendarEffect>;
