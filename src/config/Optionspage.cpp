// The Options page: which steps the launcher runs, its progress window, two
// preferences of this window, the desktop icon options with their small preview and
// Apply Now!, and the screen saver's wait time and transitions. It edits
// CurrentProgramOptions; nothing here writes a file.
#include <tuple>

#include "Builtinpictures.h"
#include "Desktopctrl.h"
#include "Dialogs.h"
#include "Functions.h"
#include "Main.h"
#include "Numberbox.h"
#include "Pagecontrols.h"
#include "Onoffswitchset.h"
#include "Zelvocfghelper.h"

using classlib::TObject;

namespace {

const char* const kTransitions[] = {"Dissolve Large", "Dissolve Medium", "Dissolve Small", "Line Horizontal",
                                    "Line Vertical",  "Zoom In",         "Zoom Out",       "Sparkle Down",
                                    "Sparkle Up",     "Sparkle Right",   "Sparkle Left",   "Slide Down",
                                    "Slide Up",       "Slide Right",     "Slide Left"};
constexpr int kWaitUnitSecond = 0, kWaitUnitMinute = 1;

}  // namespace

void TMainForm::CreateOptionsPage() {
    const classlib::TStage stage("CreateOptionsPage");
    const CZelvoOptions defaults;
    classlib::TTabSheet* page = TabSheet_Options;

    OptEnableDisableGB = MakeGroup(page, 4, 4, 226, 118, "&Enable/Disable: ");
    OptEnableWallpaperChangerCB =
        MakeCheckBox(OptEnableDisableGB, 10, 18, 210, "Enable wallpaper changer", defaults.EnableWallpaperChanger);
    OptEnableWallpaperProverbRenderCB = MakeCheckBox(OptEnableDisableGB, 26, 37, 196, "Enable wallpaper proverb render",
                                                     defaults.EnableProverbRender);
    OptEnableWallpaperCalendarRenderCB = MakeCheckBox(OptEnableDisableGB, 26, 56, 196,
                                                      "Enable wallpaper calendar render", defaults.EnableCalendarRender);
    OptEnableEMailCheckerCB =
        MakeCheckBox(OptEnableDisableGB, 10, 76, 210, "Enable email checker", defaults.EnableEmailChecker);
    OptEnableDesktopOptionsCB = MakeCheckBox(OptEnableDisableGB, 10, 95, 210, "Enable desktop options (see below)",
                                             defaults.EnableDesktopOptions);

    OptChgerOptionsGB = MakeGroup(page, 4, 126, 226, 60, "\"Command &Launcher\" options: ");
    OptChangerHideOnRunCB = MakeCheckBox(OptChgerOptionsGB, 10, 18, 210, "Hide on run", defaults.HideChangerOnRun);
    OptHideChangerWhenCheckEMailCB =
        MakeCheckBox(OptChgerOptionsGB, 10, 37, 210, "Hide when checking email", defaults.HideWhenCheckEmail);

    OptMiscOptionsGB = MakeGroup(page, 4, 190, 226, 60, "&Miscellaneous: ");
    OptMinimizeAllWhenPreviewCB =
        MakeCheckBox(OptMiscOptionsGB, 10, 18, 210, "Minimize all when preview", defaults.MinimizeAllWhenPreview);
    OptMiscShowFlyHintCB = MakeCheckBox(OptMiscOptionsGB, 10, 37, 210, "Show fly hint", defaults.ShowFlyHint);

    OptDesktopOptionsGB = MakeGroup(page, 234, 4, 318, 198, "&Desktop options: ");
    OptHideAllIconsCB =
        MakeCheckBox(OptDesktopOptionsGB, 10, 18, 146, "Hide all icons on desktop", defaults.HideDesktopIcons);
    OptEnableDesktopCB = MakeCheckBox(OptDesktopOptionsGB, 10, 36, 146, "Enable desktop", defaults.EnableDesktop);
    OptIconTextColorsGB = MakeGroup(OptDesktopOptionsGB, 6, 56, 152, 92, "Icon text colors: ");
    OptDesktopIconForColorTextLabel = MakeLabel(OptIconTextColorsGB, 8, 20, "Foreground color:");
    OptDesktopIconBkgColorTextLabel = MakeLabel(OptIconTextColorsGB, 8, 45, "Background color:");
    OptIconTxtForColorPanel = new classlib::TPanel(OptIconTextColorsGB);
    OptIconTxtForColorPanel->SetBounds(102, 16, 42, 20);
    OptIconTxtBkgColorPanel = new classlib::TPanel(OptIconTextColorsGB);
    OptIconTxtBkgColorPanel->SetBounds(102, 41, 42, 20);
    for (classlib::TPanel* panel : {OptIconTxtForColorPanel, OptIconTxtBkgColorPanel}) {
        panel->SetBevelOuter(classlib::bvLowered);
        panel->SetCursor(classlib::crHandPoint);
    }
    OptIconTxtForColorPanel->SetColor(defaults.IconTextForColor);
    OptIconTxtBkgColorPanel->SetColor(defaults.IconTextBkgColor);
    OptTransparentIconTextCB =
        MakeCheckBox(OptIconTextColorsGB, 8, 68, 140, "Transparent text", defaults.TransparentIconText);
    OptTransparentNoteLabel = new classlib::TLabel(OptDesktopOptionsGB);
    OptTransparentNoteLabel->SetWordWrap(true);
    OptTransparentNoteLabel->SetBounds(8, 150, 150, 42);
    OptTransparentNoteLabel->SetFont([&] {
        classlib::TFont font = OptTransparentNoteLabel->Font();
        font.Color = classlib::clGreen;
        return font;
    }());
    OptTransparentNoteLabel->SetCaption("Note: Transparent text will only take effect when ActiveDesktop is disabled.");

    // The preview: a small desktop, its icons laid over it and their captions under them.
    OptDesktopPreviewPanel = new classlib::TPanel(OptDesktopOptionsGB);
    OptDesktopPreviewPanel->SetBounds(162, 16, builtinpictures::kDesktopWidth + 2, builtinpictures::kDesktopHeight + 2);
    OptDesktopPreviewPanel->SetBevelOuter(classlib::bvLowered);
    OptDesktopBackImage = new classlib::TImage(OptDesktopPreviewPanel);
    OptDesktopBackImage->SetBounds(1, 1, builtinpictures::kDesktopWidth, builtinpictures::kDesktopHeight);
    classlib::TBitmap picture;
    builtinpictures::DrawDesktopBackground(picture);
    OptDesktopBackImage->SetPicture(picture);
    OptDesktopIconImage = new classlib::TImage(OptDesktopPreviewPanel);
    OptDesktopIconImage->SetBounds(32, 4, builtinpictures::kDesktopIconsWidth, builtinpictures::kDesktopIconsHeight);
    builtinpictures::DrawDesktopIcons(picture);
    OptDesktopIconImage->SetPicture(picture);
    OptDesktopIconImage->SetTransparent(true);
    OptDesktopMyDocumentLabel = new classlib::TLabel(OptDesktopPreviewPanel);
    OptDesktopMyDocumentLabel->SetCaption(" My Documents ");
    OptDesktopMyComputerLabel = new classlib::TLabel(OptDesktopPreviewPanel);
    OptDesktopMyComputerLabel->SetCaption(" My Computer ");
    for (classlib::TLabel* label : {OptDesktopMyDocumentLabel, OptDesktopMyComputerLabel}) {
        label->SetTransparent(defaults.TransparentIconText);
        label->SetAlignment(classlib::taCenter);
    }
    UpdateDesktopPreviewLabels();
    OptDesktopOptionsApplyNowBtn = new classlib::TBitBtn(OptDesktopOptionsGB);
    OptDesktopOptionsApplyNowBtn->SetBounds(182, 160, 112, 25);
    OptDesktopOptionsApplyNowBtn->SetCaption("&Apply Now!");

    ScreenSaverOptionsGB = MakeGroup(page, 234, 204, 318, 196, "ScreenSaver options: ");
    OptScrImageOptionsGB = MakeGroup(ScreenSaverOptionsGB, 6, 14, 306, 42, "Image options: ");
    MakeLabel(OptScrImageOptionsGB, 10, 21, "Wait");
    std::tie(OptScrWaitTimeEdit, OptScrWaitTimeUD) = MakeNumberBox(OptScrImageOptionsGB, 40, 17, 40, 2, 1, 60, "");
    OptScrWaitTimeUD->SetPosition(defaults.ScrWaitTime.Amount);
    OptScrWaitTimeUnitCB = new classlib::TComboBox(OptScrImageOptionsGB);
    OptScrWaitTimeUnitCB->SetBounds(90, 17, 80, 200);
    OptScrWaitTimeUnitCB->Add("Second");
    OptScrWaitTimeUnitCB->Add("Minute");
    OptScrWaitTimeUnitCB->SetItemIndex(kWaitUnitSecond);
    MakeLabel(OptScrImageOptionsGB, 178, 21, "(s) between");
    OptScrTransitionsGB = MakeGroup(ScreenSaverOptionsGB, 6, 58, 306, 132, "Transitions:");
    OptScrTransitionCLB = new classlib::TCheckListBox(OptScrTransitionsGB);
    OptScrTransitionCLB->SetBounds(6, 14, 294, 114);
    OptScrTransitionCLB->SetColumns(2);
    OptScrTransitionCLB->SetBorder(false);
    for (const char* name : kTransitions) OptScrTransitionCLB->SetChecked(OptScrTransitionCLB->Add(name), true);

    OptResetToDefaultBtn = new classlib::TBitBtn(page);
    OptResetToDefaultBtn->SetBounds(4, 372, 120, 25);
    OptResetToDefaultBtn->SetCaption("&Reset to default");
    OptResetToDefaultBtn->SetHint("Reset all options in this page to default");

    auto bind = [this](void (TMainForm::*handler)(TObject*)) {
        return [this, handler](TObject* sender) { (this->*handler)(sender); };
    };
    OptEnableWallpaperChangerCB->OnClick = bind(&TMainForm::OptEnableWallpaperChangerCBClick);
    OptEnableDesktopOptionsCB->OnClick = bind(&TMainForm::OptEnableDesktopOptionsCBClick);
    OptHideAllIconsCB->OnClick = bind(&TMainForm::OptHideAllIconsCBClick);
    OptEnableDesktopCB->OnClick = bind(&TMainForm::OptHideAllIconsCBClick);
    OptIconTxtForColorPanel->OnClick = bind(&TMainForm::OptIconTextColorPanelsClick);
    OptIconTxtBkgColorPanel->OnClick = bind(&TMainForm::OptIconTextColorPanelsClick);
    OptTransparentIconTextCB->OnClick = bind(&TMainForm::OptTransparentIconTextCBClick);
    OptDesktopOptionsApplyNowBtn->OnClick = bind(&TMainForm::OptDesktopOptionsApplyNowBtnClick);
    OptScrWaitTimeEdit->OnExit = bind(&TMainForm::OptScrWaitTimeEditExit);
    OptMiscShowFlyHintCB->OnClick = bind(&TMainForm::OptMiscShowFlyHintCBClick);
    OptResetToDefaultBtn->OnClick = bind(&TMainForm::OptResetToDefaultBtnClick);
}

void TMainForm::UpdateDesktopPreviewLabels() {
    // The panels' colours, centred under their icons.
    const int centre = OptDesktopIconImage->Left() + builtinpictures::kDesktopIconsWidth / 2;
    const int tops[] = {OptDesktopIconImage->Top() + builtinpictures::kDesktopIconTops[0] + 34,
                        OptDesktopIconImage->Top() + builtinpictures::kDesktopIconTops[1] + 34};
    int i = 0;
    for (classlib::TLabel* label : {OptDesktopMyDocumentLabel, OptDesktopMyComputerLabel}) {
        classlib::TFont font = label->Font();
        font.Color = OptIconTxtForColorPanel->Color();
        label->SetFont(font);
        label->SetColor(OptIconTxtBkgColorPanel->Color());
        label->SetBounds(centre - label->Width() / 2, tops[i++], label->Width(), label->Height());
    }
}

void TMainForm::LoadProgramOptions() {
    const classlib::TStage stage("LoadProgramOptions");
    const CZelvoOptions& o = Files.CurrentProgramOptions;
    // Each box raises its handler when its state changes: the dependent enabling,
    // the preview and the hint setting follow the values in this order.
    OptEnableWallpaperChangerCB->SetChecked(o.EnableWallpaperChanger);
    OptEnableWallpaperProverbRenderCB->SetChecked(o.EnableProverbRender);
    OptEnableWallpaperCalendarRenderCB->SetChecked(o.EnableCalendarRender);
    OptEnableEMailCheckerCB->SetChecked(o.EnableEmailChecker);
    OptEnableDesktopOptionsCB->SetChecked(o.EnableDesktopOptions);
    OptHideAllIconsCB->SetChecked(o.HideDesktopIcons);
    OptEnableDesktopCB->SetChecked(o.EnableDesktop);

    OptIconTxtForColorPanel->SetColor(o.IconTextForColor);
    OptIconTxtBkgColorPanel->SetColor(o.IconTextBkgColor);
    UpdateDesktopPreviewLabels();

    OptTransparentIconTextCB->SetChecked(o.TransparentIconText);
    OptChangerHideOnRunCB->SetChecked(o.HideChangerOnRun);
    OptHideChangerWhenCheckEMailCB->SetChecked(o.HideWhenCheckEmail);
    OptMinimizeAllWhenPreviewCB->SetChecked(o.MinimizeAllWhenPreview);
    OptMiscShowFlyHintCB->SetChecked(o.ShowFlyHint);

    OptScrWaitTimeUD->SetPosition(o.ScrWaitTime.Amount);
    OptScrWaitTimeUnitCB->SetItemIndex(o.ScrWaitTime.Unit.Value == CTimeUnit::tuMinute ? kWaitUnitMinute
                                                                                       : kWaitUnitSecond);

    // Switch i is item i; items without a switch keep their mark, extra switches are left.
    kx::misc::COnOffSwitchSet switches;
    switches.FromString(o.ScrTransitionEffectSwitches);
    for (int i = 0; i < switches.Count() && i < OptScrTransitionCLB->Count(); ++i)
        OptScrTransitionCLB->SetChecked(i, switches.ItemAt(i)->On);

    ApplyProgramOptionsEnabling();
}

void TMainForm::StoreProgramOptions() {
    CZelvoOptions& o = Files.CurrentProgramOptions;
    o.EnableWallpaperChanger = OptEnableWallpaperChangerCB->Checked();
    o.EnableProverbRender = OptEnableWallpaperProverbRenderCB->Checked();
    o.EnableCalendarRender = OptEnableWallpaperCalendarRenderCB->Checked();
    o.EnableEmailChecker = OptEnableEMailCheckerCB->Checked();
    o.EnableDesktopOptions = OptEnableDesktopOptionsCB->Checked();
    o.HideDesktopIcons = OptHideAllIconsCB->Checked();
    o.EnableDesktop = OptEnableDesktopCB->Checked();
    o.IconTextForColor = OptIconTxtForColorPanel->Color();
    o.IconTextBkgColor = OptIconTxtBkgColorPanel->Color();
    o.TransparentIconText = OptTransparentIconTextCB->Checked();
    o.HideChangerOnRun = OptChangerHideOnRunCB->Checked();
    o.HideWhenCheckEmail = OptHideChangerWhenCheckEMailCB->Checked();
    o.MinimizeAllWhenPreview = OptMinimizeAllWhenPreviewCB->Checked();
    o.ShowFlyHint = OptMiscShowFlyHintCB->Checked();
    o.ScrWaitTime.Assign(CTimePeriod(OptScrWaitTimeUD->Position(), OptScrWaitTimeUnitCB->ItemIndex() == kWaitUnitMinute
                                                                        ? CTimeUnit::tuMinute
                                                                        : CTimeUnit::tuSecond));
    kx::misc::COnOffSwitchSet switches;
    for (int i = 0; i < OptScrTransitionCLB->Count(); ++i)
        switches.Add(kx::misc::COnOffSwitch(OptScrTransitionCLB->Checked(i)));
    o.ScrTransitionEffectSwitches = switches.ToString();
}

void TMainForm::ApplyProgramOptionsEnabling() {
    const bool changer = OptEnableWallpaperChangerCB->Checked();
    OptEnableWallpaperProverbRenderCB->SetEnabled(changer);
    OptEnableWallpaperCalendarRenderCB->SetEnabled(changer);
    OptEnableDesktopOptionsCBClick(nullptr);
    OptHideAllIconsCBClick(nullptr);
    OptTransparentIconTextCBClick(nullptr);
}

void TMainForm::ApplyDesktopOptionsLock() {
    OptEnableDesktopOptionsCB->SetChecked(false);
    OptEnableDesktopOptionsCB->SetEnabled(false);
    OptHideAllIconsCB->SetChecked(false);
    OptHideAllIconsCB->SetEnabled(false);
    OptEnableDesktopCB->SetChecked(true);
    OptEnableDesktopCB->SetEnabled(false);
    OptIconTextColorsGB->SetGroupEnabled(false);
    OptIconTxtForColorPanel->SetCaption("N/A");
    OptIconTxtBkgColorPanel->SetCaption("N/A");
    OptDesktopOptionsApplyNowBtn->SetEnabled(false);
}

void TMainForm::OptEnableWallpaperChangerCBClick(TObject*) {
    const bool on = OptEnableWallpaperChangerCB->Checked();
    if (!on) {
        OptEnableWallpaperProverbRenderCB->SetChecked(false);
        OptEnableWallpaperCalendarRenderCB->SetChecked(false);
    }
    OptEnableWallpaperProverbRenderCB->SetEnabled(on);
    OptEnableWallpaperCalendarRenderCB->SetEnabled(on);
}

void TMainForm::OptEnableDesktopOptionsCBClick(TObject*) {
    const bool on = OptEnableDesktopOptionsCB->Checked();
    OptHideAllIconsCB->SetEnabled(on);
    OptEnableDesktopCB->SetEnabled(on);
    OptIconTextColorsGB->SetGroupEnabled(on);
    OptDesktopOptionsApplyNowBtn->SetEnabled(on);
    if (DesktopOptionsUnavailable) ApplyDesktopOptionsLock();
}

void TMainForm::OptHideAllIconsCBClick(TObject*) {
    const bool icons = !OptHideAllIconsCB->Checked() && OptEnableDesktopCB->Checked();
    OptDesktopIconImage->SetVisible(icons);
    OptDesktopMyDocumentLabel->SetVisible(icons);
    OptDesktopMyComputerLabel->SetVisible(icons);
}

void TMainForm::OptIconTextColorPanelsClick(TObject* sender) {
    auto* panel = dynamic_cast<classlib::TPanel*>(sender);
    if (!panel || !panel->Enabled() || !ChooseControlColor(panel)) return;
    UpdateDesktopPreviewLabels();
}

void TMainForm::OptTransparentIconTextCBClick(TObject*) {
    for (classlib::TLabel* label : {OptDesktopMyDocumentLabel, OptDesktopMyComputerLabel})
        label->SetTransparent(OptTransparentIconTextCB->Checked());
}

void TMainForm::OptDesktopOptionsApplyNowBtnClick(TObject*) {
    kx::win::CDesktopCtrl* desktop = kx::win::CDesktopCtrl::GetInstance();
    if (!desktop) return;
    desktop->ShowIcons(!OptHideAllIconsCB->Checked());
    desktop->ShowProgman(OptEnableDesktopCB->Checked());
    desktop->SetIconTextColor(OptIconTxtForColorPanel->Color());
    desktop->SetIconTextBkColor(OptIconTxtBkgColorPanel->Color());
    if (OptTransparentIconTextCB->Checked()) desktop->SetIconTextTransparent(true);
}

void TMainForm::OptScrWaitTimeEditExit(TObject*) {
    CheckNumberBox(OptScrWaitTimeEdit, OptScrWaitTimeUD, Files.CurrentProgramOptions.ScrWaitTime.Amount);
}

void TMainForm::OptMiscShowFlyHintCBClick(TObject*) { SetShowHint(OptMiscShowFlyHintCB->Checked()); }

void TMainForm::OptResetToDefaultBtnClick(TObject*) {
    if (!ConfirmResetToDefault("Are you sure to reset all program options (in this page) to default?")) return;
    Files.CurrentProgramOptions.Assign(Files.DefaultProgramOptions);
    LoadProgramOptions();
}
