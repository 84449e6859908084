// The Calendar page: the calendar's place, font, colours and effect with a preview.
// The preview takes the launcher renderer's own picture steps on the page's hidden
// month calendar and puts the result at the centre of the sample desktop. Nothing
// here writes a file.
#include <cstdint>
#include <exception>
#include <string>
#include <tuple>

#include "Application.h"
#include "Bmp32calendarrender.h"
#include "Builtinpictures.h"
#include "Buttons.h"
#include "DateTime.h"
#include "Dialogs.h"
#include "Graphutils.h"
#include "Main.h"
#include "Numberbox.h"
#include "Pagecontrols.h"
#include "Strings.h"
#include "Zelvocfghelper.h"

using classlib::TObject;

namespace {

const char kPositionHint[] = "Position of calendar to wallpaper image";

// A colour panel of the page: a small sunken swatch that opens the colour dialog.
classlib::TPanel* ColorPanel(classlib::TControl* parent, int left, int top, const std::string& hint) {
    auto* panel = Placed(new classlib::TPanel(parent), left, top, 60, 19);
    panel->SetBevelOuter(classlib::bvLowered);
    panel->SetHint(hint);
    return panel;
}

// A two-character number box with its up-down (which takes the right of its width).
classlib::TEdit* NumberBox(classlib::TControl* parent, int left, int top, const std::string& hint, int min, int max,
                           classlib::TUpDown*& upDown) {
    classlib::TEdit* edit = nullptr;
    std::tie(edit, upDown) = MakeNumberBox(parent, left, top, 40, 2, min, max, hint);
    upDown->SetHint(hint);
    return edit;
}

}  // namespace

void TMainForm::CreateCalendarPage() {
    const classlib::TStage stage("CreateCalendarPage");
    classlib::TTabSheet* page = TabSheet_Calendar;

    CldPositionGB = MakeGroup(page, 8, 4, 100, 104, "&Position: ");
    CldPositionGB->SetHint(kPositionHint);
    classlib::TSpeedButton** positions[9] = {&CldOptPosLTBtn, &CldOptPosTCBtn, &CldOptPosRTBtn,
                                             &CldOptPosLCBtn, &CldOptPosCBtn,  &CldOptPosRCBtn,
                                             &CldOptPosLBBtn, &CldOptPosBCBtn, &CldOptPosRBBtn};
    for (int tag = 0; tag < 9; ++tag) {
        auto* button = Placed(new classlib::TSpeedButton(CldPositionGB), 14 + (tag % 3) * 26, 20 + (tag / 3) * 26, 24,
                              24);
        button->SetGroupIndex(1);
        button->Tag = tag;
        button->SetHint(kPositionHint);
        classlib::TBitmap glyph;
        builtinpictures::DrawPositionGlyph(glyph, tag);
        button->SetGlyph(glyph);
        // The place plays no part in the preview: the hint alone.
        button->OnClick = [this](TObject* sender) { PvbAndCalPositionConfilictCheck(sender); };
        *positions[tag] = button;
    }
    CldOptPosRBBtn->SetDown(true);

    CldMarginGB = MakeGroup(page, 114, 4, 106, 104, "&Margin: ");
    MakeLabel(CldMarginGB, 8, 22, "To Image:");
    CldMarginToImageEdit =
        NumberBox(CldMarginGB, 8, 38, "Margin of calendar to wallpaper image", 0, 99, CldMarginToImageUD);
    MakeLabel(CldMarginGB, 8, 62, "To taskbar:");
    CldReservedBottomMarginEdit =
        NumberBox(CldMarginGB, 8, 78, "Margin reserved for system taskbar", 0, 90, CldReservedBottomMarginUD);

    CldFontAndColorsGB = MakeGroup(page, 8, 112, 212, 232, "&Font && Colors: ");
    CldTextFontBnt = MakeButton(CldFontAndColorsGB, 10, 18, 100, "Text font...", "Font in calendar");
    const struct {
        const char* label;
        classlib::TPanel** panel;
        const char* hint;
    } colors[] = {
        {"Text color:", &CldTextColorPanel, "Calendar text color"},
        {"Title bkg color:", &CldTitleBkgColorPanel, "Calendar title background color"},
        {"Title text color:", &CldTitleTextColorPanel, "Calendar title text color"},
        {"Bkg color:", &CldBkgColorPanel, "Calendar bakground color"},
        {"Trailing text color:", &CldTrailingTextColorPanel, "Calendar trailing text color"},
    };
    int top = 52;
    for (const auto& c : colors) {
        MakeLabel(CldFontAndColorsGB, 10, top + 3, c.label);
        *c.panel = ColorPanel(CldFontAndColorsGB, 136, top, c.hint);
        top += 24;
    }
    CldWeekNumCB = MakeCheckBox(CldFontAndColorsGB, 10, 174, 150, "Week numbers", false);
    CldShowTodayCB = MakeCheckBox(CldFontAndColorsGB, 10, 192, 150, "Show today", true);
    CldShowTodayCircleCB = MakeCheckBox(CldFontAndColorsGB, 10, 210, 150, "Show today circle", true);

    CldResetToDefaultBtn =
        MakeButton(page, 8, 352, 130, "&Reset to default", "Reset all calendar options to default");

    CldEffectPreviewGB = MakeGroup(page, 228, 4, 316, 230, "Effect Preview: ");
    CldPreviewImage = Placed(new classlib::TImage(CldEffectPreviewGB), 8, 16, 300, 210);
    CldPreviewImage->SetCenter(true);
    MonthCalendar = new classlib::TMonthCalendar(CldEffectPreviewGB);
    MonthCalendar->SetAutoSize(true);

    CldEffectRG = Placed(new classlib::TRadioGroup(page), 228, 238, 100, 84);
    CldEffectRG->SetCaption("&Effect: ");
    CldEffectRG->SetItems({"None", "Shadowed", "Blend"});
    CldEffectRG->SetHint("Calendar render effect");

    CldShadowEffectOptGB = MakeGroup(page, 334, 238, 210, 66, "S&hadow Effect Options: ");
    CldShadowDistanceLabel = MakeLabel(CldShadowEffectOptGB, 10, 20, "Shadow distance:");
    CldShadowDistanceEdit = NumberBox(CldShadowEffectOptGB, 110, 16, "Shadow distance of shadowed effect", 1, 10,
                                      CldShadowDistanceUD);
    CldShadowColorLabel = MakeLabel(CldShadowEffectOptGB, 10, 44, "Shadow color:");
    CldShadowColorPanel = ColorPanel(CldShadowEffectOptGB, 110, 41, "Shadow color of shadowed effect");

    CldBlendEffectOptGB = MakeGroup(page, 334, 306, 210, 84, "&Blend Effect Options: ");
    CldBlendAlphaLabel = MakeLabel(CldBlendEffectOptGB, 10, 20, "Alpha: 0");
    CldBlendTransparencyCB = MakeCheckBox(CldBlendEffectOptGB, 110, 18, 90, "Transparent", false);
    CldBlendTransparencyCB->SetHint("Transparent of blend");
    CldBlendAlphaTB = Placed(new classlib::TTrackBar(CldBlendEffectOptGB), 4, 38, 200, 40);
    CldBlendAlphaTB->SetRange(0, 255);
    CldBlendAlphaTB->SetPageSize(20);
    CldBlendAlphaTB->SetFrequency(20);
    CldBlendAlphaTB->SetHint("Alpha for blend effect");

    auto bind = [this](void (TMainForm::*handler)(TObject*)) {
        return [this, handler](TObject* sender) { (this->*handler)(sender); };
    };
    for (classlib::TPanel* panel :
         {CldTextColorPanel, CldTitleBkgColorPanel, CldTitleTextColorPanel, CldBkgColorPanel, CldTrailingTextColorPanel})
        panel->OnClick = bind(&TMainForm::CldColorPanelsClick);
    CldTextFontBnt->OnClick = bind(&TMainForm::CldTextFontBntClick);
    CldEffectRG->OnClick = bind(&TMainForm::CldEffectRGClick);
    CldShadowColorPanel->OnClick = bind(&TMainForm::CldShadowColorPanelClick);
    CldBlendAlphaTB->OnChange = bind(&TMainForm::CldBlendAlphaTBChange);
    CldShadowDistanceEdit->OnChange = bind(&TMainForm::CldShowTodayCBClick_PreviewRefresh);
    for (classlib::TCheckBox* box : {CldBlendTransparencyCB, CldShowTodayCB, CldShowTodayCircleCB, CldWeekNumCB})
        box->OnClick = bind(&TMainForm::CldShowTodayCBClick_PreviewRefresh);
    CldShadowDistanceEdit->OnExit = bind(&TMainForm::CldShadowDistanceEditExit);
    CldMarginToImageEdit->OnExit = bind(&TMainForm::CldMarginToImageEditExit);
    CldReservedBottomMarginEdit->OnExit = bind(&TMainForm::CldReservedBottomMarginEditExit);
    CldResetToDefaultBtn->OnClick = bind(&TMainForm::CldResetToDefaultBtnClick);
}

void TMainForm::LoadCalendarOptions() {
    const classlib::TStage stage("LoadCalendarOptions");
    const CCalendarOptions& o = Files.CurrentCalendarOptions;
    // The controls' own handlers run as they are set; the preview is drawn once, at
    // the end, from the complete settings.
    {
        const ScopedFlag held(CalendarPreviewHeld, true);
        classlib::PressButtonWithTag(CldOptPosLTBtn, static_cast<int>(o.Position.Value));
        CldTextColorPanel->SetFont(o.TextFont);
        CldBkgColorPanel->SetColor(o.MonthBkgColor);
        CldTextColorPanel->SetColor(o.TextColor);
        CldTitleBkgColorPanel->SetColor(o.TitleBkgColor);
        CldTitleTextColorPanel->SetColor(o.TitleTextColor);
        CldTrailingTextColorPanel->SetColor(o.TrailingTextColor);
        CldWeekNumCB->SetChecked(o.ShowWeekNumber);
        CldShowTodayCB->SetChecked(o.ShowToday);
        CldShowTodayCircleCB->SetChecked(o.ShowTodayCircle);
        CldMarginToImageUD->SetPosition(o.Margin);
        CldReservedBottomMarginUD->SetPosition(o.ReservedBottomMargin);
        const CCalendarEffect& effect = o.CalendarEffect;
        CldEffectRG->SetItemIndex(effect.Type);
        CldShadowDistanceUD->SetPosition(effect.ShadowEffect.ShadowDistance);
        CldShadowColorPanel->SetColor(effect.ShadowEffect.ShadowColor);
        CldBlendAlphaTB->SetPosition(effect.BlendEffect.Alpha);
        CldBlendAlphaLabel->SetCaption("Alpha: " + std::to_string(CldBlendAlphaTB->Position()));
        CldBlendTransparencyCB->SetChecked(effect.BlendEffect.Transparent);
    }
    CldEffectRGClick(nullptr);
}

void TMainForm::StoreCalendarOptions() {
    CCalendarOptions& o = Files.CurrentCalendarOptions;
    const int position = classlib::DownButtonTag(CldOptPosLTBtn, -1);
    if (position >= 0) o.Position.Value = static_cast<std::uint32_t>(position);
    o.TextFont.Assign(CldTextColorPanel->Font());
    o.MonthBkgColor = CldBkgColorPanel->Color();
    o.TextColor = CldTextColorPanel->Color();
    o.TitleBkgColor = CldTitleBkgColorPanel->Color();
    o.TitleTextColor = CldTitleTextColorPanel->Color();
    o.TrailingTextColor = CldTrailingTextColorPanel->Color();
    o.ShowWeekNumber = CldWeekNumCB->Checked();
    o.ShowToday = CldShowTodayCB->Checked();
    o.ShowTodayCircle = CldShowTodayCircleCB->Checked();
    const int margin = CldMarginToImageUD->Position();
    if (margin >= 0 && margin <= 99) o.Margin = margin;
    const int reserved = CldReservedBottomMarginUD->Position();
    if (reserved >= 0 && reserved <= 90) o.ReservedBottomMargin = reserved;

    CCalendarEffect effect;
    const int type = CldEffectRG->ItemIndex();
    if (type >= 0 && type <= 2) effect.Type = type;
    effect.ShadowEffect.ShadowDistance = CldShadowDistanceUD->Position();
    effect.ShadowEffect.ShadowColor = CldShadowColorPanel->Color();
    effect.BlendEffect.Alpha = CldBlendAlphaTB->Position();
    effect.BlendEffect.Transparent = CldBlendTransparencyCB->Checked();
    o.CalendarEffect.Assign(effect);
}

void TMainForm::RenderCalendarPreview() {
    const classlib::TStage stage("RenderCalendarPreview");
    if (CalendarPreviewHeld || !CalendarSampleBitmap || CalendarSampleBitmap->Empty()) return;
    const int effect = CldEffectRG->ItemIndex();
    if (effect < CCalendarEffect::ceNone || effect > CCalendarEffect::ceBlend) return;
    ++CalendarPreviewsDrawn;
    const classlib::TBitmap& sample = *CalendarSampleBitmap;
    classlib::TBitmap preview;
    try {
        // Just outside the group's visible area: it paints, unseen.
        MonthCalendar->SetBounds(CldEffectPreviewGB->Width() + 2, CldEffectPreviewGB->Height() + 2,
                                 MonthCalendar->Width(), MonthCalendar->Height());
        const classlib::TDateTime today = classlib::Date();
        MonthCalendar->SetToday(today);
        MonthCalendar->SetDate(today);
        MonthCalendar->SetFont(CldTextColorPanel->Font());
        MonthCalendar->SetCalColor(classlib::ccTextColor, CldTextColorPanel->Color());
        MonthCalendar->SetCalColor(classlib::ccMonthBackColor, CldBkgColorPanel->Color());
        MonthCalendar->SetCalColor(classlib::ccTitleBackColor, CldTitleBkgColorPanel->Color());
        MonthCalendar->SetCalColor(classlib::ccTitleTextColor, CldTitleTextColorPanel->Color());
        MonthCalendar->SetCalColor(classlib::ccTrailingTextColor, CldTrailingTextColorPanel->Color());
        MonthCalendar->SetWeekNumbers(CldWeekNumCB->Checked());
        MonthCalendar->SetShowToday(CldShowTodayCB->Checked());
        MonthCalendar->SetShowTodayCircle(CldShowTodayCircleCB->Checked());

        classlib::TBitmap& picture = *CalendarPictureBitmap;
        classlib::TBitmap& framed = *CalendarEffectBitmap;
        CBmp32CalendarRender::CapturePicture(*MonthCalendar, picture);
        CBmp32CalendarRender::FramePicture(picture, framed, effect == CCalendarEffect::ceShadow,
                                           CldShadowDistanceUD->Position(), CldShadowColorPanel->Color());
        const int w = framed.Width(), h = framed.Height();
        const int x = (sample.Width() - w) / 2, y = (sample.Height() - h) / 2;
        preview.Assign(sample);
        if (effect == CCalendarEffect::ceBlend) {
            classlib::TBitmap& under = *CalendarBlendBitmap;
            under.SetPixelFormat(sample.PixelFormat());
            under.SetSize(w, h);
            under.Canvas().CopyRect(classlib::Rect(0, 0, w, h), sample.Canvas(), classlib::Rect(x, y, x + w, y + h));
            kx::graph::CGraphUtils& utils = kx::graph::CGraphUtils::GetInstance();
            if (CldBlendTransparencyCB->Checked())
                utils.BlendIntensityMask(under, framed, picture, CldBlendAlphaTB->Position());
            else
                utils.BlendAlpha(under, framed, picture, CldBlendAlphaTB->Position());
            preview.Canvas().Draw(x, y, picture);
        } else {
            preview.Canvas().Draw(x, y, framed);
        }
    } catch (const std::exception&) {
        // A calendar no bitmap can hold (a huge font, say) must not lock the page:
        // the sample shows alone, the settings stay, and a user's change is told why.
        MonthCalendar->SetVisible(false);
        CldPreviewImage->SetPicture(sample);
        CldPreviewImage->Repaint();
        if (Ready) classlib::Application->HandleException();
        return;
    }
    CldPreviewImage->SetPicture(preview);
    CldPreviewImage->Repaint();
}

// --- Handlers.

void TMainForm::CldEffectRGClick(TObject*) {
    const int item = CldEffectRG->ItemIndex();
    CldShadowEffectOptGB->SetGroupEnabled(item == CCalendarEffect::ceShadow);
    CldBlendEffectOptGB->SetGroupEnabled(item == CCalendarEffect::ceBlend);
    RenderCalendarPreview();
}

void TMainForm::CldBlendAlphaTBChange(TObject*) {
    CldBlendAlphaLabel->SetCaption("Alpha: " + std::to_string(CldBlendAlphaTB->Position()));
    RenderCalendarPreview();
}

// A typed distance reaches the drawing through the up-down, which reads its box.
void TMainForm::CldShowTodayCBClick_PreviewRefresh(TObject*) { RenderCalendarPreview(); }

void TMainForm::CldTextFontBntClick(TObject*) {
    FontDialog->Font = CldTextColorPanel->Font();
    if (!FontDialog->Execute()) return;
    CldTextColorPanel->SetFont(FontDialog->Font);
    RenderCalendarPreview();
}

void TMainForm::CldColorPanelsClick(TObject* sender) {
    auto* panel = dynamic_cast<classlib::TControl*>(sender);
    if (panel && ChooseControlColor(panel)) RenderCalendarPreview();
}

void TMainForm::CldShadowColorPanelClick(TObject*) {
    if (ChooseControlColor(CldShadowColorPanel) && CldEffectRG->ItemIndex() == CCalendarEffect::ceShadow)
        RenderCalendarPreview();
}

void TMainForm::CldShadowDistanceEditExit(TObject*) {
    CheckNumberBox(CldShadowDistanceEdit, CldShadowDistanceUD,
                   Files.CurrentCalendarOptions.CalendarEffect.ShadowEffect.ShadowDistance);
}

void TMainForm::CldMarginToImageEditExit(TObject*) {
    CheckNumberBox(CldMarginToImageEdit, CldMarginToImageUD, Files.CurrentCalendarOptions.Margin);
}

void TMainForm::CldReservedBottomMarginEditExit(TObject*) {
    CheckNumberBox(CldReservedBottomMarginEdit, CldReservedBottomMarginUD, Files.CurrentCalendarOptions.ReservedBottomMargin);
}

void TMainForm::CldResetToDefaultBtnClick(TObject*) {
    if (!ConfirmResetToDefault("Are you sure to reset all calendar options to default?")) return;
    Files.CurrentCalendarOptions.Assign(Files.DefaultCalendarOptions);
    LoadCalendarOptions();
}
