#pragma once
// CProverbEffect: the proverb drawn plain or with a shadow.
#include <string>

#include "Shadoweffect.h"
#include "Xmlserialize.h"

class CProverbEffect : public AXMLSerializable {
public:
    enum : int { peNone = 0, peShadow = 1 };

    int Type = peShadow;
    CShadowEffect ShadowEffect;

    CProverbEffect();  // SHADOW, 2, black

    void ResetToDefault();
    void Assign(const CProverbEffect& other);

    // "NONE", "SHADOW"; any other value gives the empty text.
    static std::string TypeToString(int type);
    // The word in any case; every other text gives NONE.
    static int TypeFromString(const std::string& text);

    bool LoadFromXMLElement(const TiXmlElement* element) override;
    void SaveToXMLElement(TiXmlElement* node) const override;
};
