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
#include "Pagelayout.h"
#include "Stagelog.h"
#include "Zelvocfghelper.h"

using classlib::TObject;

namespace {

using P = TProverbOptionsPage;
using O = CProverbOptions;
using Layout = TPageLayout<P>;

constexpr int kPositionGroupIndex = 1;
// The number boxes' ranges.
constexpr int kMaxFrequencyCount = 100;
constexpr int kMinRectWidth = 100, kMaxRectWidth = 800;
constexpr int kMaxMargin = 99, kMaxReservedBottomMargin = 90, kMaxShadowDistance = 10;
// The preview's own taskbar margin: the sample is no screen.
constexpr int kPreviewReservedBottomMargin = 2;
constexpr char kPreviewText[] = "Zelvo! wallpaper changer";
constexpr char kPreviewOrigin[] = "Brenlow";

// Tests only: the preview's drawing raises.
bool previewFailsForTesting = false;

bool Within(int value, int min, int max) { return value >= min && value <= max; }

// A radio group at its place with its items and hint.
Layout::Row RadioGroup(classlib::TRadioGroup* P::*slot, TPlace place, const char* caption,
                       std::vector<std::string> items, const char* hint, int chosen, Layout::Handler onClick) {
    return {[=](P& page, classlib::TControl* sheet) {
        auto* group = Placed(new classlib::TRadioGroup(sheet), place.left, place.top, place.width, place.height);
        group->SetCaption(caption);
        group->SetItems(items);
        group->SetHint(hint);
        if (chosen >= 0) group->SetItemIndex(chosen);  // as designed, before its handler
        if (onClick) group->OnClick = Layout::Bound(page, onClick);
        page.*slot = group;
    }};
}

// The nine position buttons in their group, three rows of three, the top right down.
Layout::Row PositionButtons() {
    return {[](P& page, classlib::TControl*) {
        classlib::TSpeedButton* P::*const positions[9] = {&P::PvbOptPosLTBtn, &P::PvbOptPosTCBtn, &P::PvbOptPosRTBtn,
                                                          &P::PvbOptPosLCBtn, &P::PvbOptPosCBtn,  &P::PvbOptPosRCBtn,
                                                          &P::PvbOptPosLBBtn, &P::PvbOptPosBCBtn, &P::PvbOptPosRBBtn};
        for (int tag = 0; tag < 9; ++tag) {
            auto* button = Placed(new classlib::TSpeedButton(page.PvbOptPositionGB), 8 + (tag % 3) * 24,
                                  20 + (tag / 3) * 26, 24, 24);
            button->SetGroupIndex(kPositionGroupIndex);
            button->Tag = tag;
            button->SetHint("Position of proverb on wallpaper image");
            classlib::TBitmap glyph;
            builtinpictures::DrawPositionGlyph(glyph, tag);
            button->SetGlyph(glyph);
            button->OnClick = Layout::Bound(page, &P::PvbOptPosBtnsClick);
            page.*positions[tag] = button;
        }
        page.PvbOptPosRTBtn->SetDown(true);
    }};
}

// The change frequency group (1..100, with "Change whenever image changes." chosen).
Layout::Row FrequencyGroup() {
    return {[](P& page, classlib::TControl* sheet) {
        TFrequencyGroup& f = page.Frequency;
        f.Make(sheet, classlib::Bounds(214, 4, 320, 116), "Change frequency of proverbs", kMaxFrequencyCount,
               "Change whenever image changes.");
        f.SameAsImageRB->SetChecked(true);
        for (classlib::TRadioButton* rb : {f.StartupRB, f.PeriodicalRB, f.SpecifiedDayRB, f.SameAsImageRB})
            rb->OnClick = Layout::Bound(page, &P::PvbOptChgFreqRadioButtonEnabledCheck);
        f.CountEdit->OnExit = Layout::Bound(page, &P::PvbOptPeriodicalUnitCountEditExit);
        f.DayUnitCB->OnChange = Layout::Bound(page, &P::PvbOptSpecifiedDayDateUnitCBChange);
        f.DayEdit->OnExit = Layout::Bound(page, &P::PvbOptSpecifiedDaySpecifiedDayEditExit);
    }};
}

// A group with its hint.
Layout::Row HintedGroup(classlib::TGroupBox* P::*slot, TPlace place, const char* caption, const char* hint) {
    return {[=](P& page, classlib::TControl* sheet) {
        page.*slot = MakeGroup(sheet, place.left, place.top, place.width, place.height, caption);
        (page.*slot)->SetHint(hint);
    }};
}

const Layout& PageLayout() {
    const auto range = [](classlib::TEdit* P::*edit) { return P::OptionBindings().Range(edit); };
    const auto shadow = Layout::In(&P::PvbOptShadowEffectGB);
    const auto additional = Layout::In(&P::PvbOptAdditionalGB);
    static const Layout layout{
        RadioGroup(&P::PvbOptChangeSequencyRG, {8, 4, 110, 62}, "Change &Sequence: ", {"Sequential", "Random"},
                   "Change sequence of proverbs", -1, nullptr),
        RadioGroup(&P::PvbOptEffectTypeRG, {8, 70, 110, 62}, "&Effect: ", {"None", "Shadowed"},
                   "Proverb render effect", 1, &P::PvbOptEffectTypeRGClick),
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
                                             auto* panel = Placed(new classlib::TPanel(to), 104, 46, 51, 21);
                                             panel->SetBevelOuter(classlib::bvLowered);
                                             panel->SetColor(classlib::clBlack);
                                             panel->SetHint("Shadow color of shadowed effect");
                                             return panel;
                                         }),
        FrequencyGroup(),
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
                                             return Placed(new classlib::TImage(to), 8, 15,
                                                           builtinpictures::kProverbSampleWidth,
                                                           builtinpictures::kProverbSampleHeight);
                                         }),
        Layout::Button(&P::PvbOptResetToDefaultBtn, Layout::Sheet(), 384, 339, 150, "&Reset to default",
                       "Reset all proverb options to default", &P::PvbOptResetToDefaultBtnClick),
    };
    return layout;
}

// A member of the options' effect's shadow.
template <class T>
P::Bindings::Field<T> Shadow(T CShadowEffect::*member) {
    return {[member](const O& o) { return o.ProverbEffect.ShadowEffect.*member; },
            [member](O& o, T value) { o.ProverbEffect.ShadowEffect.*member = value; }};
}

}  // namespace

const P::Bindings& TProverbOptionsPage::OptionBindings() {
    static const Bindings table = [] {
        Bindings b;
        b.Custom([](P& p, const O& o) { p.PvbOptChangeSequencyRG->SetItemIndex(static_cast<int>(o.ChangeOrder.Value)); },
                 [](const P& p, O& o) {
                     o.ChangeOrder.Value = static_cast<std::uint32_t>(std::max(p.PvbOptChangeSequencyRG->ItemIndex(), 0));
                 })
            .Custom([](P& p, const O& o) { classlib::PressButtonWithTag(p.PvbOptPosLTBtn, static_cast<int>(o.Position.Value)); },
                    [](const P& p, O& o) {
                        o.Position.Value = static_cast<std::uint32_t>(
                            classlib::DownButtonTag(p.PvbOptPosLTBtn, static_cast<int>(o.Position.Value)));
                    })
            .Custom([](P& p, const O& o) {
                        p.Frequency.Show(o.ChangeFrequency, o.ChangeFrequency.SpecifiedDay.DayCount);
                    },
                    [](const P& p, O& o) { p.Frequency.Read(o.ChangeFrequency); })
            .Custom([](P& p, const O& o) {
                        p.PvbOptEffectTypeRG->SetItemIndex(o.ProverbEffect.Type == CProverbEffect::peNone ? 0 : 1);
                    },
                    [](const P& p, O& o) {
                        o.ProverbEffect.Type =
                            p.PvbOptEffectTypeRG->ItemIndex() == 0 ? CProverbEffect::peNone : CProverbEffect::peShadow;
                    })
            .Number(&P::PvbOptShadowDistanceEdit, &P::PvbOptShadowDistanceUD, Shadow(&CShadowEffect::ShadowDistance), 0,
                    kMaxShadowDistance)
            .Color(&P::PvbOptShadowColorPanel, Shadow(&CShadowEffect::ShadowColor))
            .Number(&P::PvbOptRectWidthEdit, &P::PvbOptRectWidthUD, &O::RectWidth, kMinRectWidth, kMaxRectWidth)
            .Number(&P::PvbOptMarginEdit, &P::PvbOptMarginUD, &O::Margin, 0, kMaxMargin)
            .Number(&P::PvbOptReservedBottomMarginEdit, &P::PvbOptReservedBottomMarginUD, &O::ReservedBottomMargin, 0,
                    kMaxReservedBottomMargin)
            // Their clicks redraw only where the state changes.
            .Check(&P::PvbOptShowOriginCB, &O::ShowOrigin)
            .Check(&P::PvbOptAntiAliasCB, &O::AntiAlias);
        return b;
    }();
    return table;
}

TProverbOptionsPage::TProverbOptionsPage(IPageHost& host) : TSettingsPage(host) {}

TProverbOptionsPage::~TProverbOptionsPage() = default;

void TProverbOptionsPage::Create(classlib::TTabSheet* sheet) {
    const classlib::TStage stage("CreateProverbOptionsTab");
    PageLayout().Make(*this, sheet);
    PvbOptShadowDistanceUD->SetPosition(2);
    for (classlib::TUpDown* upDown : {PvbOptShadowDistanceUD, PvbOptMarginUD})
        upDown->OnClick = [this](TObject* sender, classlib::TUDBtnType button) {
            PvbOptPreviewRefreshFromUD(sender, button);
        };
    PvbOptShadowColorPanel->OnClick = Layout::Bound(*this, &P::PvbOptShadowColorPanelClick);
    Frequency.Enable();
    ProverbSampleBitmap.reset(new classlib::TBitmap());
    ProverbWorkBitmap.reset(new classlib::TBitmap());
    builtinpictures::DrawProverbSample(*ProverbSampleBitmap);
    // The sample as the box holds it until a drawing replaces it.
    PvbOptPreviewImage->SetPicture(*ProverbSampleBitmap);
}

void TProverbOptionsPage::FailProverbPreviewForTesting(bool fail) { previewFailsForTesting = fail; }

// --- Options to controls and back.

void TProverbOptionsPage::LoadProverbOptions() {
    const classlib::TStage stage("ShowProverbOptions");
    {
        const ScopedFlag showing(ShowingProverbOptions, true);
        OptionBindings().Show(*this, Files.CurrentProverbOptions);
    }
    EnableShadowControls();
}

void TProverbOptionsPage::StoreProverbOptions() { OptionBindings().Read(*this, Files.CurrentProverbOptions); }

int TProverbOptionsPage::ShownPosition() const {
    return classlib::DownButtonTag(PvbOptPosLTBtn, static_cast<int>(CSquarePosition::spRightTop));
}

// --- The preview.

void TProverbOptionsPage::Shown() { RenderProverbPreview(); }

void TProverbOptionsPage::RenderProverbPreview() {
    // Drawn for the page on screen only, and once its fill is done.
    if (!Made() || ShowingProverbOptions || !IsWindowVisible(Sheet()->Handle())) return;
    const classlib::TStage stage("RenderProverbPreview");
    ++ProverbPreviewDraws;
    try {
        // The controls over the defaults, the look of the other tab, and the
        // preview's own sizes.
        CProverbOptions options;
        OptionBindings().Read(*this, options);
        Host.ShownProverbLook(options);
        const int width = PvbOptPreviewImage->Width();
        options.RectWidth = Within(width, kMinRectWidth, kMaxRectWidth) ? width : CProverbOptions::kDefaultRectWidth;
        options.ReservedBottomMargin = kPreviewReservedBottomMargin;

        ProverbWorkBitmap->Assign(*ProverbSampleBitmap);
        if (previewFailsForTesting) throw classlib::Exception("The preview could not be drawn");
        RenderProverbToBitmap(&Host.Window(), *ProverbWorkBitmap, CProverbRec(kPreviewText, kPreviewOrigin), options);
        PvbOptPreviewImage->SetPicture(*ProverbWorkBitmap);
    } catch (...) {
        // The plain sample; the cause is shown only to the user who asked for the
        // drawing (the handler's exception display).
        PvbOptPreviewImage->SetPicture(*ProverbSampleBitmap);
        if (Host.IsReady()) throw;
    }
}

void TProverbOptionsPage::EnableShadowControls() {
    const bool shadowed = PvbOptEffectTypeRG->ItemIndex() == 1;
    for (classlib::TControl* control :
         {static_cast<classlib::TControl*>(PvbOptShadowDistanceLabel), static_cast<classlib::TControl*>(PvbOptShadowDistanceEdit),
          static_cast<classlib::TControl*>(PvbOptShadowDistanceUD), static_cast<classlib::TControl*>(PvbOptShadowColorLabel),
          static_cast<classlib::TControl*>(PvbOptShadowColorPanel)})
        control->SetEnabled(shadowed);
}

void TProverbOptionsPage::PvbOptEffectTypeRGClick(TObject*) {
    EnableShadowControls();
    RenderProverbPreview();
}

void TProverbOptionsPage::PvbOptPreviewRefreshFromUD(TObject*, classlib::TUDBtnType) { RenderProverbPreview(); }

void TProverbOptionsPage::PvbOptEffectPreviewRefreshFromControl(TObject*) { RenderProverbPreview(); }

void TProverbOptionsPage::PvbOptShadowColorPanelClick(TObject*) {
    if (ChooseControlColor(PvbOptShadowColorPanel)) RenderProverbPreview();
}

// --- Position.

void TProverbOptionsPage::PvbOptPosBtnsClick(TObject* sender) {
    Host.PvbAndCalPositionConfilictCheck(sender);
    RenderProverbPreview();
}

// --- Number boxes and the change frequency. None of them redraws the preview.

void TProverbOptionsPage::CheckNumber(const classlib::TEdit* edit) {
    OptionBindings().CheckNumber(*this, edit, Files.CurrentProverbOptions);
}

void TProverbOptionsPage::PvbOptShadowDistanceEditExit(TObject*) { CheckNumber(PvbOptShadowDistanceEdit); }
void TProverbOptionsPage::PvbOptRectWidthEditExit(TObject*) { CheckNumber(PvbOptRectWidthEdit); }
void TProverbOptionsPage::PvbOptMarginEditExit(TObject*) { CheckNumber(PvbOptMarginEdit); }
void TProverbOptionsPage::PvbOptReservedBottomMarginEditExit(TObject*) { CheckNumber(PvbOptReservedBottomMarginEdit); }

void TProverbOptionsPage::PvbOptChgFreqRadioButtonEnabledCheck(TObject*) {
    Frequency.Enable();
}

void TProverbOptionsPage::PvbOptPeriodicalUnitCountEditExit(TObject*) {
    Frequency.CheckCount(Files.CurrentProverbOptions.ChangeFrequency.TimePeriod.Amount);
}

void TProverbOptionsPage::PvbOptSpecifiedDayDateUnitCBChange(TObject*) {
    Frequency.DayUnitChanged(Files.CurrentProverbOptions.ChangeFrequency.SpecifiedDay.DayCount);
}

void TProverbOptionsPage::PvbOptSpecifiedDaySpecifiedDayEditExit(TObject*) {
    Frequency.CheckDay(Files.CurrentProverbOptions.ChangeFrequency.SpecifiedDay.DayCount);
}

// --- Reset to default.

void TProverbOptionsPage::PvbOptResetToDefaultBtnClick(TObject*) {
    if (!ConfirmResetToDefault("Are you sure to reset all proverb options to default?")) return;
    Files.CurrentProverbOptions.Assign(Files.DefaultProverbOptions);
    // The other tab shows its part again first: the scheme "Default" (or the first)
    // loaded as the program's change, dropping the list's unsaved edits, writing nothing.
    Host.ProverbOptionsReset();
    LoadProverbOptions();
    RenderProverbPreview();
}
