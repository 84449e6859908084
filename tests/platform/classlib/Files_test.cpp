// Opening files for reading as every reader of the suite does: a save may replace
// the file under an open handle, and a file that does not open says why.
#include "Files.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "Exceptions.h"
#include "Handles.h"
#include "OSError.h"
#include "ScratchDir.h"

namespace {

std::string ReadAll(HANDLE file) {
    std::string bytes;
    char buffer[256];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    return bytes;
}

}  // namespace

// What a save does beside a reader (a new file renamed into place, the old one
// moved away) the reader's open allows, and it goes on reading what it opened.
TEST(Files, AFileOpenForReadingCanBeMovedAndDeletedMeanwhile) {
    testsupport::ScratchDir dir;
    dir.Write("Default.ims", "the old file");
    classlib::FileHandle reader = classlib::OpenFileForReading(dir.File("Default.ims"));
    ASSERT_TRUE(MoveFileA(dir.File("Default.ims").c_str(), dir.File("Default.old").c_str()))
        << classlib::SystemErrorMessage(GetLastError());
    dir.Write("Default.ims", "the new file");
    EXPECT_EQ(classlib::ReadFileBytes(dir.File("Default.ims")), "the new file");
    EXPECT_TRUE(DeleteFileA(dir.File("Default.old").c_str())) << classlib::SystemErrorMessage(GetLastError());
    EXPECT_EQ(ReadAll(reader.get()), "the old file");
}

TEST(Files, AFileThatDoesNotOpenSaysWhy) {
    testsupport::ScratchDir dir;
    dir.Write("held.xml", "held");
    ASSERT_TRUE(CreateDirectoryA(dir.File("folder.xml").c_str(), nullptr));
    classlib::FileHandle held(CreateFileA(dir.File("held.xml").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held);
    const struct { const char* name; std::string reason; } cases[] = {
        {"missing.xml", classlib::SystemErrorMessage(ERROR_FILE_NOT_FOUND)},
        {"no folder\\x.xml", classlib::SystemErrorMessage(ERROR_PATH_NOT_FOUND)},
        {"held.xml", classlib::SystemErrorMessage(ERROR_SHARING_VIOLATION)},
        {"folder.xml", classlib::kFolderInPlaceText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.File(c.name);
        const std::string expected = "Cannot open file " + file + ": " + c.reason;
        try {
            classlib::ReadFileBytes(file);
            ADD_FAILURE() << "read";
        } catch (const classlib::EFOpenError& e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }
    }
}
