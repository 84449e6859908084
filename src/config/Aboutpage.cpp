/*
 * Builds the About page from a table of rows, each making one control into a member slot of the
 * page, then fixes the places that depend on measured text sizes and hooks up the two click
 * handlers. The table is static, so it is built on the first Create and reused by every later one.
 * Its lambdas get the parent control to build into. The title box and the lines under it are
 * centred on the sheet's client width. The website label flashes before the site opens, and the
 * support button opens a new mail.
 */
#include "Aboutpage.h"

#include "Builtinpictures.h"
#include "ComCtrls.h"
#include "Functions.h"
#include "Pagelayout.h"
#include "Prjenv.h"
#include "Stagelog.h"

using classlib::TObject;

namespace {

using P = TAboutPage;
using Layout = TPageLayout<P>;

// The title box's width; it and the lines under it are centred on the sheet.
constexpr int kTitleWidth = 300;

// Returns a new font by value on each call; FontLabel then sets it on its label.
classlib::TFont ArialFont(int pixels, classlib::TFontStyles style, classlib::TColor color) {
    classlib::TFont font;
    font.Name = "Arial";
    font.SetHeight(-pixels);
    font.Style = style;
    font.Color = color;
    return font;
}

// A label in its font, of its text's size.
classlib::TLabel* FontLabel(classlib::TControl* parent, int left, int top, const std::string& caption,
                            const classlib::TFont& font) {
    // Font and caption are set before the bounds, so the width and height read back are those of
    // the caption in this font; SetBounds only moves the label.
    auto* label = new classlib::TLabel(parent);
    label->SetFont(font);
    label->SetCaption(caption);
    label->SetBounds(left, top, label->Width(), label->Height());
    return label;
}

// Moves a label but keeps its current size, for places that depend on sizes known only after the
// label is made.
void PlaceLabel(classlib::TLabel* label, int left, int top) {
    label->SetBounds(left, top, label->Width(), label->Height());
}

// The left of the lines under the title box.
int TextLeft(const classlib::TControl* sheet) { return (sheet->ClientWidth() - kTitleWidth) / 2 + 30; }

// Takes the font by copy and returns it with bold added to its style; the caller's font is left as
// it was.
classlib::TFont Bold(classlib::TFont font) {
    font.Style.Include(classlib::fsBold);
    return font;
}

// Like Bold, a changed copy: only the colour becomes blue.
classlib::TFont Blue(classlib::TFont font) {
    font.Color = classlib::clBlue;
    return font;
}

}  // namespace

// Rows are made in table order; the two title labels name AbtTitlePanel as their parent, so the
// panel's row comes first.
void TAboutPage::Create(classlib::TTabSheet* sheet) {
    const classlib::TStage stage("CreateAboutPage");
    static const Layout layout{
        Layout::Custom<classlib::TPanel>(&P::AbtTitlePanel, Layout::Sheet(),
                                         [](classlib::TControl* to) {
                                             // Example: a sheet 500 wide gives (500 - 300) / 2 =
                                             // 100, so the 300 x 80 box spans 100..400 at top 56.
                                             auto* panel = Placed(new classlib::TPanel(to),
                                                                  (to->ClientWidth() - kTitleWidth) / 2, 56,
                                                                  kTitleWidth, 80);
                                             panel->SetBevelOuter(classlib::bvLowered);
                                             return panel;
                                         }),
        // Centred in the box below, once their sizes are known.
        Layout::Custom<classlib::TLabel>(&P::AbtProductLabel, Layout::In(&P::AbtTitlePanel),
                                         [](classlib::TControl* to) {
                                             // Left 0 is only a start: after Make the label is
                                             // centred in the box from its measured width.
                                             return FontLabel(to, 0, 10, "Zelvo!",
                                                              ArialFont(27, {classlib::fsBold, classlib::fsItalic},
                                                                        classlib::clNavy));
                                         }),
        Layout::Custom<classlib::TLabel>(&P::AbtSubtitleLabel, Layout::In(&P::AbtTitlePanel),
                                         [](classlib::TControl* to) {
                                             return FontLabel(to, 0, 0, "wallpaper changer",
                                                              ArialFont(13, {classlib::fsBold}, classlib::clNavy));
                                         }),
        Layout::Custom<classlib::TLabel>(&P::Label_Version, Layout::Sheet(),
                                         [](classlib::TControl* to) {
                                             auto* label = new classlib::TLabel(to);
                                             // Bold(label->Font()) keeps the label's default font
                                             // and adds only bold, unlike the title labels' Arial.
                                             label->SetFont(Bold(label->Font()));
                                             label->SetCaption("Version:");
                                             PlaceLabel(label, TextLeft(to), 170);
                                             return label;
                                         }),
        // Beside "Version:", once its width is known.
        Layout::Label(&P::Label_VersionDetail, Layout::Sheet(), 0, 170, "3.1 Build 0118"),
        Layout::Custom<classlib::TLabel>(&P::Label_WebsiteAddress, Layout::Sheet(),
                                         [](classlib::TControl* to) {
                                             auto* label = new classlib::TLabel(to);
                                             label->SetFont(Blue(label->Font()));
                                             // The caption is the same address that a click opens.
                                             label->SetCaption(CPrjEnv::GetInstance().GetWebSiteAddress());
                                             label->SetCursor(classlib::crHandPoint);
                                             label->SetHint("Visit our website");
                                             PlaceLabel(label, TextLeft(to), 196);
                                             return label;
                                         }),
        Layout::Custom<classlib::TSpeedButton>(&P::AbtSupportBtn, Layout::Sheet(),
                                               [](classlib::TControl* to) {
                                                   // Four pixels left of the text lines, so at 126 on
                                                   // the 500-wide sheet.
                                                   auto* button = Placed(new classlib::TSpeedButton(to),
                                                                         TextLeft(to) - 4, 222, 110, 40);
                                                   button->SetFlat(true);
                                                   button->SetCaption("Support  ");
                                                   button->SetHint("Email for tech support");
                                                   classlib::TBitmap glyph;
                                                   // Page glyph 3 is the envelope, with the key colour
                                                   // in its bottom-left pixel.
                                                   builtinpictures::DrawPageGlyph(glyph, 3);
                                                   button->SetGlyph(glyph);
                                                   return button;
                                               }),
    };
    // Make creates each row's control into its member, so the members read below are set only from
    // here on.
    layout.Make(*this, sheet);
    // Centred by kTitleWidth, the box's width, not by its client width: a label 120 wide gets (300
    // - 120) / 2 = 90.
    PlaceLabel(AbtProductLabel, (kTitleWidth - AbtProductLabel->Width()) / 2, 10);
    // The subtitle starts 4 pixels below the product label, which starts at top 10.
    PlaceLabel(AbtSubtitleLabel, (kTitleWidth - AbtSubtitleLabel->Width()) / 2, 14 + AbtProductLabel->Height());
    // Eight pixels after the end of "Version:", whose width is known only now.
    PlaceLabel(Label_VersionDetail, Label_Version->Left() + Label_Version->Width() + 8, 170);
    AbtTitlePanel->SetEnabled(false);
    // Handlers are bound after Make, when both controls exist.
    Label_WebsiteAddress->OnClick = Layout::Bound(*this, &P::Label_WebsiteAddressClick);
    AbtSupportBtn->OnClick = Layout::Bound(*this, &P::AbtSupportBtnClick);
}

// Five steps of blue and white, each repainted at once and held for 80 ms, about 400 ms in all.
// The label ends blue, as it began, before the site opens.
void TAboutPage::Label_WebsiteAddressClick(TObject*) {
    for (classlib::TColor colour : {classlib::clBlue, classlib::clWhite, classlib::clBlue, classlib::clWhite,
                                    classlib::clBlue}) {
        classlib::TFont font = Label_WebsiteAddress->Font();
        font.Color = colour;
        Label_WebsiteAddress->SetFont(font);
        Label_WebsiteAddress->Repaint();
        Wait(80);
    }
    OpenURL(CPrjEnv::GetInstance().GetWebSiteAddress(), nullptr);
}

void TAboutPage::AbtSupportBtnClick(TObject*) {
    // The mailto: scheme is prefixed here to the support address.
    OpenMailTo("mailto:" + CPrjEnv::GetInstance().GetSupportMailAddress(), nullptr);
}
