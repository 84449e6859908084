/*
 * Checks the wallpaper style's conversions between value and word: writing gives the word for
 * values 0 to 3 and empty text beyond them, and reading matches the words in any letter case and
 * keeps the old value on failure. Also checks that String16 widens narrow text into a buffer it
 * owns and borrows wide text.
 */
#include "Wallpaperstyle.h"

#include <gtest/gtest.h>

#include "String16.h"

using kx::win::CWallpaperStyle;

TEST(Wallpaperstyle, TextsBothWays) {
    const char* const words[] = {"CENTER", "TILE", "STRETCH", "AUTO"};
    for (std::uint32_t v = 0; v < 4; ++v) {
        EXPECT_EQ(words[v], CWallpaperStyle(v).ToString());
        // Starting from 99 makes a successful read visibly overwrite the value.
        CWallpaperStyle style(99);
        EXPECT_TRUE(style.FromString(words[v]));
        EXPECT_EQ(v, style.Value);
    }
    EXPECT_EQ("", CWallpaperStyle(4).ToString());  // BESTFIT is not a wallpaper style

    CWallpaperStyle style(CWallpaperStyle::wsTile);
    EXPECT_TRUE(style.FromString("stretch"));
    EXPECT_EQ(CWallpaperStyle::wsStretch, style.Value);
    for (const char* text : {"BESTFIT", "", " TILE", "CENTRE"}) {
        EXPECT_FALSE(style.FromString(text)) << text;
        EXPECT_EQ(CWallpaperStyle::wsStretch, style.Value);
    }
    EXPECT_EQ(CWallpaperStyle::wsCenter, CWallpaperStyle().Value);
}

TEST(String16, WidensTheSystemCodePage) {
    const kx::common::String16 path("C:\\Windows\\Wallpaper.BMP");
    EXPECT_STREQ(L"C:\\Windows\\Wallpaper.BMP", path.c_str());
    EXPECT_TRUE(path.OwnsBuffer());
    EXPECT_STREQ(L"", kx::common::String16(std::string()).c_str());
    const kx::common::String16 borrowed(L"kept");
    EXPECT_FALSE(borrowed.OwnsBuffer());
    EXPECT_STREQ(L"kept", borrowed.c_str());
}
