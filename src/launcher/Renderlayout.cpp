#include "Renderlayout.h"

#include <algorithm>

#include "Rowalignment.h"
#include "Squareposition.h"

using classlib::TPoint;
using classlib::TRect;

int ClampRenderCoordinate(long long value) {
    return static_cast<int>(std::clamp(value, -kRenderCoordinateLimit, kRenderCoordinateLimit));
}

TPoint PlaceInSquare(long long areaWidth, long long areaHeight, long long width, long long height,
                     std::uint32_t position, long long margin, long long reservedBottomMargin) {
    if (position > CSquarePosition::spRightBottom) position = CSquarePosition::spLeftTop;
    const std::uint32_t column = position % 3, row = position / 3;
    long long left = margin, top = margin;
    if (column == 1) left = (areaWidth - width) / 2;
    if (column == 2) left = areaWidth - width - margin;
    if (row == 1) top = (areaHeight - height) / 2;
    if (row == 2) top = areaHeight - height - margin - reservedBottomMargin;
    return TPoint{ClampRenderCoordinate(left), ClampRenderCoordinate(top)};
}

long long RowOffset(std::uint32_t alignment, long long blockWidth, long long lineWidth) {
    switch (alignment) {
    case CRowAlignment::raCenter: return (blockWidth - lineWidth) / 2;
    case CRowAlignment::raRight: return blockWidth - lineWidth - 4;
    default: return 0;
    }
}

namespace {

long long Widest(const std::vector<int>& widths) {
    long long widest = 0;
    for (int w : widths) widest = std::max<long long>(widest, w);
    return widest;
}

}  // namespace

TRect ProverbBlock(int bitmapWidth, int bitmapHeight, const CProverbMeasures& measures,
                   const CProverbOptions& options) {
    long long height = static_cast<long long>(measures.TextLineHeight) * static_cast<long long>(measures.TextWidths.size());
    long long widest = Widest(measures.TextWidths);
    if (options.ShowOrigin) {
        height += static_cast<long long>(measures.OriginLineHeight) * static_cast<long long>(measures.OriginWidths.size());
        widest = std::max(widest, Widest(measures.OriginWidths));
    }
    const long long width = widest + 1;
    const TPoint p = PlaceInSquare(bitmapWidth, bitmapHeight, width, height, options.Position.Value,
                                   options.Margin, options.ReservedBottomMargin);
    return TRect{p.x, p.y, ClampRenderCoordinate(p.x + width), ClampRenderCoordinate(p.y + height)};
}

CProverbLayout ProverbLinePositions(const TRect& block, const CProverbMeasures& measures,
                                    const CProverbOptions& options) {
    CProverbLayout layout;
    layout.Block = block;
    const long long blockWidth = static_cast<long long>(block.right) - block.left;
    long long y = block.top;
    for (int w : measures.TextWidths) {
        const long long x = block.left + RowOffset(options.TextAlignment.Value, blockWidth, w);
        layout.TextLines.push_back(TPoint{ClampRenderCoordinate(x), ClampRenderCoordinate(y)});
        y += measures.TextLineHeight;
    }
    if (options.ShowOrigin) {
        for (int w : measures.OriginWidths) {
            const long long x = block.left + RowOffset(options.OriginAlignment.Value, blockWidth, w);
            layout.OriginLines.push_back(TPoint{ClampRenderCoordinate(x), ClampRenderCoordinate(y)});
            y += measures.OriginLineHeight;
        }
    }
    return layout;
}

CProverbLayout LayoutProverbBlock(int bitmapWidth, int bitmapHeight, const CProverbMeasures& measures,
                                  const CProverbOptions& options) {
    return ProverbLinePositions(ProverbBlock(bitmapWidth, bitmapHeight, measures, options), measures, options);
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Width of text[0, length) without its trailing blanks: blanks at a break may stand
// past the edge, as the edit control lets them.
int VisibleWidth(const std::string& text, size_t length, const std::function<int(const std::string&)>& measure) {
    while (length > 0 && IsBlank(text[length - 1])) --length;
    return length == 0 ? 0 : measure(text.substr(0, length));
}

}  // namespace

std::vector<std::string> FitLinesToWidth(const std::vector<std::string>& lines, int width,
                                         const std::function<int(const std::string&)>& measure) {
    std::vector<std::string> fitted;
    fitted.reserve(lines.size());
    for (const std::string& line : lines) {
        std::string rest = line;
        while (rest.size() > 1 && VisibleWidth(rest, rest.size(), measure) > width) {
            // The longest prefix that fits, found by halving; at least one character.
            size_t fit = 1, high = rest.size() - 1;
            while (fit < high) {
                const size_t mid = (fit + high + 1) / 2;
                if (VisibleWidth(rest, mid, measure) <= width) fit = mid;
                else high = mid - 1;
            }
            size_t cut = fit;
            if (IsBlank(rest[fit])) {
                // The prefix ends a word: the blanks after it go along.
                while (cut < rest.size() && IsBlank(rest[cut])) ++cut;
            } else {
                // Break after the last blank that follows a word, else inside the word.
                const size_t firstWord = rest.find_first_not_of(" \t");
                for (size_t p = fit; p > firstWord + 1; --p) {
                    if (IsBlank(rest[p - 1]) && !IsBlank(rest[p])) {
                        cut = p;
                        break;
                    }
                }
            }
            if (cut >= rest.size()) break;
            fitted.push_back(rest.substr(0, cut));
            rest.erase(0, cut);
        }
        fitted.push_back(rest);
    }
    return fitted;
}
