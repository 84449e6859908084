// The installer program as a setup runs it: its output, its exit code and what it
// leaves in system.ini and the registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Handles.h"
#include "Installerguards.h"
#include "Processes.h"

using namespace installertest;

namespace {

struct InstallerRun {
    int exitCode = -1;
    std::string out, err;
};

// Reads a pipe to its end on a thread of its own, so that neither pipe fills up.
DWORD WINAPI Drain(void* context) {
    // The context is one of the pairs built in RunInstaller: a read end and the string it fills.
    // The loop stops at the first failed or empty read, which comes once every write end is
    // closed.
    auto* pipe = static_cast<std::pair<HANDLE, std::string*>*>(context);
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(pipe->first, buffer, sizeof buffer, &n, nullptr) && n > 0) pipe->second->append(buffer, n);
    return 0;
}

InstallerRun RunInstaller() {
    InstallerRun run;
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE outRead, outWrite, errRead, errWrite;
    if (!CreatePipe(&outRead, &outWrite, &inherit, 0) || !CreatePipe(&errRead, &errWrite, &inherit, 0)) return run;
    classlib::FileHandle outR(outRead), outW(outWrite), errR(errRead), errW(errWrite);
    // Only the write ends should reach the child, so the read ends lose the inherit flag before
    // CreateProcessA copies inheritable handles.
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    std::string line = testsupport::Quote(testsupport::ProgramPath("zelvoprep.exe"));
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info))
        return run;
    classlib::KernelHandle process(info.hProcess), thread(info.hThread);
    // Closing this process's copies of the write ends leaves the child as the only writer, so
    // Drain sees end of file when the child exits rather than waiting out the timeout.
    outW.reset();
    errW.reset();
    std::pair<HANDLE, std::string*> outPipe{outRead, &run.out}, errPipe{errRead, &run.err};
    classlib::KernelHandle outThread(CreateThread(nullptr, 0, Drain, &outPipe, 0, nullptr));
    classlib::KernelHandle errThread(CreateThread(nullptr, 0, Drain, &errPipe, 0, nullptr));
    // A child still running after 30 seconds is killed, so a hung installer fails the test instead
    // of blocking it; its exit code is then 1.
    if (WaitForSingleObject(process.get(), 30000) != WAIT_OBJECT_0) TerminateProcess(process.get(), 1);
    HANDLE readers[] = {outThread.get(), errThread.get()};
    // The readers get up to ten more seconds to take what is left in the pipes before the strings
    // are used.
    WaitForMultipleObjects(2, readers, TRUE, 10000);
    DWORD code = 0;
    GetExitCodeProcess(process.get(), &code);
    run.exitCode = static_cast<int>(code);
    return run;
}

const char kOutput[] = "Installing Zelvo! ScreenSaver...\r\n\r\nDone!\r\n\r\n";

}  // namespace

TEST(zelvoprep, MakesTheSaverInTheWindowsFolderTheDefault) {
    SavedSaverSettings saved;
    SavedFile saver(WindowsFolder() + "\\zelvoscr.scr");
    saver.Write("a screen saver");
    char expected[MAX_PATH] = {};
    ASSERT_NE(0u, GetShortPathNameA(saver.Path().c_str(), expected, MAX_PATH));
    // The second run finds the entry already in place and must give the same output and result.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE("run " + std::to_string(time));
        saved.SetActive("0");
        const InstallerRun run = RunInstaller();
        EXPECT_EQ(0, run.exitCode);
        EXPECT_EQ(kOutput, run.out);
        EXPECT_EQ("", run.err);
        EXPECT_EQ(expected, SaverEntry());
        EXPECT_EQ("1", ScreenSaveActive());
    }
}

TEST(zelvoprep, WithoutTheSaverKeepsTheEarlierEntryAndSaysWhy) {
    SavedSaverSettings saved;
    SavedFile saver(WindowsFolder() + "\\zelvoscr.scr");
    saver.Remove();
    SetSaverEntry("C:\\OLDSAVER.SCR");
    saved.SetActive("0");
    const InstallerRun run = RunInstaller();
    EXPECT_EQ(0, run.exitCode);
    EXPECT_EQ(kOutput, run.out);
    // Standard error must start with the program's prefix, name the missing file and be one line
    // whose only newline is its last character.
    EXPECT_EQ(0u, run.err.find("zelvoprep: ")) << run.err;
    EXPECT_NE(std::string::npos, run.err.find("zelvoscr.scr")) << run.err;
    EXPECT_EQ(run.err.size() - 1, run.err.find('\n')) << "one line: " << run.err;
    EXPECT_EQ("C:\\OLDSAVER.SCR", SaverEntry());
    EXPECT_EQ("0", ScreenSaveActive());
}

namespace {

// The system.ini that the profile calls reach by the bare name, as a full path for file
// operations.
std::string SystemIni() { return WindowsFolder() + "\\system.ini"; }

// A folder made where a file belongs, taken away again afterwards.
class FolderInPlace {
public:
    // Tests pass an empty path when no folder is wanted and assert that Made() is then false; only
    // a folder this object made is removed.
    explicit FolderInPlace(std::string path) : path_(std::move(path)) { made_ = CreateDirectoryA(path_.c_str(), nullptr); }
    ~FolderInPlace() {
        if (made_) RemoveDirectoryA(path_.c_str());
    }
    FolderInPlace(const FolderInPlace&) = delete;
    FolderInPlace& operator=(const FolderInPlace&) = delete;
    bool Made() const { return made_; }

private:
    std::string path_;
    bool made_ = false;
};

// A file another program holds open without sharing, as an indexer or a backup may.
class HeldFile {
public:
    // Share mode 0 makes every other open of the file fail, the installer's write included, while
    // the handle lives; an empty path holds nothing.
    explicit HeldFile(const std::string& path)
        : handle_(path.empty() ? INVALID_HANDLE_VALUE
                               : CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                             FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    bool Held() const { return static_cast<bool>(handle_); }

private:
    classlib::FileHandle handle_;
};

}  // namespace

// Screen saving is switched on only once the entry names the new saver: an entry
// that cannot be written, or a folder in the saver's place, leaves both as they were.
TEST(zelvoprep, SwitchesSavingOnOnlyWithTheEntryWritten) {
    // Each case breaks the entry's writing in its own way; said is a piece the error line must
    // contain.
    const struct {
        const char* name;
        bool iniHeld, iniFolder, saverFolder;
        const char* said;  // a piece of the line on standard error
    } cases[] = {
        {"system.ini held by another program", true, false, false, "cannot write SCRNSAVE.EXE to system.ini"},
        {"a folder named system.ini", false, true, false, "cannot write SCRNSAVE.EXE to system.ini"},
        {"a folder named zelvoscr.scr", false, false, true, "is a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedSaverSettings saved;
        SetSaverEntry("C:\\OLDSAVER.SCR");
        saved.SetActive("0");
        SavedFile ini(SystemIni());
        const std::string iniBefore = classlib::FileExists(ini.Path()) ? classlib::ReadFileBytes(ini.Path()) : "";
        SavedFile saver(WindowsFolder() + "\\zelvoscr.scr");
        // In the folder case the file is removed so that a directory can be made at its path.
        if (c.saverFolder)
            saver.Remove();
        else
            saver.Write("a screen saver");
        FolderInPlace saverFolder(c.saverFolder ? saver.Path() : std::string());
        if (c.iniFolder) ini.Remove();
        // The folders and the hold are declared after the SavedFile guards, so they are destroyed
        // first and the guards restore the files into paths already freed.
        FolderInPlace iniFolder(c.iniFolder ? ini.Path() : std::string());
        HeldFile held(c.iniHeld ? ini.Path() : std::string());
        ASSERT_EQ(c.saverFolder, saverFolder.Made());
        ASSERT_EQ(c.iniFolder, iniFolder.Made());
        ASSERT_EQ(c.iniHeld, held.Held());

        const InstallerRun run = RunInstaller();
        // Even with the entry unwritten the installer exits with 0 and prints its usual output;
        // the failure shows only on standard error and in the switch staying "0".
        EXPECT_EQ(0, run.exitCode);
        EXPECT_EQ(kOutput, run.out);
        EXPECT_EQ(0u, run.err.find("zelvoprep: ")) << run.err;
        EXPECT_NE(std::string::npos, run.err.find(c.said)) << run.err;
        EXPECT_EQ("0", ScreenSaveActive());
        // Drops the hold so the file can be read below and restored when the case ends.
        held = HeldFile(std::string());
        // With system.ini replaced by a folder there are no bytes to compare.
        if (!c.iniFolder) {
            EXPECT_EQ(iniBefore, classlib::ReadFileBytes(ini.Path()));
        }
    }
}
