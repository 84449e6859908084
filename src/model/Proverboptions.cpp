#include "Proverboptions.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "ProverbOptions";
const char* const kFontName = "Comic Sans MS";

const Members<CProverbOptions>& Table() {
    using P = CProverbOptions;
    static const Members<P> t = Members<P>()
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
}  // namespace

CProverbOptions::CProverbOptions() { ResetToDefault(); }

void CProverbOptions::ResetToDefault() { Table().ResetToDefaults(*this); }

void CProverbOptions::Assign(const CProverbOptions& other) {
    if (&other == this) return;
    SchemeName = other.SchemeName;
    AntiAlias = other.AntiAlias;
    ShowOrigin = other.ShowOrigin;
    Position.Value = other.Position.Value;
    RectWidth = other.RectWidth;
    Margin = other.Margin;
    ReservedBottomMargin = other.ReservedBottomMargin;
    TextFont.Assign(other.TextFont);
    OriginFont.Assign(other.OriginFont);
    TextAlignment.Value = other.TextAlignment.Value;
    OriginAlignment.Value = other.OriginAlignment.Value;
    ChangeOrder.Value = other.ChangeOrder.Value;
    ProverbEffect.Assign(other.ProverbEffect);
    ChangeFrequency.Assign(other.ChangeFrequency);
}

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

bool CProverbOptions::LoadFromXMLElement(const TiXmlElement* element) {
    return Table().LoadElement(element, kElement, VersionRule::One, *this, ErrMsg);
}

void CProverbOptions::SaveToXMLElement(TiXmlElement* node) const {
    Table().SaveElement(*this, node, kElement, VersionRule::One);
}
