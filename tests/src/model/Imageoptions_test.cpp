// "ImgOpts.xml": a hostile file (every member bad, unknown and repeated children,
// names in another case, inner versions) loaded into an object whose members were
// all changed.
#include "Imageoptions.h"

#include <gtest/gtest.h>

#include "Mutated.h"

using mutated::FontText;
using mutated::LoadedFromChanged;

namespace {

// Each expectation names where a hostile entry leaves the member: the empty name and the bad flag
// give defaults, blanks inside the pane name collapse to one, and Alpha ends at 80.
TEST(ImageOptions, HostileFile) {
    const auto o = LoadedFromChanged<CImageOptions>(
        "<SchemeName></SchemeName>"
        "<WALLPAPERSTYLE>bestfit</WALLPAPERSTYLE><WallpaperStyle>CENTRE</WallpaperStyle>"
        "<BkgColor>12345</BkgColor>"
        "<changeorder>SHUFFLE</changeorder>"
        "<DefaultImageFolder />"
        "<EnableGrayScale>maybe</EnableGrayScale>"
        "<GlassPaneName Version=\"2\">  two  blanks </GlassPaneName>"
        "<Alpha>300</Alpha><Unknown>x</Unknown><Alpha>abc</Alpha>"
        "<ChangeFrequency Version=\"1\" Type=\"PERIODICAL\" />",
        "ImageOptions");
    const CImageOptions changed = mutated::Made<CImageOptions>();
    EXPECT_EQ(o.SchemeName, "Default");
    EXPECT_EQ(o.WallpaperStyle.Value, CWallpaperStyleEx::wsBestFit);
    EXPECT_EQ(o.BkgColor, classlib::clWhite);
    EXPECT_EQ(o.ChangeOrder.Value, CChangeOrder::coRandom);
    EXPECT_EQ(o.DefaultImageFolder, CImageOptions::GetDefaultImageFolder());
    EXPECT_FALSE(o.EnableGrayScale);
    EXPECT_EQ(o.GlassPaneName, "two blanks");
    EXPECT_EQ(o.Alpha, 80);
    // The schedule is compared through its saved text and matches the changed object, so this
    // element left it as it was.
    EXPECT_EQ(o.ChangeFrequency.SaveToXMLString(), changed.ChangeFrequency.SaveToXMLString());

    // Red written first; "(None)" and an empty pane name go through as texts.
    const auto p = LoadedFromChanged<CImageOptions>(
        "<BkgColor>FF0000</BkgColor><GlassPaneName>(None)</GlassPaneName>"
        "<ChangeFrequency Type=\"periodical\" />",
        "ImageOptions");
    // The text's first byte pair ends up in the low byte of the stored colour.
    EXPECT_EQ(p.BkgColor, 0x000000FF);
    EXPECT_EQ(p.GlassPaneName, "(None)");
    EXPECT_EQ(p.ChangeFrequency.Type, CChangeFrequency::cfPeriodical);
    CImageOptions empty;
    empty.GlassPaneName = "";
    EXPECT_NE(empty.SaveToXMLString().find("<GlassPaneName></GlassPaneName>"), std::string::npos);
    CImageOptions back = mutated::Made<CImageOptions>();
    // The empty element written above loads back into a changed object as "Rnd - Navy", not as an
    // empty name.
    ASSERT_TRUE(back.LoadFromXMLString(empty.SaveToXMLString()));
    EXPECT_EQ(back.GlassPaneName, "Rnd - Navy");
}

}  // namespace
