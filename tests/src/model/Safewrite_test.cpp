// Saves that never cost the old file: the temporaries' names, which leftovers a save
// removes (those of writers that ended, never one still being written), and a writer
// killed in the middle of its saves.
#include "Safewrite.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Files.h"
#include "Handles.h"
#include "OSError.h"
#include "Processes.h"
#include "Proverbset.h"
#include "ScratchDir.h"

using safewrite::IsTemporaryName;
using safewrite::TemporaryName;

namespace {

FILETIME Shifted(const FILETIME& t, long long seconds) {
    ULARGE_INTEGER v;
    v.LowPart = t.dwLowDateTime;
    v.HighPart = t.dwHighDateTime;
    v.QuadPart += seconds * 10000000LL;
    return FILETIME{v.LowPart, v.HighPart};
}

FILETIME Now() {
    FILETIME t;
    GetSystemTimeAsFileTime(&t);
    return t;
}

// A file written at the given time.
void WriteAt(const std::string& file, const FILETIME& when) {
    HANDLE h = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << file;
    DWORD done = 0;
    WriteFile(h, "partial", 7, &done, nullptr);
    SetFileTime(h, &when, nullptr, &when);
    CloseHandle(h);
}

std::vector<std::string> Temporaries(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((folder + "~zx*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return names;
    do names.push_back(found.cFileName);
    while (FindNextFileA(h, &found));
    FindClose(h);
    return names;
}

testsupport::ChildProcess Holder(const std::string& timeout) {
    return testsupport::ChildProcess::Start(testsupport::Quote(testsupport::ProgramPath("instance_holder.exe")) +
                                            " --mutex zelvo-safewrite-" + timeout + " --title safewrite --timeout " +
                                            timeout);
}

}  // namespace

TEST(SafeWrite, TemporaryNamesCarryTheirWriter) {
    EXPECT_EQ(TemporaryName(0x1A2B, 7), "~zx00001A2B-0007.tmp");
    const struct { const char* name; bool ours; DWORD writer; } rows[] = {
        {"~zx00001A2B-0007.tmp", true, 0x1A2B},
        {"~zxFFFFFFFF-FFFF.tmp", true, 0xFFFFFFFF},
        {"~zx0001A2B-0007.tmp", false, 0},
        {"~zx00001a2b-0007.tmp", false, 0},
        {"~zx00001A2B-0007.tmp.bak", false, 0},
        {"~zx00001A2B_0007.tmp", false, 0},
        {"zx1A2B.tmp", false, 0},
        {"~zxGGGGGGGG-0007.tmp", false, 0},
    };
    for (const auto& r : rows) {
        DWORD writer = 0;
        EXPECT_EQ(IsTemporaryName(r.name, writer), r.ours) << r.name;
        if (r.ours) {
            EXPECT_EQ(writer, r.writer) << r.name;
        }
    }
}

TEST(SafeWrite, ASaveRemovesTheLeftoversOfEndedWritersOnly) {
    testsupport::ScratchDir dir;
    auto ended = Holder("1");
    ASSERT_TRUE(ended.Started());
    ASSERT_TRUE(ended.Wait(20000));
    auto running = Holder("60000");
    ASSERT_TRUE(running.Started());
    Sleep(50);  // its start lies before what it writes
    const FILETIME now = Now(), minuteAgo = Shifted(now, -60), hourAgo = Shifted(now, -3600);
    const struct { std::string name; FILETIME written; bool stays; const char* why; } rows[] = {
        {TemporaryName(ended.Id(), 1), minuteAgo, false, "its writer ended"},
        {TemporaryName(running.Id(), 2), now, true, "its writer still runs"},
        {TemporaryName(GetCurrentProcessId(), 3), now, true, "this process writes it"},
        {TemporaryName(running.Id(), 4), Shifted(now, -365LL * 86400), false,
         "written long before its writer's id was given to the running process"},
        {TemporaryName(ended.Id(), 5), Shifted(now, 3600), true, "not older than the save"},
        {"~zx" + std::string(8, 'G') + "-0006.tmp", hourAgo, true, "not a name of ours"},
        {"zx1A2B.tmp", hourAgo, true, "not a name of ours"},
        {"other.tmp", hourAgo, true, "not a name of ours"},
    };
    for (const auto& r : rows) WriteAt(dir.File(r.name), r.written);

    CProverbSet set;
    set.Add(CProverbRec("text", "origin"));
    ASSERT_TRUE(set.SaveToXMLFile(dir.File("Default.pbs"))) << set.ErrMsg.Text;
    for (const auto& r : rows) EXPECT_EQ(classlib::FileExists(dir.File(r.name)), r.stays) << r.name << ": " << r.why;
    // The save's own temporary is gone too.
    EXPECT_EQ(Temporaries(dir.Path()).size(), 4u);
    running.Kill();
}

TEST(SafeWrite, AWriterKilledInASaveKeepsTheOldFileAndTheNextSaveClearsItsLeftover) {
    testsupport::ScratchDir dir;
    const std::string file = dir.File("Big.pbs");
    CProverbSet old;
    old.Add(CProverbRec("the old scheme", "kept"));
    ASSERT_TRUE(old.SaveToXMLFile(file));
    int leftovers = 0;
    for (int attempt = 0; attempt < 10 && leftovers == 0; ++attempt) {
        auto writer = testsupport::ChildProcess::Start(testsupport::Quote(testsupport::ProgramPath("scheme_writer.exe")) +
                                                       " " + testsupport::Quote(file));
        ASSERT_TRUE(writer.Started());
        // Killed as soon as a temporary shows: in the middle of writing it.
        const DWORD start = GetTickCount();
        while (Temporaries(dir.Path()).empty() && GetTickCount() - start < 10000) {
        }
        writer.Kill();
        ASSERT_TRUE(writer.Wait(10000));
        // Whole, old or new, never cut.
        CProverbSet read;
        ASSERT_TRUE(read.LoadFromXMLFile(file)) << read.ErrMsg.Text;
        EXPECT_TRUE(read.Count() == 1 || read.Count() == 20000) << read.Count();
        leftovers = static_cast<int>(Temporaries(dir.Path()).size());
    }
    ASSERT_GT(leftovers, 0) << "no kill fell inside a save";
    Sleep(20);  // the save starts after the leftover was written
    ASSERT_TRUE(old.SaveToXMLFile(file)) << old.ErrMsg.Text;
    EXPECT_TRUE(Temporaries(dir.Path()).empty());
    CProverbSet read;
    ASSERT_TRUE(read.LoadFromXMLFile(file));
    EXPECT_EQ(read.Count(), 1);
}

namespace {

// A named event of this test's own, made before the helper opens it.
classlib::KernelHandle NamedEvent(const std::string& name) {
    return classlib::KernelHandle(CreateEventA(nullptr, TRUE, FALSE, name.c_str()));
}

// The number after "word " on its line of the reader's result.
long long Count(const std::string& result, const std::string& word) {
    const size_t at = result.find(word + " ");
    return at == std::string::npos ? -1 : std::atoll(result.c_str() + at + word.size() + 1);
}

}  // namespace

// Another program reads the file in a tight loop beside 100 saves: every save
// succeeds and every read is the old or the new file whole. A reader of the suite
// also never fails to open it; one that knows nothing of the suite may, while a
// save moves the new file into place.
TEST(SafeWrite, SavesBesideAnotherProgramReadingInATightLoopAllSucceed) {
    const struct { const char* reader; const char* option; bool opensEveryTime; } readers[] = {
        {"the suite's loaders' open", "", true},
        {"another program's open, without letting the file be renamed", "--foreign ", false},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.reader);
        testsupport::ScratchDir dir;
        const std::string file = dir.File("Default.pbs");
        CProverbSet one, other;
        one.Add(CProverbRec("the old scheme", "kept"));
        for (int i = 0; i < 200; ++i) other.Add(CProverbRec("Proverb " + std::to_string(i), "Origin"));
        ASSERT_TRUE(one.SaveToXMLFile(dir.File("one.form")));
        ASSERT_TRUE(other.SaveToXMLFile(dir.File("other.form")));
        ASSERT_TRUE(one.SaveToXMLFile(file));
        const std::string events = "zelvo-file-reader-" + std::to_string(GetCurrentProcessId());
        const classlib::KernelHandle ready = NamedEvent(events + "-ready"), stop = NamedEvent(events + "-stop");
        auto reader = testsupport::ChildProcess::Start(
            testsupport::Quote(testsupport::ProgramPath("file_reader.exe")) + " " + r.option + testsupport::Quote(file) +
            " " + events + " " + testsupport::Quote(dir.File("result.txt")) + " " +
            testsupport::Quote(dir.File("one.form")) + " " + testsupport::Quote(dir.File("other.form")));
        ASSERT_TRUE(reader.Started());
        ASSERT_EQ(WaitForSingleObject(ready.get(), 20000), WAIT_OBJECT_0) << "the reader never read";

        int failures = 0;
        for (int save = 0; save < 100; ++save) {
            CProverbSet& set = save % 2 ? one : other;
            if (!set.SaveToXMLFile(file)) {
                ++failures;
                ADD_FAILURE() << "save " << save << ": " << set.ErrMsg.Text;
            }
        }
        SetEvent(stop.get());
        ASSERT_TRUE(reader.Wait(20000));
        EXPECT_EQ(failures, 0);
        const std::string result = dir.Read("result.txt");
        EXPECT_GT(Count(result, "whole"), 0) << result;
        EXPECT_EQ(Count(result, "torn"), 0) << result;
        if (r.opensEveryTime) {
            EXPECT_EQ(Count(result, "failed"), 0) << result;
        }
        EXPECT_EQ(dir.Read("Default.pbs"), dir.Read("one.form"));
        EXPECT_TRUE(Temporaries(dir.Path()).empty());
    }
}

namespace {

struct HeldFile {
    HANDLE handle;
    DWORD releaseAfterMs;
};

DWORD WINAPI ReleaseLater(void* context) {
    auto* held = static_cast<HeldFile*>(context);
    Sleep(held->releaseAfterMs);
    CloseHandle(held->handle);
    return 0;
}

}  // namespace

// A program that opens the file without letting it be replaced (as an indexer or a
// virus scanner may) holds the save for as long as it keeps it open, within a bound.
TEST(SafeWrite, AFileHeldOpenByAnotherProgramIsWaitedForWithinABound) {
    testsupport::ScratchDir dir;
    const std::string file = dir.File("Held.pbs");
    CProverbSet old, changed;
    old.Add(CProverbRec("old", ""));
    changed.Add(CProverbRec("changed", ""));
    ASSERT_TRUE(old.SaveToXMLFile(file));
    const std::string oldBytes = dir.Read("Held.pbs");
    auto hold = [&] {
        return CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    {
        // Let go of after a moment: the save goes through.
        HeldFile held{hold(), 300};
        ASSERT_NE(held.handle, INVALID_HANDLE_VALUE);
        classlib::KernelHandle releaser(CreateThread(nullptr, 0, ReleaseLater, &held, 0, nullptr));
        EXPECT_TRUE(changed.SaveToXMLFile(file)) << changed.ErrMsg.Text;
        WaitForSingleObject(releaser.get(), 10000);
        CProverbSet read;
        ASSERT_TRUE(read.LoadFromXMLFile(file)) << read.ErrMsg.Text;
        EXPECT_EQ(read.Count(), 1);
        EXPECT_EQ(read.Count() ? read.ItemAt(0)->Text : "", "changed");
    }
    {
        // Held past the bound: the save fails with the system's reason, the file stays.
        ASSERT_TRUE(old.SaveToXMLFile(file));
        classlib::FileHandle held(hold());
        ASSERT_TRUE(held);
        EXPECT_FALSE(changed.SaveToXMLFile(file));
        const std::string sharing = classlib::SystemErrorMessage(ERROR_SHARING_VIOLATION);
        const std::string denied = classlib::SystemErrorMessage(ERROR_ACCESS_DENIED);
        EXPECT_TRUE(changed.ErrMsg.Text == "SaveToXMLFile exception:\n" + sharing ||
                    changed.ErrMsg.Text == "SaveToXMLFile exception:\n" + denied)
            << changed.ErrMsg.Text;
        held.reset();
        EXPECT_EQ(dir.Read("Held.pbs"), oldBytes);
        EXPECT_TRUE(Temporaries(dir.Path()).empty());
    }
}
