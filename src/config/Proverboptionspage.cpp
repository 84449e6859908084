// The Proverbs page's options tab: shown in and read from its controls through one
// binding table, the number checks, the preview drawn by the proverb renderer with
// the look the "Proverbs" tab shows, the position hint shared with the Calendar page,
// and Reset to default. Nothing here writes a file.
#include "Proverboptionspage.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "Bmp32proverbrender.h"
#include "Builtinpictures.h"
#include "Dialogs.h"
#include "Exceptions.h"
#include "Optionbindings.h"
#include "Pagelayout.h"
#include "Stagelog.h"
#include "Zelvocfghelper.h"

using classlib::TObject;

namespace {

using P = TProverbOptionsPage;
using O = CProverbOptions;
using Layout = TPageLayout<P>;

// Every one of the nine position buttons gets this group index in PositionButtons, so they form
// one group of their own.
constexpr int kPositionGroupIndex = 1;
// Nine places, the right top one down as designed.
constexpr int kPlaces = 9, kDesignedPlace = CSquarePosition::spRightTop;
// The preview's own taskbar margin: the sample is no screen.
constexpr int kPreviewReservedBottomMargin = 2;
// The proverb text and origin that RenderProverbPreview draws on the sample; they never come from
// the options or the files.
constexpr char kPreviewText[] = "Zelvo! wallpaper changer";
constexpr char kPreviewOrigin[] = "Brenlow";

// Tests only: the preview's drawing raises.
bool previewFailsForTesting = false;

// Both ends count: with the range {100, 800}, 100 and 800 are within, while 99 and 801 are not.
bool Within(int value, std::pair<int, int> range) { return value >= range.first && value <= range.second; }

// The nine position buttons in their group, three rows of three, the top right down.
Layout::Row PositionButtons() {
    // This row ignores the sheet and makes its buttons on PvbOptPositionGB, so it must come after
    // the HintedGroup row that makes that group.
    return {[](P& page, classlib::TControl*) {
        // The member slots listed in tag order, row by row, so positions[tag] receives the button
        // whose Tag is tag.
        classlib::TSpeedButton* P::*const positions[9] = {&P::PvbOptPosLTBtn, &P::PvbOptPosTCBtn, &P::PvbOptPosRTBtn,
                                                          &P::PvbOptPosLCBtn, &P::PvbOptPosCBtn,  &P::PvbOptPosRCBtn,
                                                          &P::PvbOptPosLBBtn, &P::PvbOptPosBCBtn, &P::PvbOptPosRBBtn};
        for (int tag = 0; tag < 9; ++tag) {
            // Column is tag % 3 and row is tag / 3. For tag 5 that is column 2, row 1, so left is
            // 8 + 48 = 56 and top is 20 + 26 = 46. Buttons touch across and stand 2 apart down.
            auto* button = Placed(new classlib::TSpeedButton(page.PvbOptPositionGB), 8 + (tag % 3) * 24,
                                  20 + (tag / 3) * 26, 24, 24);
            button->SetGroupIndex(kPositionGroupIndex);
            button->Tag = tag;
            button->SetHint("Position of proverb on wallpaper image");
            classlib::TBitmap glyph;
            builtinpictures::DrawPositionGlyph(glyph, tag);
            button->SetGlyph(glyph);
            // Bound keeps the page's address, so the handler reaches this page's
            // PvbOptPosBtnsClick for whichever button was clicked.
            button->OnClick = Layout::Bound(page, &P::PvbOptPosBtnsClick);
            page.*positions[tag] = button;
        }
        // Runs only once all nine buttons exist. It is handed the first button and the designed
        // place, after every OnClick is bound.
        classlib::PressButtonWithTag(page.PvbOptPosLTBtn, kDesignedPlace);
    }};
}

// A group with its hint.
Layout::Row HintedGroup(classlib::TGroupBox* P::*slot, TPlace place, const char* caption, const char* hint) {
    // Layout::Group takes no hint, so this row makes the group on the sheet itself and adds the
    // hint. It has no Parent, so it always sits on the sheet.
    return {[=](P& page, classlib::TControl* sheet) {
        page.*slot = MakeGroup(sheet, place.left, place.top, place.width, place.height, caption);
        (page.*slot)->SetHint(hint);
    }};
}

// The layout is built on the first call as a function-local static and reused for every page after
// that. The range lambda takes each number box's limits from the binding table, so the up-downs
// match Table's Number rows.
const Layout& PageLayout() {
    const auto range = [](classlib::TEdit* P::*edit) { return P::Table().Range(edit); };
    // These parents read the page's group member when a row is made, so each Group row that fills
    // the member must come earlier in the table.
    const auto shadow = Layout::In(&P::PvbOptShadowEffectGB);
    const auto additional = Layout::In(&P::PvbOptAdditionalGB);
    // Rows are made top to bottom. The effect radio is set to item 1, "Shadowed" in the table's
    // items, before its click handler is bound, so setting it triggers no redraw.
    static const Layout layout{
        Layout::Radio(&P::PvbOptChangeSequencyRG, Layout::Sheet(), {8, 4, 110, 62}, "Change &Sequence: ",
                      P::Table().Items(&P::PvbOptChangeSequencyRG), "Change sequence of proverbs"),
        Layout::Radio(&P::PvbOptEffectTypeRG, Layout::Sheet(), {8, 70, 110, 62}, "&Effect: ",
                      P::Table().Items(&P::PvbOptEffectTypeRG), "Proverb render effect", 1,
                      &P::PvbOptEffectTypeRGClick),
        HintedGroup(&P::PvbOptPositionGB, {122, 4, 88, 104}, "&Position: ", "Position of proverb on wallpaper image"),
        PositionButtons(),
        Layout::Group(&P::PvbOptShadowEffectGB, Layout::Sheet(), {8, 136, 202, 76}, "S&hadow effect options: "),
        Layout::Label(&P::PvbOptShadowDistanceLabel, shadow, 10, 24, "Shadow distance:"),
        Layout::Number(&P::PvbOptShadowDistanceEdit, &P::PvbOptShadowDistanceUD, shadow, 104, 20, 34, 2,
                       range(&P::PvbOptShadowDistanceEdit), "Shadow distance of shadowed effect",
                       &P::PvbOptShadowDistanceEditExit),
        Layout::Label(&P::PvbOptShadowColorLabel, shadow, 10, 50, "Shadow color:"),
        Layout::Custom<classlib::TPanel>(&P::PvbOptShadowColorPanel, shadow,
                                         [](classlib::TControl* to) {
                                             // Unlike Layout::ColorPanel, this panel starts black
                                             // and gets no hand cursor and no handler here. Create
                                             // binds its click after the layout is made.
                                             auto* panel = Placed(new classlib::TPanel(to), 104, 46, 51, 21);
                                             panel->SetBevelOuter(classlib::bvLowered);
                                             panel->SetColor(classlib::clBlack);
                                             panel->SetHint("Shadow color of shadowed effect");
                                             return panel;
                                         }),
        Layout::Frequency(&P::Frequency, Layout::Sheet(), {214, 4, 320, 116}, "Change frequency of proverbs"),
        Layout::Group(&P::PvbOptAdditionalGB, Layout::Sheet(), {214, 124, 320, 88}, "&Additional options: "),
        Layout::Label(nullptr, additional, 10, 20, "RectWidth:"),
        Layout::Number(&P::PvbOptRectWidthEdit, &P::PvbOptRectWidthUD, additional, 70, 16, 52, 3,
                       range(&P::PvbOptRectWidthEdit), "Rectangular width of proverb", &P::PvbOptRectWidthEditExit),
        Layout::Label(nullptr, additional, 150, 20, "Margin to image:"),
        Layout::Number(&P::PvbOptMarginEdit, &P::PvbOptMarginUD, additional, 240, 16, 34, 2,
                       range(&P::PvbOptMarginEdit), "Margin of proverb to wallpaper image", &P::PvbOptMarginEditExit),
        Layout::Label(nullptr, additional, 10, 44, "Margin to taskbar:"),
        Layout::Number(&P::PvbOptReservedBottomMarginEdit, &P::PvbOptReservedBottomMarginUD, additional, 104, 40, 46,
                       3, range(&P::PvbOptReservedBottomMarginEdit), "Margin reserved for system taskbar",
                       &P::PvbOptReservedBottomMarginEditExit),
        Layout::Check(&P::PvbOptShowOriginCB, additional, 10, 66, 130, "Show proverb origin", true,
                      &P::PvbOptEffectPreviewRefreshFromControl),
        Layout::Check(&P::PvbOptAntiAliasCB, additional, 150, 66, 100, "Anti-Allias", true,
                      &P::PvbOptEffectPreviewRefreshFromControl),
        Layout::Group(&P::PvbOptPreviewGB, Layout::Sheet(),
                      {8, 214, builtinpictures::kProverbSampleWidth + 16, builtinpictures::kProverbSampleHeight + 22},
                      "Effect Preview: "),
        Layout::Custom<classlib::TImage>(&P::PvbOptPreviewImage, Layout::In(&P::PvbOptPreviewGB),
                                         [](classlib::TControl* to) {
                                             // The image takes the sample's exact size. The
                                             // preview group is 16 wider and 22 taller than the
                                             // image to leave room for its margins and caption.
                                             return Placed(new classlib::TImage(to), 8, 15,
                                                           builtinpictures::kProverbSampleWidth,
                                                           builtinpictures::kProverbSampleHeight);
                                         }),
        Layout::Button(&P::PvbOptResetToDefaultBtn, Layout::Sheet(), 384, 339, 150, "&Reset to default",
                       "Reset all proverb options to default", &P::PvbOptResetToDefaultBtnClick),
    };
    return layout;
}

}  // namespace

// Files belongs to the TSettingsPage base, which is built before this member. The current proverb
// options already exist when Frequency is given their ChangeFrequency.
TProverbOptionsPage::TProverbOptionsPage(IPageHost& host)
    : TSettingsPage(host),
      Frequency(100, "Change whenever image changes.", Files.CurrentProverbOptions.ChangeFrequency) {}

TProverbOptionsPage::~TProverbOptionsPage() = default;

// Built once and shared by all uses. Each Number row's limits (100..800 for RectWidth, for
// example) also set the up-down ranges in PageLayout. The Tags row covers kPlaces buttons,
// starting at PvbOptPosLTBtn.
const P::Bindings& TProverbOptionsPage::Table() {
    using B = Bindings;
    static const Bindings table =
        Bindings()
            .Radio(&P::PvbOptChangeSequencyRG, &O::ChangeOrder, {"Sequential", "Random"}, CChangeOrder::coSequential)
            .Tags(&P::PvbOptPosLTBtn, &O::Position, kPlaces, kDesignedPlace)
            .Frequency(&P::Frequency, &O::ChangeFrequency)
            .Radio(&P::PvbOptEffectTypeRG, B::Member<int>(&O::ProverbEffect, &CProverbEffect::Type),
                   {"None", "Shadowed"}, CProverbEffect::peShadow)
            .Number(&P::PvbOptShadowDistanceEdit, &P::PvbOptShadowDistanceUD,
                    B::Member<int>(&O::ProverbEffect, &CProverbEffect::ShadowEffect, &CShadowEffect::ShadowDistance), 0,
                    10)
            .Color(&P::PvbOptShadowColorPanel,
                   B::Member<classlib::TColor>(&O::ProverbEffect, &CProverbEffect::ShadowEffect,
                                               &CShadowEffect::ShadowColor))
            .Number(&P::PvbOptRectWidthEdit, &P::PvbOptRectWidthUD, &O::RectWidth, 100, 800)
            .Number(&P::PvbOptMarginEdit, &P::PvbOptMarginUD, &O::Margin, 0, 99)
            .Number(&P::PvbOptReservedBottomMarginEdit, &P::PvbOptReservedBottomMarginUD, &O::ReservedBottomMargin, 0,
                    90)
            // Their clicks redraw only where the state changes.
            .Check(&P::PvbOptShowOriginCB, &O::ShowOrigin)
            .Check(&P::PvbOptAntiAliasCB, &O::AntiAlias);
    return table;
}

// The page is passed only once it is made and nullptr before that, so the table never reaches for
// controls that do not exist yet.
std::vector<TBoundRow> TProverbOptionsPage::BoundRows() const { return Table().Rows(Made() ? this : nullptr); }

// Used before Create: the table works on CurrentProverbOptions alone, with no controls involved.
void TProverbOptionsPage::LoadUnmade() { Table().Mend(*this, Files.CurrentProverbOptions); }

void TProverbOptionsPage::Create(classlib::TTabSheet* sheet) {
    const classlib::TStage stage("CreateProverbOptionsTab");
    // The layout must run first, because every line after it uses members that the rows fill.
    PageLayout().Make(*this, sheet);
    PvbOptShadowDistanceUD->SetPosition(2);
    // Only these two up-downs redraw on arrow clicks. RectWidth and ReservedBottomMargin need no
    // redraw because RenderProverbPreview overrides both for the preview.
    for (classlib::TUpDown* upDown : {PvbOptShadowDistanceUD, PvbOptMarginUD})
        upDown->OnClick = [this](TObject* sender, classlib::TUDBtnType button) {
            PvbOptPreviewRefreshFromUD(sender, button);
        };
    PvbOptShadowColorPanel->OnClick = Layout::Bound(*this, &P::PvbOptShadowColorPanelClick);
    // The sample is drawn once. Each drawing starts from a copy of it in the work bitmap, so
    // drawings never pile up on the sample.
    ProverbSampleBitmap.reset(new classlib::TBitmap());
    ProverbWorkBitmap.reset(new classlib::TBitmap());
    builtinpictures::DrawProverbSample(*ProverbSampleBitmap);
    // The sample as the box holds it until a drawing replaces it.
    PvbOptPreviewImage->SetPicture(*ProverbSampleBitmap);
}

// The flag is file-wide and shared by every instance of the page.
void TProverbOptionsPage::FailProverbPreviewForTesting(bool fail) { previewFailsForTesting = fail; }

// --- Options to controls and back.

void TProverbOptionsPage::LoadProverbOptions() {
    const classlib::TStage stage("ShowProverbOptions");
    {
        // Keeps ShowingProverbOptions true only while Show sets the controls, so any handler fired
        // by those changes returns early from RenderProverbPreview.
        const ScopedFlag showing(ShowingProverbOptions, true);
        Table().Show(*this, Files.CurrentProverbOptions);
    }
    // Runs after the flag is dropped and reads the effect type that Show just set.
    EnableShadowControls();
}

void TProverbOptionsPage::StoreProverbOptions() { Table().Read(*this, Files.CurrentProverbOptions); }

// --- The preview.

void TProverbOptionsPage::Shown() { RenderProverbPreview(); }

void TProverbOptionsPage::RenderProverbPreview() {
    // Drawn for the page on screen only, and once its fill is done.
    if (!Made() || ShowingProverbOptions || !IsWindowVisible(Sheet()->Handle())) return;
    const classlib::TStage stage("RenderProverbPreview");
    // Counts every attempted drawing, including ones that fail.
    ++ProverbPreviewDraws;
    try {
        // The controls over the defaults, the look of the other tab, and the
        // preview's own sizes.
        CProverbOptions options;
        // Reads into fresh options, so anything the table does not bind keeps its default. The
        // host then adds the look shown on the other tab.
        Table().Read(*this, options);
        Host.ShownProverbLook(options);
        // For example, an image width inside 100..800 becomes the preview's RectWidth as it is. A
        // width of 60 would fall back to kDefaultRectWidth.
        const int width = PvbOptPreviewImage->Width();
        options.RectWidth =
            Within(width, Table().Range(&P::PvbOptRectWidthEdit)) ? width : CProverbOptions::kDefaultRectWidth;
        options.ReservedBottomMargin = kPreviewReservedBottomMargin;

        // The work bitmap is reset to the plain sample before each drawing.
        ProverbWorkBitmap->Assign(*ProverbSampleBitmap);
        if (previewFailsForTesting) throw classlib::Exception("The preview could not be drawn");
        RenderProverbToBitmap(&Host.Window(), *ProverbWorkBitmap, CProverbRec(kPreviewText, kPreviewOrigin), options);
        PvbOptPreviewImage->SetPicture(*ProverbWorkBitmap);
    } catch (...) {
        // The plain sample; the cause is shown only to the user who asked for the
        // drawing (the handler's exception display).
        PvbOptPreviewImage->SetPicture(*ProverbSampleBitmap);
        // While the first load runs, IsReady is false and the failure is swallowed, leaving the
        // sample on show. After that the exception reaches the caller.
        if (Host.IsReady()) throw;
    }
}

void TProverbOptionsPage::EnableShadowControls() {
    // Item 1 is "Shadowed". Any other index, including -1 for no choice, disables all five shadow
    // controls.
    const bool shadowed = PvbOptEffectTypeRG->ItemIndex() == 1;
    for (classlib::TControl* control :
         {static_cast<classlib::TControl*>(PvbOptShadowDistanceLabel), static_cast<classlib::TControl*>(PvbOptShadowDistanceEdit),
          static_cast<classlib::TControl*>(PvbOptShadowDistanceUD), static_cast<classlib::TControl*>(PvbOptShadowColorLabel),
          static_cast<classlib::TControl*>(PvbOptShadowColorPanel)})
        control->SetEnabled(shadowed);
}

// Enables the controls before drawing; both steps read the group's current index.
void TProverbOptionsPage::PvbOptEffectTypeRGClick(TObject*) {
    EnableShadowControls();
    RenderProverbPreview();
}

void TProverbOptionsPage::PvbOptPreviewRefreshFromUD(TObject*, classlib::TUDBtnType) { RenderProverbPreview(); }

void TProverbOptionsPage::PvbOptEffectPreviewRefreshFromControl(TObject*) { RenderProverbPreview(); }

void TProverbOptionsPage::PvbOptShadowColorPanelClick(TObject*) {
    // Redraws only when ChooseControlColor reports that a colour was chosen.
    if (ChooseControlColor(PvbOptShadowColorPanel)) RenderProverbPreview();
}

// --- Position.

void TProverbOptionsPage::PvbOptPosBtnsClick(TObject* sender) {
    // The host checks against the Calendar page's position and changes nothing. The preview then
    // shows the new place.
    Host.PvbAndCalPositionConfilictCheck(sender);
    RenderProverbPreview();
}

// --- Number boxes and the change frequency. None of them redraws the preview.

void TProverbOptionsPage::CheckNumber(const classlib::TEdit* edit) {
    // The single path for all four edits when they lose focus. The table knows each edit's range,
    // for example 0..99 for the margin, and is given the current options.
    Table().CheckNumber(*this, edit, Files.CurrentProverbOptions);
}

void TProverbOptionsPage::PvbOptShadowDistanceEditExit(TObject*) { CheckNumber(PvbOptShadowDistanceEdit); }
void TProverbOptionsPage::PvbOptRectWidthEditExit(TObject*) { CheckNumber(PvbOptRectWidthEdit); }
void TProverbOptionsPage::PvbOptMarginEditExit(TObject*) { CheckNumber(PvbOptMarginEdit); }
void TProverbOptionsPage::PvbOptReservedBottomMarginEditExit(TObject*) { CheckNumber(PvbOptReservedBottomMarginEdit); }

// --- Reset to default.

void TProverbOptionsPage::PvbOptResetToDefaultBtnClick(TObject*) {
    // Declining changes nothing.
    if (!ConfirmResetToDefault("Are you sure to reset all proverb options to default?")) return;
    {
        // TFilling is held across the assign, the host's reset and the reload, all inside this
        // scope.
        const TFilling filling(*this);
        // Copies the defaults into the current copy in memory; no file is written here.
        Files.CurrentProverbOptions.Assign(Files.DefaultProverbOptions);
        // The other tab shows its part again first: the scheme "Default" (or the
        // first) loaded as the program's change, dropping the list's unsaved edits,
        // writing nothing.
        Host.OptionsReset(*this);
        // Runs after the host's reset, so this tab is reloaded from the defaults just assigned.
        LoadProverbOptions();
    }
    // Sits outside the filling scope, so the preview is drawn once, after every control has been
    // reloaded.
    RenderProverbPreview();
}
