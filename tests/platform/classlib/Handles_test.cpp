#include "Handles.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <utility>

using namespace classlib;

// The context gets back the object it held before the first selection, however many
// selections followed, when the selection goes or is reset.
TEST(SelectedObject, PutsThePreviousObjectBack) {
    MemoryDc dc(CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc);
    GdiObject<HBITMAP> first(CreateBitmap(4, 4, 1, 1, nullptr)), second(CreateBitmap(2, 2, 1, 1, nullptr));
    const HGDIOBJ own = GetCurrentObject(dc.get(), OBJ_BITMAP);
    {
        SelectedObject selected(dc.get(), first.get());
        EXPECT_TRUE(selected);
        EXPECT_EQ(first.get(), GetCurrentObject(dc.get(), OBJ_BITMAP));
        selected.Select(dc.get(), second.get());
        EXPECT_EQ(second.get(), GetCurrentObject(dc.get(), OBJ_BITMAP));
    }
    EXPECT_EQ(own, GetCurrentObject(dc.get(), OBJ_BITMAP));

    SelectedObject selected(dc.get(), first.get());
    selected.reset();
    EXPECT_FALSE(selected);
    EXPECT_EQ(own, GetCurrentObject(dc.get(), OBJ_BITMAP));
    // A bitmap let go of can go into another context.
    MemoryDc other(CreateCompatibleDC(nullptr));
    SelectedObject elsewhere(other.get(), first.get());
    EXPECT_EQ(first.get(), GetCurrentObject(other.get(), OBJ_BITMAP));
}

// A ComPtr gives back exactly the one reference it holds, after a move, and put()
// lets go of the old object before it receives a new one.
TEST(ComPtr, ReleasesItsOneReference) {
    IStream* raw = nullptr;
    ASSERT_TRUE(SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, &raw)));
    raw->AddRef();  // ours, to see what is left afterwards
    {
        ComPtr<IStream> owned(raw);
        ComPtr<IStream> moved(std::move(owned));
        EXPECT_FALSE(owned);
        EXPECT_EQ(raw, moved.get());
        STATSTG stat{};
        EXPECT_TRUE(SUCCEEDED(moved->Stat(&stat, STATFLAG_NONAME)));
    }
    EXPECT_EQ(0u, raw->Release());  // only ours was left

    ComPtr<IStream> held;
    ASSERT_TRUE(SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, held.put())));
    IStream* first = held.get();
    first->AddRef();
    ASSERT_TRUE(SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, held.put())));
    EXPECT_NE(first, held.get());
    EXPECT_EQ(0u, first->Release());
}
