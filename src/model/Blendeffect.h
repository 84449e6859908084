#pragma once
// CBlendEffect: how a picture is blended over the wallpaper: its opacity (0 to
// 255) and whether it is drawn transparently.
#include "Tableserializable.h"

class CBlendEffect : public ATableSerializable<CBlendEffect> {
public:
    int Alpha = 180;
    bool Transparent = false;

    CBlendEffect();  // 180, false

    // The member table: names, kinds, defaults and order in the file.
    static const xmlmembers::Members<CBlendEffect>& Table();
};

// Made once, in the class's own unit.
extern template class ATableSerializable<CBlendEffect>;
