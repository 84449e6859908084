#pragma once
// CShadowEffect: the offset and colour of a shadow drawn behind text.
#include "Colors.h"
#include "Xmlserialize.h"

class CShadowEffect : public AXMLSerializable {
public:
    int ShadowDistance = 2;
    classlib::TColor ShadowColor = classlib::clBlack;

    CShadowEffect();  // 2, black

    void ResetToDefault();
    void Assign(const CShadowEffect& other);

    bool LoadFromXMLElement(const TiXmlElement* element) override;
    void SaveToXMLElement(TiXmlElement* node) const override;
};
