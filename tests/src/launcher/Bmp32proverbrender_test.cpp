// The proverb renderer on real fonts (Liberation under Wine, anti-aliased by GDI):
// where the drawn pixels lie, by position, extent and colour, never exact pictures.
#include "Bmp32proverbrender.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Columntexts.h"
#include "LongText.h"

#include "Seams.h"
#include "Texts.h"

using namespace classlib;
using bitmap32::Color32;
using bitmap32::TBitmap32;
using bitmap32::TColor32;

using testsupport::Joined;

namespace {

constexpr TColor32 kWall = Color32(60, 60, 60);
constexpr TColor32 kText = Color32(255, 0, 0);
constexpr TColor32 kOrigin = Color32(0, 255, 0);
constexpr TColor32 kShadow = Color32(0, 0, 255);

// Pixels that pass the test, as a box (empty when none) and a count.
struct Found {
    TRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    int count = 0;
    bool Empty() const { return count == 0; }
};

template <typename Test>
Found Find(const TBitmap32& b, Test test) {
    Found f;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (test(b.Pixel(x, y))) {
                ++f.count;
                f.box.left = std::min<LONG>(f.box.left, x);
                f.box.top = std::min<LONG>(f.box.top, y);
                f.box.right = std::max<LONG>(f.box.right, x + 1);
                f.box.bottom = std::max<LONG>(f.box.bottom, y + 1);
            }
    return f;
}
Found Changed(const TBitmap32& b) {
    return Find(b, [](TColor32 c) { return c != kWall; });
}
Found Exactly(const TBitmap32& b, TColor32 colour) {
    return Find(b, [colour](TColor32 c) { return c == colour; });
}

// Plain upright fonts in pure colours, so that glyph interiors carry exactly them.
CProverbOptions Options() {
    CProverbOptions o;
    o.TextFont.Name = "Arial";
    o.TextFont.Size = 16;
    o.TextFont.Style = {fsBold};
    o.TextFont.Color = static_cast<TColor>(0x0000FF);  // red
    o.OriginFont.Name = "Arial";
    o.OriginFont.Size = 11;
    o.OriginFont.Style = {fsBold};
    o.OriginFont.Color = static_cast<TColor>(0x00FF00);  // lime
    o.ProverbEffect.Type = CProverbEffect::peNone;
    o.ProverbEffect.ShadowEffect.ShadowColor = static_cast<TColor>(0xFF0000);  // blue
    return o;
}

// Where a line's ink lies relative to its pen position, in the font's own metrics: from
// the first glyph's left bearing to the right edge of the last glyph that is not a blank
// (a break of the edit control leaves its blank at the end of the line).
struct InkSpan {
    int left, right;
};
InkSpan LineInk(TCanvas& canvas, const classlib::TFont& font, std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    canvas.Font = font;
    const int width = canvas.TextWidth(line);  // selects the font
    if (line.empty()) return {0, 0};
    ABC first{}, last{};
    const auto code = [](char c) { return static_cast<UINT>(static_cast<unsigned char>(c)); };
    GetCharABCWidthsA(canvas.Handle(), code(line.front()), code(line.front()), &first);
    GetCharABCWidthsA(canvas.Handle(), code(line.back()), code(line.back()), &last);
    return {first.abcA, width - last.abcC};
}

// A line's pen offset inside a block of width blockWidth: left, centred, or 4 pixels
// short of the right edge.
int RowOffset(std::uint32_t alignment, int blockWidth, int lineWidth) {
    if (alignment == CRowAlignment::raCenter) return (blockWidth - lineWidth) / 2;
    if (alignment == CRowAlignment::raRight) return blockWidth - lineWidth - 4;
    return 0;
}

// The box the glyphs of the laid-out lines cover when drawn into block.
TRect ExpectedInk(const TRect& block, const std::vector<std::string>& textLines,
                  const std::vector<std::string>& originLines, const CProverbOptions& o) {
    TBitmap measuring;
    TCanvas& canvas = measuring.Canvas();
    TRect ink{INT_MAX, block.top, INT_MIN, block.bottom};
    const auto add = [&](const std::vector<std::string>& lines, const classlib::TFont& font,
                         std::uint32_t alignment) {
        for (const std::string& line : lines) {
            const InkSpan span = LineInk(canvas, font, line);
            canvas.Font = font;
            const int x = block.left + RowOffset(alignment, block.right - block.left, canvas.TextWidth(line));
            ink.left = std::min<LONG>(ink.left, x + span.left);
            ink.right = std::max<LONG>(ink.right, x + span.right);
        }
    };
    add(textLines, o.TextFont, o.TextAlignment.Value);
    if (o.ShowOrigin) add(originLines, o.OriginFont, o.OriginAlignment.Value);
    return ink;
}

const CProverbRec kProverb("A journey of a thousand miles begins with a single step.\nLao says so.",
                           "Tao Te Ching");

class ProverbRenderTest : public testing::Test {
protected:
    void SetUp() override { wallpaper.SetSize(800, 600), wallpaper.Clear(kWall); }
    testsupport::ScopedApplication app;
    Owned<TForm> owner = MakeOwned<TForm>(nullptr);
    TBitmap32 wallpaper;
};

}  // namespace

// At every position the drawn pixels fill the laid-out block and sit at the margins the
// position names. Sideways the glyphs cover exactly what the font's own metrics give for
// the laid-out lines (anti-aliasing may spill a pixel), whichever font stands in for Arial.
TEST_F(ProverbRenderTest, PixelsFillThePlacedBlock) {
    for (std::uint32_t position = 0; position <= 8; ++position) {
        SCOPED_TRACE(position);
        wallpaper.Clear(kWall);
        CProverbOptions o = Options();
        o.Position.Value = position;
        Owned<TBmp32ProverbRenderForm> form = MakeOwned<TBmp32ProverbRenderForm>(owner.get());
        const TRect block = form->LayoutProverb(wallpaper, kProverb, o);
        form->DrawProverbText(wallpaper, kProverb, block, o);
        const TRect box = Changed(wallpaper).box;
        const TRect ink = ExpectedInk(block, form->TextLines(), form->OriginLines(), o);
        EXPECT_NEAR(box.left, ink.left, 1);
        EXPECT_NEAR(box.right, ink.right, 1);
        EXPECT_GE(box.left, block.left - 1);
        EXPECT_LE(box.right, block.right + 1);
        EXPECT_NEAR(box.top, block.top, 6);  // the cell's top is above the capitals
        EXPECT_NEAR(box.bottom, block.bottom, 6);
        EXPECT_GE(box.left, 0);
        EXPECT_LE(box.right, 800);
        const std::uint32_t column = position % 3, row = position / 3;
        if (column == 0) {
            EXPECT_EQ(6, block.left);
        } else if (column == 1) {
            EXPECT_NEAR(800 - block.right, block.left, 1);
        } else {
            EXPECT_EQ(800 - 6, block.right);
        }
        if (row == 0) {
            EXPECT_EQ(6, block.top);
        } else if (row == 1) {
            EXPECT_NEAR(600 - block.bottom, block.top, 1);
        } else {
            EXPECT_EQ(600 - 6 - 30, block.bottom);
        }
        // Text above origin, each in its own colour.
        const Found text = Exactly(wallpaper, kText), origin = Exactly(wallpaper, kOrigin);
        ASSERT_FALSE(text.Empty());
        ASSERT_FALSE(origin.Empty());
        EXPECT_LT(text.box.bottom, origin.box.top + 2);
    }
}

// Lines come from the edit control: every line but the blanks at its end no wider than
// the usable width, the lines joined give the text back, one per explicit break at least.
TEST_F(ProverbRenderTest, LinesAreWrappedByTheEditControl) {
    Owned<TBmp32ProverbRenderForm> form = MakeOwned<TBmp32ProverbRenderForm>(owner.get());
    TBitmap measuring;
    CProverbOptions o = Options();
    measuring.Canvas().Font = o.TextFont;
    const std::string text = "Fall seven times,\r\nstand up eight. Patience is bitter, but its fruit is sweet.";
    for (int width : {440, 200, 90}) {
        SCOPED_TRACE(width);
        o.RectWidth = width;
        form->LayoutProverb(wallpaper, CProverbRec(text, "Japanese"), o);
        const std::vector<std::string>& lines = form->TextLines();
        ASSERT_GE(lines.size(), 2u);
        std::string joined;
        bool breakKept = false;
        for (const std::string& line : lines) {
            std::string visible = line;
            while (!visible.empty() && visible.back() == ' ') visible.pop_back();
            EXPECT_LE(measuring.Canvas().TextWidth(visible), form->TextMemo->WrapWidth()) << line;
            joined += line;
            breakKept = breakKept || joined == "Fall seven times,";
        }
        EXPECT_LT(form->TextMemo->WrapWidth(), width);
        EXPECT_EQ("Fall seven times,stand up eight. Patience is bitter, but its fruit is sweet.", joined);
        EXPECT_TRUE(breakKept);
    }
    EXPECT_GT(form->OriginLines().size(), 0u);
    o.ShowOrigin = false;
    form->LayoutProverb(wallpaper, CProverbRec(text, "Japanese"), o);
    EXPECT_TRUE(form->OriginLines().empty());
}

// Whatever RectWidth holds, each line holds at least one character and nothing is lost.
TEST_F(ProverbRenderTest, AnyRectWidthGivesLinesOfAtLeastOneCharacter) {
    Owned<TBmp32ProverbRenderForm> form = MakeOwned<TBmp32ProverbRenderForm>(owner.get());
    CProverbOptions o = Options();
    for (int width : {INT_MIN, -5, 0, 1, 12, INT_MAX}) {
        SCOPED_TRACE(width);
        o.RectWidth = width;
        const TRect block = form->LayoutProverb(wallpaper, CProverbRec("Step by step", ""), o);
        std::string joined;
        for (const std::string& line : form->TextLines()) {
            EXPECT_FALSE(line.empty());
            joined += line;
        }
        EXPECT_EQ("Step by step", joined);
        if (width < 20) {
            EXPECT_GE(form->TextLines().size(), 10u);  // about a character a line
        }
        EXPECT_GT(block.right, block.left);
        wallpaper.Clear(kWall);
        form->DrawProverbText(wallpaper, CProverbRec("Step by step", ""), block, o);
        EXPECT_FALSE(Exactly(wallpaper, kText).Empty());
    }
}

// The shadow is the same glyphs in the shadow colour, moved by the distance; with
// distance 0 and no anti-aliasing only the text colour shows; a distance from a
// hand-edited file draws nothing off the bitmap and nothing overflows.
TEST_F(ProverbRenderTest, ShadowFollowsTheDistance) {
    CProverbOptions o = Options();
    o.ShowOrigin = false;
    o.Position.Value = CSquarePosition::spCenter;
    o.ProverbEffect.Type = CProverbEffect::peShadow;
    for (int d : {3, -4, 9}) {
        SCOPED_TRACE(d);
        wallpaper.Clear(kWall);
        o.ProverbEffect.ShadowEffect.ShadowDistance = d;
        RenderProverb(owner.get(), wallpaper, kProverb, o);
        const Found text = Exactly(wallpaper, kText), shadow = Exactly(wallpaper, kShadow);
        ASSERT_FALSE(shadow.Empty());
        // The side the shadow falls to is not covered by the text.
        if (d > 0) {
            EXPECT_EQ(text.box.right + d, shadow.box.right);
            EXPECT_EQ(text.box.bottom + d, shadow.box.bottom);
        } else {
            EXPECT_EQ(text.box.left + d, shadow.box.left);
            EXPECT_EQ(text.box.top + d, shadow.box.top);
        }
    }

    o.AntiAlias = false;
    for (int d : {0, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(d);
        wallpaper.Clear(kWall);
        o.ProverbEffect.ShadowEffect.ShadowDistance = d;
        RenderProverb(owner.get(), wallpaper, kProverb, o);
        const Found changed = Changed(wallpaper), text = Exactly(wallpaper, kText);
        EXPECT_GT(text.count, 500);
        EXPECT_EQ(changed.count, text.count);  // plain glyphs: text colour or wallpaper
    }
    EXPECT_EQ(0, owner->ComponentCount());  // each render's form is gone
}

// A block wider than the bitmap, centred, starts left of it and is cut on both sides.
TEST_F(ProverbRenderTest, WideBlockIsCutAtBothEdges) {
    CProverbOptions o = Options();
    o.RectWidth = 3000;
    o.Position.Value = CSquarePosition::spCenter;
    o.TextAlignment.Value = CRowAlignment::raLeft;
    const CProverbRec wide("Wide words run over both edges of this rather small picture, from left to right", "");
    wallpaper.SetSize(300, 200);
    wallpaper.Clear(kWall);
    Owned<TBmp32ProverbRenderForm> form = MakeOwned<TBmp32ProverbRenderForm>(owner.get());
    const TRect block = form->LayoutProverb(wallpaper, wide, o);
    EXPECT_LT(block.left, 0);
    EXPECT_GT(block.right, 300);
    form->DrawProverbText(wallpaper, wide, block, o);
    const TRect box = Changed(wallpaper).box;
    // An edge may fall between two words: a blank and the bearings beside it, no more.
    TBitmap measuring;
    measuring.Canvas().Font = o.TextFont;
    const int gap = measuring.Canvas().TextWidth(" ") + 2;
    EXPECT_GE(box.left, 0);
    EXPECT_LE(box.left, gap);
    EXPECT_LE(box.right, 300);
    EXPECT_GE(box.right, 300 - gap);
}

namespace {

// Words with a line break after every ninth, about bytes long.
std::string WordsWithBreaks(size_t bytes) {
    const char* const words[] = {"patience", "is", "bitter", "but", "its", "fruit", "is", "sweet", "always"};
    std::string text;
    for (size_t i = 0; text.size() < bytes; ++i) text += std::string(words[i % 9]) + (i % 9 == 8 ? "\r\n" : " ");
    return text.substr(0, bytes);
}

std::string WithoutLineBreaks(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }), text.end());
    return text;
}

}  // namespace

// Every text the settings window's boxes take by typing, at two bytes a character, is
// laid out whole; a longer one (a scheme written by another program) is laid out cut
// at its limit, the start of the text up to a whole line break, and the block holds
// only that.
TEST_F(ProverbRenderTest, ALongTextIsLaidOutCutAndATypedOneWhole) {
    Owned<TBmp32ProverbRenderForm> form = MakeOwned<TBmp32ProverbRenderForm>(owner.get());
    CProverbOptions o = Options();
    const struct {
        std::string text, origin;
        std::string textLaidOut, originLaidOut;
    } cases[] = {
        {WordsWithBreaks(2 * kProverbTextLimit), WordsWithBreaks(2 * kProverbOriginLimit),
         WordsWithBreaks(2 * kProverbTextLimit), WordsWithBreaks(2 * kProverbOriginLimit)},
        {WordsWithBreaks(1 << 20), WordsWithBreaks(1 << 20),
         TLongText::Part(WordsWithBreaks(1 << 20), kProverbTextLayoutLimit),
         TLongText::Part(WordsWithBreaks(1 << 20), kProverbOriginLayoutLimit)},
        {std::string(1 << 20, 'w'), std::string(1 << 20, 'o'), std::string(kProverbTextLayoutLimit, 'w'),
         std::string(kProverbOriginLayoutLimit, 'o')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.size() << " bytes, " << c.textLaidOut.size() << " laid out");
        const TRect block = form->LayoutProverb(wallpaper, CProverbRec(c.text, c.origin), o);
        EXPECT_EQ(WithoutLineBreaks(c.textLaidOut), Joined(form->TextLines()));
        EXPECT_EQ(WithoutLineBreaks(c.originLaidOut), Joined(form->OriginLines()));
        TBitmap measuring;
        measuring.Canvas().Font = o.TextFont;
        const int textHeight = measuring.Canvas().TextHeight("Wg");
        measuring.Canvas().Font = o.OriginFont;
        const int originHeight = measuring.Canvas().TextHeight("Wg");
        EXPECT_EQ(static_cast<long long>(form->TextLines().size()) * textHeight +
                      static_cast<long long>(form->OriginLines().size()) * originHeight,
                  static_cast<long long>(block.bottom) - block.top);
    }
}

// The class-library flavour: the bitmap keeps its size and gets the text; the form's
// owner is left as it was.
TEST_F(ProverbRenderTest, RendersOnClassLibraryBitmaps) {
    TBitmap bitmap(320, 240);
    bitmap.Canvas().Brush.Color = static_cast<TColor>(0x3C3C3C);
    bitmap.Canvas().FillRect(Rect(0, 0, 320, 240));
    CProverbOptions o = Options();
    o.RectWidth = 300;
    RenderProverbToBitmap(owner.get(), bitmap, kProverb, o);
    EXPECT_EQ(320, bitmap.Width());
    EXPECT_EQ(240, bitmap.Height());
    TBitmap32 copy;
    copy.Assign(bitmap);
    EXPECT_GT(Exactly(copy, kText).count, 100);
    EXPECT_EQ(0, owner->ComponentCount());
}
