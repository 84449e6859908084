/*
 * Builds the Options page once from a static layout and moves CZelvoOptions values between its
 * controls and Files.CurrentProgramOptions through one static binding table. Show and Read call
 * LoadProgramOptions and StoreProgramOptions, which run the table's Show and Read over the current
 * options. After loading, ApplyProgramOptionsEnabling works out enabling, preview visibility and
 * caption transparency from the boxes as they now stand. When the page has not been made,
 * LoadUnmade and DesktopOptionsLocked call the table's Mend on the stored options instead of
 * touching controls. The click handlers keep dependent controls in step with their boxes, redraw
 * the desktop preview, and push the desktop settings out through CDesktopCtrl on Apply Now.
 */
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

// Item i of the transition check list is switch i of ScrTransitionEffectSwitches, so reordering
// these names reassigns stored switches to different effects.
const char* const kTransitions[] = {"Dissolve Large", "Dissolve Medium", "Dissolve Small", "Line Horizontal",
                                    "Line Vertical",  "Zoom In",         "Zoom Out",       "Sparkle Down",
                                    "Sparkle Up",     "Sparkle Right",   "Sparkle Left",   "Slide Down",
                                    "Slide Up",       "Slide Right",     "Slide Left"};
// Derived with sizeof, so adding a name also grows the number of switches the mend rule writes.
constexpr int kTransitionCount = sizeof kTransitions / sizeof kTransitions[0];
// These are item indices of the unit combo, which the layout fills with "Second" then "Minute";
// both orders must agree.
constexpr int kWaitUnitSecond = 0, kWaitUnitMinute = 1;

using P = TOptionsPage;
using O = CZelvoOptions;
using Layout = TPageLayout<P>;

// Places a new image at place, has draw paint a fresh bitmap and gives that bitmap to the image;
// the layout stores the returned pointer in its member.
classlib::TImage* Picture(classlib::TControl* parent, TPlace place, void (*draw)(classlib::TBitmap&)) {
    auto* image = Placed(new classlib::TImage(parent), place.left, place.top, place.width, place.height);
    classlib::TBitmap picture;
    draw(picture);
    image->SetPicture(picture);
    return image;
}

// A caption under an icon of the preview; placed by the panels' colours.
classlib::TLabel* IconCaption(classlib::TControl* parent, const char* caption, bool transparent) {
    // No bounds are set here: UpdateDesktopPreviewLabels positions the label afterwards, centring
    // it by its Width().
    auto* label = new classlib::TLabel(parent);
    label->SetCaption(caption);
    label->SetTransparent(transparent);
    label->SetAlignment(classlib::taCenter);
    return label;
}

}  // namespace

// A function-local static built on the first call and shared by every page; Show, Read, Mend,
// Range and CheckNumber all work from this one table, in the order the rows are listed.
const P::Bindings& TOptionsPage::Table() {
    using B = Bindings;
    static const Bindings table =
        Bindings()
            // The changer first: its click turns the render boxes off, which then load as stored.
            .Check(&P::OptEnableWallpaperChangerCB, &O::EnableWallpaperChanger)
            .Check(&P::OptEnableWallpaperProverbRenderCB, &O::EnableProverbRender)
            .Check(&P::OptEnableWallpaperCalendarRenderCB, &O::EnableCalendarRender)
            .Check(&P::OptEnableEMailCheckerCB, &O::EnableEmailChecker)
            .Check(&P::OptEnableDesktopOptionsCB, &O::EnableDesktopOptions)
            .Check(&P::OptHideAllIconsCB, &O::HideDesktopIcons)
            .Check(&P::OptEnableDesktopCB, &O::EnableDesktop)
            // Where the desktop options are unavailable the launcher must see them locked.
            .Rule([](P& p, O& o) {
                // Acts only when the host reports the desktop options unavailable, and forces the
                // same three values that ApplyDesktopOptionsLock puts on the boxes, so the stored
                // options match the locked controls.
                if (!p.Host.DesktopOptionsAreUnavailable()) return;
                o.EnableDesktopOptions = false;
                o.HideDesktopIcons = false;
                o.EnableDesktop = true;
            })
            .Color(&P::OptIconTxtForColorPanel, &O::IconTextForColor)
            .Color(&P::OptIconTxtBkgColorPanel, &O::IconTextBkgColor)
            .Then([](P& p) { p.UpdateDesktopPreviewLabels(); })
            .Check(&P::OptTransparentIconTextCB, &O::TransparentIconText)
            .Check(&P::OptChangerHideOnRunCB, &O::HideChangerOnRun)
            .Check(&P::OptHideChangerWhenCheckEMailCB, &O::HideWhenCheckEmail)
            .Check(&P::OptMinimizeAllWhenPreviewCB, &O::MinimizeAllWhenPreview)
            .Check(&P::OptMiscShowFlyHintCB, &O::ShowFlyHint)
            .Number(&P::OptScrWaitTimeEdit, &P::OptScrWaitTimeUD, B::Member<int>(&O::ScrWaitTime, &CTimePeriod::Amount),
                    1, 60)
            // Any unit but minutes shows, and stores, as seconds.
            .Custom(
                B::PathOf(&O::ScrWaitTime, &CTimePeriod::Unit),
                [](P& p, const O& o) {
                    // A stored unit of tuMinute selects item 1; every other unit selects item 0,
                    // the seconds item.
                    p.OptScrWaitTimeUnitCB->SetItemIndex(o.ScrWaitTime.Unit.Value == CTimeUnit::tuMinute
                                                             ? kWaitUnitMinute
                                                             : kWaitUnitSecond);
                },
                [](const P& p, O& o) {
                    // Only item 1 stores minutes; item 0, and an index of -1 when nothing is
                    // selected, both store seconds.
                    o.ScrWaitTime.SetUnit(p.OptScrWaitTimeUnitCB->ItemIndex() == kWaitUnitMinute ? CTimeUnit::tuMinute
                                                                                                  : CTimeUnit::tuSecond);
                },
                [](P&, O& o) {
                    // Holds the stored unit to the two the combo offers: for example a unit of
                    // hours is reset to seconds, while minutes stay as they are.
                    if (o.ScrWaitTime.Unit.Value != CTimeUnit::tuMinute) o.ScrWaitTime.SetUnit(CTimeUnit::tuSecond);
                },
                [](const P& p) { return NextItemChange(p.OptScrWaitTimeUnitCB); })
            // Switch i is item i; items without a switch keep their mark (all on as
            // designed until the page is made), extra switches are left. Stored as one
            // switch per item.
            .Custom(
                B::PathOf(&O::ScrTransitionEffectSwitches),
                [](P& p, const O& o) {
                    // The loop stops at the shorter of the two counts. For example, 10 stored
                    // switches against 15 items set items 0 to 9, and items 10 to 14 keep their
                    // current checks; switches beyond the list's length are ignored.
                    kx::misc::COnOffSwitchSet switches;
                    switches.FromString(o.ScrTransitionEffectSwitches);
                    for (int i = 0; i < switches.Count() && i < p.OptScrTransitionCLB->Count(); ++i)
                        p.OptScrTransitionCLB->SetChecked(i, switches.ItemAt(i)->On);
                },
                [](const P& p, O& o) {
                    // Writes exactly one switch per list item, whatever number of switches was
                    // stored before.
                    kx::misc::COnOffSwitchSet switches;
                    for (int i = 0; i < p.OptScrTransitionCLB->Count(); ++i)
                        switches.Add(kx::misc::COnOffSwitch(p.OptScrTransitionCLB->Checked(i)));
                    o.ScrTransitionEffectSwitches = switches.ToString();
                },
                [](P& p, O& o) {
                    // Always rebuilds exactly kTransitionCount switches. Each takes its stored
                    // value where one exists; otherwise it takes the list's current check, or on
                    // if the page is not made. For example, 12 stored switches on an unmade page
                    // become those 12 followed by 3 on, and switches past the count are dropped.
                    kx::misc::COnOffSwitchSet stored, shown;
                    stored.FromString(o.ScrTransitionEffectSwitches);
                    for (int i = 0; i < kTransitionCount; ++i) {
                        // OptScrTransitionCLB is still null until the page is made, so the list is
                        // only read when it exists.
                        const bool kept = p.OptScrTransitionCLB ? p.OptScrTransitionCLB->Checked(i) : true;
                        shown.Add(kx::misc::COnOffSwitch(i < stored.Count() ? stored.ItemAt(i)->On : kept));
                    }
                    o.ScrTransitionEffectSwitches = shown.ToString();
                },
                // A click on the first item's box.
                [](const P& p) {
                    // Asks the list box for item 0's rectangle and aims the change 4 pixels in
                    // from its left edge, at its vertical middle where the check box sits. For
                    // example, top 0 and bottom 16 give a y of 8.
                    RECT item{};
                    SendMessageA(p.OptScrTransitionCLB->Handle(), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
                    TUserChange change = ClickedChange(p.OptScrTransitionCLB);
                    change.At = {item.left + 4, (item.top + item.bottom) / 2};
                    return change;
                });
    return table;
}

// Passes the page only once it has been made, and nullptr before that.
std::vector<TBoundRow> TOptionsPage::BoundRows() const { return Table().Rows(Made() ? this : nullptr); }

void TOptionsPage::Create(classlib::TTabSheet* sheet) {
    const classlib::TStage stage("CreateOptionsPage");
    // Default-constructed options supply each box's initial check; because this is a static local,
    // the layout's capture-less lambdas can refer to it.
    static const CZelvoOptions defaults;
    using builtinpictures::kDesktopHeight;
    using builtinpictures::kDesktopIconsHeight;
    using builtinpictures::kDesktopIconsWidth;
    using builtinpictures::kDesktopWidth;
    // Static and built once. Coordinates are in pixels within the parent that Layout::In names,
    // and every parent group is listed above the controls placed in it. The "Enable desktop" box
    // shares OptHideAllIconsCBClick because preview visibility depends on both boxes. The wait
    // edit's up-down range is taken from the table's Number row (1 to 60) through Table().Range.
    static const Layout layout{
        Layout::Group(&P::OptEnableDisableGB, Layout::Sheet(), {4, 4, 226, 118}, "&Enable/Disable: "),
        Layout::Check(&P::OptEnableWallpaperChangerCB, Layout::In(&P::OptEnableDisableGB), 10, 18, 210,
                      "Enable wallpaper changer", defaults.EnableWallpaperChanger,
                      &P::OptEnableWallpaperChangerCBClick),
        Layout::Check(&P::OptEnableWallpaperProverbRenderCB, Layout::In(&P::OptEnableDisableGB), 26, 37, 196,
                      "Enable wallpaper proverb render", defaults.EnableProverbRender),
        Layout::Check(&P::OptEnableWallpaperCalendarRenderCB, Layout::In(&P::OptEnableDisableGB), 26, 56, 196,
                      "Enable wallpaper calendar render", defaults.EnableCalendarRender),
        Layout::Check(&P::OptEnableEMailCheckerCB, Layout::In(&P::OptEnableDisableGB), 10, 76, 210,
                      "Enable email checker", defaults.EnableEmailChecker),
        Layout::Check(&P::OptEnableDesktopOptionsCB, Layout::In(&P::OptEnableDisableGB), 10, 95, 210,
                      "Enable desktop options (see below)", defaults.EnableDesktopOptions,
                      &P::OptEnableDesktopOptionsCBClick),

        Layout::Group(&P::OptChgerOptionsGB, Layout::Sheet(), {4, 126, 226, 60}, "\"Command &Launcher\" options: "),
        Layout::Check(&P::OptChangerHideOnRunCB, Layout::In(&P::OptChgerOptionsGB), 10, 18, 210, "Hide on run",
                      defaults.HideChangerOnRun),
        Layout::Check(&P::OptHideChangerWhenCheckEMailCB, Layout::In(&P::OptChgerOptionsGB), 10, 37, 210,
                      "Hide when checking email", defaults.HideWhenCheckEmail),

        Layout::Group(&P::OptMiscOptionsGB, Layout::Sheet(), {4, 190, 226, 60}, "&Miscellaneous: "),
        Layout::Check(&P::OptMinimizeAllWhenPreviewCB, Layout::In(&P::OptMiscOptionsGB), 10, 18, 210,
                      "Minimize all when preview", defaults.MinimizeAllWhenPreview),
        Layout::Check(&P::OptMiscShowFlyHintCB, Layout::In(&P::OptMiscOptionsGB), 10, 37, 210, "Show fly hint",
                      defaults.ShowFlyHint, &P::OptMiscShowFlyHintCBClick),

        Layout::Group(&P::OptDesktopOptionsGB, Layout::Sheet(), {234, 4, 318, 198}, "&Desktop options: "),
        Layout::Check(&P::OptHideAllIconsCB, Layout::In(&P::OptDesktopOptionsGB), 10, 18, 146,
                      "Hide all icons on desktop", defaults.HideDesktopIcons, &P::OptHideAllIconsCBClick),
        Layout::Check(&P::OptEnableDesktopCB, Layout::In(&P::OptDesktopOptionsGB), 10, 36, 146,
                      "Enable desktop", defaults.EnableDesktop, &P::OptHideAllIconsCBClick),
        Layout::Group(&P::OptIconTextColorsGB, Layout::In(&P::OptDesktopOptionsGB), {6, 56, 152, 92},
                      "Icon text colors: "),
        Layout::Label(&P::OptDesktopIconForColorTextLabel, Layout::In(&P::OptIconTextColorsGB), 8, 20,
                      "Foreground color:"),
        Layout::Label(&P::OptDesktopIconBkgColorTextLabel, Layout::In(&P::OptIconTextColorsGB), 8, 45,
                      "Background color:"),
        Layout::ColorPanel(&P::OptIconTxtForColorPanel, Layout::In(&P::OptIconTextColorsGB), {102, 16, 42, 20},
                           &P::OptIconTextColorPanelsClick),
        Layout::ColorPanel(&P::OptIconTxtBkgColorPanel, Layout::In(&P::OptIconTextColorsGB), {102, 41, 42, 20},
                           &P::OptIconTextColorPanelsClick),
        Layout::Check(&P::OptTransparentIconTextCB, Layout::In(&P::OptIconTextColorsGB), 8, 68, 140,
                      "Transparent text", defaults.TransparentIconText, &P::OptTransparentIconTextCBClick),
        Layout::Custom<classlib::TLabel>(&P::OptTransparentNoteLabel, Layout::In(&P::OptDesktopOptionsGB),
                                         [](classlib::TControl* to) {
                                             // The note has fixed bounds of 150 by 42 with word
                                             // wrap, below the colour group, drawn in a green
                                             // font.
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
        Layout::Custom<classlib::TPanel>(&P::OptDesktopPreviewPanel, Layout::In(&P::OptDesktopOptionsGB),
                                         [](classlib::TControl* to) {
                                             // The panel is 2 pixels larger than the desktop
                                             // picture each way, so the background image placed at
                                             // (1,1) fits inside the lowered bevel.
                                             auto* panel = Placed(new classlib::TPanel(to), 162, 16,
                                                                  kDesktopWidth + 2, kDesktopHeight + 2);
                                             panel->SetBevelOuter(classlib::bvLowered);
                                             return panel;
                                         }),
        Layout::Custom<classlib::TImage>(&P::OptDesktopBackImage, Layout::In(&P::OptDesktopPreviewPanel),
                                         [](classlib::TControl* to) {
                                             return Picture(to, {1, 1, kDesktopWidth, kDesktopHeight},
                                                            builtinpictures::DrawDesktopBackground);
                                         }),
        Layout::Custom<classlib::TImage>(&P::OptDesktopIconImage, Layout::In(&P::OptDesktopPreviewPanel),
                                         [](classlib::TControl* to) {
                                             // Made transparent so the background picture shows
                                             // around the icons; this image's Left and Top are the
                                             // reference for the caption positions.
                                             auto* icons = Picture(to, {32, 4, kDesktopIconsWidth, kDesktopIconsHeight},
                                                                   builtinpictures::DrawDesktopIcons);
                                             icons->SetTransparent(true);
                                             return icons;
                                         }),
        Layout::Custom<classlib::TLabel>(&P::OptDesktopMyDocumentLabel, Layout::In(&P::OptDesktopPreviewPanel),
                                         [](classlib::TControl* to) {
                                             // Transparency starts from the defaults; when options
                                             // are loaded, OptTransparentIconTextCBClick sets it
                                             // from the box.
                                             return IconCaption(to, " My Documents ", defaults.TransparentIconText);
                                         }),
        Layout::Custom<classlib::TLabel>(&P::OptDesktopMyComputerLabel, Layout::In(&P::OptDesktopPreviewPanel),
                                         [](classlib::TControl* to) {
                                             return IconCaption(to, " My Computer ", defaults.TransparentIconText);
                                         }),
        Layout::Button(&P::OptDesktopOptionsApplyNowBtn, Layout::In(&P::OptDesktopOptionsGB), 182, 160, 112,
                       "&Apply Now!", "", &P::OptDesktopOptionsApplyNowBtnClick),

        Layout::Group(&P::ScreenSaverOptionsGB, Layout::Sheet(), {234, 204, 318, 196}, "ScreenSaver options: "),
        Layout::Group(&P::OptScrImageOptionsGB, Layout::In(&P::ScreenSaverOptionsGB), {6, 14, 306, 42},
                      "Image options: "),
        Layout::Label(nullptr, Layout::In(&P::OptScrImageOptionsGB), 10, 21, "Wait"),
        Layout::Number(&P::OptScrWaitTimeEdit, &P::OptScrWaitTimeUD, Layout::In(&P::OptScrImageOptionsGB), 40,
                       17, 40, 2, Table().Range(&P::OptScrWaitTimeEdit), "", &P::OptScrWaitTimeEditExit),
        Layout::Combo(&P::OptScrWaitTimeUnitCB, Layout::In(&P::OptScrImageOptionsGB), {90, 17, 80, 200},
                      {"Second", "Minute"}),
        Layout::Label(nullptr, Layout::In(&P::OptScrImageOptionsGB), 178, 21, "(s) between"),
        Layout::Group(&P::OptScrTransitionsGB, Layout::In(&P::ScreenSaverOptionsGB), {6, 58, 306, 132},
                      "Transitions:"),
        Layout::Custom<classlib::TCheckListBox>(
            &P::OptScrTransitionCLB, Layout::In(&P::OptScrTransitionsGB),
            [](classlib::TControl* to) {
                auto* list = Placed(new classlib::TCheckListBox(to), 6, 14, 294, 114);
                list->SetColumns(2);
                list->SetBorder(false);
                // Add returns the new item's index, which is checked at once, so every transition
                // is on until options are shown.
                for (const char* name : kTransitions) list->SetChecked(list->Add(name), true);
                return list;
            }),

        Layout::Button(&P::OptResetToDefaultBtn, Layout::Sheet(), 4, 372, 120, "&Reset to default",
                       "Reset all options in this page to default", &P::OptResetToDefaultBtnClick),
    };
    // Make creates every listed control under the sheet and stores each pointer in its member.
    layout.Make(*this, sheet);
    // Run once the captions exist, so the preview labels take the panels' colours and their icon
    // positions.
    UpdateDesktopPreviewLabels();
}

void TOptionsPage::UpdateDesktopPreviewLabels() {
    // The centre is the icon image's left plus half the icon picture's width. For example, with
    // the image at 32 and an icon picture width of 40, the centre is 52 and a 60-wide label is
    // placed at 22. Each top is the image's top plus that icon's offset plus 34.
    const int centre = OptDesktopIconImage->Left() + builtinpictures::kDesktopIconsWidth / 2;
    const int tops[] = {OptDesktopIconImage->Top() + builtinpictures::kDesktopIconTops[0] + 34,
                        OptDesktopIconImage->Top() + builtinpictures::kDesktopIconTops[1] + 34};
    int i = 0;
    // i follows the order of this list: My Documents takes tops[0] and My Computer takes tops[1].
    for (classlib::TLabel* label : {OptDesktopMyDocumentLabel, OptDesktopMyComputerLabel}) {
        classlib::TFont font = label->Font();
        font.Color = OptIconTxtForColorPanel->Color();
        label->SetFont(font);
        label->SetColor(OptIconTxtBkgColorPanel->Color());
        // Only the position changes; the label keeps its own width and height.
        label->SetBounds(centre - label->Width() / 2, tops[i++], label->Width(), label->Height());
    }
}

void TOptionsPage::LoadProgramOptions() {
    const classlib::TStage stage("LoadProgramOptions");
    Table().Show(*this, Files.CurrentProgramOptions);
    // Runs after Show because loading sets the boxes but, per ApplyProgramOptionsEnabling's role,
    // the enabling, the lock and the preview must then match all of them together.
    ApplyProgramOptionsEnabling();
}

void TOptionsPage::StoreProgramOptions() { Table().Read(*this, Files.CurrentProgramOptions); }

// Mend holds the stored copy to the table's rules, such as the unit, the transitions and the lock,
// without any controls.
void TOptionsPage::LoadUnmade() {
    Table().Mend(*this, Files.CurrentProgramOptions);
    // The window's hint switch follows the options from the start, made or not.
    Host.Window().SetShowHint(Files.CurrentProgramOptions.ShowFlyHint);
}

void TOptionsPage::DesktopOptionsLocked() {
    // Without controls, only the stored copy can be locked, through the table's Rule in Mend.
    if (!Made()) return Table().Mend(*this, Files.CurrentProgramOptions);
    ApplyDesktopOptionsLock();
    // Store runs after the lock, so the copies take the values of the locked boxes.
    Store();
}

void TOptionsPage::ApplyProgramOptionsEnabling() {
    // The render boxes are enabled here directly instead of through
    // OptEnableWallpaperChangerCBClick, which would also uncheck them when the changer is off and
    // undo their loaded state.
    const bool changer = OptEnableWallpaperChangerCB->Checked();
    OptEnableWallpaperProverbRenderCB->SetEnabled(changer);
    OptEnableWallpaperCalendarRenderCB->SetEnabled(changer);
    // Called with a null sender; this handler also reapplies the lock when the desktop options are
    // unavailable.
    OptEnableDesktopOptionsCBClick(nullptr);
    OptHideAllIconsCBClick(nullptr);
    OptTransparentIconTextCBClick(nullptr);
}

// Sets the same values as the table's Rule (options off, icons not hidden, desktop on); the two
// must stay in step.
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

// Turning the changer off unchecks and disables both render boxes. Turning it on only enables them
// and leaves them unchecked.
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
    // Comes after the enabling above, so the lock wins whatever the box says, and it unchecks this
    // box itself.
    if (Host.DesktopOptionsAreUnavailable()) ApplyDesktopOptionsLock();
}

void TOptionsPage::OptHideAllIconsCBClick(TObject*) {
    // Icons show only when hiding is off and the desktop is on; for example, with hiding off and
    // the desktop off they stay hidden.
    const bool icons = !OptHideAllIconsCB->Checked() && OptEnableDesktopCB->Checked();
    OptDesktopIconImage->SetVisible(icons);
    OptDesktopMyDocumentLabel->SetVisible(icons);
    OptDesktopMyComputerLabel->SetVisible(icons);
}

void TOptionsPage::OptIconTextColorPanelsClick(TObject* sender) {
    auto* panel = dynamic_cast<classlib::TPanel*>(sender);
    // Does nothing for a sender that is not a panel, for a disabled panel, or when
    // ChooseControlColor returns false; only a chosen colour redraws the captions.
    if (!panel || !panel->Enabled() || !ChooseControlColor(panel)) return;
    UpdateDesktopPreviewLabels();
}

void TOptionsPage::OptTransparentIconTextCBClick(TObject*) {
    for (classlib::TLabel* label : {OptDesktopMyDocumentLabel, OptDesktopMyComputerLabel})
        label->SetTransparent(OptTransparentIconTextCB->Checked());
}

void TOptionsPage::OptDesktopOptionsApplyNowBtnClick(TObject*) {
    // GetInstance may return null, in which case nothing is applied.
    kx::win::CDesktopCtrl* desktop = kx::win::CDesktopCtrl::GetInstance();
    if (!desktop) return;
    // The box says hide, so icons are shown when it is unchecked.
    desktop->ShowIcons(!OptHideAllIconsCB->Checked());
    desktop->ShowProgman(OptEnableDesktopCB->Checked());
    desktop->SetIconTextColor(OptIconTxtForColorPanel->Color());
    desktop->SetIconTextBkColor(OptIconTxtBkgColorPanel->Color());
    if (OptTransparentIconTextCB->Checked()) desktop->SetIconTextTransparent(true);
}

void TOptionsPage::OptScrWaitTimeEditExit(TObject*) {
    // Hands the edit to the table, whose Number row holds the wait amount to 1 through 60.
    Table().CheckNumber(*this, OptScrWaitTimeEdit, Files.CurrentProgramOptions);
}

// The window's hint switch changes at the click, without waiting for the options to be stored.
void TOptionsPage::OptMiscShowFlyHintCBClick(TObject*) { Host.Window().SetShowHint(OptMiscShowFlyHintCB->Checked()); }

void TOptionsPage::OptResetToDefaultBtnClick(TObject*) {
    if (!ConfirmResetToDefault("Are you sure to reset all program options (in this page) to default?")) return;
    const TFilling filling(*this);
    // Copies the defaults into the current options in memory and shows them again; no file is
    // written here.
    Files.CurrentProgramOptions.Assign(Files.DefaultProgramOptions);
    LoadProgramOptions();
}
