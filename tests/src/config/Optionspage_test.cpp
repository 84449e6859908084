// The Options page: the program options to its controls and back, the enabling
// rules, the desktop-options lock (also in a real zelvocfg under an older Windows),
// the desktop preview, the wait box, Apply Now! on the stand-in desktop, the hints
// switch, the reset, and what a page not made yet answers.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "Desktopctrl.h"
#include "DialogWatch.h"
#include "Fakedesktop.h"
#include "Aboutpage.h"
#include "Main.h"
#include "Optionspage.h"
#include "Outsidewindow.h"
#include "Pagetests.h"
#include "Processes.h"
#include "Registryguard.h"
#include "Settingswindow.h"
#include "Zelvooptions.h"

namespace {

// Registration runs during static initialization, before any test of this file, and sets up the
// desktop that ApplyNowSetsTheDesktopFromTheControls later takes from
// FakeDesktopEnvironment::Desktop().
const bool kFakeDesktopRegistered = testsupport::FakeDesktopEnvironment::Register();

// The page's controls as a text, one field each, so that a table row shows them all.
std::string Shown(const TOptionsPage* f) {
    // One field per box, then the wait, then the transitions, so one string in a table row covers
    // the whole page.
    std::string s;
    // A box gives "1" or "0", then "x" when it is disabled, then a space; a checked but disabled
    // box reads "1x ".
    auto box = [&](classlib::TCheckBox* b) { s += std::string(b->Checked() ? "1" : "0") + (b->Enabled() ? "" : "x") + " "; };
    // The order of these twelve boxes is fixed: the table strings and the substr offsets in the
    // other tests depend on it. For example, the four default boxes before the desktop-options box
    // take the first 8 characters.
    for (auto* b : {f->OptEnableWallpaperChangerCB, f->OptEnableWallpaperProverbRenderCB,
                    f->OptEnableWallpaperCalendarRenderCB, f->OptEnableEMailCheckerCB, f->OptEnableDesktopOptionsCB,
                    f->OptHideAllIconsCB, f->OptEnableDesktopCB, f->OptTransparentIconTextCB, f->OptChangerHideOnRunCB,
                    f->OptHideChangerWhenCheckEMailCB, f->OptMinimizeAllWhenPreviewCB, f->OptMiscShowFlyHintCB})
        box(b);
    // The wait's amount and unit exactly as the edit and the combo show them, set off by bars.
    s += "| " + f->OptScrWaitTimeEdit->Text() + " " + f->OptScrWaitTimeUnitCB->Text() + " | ";
    // One digit per transition item, in list order; the defaults give fifteen 1s.
    for (int i = 0; i < f->OptScrTransitionCLB->Count(); ++i) s += f->OptScrTransitionCLB->Checked(i) ? "1" : "0";
    return s;
}

class OptionsPageTest : public ::testing::Test {
protected:
    // The window on the Options page.
    void SetUp() override {
        // Page 4 is the Options page. The page is fetched after the turn, which is what makes its
        // controls.
        form_ = window_.Open();
        window_.TurnTo(4);
        page_ = form_->Page<TOptionsPage>();
    }
    // Loads the options into the page and stores the page back into them.
    CZelvoOptions RoundTrip(const CZelvoOptions& options) {
        // The window's current options are what the page loads from and stores into.
        form_->Files.CurrentProgramOptions.Assign(options);
        page_->LoadProgramOptions();
        // The snapshot is taken between load and store, so it shows what the load put on the
        // controls.
        shown_ = Shown(page_);
        page_->StoreProgramOptions();
        // The options after the store, returned as a copy, so the next row cannot change them.
        return form_->Files.CurrentProgramOptions;
    }
    testsupport::SettingsWindow window_;
    TMainForm* form_ = nullptr;
    TOptionsPage* page_ = nullptr;
    std::string shown_;
};

}  // namespace

TEST_F(OptionsPageTest, OptionsToControlsAndBack) {
    const CZelvoOptions defaults;
    // Each row starts from default options, so change lists only what differs from the defaults.
    const struct {
        const char* what;
        std::function<void(CZelvoOptions&)> change;
        const char* shown;
        // These are the rows where the store changes a value. An hour's unit comes back as
        // seconds. The transition text comes back fifteen digits long, with the list's first item
        // as the text's last digit. A wait over 60 comes back as 60.
        std::function<void(CZelvoOptions&)> stored;  // what the store gives, from the loaded options
    } rows[] = {
        {"defaults", [](CZelvoOptions&) {}, "1 1 1 1 1 0 1 1 1 1 1 1 | 8 Second | 111111111111111", nullptr},
        // The changer loads first: its click turns the render boxes off, which then load as they are.
        {"changer off, proverb render on",
         [](CZelvoOptions& o) {
             // The changer box loads first and disables both render boxes. Proverb keeps its
             // loaded value ("1x") and calendar shows off ("0x").
             o.EnableWallpaperChanger = false;
             o.EnableCalendarRender = false;
         },
         "0 1x 0x 1 1 0 1 1 1 1 1 1 | 8 Second | 111111111111111", nullptr},
        {"desktop options off",
         [](CZelvoOptions& o) {
             // With desktop options off, the three boxes below it are disabled but still show
             // their loaded values: hide icons "1x", desktop "0x", transparent "0x".
             o.EnableDesktopOptions = false;
             o.HideDesktopIcons = true;
             o.EnableDesktop = false;
             o.TransparentIconText = false;
         },
         "1 1 1 1 0 1x 0x 0x 1 1 1 1 | 8 Second | 111111111111111", nullptr},
        {"the rest off, wait in minutes",
         [](CZelvoOptions& o) {
             o.EnableEmailChecker = false;
             o.HideChangerOnRun = false;
             o.HideWhenCheckEmail = false;
             o.MinimizeAllWhenPreview = false;
             o.ShowFlyHint = false;
             // The amount stays at the default 8; only the unit changes, and it shows as "Minute".
             o.ScrWaitTime.Assign(CTimePeriod(8, CTimeUnit::tuMinute));
         },
         "1 1 1 0 1 0 1 1 0 0 0 0 | 8 Minute | 111111111111111", nullptr},
        {"an hour shows and stores as seconds",
         [](CZelvoOptions& o) { o.ScrWaitTime.Assign(CTimePeriod(3, CTimeUnit::tuHour)); },
         "1 1 1 1 1 0 1 1 1 1 1 1 | 3 Second | 111111111111111",
         [](CZelvoOptions& o) { o.ScrWaitTime.SetUnit(CTimeUnit::tuSecond); }},
        {"only the last digit on: the first transition",
         [](CZelvoOptions& o) { o.ScrTransitionEffectSwitches = "000000000000001"; },
         "1 1 1 1 1 0 1 1 1 1 1 1 | 8 Second | 100000000000000", nullptr},
        // A short text leaves the items it does not reach (here from the row before).
        {"three digits", [](CZelvoOptions& o) { o.ScrTransitionEffectSwitches = "010"; },
         "1 1 1 1 1 0 1 1 1 1 1 1 | 8 Second | 010000000000000",
         [](CZelvoOptions& o) { o.ScrTransitionEffectSwitches = "000000000000010"; }},
        {"digits past the fifteenth are left",
         [](CZelvoOptions& o) { o.ScrTransitionEffectSwitches = "0000111111111111111"; },
         "1 1 1 1 1 0 1 1 1 1 1 1 | 8 Second | 111111111111111",
         [](CZelvoOptions& o) { o.ScrTransitionEffectSwitches = "111111111111111"; }},
        {"wait out of range is held within 1..60",
         [](CZelvoOptions& o) { o.ScrWaitTime.Assign(CTimePeriod(75, CTimeUnit::tuSecond)); },
         "1 1 1 1 1 0 1 1 1 1 1 1 | 60 Second | 111111111111111",
         [](CZelvoOptions& o) { o.ScrWaitTime.Amount = 60; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        CZelvoOptions options;
        r.change(options);
        // These colours are set in every row, so the colour checks after the round trip hold for
        // each row.
        options.IconTextForColor = 0x00102030;
        options.IconTextBkgColor = 0x00405060;
        CZelvoOptions expected;
        expected.Assign(options);
        // Expected is the row's options plus the changes the store is known to make.
        if (r.stored) r.stored(expected);
        const CZelvoOptions stored = RoundTrip(options);
        EXPECT_EQ(r.shown, shown_);
        // The XML text is compared, so a difference in any saved field fails the row.
        EXPECT_EQ(expected.SaveToXMLString(), stored.SaveToXMLString());
        // The fore colour shows in its panel and as the My Document label's font colour; the
        // background colour shows as the My Computer label's colour.
        EXPECT_EQ(0x00102030, page_->OptIconTxtForColorPanel->Color());
        EXPECT_EQ(0x00102030, page_->OptDesktopMyDocumentLabel->Font().Color);
        EXPECT_EQ(0x00405060, page_->OptDesktopMyComputerLabel->Color());
    }
}

TEST_F(OptionsPageTest, BoxesFollowTheirMasterBoxes) {
    RoundTrip(CZelvoOptions());
    // BM_CLICK goes through the control's window, so the page's click handlers run as they do for
    // a user's click.
    auto click = [](classlib::TCheckBox* box) { SendMessageA(box->Handle(), BM_CLICK, 0, 0); };
    click(page_->OptEnableWallpaperChangerCB);
    // The first 8 characters cover the changer and the two render boxes: both render boxes are now
    // off and disabled.
    EXPECT_EQ("0 0x 0x ", Shown(page_).substr(0, 8));
    click(page_->OptEnableWallpaperChangerCB);
    // Enabling again leaves the render boxes unchecked, as the first click left them.
    EXPECT_EQ("1 0 0 ", Shown(page_).substr(0, 6));  // enabled again, still off

    click(page_->OptEnableDesktopOptionsCB);
    // Turning desktop options off disables every control of the desktop group, including the
    // colour panels, their labels and Apply Now!.
    for (classlib::TControl* c : std::vector<classlib::TControl*>{
             page_->OptHideAllIconsCB, page_->OptEnableDesktopCB, page_->OptIconTxtForColorPanel,
             page_->OptIconTxtBkgColorPanel, page_->OptDesktopIconForColorTextLabel,
             page_->OptDesktopIconBkgColorTextLabel, page_->OptTransparentIconTextCB,
             page_->OptDesktopOptionsApplyNowBtn})
        EXPECT_FALSE(c->Enabled());
    // The preview image stays visible while the group is disabled.
    EXPECT_TRUE(page_->OptDesktopIconImage->Visible());  // the preview stays
    click(page_->OptEnableDesktopOptionsCB);
    EXPECT_TRUE(page_->OptIconTxtForColorPanel->Enabled());
    EXPECT_TRUE(page_->OptDesktopOptionsApplyNowBtn->Enabled());

    // The preview's icons show only with icons on and the desktop enabled.
    const struct {
        // hide and desktop are the two boxes' states; shown is whether the preview's icon and
        // labels are visible.
        bool hide, desktop, shown;
    } icons[] = {{false, true, true}, {true, true, false}, {false, false, false}, {true, false, false}};
    for (const auto& i : icons) {
        page_->OptHideAllIconsCB->SetChecked(i.hide);
        page_->OptEnableDesktopCB->SetChecked(i.desktop);
        EXPECT_EQ(i.shown, page_->OptDesktopIconImage->Visible());
        EXPECT_EQ(i.shown, page_->OptDesktopMyDocumentLabel->Visible());
        EXPECT_EQ(i.shown, page_->OptDesktopMyComputerLabel->Visible());
    }
    // The transparent box alone sets both preview labels' Transparent.
    for (bool transparent : {false, true}) {
        page_->OptTransparentIconTextCB->SetChecked(transparent);
        EXPECT_EQ(transparent, page_->OptDesktopMyDocumentLabel->Transparent());
        EXPECT_EQ(transparent, page_->OptDesktopMyComputerLabel->Transparent());
    }
}

TEST_F(OptionsPageTest, TheLockKeepsTheDesktopOptionsOff) {
    // The lock is set before the load, so the load sees it.
    form_->DesktopOptionsUnavailable = true;
    CZelvoOptions options;
    options.HideDesktopIcons = true;
    options.IconTextForColor = 0x00112233;
    // Under the lock, the store gives desktop options off, icons not hidden and the desktop
    // enabled, but it keeps the colours.
    const CZelvoOptions stored = RoundTrip(options);
    // The 11 characters from offset 8 are the four desktop boxes, all disabled.
    EXPECT_EQ("0x 0x 1x 1x", Shown(page_).substr(8, 11));  // desktop options, hide icons, enable desktop, transparent
    EXPECT_EQ("N/A", page_->OptIconTxtForColorPanel->Caption());
    EXPECT_EQ("N/A", page_->OptIconTxtBkgColorPanel->Caption());
    EXPECT_FALSE(page_->OptIconTextColorsGB->Enabled());
    EXPECT_FALSE(page_->OptDesktopOptionsApplyNowBtn->Enabled());
    EXPECT_FALSE(stored.EnableDesktopOptions);
    EXPECT_FALSE(stored.HideDesktopIcons);
    EXPECT_TRUE(stored.EnableDesktop);
    EXPECT_EQ(0x00112233, stored.IconTextForColor);
    // A reset reloads the boxes; the lock comes again.
    testsupport::DialogAnswerer answerer({"Yes"});
    page_->OptResetToDefaultBtn->Click();
    EXPECT_FALSE(page_->OptEnableDesktopOptionsCB->Checked());
    EXPECT_FALSE(page_->OptEnableDesktopOptionsCB->Enabled());
}

TEST_F(OptionsPageTest, TheWaitBoxIsCheckedWhenLeft) {
    form_->SpeedButton2->Click();
    // The up-down starts at 20 before the rows.
    page_->OptScrWaitTimeUD->SetPosition(20);
    const struct {
        const char* typed;
        bool error;
        const char* shown;
        int position;
        // stored is the amount in the options before leaving the box. On an error the box shows
        // that amount again, passed through the up-down's 1..60: 75 shows as 60.
        int stored;
    } rows[] = {{"12a", true, "12", 12, 12}, {"75", false, "60", 60, 12}, {"0", false, "1", 1, 12},
                {"", true, "12", 12, 12},    {"7", false, "7", 7, 12},
                // A stored value outside the range goes back through the up-down: both show 60.
                {"x", true, "60", 60, 75}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        form_->Files.CurrentProgramOptions.ScrWaitTime.Amount = r.stored;
        page_->OptScrWaitTimeEdit->SetFocus();
        page_->OptScrWaitTimeEdit->SetText(r.typed);
        // The answerer is made before the focus leaves, so it is there to press OK on the error
        // box.
        testsupport::DialogAnswerer answerer({"OK"});
        // Moving the focus away from the edit is what runs the check.
        page_->OptMiscShowFlyHintCB->SetFocus();  // leaving the box
        // The pump lets the exit handler and any box it raises run.
        window_.Pump(100);
        ASSERT_EQ(r.error ? 1u : 0u, answerer.Count());
        if (r.error) {
            EXPECT_EQ("Error", answerer.Dialogs()[0].caption);
            EXPECT_EQ("Invalid input, please try again.", answerer.Dialogs()[0].text);
        }
        EXPECT_EQ(r.shown, page_->OptScrWaitTimeEdit->Text());
        EXPECT_EQ(r.position, page_->OptScrWaitTimeUD->Position());
        // After an error the focus goes back to the edit; otherwise it stays on the box it moved
        // to.
        EXPECT_EQ(r.error, page_->OptScrWaitTimeEdit->Focused());
    }
}

TEST_F(OptionsPageTest, ApplyNowSetsTheDesktopFromTheControls) {
    kx::win::CDesktopCtrl* desktop = testsupport::FakeDesktopEnvironment::Desktop();
    ASSERT_NE(nullptr, desktop) << "the stand-in desktop did not come up";
    // The desktop's icon list view; the colour checks below read its text colours directly.
    const HWND icons = desktop->IconListView();
    CZelvoOptions options;
    options.HideDesktopIcons = true;
    options.EnableDesktop = false;
    options.IconTextForColor = 0x00123456;
    options.IconTextBkgColor = 0x00ABCDEF;
    options.TransparentIconText = false;
    // The round trip puts these options on the controls, and Apply Now! reads them from there.
    RoundTrip(options);
    page_->OptDesktopOptionsApplyNowBtn->Click();
    // Hiding icons hides the list view, and the desktop off hides the Progman window.
    EXPECT_FALSE(IsWindowVisible(icons));
    EXPECT_FALSE(IsWindowVisible(desktop->ProgmanWindow()));
    EXPECT_EQ(0x00123456u, static_cast<COLORREF>(SendMessageA(icons, LVM_GETTEXTCOLOR, 0, 0)));
    EXPECT_EQ(0x00ABCDEFu, static_cast<COLORREF>(SendMessageA(icons, LVM_GETTEXTBKCOLOR, 0, 0)));

    // From the controls, not the options: nothing was saved meanwhile.
    page_->OptHideAllIconsCB->SetChecked(false);
    page_->OptEnableDesktopCB->SetChecked(true);
    page_->OptTransparentIconTextCB->SetChecked(true);
    page_->OptDesktopOptionsApplyNowBtn->Click();
    EXPECT_TRUE(IsWindowVisible(desktop->ProgmanWindow()));
    EXPECT_TRUE(IsWindowVisible(icons));
    // CLR_NONE as the text background is how transparent icon text shows on the list view.
    EXPECT_EQ(CLR_NONE, static_cast<COLORREF>(SendMessageA(icons, LVM_GETTEXTBKCOLOR, 0, 0)));
    // No options file is written: Apply Now! does not save.
    EXPECT_FALSE(window_.Install().Exists("config\\ZelvoOpts.xml"));
    // The icon text goes back to opaque, so later tests on the same desktop do not find it
    // transparent.
    desktop->SetIconTextTransparent(false);
}

TEST_F(OptionsPageTest, FlyHintsFollowTheBox) {
    // Turning to page 5 makes the About page's controls, so its hinted controls exist for the
    // checks below.
    window_.TurnTo(5);  // the About page's controls, made
    window_.TurnTo(4);
    const std::vector<classlib::TControl*> hinted{form_->CancelBtn, page_->OptResetToDefaultBtn,
                                                  form_->Page<TAboutPage>()->Label_WebsiteAddress,
                                                  form_->Page<TAboutPage>()->AbtSupportBtn};
    for (classlib::TControl* c : hinted) EXPECT_TRUE(c->HintActive()) << c->Hint();
    // Clicking the hints box off turns off the window's hint switch and the hint of every listed
    // control, including those on other pages.
    SendMessageA(page_->OptMiscShowFlyHintCB->Handle(), BM_CLICK, 0, 0);
    EXPECT_FALSE(form_->ShowHint());
    for (classlib::TControl* c : hinted) EXPECT_FALSE(c->HintActive()) << c->Hint();
    CZelvoOptions options;
    // The default options have ShowFlyHint on, so the load turns the hints back on.
    RoundTrip(options);
    for (classlib::TControl* c : hinted) EXPECT_TRUE(c->HintActive()) << c->Hint();
}

TEST_F(OptionsPageTest, ResetAsksThenTakesTheDefaults) {
    CZelvoOptions changed;
    changed.EnableEmailChecker = false;
    changed.ScrWaitTime.Assign(CTimePeriod(30, CTimeUnit::tuMinute));
    // All fifteen transitions off, so the reset has a visible change to undo.
    changed.ScrTransitionEffectSwitches = "000000000000000";
    RoundTrip(changed);
    const std::string before = Shown(page_);
    {
        testsupport::DialogAnswerer answerer({"Cancel"});
        page_->OptResetToDefaultBtn->Click();
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ("Confirm", answerer.Dialogs()[0].caption);
        EXPECT_EQ("Are you sure to reset all program options (in this page) to default?", answerer.Dialogs()[0].text);
        // The buttons are checked in order, with the accelerator as captioned.
        EXPECT_EQ((std::vector<std::string>{"&Yes", "Cancel"}), answerer.Dialogs()[0].buttons);
    }
    // Cancel leaves every control as it was.
    EXPECT_EQ(before, Shown(page_));
    {
        testsupport::DialogAnswerer answerer({"Yes"});
        page_->OptResetToDefaultBtn->Click();
    }
    // Yes puts the defaults on the controls and also stores them into the current options.
    EXPECT_EQ("1 1 1 1 1 0 1 1 1 1 1 1 | 8 Second | 111111111111111", Shown(page_));
    EXPECT_EQ(CZelvoOptions().SaveToXMLString(), form_->Files.CurrentProgramOptions.SaveToXMLString());
    // The reset does not write the options file.
    EXPECT_FALSE(window_.Install().Exists("config\\ZelvoOpts.xml"));
}

// A page not made yet: its load sets the window's hint switch from the options and
// leaves the render switches, which the position hint reads, as they are.
TEST_F(OptionsPageTest, APageNotMadeAnswersFromTheCopies) {
    // The page is built on the window directly, without being made, so it has no controls.
    TOptionsPage unmade(*form_);
    ASSERT_FALSE(unmade.Made());
    const struct {
        bool hints, proverb, calendar;
    } rows[] = {{false, true, true}, {true, true, false}, {false, false, true}, {true, false, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.hints << r.proverb << r.calendar);
        CZelvoOptions& o = form_->Files.CurrentProgramOptions;
        o.ShowFlyHint = r.hints;
        o.EnableProverbRender = r.proverb;
        o.EnableCalendarRender = r.calendar;
        // Load on an unmade page sets only the window's hint switch; the render switches must stay
        // as they are.
        unmade.Load();
        EXPECT_EQ(r.hints, form_->ShowHint());
        EXPECT_EQ(r.proverb, o.EnableProverbRender);
        EXPECT_EQ(r.calendar, o.EnableCalendarRender);
    }
}

using pagetests::ChildWithText;

// zelvocfg itself, told by Wine that it runs on another Windows version.
TEST(OptionsPageLockTest, LockedOnXpAndServer2003Only) {
    testsupport::SettingsWindow window;  // the guards: install path, shortcut in place
    // The program is copied into the test install folder, and an empty path means the copy failed.
    const std::string program = window.Install().CopyProgram("zelvocfg.exe");
    ASSERT_FALSE(program.empty());
    // Wine reads the per-program Version under AppDefaults; each row writes its value there before
    // starting the program.
    testsupport::SavedRegistryValue version(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\zelvocfg.exe", "Version");
    // Each row pairs a Windows version with whether the desktop options should be locked on it.
    for (const auto& row : {std::make_pair("winxp64", true), std::make_pair("win2k", false)}) {
        SCOPED_TRACE(row.first);
        version.SetString(row.first);
        testsupport::ChildProcess child = testsupport::ChildProcess::Start(testsupport::Quote(program), window.Install().Path());
        ASSERT_TRUE(child.Started());
        const HWND form = testsupport::WaitForWindow("Zelvo! config", 30000);
        ASSERT_NE(nullptr, form);
        // Shown once made and loaded.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return IsWindowVisible(form) != 0; }, 30000));
        // The Options page, turned to as the user does.
        POINT at;
        // Page 4's button is found on the screen and clicked from this process, as a user would
        // click it.
        const HWND buttons = outsidewindow::PageButtonTarget(form, 4, at);
        ASSERT_NE(nullptr, buttons);
        outsidewindow::Click(buttons, at);
        // The checkbox text appears once the page is made, which can be before the page has loaded
        // the options.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return ChildWithText(form, "Enable desktop") != nullptr; }, 30000));
        // Its boxes exist before they show the options (and the lock): the window
        // answers once the turn has ended.
        DWORD_PTR answer = 0;
        // WM_NULL is answered only when the window's thread is back in its message loop, after the
        // turn and its load have ended.
        ASSERT_NE(0, SendMessageTimeoutA(form, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &answer));
        const HWND box = ChildWithText(form, "Enable desktop options (see below)");
        const HWND desktop = ChildWithText(form, "Enable desktop");
        ASSERT_TRUE(box && desktop);
        // When locked, the desktop-options box is disabled and unchecked, and N/A shows; when not
        // locked, it is enabled and checked. Enable desktop is checked either way, as the store
        // under the lock also gives.
        EXPECT_EQ(!row.second, IsWindowEnabled(box) != 0);
        EXPECT_EQ(row.second ? BST_UNCHECKED : BST_CHECKED, SendMessageA(box, BM_GETCHECK, 0, 0));
        EXPECT_EQ(BST_CHECKED, SendMessageA(desktop, BM_GETCHECK, 0, 0));
        EXPECT_EQ(row.second, ChildWithText(form, "N/A") != nullptr);
        // The window is closed by a posted WM_CLOSE, and the wait confirms the process ended
        // before the next row starts another.
        PostMessageA(form, WM_CLOSE, 0, 0);
        EXPECT_TRUE(child.Wait(30000));
    }
}
