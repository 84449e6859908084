// The guard of option and scheme files that exist but do not load.
#include "Fileguard.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "Files.h"
#include "Imageset.h"
#include "OSError.h"
#include "Processes.h"
#include "ScratchDir.h"
#include "Strings.h"
#include "Zelvooptions.h"

namespace {

const char kGoodOptions[] = "<ZelvoOptions Version=\"1\"><ShowFlyHint>FALSE</ShowFlyHint></ZelvoOptions>";

class FileGuardTest : public ::testing::Test {
protected:
    testsupport::ScratchDir dir_;
    CFileGuard guard_;
    std::string File(const char* name) const { return dir_.File(name); }
};

}  // namespace

TEST_F(FileGuardTest, NotesFilesThatExistButDoNotLoad) {
    const struct {
        const char* bytes;  // nullptr: no file
        bool loads;
        bool noted;
        const char* error;  // the start of the noted text
    } rows[] = {
        {nullptr, false, false, ""},
        {kGoodOptions, true, false, ""},
        {"<ZelvoOptions Version=\"1\"><ShowFlyHint>", false, true, "Parse XML error"},
        {"<ImageOptions Version=\"1\" />", false, true, "Wrong type of feed in XML."},
        {"<ZelvoOptions Version=\"2\" />", false, true, "Can't load XML of version: 2"},
    };
    int n = 0;
    for (const auto& r : rows) {
        const std::string name = "opts" + std::to_string(n++) + ".xml";
        if (r.bytes) dir_.Write(name, r.bytes);
        CZelvoOptions options;
        EXPECT_EQ(r.loads, guard_.Load(options, dir_.File(name), CFileGuard::fkOption)) << name;
        EXPECT_EQ(r.noted, guard_.IsNoted(dir_.File(name))) << name;
    }
    const auto noted = guard_.Noted(CFileGuard::fkOption);
    ASSERT_EQ(3u, noted.size());
    EXPECT_EQ(0u, noted[0].Error.find("Parse XML error")) << noted[0].Error;
    EXPECT_EQ("Wrong type of feed in XML.", noted[1].Error);
    EXPECT_EQ("Can't load XML of version: 2", noted[2].Error);
    EXPECT_TRUE(guard_.Noted(CFileGuard::fkScheme).empty());
    // One file, however its name is written.
    EXPECT_TRUE(guard_.IsNoted(classlib::UpperCase(dir_.Path()) + "x\\..\\OPTS4.XML"));
    // One object failing twice alike is told its reason both times.
    CZelvoOptions again;
    std::string first, second;
    EXPECT_FALSE(guard_.Load(again, dir_.File("opts4.xml"), CFileGuard::fkOption, &first));
    EXPECT_FALSE(guard_.Load(again, dir_.File("opts4.xml"), CFileGuard::fkOption, &second));
    EXPECT_EQ("Can't load XML of version: 2", first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, guard_.Noted(CFileGuard::fkOption)[2].Error);
}

TEST_F(FileGuardTest, ANotedFileIsKeptAsBakBeforeItIsReplaced) {
    const std::string newer = "<ZelvoOptions Version=\"2\"><Future /></ZelvoOptions>";
    dir_.Write("ZelvoOpts.xml", newer);
    CZelvoOptions options;
    ASSERT_FALSE(guard_.Load(options, File("ZelvoOpts.xml"), CFileGuard::fkOption));
    std::string error;
    ASSERT_TRUE(guard_.Save(options, File("ZelvoOpts.xml"), error)) << error;
    EXPECT_EQ(newer, dir_.Read("ZelvoOpts.xml.bak"));
    EXPECT_FALSE(guard_.IsNoted(File("ZelvoOpts.xml")));
    // Once written the file is no longer noted: a second save leaves the copy alone.
    ASSERT_TRUE(guard_.Save(options, File("ZelvoOpts.xml"), error));
    EXPECT_EQ(newer, dir_.Read("ZelvoOpts.xml.bak"));

    // Files that loaded, or were missing, get no copy.
    ASSERT_TRUE(guard_.Save(options, File("fresh.xml"), error));
    EXPECT_FALSE(classlib::FileExists(File("fresh.xml.bak")));
}

TEST_F(FileGuardTest, AnUntouchedNotedSchemeIsNotWritten) {
    const std::string bad = "<ImageSet Version=\"1\"><ImageRec ImageFileName=\"a.jpg\" />";
    dir_.Write("Mine.ims", bad);
    CImageSet set;
    ASSERT_FALSE(guard_.Load(set, File("Mine.ims"), CFileGuard::fkScheme));
    std::string error;
    ASSERT_TRUE(guard_.Save(set, File("Mine.ims"), error, false));
    EXPECT_EQ(bad, dir_.Read("Mine.ims"));
    EXPECT_FALSE(classlib::FileExists(File("Mine.ims.bak")));
    EXPECT_TRUE(guard_.IsNoted(File("Mine.ims")));

    ASSERT_TRUE(guard_.Save(set, File("Mine.ims"), error, true));
    EXPECT_EQ(bad, dir_.Read("Mine.ims.bak"));
    EXPECT_EQ("<ImageSet Version=\"1\" />", dir_.Read("Mine.ims"));
}

TEST_F(FileGuardTest, FailuresKeepTheFileAndSayWhy) {
    dir_.Write("held.xml", "<ZelvoOptions Version=\"9\" />");
    CZelvoOptions options;
    guard_.Load(options, File("held.xml"), CFileGuard::fkOption);
    std::string error;
    {
        // A file held open cannot be replaced; the copy is made, the file stays.
        HANDLE held = CreateFileA(File("held.xml").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, held);
        EXPECT_FALSE(guard_.Save(options, File("held.xml"), error));
        CloseHandle(held);
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ("<ZelvoOptions Version=\"9\" />", dir_.Read("held.xml"));
    EXPECT_TRUE(guard_.IsNoted(File("held.xml")));

    // No copy can be made where a folder has its name: nothing is written.
    DeleteFileA(File("held.xml.bak").c_str());
    ASSERT_TRUE(CreateDirectoryA(File("held.xml.bak").c_str(), nullptr));
    error.clear();
    EXPECT_FALSE(guard_.Save(options, File("held.xml"), error));
    EXPECT_NE(std::string::npos, error.find("held.xml.bak")) << error;
    EXPECT_EQ("<ZelvoOptions Version=\"9\" />", dir_.Read("held.xml"));
}

// A file that another program holds without sharing it while the window loads: a
// moment's hold is waited for and the file loads; a lasting one is noted with the
// system's reason (the window does not take the defaults as the file's), a save meanwhile
// writes nothing, and once the file is free again a save keeps the old one as ".bak".
TEST_F(FileGuardTest, AFileHeldByAnotherProgramIsWaitedForThenNoted) {
    dir_.Write("ZelvoOpts.xml", kGoodOptions);
    const std::string file = File("ZelvoOpts.xml");
    {
        testsupport::FileHolder holder(file, 600);
        ASSERT_TRUE(holder.Holding());
        CZelvoOptions options;
        EXPECT_TRUE(guard_.Load(options, file, CFileGuard::fkOption));
        EXPECT_FALSE(options.ShowFlyHint);
        EXPECT_FALSE(guard_.IsNoted(file));
    }
    testsupport::FileHolder holder(file, 60000);
    ASSERT_TRUE(holder.Holding());
    CZelvoOptions options;
    std::string error;
    EXPECT_FALSE(guard_.Load(options, file, CFileGuard::fkOption, &error));
    EXPECT_EQ("LoadFromXMLFile exception:\nCannot open file " + file + ": " +
                  classlib::SystemErrorMessage(ERROR_SHARING_VIOLATION),
              error);
    ASSERT_EQ(1u, guard_.Noted(CFileGuard::fkOption).size());
    EXPECT_EQ(error, guard_.Noted(CFileGuard::fkOption)[0].Error);
    EXPECT_FALSE(guard_.Save(options, file, error));
    holder.Release();
    EXPECT_EQ(kGoodOptions, dir_.Read("ZelvoOpts.xml"));
    EXPECT_FALSE(classlib::FileExists(file + ".bak"));
    ASSERT_TRUE(guard_.Save(options, file, error)) << error;
    EXPECT_EQ(kGoodOptions, dir_.Read("ZelvoOpts.xml.bak"));
}

// A folder where a file should be: noted as a file that does not load, with a text
// that says so, and never written over (a scheme's untouched list is left alone).
TEST_F(FileGuardTest, AFolderInTheFilesPlaceIsNotedAndNeverWritten) {
    const struct {
        const char* name;
        CFileGuard::TFileKind kind;
        bool touched;
        bool saved;  // Save's result: an untouched scheme is left as it is
    } rows[] = {
        {"ZelvoOpts.xml", CFileGuard::fkOption, true, false},
        {"Default.ims", CFileGuard::fkScheme, true, false},
        {"Other.ims", CFileGuard::fkScheme, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(CreateDirectoryA(File(r.name).c_str(), nullptr));
        CZelvoOptions options;
        CImageSet set;
        AXMLSerializable& object = r.kind == CFileGuard::fkOption ? static_cast<AXMLSerializable&>(options) : set;
        std::string reason;
        EXPECT_FALSE(guard_.Load(object, File(r.name), r.kind, &reason));
        EXPECT_EQ(CFileGuard::kFolderInPlace, reason);
        ASSERT_TRUE(guard_.IsNoted(File(r.name)));
        EXPECT_EQ(CFileGuard::kFolderInPlace, guard_.Noted(r.kind).back().Error);
        std::string error;
        EXPECT_EQ(r.saved, guard_.Save(object, File(r.name), error, r.touched));
        EXPECT_EQ(r.saved ? "" : CFileGuard::kFolderInPlace, error);
        EXPECT_TRUE(classlib::DirectoryExists(File(r.name)));
        EXPECT_FALSE(classlib::FileExists(File(r.name) + ".bak"));
    }
}

// A scheme that loaded but whose list left entries out: written on the next save,
// touched or not, after its old bytes are kept as "<file>.bak"; once.
TEST_F(FileGuardTest, ASchemeThatLostEntriesIsKeptAsBakBeforeItIsWritten) {
    const std::string old = "<ImageSet Version=\"1\"><ImageRec ImageFileName=\"gone.jpg\" /></ImageSet>";
    dir_.Write("Mine.ims", old);
    CImageSet set;
    ASSERT_TRUE(guard_.Load(set, File("Mine.ims"), CFileGuard::fkScheme));
    guard_.NoteDroppedEntries(File("Mine.ims"));
    ASSERT_EQ(1u, guard_.Noted(CFileGuard::fkScheme).size());
    EXPECT_TRUE(guard_.Noted(CFileGuard::fkScheme)[0].DroppedEntries);
    set.Clear();
    std::string error;
    ASSERT_TRUE(guard_.Save(set, File("Mine.ims"), error, false)) << error;
    EXPECT_EQ(old, dir_.Read("Mine.ims.bak"));
    EXPECT_EQ("<ImageSet Version=\"1\" />", dir_.Read("Mine.ims"));
    EXPECT_FALSE(guard_.IsNoted(File("Mine.ims")));
    ASSERT_TRUE(guard_.Save(set, File("Mine.ims"), error, false));
    EXPECT_EQ(old, dir_.Read("Mine.ims.bak"));  // the copy is of the file as it was loaded

    // A load tells afresh: the note of a list that lost entries goes with it.
    guard_.NoteDroppedEntries(File("Mine.ims"));
    ASSERT_TRUE(guard_.Load(set, File("Mine.ims"), CFileGuard::fkScheme));
    EXPECT_FALSE(guard_.IsNoted(File("Mine.ims")));
    // A file that did not load keeps that note, which says more.
    dir_.Write("Bad.ims", "<ImageSet Version=\"2\" />");
    EXPECT_FALSE(guard_.Load(set, File("Bad.ims"), CFileGuard::fkScheme));
    guard_.NoteDroppedEntries(File("Bad.ims"));
    EXPECT_FALSE(guard_.Noted(CFileGuard::fkScheme).back().DroppedEntries);
    EXPECT_TRUE(guard_.Save(set, File("Bad.ims"), error, false));
    EXPECT_EQ("<ImageSet Version=\"2\" />", dir_.Read("Bad.ims"));
}
