/*
 * Checks a string list's editing and its text form: attached objects stay with their items through
 * inserts and deletes, any index out of range raises a list error, and setting the text replaces
 * the old items, splitting at CR LF, LF or CR and joining each item back with CR LF.
 */
#include "StringList.h"

#include <gtest/gtest.h>

#include "Exceptions.h"

using classlib::TStringList;

TEST(TStringList, InsertDeleteAndObjects) {
    TStringList list;
    int one = 1, two = 2;
    EXPECT_EQ(0, list.Add("b"));
    EXPECT_EQ(1, list.AddObject("d", &two));
    list.Insert(0, "a");
    list.Insert(2, "c");
    // Inserting at the count, 4 here, appends; an index past the count raises, as below.
    list.Insert(4, "e");
    EXPECT_EQ("a\r\nb\r\nc\r\nd\r\ne\r\n", list.Text());
    EXPECT_EQ(&two, list.Objects(3));
    EXPECT_EQ(nullptr, list.Objects(0));
    list.SetObject(0, &one);
    list.Delete(1);
    EXPECT_EQ("a\r\nc\r\nd\r\ne\r\n", list.Text());
    EXPECT_EQ(&one, list.Objects(0));
    EXPECT_EQ(&two, list.Objects(2));
    EXPECT_THROW(list.Delete(4), classlib::EListError);
    EXPECT_THROW(list.Insert(6, "x"), classlib::EListError);
    EXPECT_THROW(list.Objects(-1), classlib::EListError);
    EXPECT_EQ(',', list.Delimiter());
    list.SetDelimiter(';');
    EXPECT_EQ(';', list.Delimiter());
}

TEST(TStringList, TextSplitsAtEveryKindOfLineBreak) {
    const struct {
        const char* text;
        int count;
        const char* joined;
    } cases[] = {
        {"a\r\nb\nc\rd", 4, "a\r\nb\r\nc\r\nd\r\n"},
        {"a\r\n", 1, "a\r\n"},
        {"a\r\n\r\nb", 3, "a\r\n\r\nb\r\n"},
        {"", 0, ""},
    };
    // A trailing break adds no empty item, but a blank line between two breaks is kept, so
    // "a\r\n\r\nb" gives three items.
    for (const auto& c : cases) {
        TStringList list;
        list.Add("old");
        list.SetText(c.text);
        EXPECT_EQ(c.count, list.Count()) << c.text;
        EXPECT_EQ(c.joined, list.Text()) << c.text;
    }
}
