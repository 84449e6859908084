#pragma once
// CShadowEffect: the offset and colour of a shadow drawn behind text.
#include "Colors.h"
#include "Tableserializable.h"

class CShadowEffect : public ATableSerializable<CShadowEffect> {
public:
    int ShadowDistance = 2;
    classlib::TColor ShadowColor = classlib::clBlack;

    CShadowEffect();  // 2, black

    // The member table: names, kinds, defaults and order in the file.
    static const xmlmembers::Members<CShadowEffect>& Table();
};

// Made once, in the class's own unit.
extern template class ATableSerializable<CShadowEffect>;
