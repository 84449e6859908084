/*
 * Checks that TList keeps pointers, null included, in the order added, closes gaps on Delete,
 * finds entries with IndexOf and throws EListError past the end.
 */
#include "List.h"

#include <gtest/gtest.h>

#include "Exceptions.h"

TEST(TList, HoldsPointersInOrder) {
    classlib::TList list;
    int a = 0, b = 0;
    EXPECT_EQ(0, list.Add(&a));
    EXPECT_EQ(1, list.Add(nullptr));
    EXPECT_EQ(2, list.Add(&b));
    list.Delete(1);
    EXPECT_EQ(2, list.Count());
    EXPECT_EQ(&b, list.Items(1));
    list.SetItem(0, &b);
    EXPECT_EQ(0, list.IndexOf(&b));
    EXPECT_EQ(-1, list.IndexOf(&a));
    EXPECT_THROW(list.Items(2), classlib::EListError);
    list.Clear();
    EXPECT_EQ(0, list.Count());
}
