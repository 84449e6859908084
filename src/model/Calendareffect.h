#pragma once
// CCalendarEffect: the calendar picture laid on the wallpaper plain, with a
// shadow, or blended.
#include <string>

#include "Blendeffect.h"
#include "Shadoweffect.h"
#include "Xmlserialize.h"

class CCalendarEffect : public AXMLSerializable {
public:
    enum : int { ceNone = 0, ceShadow = 1, ceBlend = 2 };

    int Type = ceBlend;
    CShadowEffect ShadowEffect;
    CBlendEffect BlendEffect;

    CCalendarEffect();  // BLEND; shadow 2, black; blend 180, not transparent

    void ResetToDefault();
    void Assign(const CCalendarEffect& other);

    // "NONE", "SHADOW", "BLEND"; any other value gives the empty text.
    static std::string TypeToString(int type);
    // The word in any case; every other text gives NONE.
    static int TypeFromString(const std::string& text);

    bool LoadFromXMLElement(const TiXmlElement* element) override;
    void SaveToXMLElement(TiXmlElement* node) const override;
};
