// The built-in pictures: design sizes and depths, real content, transparent keys.
#include "Builtinpictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "Graphics.h"

namespace bp = builtinpictures;

namespace {
size_t ColourCount(const classlib::TBitmap& b) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) colours.insert(b.Pixel32(x, y) & 0xFFFFFF);
    return colours.size();
}
std::uint32_t Key() {
    return 0xFF000000u | ((bp::kGlyphKeyColor & 0xFF) << 16) | (bp::kGlyphKeyColor & 0xFF00) |
           ((bp::kGlyphKeyColor >> 16) & 0xFF);
}
}  // namespace

TEST(BuiltinPictures, SamplesAtTheirDesignSizes) {
    const struct {
        const char* what;
        std::function<void(classlib::TBitmap&)> draw;
        int width, height;
        classlib::TPixelFormat format;
    } rows[] = {
        {"effect", bp::DrawEffectSample, 52, 56, classlib::pf8bit},
        {"glass pane", bp::DrawGlassPaneSample, 160, 120, classlib::pf24bit},
        {"proverb", bp::DrawProverbSample, 349, 128, classlib::pf24bit},
        {"calendar", bp::DrawCalendarSample, bp::kCalendarSampleWidth, bp::kCalendarSampleHeight,
         classlib::pf24bit},
        {"desktop", bp::DrawDesktopBackground, bp::kDesktopWidth, bp::kDesktopHeight, classlib::pf24bit},
    };
    for (const auto& r : rows) {
        classlib::TBitmap b(3, 3, classlib::pf32bit);
        r.draw(b);
        EXPECT_EQ(r.width, b.Width()) << r.what;
        EXPECT_EQ(r.height, b.Height()) << r.what;
        EXPECT_EQ(r.format, b.PixelFormat()) << r.what;
        EXPECT_GE(ColourCount(b), 8u) << r.what;  // a picture, not a flat colour
    }
    // The grey preview needs colour to show a difference.
    classlib::TBitmap effect;
    bp::DrawEffectSample(effect);
    int coloured = 0;
    for (int y = 0; y < effect.Height(); ++y)
        for (int x = 0; x < effect.Width(); ++x) {
            const std::uint32_t p = effect.Pixel32(x, y);
            coloured += ((p >> 16) & 0xFF) != (p & 0xFF);
        }
    EXPECT_GT(coloured, 52 * 56 / 2);
}

TEST(BuiltinPictures, GlyphsAndIconsLeaveTheirKeyColourOut) {
    for (int page = 0; page < 6; ++page) {
        classlib::TBitmap b;
        bp::DrawPageGlyph(b, page);
        EXPECT_EQ(32, b.Width());
        EXPECT_EQ(32, b.Height());
        EXPECT_EQ(Key(), b.Pixel32(0, 31)) << page;  // what transparent drawing leaves out
        EXPECT_GE(ColourCount(b), 3u) << page;
    }
    for (bool up : {true, false}) {
        classlib::TBitmap b;
        bp::DrawArrowGlyph(b, up);
        EXPECT_EQ(Key(), b.Pixel32(0, 15));
        // The tip points the way: ink at the centre column near the top for up.
        EXPECT_NE(Key(), b.Pixel32(7, up ? 4 : 11));
        EXPECT_EQ(Key(), b.Pixel32(1, up ? 4 : 11));
    }
    classlib::TBitmap icons;
    bp::DrawDesktopIcons(icons);
    EXPECT_EQ(bp::kDesktopIconsWidth, icons.Width());
    EXPECT_EQ(bp::kDesktopIconsHeight, icons.Height());
    EXPECT_EQ(Key(), icons.Pixel32(0, icons.Height() - 1));
    for (int top : bp::kDesktopIconTops) EXPECT_NE(Key(), icons.Pixel32(16, top + 16)) << top;
}

// Each of the nine places has its block inside the frame where its button sits, and
// only there.
TEST(BuiltinPictures, PositionGlyphsShowTheirPlace) {
    for (int position = -1; position <= 9; ++position) {
        SCOPED_TRACE(position);
        classlib::TBitmap b;
        bp::DrawPositionGlyph(b, position);
        ASSERT_EQ(16, b.Width());
        ASSERT_EQ(16, b.Height());
        EXPECT_EQ(Key(), b.Pixel32(0, 15));
        EXPECT_NE(Key(), b.Pixel32(1, 8));  // the frame
        for (int place = 0; place < 9; ++place)
            EXPECT_EQ(place == position, b.Pixel32(4 + (place % 3) * 4, 4 + (place / 3) * 4) != Key()) << place;
    }
}

// The alignment glyphs show their lines flush left, centred or flush right; the font
// glyph is ink on the key colour.
TEST(BuiltinPictures, AlignmentAndFontGlyphs) {
    // The first and last inked column of each glyph's long and short rows.
    auto extent = [](const classlib::TBitmap& b, int row) {
        int first = -1, last = -1;
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel32(x, row) != Key()) {
                if (first < 0) first = x;
                last = x;
            }
        return std::make_pair(first, last);
    };
    const struct {
        int alignment;
        std::pair<int, int> longRow, shortRow;
    } cases[] = {{0, {2, 13}, {2, 9}}, {1, {2, 13}, {4, 11}}, {2, {2, 13}, {6, 13}}};
    for (const auto& c : cases) {
        classlib::TBitmap b;
        bp::DrawAlignGlyph(b, c.alignment);
        EXPECT_EQ(16, b.Width());
        EXPECT_EQ(Key(), b.Pixel32(0, 15));
        EXPECT_EQ(c.longRow, extent(b, 3)) << c.alignment;
        EXPECT_EQ(c.shortRow, extent(b, 6)) << c.alignment;
    }
    classlib::TBitmap font;
    bp::DrawFontGlyph(font);
    EXPECT_EQ(Key(), font.Pixel32(0, 15));
    EXPECT_NE(Key(), font.Pixel32(7, 2));   // the apex
    EXPECT_NE(Key(), font.Pixel32(7, 9));   // the bar
    EXPECT_EQ(Key(), font.Pixel32(7, 12));  // open between the feet
}
