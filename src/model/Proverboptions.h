#pragma once
// CProverbOptions: how the proverb is chosen and drawn on the wallpaper
// ("PvbOpts.xml"). The two fonts live as long as the object: loading, Assign and
// ResetToDefault change their attributes, never the font objects.
#include <string>

#include "Changefrequency.h"
#include "Changeorder.h"
#include "Font.h"
#include "Proverbeffect.h"
#include "Rowalignment.h"
#include "Squareposition.h"
#include "Tableserializable.h"

class CProverbOptions : public ATableSerializable<CProverbOptions> {
public:
    std::string SchemeName;
    bool AntiAlias = true;
    bool ShowOrigin = true;
    CSquarePosition Position;
    int RectWidth = 0;
    int Margin = 0;
    int ReservedBottomMargin = 0;
    classlib::TFont TextFont;
    classlib::TFont OriginFont;
    CRowAlignment TextAlignment;
    CRowAlignment OriginAlignment;
    CChangeOrder ChangeOrder;
    CProverbEffect ProverbEffect;
    CChangeFrequency ChangeFrequency;

    static constexpr const char* kDefaultSchemeName = "Default";
    static constexpr int kDefaultRectWidth = 440;
    static constexpr int kDefaultMargin = 6;
    static constexpr int kDefaultReservedBottomMargin = 30;

    CProverbOptions();  // the defaults

    // Name, size, colour and styles of the defaults: "Comic Sans MS", 16, yellow,
    // bold (text) and "Comic Sans MS", 11, aqua, bold and italic (origin); the
    // font's other attributes stay.
    static void DefaultTextFont(classlib::TFont& font);
    static void DefaultOriginFont(classlib::TFont& font);
    // SAMEASIMAGE, a period of 1 DAY, WEEK 1.
    static void DefaultChangeFrequency(CChangeFrequency& schedule);

    // The member table: names, kinds, defaults and order in the file.
    static const xmlmembers::Members<CProverbOptions>& Table();
};

// Made once, in the class's own unit.
extern template class ATableSerializable<CProverbOptions>;
