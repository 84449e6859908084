// The start-up changer across processes: the command file it writes, how it starts
// the launcher, its single instance and its failures; and one change-now request
// from end to end.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <string>

#include "Bmpfile.h"
#include "Changertest.h"
#include "CommandLine.h"
#include "DateTime.h"
#include "Defaultdata.h"
#include "DialogWatch.h"
#include "Files.h"
#include "Graphics.h"
#include "Imageoptions.h"
#include "Imageset.h"
#include "InstallFolder.h"
#include "Prjenv.h"
#include "Processes.h"
#include "Registryguard.h"
#include "ScratchDir.h"
#include "Strings.h"

using changertest::WaitForProgramToEnd;
using testsupport::Quote;

namespace {

const char kChangeNowFile[] =
    "<COMMANDLIST VERSION=\"1\">\r\n    <COMMANDOBJECT COMMAND=\"ChangeNow\">\r\n"
    "        <PARAMETERS />\r\n    </COMMANDOBJECT>\r\n</COMMANDLIST>";

// Below the temporary folder: an install folder whose path has blanks.
const char kInstallFolder[] = "Program Files\\Zelvo Suite\\";
const char kLauncherMutex[] = "CMDLCRQMXTRVLZ030309";
const char kLauncherTitle[] = "CommandLaucher";

// The "name=value" lines that the launch_probe helper wrote.
std::map<std::string, std::string> ReadProbe(const std::string& file) {
    std::map<std::string, std::string> values;
    std::string text;
    try {
        text = classlib::ReadFileBytes(file);
    } catch (...) {
        return values;
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

}  // namespace

// The real zelvo.exe in an install folder whose path has blanks, started from
// another folder as a Startup shortcut may do.
class ChangerProgram : public ::testing::Test {
protected:
    void SetUp() override {
        install_ = base_.File(kInstallFolder);
        ASSERT_TRUE(classlib::ForceDirectories(install_));
        changer_ = Install("zelvo.exe", "zelvo.exe");
        ASSERT_FALSE(changer_.empty());
    }
    void TearDown() override { EXPECT_TRUE(WaitForProgramToEnd(Launcher())) << "a launcher still runs"; }

    // Copies a program built beside the test program into the install folder.
    std::string Install(const std::string& built, const std::string& as) const {
        const std::string target = install_ + as;
        return CopyFileA(testsupport::ProgramPath(built).c_str(), target.c_str(), FALSE) ? target : std::string();
    }
    std::string Launcher() const { return install_ + "zelvocfg.exe"; }
    std::string CommandFile() const { return install_ + "zelvocmd.xml"; }
    std::string ReadCommandFile() const {
        try {
            return classlib::ReadFileBytes(CommandFile());
        } catch (...) {
            return "";
        }
    }
    // Runs zelvo.exe (with the arguments) from the other folder and waits for it;
    // its exit code.
    int RunChanger(const std::string& args = "") const {
        return testsupport::RunProgram(Quote(changer_) + args, 30000, elsewhere_.Path());
    }

    changertest::ChangeGuard guard_;  // a launcher run changes the wallpaper and its state
    testsupport::TempInstallFolder base_;
    testsupport::ScratchDir elsewhere_;
    std::string install_, changer_;
};

TEST_F(ChangerProgram, WritesTheCommandFileAndStartsTheLauncherOnIt) {
    ASSERT_FALSE(Install("zelvocfg.exe", "zelvocfg.exe").empty());
    // Arguments change nothing.
    for (const char* args : {"", " -f other.xml /s"}) {
        {
            // While another launcher runs, the one started leaves the file in place and
            // raises the running one: the file can be read as written.
            testsupport::InstanceHolder holder(kLauncherMutex, kLauncherTitle);
            ASSERT_TRUE(holder.Ready());
            EXPECT_EQ(RunChanger(args), 0) << args;
            EXPECT_TRUE(holder.WaitForLog("activate", 20000)) << args << ": " << holder.Log();
            EXPECT_TRUE(WaitForProgramToEnd(Launcher())) << args;
            EXPECT_EQ(ReadCommandFile(), kChangeNowFile) << args;
        }
        // Alone, the launcher reads and deletes it.
        EXPECT_EQ(RunChanger(args), 0) << args;
        EXPECT_TRUE(changertest::WaitForFileToGo(CommandFile())) << args;
        EXPECT_TRUE(WaitForProgramToEnd(Launcher())) << args;
    }
}

TEST_F(ChangerProgram, StartsTheLauncherInTheInstallFolder) {
    ASSERT_FALSE(Install("launch_probe.exe", "zelvocfg.exe").empty());
    const std::string probe = elsewhere_.File("probe.txt");
    testsupport::ScopedEnvironment env("ZELVO_PROBE_FILE", probe);
    EXPECT_EQ(RunChanger(), 0);
    ASSERT_TRUE(WaitForProgramToEnd(Launcher()));
    auto started = ReadProbe(probe);
    EXPECT_EQ(started["cmdline"], Quote(Launcher()) + " -f zelvocmd.xml");
    EXPECT_TRUE(classlib::SameText(started["cwd"] + "\\", install_)) << started["cwd"];
    // Not checked: the priority class. Wine does not apply the one that
    // CreateProcessA's flags ask for (the child reports the normal class).
    EXPECT_EQ(started["startflags"], std::to_string(STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK));
    EXPECT_EQ(started["show"], std::to_string(SW_SHOWNORMAL));
    EXPECT_EQ(ReadCommandFile(), kChangeNowFile);
}

TEST_F(ChangerProgram, LauncherTakesTheFreshFileNotAStaleOneInTheStartingFolder) {
    ASSERT_FALSE(Install("zelvocfg.exe", "zelvocfg.exe").empty());
    const char stale[] =
        "<COMMANDLIST VERSION=\"1\">\r\n    <COMMANDOBJECT COMMAND=\"StaleCommand\">\r\n"
        "        <PARAMETERS />\r\n    </COMMANDOBJECT>\r\n</COMMANDLIST>";
    elsewhere_.Write("zelvocmd.xml", stale);
    EXPECT_EQ(RunChanger(), 0);
    EXPECT_TRUE(changertest::WaitForFileToGo(CommandFile())) << "the fresh file was not taken";
    EXPECT_TRUE(WaitForProgramToEnd(Launcher()));
    EXPECT_EQ(elsewhere_.Read("zelvocmd.xml"), stale);
}

TEST_F(ChangerProgram, SecondInstanceRaisesTheFirstAndWritesNothing) {
    ASSERT_FALSE(Install("launch_probe.exe", "zelvocfg.exe").empty());
    const std::string probe = elsewhere_.File("probe.txt");
    testsupport::ScopedEnvironment env("ZELVO_PROBE_FILE", probe);
    testsupport::InstanceHolder holder("ZELVOQMXTRVLZ030312", "Zelvo");
    ASSERT_TRUE(holder.Ready());
    EXPECT_EQ(RunChanger(), 0);
    EXPECT_TRUE(holder.WaitForLog("activate")) << holder.Log();
    EXPECT_TRUE(WaitForProgramToEnd(Launcher()));
    EXPECT_FALSE(classlib::FileExists(CommandFile()));
    EXPECT_FALSE(classlib::FileExists(probe)) << "a launcher was started";
}

TEST_F(ChangerProgram, SecondInstanceEndsAtOnceWhileTheFirstHangs) {
    ASSERT_FALSE(Install("launch_probe.exe", "zelvocfg.exe").empty());
    const std::string probe = elsewhere_.File("probe.txt");
    testsupport::ScopedEnvironment env("ZELVO_PROBE_FILE", probe);
    const DWORD kHang = 5000;
    testsupport::InstanceHolder holder("ZELVOQMXTRVLZ030312", "Zelvo", testsupport::HolderWindow::Shown, kHang);
    ASSERT_TRUE(holder.Ready());
    EXPECT_EQ(testsupport::RunProgram(Quote(changer_), kHang - 2000, elsewhere_.Path()), 0);
    EXPECT_EQ(holder.Log().find("awake"), std::string::npos) << "it waited for the hung one";
    EXPECT_FALSE(classlib::FileExists(CommandFile()));
    EXPECT_FALSE(classlib::FileExists(probe)) << "a launcher was started";
    EXPECT_TRUE(holder.WaitForLog("activate", kHang + 10000)) << holder.Log();
}

TEST_F(ChangerProgram, FailuresStartNothingAndAFileThatCannotBeWrittenSaysSo) {
    const std::string probe = elsewhere_.File("probe.txt");
    testsupport::ScopedEnvironment env("ZELVO_PROBE_FILE", probe);
    const char oldFile[] = "<COMMANDLIST VERSION=\"1\" />";
    const struct { const char* what; bool readOnlyFile; bool folderInTheWay; bool launcher; } cases[] = {
        {"command file write-protected", true, false, true},
        {"a folder in the command file's place", false, true, true},
        {"no launcher in the install folder", false, false, false},
    };
    for (const auto& c : cases) {
        DeleteFileA(probe.c_str());
        DeleteFileA(Launcher().c_str());
        if (c.folderInTheWay) {
            ASSERT_TRUE(CreateDirectoryA(CommandFile().c_str(), nullptr));
        }
        if (c.launcher) {
            ASSERT_FALSE(Install("launch_probe.exe", "zelvocfg.exe").empty());
        }
        if (c.readOnlyFile) {
            ASSERT_TRUE(base_.Write(kInstallFolder + std::string("zelvocmd.xml"), oldFile));
            ASSERT_TRUE(SetFileAttributesA(CommandFile().c_str(), FILE_ATTRIBUTE_READONLY));
        }
        auto child = testsupport::ChildProcess::Start(Quote(changer_), elsewhere_.Path());
        ASSERT_TRUE(child.Started());
        testsupport::DialogFilter anyWindow;
        anyWindow.processId = child.Id();
        anyWindow.windowClass = "";
        testsupport::DialogAnswerer answerer({"OK"}, anyWindow);
        EXPECT_TRUE(child.Wait(30000)) << c.what;
        EXPECT_EQ(child.ExitCode(), 0u) << c.what;
        EXPECT_TRUE(WaitForProgramToEnd(Launcher())) << c.what;
        // The program's error box names the file; a launcher that cannot start is not reported.
        const bool saved = !c.readOnlyFile && !c.folderInTheWay;
        ASSERT_EQ(answerer.Count(), saved ? 0u : 1u) << c.what;
        if (!saved) {
            const std::string text = answerer.Dialogs()[0].text;
            EXPECT_EQ(text.rfind("Cannot create file " + CommandFile(), 0), 0u) << c.what << ": " << text;
            EXPECT_EQ(answerer.Dialogs()[0].caption, "Zelvo") << c.what;
        }
        EXPECT_FALSE(classlib::FileExists(probe)) << c.what << ": a launcher was started";
        if (c.folderInTheWay) {
            EXPECT_TRUE(classlib::DirectoryExists(CommandFile())) << c.what;
            RemoveDirectoryA(CommandFile().c_str());
        } else {
            EXPECT_EQ(ReadCommandFile(), c.readOnlyFile ? oldFile : kChangeNowFile) << c.what;
        }
        SetFileAttributesA(CommandFile().c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(CommandFile().c_str());
    }
}

// One change-now request from end to end, across processes: zelvo.exe in an install
// folder whose path has blanks writes its command file and starts the launcher,
// which composes the next image with the proverb and the calendar at desktop size
// and sets it as the wallpaper.
namespace {

using changertest::kDesktopKey;
using changertest::kStateKey;
using changertest::WindowsWallpaper;

std::uint32_t Opaque(COLORREF c) {
    return 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

int ChangedPixels(const classlib::TBitmap& bitmap, std::uint32_t colour, const RECT& r) {
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) count += bitmap.Pixel32(x, y) != colour;
    return count;
}

bool ReadState(const char* name, std::string& bytes) {
    DWORD type = 0;
    return testsupport::ReadRegistryValue(HKEY_CURRENT_USER, kStateKey, name, type, bytes);
}

// Two one-colour pictures of different sizes, each centred by AUTO on a desktop of
// the test screen's size (between a quarter and 0.35 of its area).
struct Picture {
    const char* file;
    int width, height;
    COLORREF colour;
};
const Picture kPictures[] = {
    {"images\\Red Box.bmp", 700, 520, RGB(0xC0, 0x20, 0x20)},
    {"images\\Green Box.bmp", 640, 600, RGB(0x20, 0xB0, 0x40)},
};
const COLORREF kBackground = RGB(0x20, 0x40, 0x60);

}  // namespace

TEST(ChangeNowEndToEnd, ZelvoChangesTheWallpaperToTheNextImage) {
    changertest::ChangeGuard guard;
    RegDeleteKeyA(HKEY_CURRENT_USER, kStateKey);  // a first run

    // The shipped data, with an image scheme of the test's own pictures and no pane
    // over them, so that the picture and the background can be told exactly.
    testsupport::TempInstallFolder base;
    const std::string relative = "Program Files\\Zelvo Suite\\";
    const std::string install = base.File(relative);
    ASSERT_TRUE(classlib::ForceDirectories(install));
    ASSERT_TRUE(testsupport::InstallDefaultData(install));
    for (const char* program : {"zelvo.exe", "zelvocfg.exe"})
        ASSERT_TRUE(CopyFileA(testsupport::ProgramPath(program).c_str(), (install + program).c_str(), FALSE));
    CImageSet scheme;
    for (const Picture& p : kPictures) {
        ASSERT_TRUE(base.Write(relative + p.file, testsupport::BmpBytes(p.width, p.height, p.colour)));
        scheme.Add(CImageRec(p.file));
    }
    ASSERT_TRUE(scheme.SaveToXMLFile(install + "config\\Test Boxes.ims"));
    CImageOptions options;
    options.SchemeName = "Test Boxes";
    options.BkgColor = kBackground;
    options.GlassPaneName = "(None)";
    ASSERT_TRUE(options.SaveToXMLFile(install + "config\\ImgOpts.xml"));

    const int W = GetSystemMetrics(SM_CXVIRTUALSCREEN), H = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    const std::uint32_t background = Opaque(kBackground);
    testsupport::ScratchDir elsewhere;
    std::string lastIndex;
    for (int run = 0; run < 2; ++run) {
        const classlib::TDateTime before = classlib::Now();
        ASSERT_EQ(testsupport::RunProgram(testsupport::Quote(install + "zelvo.exe"), 30000, elsewhere.Path()), 0);
        ASSERT_TRUE(changertest::WaitForProgramToEnd(install + "zelvocfg.exe")) << run;
        EXPECT_FALSE(classlib::FileExists(install + "zelvocmd.xml")) << run;
        EXPECT_FALSE(classlib::FileExists(install + "TmpWPImg.BMP")) << run;
        EXPECT_TRUE(classlib::SameText(testsupport::ReadRegistryString(HKEY_CURRENT_USER, kDesktopKey, "Wallpaper"),
                                       WindowsWallpaper()))
            << run;

        // The state names the image shown and the time of the change.
        std::string index, time;
        ASSERT_TRUE(ReadState("LastChgImgIndex", index)) << run;
        ASSERT_EQ(index.size(), 4u) << run;
        ASSERT_TRUE(ReadState("LastImgChgDateTime", time)) << run;
        ASSERT_EQ(time.size(), 8u) << run;
        double changed = 0;
        std::memcpy(&changed, time.data(), 8);
        EXPECT_GE(changed, before - 1.0 / 86400) << run;
        EXPECT_NE(index, lastIndex) << "the second run shows the next image";
        lastIndex = index;
        std::uint32_t shown = 0;
        std::memcpy(&shown, index.data(), 4);
        ASSERT_LT(shown, 2u) << run;
        const Picture& p = kPictures[shown];

        classlib::TBitmap wallpaper;
        ASSERT_NO_THROW(wallpaper.LoadFromFile(WindowsWallpaper())) << run;
        ASSERT_EQ(wallpaper.Width(), W) << run;
        ASSERT_EQ(wallpaper.Height(), H) << run;
        // The picture centred, unscaled, over the background colour.
        const int left = (W - p.width) / 2, top = (H - p.height) / 2;
        EXPECT_EQ(ChangedPixels(wallpaper, Opaque(p.colour), {left, top, left + p.width, top + p.height}), 0)
            << p.file;
        EXPECT_EQ(ChangedPixels(wallpaper, background, {0, 0, left, H}), 0) << p.file;
        EXPECT_EQ(ChangedPixels(wallpaper, background, {left, top + p.height, W / 2, H}), 0) << p.file;
        // The proverb at the top right and the calendar at the bottom right (their
        // default places) change the background there.
        EXPECT_GT(ChangedPixels(wallpaper, background, {W / 2, 0, W, top}), 100) << p.file;
        EXPECT_GT(ChangedPixels(wallpaper, background, {left + p.width, top + p.height, W, H}), 1000) << p.file;
    }
}
