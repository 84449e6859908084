#include "Optionspage.h"

#include "Builtinpictures.h"
#include "Desktopctrl.h"
#include "Forms.h"
#include "Onoffswitchset.h"
#include "Optionbindings.h"
#include "Pagelayout.h"
#include "Stagelog.h"
#include "Zelvocfghelper.h"
#include "Zelvooptions.h"

using classlib::TObject;

namespace {

const char* const kTransitions[] = {"Dissolve Large", "Dissolve Medium", "Dissolve Small", "Line Horizontal",
                                    "Line Vertical",  "Zoom In",         "Zoom Out",       "Sparkle Down",
                                    "Sparkle Up",     "Sparkle Right",   "Sparkle Left",   "Slide Down",
                                    "Slide Up",       "Slide Right",     "Slide Left"};
constexpr int kWaitUnitSecond = 0, kWaitUnitMinute = 1;

using Page = TOptionsPage;
using Layout = TPageLayout<TOptionsPage>;

classlib::TImage* Picture(classlib::TControl* parent, TPlace place, void (*draw)(classlib::TBitmap&)) {
    auto* image = Placed(new classlib::TImage(parent), place.left, place.top, place.width, place.height);
    classlib::TBitmap picture;
    draw(picture);
    image->SetPicture(picture);
    return image;
}

// A caption under an icon of the preview; placed by the panels' colours.
classlib::TLabel* IconCaption(classlib::TControl* parent, const char* caption, bool transparent) {
    auto* label = new classlib::TLabel(parent);
    label->SetCaption(caption);
    label->SetTransparent(transparent);
    label->SetAlignment(classlib::taCenter);
    return label;
}

}  // namespace

const TOptionsPage::Bindings& TOptionsPage::Table() {
    using O = CZelvoOptions;
    static const Bindings table =
        Bindings()
            // The changer first: its click turns the render boxes off, which then load as stored.
            .Check(&Page::OptEnableWallpaperChangerCB, &O::EnableWallpaperChanger)
            .Check(&Page::OptEnableWallpaperProverbRenderCB, &O::EnableProverbRender)
            .Check(&Page::OptEnableWallpaperCalendarRenderCB, &O::EnableCalendarRender)
            .Check(&Page::OptEnableEMailCheckerCB, &O::EnableEmailChecker)
            .Check(&Page::OptEnableDesktopOptionsCB, &O::EnableDesktopOptions)
            .Check(&Page::OptHideAllIconsCB, &O::HideDesktopIcons)
            .Check(&Page::OptEnableDesktopCB, &O::EnableDesktop)
            .Color(&Page::OptIconTxtForColorPanel, &O::IconTextForColor)
            .Color(&Page::OptIconTxtBkgColorPanel, &O::IconTextBkgColor)
            .Custom([](Page& p, const O&) { p.UpdateDesktopPreviewLabels(); }, [](const Page&, O&) {})
            .Check(&Page::OptTransparentIconTextCB, &O::TransparentIconText)
            .Check(&Page::OptChangerHideOnRunCB, &O::HideChangerOnRun)
            .Check(&Page::OptHideChangerWhenCheckEMailCB, &O::HideWhenCheckEmail)
            .Check(&Page::OptMinimizeAllWhenPreviewCB, &O::MinimizeAllWhenPreview)
            .Check(&Page::OptMiscShowFlyHintCB, &O::ShowFlyHint)
            .Number(&Page::OptScrWaitTimeEdit, &Page::OptScrWaitTimeUD,
                    {[](const O& o) { return o.ScrWaitTime.Amount; }, [](O& o, int v) { o.ScrWaitTime.Amount = v; }},
                    1, 60)
            // Any unit but minutes shows, and stores, as seconds.
            .Custom(
                [](Page& p, const O& o) {
                    p.OptScrWaitTimeUnitCB->SetItemIndex(o.ScrWaitTime.Unit.Value == CTimeUnit::tuMinute
                                                             ? kWaitUnitMinute
                                                             : kWaitUnitSecond);
                },
                [](const Page& p, O& o) {
                    o.ScrWaitTime.SetUnit(p.OptScrWaitTimeUnitCB->ItemIndex() == kWaitUnitMinute ? CTimeUnit::tuMinute
                                                                                                  : CTimeUnit::tuSecond);
                })
            // Switch i is item i; items without a switch keep their mark, extra switches
            // are left. Stored as one switch per item.
            .Custom(
                [](Page& p, const O& o) {
                    kx::misc::COnOffSwitchSet switches;
                    switches.FromString(o.ScrTransitionEffectSwitches);
                    for (int i = 0; i < switches.Count() && i < p.OptScrTransitionCLB->Count(); ++i)
                        p.OptScrTransitionCLB->SetChecked(i, switches.ItemAt(i)->On);
                },
                [](const Page& p, O& o) {
                    kx::misc::COnOffSwitchSet switches;
                    for (int i = 0; i < p.OptScrTransitionCLB->Count(); ++i)
                        switches.Add(kx::misc::COnOffSwitch(p.OptScrTransitionCLB->Checked(i)));
                    o.ScrTransitionEffectSwitches = switches.ToString();
                });
    return table;
}

void TOptionsPage::Create(classlib::TTabSheet* sheet) {
    const classlib::TStage stage("CreateOptionsPage");
    static const CZelvoOptions defaults;
    using builtinpictures::kDesktopHeight;
    using builtinpictures::kDesktopIconsHeight;
    using builtinpictures::kDesktopIconsWidth;
    using builtinpictures::kDesktopWidth;
    static const Layout layout{
        Layout::Group(&Page::OptEnableDisableGB, Layout::Sheet(), {4, 4, 226, 118}, "&Enable/Disable: "),
        Layout::Check(&Page::OptEnableWallpaperChangerCB, Layout::In(&Page::OptEnableDisableGB), 10, 18, 210,
                      "Enable wallpaper changer", defaults.EnableWallpaperChanger,
                      &Page::OptEnableWallpaperChangerCBClick),
        Layout::Check(&Page::OptEnableWallpaperProverbRenderCB, Layout::In(&Page::OptEnableDisableGB), 26, 37, 196,
                      "Enable wallpaper proverb render", defaults.EnableProverbRender),
        Layout::Check(&Page::OptEnableWallpaperCalendarRenderCB, Layout::In(&Page::OptEnableDisableGB), 26, 56, 196,
                      "Enable wallpaper calendar render", defaults.EnableCalendarRender),
        Layout::Check(&Page::OptEnableEMailCheckerCB, Layout::In(&Page::OptEnableDisableGB), 10, 76, 210,
                      "Enable email checker", defaults.EnableEmailChecker),
        Layout::Check(&Page::OptEnableDesktopOptionsCB, Layout::In(&Page::OptEnableDisableGB), 10, 95, 210,
                      "Enable desktop options (see below)", defaults.EnableDesktopOptions,
                      &Page::OptEnableDesktopOptionsCBClick),

        Layout::Group(&Page::OptChgerOptionsGB, Layout::Sheet(), {4, 126, 226, 60}, "\"Command &Launcher\" options: "),
        Layout::Check(&Page::OptChangerHideOnRunCB, Layout::In(&Page::OptChgerOptionsGB), 10, 18, 210, "Hide on run",
                      defaults.HideChangerOnRun),
        Layout::Check(&Page::OptHideChangerWhenCheckEMailCB, Layout::In(&Page::OptChgerOptionsGB), 10, 37, 210,
                      "Hide when checking email", defaults.HideWhenCheckEmail),

        Layout::Group(&Page::OptMiscOptionsGB, Layout::Sheet(), {4, 190, 226, 60}, "&Miscellaneous: "),
        Layout::Check(&Page::OptMinimizeAllWhenPreviewCB, Layout::In(&Page::OptMiscOptionsGB), 10, 18, 210,
                      "Minimize all when preview", defaults.MinimizeAllWhenPreview),
        Layout::Check(&Page::OptMiscShowFlyHintCB, Layout::In(&Page::OptMiscOptionsGB), 10, 37, 210, "Show fly hint",
                      defaults.ShowFlyHint, &Page::OptMiscShowFlyHintCBClick),

        Layout::Group(&Page::OptDesktopOptionsGB, Layout::Sheet(), {234, 4, 318, 198}, "&Desktop options: "),
        Layout::Check(&Page::OptHideAllIconsCB, Layout::In(&Page::OptDesktopOptionsGB), 10, 18, 146,
                      "Hide all icons on desktop", defaults.HideDesktopIcons, &Page::OptHideAllIconsCBClick),
        Layout::Check(&Page::OptEnableDesktopCB, Layout::In(&Page::OptDesktopOptionsGB), 10, 36, 146,
                      "Enable desktop", defaults.EnableDesktop, &Page::OptHideAllIconsCBClick),
        Layout::Group(&Page::OptIconTextColorsGB, Layout::In(&Page::OptDesktopOptionsGB), {6, 56, 152, 92},
                      "Icon text colors: "),
        Layout::Label(&Page::OptDesktopIconForColorTextLabel, Layout::In(&Page::OptIconTextColorsGB), 8, 20,
                      "Foreground color:"),
        Layout::Label(&Page::OptDesktopIconBkgColorTextLabel, Layout::In(&Page::OptIconTextColorsGB), 8, 45,
                      "Background color:"),
        Layout::ColorPanel(&Page::OptIconTxtForColorPanel, Layout::In(&Page::OptIconTextColorsGB), {102, 16, 42, 20},
                           &Page::OptIconTextColorPanelsClick),
        Layout::ColorPanel(&Page::OptIconTxtBkgColorPanel, Layout::In(&Page::OptIconTextColorsGB), {102, 41, 42, 20},
                           &Page::OptIconTextColorPanelsClick),
        Layout::Check(&Page::OptTransparentIconTextCB, Layout::In(&Page::OptIconTextColorsGB), 8, 68, 140,
                      "Transparent text", defaults.TransparentIconText, &Page::OptTransparentIconTextCBClick),
        Layout::Custom<classlib::TLabel>(&Page::OptTransparentNoteLabel, Layout::In(&Page::OptDesktopOptionsGB),
                                         [](classlib::TControl* to) {
                                             auto* note = new classlib::TLabel(to);
                                             note->SetWordWrap(true);
                                             note->SetBounds(8, 150, 150, 42);
                                             classlib::TFont font = note->Font();
                                             font.Color = classlib::clGreen;
                                             note->SetFont(font);
                                             note->SetCaption("Note: Transparent text will only take effect when "
                                                              "ActiveDesktop is disabled.");
                                             return note;
                                         }),
        // The preview: a small desktop, its icons laid over it and their captions under them.
        Layout::Custom<classlib::TPanel>(&Page::OptDesktopPreviewPanel, Layout::In(&Page::OptDesktopOptionsGB),
                                         [](classlib::TControl* to) {
                                             auto* panel = Placed(new classlib::TPanel(to), 162, 16,
                                                                  kDesktopWidth + 2, kDesktopHeight + 2);
                                             panel->SetBevelOuter(classlib::bvLowered);
                                             return panel;
                                         }),
        Layout::Custom<classlib::TImage>(&Page::OptDesktopBackImage, Layout::In(&Page::OptDesktopPreviewPanel),
                                         [](classlib::TControl* to) {
                                             return Picture(to, {1, 1, kDesktopWidth, kDesktopHeight},
                                                            builtinpictures::DrawDesktopBackground);
                                         }),
        Layout::Custom<classlib::TImage>(&Page::OptDesktopIconImage, Layout::In(&Page::OptDesktopPreviewPanel),
                                         [](classlib::TControl* to) {
                                             auto* icons = Picture(to, {32, 4, kDesktopIconsWidth, kDesktopIconsHeight},
                                                                   builtinpictures::DrawDesktopIcons);
                                             icons->SetTransparent(true);
                                             return icons;
                                         }),
        Layout::Custom<classlib::TLabel>(&Page::OptDesktopMyDocumentLabel, Layout::In(&Page::OptDesktopPreviewPanel),
                                         [](classlib::TControl* to) {
                                             return IconCaption(to, " My Documents ", defaults.TransparentIconText);
                                         }),
        Layout::Custom<classlib::TLabel>(&Page::OptDesktopMyComputerLabel, Layout::In(&Page::OptDesktopPreviewPanel),
                                         [](classlib::TControl* to) {
                                             return IconCaption(to, " My Computer ", defaults.TransparentIconText);
                                         }),
        Layout::Button(&Page::OptDesktopOptionsApplyNowBtn, Layout::In(&Page::OptDesktopOptionsGB), 182, 160, 112,
                       "&Apply Now!", "", &Page::OptDesktopOptionsApplyNowBtnClick),

        Layout::Group(&Page::ScreenSaverOptionsGB, Layout::Sheet(), {234, 204, 318, 196}, "ScreenSaver options: "),
        Layout::Group(&Page::OptScrImageOptionsGB, Layout::In(&Page::ScreenSaverOptionsGB), {6, 14, 306, 42},
                      "Image options: "),
        Layout::Label(nullptr, Layout::In(&Page::OptScrImageOptionsGB), 10, 21, "Wait"),
        Layout::Number(&Page::OptScrWaitTimeEdit, &Page::OptScrWaitTimeUD, Layout::In(&Page::OptScrImageOptionsGB), 40,
                       17, 40, 2, Table().Range(&Page::OptScrWaitTimeEdit), "", &Page::OptScrWaitTimeEditExit),
        Layout::Combo(&Page::OptScrWaitTimeUnitCB, Layout::In(&Page::OptScrImageOptionsGB), {90, 17, 80, 200},
                      {"Second", "Minute"}),
        Layout::Label(nullptr, Layout::In(&Page::OptScrImageOptionsGB), 178, 21, "(s) between"),
        Layout::Group(&Page::OptScrTransitionsGB, Layout::In(&Page::ScreenSaverOptionsGB), {6, 58, 306, 132},
                      "Transitions:"),
        Layout::Custom<classlib::TCheckListBox>(
            &Page::OptScrTransitionCLB, Layout::In(&Page::OptScrTransitionsGB),
            [](classlib::TControl* to) {
                auto* list = Placed(new classlib::TCheckListBox(to), 6, 14, 294, 114);
                list->SetColumns(2);
                list->SetBorder(false);
                for (const char* name : kTransitions) list->SetChecked(list->Add(name), true);
                return list;
            }),

        Layout::Button(&Page::OptResetToDefaultBtn, Layout::Sheet(), 4, 372, 120, "&Reset to default",
                       "Reset all options in this page to default", &Page::OptResetToDefaultBtnClick),
    };
    layout.Make(*this, sheet);
    UpdateDesktopPreviewLabels();
}

void TOptionsPage::UpdateDesktopPreviewLabels() {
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

void TOptionsPage::LoadProgramOptions() {
    const classlib::TStage stage("LoadProgramOptions");
    Table().Show(*this, Files.CurrentProgramOptions);
    ApplyProgramOptionsEnabling();
}

void TOptionsPage::StoreProgramOptions() { Table().Read(*this, Files.CurrentProgramOptions); }

void TOptionsPage::LoadUnmade() { Host.Window().SetShowHint(Files.CurrentProgramOptions.ShowFlyHint); }

bool TOptionsPage::ProverbAndCalendarRendered() const {
    if (!Made()) return Files.CurrentProgramOptions.EnableProverbRender && Files.CurrentProgramOptions.EnableCalendarRender;
    return OptEnableWallpaperProverbRenderCB->Checked() && OptEnableWallpaperCalendarRenderCB->Checked();
}

void TOptionsPage::ApplyProgramOptionsEnabling() {
    const bool changer = OptEnableWallpaperChangerCB->Checked();
    OptEnableWallpaperProverbRenderCB->SetEnabled(changer);
    OptEnableWallpaperCalendarRenderCB->SetEnabled(changer);
    OptEnableDesktopOptionsCBClick(nullptr);
    OptHideAllIconsCBClick(nullptr);
    OptTransparentIconTextCBClick(nullptr);
}

void TOptionsPage::ApplyDesktopOptionsLock() {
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

void TOptionsPage::OptEnableWallpaperChangerCBClick(TObject*) {
    const bool on = OptEnableWallpaperChangerCB->Checked();
    if (!on) {
        OptEnableWallpaperProverbRenderCB->SetChecked(false);
        OptEnableWallpaperCalendarRenderCB->SetChecked(false);
    }
    OptEnableWallpaperProverbRenderCB->SetEnabled(on);
    OptEnableWallpaperCalendarRenderCB->SetEnabled(on);
}

void TOptionsPage::OptEnableDesktopOptionsCBClick(TObject*) {
    const bool on = OptEnableDesktopOptionsCB->Checked();
    OptHideAllIconsCB->SetEnabled(on);
    OptEnableDesktopCB->SetEnabled(on);
    OptIconTextColorsGB->SetGroupEnabled(on);
    OptDesktopOptionsApplyNowBtn->SetEnabled(on);
    if (Host.DesktopOptionsAreUnavailable()) ApplyDesktopOptionsLock();
}

void TOptionsPage::OptHideAllIconsCBClick(TObject*) {
    const bool icons = !OptHideAllIconsCB->Checked() && OptEnableDesktopCB->Checked();
    OptDesktopIconImage->SetVisible(icons);
    OptDesktopMyDocumentLabel->SetVisible(icons);
    OptDesktopMyComputerLabel->SetVisible(icons);
}

void TOptionsPage::OptIconTextColorPanelsClick(TObject* sender) {
    auto* panel = dynamic_cast<classlib::TPanel*>(sender);
    if (!panel || !panel->Enabled() || !ChooseControlColor(panel)) return;
    UpdateDesktopPreviewLabels();
}

void TOptionsPage::OptTransparentIconTextCBClick(TObject*) {
    for (classlib::TLabel* label : {OptDesktopMyDocumentLabel, OptDesktopMyComputerLabel})
        label->SetTransparent(OptTransparentIconTextCB->Checked());
}

void TOptionsPage::OptDesktopOptionsApplyNowBtnClick(TObject*) {
    kx::win::CDesktopCtrl* desktop = kx::win::CDesktopCtrl::GetInstance();
    if (!desktop) return;
    desktop->ShowIcons(!OptHideAllIconsCB->Checked());
    desktop->ShowProgman(OptEnableDesktopCB->Checked());
    desktop->SetIconTextColor(OptIconTxtForColorPanel->Color());
    desktop->SetIconTextBkColor(OptIconTxtBkgColorPanel->Color());
    if (OptTransparentIconTextCB->Checked()) desktop->SetIconTextTransparent(true);
}

void TOptionsPage::OptScrWaitTimeEditExit(TObject*) {
    Table().CheckNumber(*this, OptScrWaitTimeEdit, Files.CurrentProgramOptions);
}

void TOptionsPage::OptMiscShowFlyHintCBClick(TObject*) { Host.Window().SetShowHint(OptMiscShowFlyHintCB->Checked()); }

void TOptionsPage::OptResetToDefaultBtnClick(TObject*) {
    if (!ConfirmResetToDefault("Are you sure to reset all program options (in this page) to default?")) return;
    Files.CurrentProgramOptions.Assign(Files.DefaultProgramOptions);
    LoadProgramOptions();
}
