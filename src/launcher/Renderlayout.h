#pragma once
// Where the renderers put things: a block placed at one of the nine positions of a
// picture, proverb lines aligned inside their block, and lines fitted to a width.
// Pure functions over measures, so that the arithmetic is tested without fonts.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Proverboptions.h"

// Coordinates are kept within +-2^30: far outside any bitmap (65535 pixels a side at
// most), and a coordinate plus a bitmap side never overflows an int.
constexpr long long kRenderCoordinateLimit = 1LL << 30;
int ClampRenderCoordinate(long long value);

// The top-left corner of a width x height block on an areaWidth x areaHeight picture
// by position (CSquarePosition): the margin on both sides of each axis, the reserved
// bottom margin too in the bottom row; halves truncated toward zero; nothing shrunk,
// so a block larger than the picture gets negative coordinates. A value outside the
// nine places is taken as LEFTTOP.
classlib::TPoint PlaceInSquare(long long areaWidth, long long areaHeight, long long width, long long height,
                               std::uint32_t position, long long margin, long long reservedBottomMargin);

// The x offset of a line inside its block by alignment (CRowAlignment): 0 for LEFT,
// (blockWidth - lineWidth) / 2 for CENTER, blockWidth - lineWidth - 4 for RIGHT (so the
// widest right-aligned line starts 3 pixels left of the block, the block being one
// pixel wider than its widest line). Other values are LEFT.
long long RowOffset(std::uint32_t alignment, long long blockWidth, long long lineWidth);

// What the proverb renderer measures: each line's width in its font and the line
// height of each font ("Wg").
struct CProverbMeasures {
    std::vector<int> TextWidths;
    int TextLineHeight = 0;
    std::vector<int> OriginWidths;
    int OriginLineHeight = 0;
};

struct CProverbLayout {
    classlib::TRect Block{};
    std::vector<classlib::TPoint> TextLines;    // top-left of each text line
    std::vector<classlib::TPoint> OriginLines;  // empty unless ShowOrigin
};

// The block of text lines followed by origin lines (origin only with ShowOrigin): as
// high as all its lines, one pixel wider than the widest; placed by Position, Margin and
// ReservedBottomMargin on a bitmapWidth x bitmapHeight picture.
classlib::TRect ProverbBlock(int bitmapWidth, int bitmapHeight, const CProverbMeasures& measures,
                             const CProverbOptions& options);
// Each line's top-left inside the block, by TextAlignment and OriginAlignment.
CProverbLayout ProverbLinePositions(const classlib::TRect& block, const CProverbMeasures& measures,
                                    const CProverbOptions& options);
// Both at once.
CProverbLayout LayoutProverbBlock(int bitmapWidth, int bitmapHeight, const CProverbMeasures& measures,
                                  const CProverbOptions& options);

// Lines no wider than width where they can be: a line whose text, trailing blanks left
// out, is wider is broken after its last blank that fits, else after the last character
// that fits, and never holds fewer than one character. Characters are neither added nor
// lost: the pieces joined give the line back; a double-byte character of the code page
// (the system's by default) is never split. Empty lines stay. Each piece is found from
// its own start, measuring pieces about as long as it, so that a long line costs time
// in proportion to its length, not to its square.
std::vector<std::string> FitLinesToWidth(const std::vector<std::string>& lines, int width,
                                         const std::function<int(const std::string&)>& measure,
                                         UINT codePage = CP_ACP);
