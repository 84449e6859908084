// The renderers' arithmetic: the nine positions, the three alignments (RIGHT four
// pixels short of the free space), the proverb block and its lines, and lines fitted
// to a width with at least one character each.
#include "Renderlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "Texts.h"

using classlib::TPoint;
using classlib::TRect;

inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
inline void PrintTo(const RECT& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(const POINT& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

using testsupport::Joined;

namespace {

CProverbOptions Options(std::uint32_t position, std::uint32_t textAlign, std::uint32_t originAlign,
                        bool showOrigin = true) {
    CProverbOptions o;
    o.Position.Value = position;
    o.TextAlignment.Value = textAlign;
    o.OriginAlignment.Value = originAlign;
    o.ShowOrigin = showOrigin;
    o.Margin = 6;
    o.ReservedBottomMargin = 30;
    return o;
}

}  // namespace

// A 201 x 100 block on 1024 x 768, margin 6, reserved bottom margin 30.
TEST(RenderLayout, NinePositions) {
    struct Case { std::uint32_t position; int left, top; };
    for (Case c : {Case{CSquarePosition::spLeftTop, 6, 6}, Case{CSquarePosition::spTopCenter, 411, 6},
                   Case{CSquarePosition::spRightTop, 817, 6}, Case{CSquarePosition::spLeftCenter, 6, 334},
                   Case{CSquarePosition::spCenter, 411, 334}, Case{CSquarePosition::spRightCenter, 817, 334},
                   Case{CSquarePosition::spLeftBottom, 6, 632}, Case{CSquarePosition::spBottomCenter, 411, 632},
                   Case{CSquarePosition::spRightBottom, 817, 632}, Case{9, 6, 6}}) {
        SCOPED_TRACE(c.position);
        const TPoint p = PlaceInSquare(1024, 768, 201, 100, c.position, 6, 30);
        EXPECT_EQ(c.left, p.x);
        EXPECT_EQ(c.top, p.y);
    }
    // Nothing shrunk: a block wider and higher than the picture, centred, starts before
    // it; halves of a negative free space truncate toward zero.
    const TPoint big = PlaceInSquare(300, 200, 1001, 251, CSquarePosition::spCenter, 6, 30);
    EXPECT_EQ(-350, big.x);
    EXPECT_EQ(-25, big.y);
    // Numbers from a hand-edited file stay inside the coordinate limit.
    const TPoint wild = PlaceInSquare(1024, 768, 10, 10, CSquarePosition::spRightBottom, INT_MIN, INT_MIN);
    EXPECT_EQ(kRenderCoordinateLimit, wild.x);
    EXPECT_EQ(kRenderCoordinateLimit, wild.y);
}

TEST(RenderLayout, RowOffsets) {
    struct Case { std::uint32_t alignment; int block, line, offset; };
    for (Case c : {Case{CRowAlignment::raLeft, 301, 100, 0}, Case{CRowAlignment::raCenter, 301, 100, 100},
                   Case{CRowAlignment::raCenter, 301, 101, 100}, Case{CRowAlignment::raCenter, 301, 300, 0},
                   Case{CRowAlignment::raRight, 301, 100, 197}, Case{CRowAlignment::raRight, 301, 300, -3},
                   Case{7, 301, 100, 0}}) {
        SCOPED_TRACE(testing::Message() << c.alignment << " " << c.line);
        EXPECT_EQ(c.offset, RowOffset(c.alignment, c.block, c.line));
    }
}

// Text lines 100 and 300 wide, 20 high; origin lines 150 and 40 wide, 12 high.
TEST(RenderLayout, ProverbBlockAndLines) {
    CProverbMeasures m;
    m.TextWidths = {100, 300};
    m.TextLineHeight = 20;
    m.OriginWidths = {150, 40};
    m.OriginLineHeight = 12;

    CProverbLayout l = LayoutProverbBlock(1024, 768, m, Options(CSquarePosition::spLeftTop, CRowAlignment::raCenter,
                                                                CRowAlignment::raRight));
    EXPECT_EQ((TRect{6, 6, 307, 70}), l.Block);
    EXPECT_EQ((std::vector<TPoint>{{106, 6}, {6, 26}}), l.TextLines);
    EXPECT_EQ((std::vector<TPoint>{{153, 46}, {263, 58}}), l.OriginLines);

    // Without the origin, the block holds the text lines only.
    l = LayoutProverbBlock(1024, 768, m, Options(CSquarePosition::spBottomCenter, CRowAlignment::raRight,
                                                 CRowAlignment::raLeft, false));
    EXPECT_EQ((TRect{361, 692, 662, 732}), l.Block);  // bottom at 768 - 6 - 30
    EXPECT_EQ((std::vector<TPoint>{{558, 692}, {358, 712}}), l.TextLines);
    EXPECT_TRUE(l.OriginLines.empty());

    // An origin wider than the text widens the block; LEFT lines start at its left.
    m.OriginWidths = {500};
    l = LayoutProverbBlock(1024, 768, m, Options(CSquarePosition::spRightTop, CRowAlignment::raLeft,
                                                 CRowAlignment::raLeft));
    EXPECT_EQ((TRect{517, 6, 1018, 58}), l.Block);
    EXPECT_EQ((std::vector<TPoint>{{517, 6}, {517, 26}}), l.TextLines);
    EXPECT_EQ((std::vector<TPoint>{{517, 46}}), l.OriginLines);

    // No lines: a block one pixel wide and of no height.
    l = LayoutProverbBlock(1024, 768, CProverbMeasures{}, Options(CSquarePosition::spCenter, 0, 0));
    EXPECT_EQ((TRect{511, 384, 512, 384}), l.Block);
}

TEST(RenderLayout, FittedLinesHoldAtLeastOneCharacter) {
    const auto tenEach = [](const std::string& s) { return static_cast<int>(s.size()) * 10; };
    struct Case { std::vector<std::string> in; int width; std::vector<std::string> out; };
    for (const Case& c : {
             Case{{"abc defg", "", "hi"}, 1000, {"abc defg", "", "hi"}},  // what fits stays
             Case{{"abc defg"}, 35, {"abc ", "def", "g"}},
             Case{{"abc   defg"}, 40, {"abc   ", "defg"}},  // blanks at a break go along
             Case{{"ab cd  "}, 20, {"ab ", "cd  "}},
             Case{{"  abcdef"}, 30, {"  a", "bcd", "ef"}},  // no break before the first word
             Case{{"abc"}, 0, {"a", "b", "c"}},
             Case{{"abc"}, -5, {"a", "b", "c"}},
         }) {
        SCOPED_TRACE(testing::Message() << c.in[0] << " at " << c.width);
        const std::vector<std::string> out = FitLinesToWidth(c.in, c.width, tenEach);
        EXPECT_EQ(c.out, out);
        EXPECT_EQ(Joined(c.in), Joined(out));
    }
}

// A double-byte character of the code page (Shift-JIS here: 0x82 leads) is never split,
// also where a line holds one character a piece.
TEST(RenderLayout, FittedLinesKeepDoubleByteCharactersWhole) {
    const auto tenEach = [](const std::string& s) { return static_cast<int>(s.size()) * 10; };
    struct Case { std::string in; int width; std::vector<std::string> out; };
    for (const Case& c : {
             Case{"\x82\xA0" "a\x82\xA0", 0, {"\x82\xA0", "a", "\x82\xA0"}},
             Case{"\x82\xA0\x82\xA0\x82\xA0", 35, {"\x82\xA0", "\x82\xA0", "\x82\xA0"}},
             Case{"a\x82\xA0" "b", 30, {"a\x82\xA0", "b"}},
         }) {
        SCOPED_TRACE(testing::Message() << c.in.size() << " bytes at " << c.width);
        EXPECT_EQ(c.out, FitLinesToWidth({c.in}, c.width, tenEach, 932));
    }
    // A single-byte code page breaks between the bytes.
    EXPECT_EQ((std::vector<std::string>{"a\x82\xA0", "b"}), FitLinesToWidth({"a\x82\xA0" "b"}, 30, tenEach, 1252));
}

// A long line costs measuring in proportion to its length: each piece is found from its
// own start. The measure gives up once far more than that was asked of it, so that a
// fit that measures the rest of the line for every piece fails here instead of hanging.
TEST(RenderLayout, ALongLineIsFittedInTimeInProportionToItsLength) {
    const size_t length = 200000;
    std::string words;
    while (words.size() < length) words += "patience is bitter ";
    for (const std::string& line : {words, std::string(length, 'x')}) {
        for (int width : {0, 35, 1000}) {
            SCOPED_TRACE(testing::Message() << line.substr(0, 8) << " at " << width);
            size_t measured = 0;
            const auto tenEach = [&](const std::string& s) {
                measured += s.size();
                if (measured > 40 * length) throw std::runtime_error("measured too much");
                return static_cast<int>(s.size()) * 10;
            };
            std::vector<std::string> out;
            ASSERT_NO_THROW(out = FitLinesToWidth({line}, width, tenEach));
            EXPECT_EQ(line, Joined(out));
            EXPECT_GE(out.size(), length * 10 / std::max(width, 10) / 2);
        }
    }
}
