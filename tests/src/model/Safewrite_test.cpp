// Saves that never cost the old file: the temporaries' names, which leftovers a save
// removes (those of writers that ended, never one still being written), and a writer
// killed in the middle of its saves.
#include "Safewrite.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "Files.h"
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
