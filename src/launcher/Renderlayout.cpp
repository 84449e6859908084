/*
 * Computes where the proverb renderer draws, using only plain numbers. PlaceInSquare picks a
 * block's corner on a 3 x 3 grid, and RowOffset shifts each line within its block. ProverbBlock
 * sizes the block from the measured widths and line heights, and ProverbLinePositions walks down
 * it line by line. LayoutProverbBlock chains the two. Sums are kept in long long and clamped
 * before narrowing to int. FitLinesToWidth breaks each line through FitLine, which searches piece
 * lengths by doubling and then halving over character starts, so that double-byte characters stay
 * whole.
 */
#include "Renderlayout.h"

#include <algorithm>

#include "Rowalignment.h"
#include "Squareposition.h"

using classlib::TPoint;
using classlib::TRect;

int ClampRenderCoordinate(long long value) {
    // Clamping before the cast means the narrowing to int can never wrap around.
    return static_cast<int>(std::clamp(value, -kRenderCoordinateLimit, kRenderCoordinateLimit));
}

TPoint PlaceInSquare(long long areaWidth, long long areaHeight, long long width, long long height,
                     std::uint32_t position, long long margin, long long reservedBottomMargin) {
    if (position > CSquarePosition::spRightBottom) position = CSquarePosition::spLeftTop;
    // The position is read row by row on the 3 x 3 grid. For example, 5 gives column 2 and row 1:
    // the right edge, vertically centred.
    const std::uint32_t column = position % 3, row = position / 3;
    long long left = margin, top = margin;
    // A centred axis ignores the margin. For example, an 800-pixel area and a 201-pixel block give
    // a left of 299.
    if (column == 1) left = (areaWidth - width) / 2;
    if (column == 2) left = areaWidth - width - margin;
    if (row == 1) top = (areaHeight - height) / 2;
    // Only the bottom row also keeps clear of the reserved bottom margin.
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
    // The product is taken in long long so that many lines or large heights cannot overflow an
    // int.
    long long height = static_cast<long long>(measures.TextLineHeight) * static_cast<long long>(measures.TextWidths.size());
    long long widest = Widest(measures.TextWidths);
    if (options.ShowOrigin) {
        height += static_cast<long long>(measures.OriginLineHeight) * static_cast<long long>(measures.OriginWidths.size());
        widest = std::max(widest, Widest(measures.OriginWidths));
    }
    // For example, text widths {120, 200} at line height 20 without origin give a block 201 wide
    // and 40 high.
    const long long width = widest + 1;
    const TPoint p = PlaceInSquare(bitmapWidth, bitmapHeight, width, height, options.Position.Value,
                                   options.Margin, options.ReservedBottomMargin);
    // Right and bottom are clamped separately from the corner, because p + width may pass the
    // limit.
    return TRect{p.x, p.y, ClampRenderCoordinate(p.x + width), ClampRenderCoordinate(p.y + height)};
}

CProverbLayout ProverbLinePositions(const TRect& block, const CProverbMeasures& measures,
                                    const CProverbOptions& options) {
    CProverbLayout layout;
    layout.Block = block;
    const long long blockWidth = static_cast<long long>(block.right) - block.left;
    // Origin lines continue at the y where the text lines ended, directly below them.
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

// Only space and tab count as blanks, so any other character is measured as visible.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Width of text[from, to) without its trailing blanks: blanks at a break may stand
// past the edge, as the edit control lets them.
int VisibleWidth(const std::string& text, size_t from, size_t to,
                 const std::function<int(const std::string&)>& measure) {
    while (to > from && IsBlank(text[to - 1])) --to;
    // A piece that is empty or all blanks is taken as width 0 without calling measure.
    return to == from ? 0 : measure(text.substr(from, to - from));
}

// Where each character of text begins (a double-byte character of the code page is
// one), and the text's end last.
std::vector<size_t> CharacterStarts(const std::string& text, UINT codePage) {
    std::vector<size_t> starts;
    starts.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size();) {
        starts.push_back(i);
        // A lead byte in the last position counts as a single byte, so the step never passes the
        // end of the text.
        i += IsDBCSLeadByteEx(codePage, static_cast<BYTE>(text[i])) && i + 1 < text.size() ? 2 : 1;
    }
    // The end entry lets starts[first + chars] be read for chars up to the whole rest.
    starts.push_back(text.size());
    return starts;
}

// The pieces of one line, appended to fitted.
void FitLine(const std::string& line, int width, const std::function<int(const std::string&)>& measure,
             UINT codePage, std::vector<std::string>& fitted) {
    const std::vector<size_t> starts = CharacterStarts(line, codePage);
    const size_t count = starts.size() - 1;  // characters
    size_t first = 0;                         // the rest begins at this character
    // The loop runs while more than one character remains, because a single character is always
    // left as the final piece.
    while (count - first > 1) {
        const size_t rest = count - first;
        const auto fits = [&](size_t chars) {
            return VisibleWidth(line, starts[first], starts[first + chars], measure) <= width;
        };
        // The most characters that fit, at least one: doubling from the piece's start
        // until a prefix is too wide (or the whole rest fits), then halving.
        size_t fit = 1, tooWide = 0;
        // For example, with 10 characters left of which 5 fit: 2 and 4 fit and 8 is too wide. The
        // halving then tests 6, which fails, and 5, which fits.
        for (size_t probe = 2;; probe *= 2) {
            const size_t chars = std::min(probe, rest);
            if (!fits(chars)) {
                tooWide = chars;
                break;
            }
            fit = chars;
            if (chars == rest) break;
        }
        if (tooWide == 0) break;  // the rest fits
        // tooWide is already known to fail, so the search runs over fit to tooWide - 1.
        size_t high = tooWide - 1;
        while (fit < high) {
            // Rounding up makes fit = mid always move forward, so the loop ends.
            const size_t mid = (fit + high + 1) / 2;
            if (fits(mid)) fit = mid;
            else high = mid - 1;
        }
        // fit is less than tooWide, which is at most rest, so end always falls before the line's
        // end and line[end] can be read.
        const size_t begin = starts[first], end = starts[first + fit];
        size_t cut = end;
        if (IsBlank(line[end])) {
            // The prefix ends a word: the blanks after it go along.
            while (cut < line.size() && IsBlank(line[cut])) ++cut;
        } else {
            // Break after the last blank that follows a word, else inside the word (a
            // blank is never the second byte of a character, so the break is whole).
            const size_t firstWord = line.find_first_not_of(" \t", begin);
            // The search stops above firstWord + 1, so a piece never breaks before its first word.
            // When no blank is found, cut stays at end and the word is split.
            for (size_t p = end; p > firstWord + 1; --p) {
                if (IsBlank(line[p - 1]) && !IsBlank(line[p])) {
                    cut = p;
                    break;
                }
            }
        }
        // When the cut reaches the line's end (only blanks followed), the rest is left as the
        // final piece.
        if (cut >= line.size()) break;
        fitted.push_back(line.substr(begin, cut - begin));
        // The cut always falls on a character start, because blanks are single bytes, so
        // lower_bound finds its exact index.
        first = static_cast<size_t>(std::lower_bound(starts.begin(), starts.end(), cut) - starts.begin());
    }
    // For an empty line, starts holds only 0, so an empty piece is pushed and the empty line
    // stays.
    fitted.push_back(line.substr(starts[first]));
}

}  // namespace

std::vector<std::string> FitLinesToWidth(const std::vector<std::string>& lines, int width,
                                         const std::function<int(const std::string&)>& measure, UINT codePage) {
    std::vector<std::string> fitted;
    // Each input line gives at least one piece, so lines.size() is a lower bound on the result's
    // size.
    fitted.reserve(lines.size());
    for (const std::string& line : lines) FitLine(line, width, measure, codePage, fitted);
    return fitted;
}
