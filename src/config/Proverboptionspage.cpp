// The Proverbs page's options: shown in and read from the controls of both tabs
// (scheme box, fonts and alignments of the two text boxes on "Proverbs"; sequence,
// place, effect, frequency, sizes and switches on "Proverb Options"), the number
// checks, the preview drawn by the proverb renderer, the position hint shared with
// the Calendar page, and Reset to default. Nothing here writes a file.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "Bmp32proverbrender.h"
#include "Builtinpictures.h"
#include "Dialogs.h"
#include "Exceptions.h"
#include "Main.h"
#include "Numberbox.h"
#include "Pagecontrols.h"
#include "Zelvocfghelper.h"

using classlib::TObject;

namespace {

constexpr int kPositionGroupIndex = 1;
// The places as the buttons' tags count them, when no button is down.
constexpr int kNoProverbPosition = 2, kNoCalendarPosition = 8;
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

}  // namespace

void TMainForm::CreateProverbOptionsTab() {
    const classlib::TStage stage("CreateProverbOptionsTab");
    classlib::TTabSheet* tab = ProverbOptionsTabSheet;
    FontDialog = new classlib::TFontDialog(this);

    PvbOptChangeSequencyRG = Placed(new classlib::TRadioGroup(tab), 8, 4, 110, 62);
    PvbOptChangeSequencyRG->SetCaption("Change &Sequence: ");
    PvbOptChangeSequencyRG->SetItems({"Sequential", "Random"});
    PvbOptChangeSequencyRG->SetHint("Change sequence of proverbs");

    PvbOptEffectTypeRG = Placed(new classlib::TRadioGroup(tab), 8, 70, 110, 62);
    PvbOptEffectTypeRG->SetCaption("&Effect: ");
    PvbOptEffectTypeRG->SetItems({"None", "Shadowed"});
    PvbOptEffectTypeRG->SetHint("Proverb render effect");
    PvbOptEffectTypeRG->SetItemIndex(1);

    PvbOptPositionGB = MakeGroup(tab, 122, 4, 88, 104, "&Position: ");
    PvbOptPositionGB->SetHint("Position of proverb on wallpaper image");
    classlib::TSpeedButton** positions[9] = {&PvbOptPosLTBtn, &PvbOptPosTCBtn, &PvbOptPosRTBtn,
                                             &PvbOptPosLCBtn, &PvbOptPosCBtn,  &PvbOptPosRCBtn,
                                             &PvbOptPosLBBtn, &PvbOptPosBCBtn, &PvbOptPosRBBtn};
    for (int tag = 0; tag < 9; ++tag) {
        auto* button = Placed(new classlib::TSpeedButton(PvbOptPositionGB), 8 + (tag % 3) * 24,
                              20 + (tag / 3) * 26, 24, 24);
        button->SetGroupIndex(kPositionGroupIndex);
        button->Tag = tag;
        button->SetHint("Position of proverb on wallpaper image");
        classlib::TBitmap glyph;
        builtinpictures::DrawPositionGlyph(glyph, tag);
        button->SetGlyph(glyph);
        *positions[tag] = button;
    }
    PvbOptPosRTBtn->SetDown(true);

    PvbOptShadowEffectGB = MakeGroup(tab, 8, 136, 202, 76, "S&hadow effect options: ");
    PvbOptShadowDistanceLabel = MakeLabel(PvbOptShadowEffectGB, 10, 24, "Shadow distance:");
    std::tie(PvbOptShadowDistanceEdit, PvbOptShadowDistanceUD) = MakeNumberBox(
        PvbOptShadowEffectGB, 104, 20, 34, 2, 0, kMaxShadowDistance, "Shadow distance of shadowed effect");
    PvbOptShadowDistanceUD->SetPosition(2);
    PvbOptShadowColorLabel = MakeLabel(PvbOptShadowEffectGB, 10, 50, "Shadow color:");
    PvbOptShadowColorPanel = Placed(new classlib::TPanel(PvbOptShadowEffectGB), 104, 46, 51, 21);
    PvbOptShadowColorPanel->SetBevelOuter(classlib::bvLowered);
    PvbOptShadowColorPanel->SetColor(classlib::clBlack);
    PvbOptShadowColorPanel->SetHint("Shadow color of shadowed effect");

    TFrequencyGroup frequency;
    frequency.Make(tab, classlib::Bounds(214, 4, 320, 116), "Change frequency of proverbs",
                   kMaxFrequencyCount, "Change whenever image changes.");
    PvbOptChgFreqGB = frequency.Group;
    PvbOptStartupRB = frequency.StartupRB;
    PvbOptPeriodicalRB = frequency.PeriodicalRB;
    PvbOptPeriodicalUnitCountEdit = frequency.CountEdit;
    PvbOptPeriodicalUnitCountUD = frequency.CountUD;
    PvbOptPeriodicalDateUnitCB = frequency.PeriodUnitCB;
    PvbOptSpecifiedDayRB = frequency.SpecifiedDayRB;
    PvbOptSpecifiedDayDateUnitCB = frequency.DayUnitCB;
    PvbOptSpecifiedDaySpecifiedDayEdit = frequency.DayEdit;
    PvbOptSpecifiedDaySpecifiedDayUD = frequency.DayUD;
    PvbOptSameAsImgRB = frequency.SameAsImageRB;
    PvbOptSameAsImgRB->SetChecked(true);

    PvbOptAdditionalGB = MakeGroup(tab, 214, 124, 320, 88, "&Additional options: ");
    MakeLabel(PvbOptAdditionalGB, 10, 20, "RectWidth:");
    std::tie(PvbOptRectWidthEdit, PvbOptRectWidthUD) = MakeNumberBox(
        PvbOptAdditionalGB, 70, 16, 52, 3, kMinRectWidth, kMaxRectWidth, "Rectangular width of proverb");
    MakeLabel(PvbOptAdditionalGB, 150, 20, "Margin to image:");
    std::tie(PvbOptMarginEdit, PvbOptMarginUD) =
        MakeNumberBox(PvbOptAdditionalGB, 240, 16, 34, 2, 0, kMaxMargin, "Margin of proverb to wallpaper image");
    MakeLabel(PvbOptAdditionalGB, 10, 44, "Margin to taskbar:");
    std::tie(PvbOptReservedBottomMarginEdit, PvbOptReservedBottomMarginUD) = MakeNumberBox(
        PvbOptAdditionalGB, 104, 40, 46, 3, 0, kMaxReservedBottomMargin, "Margin reserved for system taskbar");
    PvbOptShowOriginCB = MakeCheckBox(PvbOptAdditionalGB, 10, 66, 130, "Show proverb origin", true);
    PvbOptAntiAliasCB = MakeCheckBox(PvbOptAdditionalGB, 150, 66, 100, "Anti-Allias", true);

    PvbOptPreviewGB = MakeGroup(tab, 8, 214, builtinpictures::kProverbSampleWidth + 16,
                                builtinpictures::kProverbSampleHeight + 22, "Effect Preview: ");
    PvbOptPreviewImage = Placed(new classlib::TImage(PvbOptPreviewGB), 8, 15, builtinpictures::kProverbSampleWidth,
                                builtinpictures::kProverbSampleHeight);

    PvbOptResetToDefaultBtn = MakeButton(tab, 384, 339, 150, "&Reset to default", "Reset all proverb options to default");

    auto bind = [this](void (TMainForm::*handler)(TObject*)) {
        return [this, handler](TObject* sender) { (this->*handler)(sender); };
    };
    for (classlib::TSpeedButton** button : positions) (*button)->OnClick = bind(&TMainForm::PvbOptPosBtnsClick);
    ProverbsPageControl->OnChange = bind(&TMainForm::ProverbsPageControlChange);
    PvbOptEffectTypeRG->OnClick = bind(&TMainForm::PvbOptEffectTypeRGClick);
    PvbOptShadowDistanceEdit->OnExit = bind(&TMainForm::PvbOptShadowDistanceEditExit);
    for (classlib::TUpDown* upDown : {PvbOptShadowDistanceUD, PvbOptMarginUD})
        upDown->OnClick = [this](TObject* sender, classlib::TUDBtnType button) {
            PvbOptPreviewRefreshFromUD(sender, button);
        };
    PvbOptShadowColorPanel->OnClick = bind(&TMainForm::PvbOptShadowColorPanelClick);
    for (classlib::TRadioButton* rb : {PvbOptStartupRB, PvbOptPeriodicalRB, PvbOptSpecifiedDayRB, PvbOptSameAsImgRB})
        rb->OnClick = bind(&TMainForm::PvbOptChgFreqRadioButtonEnabledCheck);
    PvbOptPeriodicalUnitCountEdit->OnExit = bind(&TMainForm::PvbOptPeriodicalUnitCountEditExit);
    PvbOptSpecifiedDayDateUnitCB->OnChange = bind(&TMainForm::PvbOptSpecifiedDayDateUnitCBChange);
    PvbOptSpecifiedDaySpecifiedDayEdit->OnExit = bind(&TMainForm::PvbOptSpecifiedDaySpecifiedDayEditExit);
    PvbOptRectWidthEdit->OnExit = bind(&TMainForm::PvbOptRectWidthEditExit);
    PvbOptMarginEdit->OnExit = bind(&TMainForm::PvbOptMarginEditExit);
    PvbOptReservedBottomMarginEdit->OnExit = bind(&TMainForm::PvbOptReservedBottomMarginEditExit);
    PvbOptShowOriginCB->OnClick = bind(&TMainForm::PvbOptEffectPreviewRefreshFromControl);
    PvbOptAntiAliasCB->OnClick = bind(&TMainForm::PvbOptEffectPreviewRefreshFromControl);
    PvbOptResetToDefaultBtn->OnClick = bind(&TMainForm::PvbOptResetToDefaultBtnClick);
    // The first tab's buttons (made before this tab).
    PvbTextAlignLeftBtn->OnClick = bind(&TMainForm::PvbTextAlignLeftBtnClick);
    PvbTextAlignCenterBtn->OnClick = bind(&TMainForm::PvbTextAlignCenterBtnClick);
    PvbTextAlignRightBtn->OnClick = bind(&TMainForm::PvbTextAlignRightBtnClick);
    PvbOriginAlignLeftBtn->OnClick = bind(&TMainForm::PvbOriginAlignLeftBtnClick);
    PvbOriginAlignCenterBtn->OnClick = bind(&TMainForm::PvbOriginAlignCenterBtnClick);
    PvbOriginAlignRightBtn->OnClick = bind(&TMainForm::PvbOriginAlignRightBtnClick);
    PvbTextFontBtn->OnClick = bind(&TMainForm::PvbTextFontBtnClick);
    PvbOriginFontBtn->OnClick = bind(&TMainForm::PvbOriginFontBtnClick);
    ProverbFrequencyControls().Enable();
}

void TMainForm::FailProverbPreviewForTesting(bool fail) { previewFailsForTesting = fail; }

TFrequencyGroup TMainForm::ProverbFrequencyControls() const {
    TFrequencyGroup c;
    c.Group = PvbOptChgFreqGB;
    c.StartupRB = PvbOptStartupRB;
    c.PeriodicalRB = PvbOptPeriodicalRB;
    c.SpecifiedDayRB = PvbOptSpecifiedDayRB;
    c.SameAsImageRB = PvbOptSameAsImgRB;
    c.CountEdit = PvbOptPeriodicalUnitCountEdit;
    c.CountUD = PvbOptPeriodicalUnitCountUD;
    c.PeriodUnitCB = PvbOptPeriodicalDateUnitCB;
    c.DayUnitCB = PvbOptSpecifiedDayDateUnitCB;
    c.DayEdit = PvbOptSpecifiedDaySpecifiedDayEdit;
    c.DayUD = PvbOptSpecifiedDaySpecifiedDayUD;
    return c;
}

// --- Options to controls and back.

void TMainForm::LoadProverbOptions() { ShowProverbOptions(false); }

void TMainForm::ShowProverbOptions(bool keepList) {
    const classlib::TStage stage("ShowProverbOptions");
    const CProverbOptions& o = Files.CurrentProverbOptions;
    if (keepList)
        ProverbSchemes->FillKeepingList(o.SchemeName);
    else
        ProverbSchemes->Fill(o.SchemeName);
    // A drawing that fails while the page is filled leaves the plain sample and
    // tells nobody: the window must come up.
    const ScopedFlag showing(ShowingProverbOptions, true);
    // The sample as the box holds it until a drawing replaces it.
    if (PvbOptPreviewImage->Picture().Empty() && ProverbSampleBitmap)
        PvbOptPreviewImage->SetPicture(*ProverbSampleBitmap);
    ShowProverbLook(o);
    PvbOptChangeSequencyRG->SetItemIndex(static_cast<int>(o.ChangeOrder.Value));
    classlib::PressButtonWithTag(PvbOptPosLTBtn, static_cast<int>(o.Position.Value));
    ProverbFrequencyControls().Show(o.ChangeFrequency, o.ChangeFrequency.SpecifiedDay.DayCount);
    PvbOptEffectTypeRG->SetItemIndex(o.ProverbEffect.Type == CProverbEffect::peNone ? 0 : 1);
    PvbOptShadowDistanceUD->SetPosition(o.ProverbEffect.ShadowEffect.ShadowDistance);
    PvbOptShadowColorPanel->SetColor(o.ProverbEffect.ShadowEffect.ShadowColor);
    PvbOptRectWidthUD->SetPosition(o.RectWidth);
    PvbOptMarginUD->SetPosition(o.Margin);
    PvbOptReservedBottomMarginUD->SetPosition(o.ReservedBottomMargin);
    // Their clicks redraw only where the state changes.
    PvbOptShowOriginCB->SetChecked(o.ShowOrigin);
    PvbOptAntiAliasCB->SetChecked(o.AntiAlias);
    EnableShadowControls();
}

void TMainForm::StoreProverbOptions() {
    CProverbOptions& o = Files.CurrentProverbOptions;
    o.SchemeName = PvbSchemeCB->Count() > 0 && !PvbSchemeCB->Text().empty() ? PvbSchemeCB->Text() : "(NoName)";
    ReadProverbLook(o);
    o.ChangeOrder.Value = static_cast<std::uint32_t>(std::max(PvbOptChangeSequencyRG->ItemIndex(), 0));
    o.Position.Value = static_cast<std::uint32_t>(
        classlib::DownButtonTag(PvbOptPosLTBtn, static_cast<int>(o.Position.Value)));
    ProverbFrequencyControls().Read(o.ChangeFrequency);
    CProverbEffect effect;
    effect.Type = PvbOptEffectTypeRG->ItemIndex() == 0 ? CProverbEffect::peNone : CProverbEffect::peShadow;
    effect.ShadowEffect.ShadowDistance = PvbOptShadowDistanceUD->Position();
    effect.ShadowEffect.ShadowColor = PvbOptShadowColorPanel->Color();
    o.ProverbEffect.Assign(effect);
    if (Within(PvbOptRectWidthUD->Position(), kMinRectWidth, kMaxRectWidth)) o.RectWidth = PvbOptRectWidthUD->Position();
    if (Within(PvbOptMarginUD->Position(), 0, kMaxMargin)) o.Margin = PvbOptMarginUD->Position();
    if (Within(PvbOptReservedBottomMarginUD->Position(), 0, kMaxReservedBottomMargin))
        o.ReservedBottomMargin = PvbOptReservedBottomMarginUD->Position();
    o.ShowOrigin = PvbOptShowOriginCB->Checked();
    o.AntiAlias = PvbOptAntiAliasCB->Checked();
}

// --- The preview.

void TMainForm::RenderProverbPreview() {
    const classlib::TStage stage("RenderProverbPreview");
    if (!ProverbSampleBitmap || !ProverbWorkBitmap) return;
    ++ProverbPreviewDraws;
    try {
        CProverbOptions options;
        ReadProverbLook(options);
        options.Position.Value = static_cast<std::uint32_t>(classlib::DownButtonTag(PvbOptPosLTBtn, kNoProverbPosition));
        options.ProverbEffect.Type = PvbOptEffectTypeRG->ItemIndex() == 0 ? CProverbEffect::peNone
                                                                          : CProverbEffect::peShadow;
        options.ProverbEffect.ShadowEffect.ShadowDistance = PvbOptShadowDistanceUD->Position();
        options.ProverbEffect.ShadowEffect.ShadowColor = PvbOptShadowColorPanel->Color();
        const int width = PvbOptPreviewImage->Width();
        options.RectWidth = Within(width, kMinRectWidth, kMaxRectWidth) ? width : CProverbOptions::kDefaultRectWidth;
        options.Margin = Within(PvbOptMarginUD->Position(), 0, kMaxMargin) ? PvbOptMarginUD->Position()
                                                                           : CProverbOptions::kDefaultMargin;
        options.ReservedBottomMargin = kPreviewReservedBottomMargin;
        options.ShowOrigin = PvbOptShowOriginCB->Checked();
        options.AntiAlias = PvbOptAntiAliasCB->Checked();

        ProverbWorkBitmap->Assign(*ProverbSampleBitmap);
        if (previewFailsForTesting) throw classlib::Exception("The preview could not be drawn");
        RenderProverbToBitmap(this, *ProverbWorkBitmap, CProverbRec(kPreviewText, kPreviewOrigin), options);
        PvbOptPreviewImage->SetPicture(*ProverbWorkBitmap);
    } catch (...) {
        // The plain sample; the cause is shown only to the user who asked for the
        // drawing (the handler's exception display), never while the page is filled.
        PvbOptPreviewImage->SetPicture(*ProverbSampleBitmap);
        if (Ready && !ShowingProverbOptions) throw;
    }
}

void TMainForm::EnableShadowControls() {
    const bool shadowed = PvbOptEffectTypeRG->ItemIndex() == 1;
    for (classlib::TControl* control :
         {static_cast<classlib::TControl*>(PvbOptShadowDistanceLabel), static_cast<classlib::TControl*>(PvbOptShadowDistanceEdit),
          static_cast<classlib::TControl*>(PvbOptShadowDistanceUD), static_cast<classlib::TControl*>(PvbOptShadowColorLabel),
          static_cast<classlib::TControl*>(PvbOptShadowColorPanel)})
        control->SetEnabled(shadowed);
}

void TMainForm::ProverbsPageControlChange(TObject*) {
    if (ProverbsPageControl->ActivePageIndex() == 1) RenderProverbPreview();
}

void TMainForm::PvbOptEffectTypeRGClick(TObject*) {
    EnableShadowControls();
    RenderProverbPreview();
}

void TMainForm::PvbOptPreviewRefreshFromUD(TObject*, classlib::TUDBtnType) { RenderProverbPreview(); }

void TMainForm::PvbOptEffectPreviewRefreshFromControl(TObject*) { RenderProverbPreview(); }

void TMainForm::PvbOptShadowColorPanelClick(TObject*) {
    if (ChooseControlColor(PvbOptShadowColorPanel)) RenderProverbPreview();
}

// --- Position.

void TMainForm::PvbOptPosBtnsClick(TObject* sender) {
    PvbAndCalPositionConfilictCheck(sender);
    RenderProverbPreview();
}

void TMainForm::PvbAndCalPositionConfilictCheck(TObject*) {
    const int proverb = classlib::DownButtonTag(PvbOptPosLTBtn, kNoProverbPosition);
    const int calendar = classlib::DownButtonTag(CldOptPosLTBtn, kNoCalendarPosition);
    if (proverb != calendar) return;
    if (!OptEnableWallpaperProverbRenderCB || !OptEnableWallpaperProverbRenderCB->Checked()) return;
    if (!OptEnableWallpaperCalendarRenderCB || !OptEnableWallpaperCalendarRenderCB->Checked()) return;
    MessageBeep(MB_ICONINFORMATION);
    classlib::MessageDlg("Position conflict between proverb and calendar.\n\nPlease choose another position.",
                         classlib::mtInformation, {classlib::mbOK}, 0);
}

// --- Number boxes and the change frequency. None of them redraws the preview.

void TMainForm::PvbOptShadowDistanceEditExit(TObject*) {
    CheckNumberBox(PvbOptShadowDistanceEdit, PvbOptShadowDistanceUD,
                   Files.CurrentProverbOptions.ProverbEffect.ShadowEffect.ShadowDistance);
}

void TMainForm::PvbOptRectWidthEditExit(TObject*) {
    CheckNumberBox(PvbOptRectWidthEdit, PvbOptRectWidthUD, Files.CurrentProverbOptions.RectWidth);
}

void TMainForm::PvbOptMarginEditExit(TObject*) {
    CheckNumberBox(PvbOptMarginEdit, PvbOptMarginUD, Files.CurrentProverbOptions.Margin);
}

void TMainForm::PvbOptReservedBottomMarginEditExit(TObject*) {
    CheckNumberBox(PvbOptReservedBottomMarginEdit, PvbOptReservedBottomMarginUD,
                   Files.CurrentProverbOptions.ReservedBottomMargin);
}

void TMainForm::PvbOptChgFreqRadioButtonEnabledCheck(TObject*) { ProverbFrequencyControls().Enable(); }

void TMainForm::PvbOptPeriodicalUnitCountEditExit(TObject*) {
    ProverbFrequencyControls().CheckCount(Files.CurrentProverbOptions.ChangeFrequency.TimePeriod.Amount);
}

void TMainForm::PvbOptSpecifiedDayDateUnitCBChange(TObject*) {
    ProverbFrequencyControls().DayUnitChanged(Files.CurrentProverbOptions.ChangeFrequency.SpecifiedDay.DayCount);
}

void TMainForm::PvbOptSpecifiedDaySpecifiedDayEditExit(TObject*) {
    ProverbFrequencyControls().CheckDay(Files.CurrentProverbOptions.ChangeFrequency.SpecifiedDay.DayCount);
}

// --- Reset to default.

void TMainForm::PvbOptResetToDefaultBtnClick(TObject*) {
    if (!ConfirmResetToDefault("Are you sure to reset all proverb options to default?")) return;
    Files.CurrentProverbOptions.Assign(Files.DefaultProverbOptions);
    // The list shown is kept when its scheme stays, and saved when it goes.
    ShowProverbOptions(true);
    RenderProverbPreview();
}

// --- The text boxes' look: fonts and alignments on the first tab.

namespace {

classlib::TAlignment MemoAlignment(std::uint32_t alignment) {
    return alignment == CRowAlignment::raLeft     ? classlib::taLeftJustify
           : alignment == CRowAlignment::raCenter ? classlib::taCenter
                                                  : classlib::taRightJustify;
}

std::uint32_t RowAlignment(classlib::TAlignment alignment) {
    return alignment == classlib::taLeftJustify ? CRowAlignment::raLeft
           : alignment == classlib::taCenter    ? CRowAlignment::raCenter
                                                : CRowAlignment::raRight;
}

// The box takes the alignment and its group shows it; any other value changes nothing.
void ShowAlignment(classlib::TMemo* memo, classlib::TSpeedButton* groupMember, std::uint32_t alignment) {
    if (alignment > CRowAlignment::raRight) return;
    classlib::PressButtonWithTag(groupMember, static_cast<int>(alignment));
    memo->SetAlignment(MemoAlignment(alignment));
}

// The font dialog on the box's font; OK gives the box the font chosen.
void ChooseMemoFont(classlib::TFontDialog* dialog, classlib::TMemo* memo) {
    dialog->Font = memo->Font();
    if (dialog->Execute()) memo->SetFont(dialog->Font);
}

}  // namespace

void TMainForm::ShowProverbLook(const CProverbOptions& options) {
    ShowAlignment(PvbTextMemo, PvbTextAlignLeftBtn, options.TextAlignment.Value);
    ShowAlignment(PvbOriginMemo, PvbOriginAlignLeftBtn, options.OriginAlignment.Value);
    PvbTextMemo->SetFont(options.TextFont);
    PvbOriginMemo->SetFont(options.OriginFont);
}

void TMainForm::ReadProverbLook(CProverbOptions& options) const {
    options.TextAlignment.Value = RowAlignment(PvbTextMemo->Alignment());
    options.TextFont.Assign(PvbTextMemo->Font());
    options.OriginAlignment.Value = RowAlignment(PvbOriginMemo->Alignment());
    options.OriginFont.Assign(PvbOriginMemo->Font());
}

void TMainForm::PvbTextAlignLeftBtnClick(TObject*) { PvbTextMemo->SetAlignment(classlib::taLeftJustify); }
void TMainForm::PvbTextAlignCenterBtnClick(TObject*) { PvbTextMemo->SetAlignment(classlib::taCenter); }
void TMainForm::PvbTextAlignRightBtnClick(TObject*) { PvbTextMemo->SetAlignment(classlib::taRightJustify); }
void TMainForm::PvbOriginAlignLeftBtnClick(TObject*) { PvbOriginMemo->SetAlignment(classlib::taLeftJustify); }
void TMainForm::PvbOriginAlignCenterBtnClick(TObject*) { PvbOriginMemo->SetAlignment(classlib::taCenter); }
void TMainForm::PvbOriginAlignRightBtnClick(TObject*) { PvbOriginMemo->SetAlignment(classlib::taRightJustify); }
void TMainForm::PvbTextFontBtnClick(TObject*) { ChooseMemoFont(FontDialog, PvbTextMemo); }
void TMainForm::PvbOriginFontBtnClick(TObject*) { ChooseMemoFont(FontDialog, PvbOriginMemo); }
