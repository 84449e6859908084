#pragma once
// CBlendEffect: how a picture is blended over the wallpaper: its opacity (0 to
// 255) and whether it is drawn transparently.
#include "Xmlserialize.h"

class CBlendEffect : public AXMLSerializable {
public:
    int Alpha = 180;
    bool Transparent = false;

    CBlendEffect();  // 180, false

    void ResetToDefault();
    void Assign(const CBlendEffect& other);

    bool LoadFromXMLElement(const TiXmlElement* element) override;
    void SaveToXMLElement(TiXmlElement* node) const override;
};
