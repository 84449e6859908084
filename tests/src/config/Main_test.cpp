// The settings window's frame: its start (install path, start-up shortcut offer,
// loading every file), saving every file, the ways to close it, Save & Preview run
// in process, page switching and the routines its pages share; the keyboard after
// every page and tab turn, on the program run from outside, and Tab through each page.
#include "Main.h"
#include "Imageoptionspage.h"
#include "Imagespage.h"
#include "Mailpage.h"
#include "Proverboptionspage.h"
#include "Proverbspage.h"
#include "Optionspage.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <functional>
#include <thread>
#include <vector>

#include "Application.h"
#include "Calendaroptions.h"
#include "Calendarpage.h"
#include "Controlsnapshot.h"
#include "DialogWatch.h"
#include "Directories.h"
#include "Emailacntset.h"
#include "Emailchkoptions.h"
#include "Files.h"
#include "Imageoptions.h"
#include "Imageset.h"
#include "Installsetup.h"
#include "Keyboard.h"
#include "Launcherguards.h"
#include "Mouse.h"
#include "Outsidesettings.h"
#include "Pagecontrols.h"
#include "Prjenv.h"
#include "Processes.h"
#include "Proverboptions.h"
#include "Proverbset.h"
#include "Registryguard.h"
#include "ScratchDir.h"
#include "Settingswindow.h"
#include "Shellutils.h"
#include "Shortcuts.h"
#include "Strings.h"
#include "Xgraphics.h"
#include "Zelvocfghelper.h"
#include "Zelvooptions.h"

namespace {

const char kQuestion[] =
    "There is no shortcut for \"Zelvo! changer\" in the startup menu,\n"
    "this will make \"Zelvo! changer\" have no chance to execute and\n"
    "change your desktop wallpaper at windows startup.\n\n"
    "Do you wish to add the shortcut and fix this problem now?";

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        kx::win::CShellUtils::GetInstance();  // COM, as the window's start has it
        CPrjEnv::SetModuleFileNameForTesting(program_.File("zelvocfg.exe"));
    }
    void TearDown() override { CPrjEnv::SetModuleFileNameForTesting(""); }
    testsupport::ScratchDir program_;
};

}  // namespace

TEST_F(ProgramFolderTest, InstallPathIsTheProgramFolderWithItsBackslash) {
    testsupport::SavedRegistryValue value(HKEY_LOCAL_MACHINE, "Software\\Brenlow\\Zelvo", "InstallPath");
    value.Remove();
    ASSERT_TRUE(WriteInstallPath());
    EXPECT_EQ(program_.Path(),
              testsupport::ReadRegistryString(HKEY_LOCAL_MACHINE, "Software\\Brenlow\\Zelvo", "InstallPath"));
}

TEST_F(ProgramFolderTest, StartupShortcutOffer) {
    testsupport::ScratchDir user, common;
    const std::string missing = user.File("no such folder\\");
    const struct {
        const char* what;
        std::string userFolder, commonFolder;
        bool userLink, commonLink;
        const char* answer;          // to the question; nullptr: no question expected
        bool made;                   // the link in the user folder afterwards
        const char* error;           // an error box expected after the question
    } rows[] = {
        {"only in the common folder", user.Path(), common.Path(), false, true, nullptr, false, nullptr},
        {"in the user folder", user.Path(), common.Path(), true, false, nullptr, true, nullptr},
        {"none, No", user.Path(), common.Path(), false, false, "No", false, nullptr},
        {"none, No again", user.Path(), common.Path(), false, false, "No", false, nullptr},
        {"no common folder, No", user.Path(), "", false, false, "No", false, nullptr},
        {"no user folder", "", common.Path(), false, false, nullptr, false, nullptr},
        {"no folders at all", "", "", false, false, nullptr, false, nullptr},
        {"user folder gone, Yes", missing, common.Path(), false, false, "Yes", false, "could not be created"},
        {"none, Yes", user.Path(), common.Path(), false, false, "Yes", true, nullptr},
    };
    for (const auto& r : rows) {
        DeleteFileA(user.File(kStartupShortcutName).c_str());
        DeleteFileA(common.File(kStartupShortcutName).c_str());
        if (r.userLink) user.Write(kStartupShortcutName, "a link");
        if (r.commonLink) common.Write(kStartupShortcutName, "a link");
        testsupport::DialogAnswerer answerer({r.answer ? r.answer : "No", "OK"});
        CheckStartupShortcut(r.userFolder, r.commonFolder);
        const auto boxes = answerer.Dialogs();
        const size_t expected = (r.answer ? 1u : 0u) + (r.error ? 1u : 0u);
        ASSERT_EQ(expected, boxes.size()) << r.what;
        if (r.answer) {
            EXPECT_EQ("Warning", boxes[0].caption) << r.what;
            EXPECT_EQ(kQuestion, boxes[0].text) << r.what;
            EXPECT_EQ((std::vector<std::string>{"&Yes", "&No"}), boxes[0].buttons) << r.what;
        }
        if (r.error) {
            EXPECT_EQ("Error", boxes[1].caption) << r.what;
            EXPECT_NE(std::string::npos, boxes[1].text.find(missing + kStartupShortcutName)) << boxes[1].text;
            EXPECT_NE(std::string::npos, boxes[1].text.find(r.error)) << boxes[1].text;
        }
        EXPECT_EQ(r.made, classlib::FileExists(user.File(kStartupShortcutName))) << r.what;
        EXPECT_FALSE(classlib::FileExists(kStartupShortcutName)) << r.what;  // never a relative one
    }
    // Yes made a real shortcut to zelvo.exe of the install folder.
    testsupport::ShortcutFields fields;
    ASSERT_TRUE(testsupport::ReadShortcut(user.File(kStartupShortcutName), fields));
    EXPECT_TRUE(classlib::SameText(program_.File("zelvo.exe"), fields.path)) << fields.path;
    EXPECT_EQ("Zelvo! changer", fields.description);
}

namespace {

// The option files of an install folder as the model writes them: each page's
// issue of the window adds its members' non-default values here.
void WriteOptionFiles(const testsupport::TempInstallFolder& install, bool defaults) {
    CImageOptions image;
    CProverbOptions proverb;
    CCalendarOptions calendar;
    CEmailAcntSet accounts;
    CEmailChkOptions check;
    CZelvoOptions program;
    if (!defaults) {
        image.WallpaperStyle.Value = CWallpaperStyleEx::wsBestFit;
        image.BkgColor = 0x00203040;
        image.ChangeOrder.Value = CChangeOrder::coRandom;
        image.DefaultImageFolder = install.File("pictures\\");
        image.EnableGrayScale = true;
        image.GlassPaneName = "Frost - Slate";
        image.Alpha = 150;
        image.ChangeFrequency.Type = CChangeFrequency::cfPeriodical;
        image.ChangeFrequency.TimePeriod.Assign(CTimePeriod(12, CTimeUnit::tuWeek));
        image.ChangeFrequency.SpecifiedDay.Assign(CSpecifiedDay(CTimeUnit::tuMonth, 17));
        // The list holds its files by full path, as the Images page stores them.
        CImageSet scheme;
        if (scheme.LoadFromXMLFile(install.Config() + "Default.ims")) {
            CImageSet absolute;
            for (int i = 0; i < scheme.Count(); ++i)
                absolute.Add(CImageRec(install.File(scheme.ItemAt(i)->ImageFileName)));
            ASSERT_TRUE(absolute.SaveToXMLFile(install.Config() + "Default.ims"));
        }
        // Proverbs whose texts a rewriting box would change: a lone CR, a tab, markup
        // characters, a text over the box's limit, a stored line break.
        CProverbSet proverbs;
        for (const auto& p : std::vector<std::pair<std::string, std::string>>{
                 {"a\r b", "lone CR"}, {"tab\there", "<&'\">"}, {std::string(450, 'w'), std::string(250, 'o')},
                 {"line\r\nbreak", ""}}) {
            CProverbRec record;
            record.Text = p.first;
            record.Origin = p.second;
            proverbs.Add(record);
        }
        ASSERT_TRUE(proverbs.SaveToXMLFile(install.Proverbs() + "Default.pbs"));
        proverb.ChangeOrder.Value = CChangeOrder::coRandom;
        proverb.Position.Value = CSquarePosition::spLeftBottom;
        proverb.RectWidth = 500;
        proverb.Margin = 10;
        proverb.ReservedBottomMargin = 40;
        proverb.ShowOrigin = false;
        proverb.AntiAlias = false;
        proverb.TextFont.Name = "Liberation Serif";
        proverb.TextFont.Size = 20;
        proverb.TextFont.Style = {classlib::fsItalic};
        proverb.TextFont.Color = classlib::clRed;
        proverb.OriginFont.Name = "Liberation Mono";
        proverb.TextAlignment.Value = CRowAlignment::raLeft;
        proverb.OriginAlignment.Value = CRowAlignment::raCenter;
        proverb.ProverbEffect.Type = CProverbEffect::peNone;
        proverb.ProverbEffect.ShadowEffect.ShadowDistance = 4;
        proverb.ProverbEffect.ShadowEffect.ShadowColor = 0x00405060;
        proverb.ChangeFrequency.Type = CChangeFrequency::cfPeriodical;
        proverb.ChangeFrequency.TimePeriod.Assign(CTimePeriod(12, CTimeUnit::tuMonth));
        proverb.ChangeFrequency.SpecifiedDay.Assign(CSpecifiedDay(CTimeUnit::tuMonth, 17));
        calendar.TextFont.Name = "Times New Roman";
        calendar.TextFont.Size = 10;
        calendar.TextFont.Style = {classlib::fsUnderline};
        calendar.TextFont.Color = 0x00405060;
        calendar.MonthBkgColor = 0x00E0F0FF;
        calendar.TextColor = 0x00102030;
        calendar.TitleBkgColor = classlib::clMaroon;
        calendar.TitleTextColor = 0x00C0C0C1;
        calendar.TrailingTextColor = 0x00808081;
        calendar.ShowWeekNumber = true;
        calendar.ShowTodayCircle = false;
        calendar.Position.Value = CSquarePosition::spBottomCenter;
        calendar.Margin = 12;
        calendar.ReservedBottomMargin = 44;
        calendar.CalendarEffect.Type = CCalendarEffect::ceShadow;
        calendar.CalendarEffect.ShadowEffect.ShadowDistance = 4;
        calendar.CalendarEffect.ShadowEffect.ShadowColor = 0x00202020;
        calendar.CalendarEffect.BlendEffect.Alpha = 99;
        calendar.CalendarEffect.BlendEffect.Transparent = true;
        accounts.Add(CEmailAcntRec("Home", "pop.example.invalid", "me", "s3cret pass", 995, false));
        // Longer than their boxes take: shown and kept as stored.
        accounts.Add(CEmailAcntRec("Work", "mail.example.invalid", "a-user-id-of-30-characters-xx",
                                   "a-password-of-30-characters-xx", 110, true));
        accounts.Add(CEmailAcntRec("", "server.only.invalid", "", "", 0, true));
        check.TimeOut = 120;
        check.CheckMethod.Value = CEmailChkMethod::emNoCheckAct;
        check.SpecifiedProgram = "\"C:\\Program Files\\Mail\\mail.exe\" -new";
        check.EnableLaunchDefaultEmailClient = false;
        check.EnableLaunchSpecifiedProgram = true;
        check.EnablePlaySound = false;
        check.EnablePopupMessageDialog = true;
        program.EnableWallpaperChanger = false;  // with the proverb render on: loaded, kept as it was
        program.EnableCalendarRender = false;
        program.HideDesktopIcons = true;
        program.EnableDesktop = false;
        program.IconTextForColor = 0x00123456;
        program.IconTextBkgColor = 0x00ABCDEF;
        program.TransparentIconText = false;
        program.HideChangerOnRun = false;
        program.ShowFlyHint = false;
        program.ScrWaitTime.Assign(CTimePeriod(45, CTimeUnit::tuMinute));
        program.ScrTransitionEffectSwitches = "101100111000110";
    }
    ASSERT_TRUE(image.SaveToXMLFile(install.Config() + "ImgOpts.xml"));
    ASSERT_TRUE(proverb.SaveToXMLFile(install.Config() + "PvbOpts.xml"));
    ASSERT_TRUE(calendar.SaveToXMLFile(install.Config() + "CldOpts.xml"));
    ASSERT_TRUE(accounts.SaveToXMLFile(install.Config() + "EmlAcnts.xml"));
    ASSERT_TRUE(check.SaveToXMLFile(install.Config() + "EmlChkOpts.xml"));
    ASSERT_TRUE(program.SaveToXMLFile(install.Config() + "ZelvoOpts.xml"));
}

// Image and proverb options naming the schemes given, the rest as defaults.
bool WriteSchemeNames(const testsupport::TempInstallFolder& install, const std::string& image,
                      const std::string& proverb) {
    CImageOptions images;
    images.SchemeName = image;
    CProverbOptions proverbs;
    proverbs.SchemeName = proverb;
    return images.SaveToXMLFile(install.Config() + "ImgOpts.xml") &&
           proverbs.SaveToXMLFile(install.Config() + "PvbOpts.xml");
}

const char* const kOptionFiles[] = {"config\\ImgOpts.xml",  "config\\PvbOpts.xml",    "config\\CldOpts.xml",
                                    "config\\EmlAcnts.xml", "config\\EmlChkOpts.xml", "config\\ZelvoOpts.xml"};

}  // namespace

// Closed by another program while the start-up question shows: the question answers
// No (no shortcut is made) and the window ends without opening further.
TEST(SettingsWindowTest, ClosedWhileTheStartupQuestionShowsMakesNoShortcutAndEnds) {
    testsupport::SettingsWindow window(false);
    ASSERT_TRUE(window.InstallDefaultData());
    const std::string link = GetStartupFolder() + kStartupShortcutName;
    ASSERT_FALSE(classlib::FileExists(link));
    bool closed = false;
    std::thread closer([&closed] {
        for (int i = 0; i < 1500 && !closed; ++i, Sleep(20))
            for (HWND box : testsupport::FindDialogs(testsupport::DialogFilter{}))
                if (testsupport::ReadDialog(box).text == kQuestion) {
                    closed = PostMessageA(FindWindowA("TMainForm", "Zelvo! config"), WM_CLOSE, 0, 0) != FALSE;
                    break;
                }
    });
    TMainForm* form = window.Open();
    closer.join();
    ASSERT_TRUE(closed);
    EXPECT_TRUE(window.Ended());
    EXPECT_FALSE(classlib::FileExists(link));
    EXPECT_FALSE(form->Page<TImagesPage>()->Made());
    EXPECT_TRUE(testsupport::FindDialogs(testsupport::DialogFilter{}).empty());
}

TEST(SettingsWindowTest, FirstRunWritesTheDefaults) {
    testsupport::SettingsWindow window;
    TMainForm* form = window.Open();
    EXPECT_EQ(window.Install().Path(),
              testsupport::ReadRegistryString(HKEY_LOCAL_MACHINE, "Software\\Brenlow\\Zelvo", "InstallPath"));
    EXPECT_TRUE(classlib::SameText(window.Install().Path(), classlib::IncludeTrailingBackslash(classlib::GetCurrentDir())));
    EXPECT_TRUE(form->Ready);
    form->SaveAndExitBtn->Click();
    EXPECT_TRUE(window.Ended());

    testsupport::TempInstallFolder expected;
    WriteOptionFiles(expected, true);
    // With no scheme and no glass pane files the Images and Proverbs pages name them
    // as their empty boxes do.
    CImageOptions image;
    image.SchemeName = "(NoName)";
    image.GlassPaneName = "(None)";
    ASSERT_TRUE(image.SaveToXMLFile(expected.Config() + "ImgOpts.xml"));
    CProverbOptions proverb;
    proverb.SchemeName = "(NoName)";
    ASSERT_TRUE(proverb.SaveToXMLFile(expected.Config() + "PvbOpts.xml"));
    for (const char* file : kOptionFiles) EXPECT_EQ(expected.Read(file), window.Install().Read(file)) << file;
    EXPECT_EQ("<ImageSet Version=\"1\" />", window.Install().Read("config\\(NoName).ims"));
    EXPECT_FALSE(window.Install().Exists("config\\Default.ims"));
    EXPECT_EQ("<ProverbSet Version=\"1\" />", window.Install().Read("proverbs\\(NoName).pbs"));
    EXPECT_FALSE(window.Install().Exists("proverbs\\Default.pbs"));
}

namespace {

// Pages made at the window's start, as before they were made on their first turn,
// while it lives.
struct PagesMadeAtStart {
    explicit PagesMadeAtStart(bool atStart) { TMainForm::MakePagesAtStartForTesting(atStart); }
    ~PagesMadeAtStart() { TMainForm::MakePagesAtStartForTesting(false); }
    PagesMadeAtStart(const PagesMadeAtStart&) = delete;
    PagesMadeAtStart& operator=(const PagesMadeAtStart&) = delete;
};

}  // namespace

// Save & Exit right after the start, with no page turned to (made on its first turn:
// only the first shows), or with every page made at the start.
TEST(SettingsWindowTest, AFullFolderIsSavedUnchanged) {
    for (bool atStart : {false, true}) {
        SCOPED_TRACE(atStart ? "every page made at the start" : "pages made on their first turn");
        const PagesMadeAtStart made(atStart);
        testsupport::SettingsWindow window;
        ASSERT_TRUE(window.InstallDefaultData());
        WriteOptionFiles(window.Install(), false);
        const testsupport::FolderState before = window.State();
        TMainForm* form = window.Open();
        form->SaveAndExitBtn->Click();
        EXPECT_TRUE(window.Ended());
        EXPECT_EQ("", testsupport::DescribeChanges(before, window.State()));
    }
}

// The same files shown by a window whose pages are made as they are first turned to
// and by one whose pages were all made at its start: every control of every page and
// tab, read from outside, is the same.
TEST(SettingsWindowTest, APageMadeOnItsFirstTurnShowsWhatAPageMadeAtStartShows) {
    testsupport::SettingsWindow window;
    ASSERT_TRUE(window.InstallDefaultData());
    WriteOptionFiles(window.Install(), false);
    const testsupport::FolderState before = window.State();
    // Each tab of a tabbed page, each other page, and back to the first.
    const std::pair<int, int> turns[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, -1}, {3, 0},
                                         {3, 1}, {4, -1}, {5, -1}, {1, 1}, {0, 0}};
    const auto visit = [&](TMainForm* form) {
        std::vector<std::vector<std::string>> seen;
        for (const auto& turn : turns) {
            window.TurnTo(turn.first, turn.second);
            seen.push_back(testsupport::SnapshotControls(form->SheetOf(turn.first, std::max(turn.second, 0))->Handle()));
        }
        seen.push_back(testsupport::SnapshotControls(form->Handle()));
        return seen;
    };
    std::vector<std::vector<std::string>> eager, lazy;
    {
        const PagesMadeAtStart made(true);
        eager = visit(window.Open());
    }
    lazy = visit(window.Reopen());
    ASSERT_EQ(eager.size(), lazy.size());
    for (size_t i = 0; i < eager.size(); ++i) {
        SCOPED_TRACE(i < std::size(turns) ? "page " + std::to_string(turns[i].first) + " tab " +
                                                std::to_string(turns[i].second)
                                          : std::string("the whole window"));
        EXPECT_FALSE(eager[i].empty());
        EXPECT_EQ("", testsupport::DescribeSnapshotChanges(eager[i], lazy[i]));
    }
    EXPECT_EQ("", testsupport::DescribeChanges(before, window.State()));  // neither wrote anything
}

namespace {

// A page that counts what the window asks of it, with one box of its own.
class TProbePage : public TSettingsPage {
public:
    using TSettingsPage::TSettingsPage;
    int Creates = 0, Shows = 0, Showings = 0;
    classlib::TCheckBox* Box = nullptr;
    void Shown() override { ++Showings; }

protected:
    void Create(classlib::TTabSheet* sheet) override {
        ++Creates;
        Box = MakeCheckBox(sheet, 8, 8, 100, "Probe", false);
    }
    void Show() override { ++Shows; }
    void Read() override {}
};

}  // namespace

// A page object gets its controls when its page or tab is first turned to, and is
// told each time it is shown; one never turned to is never made.
TEST(SettingsWindowTest, PagesAreMadeOnTheirFirstTurn) {
    testsupport::SettingsWindow window;
    TMainForm* form = window.Open();
    auto* options = form->AddPage<TProbePage>(4);
    auto* mailOptions = form->AddPage<TProbePage>(3, 1);
    auto* about = form->AddPage<TProbePage>(5);
    for (TProbePage* page : {options, mailOptions, about}) EXPECT_FALSE(page->Made());
    EXPECT_EQ(nullptr, form->PageOn(4, 1));

    const struct {
        int page, tab;
        TProbePage* probe;
        int creates, showings;
    } turns[] = {
        {4, -1, options, 1, 1},     // made, then shown
        {3, 0, mailOptions, 0, 0},  // the other tab: nothing
        {3, 1, mailOptions, 1, 1},  // picking the tab makes it
        {0, -1, mailOptions, 1, 1},
        {3, -1, mailOptions, 1, 2},  // the page opens on the tab last picked
        {4, -1, options, 1, 2},      // made once, shown again
    };
    for (const auto& t : turns) {
        SCOPED_TRACE("page " + std::to_string(t.page) + " tab " + std::to_string(t.tab));
        window.TurnTo(t.page, t.tab);
        EXPECT_EQ(t.creates, t.probe->Creates);
        EXPECT_EQ(t.creates, t.probe->Shows);  // each made page shows the copies once
        EXPECT_EQ(t.showings, t.probe->Showings);
        EXPECT_EQ(t.creates > 0, t.probe->Made());
    }
    EXPECT_EQ(form->SheetOf(3, 1), mailOptions->Sheet());
    EXPECT_EQ(form->SheetOf(3, 1)->Handle(), GetParent(mailOptions->Box->Handle()));
    EXPECT_EQ(0, about->Creates);

    // Under the test seam a page is made as it is added, but for the first page's
    // tabs: those LoadAll makes, on the copies just read.
    const PagesMadeAtStart made(true);
    EXPECT_TRUE(form->AddPage<TProbePage>(2)->Made());
    EXPECT_FALSE(form->AddPage<TProbePage>(0, 0)->Made());
    EXPECT_FALSE(form->AddPage<TProbePage>(0, 1)->Made());
}

TEST(SettingsWindowTest, ClosingWithoutSaveChangesNothing) {
    const struct {
        const char* way;
        std::function<void(TMainForm*)> close;
    } ways[] = {
        {"Cancel", [](TMainForm* f) { f->CancelBtn->Click(); }},
        {"close box", [](TMainForm* f) { SendMessageA(f->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"WM_CLOSE", [](TMainForm* f) { PostMessageA(f->Handle(), WM_CLOSE, 0, 0); }},
        {"Alt+F4", [](TMainForm* f) { PostMessageA(f->Handle(), WM_SYSKEYDOWN, VK_F4, 1 | (1 << 29)); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        testsupport::SettingsWindow window;
        ASSERT_TRUE(window.InstallDefaultData());
        WriteOptionFiles(window.Install(), false);
        const testsupport::FolderState before = window.State();
        TMainForm* form = window.Open();
        EXPECT_TRUE(GetWindowLongPtrA(form->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
        window.TurnTo(4);
        TOptionsPage* options = form->Page<TOptionsPage>();
        options->OptEnableEMailCheckerCB->SetChecked(!options->OptEnableEMailCheckerCB->Checked());
        w.close(form);
        window.Pump(100);
        EXPECT_TRUE(window.Ended());
        EXPECT_FALSE(form->Visible());
        EXPECT_FALSE(GetWindowLongPtrA(form->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);  // no drops any more
        EXPECT_EQ("", testsupport::DescribeChanges(before, window.State()));
    }
}

TEST(SettingsWindowTest, FilesThatCannotBeWrittenAreListedAndTheWindowStays) {
    testsupport::SettingsWindow window;
    WriteOptionFiles(window.Install(), true);
    const std::string held = window.Install().Config() + "ZelvoOpts.xml";
    TMainForm* form = window.Open();
    window.TurnTo(4);
    form->Page<TOptionsPage>()->OptEnableEMailCheckerCB->SetChecked(false);
    {
        classlib::FileHandle open(CreateFileA(held.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(open);
        testsupport::DialogAnswerer answerer({"OK"});
        form->SaveAndExitBtn->Click();
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ("Error", answerer.Dialogs()[0].caption);
        EXPECT_NE(std::string::npos, answerer.Dialogs()[0].text.find(held)) << answerer.Dialogs()[0].text;
        EXPECT_EQ(std::string::npos, answerer.Dialogs()[0].text.find("ImgOpts.xml"));
    }
    EXPECT_FALSE(window.Ended());
    CZelvoOptions stored;
    ASSERT_TRUE(stored.LoadFromXMLFile(held));
    EXPECT_TRUE(stored.EnableEmailChecker);  // the held file kept its bytes
    // The others were written; a second try, with the file free, saves it and closes.
    EXPECT_TRUE(classlib::FileExists(window.Install().Config() + "CldOpts.xml"));
    form->SaveAndExitBtn->Click();
    EXPECT_TRUE(window.Ended());
    ASSERT_TRUE(stored.LoadFromXMLFile(held));
    EXPECT_FALSE(stored.EnableEmailChecker);
}

TEST(SettingsWindowTest, MissingFoldersAreMadeOnSave) {
    testsupport::SettingsWindow window;
    testsupport::RemoveTree(window.Install().Config());
    testsupport::RemoveTree(window.Install().Proverbs());
    TMainForm* form = window.Open();
    form->SaveAndExitBtn->Click();
    EXPECT_TRUE(window.Ended());
    for (const char* file : kOptionFiles) EXPECT_TRUE(window.Install().Exists(file)) << file;
    EXPECT_TRUE(window.Install().Exists("proverbs\\(NoName).pbs"));
}

TEST(SettingsWindowTest, FilesThatDoNotLoadAreShownOnceAndKept) {
    testsupport::SettingsWindow window;
    WriteOptionFiles(window.Install(), true);
    const std::string newer = "<ZelvoOptions Version=\"2\"><ShowFlyHint>FALSE</ShowFlyHint></ZelvoOptions>";
    const std::string broken = "<ProverbSet Version=\"1\"><ProverbRec Text=\"cut";
    ASSERT_TRUE(window.Install().Write("config\\ZelvoOpts.xml", newer));
    ASSERT_TRUE(window.Install().Write("config\\CldOpts.xml", "not xml at all <"));
    ASSERT_TRUE(window.Install().Write("proverbs\\Default.pbs", broken));
    TMainForm* form;
    {
        testsupport::DialogAnswerer answerer({"OK"});
        form = window.Open();
        // The Proverbs page tells of its scheme as it shows it, then the frame of the options.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return answerer.Count() == 2; }, 5000));
        const testsupport::DialogInfo scheme = answerer.Dialogs()[0];
        EXPECT_EQ("Error", scheme.caption);
        EXPECT_NE(std::string::npos, scheme.text.find("Parse XML error")) << scheme.text;
        const testsupport::DialogInfo box = answerer.Dialogs()[1];
        EXPECT_EQ("Warning", box.caption);
        EXPECT_NE(std::string::npos, box.text.find(window.Install().Config() + "ZelvoOpts.xml\n    Can't load XML of version: 2"))
            << box.text;
        EXPECT_NE(std::string::npos, box.text.find("CldOpts.xml\n    Parse XML error")) << box.text;
        EXPECT_EQ(std::string::npos, box.text.find("Default.pbs")) << box.text;  // schemes: their pages tell
        window.Pump(100);
        EXPECT_EQ(2u, answerer.Count());
    }
    form->SaveAndExitBtn->Click();
    EXPECT_TRUE(window.Ended());
    EXPECT_EQ(newer, window.Install().Read("config\\ZelvoOpts.xml.bak"));
    EXPECT_EQ("not xml at all <", window.Install().Read("config\\CldOpts.xml.bak"));
    CZelvoOptions saved;
    EXPECT_TRUE(saved.LoadFromXMLFile(window.Install().Config() + "ZelvoOpts.xml"));
    // The scheme list was not touched: its file stays as it was, with no copy.
    EXPECT_EQ(broken, window.Install().Read("proverbs\\Default.pbs"));
    EXPECT_FALSE(window.Install().Exists("proverbs\\Default.pbs.bak"));
    EXPECT_FALSE(window.Install().Exists("config\\ImgOpts.xml.bak"));
}

// A folder where an option or scheme file should be: the box of a file that does not
// load, naming the path and saying a folder stands there; the scheme stays the one
// named (no "(NoName)"), and nothing is written over the folders: a save that would
// write one names it and the window stays.
TEST(SettingsWindowTest, AFolderInAFilesPlaceIsToldAsAFileThatDoesNotLoad) {
    testsupport::SettingsWindow window;
    WriteOptionFiles(window.Install(), true);
    ASSERT_TRUE(WriteSchemeNames(window.Install(), "Default", "Default"));
    const std::string images = window.Install().Config() + "Default.ims";
    const std::string proverbs = window.Install().Proverbs() + "Default.pbs";
    const std::string calendar = window.Install().Config() + "CldOpts.xml";
    ASSERT_TRUE(DeleteFileA(calendar.c_str()));
    for (const std::string& folder : {images, proverbs, calendar}) ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const std::string kFolder = "A folder stands where this file should be.";
    TMainForm* form;
    {
        testsupport::DialogAnswerer answerer({"OK"});
        form = window.Open();
        ASSERT_TRUE(testsupport::PumpUntil([&] { return answerer.Count() == 3; }, 5000));
        window.Pump(100);
        const auto boxes = answerer.Dialogs();
        ASSERT_EQ(3u, boxes.size());
        EXPECT_EQ("Error", boxes[0].caption);
        EXPECT_EQ("The scheme \"Default\" could not be loaded from\n" + images + "\n\n" + kFolder, boxes[0].text);
        EXPECT_EQ("Error", boxes[1].caption);
        EXPECT_EQ("The scheme \"Default\" could not be loaded from\n" + proverbs + "\n\n" + kFolder, boxes[1].text);
        EXPECT_EQ("Warning", boxes[2].caption);
        EXPECT_NE(std::string::npos, boxes[2].text.find(calendar + "\n    " + kFolder)) << boxes[2].text;
    }
    EXPECT_EQ("Default", form->Page<TImagesPage>()->ImgSchemeCB->Text());
    window.TurnTo(1, 0);
    EXPECT_EQ("Default", form->Page<TProverbsPage>()->PvbSchemeCB->Text());
    EXPECT_EQ(0, form->Page<TImagesPage>()->ImgListView->Items().Count());
    {
        // Not a scheme file to delete either.
        testsupport::DialogAnswerer answerer({"OK"});
        form->Page<TImagesPage>()->ImgSchemeDeleteBtn->Click();
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ("The scheme \"Default\" could not be deleted:\n" + images + "\n\n" + kFolder,
                  answerer.Dialogs()[0].text);
    }
    EXPECT_EQ("Default", form->Page<TImagesPage>()->ImgSchemeCB->Text());
    {
        testsupport::DialogAnswerer answerer({"OK"});
        form->SaveAndExitBtn->Click();
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_NE(std::string::npos, answerer.Dialogs()[0].text.find(calendar + "\n    " + kFolder))
            << answerer.Dialogs()[0].text;
    }
    EXPECT_FALSE(window.Ended());
    ASSERT_TRUE(RemoveDirectoryA(calendar.c_str()));
    form->SaveAndExitBtn->Click();
    EXPECT_TRUE(window.Ended());
    for (const std::string& folder : {images, proverbs}) EXPECT_TRUE(classlib::DirectoryExists(folder)) << folder;
    CImageOptions image;
    ASSERT_TRUE(image.LoadFromXMLFile(window.Install().Config() + "ImgOpts.xml"));
    EXPECT_EQ("Default", image.SchemeName);
    CProverbOptions proverb;
    ASSERT_TRUE(proverb.LoadFromXMLFile(window.Install().Config() + "PvbOpts.xml"));
    EXPECT_EQ("Default", proverb.SchemeName);
    EXPECT_FALSE(window.Install().Exists("config\\(NoName).ims"));
    EXPECT_FALSE(window.Install().Exists("proverbs\\(NoName).pbs"));
}

TEST(SettingsWindowTest, SchemeNamesThatAreNoPlainFileNamesAreNeitherReadNorWritten) {
    testsupport::SettingsWindow window;
    WriteOptionFiles(window.Install(), true);
    ASSERT_TRUE(WriteSchemeNames(window.Install(), "..\\outside", "NUL"));
    ASSERT_TRUE(window.Install().Write("outside.ims", "<ImageSet Version=\"1\"><ImageRec ImageFileName=\"x.jpg\" /></ImageSet>"));
    TMainForm* form = window.Open();
    EXPECT_EQ(0, form->Files.CurrentImageSet.Count());
    const testsupport::FolderState before = window.State();
    form->SaveAndExitBtn->Click();
    EXPECT_TRUE(window.Ended());
    // The Images and Proverbs pages name their schemes after their boxes, empty here:
    // "(NoName)".
    EXPECT_EQ("changed: config\\ImgOpts.xml\nchanged: config\\PvbOpts.xml\nadded: config\\(NoName).ims\n"
              "added: proverbs\\(NoName).pbs\n",
              testsupport::DescribeChanges(before, window.State()));
}

TEST(SettingsWindowTest, SaveAndPreviewRunsTheLauncherInProcess) {
    launchertest::LauncherStateGuard state;
    launchertest::WallpaperGuard wallpaper;
    testsupport::SettingsWindow window;
    ASSERT_TRUE(window.InstallDefaultData());
    WriteOptionFiles(window.Install(), true);
    for (int i = 0; i < 4; ++i) state.Value(i).Remove();
    classlib::DeleteFile(wallpaper.Target());
    TMainForm* form = window.Open();
    window.TurnTo(4);
    form->Page<TOptionsPage>()->OptMinimizeAllWhenPreviewCB->SetChecked(false);
    form->Page<TOptionsPage>()->OptEnableWallpaperCalendarRenderCB->SetChecked(false);  // saved first, then used
    form->SaveAndPreviewBtn->Click();
    EXPECT_FALSE(window.Ended());
    EXPECT_TRUE(form->Visible());
    CZelvoOptions saved;
    ASSERT_TRUE(saved.LoadFromXMLFile(window.Install().Config() + "ZelvoOpts.xml"));
    EXPECT_FALSE(saved.EnableCalendarRender);
    EXPECT_TRUE(classlib::FileExists(wallpaper.Target()));
    EXPECT_TRUE(classlib::SameText(wallpaper.Target(),
                                   testsupport::ReadRegistryString(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper")));
    DWORD type = 0;
    std::string bytes;
    EXPECT_TRUE(testsupport::ReadRegistryValue(HKEY_CURRENT_USER, launchertest::kStateKey, "LastChgImgIndex", type, bytes));
    EXPECT_FALSE(FindWindowA(nullptr, "Command Launcher"));
    EXPECT_FALSE(window.Install().Exists("TmpWPImg.BMP"));

    // A save that fails runs no preview.
    classlib::DeleteFile(wallpaper.Target());
    {
        classlib::FileHandle open(CreateFileA((window.Install().Config() + "ZelvoOpts.xml").c_str(), GENERIC_READ,
                                              FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        testsupport::DialogAnswerer answerer({"OK"});
        form->SaveAndPreviewBtn->Click();
        EXPECT_EQ(1u, answerer.Count());
    }
    EXPECT_FALSE(classlib::FileExists(wallpaper.Target()));
}

TEST(SettingsWindowTest, PageButtonsSwitchPageAndTitle) {
    testsupport::SettingsWindow window;
    TMainForm* form = window.Open();
    EXPECT_EQ(0, form->MainPageControl->ActivePageIndex());
    EXPECT_EQ("Images", form->TitlePanel->Caption());
    EXPECT_TRUE(form->SpeedButton1->Down());
    for (auto* pages : {form->ImagesPageControl, form->ProverbsPageControl, form->EMChkPageControl})
        EXPECT_EQ(0, pages->ActivePageIndex());
    // The "Image Options" tab, made as it is first turned to, opens on its pane picture.
    window.TurnTo(0, 1);
    EXPECT_EQ(0, form->Page<TImageOptionsPage>()->ImgOptGlassPanePageControl->ActivePageIndex());
    window.TurnTo(0, 0);
    const struct {
        classlib::TSpeedButton* button;
        const char* caption;
        const char* title;
    } rows[] = {{form->SpeedButton6, "Calendar", "Calender"}, {form->SpeedButton5, "EMail CHK", "EMail Checker"},
                {form->SpeedButton2, "Options", "Options"},    {form->SpeedButton3, "About", "About"},
                {form->SpeedButton4, "Proverbs", "Proverbs"},  {form->SpeedButton1, "Images", "Images"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.caption);
        EXPECT_EQ(r.caption, r.button->Caption());
        testsupport::ClickOn(r.button);  // as a user does: the button panel hears the mouse
        EXPECT_EQ(r.button->Tag, form->MainPageControl->ActivePageIndex());
        EXPECT_EQ(r.title, form->TitlePanel->Caption());
        EXPECT_TRUE(r.button->Down());
        int down = 0;
        for (auto* b : {form->SpeedButton1, form->SpeedButton2, form->SpeedButton3, form->SpeedButton4,
                        form->SpeedButton5, form->SpeedButton6})
            down += b->Down();
        EXPECT_EQ(1, down);
    }
    // Any other sender, or a tag out of range, changes nothing.
    form->PageImagesBtnClick(form->CancelBtn);
    form->PageImagesBtnClick(nullptr);
    form->SpeedButton2->Tag = 6;
    form->PageImagesBtnClick(form->SpeedButton2);
    EXPECT_EQ(0, form->MainPageControl->ActivePageIndex());
    EXPECT_EQ("Images", form->TitlePanel->Caption());
}

TEST(SettingsWindowTest, FillComboWithFilesListsOwnExtensionsAndRunsTheHandlerOnce) {
    testsupport::SettingsWindow window;
    TMainForm* form = window.Open();
    testsupport::ScratchDir dir;
    for (const char* name : {"b.ims", "Alpha.IMS", "c.imsx", "g.ims~", "d.ims.bak"}) dir.Write(name, "x");
    ASSERT_TRUE(CreateDirectoryA(dir.File("folder.ims").c_str(), nullptr));
    auto* combo = new classlib::TComboBox(form->TabSheet_Images);
    std::vector<std::string> calls;
    combo->OnChange = [&](classlib::TObject* sender) {
        calls.push_back(sender ? "sender" : combo->Text());
    };
    auto items = [&] {
        std::vector<std::string> all;
        for (int i = 0; i < combo->Count(); ++i) all.push_back(combo->Item(i));
        std::sort(all.begin() + (combo->Count() && combo->Item(0) == "(None)" ? 1 : 0), all.end());
        return all;
    };
    const struct {
        const char* name;
        bool addNone;
        std::string folder;
        std::vector<std::string> items;
        const char* selected;
    } rows[] = {
        {"ALPHA", false, dir.Path(), {"Alpha", "b"}, "Alpha"},
        {"missing", false, dir.Path(), {"Alpha", "b"}, nullptr},  // the first found
        {"", true, dir.Path(), {"(None)", "Alpha", "b"}, "(None)"},
        {"b", true, dir.Path(), {"(None)", "Alpha", "b"}, "b"},
        {"x", true, dir.File("empty\\"), {"(None)"}, "(None)"},
        {"x", false, dir.File("empty\\"), {}, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.name) + (r.addNone ? " with (None)" : ""));
        calls.clear();
        form->FillComboWithFiles(combo, ".ims", r.name, r.addNone, r.folder);
        EXPECT_EQ(r.items, items());
        ASSERT_EQ(1u, calls.size());  // once, with no sender, after the fill
        EXPECT_EQ(r.selected ? std::string(r.selected) : combo->Item(0), calls[0]);
        EXPECT_TRUE(combo->OnChange != nullptr);
    }
}

TEST(SettingsWindowTest, SelectionHintsAreSilentThreeTimes) {
    TMainForm::ResetRunStateForTesting();
    testsupport::SettingsWindow window;
    TMainForm* form = window.Open();
    testsupport::DialogAnswerer answerer({"OK"});
    for (int i = 0; i < 3; ++i) form->ShowSelectionHint("Hint:\nPlease select an image in the list!");
    EXPECT_EQ(0u, answerer.Count());
    form->ShowSelectionHint("Hint:\nPlease select an image in the list!");
    form->ShowSelectionHint("Hint:\nPlease select a proverb in the list!");
    ASSERT_EQ(2u, answerer.Count());
    EXPECT_EQ("Information", answerer.Dialogs()[0].caption);
    EXPECT_EQ("Hint:\nPlease select an image in the list!", answerer.Dialogs()[0].text);
    EXPECT_EQ("Hint:\nPlease select a proverb in the list!", answerer.Dialogs()[1].text);
    TMainForm::ResetRunStateForTesting();
}

TEST(SettingsWindowTest, HintAndFlashShowsTheBoxThenFlashesTheButton) {
    testsupport::SettingsWindow window;
    TMainForm* form = window.Open();
    std::vector<classlib::TColor> colours;
    classlib::TTimer timer(nullptr);
    timer.SetInterval(20);
    timer.OnTimer = [&](classlib::TObject*) {
        if (colours.empty() || colours.back() != form->CancelBtn->Font().Color) colours.push_back(form->CancelBtn->Font().Color);
    };
    bool disabledMeanwhile = false;
    classlib::TTimer probe(nullptr);
    probe.SetInterval(50);
    probe.OnTimer = [&](classlib::TObject*) { disabledMeanwhile |= !form->Enabled(); };
    testsupport::DialogAnswerer answerer({"OK"});
    form->ShowHintAndFlash(form->CancelBtn, "Press \"Add\" button.");
    ASSERT_EQ(1u, answerer.Count());
    EXPECT_EQ("Information", answerer.Dialogs()[0].caption);
    EXPECT_EQ("Press \"Add\" button.", answerer.Dialogs()[0].text);
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(form->Enabled());
    EXPECT_TRUE(form->CancelBtn->Focused());
    EXPECT_NE(colours.end(), std::find(colours.begin(), colours.end(), classlib::clRed));
    EXPECT_NE(classlib::clRed, form->CancelBtn->Font().Color);
}

namespace {
COLORREF RowBackground(classlib::TListView* view, int row) {
    RECT rect{};
    rect.left = LVIR_BOUNDS;
    SendMessageA(view->Handle(), LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
    classlib::TBitmap picture(view->ClientWidth(), view->ClientHeight());
    SendMessageA(view->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(picture.Canvas().Handle()),
                 PRF_CLIENT | PRF_ERASEBKGND);
    // Right of any text, clear of the grid lines.
    const std::uint32_t p = picture.Pixel32(rect.right - 4, (rect.top + rect.bottom) / 2);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}
}  // namespace

TEST(SettingsWindowTest, RowsAlternateTheirColoursInEveryList) {
    testsupport::SettingsWindow window;
    TMainForm* form = window.Open();
    window.TurnTo(1, 0);
    // No selection keepers: the rows show their own colours.
    form->Page<TImagesPage>()->ImgListView->OnChange = nullptr;
    form->Page<TProverbsPage>()->PvbListView->OnChange = nullptr;
    window.TurnTo(3, 0);
    window.TurnTo(0, 0);
    TMailAccountsPage* accounts = form->Page<TMailAccountsPage>();
    accounts->EMCListView->OnChange = nullptr;
    for (int i = 0; i < 3; ++i) {
        form->Page<TImagesPage>()->ImageListManager->AddItem(new CImageRec("pic" + std::to_string(i) + ".jpg"));
        form->Page<TProverbsPage>()->ProverbListManager->AddItem(new CProverbRec("p" + std::to_string(i), ""));
        accounts->AccountListManager->AddItem(new CEmailAcntRec("t", "s", "u", "p", 110, true));
    }
    window.Pump(50);
    for (classlib::TListView* view :
         {form->Page<TImagesPage>()->ImgListView, form->Page<TProverbsPage>()->PvbListView, accounts->EMCListView}) {
        EXPECT_EQ(RGB(0xFF, 0xFA, 0xF5), RowBackground(view, 0));
        EXPECT_EQ(RGB(0xF5, 0xFA, 0xFF), RowBackground(view, 1));
        EXPECT_EQ(RGB(0xFF, 0xFA, 0xF5), RowBackground(view, 2));
    }
}

TEST(SettingsWindowTest, MovesKeepEveryMarkWithItsRecord) {
    testsupport::SettingsWindow window;
    window.Open();
    // The page made, then left: its list works unseen, as before.
    window.TurnTo(3, 0);
    window.TurnTo(0, 0);
    TMailAccountsPage* accounts = window.Form()->Page<TMailAccountsPage>();
    classlib::TListView* view = accounts->EMCListView;
    std::vector<CEmailAcntRec*> records;
    for (const char* title : {"A", "B", "C"}) {
        records.push_back(new CEmailAcntRec(title, "pop." + std::string(title), "u", "p", 110, true));
        accounts->AccountListManager->AddItem(records.back())->SetChecked(std::string(title) != "B");
    }
    std::vector<std::string> selections;
    view->OnSelectItem = [&](classlib::TObject*, classlib::TListItem* item, bool selected) {
        if (selected) selections.push_back(item->Caption());
    };
    int changes = 0;
    view->OnChange = [&](classlib::TObject*, classlib::TListItem*, classlib::TItemChange) { ++changes; };
    auto order = [&] {
        std::string s;
        for (int i = 0; i < view->Items().Count(); ++i) {
            classlib::TListItem* item = view->Items()[i];
            EXPECT_EQ(item->Caption(), static_cast<CEmailAcntRec*>(item->Data())->Title);
            EXPECT_EQ(item->SubItem(0), static_cast<CEmailAcntRec*>(item->Data())->POP3Server);
            s += item->Caption() + (item->Checked() ? "+" : "-");
        }
        return s;
    };
    EXPECT_FALSE(MoveListItemUp(view));  // nothing selected
    view->Items()[0]->SetSelected(true);
    EXPECT_FALSE(MoveListItemUp(view));
    selections.clear();
    changes = 0;
    EXPECT_TRUE(MoveListItemDown(view));
    EXPECT_EQ("B-A+C+", order());
    EXPECT_EQ(std::vector<std::string>{"A"}, selections);  // for the moved item in its new place
    EXPECT_EQ(1, view->Selected()->Index());
    EXPECT_TRUE(MoveListItemDown(view));
    EXPECT_EQ("B-C+A+", order());
    EXPECT_FALSE(MoveListItemDown(view));
    EXPECT_TRUE(MoveListItemUp(view));
    EXPECT_TRUE(MoveListItemUp(view));
    EXPECT_EQ("A+B-C+", order());
    EXPECT_EQ(records[0], view->Items()[0]->Data());
    EXPECT_TRUE(view->OnChange != nullptr);
    view->OnChange = nullptr;
    view->OnSelectItem = nullptr;
}

// At the ends of a list of 10,000 accounts, Up, Down and Remove keep each record
// with its item, row and check mark; every other row stays as it was.
TEST(SettingsWindowTest, EndsOfALongListKeepRecordsAndMarks) {
    testsupport::SettingsWindow window;
    window.Open();
    // The page made, then left: its list works unseen, as before.
    window.TurnTo(3, 0);
    window.TurnTo(0, 0);
    TMailAccountsPage* accounts = window.Form()->Page<TMailAccountsPage>();
    classlib::TListView* view = accounts->EMCListView;
    const int count = 10000;
    for (int i = 0; i < count; ++i)
        accounts->AccountListManager->AddItem(new CEmailAcntRec("A" + std::to_string(i), "pop", "u", "p", 110, true))
            ->SetChecked(i % 3 == 0);
    std::vector<std::string> expected;  // titles in row order
    for (int i = 0; i < count; ++i) expected.push_back("A" + std::to_string(i));
    auto check = [&](const char* after) {
        ASSERT_EQ(expected.size(), static_cast<size_t>(view->Items().Count())) << after;
        for (int i = 0; i < view->Items().Count(); ++i) {
            classlib::TListItem* item = view->Items()[i];
            const auto* record = static_cast<const CEmailAcntRec*>(item->Data());
            LVITEMA row{};
            row.mask = LVIF_PARAM;
            row.iItem = i;
            SendMessageA(view->Handle(), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&row));
            ASSERT_EQ(reinterpret_cast<LPARAM>(item), row.lParam) << after << ", row " << i;
            ASSERT_EQ(expected[static_cast<size_t>(i)], record->Title) << after << ", row " << i;
            ASSERT_EQ(record->Title, item->Caption()) << after;
            ASSERT_EQ(std::stoi(record->Title.substr(1)) % 3 == 0, item->Checked()) << after << ", " << record->Title;
        }
    };
    view->Items()[count - 1]->SetSelected(true);
    accounts->EMCDownBtnClick(nullptr);  // already last
    check("Down on the last");
    accounts->EMCUpBtnClick(nullptr);
    std::swap(expected[count - 1], expected[count - 2]);
    check("Up from the last");
    EXPECT_EQ(count - 2, view->Selected()->Index());
    view->Items()[0]->SetSelected(true);
    accounts->EMCUpBtnClick(nullptr);  // already first
    accounts->EMCDownBtnClick(nullptr);
    std::swap(expected[0], expected[1]);
    check("Down from the first");
    view->Items()[0]->SetSelected(true);
    {
        testsupport::DialogAnswerer answerer({"Yes"});
        accounts->EMCRemoveBtnClick(nullptr);  // the reminder first
    }
    expected.erase(expected.begin());
    check("Remove of the first");
    EXPECT_EQ(0, view->Selected()->Index());
    view->Items()[view->Items().Count() - 1]->SetSelected(true);
    accounts->EMCRemoveBtnClick(nullptr);
    expected.pop_back();
    check("Remove of the last");
    EXPECT_EQ(view->Items().Count() - 1, view->Selected()->Index());
}

// Dropped files reach the window's handler, which releases the drop.
TEST(SettingsWindowTest, ADropIsTakenAndReleased) {
    testsupport::SettingsWindow window;
    TMainForm* form = window.Open();
    const char names[] = "C:\\x.jpg\0\0";
    HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + sizeof names);
    ASSERT_NE(nullptr, drop);
    auto* files = static_cast<DROPFILES*>(GlobalLock(drop));
    files->pFiles = sizeof(DROPFILES);
    memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), names, sizeof names);
    GlobalUnlock(drop);
    ASSERT_NE(0u, GlobalSize(drop));
    SendMessageA(form->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    EXPECT_EQ(0u, GlobalSize(drop));  // freed by DragFinish
}

// --- The keyboard after page and tab turns, on the running program.

namespace {

// Every turn a user makes: each page button and each tab (the glass pane's inside
// the Image Options tab too), in an order that makes every page on its first turn.
struct Turn {
    const char* what;
    int page;
    int tab;           // of the page's own tabs; -1: the button alone
    int glassPaneTab;  // of the glass pane's tabs; -1: none
};
const Turn kTurns[] = {
    {"Images", 0, -1, -1},       {"Image Options", 0, 1, -1}, {"Preview", 0, 1, 1},
    {"GlassPane", 0, 1, 0},      {"Images tab", 0, 0, -1},    {"Proverbs", 1, -1, -1},
    {"Proverb Options", 1, 1, -1}, {"Proverbs tab", 1, 0, -1}, {"Calendar", 2, -1, -1},
    {"EMail CHK", 3, -1, -1},    {"EMail CHK Options", 3, 1, -1}, {"EMail Accounts", 3, 0, -1},
    {"Options", 4, -1, -1},      {"About", 5, -1, -1},
};

// Makes the turn as the mouse does: the page's button, then the tabs asked.
bool MakeTurn(outsidesettings::RunningWindow& window, const Turn& turn) {
    if (!window.TurnToPage(turn.page)) return false;
    if (turn.tab >= 0 && !window.PickTab(window.TabControls().front(), turn.tab)) return false;
    if (turn.glassPaneTab >= 0) {
        const std::vector<HWND> tabs = window.TabControls();
        if (tabs.size() < 2 || !window.PickTab(tabs[1], turn.glassPaneTab)) return false;
    }
    return true;
}

// Where a user sees the focus: a control of the window, shown and enabled.
std::string FocusFault(const outsidesettings::RunningWindow& window) {
    const HWND focus = window.Focus();
    if (!focus) return "no focus";
    if (focus == window.Form()) return "the focus on the window itself";
    if (GetAncestor(focus, GA_ROOT) != window.Form()) return "the focus outside the window";
    if (!outsidesettings::ShownAndEnabled(focus))
        return "the focus on a hidden or disabled " + outsidewindow::ClassOf(focus) + " \"" +
               outsidewindow::TextOf(focus) + "\"";
    return "";
}

}  // namespace

// From every turn, each key a user may press next: the window goes on answering, the
// focus stays where it can be seen, and Cancel then leaves every file as it was. The
// keys that save are the next test's; Space on the Cancel button (where the focus is
// on a page with nothing to focus) closes the window as a click does, and the run
// goes on in a window started again.
TEST(SettingsWindowKeysTest, NoKeyAfterATurnStopsTheWindowOrFindsTheFocusHidden) {
    launchertest::LauncherStateGuard state;      // Apply and Clear run the launcher
    launchertest::WallpaperGuard wallpaper;
    testsupport::SettingsWindow guards;          // install path and start-up shortcut put back
    ASSERT_TRUE(guards.InstallDefaultData());
    ASSERT_FALSE(guards.Install().CopyProgram("zelvocfg.exe").empty());
    const testsupport::FolderState before = guards.State();
    std::unique_ptr<outsidesettings::RunningWindow> window;
    std::unique_ptr<testsupport::DialogAnswerer> answerer;
    auto start = [&] {
        answerer.reset();
        window.reset(new outsidesettings::RunningWindow(guards.Install()));
        // Every box a key opens is refused: No, else closed (Cancel).
        answerer.reset(new testsupport::DialogAnswerer({"No"}, window->Boxes()));
        return window->Started();
    };
    std::vector<outsidesettings::Key> keys;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (letter != 'P' && letter != 'X') keys.push_back({static_cast<WORD>(letter), false, true});
    for (int key : {VK_SPACE, VK_RETURN, VK_ESCAPE, int{'7'}, VK_TAB}) keys.push_back({static_cast<WORD>(key)});
    keys.push_back({VK_TAB, true});
    ASSERT_TRUE(start());
    for (const Turn& turn : kTurns) {
        SCOPED_TRACE(turn.what);
        ASSERT_TRUE(MakeTurn(*window, turn));
        EXPECT_EQ("", FocusFault(*window)) << "after the turn";
        for (const outsidesettings::Key& key : keys) {
            SCOPED_TRACE(key.Name());
            const std::string focused = outsidewindow::TextOf(window->Focus());
            window->Press(key);
            if (key.key == VK_SPACE && focused == "Cancel") {
                ASSERT_TRUE(window->Process().Wait(15000));
                EXPECT_EQ("", testsupport::DescribeChanges(before, guards.State()));
                ASSERT_TRUE(start());
                ASSERT_TRUE(MakeTurn(*window, turn));
                continue;
            }
            ASSERT_TRUE(window->Settle()) << "the window stopped answering";
            EXPECT_EQ("", FocusFault(*window));
            EXPECT_EQ(framelayout::kPageCaptions[turn.page], window->Title());
        }
    }
    ASSERT_TRUE(window->Cancel());
    EXPECT_EQ("", testsupport::DescribeChanges(before, guards.State()));
}

// Alt+P and Alt+X from every turn do what their buttons do: each writes the files that
// Save & Exit clicked writes; Save & Preview then previews and the window stays, the
// focus where it can be seen; Save & Exit ends the program. Every run starts on the
// same folder (the schemes keep whole paths).
TEST(SettingsWindowKeysTest, TheSaveKeysDoWhatTheirButtonsDoFromEveryTurn) {
    launchertest::LauncherStateGuard state;
    launchertest::WallpaperGuard wallpaper;
    testsupport::SettingsWindow guards;
    ASSERT_TRUE(guards.InstallDefaultData());
    ASSERT_FALSE(guards.Install().CopyProgram("zelvocfg.exe").empty());
    const testsupport::FolderState before = guards.State();
    auto putBack = [&] {
        for (const auto& entry : guards.State())
            if (!before.count(entry.first)) classlib::DeleteFile(guards.Install().File(entry.first));
        for (const auto& entry : before)
            if (entry.first.back() != '\\') guards.Install().Write(entry.first, entry.second);
        classlib::DeleteFile(wallpaper.Target());
    };
    testsupport::FolderState saved;
    {
        outsidesettings::RunningWindow window(guards.Install());
        ASSERT_TRUE(window.Started());
        ASSERT_TRUE(window.ClickButton("Save && E&xit"));
        ASSERT_TRUE(window.Process().Wait(15000));
        saved = guards.State();
        ASSERT_TRUE(saved.count("config\\ZelvoOpts.xml"));  // no option file before
    }
    for (const Turn& turn : kTurns) {
        SCOPED_TRACE(turn.what);
        putBack();
        ASSERT_EQ("", testsupport::DescribeChanges(before, guards.State()));
        outsidesettings::RunningWindow window(guards.Install());
        ASSERT_TRUE(window.Started());
        testsupport::DialogAnswerer answerer({"OK"}, window.Boxes());
        ASSERT_TRUE(MakeTurn(window, turn));
        // Where the page has a "&P" of its own (a position group), the first Alt+P goes
        // there and the next to the button, as in any dialog.
        for (int press = 0; press < 2 && !testsupport::DescribeChanges(saved, guards.State()).empty(); ++press) {
            window.Press({'P', false, true});
            ASSERT_TRUE(window.Settle()) << "Alt+P: the window stopped answering";
            EXPECT_EQ("", FocusFault(window));
            EXPECT_EQ(framelayout::kPageCaptions[turn.page], window.Title());
        }
        EXPECT_EQ("", testsupport::DescribeChanges(saved, guards.State())) << "Alt+P";
        EXPECT_TRUE(classlib::FileExists(wallpaper.Target())) << "Alt+P: no preview";
        classlib::DeleteFile(guards.Install().File("config\\ZelvoOpts.xml"));  // for Alt+X to write again
        window.Press({'X', false, true});
        ASSERT_TRUE(window.Process().Wait(15000)) << "Alt+X: the program did not end";
        EXPECT_EQ("", testsupport::DescribeChanges(saved, guards.State())) << "Alt+X";
        EXPECT_EQ(0u, answerer.Count());
    }
}

namespace {

struct Stop {
    const char* name;
    classlib::TControl* control;
};

// Each page's controls that can take the focus, in the order the page lists them; a
// radio group's buttons each, of which Tab visits the checked one.
std::vector<Stop> PageOrder(TMainForm* f, int page, int tab) {
    if (page == 0 && tab == 0) {
        TImagesPage* p = f->Page<TImagesPage>();
        return {{"ImgSchemeCB", p->ImgSchemeCB},         {"ImgSchemeNewBtn", p->ImgSchemeNewBtn},
                {"ImgSchemeSaveBtn", p->ImgSchemeSaveBtn}, {"ImgSchemeDeleteBtn", p->ImgSchemeDeleteBtn},
                {"ImgListView", p->ImgListView},         {"ImgApplyWallpaperBtn", p->ImgApplyWallpaperBtn},
                {"ImgClearWallpaperBtn", p->ImgClearWallpaperBtn}, {"ImgWSCenterRB", p->ImgWSCenterRB},
                {"ImgWSTileRB", p->ImgWSTileRB},         {"ImgWSStretchRB", p->ImgWSStretchRB},
                {"ImgWSBestFitRB", p->ImgWSBestFitRB},   {"ImgWSAutoRB", p->ImgWSAutoRB},
                {"ImgRemoveBtn", p->ImgRemoveBtn},       {"ImgRemoveAllBtn", p->ImgRemoveAllBtn},
                {"ImgAddBtn", p->ImgAddBtn}};
    }
    if (page == 0) {
        TImageOptionsPage* p = f->Page<TImageOptionsPage>();
        const TFrequencyGroup& q = p->Frequency;
        return {{"Sequential", p->ImgOptChgOdrRG->Button(0)}, {"Random", p->ImgOptChgOdrRG->Button(1)},
                {"StartupRB", q.StartupRB},                   {"PeriodicalRB", q.PeriodicalRB},
                {"CountEdit", q.CountEdit},                   {"PeriodUnitCB", q.PeriodUnitCB},
                {"SpecifiedDayRB", q.SpecifiedDayRB},         {"DayUnitCB", q.DayUnitCB},
                {"DayEdit", q.DayEdit},                       {"ImgOptGlassPaneCB", p->ImgOptGlassPaneCB},
                {"ImgOptAlphaTB", p->ImgOptAlphaTB},          {"ImgOptDefaultImageFolderEdit", p->ImgOptDefaultImageFolderEdit},
                {"ImgOptBrowseDefaultImageFolderBtn", p->ImgOptBrowseDefaultImageFolderBtn},
                {"ImgOptGrayScaleCB", p->ImgOptGrayScaleCB},  {"ImgOptResetToDefaultBtn", p->ImgOptResetToDefaultBtn}};
    }
    if (page == 1 && tab == 0) {
        TProverbsPage* p = f->Page<TProverbsPage>();
        return {{"PvbSchemeCB", p->PvbSchemeCB},     {"PvbSchemeNewBtn", p->PvbSchemeNewBtn},
                {"PvbSchemeSaveBtn", p->PvbSchemeSaveBtn}, {"PvbSchemeDeleteBtn", p->PvbSchemeDeleteBtn},
                {"PvbListView", p->PvbListView},     {"PvbRemoveBtn", p->PvbRemoveBtn},
                {"PvbRemoveAllBtn", p->PvbRemoveAllBtn}, {"PvbResetBtn", p->PvbResetBtn},
                {"PvbAddBtn", p->PvbAddBtn},         {"PvbModifyBtn", p->PvbModifyBtn},
                {"PvbTextMemo", p->PvbTextMemo},     {"PvbOriginMemo", p->PvbOriginMemo}};
    }
    if (page == 1) {
        TProverbOptionsPage* p = f->Page<TProverbOptionsPage>();
        const TFrequencyGroup& q = p->Frequency;
        return {{"Sequential", p->PvbOptChangeSequencyRG->Button(0)}, {"Random", p->PvbOptChangeSequencyRG->Button(1)},
                {"None", p->PvbOptEffectTypeRG->Button(0)},           {"Shadowed", p->PvbOptEffectTypeRG->Button(1)},
                {"PvbOptShadowDistanceEdit", p->PvbOptShadowDistanceEdit}, {"StartupRB", q.StartupRB},
                {"PeriodicalRB", q.PeriodicalRB},                     {"CountEdit", q.CountEdit},
                {"PeriodUnitCB", q.PeriodUnitCB},                     {"SpecifiedDayRB", q.SpecifiedDayRB},
                {"DayUnitCB", q.DayUnitCB},                           {"DayEdit", q.DayEdit},
                {"SameAsImageRB", q.SameAsImageRB},                   {"PvbOptRectWidthEdit", p->PvbOptRectWidthEdit},
                {"PvbOptMarginEdit", p->PvbOptMarginEdit},
                {"PvbOptReservedBottomMarginEdit", p->PvbOptReservedBottomMarginEdit},
                {"PvbOptShowOriginCB", p->PvbOptShowOriginCB},        {"PvbOptAntiAliasCB", p->PvbOptAntiAliasCB},
                {"PvbOptResetToDefaultBtn", p->PvbOptResetToDefaultBtn}};
    }
    if (page == 2) {
        TCalendarPage* p = f->Page<TCalendarPage>();
        return {{"CldTextFontBnt", p->CldTextFontBnt},     {"CldWeekNumCB", p->CldWeekNumCB},
                {"CldShowTodayCB", p->CldShowTodayCB},     {"CldShowTodayCircleCB", p->CldShowTodayCircleCB},
                {"CldMarginToImageEdit", p->CldMarginToImageEdit},
                {"CldReservedBottomMarginEdit", p->CldReservedBottomMarginEdit},
                {"None", p->CldEffectRG->Button(0)},      {"Shadowed", p->CldEffectRG->Button(1)},
                {"Blend", p->CldEffectRG->Button(2)},     {"CldShadowDistanceEdit", p->CldShadowDistanceEdit},
                {"CldBlendTransparencyCB", p->CldBlendTransparencyCB}, {"CldBlendAlphaTB", p->CldBlendAlphaTB},
                {"CldResetToDefaultBtn", p->CldResetToDefaultBtn}};
    }
    if (page == 3 && tab == 0) {
        TMailAccountsPage* p = f->Page<TMailAccountsPage>();
        return {{"EMCListView", p->EMCListView},   {"EMCPOP3ServerEdit", p->EMCPOP3ServerEdit},
                {"EMCUserIDEdit", p->EMCUserIDEdit}, {"EMCPasswordEdit", p->EMCPasswordEdit},
                {"EMCTitleEdit", p->EMCTitleEdit}, {"EMCPortEdit", p->EMCPortEdit},
                {"EMCRemoveBtn", p->EMCRemoveBtn}, {"EMCResetBtn", p->EMCResetBtn},
                {"EMCAddBtn", p->EMCAddBtn},       {"EMCModifyBtn", p->EMCModifyBtn}};
    }
    if (page == 3) {
        TMailOptionsPage* p = f->Page<TMailOptionsPage>();
        return {{"EMCOptTimeOutEdit", p->EMCOptTimeOutEdit},
                {"Don't check", p->EMCOptMethodOfCheckGB->Button(0)},
                {"Check", p->EMCOptMethodOfCheckGB->Button(1)},
                {"EMCOptLaunchEmailClientCB", p->EMCOptLaunchEmailClientCB},
                {"EMCOptLaunchSpecifiedProgramCB", p->EMCOptLaunchSpecifiedProgramCB},
                {"EMCOptSpecifiedProgramEdit", p->EMCOptSpecifiedProgramEdit},
                {"EMCOptBrowseSpecifiedProgramBtn", p->EMCOptBrowseSpecifiedProgramBtn},
                {"EMCOptPlaySoundCB", p->EMCOptPlaySoundCB},
                {"EMCOptSoundCB", p->EMCOptSoundCB},
                {"EMCOptPlaySoundBtn", p->EMCOptPlaySoundBtn},
                {"EMCOptPopUpMessageDialogCB", p->EMCOptPopUpMessageDialogCB},
                {"EMCOptResetToDefaultBtn", p->EMCOptResetToDefaultBtn}};
    }
    if (page == 4) {
        TOptionsPage* p = f->Page<TOptionsPage>();
        return {{"OptEnableWallpaperChangerCB", p->OptEnableWallpaperChangerCB},
                {"OptEnableWallpaperProverbRenderCB", p->OptEnableWallpaperProverbRenderCB},
                {"OptEnableWallpaperCalendarRenderCB", p->OptEnableWallpaperCalendarRenderCB},
                {"OptEnableEMailCheckerCB", p->OptEnableEMailCheckerCB},
                {"OptEnableDesktopOptionsCB", p->OptEnableDesktopOptionsCB},
                {"OptChangerHideOnRunCB", p->OptChangerHideOnRunCB},
                {"OptHideChangerWhenCheckEMailCB", p->OptHideChangerWhenCheckEMailCB},
                {"OptMinimizeAllWhenPreviewCB", p->OptMinimizeAllWhenPreviewCB},
                {"OptMiscShowFlyHintCB", p->OptMiscShowFlyHintCB},
                {"OptHideAllIconsCB", p->OptHideAllIconsCB},
                {"OptEnableDesktopCB", p->OptEnableDesktopCB},
                {"OptTransparentIconTextCB", p->OptTransparentIconTextCB},
                {"OptDesktopOptionsApplyNowBtn", p->OptDesktopOptionsApplyNowBtn},
                {"OptScrWaitTimeEdit", p->OptScrWaitTimeEdit},
                {"OptScrWaitTimeUnitCB", p->OptScrWaitTimeUnitCB},
                {"OptScrTransitionCLB", p->OptScrTransitionCLB},
                {"OptResetToDefaultBtn", p->OptResetToDefaultBtn}};
    }
    return {};  // About: nothing takes the focus
}

}  // namespace

// Tab from the first control of each page and tab walks the page's controls in its
// order (those shown and enabled; of a radio group the checked button), the three
// buttons at the bottom, and back to where it began; Shift+Tab the same way back.
// The proverb boxes let Tab go on. On the defaults, and on options that enable
// other controls (a change period, a program to launch...).
TEST(SettingsWindowKeysTest, TabWalksThePageShownInItsOrder) {
    for (bool defaults : {true, false}) {
        SCOPED_TRACE(defaults ? "defaults" : "other options");
        testsupport::SettingsWindow window;
        ASSERT_TRUE(window.InstallDefaultData());
        WriteOptionFiles(window.Install(), defaults);
        TMainForm* form = window.Open();
        SetForegroundWindow(form->Handle());
        const struct {
            int page, tab;
        } turns[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, -1}, {3, 0}, {3, 1}, {4, -1}, {5, -1}};
        for (const auto& t : turns) {
            SCOPED_TRACE(testing::Message() << "page " << t.page << " tab " << t.tab);
            window.TurnTo(t.page, t.tab);
            std::vector<Stop> stops;
            for (const Stop& s : PageOrder(form, t.page, t.tab)) {
                ASSERT_TRUE(s.control) << s.name;
                auto* radio = dynamic_cast<classlib::TRadioButton*>(s.control);
                if (outsidesettings::ShownAndEnabled(s.control->Handle()) && (!radio || radio->Checked()))
                    stops.push_back(s);
            }
            for (const Stop& s : std::vector<Stop>{{"CancelBtn", form->CancelBtn},
                                                   {"SaveAndPreviewBtn", form->SaveAndPreviewBtn},
                                                   {"SaveAndExitBtn", form->SaveAndExitBtn}})
                stops.push_back(s);
            auto focused = [&] {
                const HWND focus = GetFocus();
                for (const Stop& s : stops)
                    if (s.control->Handle() == focus) return std::string(s.name);
                return std::string(focus ? "another window" : "none");
            };
            std::vector<std::string> expected, forward, backward;
            for (const Stop& s : stops) expected.push_back(s.name);
            EXPECT_EQ(expected.front(), focused()) << "after the turn";
            for (size_t i = 0; i < stops.size(); ++i) {
                testsupport::SendKey(VK_TAB);
                window.Pump(1);
                forward.push_back(focused());
            }
            for (size_t i = 0; i < stops.size(); ++i) {
                testsupport::SendKey(VK_TAB, true);
                window.Pump(1);
                backward.push_back(focused());
            }
            // Round once each way: the walk ends where it began.
            std::vector<std::string> round(expected.begin() + 1, expected.end());
            round.push_back(expected.front());
            EXPECT_EQ(round, forward);
            EXPECT_EQ(std::vector<std::string>(expected.rbegin(), expected.rend()), backward);
        }
    }
}

// The keyboard turns a page's tabs: Ctrl+Tab (Ctrl+PageDown) to the next, Ctrl+Shift+Tab
// (Ctrl+PageUp) back, from anywhere on the tab; the tab shown is made on its first
// turn and takes the focus at its first control, and the page stays.
TEST(SettingsWindowKeysTest, CtrlTabTurnsThePagesTabs) {
    testsupport::SettingsWindow window;
    ASSERT_TRUE(window.InstallDefaultData());
    TMainForm* form = window.Open();
    SetForegroundWindow(form->Handle());
    const auto firstStop = [&](int page, int tab) -> classlib::TControl* {
        for (const Stop& s : PageOrder(form, page, tab)) {
            auto* radio = dynamic_cast<classlib::TRadioButton*>(s.control);
            if (s.control && outsidesettings::ShownAndEnabled(s.control->Handle()) && (!radio || radio->Checked()))
                return s.control;
        }
        return nullptr;
    };
    const struct {
        int page;
        classlib::TPageControl* tabs;
    } pages[] = {{0, form->ImagesPageControl}, {1, form->ProverbsPageControl}, {3, form->EMChkPageControl}};
    const struct {
        const char* what;
        WORD key;
        bool shift;
        int tab;  // shown after the key
    } keys[] = {{"Ctrl+Tab", VK_TAB, false, 1}, {"Ctrl+Shift+Tab", VK_TAB, true, 0},
                {"Ctrl+PageDown", VK_NEXT, false, 1}, {"Ctrl+PageUp", VK_PRIOR, false, 0},
                {"round", VK_TAB, true, 1}};
    for (const auto& p : pages) {
        window.TurnTo(p.page, 0);
        const std::string title = form->TitlePanel->Caption();
        for (const auto& k : keys) {
            SCOPED_TRACE(testing::Message() << "page " << p.page << ", " << k.what);
            testsupport::SendKey(k.key, k.shift, false, true);
            testsupport::PumpUntil([&] { return p.tabs->ActivePageIndex() == k.tab; }, 5000);
            window.Pump(1);
            EXPECT_EQ(k.tab, p.tabs->ActivePageIndex());
            EXPECT_TRUE(form->PageOn(p.page, k.tab) && form->PageOn(p.page, k.tab)->Made());
            classlib::TControl* first = firstStop(p.page, k.tab);
            ASSERT_NE(nullptr, first);
            EXPECT_EQ(first->Handle(), GetFocus());
            EXPECT_EQ(title, form->TitlePanel->Caption());
        }
    }
}

// A number box typed into, then Save & Exit by its accelerator: the window saves and
// ends as Save & Exit clicked with the mouse does, the box's check first (a number
// held to its range; no number: the error box, the stored value back, no save).
TEST(SettingsWindowKeysTest, AltXAfterANumberBoxWasTypedIntoDoesWhatAClickDoes) {
    struct Outcome {
        bool ended = false;
        size_t boxes = 0;
        bool saved = false;
        int amount = 0;
        std::string shown;  // the box's text after
        bool operator==(const Outcome& o) const {
            return ended == o.ended && boxes == o.boxes && saved == o.saved && amount == o.amount && shown == o.shown;
        }
    };
    auto run = [](const char* text, bool byKey) {
        Outcome outcome;
        testsupport::SettingsWindow window;
        EXPECT_TRUE(window.InstallDefaultData());
        TMainForm* form = window.Open();
        SetForegroundWindow(form->Handle());
        window.TurnTo(0, 1);
        TFrequencyGroup& q = form->Page<TImageOptionsPage>()->Frequency;
        testsupport::ClickOn(q.PeriodicalRB);  // "Every"
        q.CountUD->SetPosition(5);             // the amount held before the typing
        window.Pump(1);
        classlib::DeleteFile(window.Install().File("config\\ImgOpts.xml"));  // written again by a save alone
        q.CountEdit->SetFocus();
        EXPECT_TRUE(q.CountEdit->Focused());
        SetWindowTextA(q.CountEdit->Handle(), text);  // as pasted
        testsupport::DialogAnswerer answerer({"OK"});
        if (byKey) {
            testsupport::SendKey('X', false, true);
        } else {
            // As the mouse clicks: what button-down posts is handled before button-up.
            const HWND button = form->SaveAndExitBtn->Handle();
            SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
            window.Pump(100);
            SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
        }
        window.Pump(300);
        outcome.ended = window.Ended();
        outcome.boxes = answerer.Count();
        CImageOptions image;
        outcome.saved = image.LoadFromXMLFile(window.Install().Config() + "ImgOpts.xml");
        if (outcome.saved) outcome.amount = image.ChangeFrequency.TimePeriod.Amount;
        if (!outcome.ended) outcome.shown = q.CountEdit->Text();
        return outcome;
    };
    const struct {
        const char* text;
        bool ended;
        int amount;  // saved, 0 for none
    } rows[] = {{"0", true, 1}, {"-5", true, 1}, {"12a", false, 0}, {"7", true, 7}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        const Outcome clicked = run(r.text, false);
        EXPECT_EQ(r.ended, clicked.ended);
        EXPECT_EQ(r.amount, clicked.amount);
        EXPECT_EQ(r.ended ? 0u : 1u, clicked.boxes);
        const Outcome pressed = run(r.text, true);
        EXPECT_TRUE(clicked == pressed) << "Alt+X: ended " << pressed.ended << ", boxes " << pressed.boxes
                                        << ", saved " << pressed.saved << ", amount " << pressed.amount
                                        << ", shown \"" << pressed.shown << "\"";
    }
}

// A number box left holding what is no number by a turn that hides it (the page's
// button, a tab, as the mouse clicks them): its check runs as for any leaving (the
// error box), the box shows the stored value again, and the focus, which the check
// gives back to the box, stays on the page shown, at its first control.
TEST(SettingsWindowKeysTest, ABadNumberLeftByATurnIsRestoredAndTheFocusStaysOnThePageShown) {
    using Control = std::function<classlib::TControl*(TMainForm*)>;
    const struct {
        const char* what;
        int page, tab;  // where the box is
        std::function<classlib::TEdit*(TMainForm*)> box;
        std::function<int(TMainForm*)> stored;
        int toPage, toTab;  // the turn that hides it: a page button, else this tab
        Control first;      // of the page then shown
    } rows[] = {
        {"calendar margin, to a page made on the turn", 2, -1,
         [](TMainForm* f) { return f->Page<TCalendarPage>()->CldMarginToImageEdit; },
         [](TMainForm* f) { return f->Files.CurrentCalendarOptions.Margin; }, 4, -1,
         [](TMainForm* f) { return f->Page<TOptionsPage>()->OptEnableWallpaperChangerCB; }},
        {"calendar margin, to a page made before", 2, -1,
         [](TMainForm* f) { return f->Page<TCalendarPage>()->CldMarginToImageEdit; },
         [](TMainForm* f) { return f->Files.CurrentCalendarOptions.Margin; }, 0, -1,
         [](TMainForm* f) { return f->Page<TImagesPage>()->ImgSchemeCB; }},
        {"proverb rectangle width, to the other tab", 1, 1,
         [](TMainForm* f) { return f->Page<TProverbOptionsPage>()->PvbOptRectWidthEdit; },
         [](TMainForm* f) { return f->Files.CurrentProverbOptions.RectWidth; }, 1, 0,
         [](TMainForm* f) { return f->Page<TProverbsPage>()->PvbSchemeCB; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        testsupport::SettingsWindow window;
        ASSERT_TRUE(window.InstallDefaultData());
        TMainForm* form = window.Open();
        SetForegroundWindow(form->Handle());
        window.TurnTo(r.page, r.tab);
        classlib::TEdit* box = r.box(form);
        box->SetFocus();
        ASSERT_TRUE(box->Focused());
        SendMessageA(box->Handle(), EM_SETSEL, 0, -1);  // typed over
        testsupport::SendKey('X');
        window.Pump(1);
        ASSERT_EQ("x", box->Text());
        testsupport::DialogAnswerer answerer({"OK"});
        if (r.toTab < 0) {
            for (classlib::TSpeedButton* button : {form->SpeedButton1, form->SpeedButton4, form->SpeedButton6,
                                                   form->SpeedButton5, form->SpeedButton2, form->SpeedButton3})
                if (button->Tag == r.toPage) testsupport::ClickOn(button);
        } else {
            classlib::TPageControl* tabs = form->SheetOf(r.toPage, r.toTab)->PageControl();
            RECT place{};
            SendMessageA(tabs->Handle(), TCM_GETITEMRECT, static_cast<WPARAM>(r.toTab), reinterpret_cast<LPARAM>(&place));
            testsupport::ClickAt(tabs->Handle(), (place.left + place.right) / 2, (place.top + place.bottom) / 2);
        }
        window.Pump(100);
        EXPECT_EQ(r.toPage, form->MainPageControl->ActivePageIndex());
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ("Invalid input, please try again.", answerer.Dialogs()[0].text);
        EXPECT_EQ(std::to_string(r.stored(form)), box->Text());
        EXPECT_FALSE(box->Focused());
        EXPECT_TRUE(r.first(form)->Focused());
        EXPECT_TRUE(outsidesettings::ShownAndEnabled(GetFocus()));
    }
}
