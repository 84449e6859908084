// The names of a shell drop, read from its block in one pass: the same names
// DragQueryFileA gives, ANSI and wide, and nothing read past the block.
#include "DroppedFiles.h"

#include <gtest/gtest.h>
#include <shellapi.h>
#include <shlobj.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A drop block as the shell hands one over: DROPFILES, then the names' bytes. With
// fill, the rest of the block (its size may be rounded up) holds letters, not zeros.
HDROP MakeDrop(const std::string& bytes, bool wide, DWORD offset = sizeof(DROPFILES), bool fill = false) {
    HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + bytes.size());
    auto* files = static_cast<DROPFILES*>(GlobalLock(drop));
    files->pFiles = offset;
    files->fWide = wide;
    char* names = reinterpret_cast<char*>(files) + sizeof(DROPFILES);
    std::memcpy(names, bytes.data(), bytes.size());
    if (fill) std::memset(names + bytes.size(), 'x', GlobalSize(drop) - sizeof(DROPFILES) - bytes.size());
    GlobalUnlock(drop);
    return reinterpret_cast<HDROP>(drop);
}

std::string List(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& n : names) list += n + '\0';
    return list + '\0';
}

std::string WideList(const std::vector<std::string>& names) {
    std::string bytes;
    for (char c : List(names)) {
        bytes += c;  // ASCII names: each wide character its byte and a zero
        bytes += '\0';
    }
    return bytes;
}

std::vector<std::string> Queried(HDROP drop) {
    std::vector<std::string> names;
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        char name[MAX_PATH] = {};
        DragQueryFileA(drop, i, name, MAX_PATH);
        names.push_back(name);
    }
    return names;
}

}  // namespace

TEST(DroppedFiles, GivesTheNamesTheShellGives) {
    const std::vector<std::string> three = {"C:\\pictures\\a.jpg", "Z:\\tmp\\B C.bmp", "d.gif"};
    const struct {
        const char* what;
        std::vector<std::string> names;
        bool wide;
    } cases[] = {
        {"ANSI names", three, false},
        {"wide names", three, true},
        {"one name", {"C:\\x.pcx"}, false},
        {"no name", {}, false},
        {"no name, wide", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HDROP drop = MakeDrop(c.wide ? WideList(c.names) : List(c.names), c.wide);
        EXPECT_EQ(c.names, classlib::DroppedFileNames(drop));
        // (Wine's own reading of a block of no name runs past its end.)
        if (!c.names.empty()) {
            EXPECT_EQ(Queried(drop), classlib::DroppedFileNames(drop));
        }
        GlobalFree(reinterpret_cast<HGLOBAL>(drop));
    }
}

// A block whose last name has no end, or whose names would start outside it: what
// lies beyond the block is never read, and a cut name is not taken.
TEST(DroppedFiles, ReadsNothingPastItsBlock) {
    const std::string cut = std::string("C:\\a.jpg") + '\0' + "C:\\b.jp";
    HDROP drop = MakeDrop(cut, false, sizeof(DROPFILES), true);
    EXPECT_EQ(std::vector<std::string>{"C:\\a.jpg"}, classlib::DroppedFileNames(drop));
    GlobalFree(reinterpret_cast<HGLOBAL>(drop));

    drop = MakeDrop(List({"C:\\a.jpg"}), false, 1 << 20);
    EXPECT_TRUE(classlib::DroppedFileNames(drop).empty());
    GlobalFree(reinterpret_cast<HGLOBAL>(drop));
}

// A drop in memory of the program's own (no global block), as DragQueryFileA takes
// one: read in one pass up to the end of the readable memory, with a name cut by
// that end left out.
TEST(DroppedFiles, ReadsABlockOfPlainMemoryUpToItsEnd) {
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    const SIZE_T page = system.dwPageSize;
    char* memory = static_cast<char*>(VirtualAlloc(nullptr, 2 * page, MEM_RESERVE, PAGE_NOACCESS));
    ASSERT_NE(nullptr, memory);
    ASSERT_NE(nullptr, VirtualAlloc(memory, page, MEM_COMMIT, PAGE_READWRITE));  // the second page stays unreadable
    const std::vector<std::string> names = {"C:\\pictures\\a.jpg", "Z:\\tmp\\b.bmp"};
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "ANSI");
        std::memset(memory, 0, page);
        auto* files = reinterpret_cast<DROPFILES*>(memory);
        files->pFiles = sizeof(DROPFILES);
        files->fWide = wide;
        const std::string bytes = wide ? WideList(names) : List(names);
        std::memcpy(memory + sizeof(DROPFILES), bytes.data(), bytes.size());
        EXPECT_EQ(names, classlib::DroppedFileNames(reinterpret_cast<HDROP>(memory)));
        EXPECT_EQ(Queried(reinterpret_cast<HDROP>(memory)), classlib::DroppedFileNames(reinterpret_cast<HDROP>(memory)));
    }
    // The last name runs into the unreadable page: it is not taken, and nothing
    // past the readable memory is read.
    std::memset(memory, 'x', page);
    auto* files = reinterpret_cast<DROPFILES*>(memory);
    files->pFiles = sizeof(DROPFILES);
    files->fWide = FALSE;
    std::memcpy(memory + sizeof(DROPFILES), "C:\\a.jpg", 9);
    EXPECT_EQ(std::vector<std::string>{"C:\\a.jpg"}, classlib::DroppedFileNames(reinterpret_cast<HDROP>(memory)));
    VirtualFree(memory, 0, MEM_RELEASE);
}
