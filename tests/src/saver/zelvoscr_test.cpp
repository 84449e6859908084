// The screen saver as Windows runs it: the real zelvoscr.scr in a folder of its own,
// finding its install folder through HKLM "InstallPath", full screen with two
// pictures a second apart and one transition, ended by input; the settings program
// it starts; the preview inside a window of the test; its resources.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "Bmpfile.h"
#include "Files.h"
#include "ImageFixtures.h"
#include "Imageoptions.h"
#include "Imageset.h"
#include "InstallFolder.h"
#include "JpegImage.h"
#include "Processes.h"
#include "Registryguard.h"
#include "Resources.h"
#include "Savertest.h"
#include "ScratchDir.h"
#include "Scrsettings.h"
#include "Strings.h"
#include "Zelvooptions.h"

using testsupport::ChildProcess;
using testsupport::Quote;

namespace {

const COLORREF kColourA = RGB(0xE0, 0x40, 0x20), kColourB = RGB(0x20, 0x60, 0xE0);

// As a process that starts now sees it: this one keeps the value it read first.
bool ScreenSaverRunning() {
    return testsupport::RunProgram(Quote(testsupport::ProgramPath("screensaver_flag.exe")), 15000) == 1;
}

COLORREF ScreenCentre() {
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
    ReleaseDC(nullptr, screen);
    return c;
}

bool WaitForCentre(COLORREF colour, DWORD timeoutMs = 10000) {
    return testsupport::PumpUntil([colour] { return ScreenCentre() == colour; }, timeoutMs);
}

void SendKeys(std::initializer_list<std::pair<WORD, bool>> keys) {
    for (const auto& k : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = k.first;
        input.ki.dwFlags = k.second ? 0 : KEYEVENTF_KEYUP;
        SendInput(1, &input, sizeof input);
    }
}

void PressKey() { SendKeys({{VK_SPACE, true}, {VK_SPACE, false}}); }

void Click() {
    for (DWORD flag : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flag;
        SendInput(1, &input, sizeof input);
    }
}

std::string Decimal(HWND window) { return std::to_string(reinterpret_cast<std::uintptr_t>(window)); }

class SaverProgram : public ::testing::Test {
protected:
    void SetUp() override {
        saver_ = saverFolder_.File("zelvoscr.scr");
        ASSERT_TRUE(CopyFileA(testsupport::ProgramPath("zelvoscr.scr").c_str(), saver_.c_str(), FALSE));
        installPath_.SetString(install_.Path());
        // Windows' defaults: a threshold of 50 pixels, a password delay of 15 s.
        delay_.Remove();
        threshold_.Remove();
        SaveScheme(testsupport::BmpBytes(64, 48, kColourA), testsupport::BmpBytes(64, 48, kColourB), ".bmp");
    }
    void TearDown() override {
        // A saver that did not end leaves no running flag behind.
        SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, FALSE, nullptr, 0);
    }

    // Two pictures (the second of the scheme shows first), a second apart, brought in
    // by Zoom Out unless other switches and another wait are given.
    void SaveScheme(const std::string& first, const std::string& second, const std::string& ext,
                    const std::string& switches = "000000001000000",
                    const CTimePeriod& wait = CTimePeriod(1, CTimeUnit::tuSecond)) {
        ASSERT_TRUE(install_.Write("images\\b" + ext, second));
        ASSERT_TRUE(install_.Write("images\\a" + ext, first));
        CImageSet set;
        set.Add(CImageRec("images\\b" + ext));
        set.Add(CImageRec("images\\a" + ext));
        ASSERT_TRUE(set.SaveToXMLFile(install_.Config() + "Default.ims"));
        CImageOptions image;
        image.WallpaperStyle.Value = CWallpaperStyleEx::wsStretch;
        image.ChangeOrder.Value = CChangeOrder::coSequential;
        ASSERT_TRUE(image.SaveToXMLFile(install_.Config() + "ImgOpts.xml"));
        CZelvoOptions program;
        program.ScrWaitTime = wait;
        program.ScrTransitionEffectSwitches = switches;
        ASSERT_TRUE(program.SaveToXMLFile(install_.Config() + "ZelvoOpts.xml"));
    }

    // Starts the saver full screen, the cursor at (400, 300) first; null when its
    // window did not come up.
    HWND StartSaver(ChildProcess& saver) {
        SetCursorPos(400, 300);
        saver = ChildProcess::Start(Quote(saver_) + " /s");
        if (!saver.Started()) return nullptr;
        HWND window = nullptr;
        testsupport::PumpUntil([&window] { return (window = FindWindowA("ScrClass", "SaverWindow")) != nullptr; },
                               15000);
        return window;
    }
    // Ended within the time, with exit code 0, the running flag off.
    void ExpectEnded(ChildProcess& saver, const char* what) {
        EXPECT_TRUE(saver.WaitPumping(5000)) << what;
        EXPECT_EQ(saver.ExitCode(), 0u) << what;
        EXPECT_FALSE(ScreenSaverRunning()) << what;
    }
    bool StillRunning(ChildProcess& saver, DWORD forMs = 600) { return !saver.WaitPumping(forMs); }

    testsupport::TempInstallFolder install_;
    testsupport::ScratchDir saverFolder_;
    std::string saver_;
    testsupport::SavedRegistryValue installPath_{HKEY_LOCAL_MACHINE, "Software\\Brenlow\\Zelvo", "InstallPath"};
    testsupport::SavedRegistryValue delay_{HKEY_CURRENT_USER, kScreenSaversKey, "Password Delay"};
    testsupport::SavedRegistryValue threshold_{HKEY_CURRENT_USER, kScreenSaversKey, "Mouse Threshold"};
};

}  // namespace

TEST_F(SaverProgram, ShowsThePicturesInTurnAndEndsWhenTheMouseMovesPastTheThreshold) {
    ChildProcess saver;
    ASSERT_NE(StartSaver(saver), nullptr);
    EXPECT_TRUE(WaitForCentre(kColourA)) << "the first picture";
    EXPECT_TRUE(ScreenSaverRunning());
    EXPECT_TRUE(WaitForCentre(kColourB)) << "the second picture";
    SetCursorPos(450, 300);
    EXPECT_TRUE(StillRunning(saver)) << "moved by the threshold";
    SetCursorPos(400, 351);
    ExpectEnded(saver, "moved one pixel more");
}

// Without a transition the paint thread copies the picture onto the window in one
// go; the screen (read from the display, not the window's own surface) must show it
// then, not only when the window's thread handles its next message: with a wait of
// 20 s that would be 20 s of black.
TEST_F(SaverProgram, WithoutATransitionThePictureReachesTheScreenAtOnce) {
    for (const char* switches : {"000000000000000", "100000000000000000"}) {  // none, or only switch 17
        SaveScheme(testsupport::BmpBytes(64, 48, kColourA), testsupport::BmpBytes(64, 48, kColourB), ".bmp", switches,
                   CTimePeriod(20, CTimeUnit::tuSecond));
        ChildProcess saver;
        ASSERT_NE(StartSaver(saver), nullptr) << switches;
        // The first paint starts about 300 ms after the window.
        EXPECT_TRUE(WaitForCentre(kColourA, 8000)) << switches;
        PressKey();
        ExpectEnded(saver, switches);
    }
}

TEST_F(SaverProgram, AKeyAClickOrAnotherActiveWindowEndsIt) {
    const struct {
        const char* what;
        std::function<void()> input;
    } cases[] = {
        {"a key", PressKey},
        {"a click", Click},
        {"another window active",
         [] {
             savertest::TestWindow other(200, 150, RGB(0, 0, 0));
             SetForegroundWindow(other.Handle());
             testsupport::PumpUntil([] { return false; }, 300);
         }},
    };
    for (const auto& c : cases) {
        ChildProcess saver;
        ASSERT_NE(StartSaver(saver), nullptr) << c.what;
        ASSERT_TRUE(WaitForCentre(kColourA)) << c.what;
        c.input();
        ExpectEnded(saver, c.what);
    }
}

TEST_F(SaverProgram, AltF4AndACloseWithoutInputDoNotEndIt) {
    ChildProcess saver;
    HWND window = StartSaver(saver);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForCentre(kColourA));
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(StillRunning(saver)) << "WM_CLOSE before any input";
    SendKeys({{VK_MENU, true}, {VK_F4, true}, {VK_F4, false}, {VK_MENU, false}});
    EXPECT_TRUE(StillRunning(saver)) << "Alt+F4";
    EXPECT_TRUE(ScreenSaverRunning());
    PressKey();
    ExpectEnded(saver, "a key after them");
}

TEST_F(SaverProgram, AKeyWhileALargePictureLoadsEndsItCleanly) {
    const std::vector<std::uint8_t> samples(static_cast<size_t>(4000) * 3000 * 3, 0x80);
    const std::string large = testsupport::EncodeJpeg(4000, 3000, 3, samples, 75);
    SaveScheme(large, large, ".jpg");
    ChildProcess saver;
    ASSERT_NE(StartSaver(saver), nullptr);
    // The first paint starts about 300 ms after the window; its picture takes about
    // half a second to load.
    testsupport::PumpUntil([] { return false; }, 450);
    PressKey();
    ExpectEnded(saver, "a key during the load");
}

TEST_F(SaverProgram, SettingsSwitchesStartTheSettingsProgramOnceOthersNothing) {
    const std::string recorder = install_.File("zelvocfg.exe");
    ASSERT_TRUE(CopyFileA(testsupport::RecorderPath().c_str(), recorder.c_str(), FALSE));
    const std::string file = saverFolder_.File("started.txt");
    testsupport::ScopedEnvironment recordTo(testsupport::kRecorderFileVariable, file);
    const auto lines = [&file] {
        const std::string text = classlib::FileExists(file) ? classlib::ReadFileBytes(file) : std::string();
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    };
    // Switches of no meaning and the password change start nothing.
    for (const char* args : {" /x", " /a 99"})
        EXPECT_EQ(testsupport::RunProgram(Quote(saver_) + args, 15000), 0) << args;
    int expected = 0;
    for (const char* args : {" /c", " /c:5678", ""}) {
        EXPECT_EQ(testsupport::RunProgram(Quote(saver_) + args, 15000), 0) << args;
        ++expected;
        EXPECT_TRUE(testsupport::PumpUntil([&] { return lines() >= expected; }, 10000)) << args;
        EXPECT_EQ(lines(), expected) << args;
    }
    testsupport::PumpUntil([] { return false; }, 300);
    EXPECT_EQ(lines(), 3);
    const std::string text = classlib::FileExists(file) ? classlib::ReadFileBytes(file) : std::string();
    EXPECT_NE(classlib::UpperCase(text).find("ZELVOCFG.EXE"), std::string::npos) << text;
}

TEST_F(SaverProgram, PreviewLivesInItsHostWindowAndDiesWithIt) {
    auto host = std::make_unique<savertest::TestWindow>(152, 112, RGB(0, 0, 0));
    auto preview = ChildProcess::Start(Quote(saver_) + " /p " + Decimal(host->Handle()));
    ASSERT_TRUE(preview.Started());
    HWND child = nullptr;
    EXPECT_TRUE(testsupport::PumpUntil(
        [&] { return (child = FindWindowExA(host->Handle(), nullptr, "ScrClass", "SaverPreview")) != nullptr; },
        15000));
    RECT r{};
    GetWindowRect(child, &r);
    EXPECT_EQ(r.right - r.left, 152);
    EXPECT_EQ(r.bottom - r.top, 112);
    EXPECT_TRUE(StillRunning(preview));
    host.reset();
    EXPECT_TRUE(preview.WaitPumping(10000));
    EXPECT_EQ(preview.ExitCode(), 0u);
}

TEST_F(SaverProgram, PreviewOfNoWindowEndsAtOnce) {
    for (const char* args : {" /p 1234", " /p", " /l abc"})
        EXPECT_EQ(testsupport::RunProgram(Quote(saver_) + args, 15000), 0) << args;
}

TEST_F(SaverProgram, PreviewFindsTheScrprevHost) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Scrprev";
    RegisterClassA(&wc);
    HWND host = CreateWindowExA(0, "Scrprev", "preview host", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                nullptr, wc.hInstance, nullptr);
    ASSERT_NE(host, nullptr);
    HWND inner = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 120, 90, host, nullptr,
                                 wc.hInstance, nullptr);
    auto preview = ChildProcess::Start(Quote(saver_) + " /p scrprev");
    ASSERT_TRUE(preview.Started());
    EXPECT_TRUE(testsupport::PumpUntil(
        [&] { return FindWindowExA(inner, nullptr, "ScrClass", "SaverPreview") != nullptr; }, 15000));
    DestroyWindow(host);
    EXPECT_TRUE(preview.WaitPumping(10000));
    EXPECT_EQ(preview.ExitCode(), 0u);
    UnregisterClassA("Scrprev", wc.hInstance);
}

TEST(SaverResources, NameIconAndPreviewPicture) {
    HMODULE module = LoadLibraryExA(testsupport::ProgramPath("zelvoscr.scr").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    char name[64] = "";
    EXPECT_GT(LoadStringA(module, 1, name, sizeof name), 0);
    EXPECT_STREQ(name, "Zelvo! ScreenSaver");
    EXPECT_NE(FindResourceA(module, MAKEINTRESOURCEA(1), RT_GROUP_ICON), nullptr);
    const std::string bytes = classlib::ReadResourceBytes("SCRPREVIEW", RT_RCDATA, module);
    imagereaders::TJPEGImage picture;
    picture.LoadFromBytes(bytes);
    EXPECT_EQ(picture.Width(), 152);
    EXPECT_EQ(picture.Height(), 112);
    // The same picture as the tests' own copy of the resources.
    EXPECT_EQ(bytes, classlib::ReadResourceBytes("SCRPREVIEW", RT_RCDATA));
    EXPECT_THROW(classlib::ReadResourceBytes("NOSUCHPICTURE", RT_RCDATA, module), classlib::EResNotFound);
    FreeLibrary(module);
}
