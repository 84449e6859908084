#pragma once
// CProverbEffect: the proverb drawn plain or with a shadow.
#include <string>

#include "Shadoweffect.h"
#include "Tableserializable.h"

class CProverbEffect : public ATableSerializable<CProverbEffect> {
public:
    enum : int { peNone = 0, peShadow = 1 };

    int Type = peShadow;
    CShadowEffect ShadowEffect;

    CProverbEffect();  // SHADOW, 2, black

    // "NONE", "SHADOW"; any other value gives the empty text.
    static std::string TypeToString(int type);
    // The word in any case; every other text gives NONE.
    static int TypeFromString(const std::string& text);

    // The member table: names, kinds, defaults and order in the file.
    static const xmlmembers::Members<CProverbEffect>& Table();
};

// Made once, in the class's own unit.
extern template class ATableSerializable<CProverbEffect>;
