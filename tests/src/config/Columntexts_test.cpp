// The column texts of the three record lists.
#include "Columntexts.h"

#include <gtest/gtest.h>

#include "Emailacntrec.h"
#include "Imagerec.h"
#include "Proverbrec.h"

TEST(ColumnTexts, ImageNameTypeAndLocation) {
    // Each row names a file and its expected texts: column 0 is the name without its last
    // extension, 1 that extension upper-cased without its dot, 2 the folder, so "C:\Pics\Sea
    // View.jpg" gives "Sea View", "JPG" and "C:\Pics".
    const struct {
        const char* file;
        const char* name;
        const char* type;
        const char* location;
    } rows[] = {
        {"C:\\Pics\\Sea View.jpg", "Sea View", "JPG", "C:\\Pics"},
        {"C:\\a.b.Jpeg", "a.b", "JPEG", "C:\\"},  // only the last extension goes; a root keeps its "\"
        {"images\\Marble.bmp", "Marble", "BMP", "images"},
        {"noext", "noext", "", ""},
        {"\\\\server\\share\\x.gif", "x", "GIF", "\\\\server\\share"},
        {"D:\\dotted.dir\\plain", "plain", "", "D:\\dotted.dir"},
    };
    for (const auto& r : rows) {
        const CImageRec rec(r.file);
        EXPECT_EQ(r.name, GetColumnText(rec, 0)) << r.file;
        EXPECT_EQ(r.type, GetColumnText(rec, 1)) << r.file;
        EXPECT_EQ(r.location, GetColumnText(rec, 2)) << r.file;
        // Columns past the third, and negative ones, give an empty text.
        EXPECT_EQ("", GetColumnText(rec, 3)) << r.file;
        EXPECT_EQ("", GetColumnText(rec, -1)) << r.file;
    }
}

TEST(ColumnTexts, ProverbAndAccountColumnsNeverTheirOtherMembers) {
    const CProverbRec proverb("Look before you leap.", "Aesop");
    EXPECT_EQ("Look before you leap.", GetColumnText(proverb, 0));
    EXPECT_EQ("Aesop", GetColumnText(proverb, 1));
    EXPECT_EQ("", GetColumnText(proverb, 2));

    const CEmailAcntRec account("Home", "pop.example.invalid", "me", "s3cret", 995, true);
    std::string all;
    // Joining columns -1 to 4 with "|" checks in one comparison that only columns 0 to 2 carry
    // text and that the other constructor arguments show in none.
    for (int c = -1; c <= 4; ++c) all += GetColumnText(account, c) + "|";
    EXPECT_EQ("|Home|pop.example.invalid|me|||", all);
    EXPECT_EQ(std::string::npos, all.find("s3cret"));
}
