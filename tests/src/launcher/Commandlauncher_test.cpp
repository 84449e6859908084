// The command launcher: its window, its registry state, the four commands, the
// image choice by schedule, the composed wallpaper, the desktop icon options and
// ChangeNow's mail step, in process on a temporary install folder and across
// processes with the shipped data.
#include "Commandlauncher.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "Application.h"
#include "Bmpfile.h"
#include "Commandlist.h"
#include "Defaultdata.h"
#include "Desktopctrl.h"
#include "Dialogs.h"
#include "Fakedesktop.h"
#include "DialogWatch.h"
#include "Emailacntset.h"
#include "Emailcheck.h"
#include "Emailchkoptions.h"
#include "Files.h"
#include "Gr32utils.h"
#include "Graphics.h"
#include "ImageFixtures.h"
#include "InstallFolder.h"
#include "Launcherguards.h"
#include "OSError.h"
#include "Pop3Servers.h"
#include "Prjenv.h"
#include "Processes.h"
#include "Randomsteps.h"
#include "Registryguard.h"
#include "ScratchDir.h"
#include "Seams.h"
#include "Zelvooptions.h"

using classlib::TDateTime;
using kx::win::CDesktopCtrl;
using launchertest::kStateKey;
using launchertest::kStateNames;

namespace {

// Wine has no desktop windows: the stand-in tree of them, for the whole program.
const bool kFakeDesktopRegistered = testsupport::FakeDesktopEnvironment::Register();

// Saves the process's current directory on construction and sets it back on destruction, so a test
// that lets the form change directory leaves relative paths as they were for later tests. In
// LauncherTest it is declared after install_, and members are destroyed in reverse order, so the
// old directory is back before install_ is torn down.
class CurrentDir {
public:
    CurrentDir() : old_(classlib::GetCurrentDir()) {}
    ~CurrentDir() { classlib::SetCurrentDir(old_); }

private:
    // The directory that was current when the object was built; the destructor restores exactly
    // this path.
    std::string old_;
};

// The form with its progress steps, state writes and desktop size observable.
class TestLauncher : public TCommandLauncherForm {
public:
    using TCommandLauncherForm::TCommandLauncherForm;
    // One ShowProgress call as the form saw it. The visible flag is the form's visibility just
    // before the base class handles that step.
    struct Step {
        std::string text;
        int percent;
        bool visible;
    };
    // Every progress step of the run in call order, including the opening "Preparing..." and the
    // closing "Done!".
    std::vector<Step> steps;
    // Counts WriteState calls. Tests use it to check that a whole run writes the state once,
    // however many commands the list holds, and not at all when an exception ends the run.
    int writes = 0;
    SIZE desktop{0, 0};  // 0: the real one

    // Records the step before forwarding. The visible flag therefore reports whether the window
    // was up when the step arrived, not what the base call does to it.
    void ShowProgress(const std::string& text, int percent) override {
        steps.push_back({text, percent, Visible()});
        TCommandLauncherForm::ShowProgress(text, percent);
    }
    // Counts, then forwards, so the registry still receives the values that ReadState later
    // checks.
    void WriteState() override {
        ++writes;
        TCommandLauncherForm::WriteState();
    }
    // Only the step texts, in order, so a test can compare the whole sequence with one vector.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Step& s : steps) texts.push_back(s.text);
        return texts;
    }

protected:
    // A nonzero cx alone selects the override; cx of 0 falls back to the real desktop whatever cy
    // holds. With k1024x768, the composed wallpaper is 1024 x 768 on any screen, so (512, 384) is
    // its centre.
    SIZE DesktopSize() const override { return desktop.cx ? desktop : TCommandLauncherForm::DesktopSize(); }
};

// Builds one command. Its parameters are set by name in the order given, so a test can pass names
// in any case, as SetWallpaperParametersAndStyles does with "style" and "bkgcolor".
CCommandObject Command(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters = {}) {
    CCommandObject command;
    command.SetCommand(name);
    for (const auto& p : parameters) command.Parameters.SetValue(p.first, p.second);
    return command;
}

// Keeps the given order, which RunCommands follows:
// PreviewThenNowRunInOrderWithDoneOnceAndOneWrite relies on it.
CCommandList List(const std::vector<CCommandObject>& commands) {
    CCommandList list;
    for (const auto& c : commands) list.Add(c);
    return list;
}

// The value's in-memory bytes: 8 for a double and 4 for a DWORD. These are the sizes ReadState
// demands for the REG_BINARY times and the REG_DWORD indices.
std::string DoubleBytes(double value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); }
std::string DwordBytes(DWORD value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); }

// The four stored values, in the order of kStateNames: image time, proverb time, image index,
// proverb index. SetState and ReadState both use this order.
struct State {
    double imageTime = 0, proverbTime = 0;
    int imageIndex = 0, proverbIndex = 0;
};

// 0xFFRRGGBB of a COLORREF.
std::uint32_t Pixel(COLORREF c) { return 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

// Pixels of the rectangle that differ from the colour.
int ChangedPixels(const classlib::TBitmap& bitmap, std::uint32_t colour, const RECT& r) {
    // Counts over a half-open rectangle: right and bottom are excluded, so {0, 0, W, 6} covers
    // rows 0 to 5 across the full width.
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) count += bitmap.Pixel32(x, y) != colour;
    return count;
}

// Each channel differs between the three colours, so any one pixel tells which picture is showing.
// RGB packs a COLORREF as 0x00BBGGRR, so Pixel(kRed) is 0xFFC02020.
const COLORREF kRed = RGB(0xC0, 0x20, 0x20), kGreen = RGB(0x20, 0xB0, 0x40), kBlue = RGB(0x30, 0x40, 0xD0);
// The fraction is nine and a half hours in days. Because clock_ holds the launcher at this
// instant, every time it writes equals kNow exactly, and the tests compare the doubles with
// EXPECT_EQ.
const TDateTime kNow = 45425.0 + 9.5 / 24;  // 13 May 2024, 09:30

// Each test gets a temporary install folder with its own config files, a fixed clock and the
// registry state and wallpaper file under guards. It runs the form in process against these.
class LauncherTest : public ::testing::Test {
protected:
    // Points PrjEnv at a program file inside install_, so PrjEnv's option and scheme file names
    // resolve into the temporary folder rather than next to the test binary.
    void SetUp() override { CPrjEnv::SetModuleFileNameForTesting(install_.File("zelvocfg.exe")); }
    // Cleared so a later test, or a later fixture, does not inherit this install folder.
    void TearDown() override { CPrjEnv::SetModuleFileNameForTesting(""); }

    // Starts from default options and applies the change last. The ASSERT inside ends only this
    // helper on failure, not the calling test, which then fails on its own checks.
    void SaveZelvoOptions(const std::function<void(CZelvoOptions&)>& change = nullptr) {
        CZelvoOptions options;
        options.EnableDesktopOptions = false;  // the icon tests turn it on
        if (change) change(options);
        ASSERT_TRUE(options.SaveToXMLFile(PrjEnv->GetZelvoOptionsFile()));
    }
    // Centre style and no glass pane, so a composed wallpaper shows the chosen picture unchanged,
    // with its own colour in the middle.
    void SaveImageOptions(const std::function<void(CImageOptions&)>& change = nullptr) {
        CImageOptions options;
        options.WallpaperStyle.Value = CWallpaperStyleEx::wsCenter;
        options.GlassPaneName = "(None)";
        if (change) change(options);
        ASSERT_TRUE(options.SaveToXMLFile(PrjEnv->GetImageOptionsFile()));
    }
    // The "Default" scheme of the files as named (relative to the install folder).
    void SaveImageScheme(const std::vector<std::string>& files) {
        CImageSet set;
        for (const auto& f : files) set.Add(CImageRec(f));
        // A scheme's file is <config>\<name>.ims, as the Green scheme in
        // AFileHeldByAnotherProgramIsWaitedForThenTold also shows.
        ASSERT_TRUE(set.SaveToXMLFile(install_.Config() + "Default.ims"));
    }
    // A count of 0 writes an empty set. Proverb i carries "Proverb number i", for i from 0 to
    // count - 1.
    void SaveProverbScheme(int count) {
        CProverbSet set;
        for (int i = 0; i < count; ++i) set.Add(CProverbRec("Proverb number " + std::to_string(i), "Origin " + std::to_string(i)));
        ASSERT_TRUE(set.SaveToXMLFile(install_.Proverbs() + "Default.pbs"));
    }
    // Three pictures of one colour each, 400 x 300.
    void SaveThreeImages() {
        ASSERT_TRUE(install_.Write("images\\red.bmp", testsupport::BmpBytes(400, 300, kRed)));
        ASSERT_TRUE(install_.Write("images\\green.bmp", testsupport::BmpBytes(400, 300, kGreen)));
        ASSERT_TRUE(install_.Write("images\\blue.bmp", testsupport::BmpBytes(400, 300, kBlue)));
        SaveImageScheme({"images\\red.bmp", "images\\green.bmp", "images\\blue.bmp"});
    }

    // Writes all four values with the types and sizes the launcher reads. A negative index would
    // be stored as its DWORD bit pattern through the cast.
    void SetState(const State& s) {
        state_.Value(0).Set(REG_BINARY, DoubleBytes(s.imageTime));
        state_.Value(1).Set(REG_BINARY, DoubleBytes(s.proverbTime));
        state_.Value(2).Set(REG_DWORD, DwordBytes(static_cast<DWORD>(s.imageIndex)));
        state_.Value(3).Set(REG_DWORD, DwordBytes(static_cast<DWORD>(s.proverbIndex)));
    }
    // The stored state; every value must have its type and size.
    State ReadState() {
        State s;
        DWORD type = 0;
        std::string bytes;
        double* times[] = {&s.imageTime, &s.proverbTime};
        int* indices[] = {&s.imageIndex, &s.proverbIndex};
        // Indices 0 and 1 of kStateNames are the two times.
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(testsupport::ReadRegistryValue(HKEY_CURRENT_USER, kStateKey, kStateNames[i], type, bytes));
            EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY)) << kStateNames[i];
            EXPECT_EQ(bytes.size(), 8u) << kStateNames[i];
            if (bytes.size() == 8) std::memcpy(times[i], bytes.data(), 8);
        }
        // Indices 2 and 3 of kStateNames are the two indices.
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(testsupport::ReadRegistryValue(HKEY_CURRENT_USER, kStateKey, kStateNames[2 + i], type, bytes));
            EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD)) << kStateNames[2 + i];
            EXPECT_EQ(bytes.size(), 4u) << kStateNames[2 + i];
            if (bytes.size() == 4) std::memcpy(indices[i], bytes.data(), 4);
        }
        return s;
    }

    // The form is owned through Application. A desktop of {0, 0} keeps the real desktop size; see
    // TestLauncher::DesktopSize.
    classlib::Owned<TestLauncher> MakeForm(SIZE desktop = SIZE{0, 0}) {
        auto form = classlib::MakeOwned<TestLauncher>(classlib::Application);
        form->desktop = desktop;
        return form;
    }
    // Runs the list on a fresh form, answering every box; the boxes' texts.
    std::vector<std::string> Run(const CCommandList& list, SIZE desktop = SIZE{0, 0}) {
        auto form = MakeForm(desktop);
        return RunOn(*form, list);
    }
    // The answerer exists before RunCommands starts, so every message box gets "OK" and the run
    // cannot block on a modal box. Only the boxes' texts are returned, in the order they appeared.
    std::vector<std::string> RunOn(TestLauncher& form, const CCommandList& list) {
        testsupport::DialogAnswerer answerer({"OK"});
        form.RunCommands(list);
        std::vector<std::string> texts;
        for (const auto& d : answerer.Dialogs()) texts.push_back(d.text);
        return texts;
    }

    // The wallpaper the last set wrote, as 0xFFRRGGBB pixels.
    bool LoadWallpaper(classlib::TBitmap& bitmap) {
        try {
            bitmap.LoadFromFile(wallpaper_.Target());
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // The marker is not a bitmap. A later WallpaperFileBytes() of "untouched" therefore proves
    // that nothing was written over the file.
    void PresetWallpaperFile() { launchertest::WallpaperGuard::Write(wallpaper_.Target(), "untouched"); }
    std::string WallpaperFileBytes() { return classlib::ReadFileBytes(wallpaper_.Target()); }

    // Members are built in this order and destroyed in reverse. install_ is torn down after cwd_
    // has restored the directory, and the clock is released first.
    launchertest::LauncherStateGuard state_;
    launchertest::WallpaperGuard wallpaper_;
    testsupport::TempInstallFolder install_;
    CurrentDir cwd_;  // the form makes the install folder current
    // Holds the launcher's clock at kNow for the whole test.
    testsupport::ScopedClock clock_{kNow};
};

// Passed as the desktop size, this fixes the wallpaper at 1024 x 768, with its centre at (512,
// 384).
const SIZE k1024x768{1024, 768};

}  // namespace

// Checks the form's designed look first, then shows it through a real run.
TEST_F(LauncherTest, ProgressWindowAsDesigned) {
    auto form = MakeForm();
    EXPECT_EQ(form->Caption(), "Command Launcher");
    EXPECT_EQ(form->ClientWidth(), 312);
    EXPECT_EQ(form->ClientHeight(), 73);
    // Neither a system menu nor a sizing frame: both style bits must be clear.
    const LONG_PTR style = GetWindowLongPtrA(form->Handle(), GWL_STYLE);
    EXPECT_EQ(style & WS_SYSMENU, 0);
    EXPECT_EQ(style & WS_THICKFRAME, 0);
    EXPECT_EQ(form->Font().Name, "MS Sans Serif");
    EXPECT_EQ(form->Font().Size, 8);
    EXPECT_EQ(form->Label1->Caption(), "Current task in progress:");
    EXPECT_EQ(form->Label1->Left(), 8);
    EXPECT_EQ(form->Label1->Top(), 8);
    EXPECT_TRUE(form->Label1->Font().Style.Contains(classlib::fsBold));
    EXPECT_EQ(form->ProgressLabel->Caption(), "Preparing...");
    EXPECT_FALSE(form->ProgressLabel->AutoSize());
    const struct { classlib::TControl* control; int left, top, width, height; } bounds[] = {
        {form->ProgressLabel, 8, 32, 297, 13},
        {form->ProgressBar, 8, 48, 297, 17},
    };
    for (const auto& b : bounds) {
        EXPECT_EQ(b.control->Left(), b.left);
        EXPECT_EQ(b.control->Top(), b.top);
        EXPECT_EQ(b.control->Width(), b.width);
        EXPECT_EQ(b.control->Height(), b.height);
    }
    EXPECT_EQ(form->ProgressBar->Min(), 0);
    EXPECT_EQ(form->ProgressBar->Max(), 100);
    // A freshly created form stays hidden until a run decides whether to show it.
    EXPECT_FALSE(form->Visible());

    // Shown by the options: centred on the desktop, each step painted.
    SaveZelvoOptions([](CZelvoOptions& o) { o.HideChangerOnRun = false; });
    auto shown = MakeForm();
    // An empty list still runs the frame of a run: "Preparing..." at 0 and "Done!" at 100, and no
    // boxes.
    EXPECT_TRUE(RunOn(*shown, List({})).empty());
    EXPECT_TRUE(shown->Visible());
    // Centred on the virtual screen with integer division. A 1920-pixel width and a 320-pixel
    // form, for example, give left = 800.
    EXPECT_EQ(shown->Left(), (GetSystemMetrics(SM_CXVIRTUALSCREEN) - shown->Width()) / 2);
    EXPECT_EQ(shown->Top(), (GetSystemMetrics(SM_CYVIRTUALSCREEN) - shown->Height()) / 2);
    EXPECT_EQ(shown->ProgressLabel->Caption(), "Done!");
    EXPECT_EQ(shown->ProgressBar->Position(), 100);
    // Exactly two steps, because an empty list adds none of its own.
    ASSERT_EQ(shown->steps.size(), 2u);
    EXPECT_EQ(shown->steps[0].text, "Preparing...");
    EXPECT_EQ(shown->steps[0].percent, 0);
    // The window was already up for the very first step, so showing it comes before any progress.
    EXPECT_TRUE(shown->steps[0].visible);
}

// With the key deleted, the run starts from a fresh state and writes all four values.
TEST_F(LauncherTest, FirstRunCreatesTheState) {
    RegDeleteKeyA(HKEY_CURRENT_USER, kStateKey);
    ASSERT_TRUE(Run(List({})).empty());
    const State s = ReadState();
    EXPECT_EQ(s.imageTime, kNow);
    EXPECT_EQ(s.proverbTime, kNow);
    // A fresh state stores index 1 for both the image and the proverb, and the run's time for both
    // times.
    EXPECT_EQ(s.imageIndex, 1);
    EXPECT_EQ(s.proverbIndex, 1);
}

// A single value that is missing, of the wrong type or size, not finite, or out of the date range
// resets all four values, not only the damaged one.
TEST_F(LauncherTest, UnreadableStateResetsAllFour) {
    const State stored{45000.25, 45001.5, 7, 8};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        std::function<void(const launchertest::LauncherStateGuard&)> damage;
        bool reset;
    } cases[] = {
        {"nothing", [](const auto&) {}, false},
        {"image time missing", [](const auto& g) { g.Value(0).Remove(); }, true},
        {"proverb time missing", [](const auto& g) { g.Value(1).Remove(); }, true},
        {"image index missing", [](const auto& g) { g.Value(2).Remove(); }, true},
        {"proverb index missing", [](const auto& g) { g.Value(3).Remove(); }, true},
        {"image time of 4 bytes", [](const auto& g) { g.Value(0).Set(REG_BINARY, DwordBytes(1)); }, true},
        {"proverb time of 9 bytes", [](const auto& g) { g.Value(1).Set(REG_BINARY, DoubleBytes(1) + "x"); }, true},
        {"image time as a number", [](const auto& g) { g.Value(0).Set(REG_DWORD, DwordBytes(45000)); }, true},
        {"index as text", [](const auto& g) { g.Value(3).SetString("8"); }, true},
        {"image time NaN", [nan](const auto& g) { g.Value(0).Set(REG_BINARY, DoubleBytes(nan)); }, true},
        {"proverb time infinite", [inf](const auto& g) { g.Value(1).Set(REG_BINARY, DoubleBytes(inf)); }, true},
        {"image time after 9999", [](const auto& g) { g.Value(0).Set(REG_BINARY, DoubleBytes(2958466.0)); }, true},
        {"proverb time before year 1", [](const auto& g) { g.Value(1).Set(REG_BINARY, DoubleBytes(-693594.0)); }, true},
    };
    // SetState rewrites all four values before each damage, so each case starts from the same
    // intact state.
    for (const auto& c : cases) {
        SetState(stored);
        c.damage(state_);
        ASSERT_TRUE(Run(List({})).empty()) << c.what;
        const State s = ReadState();
        // An intact state must pass through a run of an empty list unchanged. A reset one reads
        // back as kNow, kNow, 1, 1.
        const State expected = c.reset ? State{kNow, kNow, 1, 1} : stored;
        EXPECT_EQ(s.imageTime, expected.imageTime) << c.what;
        EXPECT_EQ(s.proverbTime, expected.proverbTime) << c.what;
        EXPECT_EQ(s.imageIndex, expected.imageIndex) << c.what;
        EXPECT_EQ(s.proverbIndex, expected.proverbIndex) << c.what;
    }
}

// Two commands in one run share one "Preparing...", one "Done!" and one state write.
TEST_F(LauncherTest, PreviewThenNowRunInOrderWithDoneOnceAndOneWrite) {
    SaveZelvoOptions([](CZelvoOptions& o) {
        o.HideChangerOnRun = false;
        o.HideWhenCheckEmail = false;
    });
    SaveImageOptions();
    SaveThreeImages();
    auto form = MakeForm(k1024x768);
    EXPECT_TRUE(RunOn(*form, List({Command("ChangePreview"), Command("ChangeNow")})).empty());
    // Each command restarts its own percentages from 10. The preview's steps end at 95 with the
    // icon step. ChangeNow adds the mail step, so its steps are spaced ten apart and the mail step
    // takes 95.
    const struct { const char* text; int percent; } expected[] = {
        {"Preparing...", 0},
        {"Reading config data...", 10}, {"Check and select new wallpaper image...", 20},
        {"Building wallpaper image...", 30}, {"Wallpaper image effect rendering...", 50},
        {"Glass pane effect rendering...", 60}, {"Proverb rendering...", 70}, {"Calendar rendering...", 80},
        {"Setting wallpaper...", 90}, {"Setting desktop icon effects...", 95},
        {"Reading config data...", 10}, {"Check and select new wallpaper image...", 20},
        {"Building wallpaper image...", 30}, {"Wallpaper image effect rendering...", 40},
        {"Glass pane effect rendering...", 50}, {"Proverb rendering...", 60}, {"Calendar rendering...", 70},
        {"Setting wallpaper...", 80}, {"Setting desktop icon effects...", 90}, {"Email checking...", 95},
        {"Done!", 100},
    };
    // 21 steps: 1 opening, 9 for the preview, 10 for ChangeNow and 1 closing.
    ASSERT_EQ(form->steps.size(), std::size(expected));
    for (size_t i = 0; i < form->steps.size(); ++i) {
        EXPECT_EQ(form->steps[i].text, expected[i].text) << i;
        EXPECT_EQ(form->steps[i].percent, expected[i].percent) << i;
        EXPECT_TRUE(form->steps[i].visible) << i;
    }
    // The state is written once, at the end of the run, not after each command.
    EXPECT_EQ(form->writes, 1);
    // Two changes from the initial index 1: 2, then 0.
    EXPECT_EQ(ReadState().imageIndex, 0);

    // The window goes before the mail check when the options say so.
    SaveZelvoOptions([](CZelvoOptions& o) { o.HideChangerOnRun = false; });
    auto hiding = MakeForm(k1024x768);
    EXPECT_TRUE(RunOn(*hiding, List({Command("ChangeNow")})).empty());
    // The caption stays at the mail step, so no "Done!" is shown once the window has gone for the
    // mail check.
    EXPECT_FALSE(hiding->Visible());
    EXPECT_EQ(hiding->ProgressLabel->Caption(), "Email checking...");
    // The recorded mail step already saw the window hidden: hiding comes before that ShowProgress.
    EXPECT_FALSE(hiding->steps.back().visible);
}

// "Bogus" and "" add no step at all. "changenow" runs ChangeNow with the changer off: its read and
// select steps, then the icon and mail steps. "CLEARWALLPAPER" is shown under its canonical
// spelling.
TEST_F(LauncherTest, CommandNamesIgnoreCaseAndUnknownOnesAreSkipped) {
    SaveZelvoOptions([](CZelvoOptions& o) { o.EnableWallpaperChanger = false; });
    auto form = MakeForm();
    EXPECT_TRUE(RunOn(*form, List({Command("Bogus"), Command("changenow"), Command(""), Command("CLEARWALLPAPER")})).empty());
    const std::vector<std::string> expected = {
        "Preparing...", "Reading config data...", "Check and select new wallpaper image...",
        "Setting desktop icon effects...", "Email checking...", "Execute command [ClearWallpaper]...", "Done!"};
    EXPECT_EQ(form->Texts(), expected);
    // Unknown commands do not stop the run or its single state write.
    EXPECT_EQ(form->writes, 1);
}

// Each case runs one SetWallpaper on a 1024 x 768 desktop, starting from a known state and the
// preset wallpaper marker.
TEST_F(LauncherTest, SetWallpaperParametersAndStyles) {
    ASSERT_TRUE(install_.Write("images\\wide.bmp", testsupport::BmpBytes(200, 100, kGreen)));
    // BMP bytes under a .tif name: the extension picks the reader, so the box says no reader
    // exists for .tif even though the content would load.
    ASSERT_TRUE(install_.Write("images\\wide.tif", testsupport::BmpBytes(200, 100, kGreen)));
    // The first 80 bytes keep a header that promises more picture data than follows.
    ASSERT_TRUE(install_.Write("images\\broken.bmp", testsupport::BmpBytes(200, 100, kGreen).substr(0, 80)));
    const State stored{45000.25, 45001.5, 7, 8};
    using Params = std::vector<std::pair<std::string, std::string>>;
    const std::uint32_t green = Pixel(kGreen);
    // The box text is cut to kBoxTextLimit characters, the fixed head counted within it, and then
    // "..." is added.
    const std::string hugeNameStart = "Image file does not exist error.\n\"";
    const std::string hugeNameBox =
        hugeNameStart + std::string(classlib::kBoxTextLimit - hugeNameStart.size(), 'n') + "...";
    // When box is null, the three pixels give the expected colours at the corner, the centre and
    // the top band.
    const struct {
        Params params;
        const char* box;  // null: none, and the wallpaper is set
        // Zero for the error cases, where no wallpaper is read.
        std::uint32_t at0x0 = 0, atMiddle = 0, at512x64 = 0;
    } cases[] = {
        {{{"IMAGE", "images\\wide.bmp"}, {"STYLE", "CENTER"}}, "Get param error.\n"},
        {{{"STYLE", "CENTER"}, {"BKGCOLOR", "FF0000"}}, "Get param error.\n"},
        {{{"IMAGE", "images\\gone.bmp"}, {"STYLE", "CENTER"}, {"BKGCOLOR", "FF0000"}},
         "Image file does not exist error.\n\"images\\gone.bmp\"\n"},
        // A name of megabytes (a command file another program wrote) shows cut, at once.
        {{{"IMAGE", std::string(10 << 20, 'n')}, {"STYLE", "CENTER"}, {"BKGCOLOR", "FF0000"}},
         hugeNameBox.c_str()},
        // The picture's name and the reader's reason follow the command's text.
        {{{"IMAGE", "images\\wide.tif"}, {"STYLE", "CENTER"}, {"BKGCOLOR", "FF0000"}},
         "Build wallpaper image failure.\n\"images\\wide.tif\"\nNo picture reader for \".tif\" files\n"},
        {{{"IMAGE", "images\\broken.bmp"}, {"STYLE", "CENTER"}, {"BKGCOLOR", "FF0000"}},
         "Build wallpaper image failure.\n\"images\\broken.bmp\"\nBitmap image is not valid: picture data too short for its size\n"},
        // 200 x 100 fitted to 1024 x 512 at (0, 128).
        {{{"IMAGE", "images\\wide.bmp"}, {"STYLE", "Bestfit"}, {"BKGCOLOR", "#FF0000"}}, nullptr, 0xFFFF0000u, green, 0xFFFF0000u},
        // A word that names no style is AUTO: so small a picture is tiled.
        {{{"IMAGE", "images\\wide.bmp"}, {"STYLE", "Diagonal"}, {"BKGCOLOR", "0000FF"}}, nullptr, green, green, green},
        // No colour of six digits: white.
        {{{"IMAGE", install_.File("images\\wide.bmp")}, {"style", "center"}, {"bkgcolor", "red"}}, nullptr, 0xFFFFFFFFu, green, 0xFFFFFFFFu},
    };
    // The 10 MiB IMAGE case also checks that a huge name gives a prompt, cut box.
    for (const auto& c : cases) {
        // Restoring the state each time lets the end of the loop prove that SetWallpaper leaves it
        // alone.
        SetState(stored);
        PresetWallpaperFile();
        auto form = MakeForm(k1024x768);
        std::vector<CCommandObject> commands = {Command("SetWallpaper", c.params)};
        const auto boxes = RunOn(*form, List(commands));
        // The trace shows the first two parameter values; an empty parameter list shows nothing.
        const std::string what = c.params.empty() ? "" : c.params[0].second + " " + (c.params.size() > 1 ? c.params[1].second : "");
        if (c.box) {
            ASSERT_EQ(boxes.size(), 1u) << what;
            EXPECT_EQ(boxes[0], c.box);
            // A failed command leaves the marker file as it was, and the run still ends with
            // "Done!".
            EXPECT_EQ(WallpaperFileBytes(), "untouched") << what;
            EXPECT_EQ(form->steps.back().text, "Done!");
        } else {
            EXPECT_TRUE(boxes.empty()) << what;
            classlib::TBitmap wallpaper;
            ASSERT_TRUE(LoadWallpaper(wallpaper)) << what;
            EXPECT_EQ(wallpaper.Width(), 1024);
            EXPECT_EQ(wallpaper.Height(), 768);
            EXPECT_EQ(wallpaper.Pixel32(0, 0), c.at0x0) << what;
            EXPECT_EQ(wallpaper.Pixel32(512, 384), c.atMiddle) << what;
            EXPECT_EQ(wallpaper.Pixel32(512, 64), c.at512x64) << what;
            // The temporary bitmap is removed after the wallpaper is set.
            EXPECT_FALSE(install_.Exists("TmpWPImg.BMP"));
        }
        // The command changes no state.
        const State s = ReadState();
        EXPECT_EQ(s.imageIndex, 7);
        EXPECT_EQ(s.imageTime, stored.imageTime);
    }
}

// With HideChangerOnRun at its default, no progress step is shown, yet the parameter error box
// still appears.
TEST_F(LauncherTest, HiddenWindowStillShowsErrorBoxes) {
    SaveZelvoOptions();  // HideChangerOnRun by default
    auto form = MakeForm();
    const auto boxes = RunOn(*form, List({Command("SetWallpaper")}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Get param error.\n");
    // Every recorded step, including "Done!", came while the window was hidden.
    for (const auto& step : form->steps) EXPECT_FALSE(step.visible) << step.text;
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(IsWindowVisible(form->Handle()));

    // The calendar needs its host shown: the window then stands just outside the
    // desktop, never on it.
    SaveZelvoOptions([](CZelvoOptions& o) { o.HideWhenCheckEmail = false; });
    SaveImageOptions();
    SaveThreeImages();
    auto changing = MakeForm(k1024x768);
    EXPECT_TRUE(RunOn(*changing, List({Command("ChangeNow")})).empty());
    EXPECT_TRUE(changing->Visible());
    // Both the left and the top edge are at or past the virtual screen's extent, so no part of the
    // window lies on the desktop.
    EXPECT_GE(changing->Left(), GetSystemMetrics(SM_CXVIRTUALSCREEN));
    EXPECT_GE(changing->Top(), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

// An exception from writing the temporary bitmap leaves RunCommands. The later ClearWallpaper
// never runs, no box is shown, and no state is written.
TEST_F(LauncherTest, AnExceptionEndsTheRunWithoutDoneOrState) {
    SaveZelvoOptions();
    SaveImageOptions();
    SaveThreeImages();
    SetState({kNow - 3, kNow - 3, 1, 1});
    // A folder where the temporary bitmap goes: writing it raises.
    ASSERT_TRUE(CreateDirectoryA(install_.File("TmpWPImg.BMP").c_str(), nullptr));
    PresetWallpaperFile();
    auto form = MakeForm(k1024x768);
    testsupport::DialogAnswerer answerer({"OK"});
    // The exception reaches the caller instead of being turned into a box.
    EXPECT_THROW(form->RunCommands(List({Command("ChangeNow"), Command("ClearWallpaper")})), classlib::Exception);
    EXPECT_EQ(answerer.Count(), 0u);
    EXPECT_EQ(form->writes, 0);
    // The run stopped at the step that writes the wallpaper.
    EXPECT_EQ(form->steps.back().text, "Setting wallpaper...");
    // The image index stays at the stored 1, because the state is not written when the run ends by
    // exception.
    EXPECT_EQ(ReadState().imageIndex, 1);
    EXPECT_EQ(WallpaperFileBytes(), "untouched");
}

// Three ChangeNow runs in a row on the real screen size. Each centres the next picture over the
// background, draws the proverb and the calendar, and advances the stored indices.
TEST_F(LauncherTest, ChangeNowComposesSetsAndAdvances) {
    SaveZelvoOptions();
    // The COLORREF 0x00604020 has red 0x20, green 0x40 and blue 0x60. In 0xFFRRGGBB that is
    // 0xFF204060, the bkg below.
    SaveImageOptions([](CImageOptions& o) { o.BkgColor = 0x00604020; });  // red 0x20, green 0x40, blue 0x60
    SaveThreeImages();
    SaveProverbScheme(2);
    // Times three days old make the first change due under any schedule the default options hold.
    SetState({kNow - 3, kNow - 3, 1, 1});
    const int W = GetSystemMetrics(SM_CXVIRTUALSCREEN), H = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    const std::uint32_t bkg = 0xFF204060u;
    // Starting from index 1, the runs show 2 (blue), then 0 (red), then 1 (green).
    const COLORREF expected[] = {kBlue, kRed, kGreen};  // indices 2, 0, 1
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(Run(List({Command("ChangeNow")})).empty());
        classlib::TBitmap wallpaper;
        ASSERT_TRUE(LoadWallpaper(wallpaper));
        ASSERT_EQ(wallpaper.Width(), W);
        ASSERT_EQ(wallpaper.Height(), H);
        // The 400 x 300 picture centred over the background colour.
        const int left = (W - 400) / 2, top = (H - 300) / 2;
        EXPECT_EQ(wallpaper.Pixel32(left, top), Pixel(expected[run])) << run;
        EXPECT_EQ(wallpaper.Pixel32(left + 399, top + 299), Pixel(expected[run])) << run;
        // The three checks that follow sample the pixels just left of, just right of and just
        // below the picture, which must all be background.
        EXPECT_EQ(wallpaper.Pixel32(left - 1, top), bkg) << run;
        EXPECT_EQ(wallpaper.Pixel32(left + 400, top + 299), bkg) << run;
        EXPECT_EQ(wallpaper.Pixel32(left, top + 300), bkg) << run;
        EXPECT_EQ(wallpaper.Pixel32(W / 2, 0), bkg) << run;
        EXPECT_EQ(wallpaper.Pixel32(0, H - 1), bkg) << run;
        // The proverb at the top right, the calendar at the bottom right (their
        // default places), each inside its margins.
        EXPECT_GT(ChangedPixels(wallpaper, bkg, {W - 446, 6, W - 6, 80}), 100) << run;
        EXPECT_GT(ChangedPixels(wallpaper, bkg, {W - 120, H - 110, W - 6, H - 36}), 1000) << run;
        // Three margins stay pure background: a top band 6 pixels high, a right band 6 pixels
        // wide, and a bottom band 36 pixels high.
        EXPECT_EQ(ChangedPixels(wallpaper, bkg, {0, 0, W, 6}), 0) << run;
        EXPECT_EQ(ChangedPixels(wallpaper, bkg, {W - 6, 0, W, H}), 0) << run;
        EXPECT_EQ(ChangedPixels(wallpaper, bkg, {0, H - 36, W, H}), 0) << run;
        EXPECT_FALSE(install_.Exists("TmpWPImg.BMP"));
        const State s = ReadState();
        // (2 + run) % 3 gives 2, 0, 1.
        EXPECT_EQ(s.imageIndex, (2 + run) % 3);
        EXPECT_EQ(s.imageTime, kNow);
        // The proverb follows the image (SAMEASIMAGE): 1, then 0, 1.
        EXPECT_EQ(s.proverbIndex, run % 2 == 0 ? 0 : 1);
        EXPECT_EQ(s.proverbTime, kNow);
    }
}

// Both a GIF and a JPEG that cannot be read, under both ChangeNow and ChangePreview, give one box
// with the picture's name and the reader's own reason. The run then goes on.
TEST_F(LauncherTest, APictureThatDoesNotBuildIsShownWithItsReasonAndTheCommandGoesOn) {
    SaveZelvoOptions([](CZelvoOptions& o) { o.EnableDesktopOptions = true; });
    SaveImageOptions();
    // A GIF goes through the image helper, a JPEG straight into the wallpaper.
    ASSERT_TRUE(install_.Write("images\\broken.gif", "GIF89a and nothing a GIF needs"));
    ASSERT_TRUE(install_.Write("images\\broken.jpg", std::string("\xFF\xD8\xFF\xE0 and no JPEG after")));
    for (const char* image : {"images\\broken.gif", "images\\broken.jpg"}) {
        for (const char* command : {"ChangeNow", "ChangePreview"}) {
            // The scheme is rewritten with just this picture, so the choice cannot fall on another
            // file.
            SaveImageScheme({image});
            // Old times make ChangeNow's change due; ChangePreview changes regardless.
            SetState({kNow - 3, kNow - 3, 1, 1});
            PresetWallpaperFile();
            auto form = MakeForm(k1024x768);
            const auto boxes = RunOn(*form, List({Command(command)}));
            ASSERT_EQ(boxes.size(), 1u) << command;
            const std::string head = "Build wallpaper image failure.\n\"" + std::string(image) + "\"\n";
            // The box begins with the fixed head and the name, and more than one further character
            // follows it.
            EXPECT_EQ(boxes[0].compare(0, head.size(), head), 0) << boxes[0];
            EXPECT_GT(boxes[0].size(), head.size() + 1) << "the reader's reason: " << boxes[0];
            // The reason is the reader's, not a message about fitting the picture.
            EXPECT_EQ(boxes[0].find("fitted"), std::string::npos) << "the reader's own reason: " << boxes[0];
            EXPECT_EQ(WallpaperFileBytes(), "untouched") << command;
            // The icon step still follows, and the run ends as usual.
            const auto texts = form->Texts();
            // The failure ends the picture's build only: the icon step and "Done!" still come.
            EXPECT_NE(std::find(texts.begin(), texts.end(), "Setting desktop icon effects..."), texts.end()) << command;
            EXPECT_EQ(texts.back(), "Done!") << command;
        }
    }
}

// A calendar that fails to render gives one fixed box. The rest of ChangeNow still sets the
// wallpaper and advances the index.
TEST_F(LauncherTest, CalendarFailureIsShownAndTheCommandGoesOn) {
    SaveZelvoOptions();
    SaveImageOptions();
    SaveThreeImages();
    CCalendarOptions calendar;
    calendar.CalendarEffect.Type = CCalendarEffect::ceShadow;
    // A negative shadow distance makes the calendar's render fail.
    calendar.CalendarEffect.ShadowEffect.ShadowDistance = -5;  // no picture can be framed so
    ASSERT_TRUE(calendar.SaveToXMLFile(PrjEnv->GetCalendarOptionsFile()));
    SetState({kNow - 3, kNow - 3, 1, 1});
    PresetWallpaperFile();
    auto form = MakeForm(k1024x768);
    const auto boxes = RunOn(*form, List({Command("ChangeNow")}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "Calendar render exception!\nThis error may caused by too large text font used in calendar.\n\n"
              "Please try to use smaller font.");
    EXPECT_EQ(form->steps.back().text, "Done!");
    // The index still moves from 1 to 2, and the wallpaper shows blue, index 2, in its middle.
    EXPECT_EQ(ReadState().imageIndex, 2);
    classlib::TBitmap wallpaper;
    ASSERT_TRUE(LoadWallpaper(wallpaper));
    EXPECT_EQ(wallpaper.Pixel32(512, 384), Pixel(kBlue));
}

// The grey scale and the glass pane are each applied to one fully red picture and read at a single
// pixel.
TEST_F(LauncherTest, GreyAndGlassPane) {
    // An 8 x 6 pane with one channel: 48 zero samples.
    ASSERT_TRUE(install_.Write("glasspanes\\Black.jpg",
                               testsupport::EncodeJpeg(8, 6, 1, std::vector<std::uint8_t>(48, 0))));
    SaveZelvoOptions();
    SaveImageScheme({"images\\red.bmp"});
    // A picture as large as the 1024 x 768 desktop covers (300, 300) whatever the style, so that
    // pixel shows only the effects.
    ASSERT_TRUE(install_.Write("images\\red.bmp", testsupport::BmpBytes(1024, 768, kRed)));
    // Grey scale turns the pixel into its intensity in all three channels, hence the
    // multiplication by 0x010101.
    const unsigned grey = kx::graph::Intensity(Pixel(kRed));
    const struct {
        bool grey;
        const char* pane;
        int alpha;
        std::uint32_t pixel;
    } cases[] = {
        {false, "(None)", 255, Pixel(kRed)},
        {true, "", 255, 0xFF000000u | grey * 0x010101u},
        {false, "Black", 255, 0xFF000000u},  // dark parts of a pane cover
        {false, "Black", 0, Pixel(kRed)},
        {false, "Nowhere", 255, Pixel(kRed)},  // a pane that does not load changes nothing
    };
    for (const auto& c : cases) {
        // Captured by reference: the lambda runs inside this call, while c still exists.
        SaveImageOptions([&](CImageOptions& o) {
            o.EnableGrayScale = c.grey;
            o.GlassPaneName = c.pane;
            o.Alpha = c.alpha;
        });
        // ChangePreview changes the image regardless of the schedule, so every case composes the
        // one red picture again.
        ASSERT_TRUE(Run(List({Command("ChangePreview")}), k1024x768).empty()) << c.pane;
        classlib::TBitmap wallpaper;
        ASSERT_TRUE(LoadWallpaper(wallpaper));
        EXPECT_EQ(wallpaper.Pixel32(300, 300), c.pixel) << c.grey << " " << c.pane << " " << c.alpha;
    }
}

// A daily schedule decides whether ChangeNow keeps the current picture. Missing files are skipped,
// and a stored index out of range is replaced.
TEST_F(LauncherTest, ImageChoiceBySchedule) {
    SaveZelvoOptions();
    SaveThreeImages();
    SaveProverbScheme(3);
    // Once a day: a change is due when at least a day has passed since the last image change.
    const auto daily = [](CImageOptions& o) {
        o.ChangeFrequency.Type = CChangeFrequency::cfPeriodical;
        o.ChangeFrequency.TimePeriod = CTimePeriod(1, CTimeUnit::tuDay);
    };
    const struct {
        const char* what;
        const char* command;
        State before;
        const char* removed;  // an image file taken away first
        int imageIndex;
        bool imageTimeMoves;
        int proverbIndex;
        std::uint32_t middle;
    } cases[] = {
        {"not due: the current image stays", "ChangeNow", {kNow - 0.2, kNow - 5, 0, 0}, nullptr, 0, false, 0, Pixel(kRed)},
        {"not due, its file gone: a new one", "ChangeNow", {kNow - 0.2, kNow - 5, 0, 0}, "images\\red.bmp", 1, true, 1, Pixel(kGreen)},
        {"due after a day", "ChangeNow", {kNow - 1, kNow - 5, 0, 0}, nullptr, 1, true, 1, Pixel(kGreen)},
        {"last change in the future", "ChangeNow", {kNow + 40, kNow - 5, 0, 0}, nullptr, 1, true, 1, Pixel(kGreen)},
        {"preview: new whatever the schedule", "ChangePreview", {kNow - 0.2, kNow - 0.2, 0, 0}, nullptr, 1, true, 1, Pixel(kGreen)},
        {"missing files are skipped", "ChangeNow", {kNow - 1, kNow - 5, 0, 0}, "images\\green.bmp", 2, true, 1, Pixel(kBlue)},
        {"a stored index beyond the set", "ChangeNow", {kNow - 0.2, kNow - 5, 2147483647, 0}, nullptr, 2, true, 1, Pixel(kBlue)},
    };
    for (const auto& c : cases) {
        // Rewritten each case because the previous case may have deleted one of the three files.
        SaveThreeImages();
        if (c.removed) classlib::DeleteFile(install_.File(c.removed));
        SaveImageOptions(daily);
        SetState(c.before);
        ASSERT_TRUE(Run(List({Command(c.command)}), k1024x768).empty()) << c.what;
        const State s = ReadState();
        EXPECT_EQ(s.imageIndex, c.imageIndex) << c.what;
        EXPECT_EQ(s.imageTime, c.imageTimeMoves ? kNow : c.before.imageTime) << c.what;
        EXPECT_EQ(s.proverbIndex, c.proverbIndex) << c.what;
        // The proverb time moves only when its index moved. In these cases the proverb changes
        // exactly when the image does.
        EXPECT_EQ(s.proverbTime, c.proverbIndex != c.before.proverbIndex ? kNow : c.before.proverbTime) << c.what;
        classlib::TBitmap wallpaper;
        ASSERT_TRUE(LoadWallpaper(wallpaper)) << c.what;
        EXPECT_EQ(wallpaper.Pixel32(512, 384), c.middle) << c.what;
    }
}

// ChangeNow with no picture to set: a scheme whose files are all missing, an empty scheme, and the
// changer turned off.
TEST_F(LauncherTest, NoImageToChange) {
    SaveZelvoOptions();
    SaveProverbScheme(3);
    const char kNoImage[] =
        "Can't locate any specified wallpaper image files.\nThese images may no longer exist in the original "
        "folder\nwhen it is recorded.\n\nPlease remove them and add new wallpaper images in\n\"Zelvo! config\" program.";
    const struct {
        const char* what;
        std::vector<std::string> scheme;
        bool changer;
        const char* box;
        int imageIndex;
    } cases[] = {
        {"every file missing", {"images\\a.bmp", "images\\b.bmp", "images\\c.bmp"}, true, kNoImage, 1},
        {"an empty scheme", {}, true, nullptr, 1},
        {"the changer off", {"images\\red.bmp"}, false, nullptr, 1},
    };
    // Written once, before the loop; only the last case's scheme names it.
    ASSERT_TRUE(install_.Write("images\\red.bmp", testsupport::BmpBytes(40, 30, kRed)));
    for (const auto& c : cases) {
        // The options are saved after the scheme, each case in the same order. SaveZelvoOptions
        // comes last, so this case's changer setting is the one read.
        SaveImageScheme(c.scheme);
        SaveImageOptions();
        SaveZelvoOptions([&](CZelvoOptions& o) { o.EnableWallpaperChanger = c.changer; });
        SetState({kNow - 3, kNow - 3, 1, 1});
        PresetWallpaperFile();
        auto form = MakeForm(k1024x768);
        const auto boxes = RunOn(*form, List({Command("ChangeNow")}));
        if (c.box) {
            ASSERT_EQ(boxes.size(), 1u) << c.what;
            EXPECT_EQ(boxes[0], c.box);
        } else {
            EXPECT_TRUE(boxes.empty()) << c.what;
        }
        // No case writes a wallpaper.
        EXPECT_EQ(WallpaperFileBytes(), "untouched") << c.what;
        // The icon step and the mail check still follow.
        const std::vector<std::string> expected = {
            "Preparing...", "Reading config data...", "Check and select new wallpaper image...",
            "Setting desktop icon effects...", "Email checking...", "Done!"};
        EXPECT_EQ(form->Texts(), expected) << c.what;
        const State s = ReadState();
        EXPECT_EQ(s.imageIndex, c.imageIndex) << c.what;
        EXPECT_EQ(s.imageTime, c.box ? kNow : kNow - 3) << c.what;  // the tries moved the time
        EXPECT_EQ(s.proverbIndex, 1) << c.what;
    }
}

// Random order where every try lands on a missing file: a sweep must then find index 0, the one
// picture present.
TEST_F(LauncherTest, RandomTriesThatMissAreFollowedByASweep) {
    // Four images, only the first there; every random value moves on by two, so the
    // tries from index 1 see only 3 and 1.
    SaveZelvoOptions();
    ASSERT_TRUE(install_.Write("images\\red.bmp", testsupport::BmpBytes(40, 30, kRed)));
    SaveImageScheme({"images\\red.bmp", "images\\b.bmp", "images\\c.bmp", "images\\d.bmp"});
    SaveImageOptions([](CImageOptions& o) { o.ChangeOrder.Value = CChangeOrder::coRandom; });
    SetState({kNow - 3, kNow - 3, 1, 1});
    // The random source is replaced for this test only.
    testsupport::ScopedRandomSource random({1});
    EXPECT_TRUE(Run(List({Command("ChangeNow")}), k1024x768).empty());
    // Index 0 is the red picture, the only file in the scheme that exists.
    EXPECT_EQ(ReadState().imageIndex, 0);
}

// The process's own generator through the launcher's choice: the steps from one
// image to the next look like independent draws (a longer run over 38 pictures, so
// that a perfect source shows every one of the 36 steps).
TEST_F(LauncherTest, RandomImageChoiceStepsLookIndependent) {
    SaveZelvoOptions();
    // The shorter case has 5 pictures and 200 choices; the longer one has 38 pictures and 1000
    // choices.
    const struct { int count, choices; } cases[] = {{5, 200}, {38, 1000}};
    for (const auto& c : cases) {
        auto form = MakeForm();
        // The form's options and image set are changed directly, and SelectImage is then called
        // without a command run.
        form->ImageOptions.ChangeOrder.Value = CChangeOrder::coRandom;
        form->ImageSet.Clear();
        for (int i = 0; i < c.count; ++i) {
            const std::string name = "images\\" + std::to_string(i) + ".bmp";
            ASSERT_TRUE(install_.Write(name, testsupport::BmpBytes(4, 3, kRed)));
            form->ImageSet.Add(CImageRec(name));
        }
        // The first index is whatever the new form holds, so the first step is measured from it.
        std::vector<int> indices{form->LastChgImgIndex};
        for (int i = 0; i < c.choices; ++i) {
            std::string file;
            // Every picture exists, so each call must find one and move LastChgImgIndex.
            ASSERT_TRUE(form->SelectImage(file, true)) << c.count;
            indices.push_back(form->LastChgImgIndex);
        }
        EXPECT_TRUE(testsupport::StepsLookIndependent(testsupport::StepsOf(indices, c.count), c.count, true))
            << c.count << " pictures";
    }
}

// Across processes: launcher runs started back to back, as Apply pressed again or
// the changer at each log-on starts them, each draw a stream of their own.
TEST_F(LauncherTest, RunsStartedBackToBackTakeIndependentSteps) {
    // The program is copied into the temporary install folder, so it reads the options and schemes
    // written there.
    const std::string program = install_.CopyProgram("zelvocfg.exe");
    ASSERT_FALSE(program.empty());
    SaveZelvoOptions();
    SaveImageOptions([](CImageOptions& o) {
        o.ChangeOrder.Value = CChangeOrder::coRandom;
        // A startup schedule makes every run change the picture.
        o.ChangeFrequency.Type = CChangeFrequency::cfStartup;
    });
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i) {
        names.push_back("images\\" + std::to_string(i) + ".bmp");
        ASSERT_TRUE(install_.Write(names.back(), testsupport::BmpBytes(4, 3, kRed)));
    }
    SaveImageScheme(names);
    SetState({kNow - 3, kNow - 3, 1, 1});
    // The walk starts from the stored index 1, written just below.
    std::vector<int> indices{1};
    for (int run = 0; run < 20; ++run) {
        // Rewritten on every run, because a run consumes the command file.
        ASSERT_TRUE(install_.Write("zelvocmd.xml",
                                   "<COMMANDLIST VERSION=\"1\"><COMMANDOBJECT COMMAND=\"ChangeNow\"><PARAMETERS />"
                                   "</COMMANDOBJECT></COMMANDLIST>"));
        // Each run must exit with 0 within 60 seconds.
        ASSERT_EQ(testsupport::RunProgram(testsupport::Quote(program) + " -f zelvocmd.xml", 60000), 0) << run;
        indices.push_back(ReadState().imageIndex);
    }
    const std::vector<int> steps = testsupport::StepsOf(indices, 10);
    // If every step were the same size, the runs would be drawing alike, so the steps must not all
    // be equal.
    EXPECT_NE(std::count(steps.begin(), steps.end(), steps[0]), static_cast<std::ptrdiff_t>(steps.size()));
    EXPECT_TRUE(testsupport::StepsLookIndependent(steps, 10, false));
}

// The icon options acting on the desktop's list view and its parent window, with the wallpaper
// changer off.
TEST_F(LauncherTest, DesktopIconOptions) {
    CDesktopCtrl* desktop = testsupport::FakeDesktopEnvironment::Desktop();
    ASSERT_NE(desktop, nullptr) << "the stand-in desktop did not come up";
    const HWND list = desktop->IconListView();
    // Both lambdas query the list view by message, so the colours read are the ones the control
    // holds.
    const auto textColor = [list] { return static_cast<COLORREF>(SendMessageA(list, LVM_GETTEXTCOLOR, 0, 0)); };
    const auto textBkColor = [list] { return static_cast<COLORREF>(SendMessageA(list, LVM_GETTEXTBKCOLOR, 0, 0)); };
    const struct {
        const char* what;
        std::function<void(CZelvoOptions&)> options;
        bool iconsShown, progmanShown;
        COLORREF text, bk;
    } cases[] = {
        {"options off", [](CZelvoOptions& o) { o.EnableDesktopOptions = false; }, true, true, 0x010203, 0x040506},
        {"hidden icons, own colours",
         [](CZelvoOptions& o) {
             o.HideDesktopIcons = true;
             o.IconTextForColor = 0x00112233;
             o.IconTextBkgColor = 0x00445566;
             o.TransparentIconText = false;
         },
         false, true, 0x112233, 0x445566},
        {"transparent text, no desktop",
         [](CZelvoOptions& o) {
             o.EnableDesktop = false;
             o.IconTextForColor = 0x00778899;
         },
         true, false, 0x778899, CLR_NONE},
    };
    for (const auto& c : cases) {
        // Icons and the parent shown, with distinct preset colours, before each case, so a case's
        // result shows only what that run changed.
        desktop->ShowIcons(true);
        desktop->ShowProgman(true);
        desktop->SetIconTextColor(0x010203);
        desktop->SetIconTextBkColor(0x040506);
        SaveZelvoOptions([&](CZelvoOptions& o) {
            o.EnableDesktopOptions = true;
            // With the changer off, ChangeNow reaches the icon step without composing a wallpaper.
            o.EnableWallpaperChanger = false;
            c.options(o);
        });
        EXPECT_TRUE(Run(List({Command("ChangeNow")})).empty()) << c.what;
        // The windows' own flags: a hidden parent hides its children too.
        const auto shown = [](HWND w) { return (GetWindowLongPtrA(w, GWL_STYLE) & WS_VISIBLE) != 0; };
        EXPECT_EQ(shown(list), c.iconsShown) << c.what;
        EXPECT_EQ(shown(desktop->ProgmanWindow()), c.progmanShown) << c.what;
        EXPECT_EQ(textColor(), c.text) << c.what;
        EXPECT_EQ(textBkColor(), c.bk) << c.what;
    }
    // Restored after the loop, so later tests start with the desktop shown.
    desktop->ShowIcons(true);
    desktop->ShowProgman(true);
}

// Across processes: the real program in an install folder with blanks in its path,
// holding the shipped data and nothing else.
TEST(LauncherProgramRun, ChangeNowWithTheShippedData) {
    launchertest::LauncherStateGuard state;
    launchertest::WallpaperGuard wallpaper;
    testsupport::ScratchDir scratch;
    // The blank in the folder name tests quoting of the path on the command line.
    const std::string install = scratch.File("Zelvo Suite\\");
    ASSERT_TRUE(classlib::ForceDirectories(install));
    ASSERT_TRUE(testsupport::InstallDefaultData(install));
    const std::string program = install + "zelvocfg.exe";
    ASSERT_TRUE(CopyFileA(testsupport::ProgramPath("zelvocfg.exe").c_str(), program.c_str(), FALSE));
    // A deleted key makes the first run start from a fresh state.
    RegDeleteKeyA(HKEY_CURRENT_USER, kStateKey);
    CDesktopCtrl* desktop = testsupport::FakeDesktopEnvironment::Desktop();
    ASSERT_NE(desktop, nullptr);
    // Hidden icons and an odd text colour, so the shipped options' effect on the desktop can be
    // seen after the runs.
    desktop->ShowIcons(false);
    desktop->SetIconTextColor(0x010203);

    const char kChangeNowFile[] =
        "<COMMANDLIST VERSION=\"1\">\r\n    <COMMANDOBJECT COMMAND=\"ChangeNow\">\r\n"
        "        <PARAMETERS />\r\n    </COMMANDOBJECT>\r\n</COMMANDLIST>";
    // The working directory of both runs, kept apart from the install folder.
    testsupport::ScratchDir elsewhere;
    for (int run = 0; run < 2; ++run) {
        scratch.Write("Zelvo Suite\\zelvocmd.xml", kChangeNowFile);
        const TDateTime before = classlib::Now();
        ASSERT_EQ(testsupport::RunProgram(testsupport::Quote(program) + " -f zelvocmd.xml", 120000, elsewhere.Path()), 0);
        // After a run, neither the command file nor the temporary bitmap is left behind.
        EXPECT_FALSE(classlib::FileExists(install + "zelvocmd.xml"));
        EXPECT_FALSE(classlib::FileExists(install + "TmpWPImg.BMP"));
        classlib::TBitmap bitmap;
        ASSERT_NO_THROW(bitmap.LoadFromFile(wallpaper.Target()));
        EXPECT_EQ(bitmap.Width(), GetSystemMetrics(SM_CXVIRTUALSCREEN));
        EXPECT_EQ(bitmap.Height(), GetSystemMetrics(SM_CYVIRTUALSCREEN));
        // A first run goes from the state's index 1 to the third image, then the fourth.
        DWORD type = 0;
        std::string bytes;
        ASSERT_TRUE(testsupport::ReadRegistryValue(HKEY_CURRENT_USER, kStateKey, "LastChgImgIndex", type, bytes));
        ASSERT_EQ(bytes.size(), 4u);
        // The index goes from the fresh state's 1 to 2, then to 3.
        EXPECT_EQ(bytes, DwordBytes(2 + run));
        ASSERT_TRUE(testsupport::ReadRegistryValue(HKEY_CURRENT_USER, kStateKey, "LastImgChgDateTime", type, bytes));
        ASSERT_EQ(bytes.size(), 8u);
        double time = 0;
        std::memcpy(&time, bytes.data(), 8);
        // One second of tolerance: 1 / 86400 of a day. The stored time is the run's own, not an
        // older one.
        EXPECT_GE(time, before - 1.0 / 86400);
    }
    // The shipped options show the icons in white on no background.
    EXPECT_TRUE(IsWindowVisible(desktop->IconListView()));
    // The text colour is compared as the raw message result; 0xFFFFFF is white.
    EXPECT_EQ(SendMessageA(desktop->IconListView(), LVM_GETTEXTCOLOR, 0, 0), 0xFFFFFF);
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(desktop->IconListView(), LVM_GETTEXTBKCOLOR, 0, 0)), CLR_NONE);
}

// The real program: a picture its reader refuses is shown with the reader's reason,
// and the launcher ends as usual.
TEST(LauncherProgramRun, ABrokenPictureIsShownWithItsReason) {
    launchertest::LauncherStateGuard state;
    launchertest::WallpaperGuard wallpaper;
    testsupport::TempInstallFolder install;
    const std::string program = install.CopyProgram("zelvocfg.exe");
    ASSERT_FALSE(program.empty());
    // 128 bytes of 0x01 under a .emf name.
    ASSERT_TRUE(install.Write("images\\broken.emf", std::string(128, '\x01')));
    ASSERT_TRUE(install.Write("zelvocmd.xml",
                              "<COMMANDLIST VERSION=\"1\"><COMMANDOBJECT COMMAND=\"SetWallpaper\">"
                              "<PARAMETERS IMAGE=\"images\\broken.emf\" STYLE=\"CENTER\" BKGCOLOR=\"000000\" />"
                              "</COMMANDOBJECT></COMMANDLIST>"));
    // The answerer filters by the child's process id, so only boxes of this run are answered.
    auto child = testsupport::ChildProcess::Start(testsupport::Quote(program) + " -f zelvocmd.xml");
    ASSERT_TRUE(child.Started());
    testsupport::DialogFilter filter;
    filter.processId = child.Id();
    testsupport::DialogAnswerer answerer({"OK"}, filter);
    // At least one box must appear within 30 seconds.
    ASSERT_TRUE(answerer.WaitFor(1, 30000));
    EXPECT_TRUE(child.Wait(30000));
    EXPECT_EQ(child.ExitCode(), 0u);
    // The box starts with the failure head and the file name, then the reader's reason.
    const std::string head = "Build wallpaper image failure.\n\"images\\broken.emf\"\nMetafile is not valid";
    EXPECT_EQ(answerer.Dialogs()[0].text.compare(0, head.size(), head), 0) << answerer.Dialogs()[0].text;
}

namespace {

// The real program in an install folder of its own: one picture in the image scheme,
// no desktop icon options and no mail check. Each run starts from no state and no
// wallpaper file, on a ChangeNow command file.
class OnePictureProgramRun : public ::testing::Test {
protected:
    // The scheme holds one red picture; the icon options and the mail check are both off.
    void SetUp() override {
        // An empty path means the copy failed in program_'s initialiser.
        ASSERT_FALSE(program_.empty());
        ASSERT_TRUE(install_.Write("images\\red.bmp", testsupport::BmpBytes(400, 300, kRed)));
        CImageSet images;
        images.Add(CImageRec("images\\red.bmp"));
        ASSERT_TRUE(images.SaveToXMLFile(install_.Config() + "Default.ims"));
        CZelvoOptions zelvo;
        zelvo.EnableDesktopOptions = false;
        zelvo.EnableEmailChecker = false;
        // The options file in config: the same name PrjEnv gives for the launcher options.
        ASSERT_TRUE(zelvo.SaveToXMLFile(install_.Config() + "ZelvoOpts.xml"));
    }

    // The command file written, the state and the wallpaper file gone; the command line.
    std::string PrepareChangeNow() {
        EXPECT_TRUE(install_.Write("zelvocmd.xml", "<COMMANDLIST VERSION=\"1\"><COMMANDOBJECT COMMAND=\"ChangeNow\">"
                                                   "<PARAMETERS /></COMMANDOBJECT></COMMANDLIST>"));
        RegDeleteKeyA(HKEY_CURRENT_USER, kStateKey);
        classlib::DeleteFile(wallpaper_.Target());
        return testsupport::Quote(program_) + " -f zelvocmd.xml";
    }
    // What a run left: the command file consumed, the wallpaper set (its centre pixel),
    // the proverb's state written.
    struct Outcome {
        bool commandFileLeft = true, wallpaperSet = false;
        std::uint32_t centre = 0;
        double proverbTime = 0;
        DWORD proverbIndex = 0xFFFFFFFF;
    };
    // Each part is read separately: a missing wallpaper or registry value leaves its default.
    // Values of the wrong size are ignored.
    Outcome RunOutcome() {
        Outcome o;
        o.commandFileLeft = install_.Exists("zelvocmd.xml");
        classlib::TBitmap bitmap;
        try {
            bitmap.LoadFromFile(wallpaper_.Target());
            // The wallpaper counts as set only if its width is the virtual screen's, so a leftover
            // file of another size does not count.
            o.wallpaperSet = bitmap.Width() == GetSystemMetrics(SM_CXVIRTUALSCREEN);
            o.centre = bitmap.Pixel32(bitmap.Width() / 2, bitmap.Height() / 2);
        } catch (const std::exception&) {
        }
        DWORD type = 0;
        std::string bytes;
        if (testsupport::ReadRegistryValue(HKEY_CURRENT_USER, kStateKey, "LastPvbChgDateTime", type, bytes) &&
            bytes.size() == 8)
            std::memcpy(&o.proverbTime, bytes.data(), 8);
        if (testsupport::ReadRegistryValue(HKEY_CURRENT_USER, kStateKey, "LastChgPvbIndex", type, bytes) &&
            bytes.size() == 4)
            std::memcpy(&o.proverbIndex, bytes.data(), 4);
        return o;
    }

    launchertest::LauncherStateGuard state_;
    launchertest::WallpaperGuard wallpaper_;
    testsupport::TempInstallFolder install_;
    // Initialised after install_, since members are built in declaration order; the copy then
    // lands in a folder that already exists.
    const std::string program_ = install_.CopyProgram("zelvocfg.exe");
};

// A proverb scheme file of one proverb whose text and origin are both text (line
// breaks as the printer writes them).
std::string OneProverbScheme(const std::string& text) {
    return "<ProverbSet Version=\"1\">\r\n    <ProverbRec>\r\n        <Text>" + text + "</Text>\r\n        <Origin>" +
           text + "</Origin>\r\n    </ProverbRec>\r\n</ProverbSet>";
}

// About bytes of words, a line break after every ninth; or one word of that length.
std::string LongProverbText(size_t bytes, bool oneWord) {
    // One word with no break or space in it.
    if (oneWord) return std::string(bytes, 'w');
    const char* const words[] = {"patience", "is", "bitter", "but", "its", "fruit", "is", "sweet", "always"};
    std::string text;
    text.reserve(bytes + 32);
    // The loop stops at the first length at or past bytes, so it can overshoot by one word and its
    // separator. Twelve characters of break plus an eight-letter word is 20, inside the extra 32
    // reserved.
    for (size_t i = 0; text.size() < bytes; ++i)
        text += std::string(words[i % 9]) + (i % 9 == 8 ? "&#x0D;&#x0A;" : " ");
    return text;
}

}  // namespace

// Proverbs far longer than anyone types: each run ends at once (the bound only guards
// against a hang; the benchmark times it) with the wallpaper set and the state written,
// and the scheme file is left as it was.
TEST_F(OnePictureProgramRun, ALongProverbNeitherHangsTheRunNorKeepsItsStateUnwritten) {
    // Sizes of 64 KiB, 1 MiB and 10 MiB, each as ordinary words and as one word.
    for (const bool oneWord : {false, true}) {
        for (const size_t bytes : {size_t{64} << 10, size_t{1} << 20, size_t{10} << 20}) {
            SCOPED_TRACE(testing::Message() << bytes << (oneWord ? " bytes, one word" : " bytes of words"));
            const std::string scheme = OneProverbScheme(LongProverbText(bytes, oneWord));
            ASSERT_TRUE(install_.Write("proverbs\\Default.pbs", scheme));
            const std::string commandLine = PrepareChangeNow();
            const TDateTime before = classlib::Now();
            // Run from the install folder; 30 seconds is the limit for a run that must not hang.
            ASSERT_EQ(testsupport::RunProgram(commandLine, 30000, install_.Path()), 0);
            const Outcome o = RunOutcome();
            EXPECT_FALSE(o.commandFileLeft);
            EXPECT_TRUE(o.wallpaperSet);
            // A fresh state's proverb index is 1, and with one proverb the next is 0.
            EXPECT_EQ(o.proverbIndex, 0u);  // from the first run's 1 to the only proverb
            EXPECT_GE(o.proverbTime, before - 1.0 / 86400);
            // The run only reads the scheme: the file is byte for byte as written.
            EXPECT_TRUE(install_.Read("proverbs\\Default.pbs") == scheme);
        }
    }
}

// Another program holds one of the files without sharing it: a hold shorter than the
// load's wait is waited for and the run uses the file; a hold that lasts ends in the
// error box with the system's reason (no silent defaults), and the run goes on as for
// a file that does not load. The command file is consumed and nothing is written over
// the held file.
TEST_F(OnePictureProgramRun, AFileHeldByAnotherProgramIsWaitedForThenTold) {
    // Only image options that were read give the green picture, centred.
    ASSERT_TRUE(install_.Write("images\\green.bmp", testsupport::BmpBytes(400, 300, kGreen)));
    // A second scheme holding only the green picture. The image options below name it, so a green
    // centre proves they were read.
    CImageSet green;
    green.Add(CImageRec("images\\green.bmp"));
    ASSERT_TRUE(green.SaveToXMLFile(install_.Config() + "Green.ims"));
    CImageOptions image;
    image.SchemeName = "Green";
    image.WallpaperStyle.Value = CWallpaperStyleEx::wsCenter;
    image.GlassPaneName = "(None)";
    ASSERT_TRUE(image.SaveToXMLFile(install_.Config() + "ImgOpts.xml"));
    CProverbSet proverbs;
    proverbs.Add(CProverbRec("Patience is bitter, but its fruit is sweet.", "Rousseau"));
    ASSERT_TRUE(proverbs.SaveToXMLFile(install_.Proverbs() + "Default.pbs"));
    // The system's own text for a sharing violation, expected at the end of the box.
    const std::string reason = classlib::SystemErrorMessage(ERROR_SHARING_VIOLATION);

    // Each file in turn, held briefly and then for the whole run.
    for (const std::string file : {"proverbs\\Default.pbs", "config\\ImgOpts.xml"}) {
        for (const bool lasts : {false, true}) {
            SCOPED_TRACE(testing::Message() << file << (lasts ? " held throughout" : " held for a moment"));
            const std::string bytes = install_.Read(file);
            const std::string commandLine = PrepareChangeNow();
            // The file is held for 1 second or for 60. The 60-second hold outlasts the run's
            // 30-second limit, so the launcher must give up and report.
            testsupport::FileHolder holder(install_.File(file), lasts ? 60000 : 1000);
            ASSERT_TRUE(holder.Holding());
            auto child = testsupport::ChildProcess::Start(commandLine, install_.Path());
            ASSERT_TRUE(child.Started());
            testsupport::DialogFilter filter;
            filter.processId = child.Id();
            testsupport::DialogAnswerer answerer({"OK"}, filter);
            // Waited for before the hold is released, so a long hold spans the whole run.
            ASSERT_TRUE(child.Wait(30000));  // a hang guard
            holder.Release();
            EXPECT_EQ(child.ExitCode(), 0u);
            // The held file is never written over.
            EXPECT_TRUE(install_.Read(file) == bytes);
            const Outcome o = RunOutcome();
            EXPECT_FALSE(o.commandFileLeft);
            EXPECT_TRUE(o.wallpaperSet);
            const std::vector<testsupport::DialogInfo> boxes = answerer.Dialogs();
            if (!lasts) {
                // The streamed message is evaluated only when the check fails, that is when boxes
                // is not empty, so front() has an element to return.
                EXPECT_TRUE(boxes.empty()) << boxes.front().text;
                EXPECT_EQ(o.proverbIndex, 0u);        // the scheme was read: its one proverb
                EXPECT_EQ(o.centre, Pixel(kGreen));  // the options were read
                continue;
            }
            ASSERT_EQ(boxes.size(), 1u);
            const std::string& text = boxes[0].text;
            // The box starts with the load error head and ends with the file's path and the
            // system's reason.
            const std::string head = "LoadFromXMLFile exception:\nCannot open file ", tail = file + ": " + reason;
            EXPECT_EQ(text.compare(0, head.size(), head), 0) << text;
            EXPECT_TRUE(text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
                << text;
            // The run went on as without the file.
            if (file == "config\\ImgOpts.xml") {
                // Without its image options, the run falls back to the Default scheme: the red
                // picture set up in SetUp.
                EXPECT_EQ(o.centre, Pixel(kRed));
            } else {
                // Without its scheme, no proverb is chosen, and the fresh state's index 1 is
                // stored.
                EXPECT_EQ(o.proverbIndex, 1u);
            }
        }
    }
}

// ChangeNow's mail step inside the launcher form: the accounts and options come from
// the install folder's files, and a failing account ends neither the command nor the
// run, whose state is still written.
using testsupport::Pop3Script;
using testsupport::Pop3ScriptWithMail;
using testsupport::ScriptedPop3Server;

namespace {
// Records only the step texts and the state writes, which is all the mail tests check.
class CountingLauncher : public TCommandLauncherForm {
public:
    using TCommandLauncherForm::TCommandLauncherForm;
    std::vector<std::string> steps;
    int writes = 0;
    void ShowProgress(const std::string& text, int percent) override {
        steps.push_back(text);
        TCommandLauncherForm::ShowProgress(text, percent);
    }
    void WriteState() override {
        ++writes;
        TCommandLauncherForm::WriteState();
    }
};

class ChangeNowMailTest : public ::testing::Test {
protected:
    // The mailto open command is pointed at the recorder, so a launched mail client writes its
    // command line to out_. Sounds are collected by name instead of played.
    ChangeNowMailTest() {
        CPrjEnv::SetModuleFileNameForTesting(install_.File("zelvocfg.exe"));
        mailto_.SetString("\"" + testsupport::RecorderPath() + "\" \"%1\"");
        SetSoundPlayerForTesting([this](const std::string& file, unsigned) { sounds_.push_back(file); });
        // Only the mail step does anything.
        CZelvoOptions options;
        options.EnableWallpaperChanger = false;
        options.EnableDesktopOptions = false;
        EXPECT_TRUE(options.SaveToXMLFile(PrjEnv->GetZelvoOptionsFile()));
    }
    // The body runs before the members are destroyed, so the directory is restored before install_
    // goes away.
    ~ChangeNowMailTest() override {
        SetSoundPlayerForTesting(nullptr);
        CPrjEnv::SetModuleFileNameForTesting("");
        classlib::SetCurrentDir(cwd_);
    }

    // The accounts file and the check options file, both under install_ through PrjEnv.
    void SaveMailFiles(CEmailAcntSet& accounts, CEmailChkOptions& options) {
        ASSERT_TRUE(accounts.SaveToXMLFile(PrjEnv->GetEmailAccountsFile()));
        ASSERT_TRUE(options.SaveToXMLFile(PrjEnv->GetEmailCheckOptionsFile()));
    }
    // Runs one ChangeNow, answering every box; the boxes' texts.
    std::vector<std::string> RunChangeNow(CountingLauncher& form) {
        CCommandList list;
        CCommandObject command;
        command.SetCommand("ChangeNow");
        list.Add(command);
        testsupport::DialogAnswerer answerer({"OK"});
        form.RunCommands(list);
        std::vector<std::string> texts;
        for (const auto& d : answerer.Dialogs()) texts.push_back(d.text);
        return texts;
    }
    // Polls until the recorder's file has text or the timeout passes, and returns "" on timeout.
    std::string Recorded(DWORD timeoutMs) const {
        std::string text;
        testsupport::PumpUntil([&] {
            text = classlib::FileExists(out_) ? classlib::ReadFileBytes(out_) : "";
            return !text.empty();
        }, timeoutMs);
        return text;
    }

    launchertest::LauncherStateGuard state_;
    testsupport::TempInstallFolder install_;
    // Read when the fixture is built, before any form changes the directory.
    std::string cwd_ = classlib::GetCurrentDir();  // the form makes the install folder current
    testsupport::ScratchDir dir_;
    std::string out_ = dir_.File("recorded.txt");
    // The environment variable tells the recorder which file to write.
    testsupport::ScopedEnvironment recorderFile_{testsupport::kRecorderFileVariable, out_};
    // The default value of the mailto open command, set in the constructor.
    testsupport::SavedRegistryValue mailto_{HKEY_CLASSES_ROOT, "mailto\\shell\\open\\command", ""};
    std::vector<std::string> sounds_;
};
}  // namespace

// The first account refuses its password and the second has mail. The run then reports one
// failure, plays the sound once, and still writes the state.
TEST_F(ChangeNowMailTest, AFailedAccountNeitherEndsTheRunNorKeepsTheStateUnwritten) {
    Pop3Script refused;
    refused.pass = "-ERR wrong password\r\n";
    // The server named never would have mail, but it is never asked.
    ScriptedPop3Server down(refused), mail(Pop3ScriptWithMail(3)), never(Pop3ScriptWithMail(1));
    CEmailAcntSet accounts;
    accounts.Add(CEmailAcntRec("Office", "127.0.0.1", "me", "office-secret", down.Port(), true));
    accounts.Add(CEmailAcntRec("Home", "127.0.0.1", "me", "home-secret", mail.Port(), true));
    accounts.Add(CEmailAcntRec("Spare", "127.0.0.1", "me", "spare-secret", never.Port(), true));
    CEmailChkOptions options;
    options.EnableLaunchDefaultEmailClient = false;
    options.EnablePlaySound = true;
    SaveMailFiles(accounts, options);
    // No stored state: the run starts from a fresh one and must write all four values.
    for (int i = 0; i < 4; ++i) state_.Value(i).Remove();

    auto form = classlib::MakeOwned<CountingLauncher>(classlib::Application);
    const std::vector<std::string> boxes = RunChangeNow(*form);

    ASSERT_EQ(1u, boxes.size());
    // The box names the failing account and never shows a password.
    EXPECT_NE(std::string::npos, boxes[0].find("Office: Authentication failed")) << boxes[0];
    EXPECT_EQ(std::string::npos, boxes[0].find("secret")) << boxes[0];
    EXPECT_EQ(std::vector<std::string>{PrjEnv->GetSoundFolder() + "YouHaveMail.wav"}, sounds_);
    // Each account up to the one with mail is connected once, and the account after it not at all.
    EXPECT_EQ(1, down.Connections());
    EXPECT_EQ(1, mail.Connections());
    EXPECT_EQ(0, never.Connections());
    ASSERT_FALSE(form->steps.empty());
    EXPECT_EQ("Done!", form->steps.back());
    EXPECT_EQ(1, form->writes);
    for (const char* name : launchertest::kStateNames) {
        DWORD type = 0;
        std::string bytes;
        EXPECT_TRUE(testsupport::ReadRegistryValue(HKEY_CURRENT_USER, launchertest::kStateKey, name, type, bytes))
            << name;
    }
}

// The mail step obeys the checker switch and, when it is on, the check method.
TEST_F(ChangeNowMailTest, TheStepFollowsTheCheckerSwitchAndMethod) {
    ScriptedPop3Server server(Pop3ScriptWithMail(2));
    CEmailAcntSet accounts;
    accounts.Add(CEmailAcntRec("Home", "127.0.0.1", "me", "pw", server.Port(), true));
    CEmailChkOptions options;
    options.CheckMethod.Value = CEmailChkMethod::emNoCheckAct;
    SaveMailFiles(accounts, options);

    // Checker off: nothing at all.
    CZelvoOptions off;
    off.EnableWallpaperChanger = false;
    off.EnableDesktopOptions = false;
    off.EnableEmailChecker = false;
    ASSERT_TRUE(off.SaveToXMLFile(PrjEnv->GetZelvoOptionsFile()));
    {
        auto form = classlib::MakeOwned<CountingLauncher>(classlib::Application);
        EXPECT_TRUE(RunChangeNow(*form).empty());
        // The form reports that no check happened.
        EXPECT_FALSE(form->CheckEmail());
    }
    // Waits a second and expects the recorder to have written nothing.
    EXPECT_EQ("", Recorded(1000));

    // Checker on, NOCHECKACT: the mail client alone, no account asked.
    off.EnableEmailChecker = true;
    ASSERT_TRUE(off.SaveToXMLFile(PrjEnv->GetZelvoOptionsFile()));
    auto form = classlib::MakeOwned<CountingLauncher>(classlib::Application);
    EXPECT_TRUE(RunChangeNow(*form).empty());
    // With the check method at no check, only the mail client is started; the recorder writes its
    // own quoted path and a line break.
    EXPECT_EQ("\"" + testsupport::RecorderPath() + "\"\n", Recorded(30000));
    EXPECT_EQ(0, server.Connections());
    EXPECT_TRUE(sounds_.empty());
    EXPECT_EQ(1, form->writes);
}

// Runs only when a real POP3 server's port is given; otherwise the test is skipped.
TEST_F(ChangeNowMailTest, MailOnTheRealServerIsAnnounced) {
    const int port = testsupport::RealPop3Port();
    if (!port) GTEST_SKIP() << "ZELVO_POP3_PORT is not set: run through scripts/test.sh or scripts/pop3-server.sh";
    CEmailAcntSet accounts;
    // One empty mailbox and one holding two messages.
    for (const auto& box : {testsupport::kEmptyMailbox, testsupport::kTwoMessagesMailbox})
        accounts.Add(CEmailAcntRec(box.user, "127.0.0.1", box.user, box.password, port, true));
    CEmailChkOptions options;  // the defaults: mail client and sound
    SaveMailFiles(accounts, options);

    auto form = classlib::MakeOwned<CountingLauncher>(classlib::Application);
    EXPECT_TRUE(RunChangeNow(*form).empty());
    EXPECT_EQ("\"" + testsupport::RecorderPath() + "\"\n", Recorded(30000));
    // Mail on the second account plays exactly one sound and starts the client.
    EXPECT_EQ(1u, sounds_.size());
    EXPECT_EQ("Done!", form->steps.back());
}

// An account named at megabyte length (an account file from another program) fails
// with its name cut in the box, and the run ends as usual.
TEST_F(ChangeNowMailTest, AHugeAccountNameIsShownCut) {
    Pop3Script refused;
    refused.pass = "-ERR wrong password\r\n";
    ScriptedPop3Server down(refused);
    CEmailAcntSet accounts;
    // A name of 10 MiB.
    accounts.Add(CEmailAcntRec(std::string(10 << 20, 'T'), "127.0.0.1", "me", "secret", down.Port(), true));
    CEmailChkOptions options;
    options.EnableLaunchDefaultEmailClient = false;
    SaveMailFiles(accounts, options);
    auto form = classlib::MakeOwned<CountingLauncher>(classlib::Application);
    const std::vector<std::string> boxes = RunChangeNow(*form);
    ASSERT_EQ(1u, boxes.size());
    // The name is cut to kFailureFieldLimit characters, followed by "...", and then the account's
    // error.
    EXPECT_EQ("Email checking failed for:\n" + std::string(kFailureFieldLimit, 'T') + "...: Authentication failed\n",
              boxes[0]);
    EXPECT_EQ("Done!", form->steps.back());
}
