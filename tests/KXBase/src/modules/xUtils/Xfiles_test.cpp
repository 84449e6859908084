/*
 * Tests the path, file and folder helpers of Xfiles, mostly inside a ScratchDir on the real file
 * system. Small local helpers create folders, write and read raw bytes, test existence through
 * file attributes and sort a TStringList so listings compare regardless of order. The tests go
 * from pure path-text functions, through system folder and name queries, to operations on real
 * files: size, date, locks, copies, starting processes, enumeration, and recursive cleaning and
 * copying of folders. One test is built only when ZELVO_FOLDER_LINK_DIR is defined and needs a
 * folder link made before the run.
 */
#include "Xfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "DateTime.h"
#include "Exceptions.h"
#include "Files.h"
#include "Handles.h"
#include "Processes.h"
#include "ScratchDir.h"
#include "StringList.h"
#include "Strings.h"

using testsupport::ScratchDir;

namespace {

// An ASSERT in a void helper returns only from the helper, so the calling test carries on after a
// failure.
void MakeFolder(const std::string& path) { ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr)) << path; }

void WriteFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps the bytes unchanged and trunc drops older content; a failed open leaves
    // the stream bad, which the check below catches.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string rather than an error.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Any successful attribute read counts, so folders exist as well as files.
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::vector<std::string> Sorted(const classlib::TStringList& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace

TEST(Xfiles, PathWithSlashEndsANonEmptyPathInTheSeparator) {
    const struct {
        const char* path;
        char separator;
        const char* expected;
    } cases[] = {
        {"C:\\Zelvo", '\\', "C:\\Zelvo\\"},
        {"C:\\Zelvo\\", '\\', "C:\\Zelvo\\"},
        {"", '\\', ""},
        {"config/", '/', "config/"},
        {"config\\", '/', "config\\/"},
    };
    // The separator is appended only when missing and an empty path stays empty; "config\\" counts
    // as unfinished for '/', so it gets "/" added.
    for (const auto& c : cases) EXPECT_EQ(c.expected, PathWithSlash(c.path, c.separator)) << c.path;
    EXPECT_EQ("images\\", PathWithSlash("images"));
}

TEST(Xfiles, PathTexts) {
    EXPECT_EQ("C:\\Temp", PathWithoutSlash("C:\\Temp\\"));
    EXPECT_EQ("C:\\Temp", PathWithoutSlash("C:\\Temp"));
    EXPECT_EQ("", PathWithoutSlash(""));
    // Only one trailing separator is removed: "a/b//" keeps one.
    EXPECT_EQ("a/b/", PathWithoutSlash("a/b//", '/'));

    EXPECT_EQ("a\\b\\c", Slashize("a/b\\c"));
    EXPECT_EQ("a/b/c", Slashize("a/b\\c", '/'));
    // Only '\\' and '/' act as targets; with ':' the text comes back unchanged.
    EXPECT_EQ("a/b\\c", Slashize("a/b\\c", ':'));

    EXPECT_EQ("C:\\p\\", MyExtractFilePath("C:\\p\\pic.jpg"));
    EXPECT_EQ("pic.jpg", MyExtractFileName("C:\\p\\pic.jpg"));
    EXPECT_EQ("a/b/", MyExtractFilePath("a/b/c.txt", '/'));
    EXPECT_EQ("", MyExtractFilePath("c.txt"));
    EXPECT_EQ("c.txt", MyExtractFileName("c.txt"));
    // Only the last extension is dropped, and a dot in a folder name is not taken as one.
    EXPECT_EQ("archive.tar", ExtractFileNameNoExt("C:\\x.d\\archive.tar.gz"));
    EXPECT_EQ("noext", ExtractFileNameNoExt("C:\\x.d\\noext"));

    EXPECT_TRUE(BelongToPath("c:\\data", "C:\\DATA\\x.jpg"));
    // Case is ignored, but a separator must follow the folder: the folder itself and DATABASE do
    // not belong.
    EXPECT_FALSE(BelongToPath("c:\\data", "C:\\DATA"));
    EXPECT_FALSE(BelongToPath("c:\\data", "C:\\DATABASE\\x.jpg"));
    EXPECT_TRUE(ComparePath("C:\\Data\\", "c:\\data"));
    EXPECT_FALSE(ComparePath("C:\\Data", "C:\\Data2"));

    const struct {
        const char* base;
        const char* path;
        char slash;
        const char* expected;
    } relative[] = {
        {"a/b/", "a/b/c/d.txt", '/', "c/d.txt"},
        {"a/b/", "a/x/y.txt", '/', "../x/y.txt"},
        {"a/bc/", "a/bd/x.txt", '/', "../bd/x.txt"},  // "a/b" is no common folder
        {"A/B", "a/b/c.txt", '/', "c.txt"},
        {"x/y/", "a/b.txt", '/', "../../a/b.txt"},
        {"C:\\a\\b\\c\\", "C:\\a\\x.txt", '\\', "../../x.txt"},
    };
    for (const auto& r : relative) EXPECT_EQ(r.expected, RelativePath(r.base, r.path, r.slash)) << r.base << " " << r.path;

    const struct {
        const char* path;
        const char* parent;
    } parents[] = {
        {"C:\\a\\b\\", "C:\\a\\"},
        {"C:\\a\\b", "C:\\a\\"},
        {"\\\\srv\\share\\dir", "\\\\srv\\share\\"},
        {"\\\\srv\\share", "\\\\srv\\share"},
        {"C:\\", "C:"},
        {"C:\\Windows", "C:\\"},
        {"folder", "folder"},
    };
    // A trailing separator is ignored before the last part is cut; a share root and a bare name
    // come back unchanged, and a drive root gives the drive alone.
    for (const auto& p : parents) EXPECT_EQ(p.parent, ParentDirectory(p.path)) << p.path;

    // Both functions change their argument: GetRootDir takes the first part and its separator off
    // the front, GetLeafDir takes the last folder off the end and leaves the parent with its
    // separator, or an empty text.
    std::string path = "C:\\a\\b";
    EXPECT_EQ("C:", GetRootDir(path));
    EXPECT_EQ("a\\b", path);
    path = "plain";
    EXPECT_EQ("plain", GetRootDir(path));
    path = "C:\\a\\leaf\\";
    EXPECT_EQ("leaf", GetLeafDir(path));
    EXPECT_EQ("C:\\a\\", path);
    path = "leaf";
    EXPECT_EQ("leaf", GetLeafDir(path));
    EXPECT_EQ("", path);

    const struct {
        const char* location;
        int number;
        const char* rest;
    } trails[] = {
        {"shell32.dll,3", 3, "shell32.dll"},
        {"C:\\A,B\\x.dll,3", 3, "C:\\A,B\\x.dll"},  // the comma of a folder name stays
        {"C:\\A,B\\x.dll", -1, "C:\\A,B\\x.dll"},
        {"x.dll,y", -1, "x.dll"},
        {"x.dll", -1, "x.dll"},
    };
    for (const auto& t : trails) {
        std::string location = t.location;
        // Only a number after the last comma is a trail; otherwise -1 comes back, yet "x.dll,y"
        // still loses its ",y".
        EXPECT_EQ(t.number, TruncateTrailNumber(location)) << t.location;
        EXPECT_EQ(t.rest, location) << t.location;
    }
    // The trail stays for the dll and ICL names shown and is cut from notes.txt.
    EXPECT_EQ("shell32.dll,3", TruncateTrailIfNotDLL("shell32.dll,3"));
    EXPECT_EQ("C:\\x.ICL,1", TruncateTrailIfNotDLL("C:\\x.ICL,1"));
    EXPECT_EQ("notes.txt", TruncateTrailIfNotDLL("notes.txt,1"));
    // A leading %name% part is removed; a lone % with no closing one is left.
    EXPECT_EQ("\\system32", TruncateDirSpecifier("%SystemRoot%\\system32"));
    EXPECT_EQ("C:\\50%", TruncateDirSpecifier("C:\\50%"));

    classlib::TStringList extensions;
    // An empty list matches nothing; matching lower-cases the file's extension but not the list
    // entries, so ".JPG" never matches.
    EXPECT_FALSE(CheckFileExtension("A.JPG", extensions));
    extensions.Add(".jpg");
    extensions.Add(".gif");
    EXPECT_TRUE(CheckFileExtension("A.JPG", extensions));
    EXPECT_FALSE(CheckFileExtension("A.PNG", extensions));
    classlib::TStringList upper;
    upper.Add(".JPG");
    EXPECT_FALSE(CheckFileExtension("A.JPG", upper));
}

TEST(Xfiles, SystemFoldersAndNames) {
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    // GetWindowsDirectoryA gives no trailing separator; GetWindowsPath adds one.
    EXPECT_EQ(std::string(windows) + "\\", GetWindowsPath());
    EXPECT_EQ(std::string(windows) + "\\win.ini", WindowsDirFile("win.ini"));
    const std::string system = GetSystemPath();
    ASSERT_GE(system.size(), 3u);
    EXPECT_EQ('\\', system.back());
    EXPECT_EQ(system + "kernel32.dll", SystemDirFile("kernel32.dll"));
    // The first two characters of the system folder are its drive and colon.
    EXPECT_EQ(system.substr(0, 2) + "\\boot.ini", SystemDriveFile("boot.ini"));
    const std::string temp = GetTemporaryPath();
    EXPECT_TRUE(classlib::DirectoryExists(temp)) << temp;
    // Only the file name of the argument is kept and put in the temp folder.
    EXPECT_EQ(temp + "b.txt", TempDirFile("D:\\a\\b.txt"));
    EXPECT_EQ(testsupport::TestProgramFolder(), AppDir);

    // A GUID in braces is 38 characters; ".tmp" makes 42, with "}" at index 37.
    const std::string first = GetGUIDFileName(".tmp"), second = GetGUIDFileName(".tmp");
    EXPECT_EQ(42u, first.size()) << first;
    EXPECT_EQ('{', first.front());
    EXPECT_EQ("}.tmp", first.substr(37));
    EXPECT_NE(first, second);

    // Three characters of the prefix are used, and no file is left on disk afterwards.
    const std::string temporary = GetTemporaryFileName("zlvx");
    EXPECT_EQ(temp, classlib::ExtractFilePath(temporary));
    EXPECT_EQ("zlv", classlib::ExtractFileName(temporary).substr(0, 3));
    EXPECT_FALSE(Exists(temporary));
    // The system takes three characters of the program's name.
    EXPECT_EQ("TES", classlib::UpperCase(classlib::ExtractFileName(GetTemporaryFileName()).substr(0, 3)));

    // No program is registered for this extension.
    ScratchDir dir;
    dir.Write("notes.zlvnone", "x");
    // An empty result means no program was found.
    EXPECT_EQ("", MyFindExecutable(dir.File("notes.zlvnone")));
}

TEST(Xfiles, NamesOfRealFiles) {
    ScratchDir dir;
    const std::string longFolder = dir.File("Long Folder Name");
    MakeFolder(longFolder);
    // A folder with spaces and a long extension has a short form that differs from the input; a
    // path that does not exist comes back as given.
    const std::string file = longFolder + "\\some picture.jpeg";
    WriteFile(file, "12345");
    char expected[MAX_PATH] = {};
    ASSERT_NE(0u, GetShortPathNameA(file.c_str(), expected, MAX_PATH));
    EXPECT_EQ(expected, GetShortFilename(file));
    EXPECT_NE(file, GetShortFilename(file));
    EXPECT_EQ(dir.File("missing folder\\x.txt"), GetShortFilename(dir.File("missing folder\\x.txt")));

    dir.Write("pic.jpg", "x");
    // The first free number, starting at 1, goes before the extension; a name not yet used is
    // returned as it is.
    EXPECT_EQ(dir.File("pic1.jpg"), GetUniqueFileName(dir.File("pic.jpg")));
    dir.Write("pic1.jpg", "x");
    EXPECT_EQ(dir.File("pic2.jpg"), GetUniqueFileName(dir.File("pic.jpg")));
    EXPECT_EQ(dir.File("free.jpg"), GetUniqueFileName(dir.File("free.jpg")));

    EXPECT_EQ(5u, MyGetFileSize(file));
    // A missing file gives size 0 and date 0, not an error.
    EXPECT_EQ(0u, MyGetFileSize(dir.File("missing")));
    EXPECT_EQ(0.0, MyGetFileDateTime(dir.File("missing")));
    // A TDateTime counts days, so 60/86400 is one minute.
    EXPECT_LT(std::fabs(MyGetFileDateTime(file) - classlib::Now()), 60.0 / 86400.0);

    // A missing file counts as locked; opening with share mode 0 locks the file until the handle
    // closes at the end of the block.
    EXPECT_TRUE(IsFileLocked(dir.File("missing")));
    EXPECT_FALSE(IsFileLocked(file));
    {
        classlib::FileHandle open(
            CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(open);
        EXPECT_TRUE(IsFileLocked(file));
    }
    EXPECT_FALSE(IsFileLocked(file));

    // Source and target that differ only in case count as success, even though the file is
    // missing.
    EXPECT_TRUE(MyCopyFile(dir.File("missing.txt"), classlib::UpperCase(dir.File("missing.txt"))));
    dir.Write("target.txt", "old");
    // An existing target is overwritten.
    EXPECT_TRUE(MyCopyFile(file, dir.File("target.txt")));
    EXPECT_EQ("12345", dir.Read("target.txt"));
    EXPECT_FALSE(MyCopyFile(dir.File("missing.txt"), dir.File("other.txt")));
}

TEST(Xfiles, ExecuteStartsAndWaits) {
    ScratchDir dir;
    const std::string record = dir.File("record.txt");
    const std::string line = testsupport::Quote(testsupport::RecorderPath()) + " --record-to=" + record;
    PROCESS_INFORMATION info = {};
    // With these flags Execute returns only after the program has ended, handing back its handles
    // in info, which the KernelHandles close.
    ASSERT_TRUE(Execute(line, true, false, &info));
    classlib::KernelHandle process(info.hProcess), thread(info.hThread);
    DWORD code = STILL_ACTIVE;
    ASSERT_TRUE(GetExitCodeProcess(process.get(), &code));
    EXPECT_EQ(0u, code);  // it had ended when Execute returned
    EXPECT_NE(0u, info.dwProcessId);
    // The recorder appends its own command line, so the record shows exactly what was run.
    EXPECT_EQ(line + "\n", dir.Read("record.txt"));

    EXPECT_TRUE(Execute(line, true, true));
    EXPECT_EQ(line + "\n" + line + "\n", dir.Read("record.txt"));
    // A program that cannot be started gives false.
    EXPECT_FALSE(Execute(testsupport::Quote(dir.File("missing.exe")), true, false));
}

TEST(Xfiles, EnumDirectoryFilesVisitsSubfoldersFirstAndStopsOneFolder) {
    ScratchDir dir;
    MakeFolder(dir.File("sub"));
    dir.Write("sub\\one.txt", "1");
    dir.Write("sub\\two.txt", "2");
    dir.Write("top.txt", "t");
    dir.Write("top.dat", "d");
    std::vector<std::string> seen;
    // Subfolders come before the folder's own files; clearing goOn inside sub ends only that
    // folder, so two.txt is skipped while top.txt still comes, and 7 reaches every call as data.
    EnumDirectoryFiles(dir.Path(), "*.txt", 0, true, 7,
                       [&](const std::string& name, DWORD, std::intptr_t data, bool& goOn) {
                           EXPECT_EQ(7, data);
                           seen.push_back(name);
                           if (name.find("\\sub\\") != std::string::npos) goOn = false;
                       });
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ(dir.Path() + "sub\\", seen[0].substr(0, dir.Path().size() + 4));
    EXPECT_EQ(dir.File("top.txt"), seen[1]);

    SetFileAttributesA(dir.File("top.dat").c_str(), FILE_ATTRIBUTE_HIDDEN);
    classlib::TStringList all, hidden, flat;
    // Folders are listed with a trailing separator, the hidden attribute keeps only hidden
    // entries, and the call that does not recurse sees only top-level files.
    GetDirectoryFiles(dir.Path(), "*.*", true, 0, all);
    GetDirectoryFiles(dir.Path(), "*.*", true, FILE_ATTRIBUTE_HIDDEN, hidden);
    GetDirectoryFiles(dir.Path(), "*.txt", false, 0, flat);
    EXPECT_EQ((std::vector<std::string>{dir.File("sub\\"), dir.File("sub\\one.txt"), dir.File("sub\\two.txt"),
                                        dir.File("top.dat"), dir.File("top.txt")}),
              Sorted(all));
    EXPECT_EQ(std::vector<std::string>{dir.File("top.dat")}, Sorted(hidden));
    EXPECT_EQ(std::vector<std::string>{dir.File("top.txt")}, Sorted(flat));
    // The hidden bit is cleared again before ScratchDir cleans up.
    SetFileAttributesA(dir.File("top.dat").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(Xfiles, CleanDirectoryRemovesProtectedAndNestedEntries) {
    ScratchDir dir;
    const std::string root = dir.File("clean");
    MakeFolder(root);
    MakeFolder(root + "\\a");
    MakeFolder(root + "\\a\\b");
    MakeFolder(root + "\\hidden folder");
    WriteFile(root + "\\a\\b\\deep.txt", "x");
    WriteFile(root + "\\readonly.txt", "x");
    WriteFile(root + "\\hidden.txt", "x");
    WriteFile(root + "\\a\\plain.txt", "x");
    SetFileAttributesA((root + "\\readonly.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    SetFileAttributesA((root + "\\hidden.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesA((root + "\\hidden folder").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
    // Read-only and hidden files and folders, including a read-only folder that still holds a
    // file, must all go.
    SetFileAttributesA((root + "\\a\\b").c_str(), FILE_ATTRIBUTE_READONLY);

    CleanDirectory(root + "\\");
    EXPECT_FALSE(Exists(root));
    EXPECT_TRUE(classlib::DirectoryExists(dir.Path()));
    // A folder that no longer exists raises nothing.
    EXPECT_NO_THROW(CleanDirectory(root));  // nothing to do
}

#ifdef ZELVO_FOLDER_LINK_DIR
// The folder link is made by the host before the tests run (a test fixture of
// CTest): "clean\link" leads to "target", which holds "keep.txt".
TEST(Xfiles, CleanDirectoryRemovesALinkButNotItsTarget) {
    std::string base = ZELVO_FOLDER_LINK_DIR;
    std::replace(base.begin(), base.end(), '/', '\\');
    const std::string root = base + "\\clean", target = base + "\\target";
    if (!Exists(root + "\\link")) GTEST_SKIP() << "no folder link: run through ctest, which makes it";
    ASSERT_TRUE(GetFileAttributesA((root + "\\link").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
    // The result is ignored, since sub may already be there.
    CreateDirectoryA((root + "\\sub").c_str(), nullptr);  // left by an earlier run when the link stayed
    WriteFile(root + "\\sub\\x.txt", "x");

    bool raised = false;
    try {
        CleanDirectory(root);
    } catch (const classlib::EInOutError& e) {
        raised = true;  // a system that cannot remove the link says so
        EXPECT_NE(0u, e.ErrorCode());
        EXPECT_NE(std::string::npos, e.Message().find("clean\\link")) << e.Message();
    }
    // Either the whole root goes, or an EInOutError names the link with a nonzero system code;
    // either way the target's file stays.
    EXPECT_TRUE(raised || !Exists(root));
    EXPECT_EQ("kept\n", ReadFile(target + "\\keep.txt"));
    EXPECT_FALSE(Exists(root + "\\sub\\x.txt"));  // subfolders are emptied first
}
#endif

TEST(Xfiles, CopyDirectoryKeepsTheSubfolders) {
    ScratchDir dir;
    const std::string from = dir.File("from"), to = dir.File("to"), flat = dir.File("flat");
    MakeFolder(from);
    MakeFolder(from + "\\one");
    MakeFolder(from + "\\two");
    MakeFolder(to);
    MakeFolder(flat);
    WriteFile(from + "\\top.txt", "top");
    WriteFile(from + "\\one\\same.txt", "one");
    WriteFile(from + "\\two\\same.txt", "two");
    WriteFile(to + "\\top.txt", "old");

    // The recursive copy keeps each subfolder's same.txt apart and overwrites the old top.txt.
    CopyDirectory(from, to, true);
    EXPECT_EQ("top", ReadFile(to + "\\top.txt"));
    EXPECT_EQ("one", ReadFile(to + "\\one\\same.txt"));
    EXPECT_EQ("two", ReadFile(to + "\\two\\same.txt"));
    EXPECT_FALSE(Exists(to + "\\same.txt"));

    // Trailing separators are accepted, and without recursion only top-level files are copied.
    CopyDirectory(from + "\\", flat + "\\", false);
    EXPECT_EQ("top", ReadFile(flat + "\\top.txt"));
    EXPECT_FALSE(Exists(flat + "\\one"));
}
