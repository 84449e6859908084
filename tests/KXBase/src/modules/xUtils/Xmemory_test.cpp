/*
 * Checks named shared memory and the heap walk. MapGlobalData opens or creates a mapping of a name
 * and returns a handle and a view; ReleaseGlobalData closes both and sets them to null;
 * IsGlobalDataExistent tells whether any handle to the name is still open. GetProcessHeapList
 * lists process-heap blocks of one size, or of any size when given 0.
 */
#include "Xmemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
// The process id keeps names apart between test runs that overlap.
std::string UniqueName(const char* what) {
    return std::string("ZelvoXmemoryTest_") + what + "_" + std::to_string(GetCurrentProcessId());
}
}  // namespace

TEST(Xmemory, TwoMappingsOfOneNameShareTheMemory) {
    const std::string name = UniqueName("share");
    EXPECT_FALSE(IsGlobalDataExistent(name));
    void* first = nullptr;
    void* second = nullptr;
    HANDLE a = MapGlobalData(name, 4096, first);
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, first);
    // A second mapping of the same name yields a different handle onto the same memory, so a write
    // through one view reads back through the other.
    HANDLE b = MapGlobalData(name, 4096, second);
    ASSERT_NE(nullptr, b);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(a, b);
    std::strcpy(static_cast<char*>(first), "shared");
    EXPECT_STREQ("shared", static_cast<const char*>(second));
    EXPECT_TRUE(IsGlobalDataExistent(name));

    ReleaseGlobalData(a, first);
    EXPECT_EQ(nullptr, a);
    EXPECT_EQ(nullptr, first);
    EXPECT_TRUE(IsGlobalDataExistent(name));
    ReleaseGlobalData(b, second);
    EXPECT_FALSE(IsGlobalDataExistent(name));
    // The first release already set b and second to null, so the repeat passes nulls.
    ReleaseGlobalData(b, second);  // twice is harmless
}

TEST(Xmemory, AnExistingSmallerMappingIsRefused) {
    const std::string name = UniqueName("short");
    void* small = nullptr;
    HANDLE held = MapGlobalData(name, 5000, small);
    ASSERT_NE(nullptr, held);
    // Seeded with a non-null value to prove that the refusal writes null back.
    void* big = reinterpret_cast<void*>(1);
    EXPECT_EQ(nullptr, MapGlobalData(name, 100000, big));
    EXPECT_EQ(nullptr, big);
    ReleaseGlobalData(held, small);
}

TEST(Xmemory, HeapListFindsABlockBySize) {
    const std::size_t size = 12345;
    void* block = HeapAlloc(GetProcessHeap(), 0, size);
    ASSERT_NE(nullptr, block);
    const TRangeList found = GetProcessHeapList(size);
    bool seen = false;
    for (const TRange& range : found) {
        EXPECT_EQ(size, range.Size);
        seen = seen || range.Start == reinterpret_cast<std::uintptr_t>(block);
    }
    EXPECT_TRUE(seen);
    // A size of 0 lists blocks of any size, so it must find more than the 12345-byte filter; no
    // block of 0x7FFFFFF1 bytes exists.
    EXPECT_GT(GetProcessHeapList(0).size(), found.size());
    EXPECT_TRUE(GetProcessHeapList(0x7FFFFFF1).empty());
    HeapFree(GetProcessHeap(), 0, block);
}
