// TLongText: the part of a stored text a box of a limit shows, and the whole kept.
#include "LongText.h"

#include <gtest/gtest.h>

#include <string>

using classlib::TLongText;

TEST(LongTextTest, ShowsTheFirstCharactersUpToTheLimitKeepingLineBreaksWhole) {
    const struct {
        std::string text;
        int limit;
        std::string shown;
    } rows[] = {
        {"abc", 0, "abc"},          // no limit
        {"abc", 3, "abc"},          // at the limit: all of it
        {"abcd", 3, "abc"},
        {"ab\r\ncd", 3, "ab"},      // CR LF across the cut goes together
        {"ab\r\ncd", 4, "ab\r\n"},
        {"a\rbc", 2, "a\r"},        // a lone CR is a character of its own
        {"", 5, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text + " " + std::to_string(r.limit));
        TLongText kept;
        EXPECT_EQ(r.shown, kept.Show(r.text, r.limit));
        EXPECT_EQ(r.shown, TLongText::Part(r.text, r.limit));
        EXPECT_EQ(r.shown != r.text, kept.Cut());
        EXPECT_EQ(kept.Cut() ? r.text : std::string(), kept.Whole());
    }
    // Shift-JIS (code page 932): 0x82 leads a double-byte character, which a cut
    // never splits; a lead byte at the very end stands alone.
    const struct {
        std::string text;
        int limit;
        std::string shown;
    } doubleByte[] = {
        {"a\x82\xA0" "b", 2, "a"},
        {"a\x82\xA0" "b", 3, "a\x82\xA0"},
        {"\x82\xA0\x82\xA0", 3, "\x82\xA0"},
        {"\x82\xA0\r\n" "c", 3, "\x82\xA0"},
        {"ab\x82", 3, "ab\x82"},
        {"abc\x82", 3, "abc"},
    };
    for (const auto& r : doubleByte) {
        SCOPED_TRACE(r.text + " " + std::to_string(r.limit));
        EXPECT_EQ(r.shown, TLongText::Part(r.text, r.limit, 932));
    }
    // A single-byte code page cuts at the limit itself.
    EXPECT_EQ("a\x82", TLongText::Part("a\x82\xA0" "b", 2, 1252));

    TLongText kept;
    kept.Show(std::string(1 << 20, 'x'), 400);
    EXPECT_TRUE(kept.Cut());
    kept.Drop();
    EXPECT_FALSE(kept.Cut());
    EXPECT_TRUE(kept.Whole().empty());
    kept.Show(std::string(500, 'y'), 400);
    kept.Show("short", 400);  // a later short text is no longer cut
    EXPECT_FALSE(kept.Cut());
}
