/*
 * Builds the proverb options' member table, giving each setting its element name, kind and default
 * in file order, and supplies the default fonts and change schedule that the table calls on reset.
 * The constructor runs ResetToDefault, so a new object holds exactly the table's defaults.
 */
#include "Proverboptions.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "ProverbOptions";
const char* const kFontName = "Comic Sans MS";
}  // namespace

const Members<CProverbOptions>& CProverbOptions::Table() {
    using P = CProverbOptions;
    // The order of these calls is the order of the elements in the file; the two embedded members
    // reset through their own default functions rather than a plain value.
    static const Members<P> t = Members<P>(kElement, VersionRule::One)
        .Text("SchemeName", &P::SchemeName, P::kDefaultSchemeName)
        .Boolean("AntiAlias", &P::AntiAlias, true)
        .Boolean("ShowOrigin", &P::ShowOrigin, true)
        .Enumeration("Position", &P::Position, CSquarePosition::spRightTop)
        .Integer("RectWidth", &P::RectWidth, P::kDefaultRectWidth)
        .Integer("Margin", &P::Margin, P::kDefaultMargin)
        .Integer("ReservedBottomMargin", &P::ReservedBottomMargin, P::kDefaultReservedBottomMargin)
        .Font("TextFont", &P::TextFont, P::DefaultTextFont)
        .Font("OriginFont", &P::OriginFont, P::DefaultOriginFont)
        .Enumeration("TextAlignment", &P::TextAlignment, CRowAlignment::raCenter)
        .Enumeration("OriginAlignment", &P::OriginAlignment, CRowAlignment::raRight)
        .Enumeration("ChangeOrder", &P::ChangeOrder, CChangeOrder::coSequential)
        .Embedded<CProverbEffect>("ProverbEffect", &P::ProverbEffect,
                                  [](CProverbEffect& e) { e.ResetToDefault(); })
        .Embedded<CChangeFrequency>("ChangeFrequency", &P::ChangeFrequency, P::DefaultChangeFrequency);
    return t;
}

template class ATableSerializable<CProverbOptions>;

CProverbOptions::CProverbOptions() { ResetToDefault(); }

// The font object is changed in place, never replaced, which keeps the rule that the two fonts
// live as long as the options object.
void CProverbOptions::DefaultTextFont(classlib::TFont& font) {
    font.Name = kFontName;
    font.Size = 16;
    font.Color = classlib::clYellow;
    font.Style = classlib::TFontStyles{classlib::fsBold};
}

void CProverbOptions::DefaultOriginFont(classlib::TFont& font) {
    font.Name = kFontName;
    font.Size = 11;
    font.Color = classlib::clAqua;
    font.Style = classlib::TFontStyles{classlib::fsBold, classlib::fsItalic};
}

void CProverbOptions::DefaultChangeFrequency(CChangeFrequency& schedule) {
    schedule.SetDailyDefault(CChangeFrequency::cfSameAsImage);
}
