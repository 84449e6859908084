/*
 * Shows a composed bitmap on a window canvas piece by piece, in dissolve, band, zoom, sparkle or
 * slide order. Each routine wraps the canvas and bitmap device contexts in a Copier and returns
 * before drawing when either handle is missing or the bitmap has no area. It then derives its
 * piece size from TransitionStep and, for the random orders, fills a fresh table of pass numbers.
 * After every pass or step it calls the step callback, and a false return leaves the rest undrawn.
 * Copy keeps each piece at its own coordinates, while Move, used only by the slide, shifts it.
 */
#include "Transitions.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Random.h"

namespace {

// The random tables are 64 entries per side; a row or column index wraps modulo 64, so the random
// pattern repeats every 64 blocks in each direction.
constexpr int kTableSide = 64;

// Where the pieces come from and go to.
class Copier {
public:
    // The handles and the size are taken once at construction; the size is the bitmap's, so pieces
    // are clipped to the bitmap and not to the window.
    Copier(classlib::TCanvas& canvas, const classlib::TBitmap& bitmap)
        : target_(canvas.Handle()), source_(bitmap.Canvas().Handle()), width_(bitmap.Width()),
          height_(bitmap.Height()) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Every routine returns at once when this is true, so no BitBlt ever gets a null handle or an
    // empty bitmap.
    bool Empty() const { return width_ <= 0 || height_ <= 0 || !target_ || !source_; }

    // The rectangle of the bitmap to the same place of the window.
    void Copy(int left, int top, int right, int bottom) const {
        // Clamping trims pieces at the edges: Copy(-5, 10, 70, 30) on a 64 x 20 bitmap becomes
        // 0..64 x 10..20, one 64 x 10 copy; a piece wholly outside is skipped by the return below.
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, width_);
        bottom = std::min(bottom, height_);
        if (right <= left || bottom <= top) return;
        BitBlt(target_, left, top, right - left, bottom - top, source_, left, top, SRCCOPY);
    }
    // A part of the bitmap of the given size from (sx, sy) to (dx, dy); both lie
    // inside the bitmap by construction.
    void Move(int sx, int sy, int dx, int dy, int w, int h) const {
        // Unlike Copy there is no clipping here; the caller must keep both rectangles inside the
        // bitmap.
        if (w <= 0 || h <= 0) return;
        BitBlt(target_, dx, dy, w, h, source_, sx, sy, SRCCOPY);
    }

private:
    HDC target_;
    HDC source_;
    int width_, height_;
};

// Entries of 0..range - 1, filled in order from the process's generator.
std::vector<std::uint8_t> RandomTable(int entries, int range) {
    // Each entry is RandomValue() % range, so range must be at least 1, and with range at most 256
    // the largest value, 255, still fits a byte.
    std::vector<std::uint8_t> table(static_cast<size_t>(entries));
    for (auto& entry : table) entry = static_cast<std::uint8_t>(classlib::RandomValue() % range);
    return table;
}

int Cell(const std::vector<std::uint8_t>& table, int row, int column) {
    // The table is row-major with both indices wrapped: Cell(t, 70, 3) reads entry 6 * 64 + 3 =
    // 387, the same entry as row 6.
    return table[static_cast<size_t>(row % kTableSide) * kTableSide + column % kTableSide];
}

// The byte tables hold ranges of 1..256.
int TableRange(int range) { return std::min(std::max(range, 1), 256); }

}  // namespace

// The double is truncated toward zero by the cast: e = 800, p = 100 gives 800 x 0.125 + 1 = 101; p
// = 0 gives 1, and a negative p can give 0 or less, which callers raise to 1.
int TransitionStep(int e, int p) { return static_cast<int>(e * (p * 0.00125) + 1); }

void DissolveTransition(classlib::TCanvas& canvas, const classlib::TBitmap& bitmap, int size, int passes,
                        unsigned wait, const TTransitionStep& step) {
    const Copier copy(canvas, bitmap);
    if (copy.Empty()) return;
    const int W = copy.Width(), H = copy.Height();
    const int d = std::max(TransitionStep(W, size), 1);
    // The + 1 covers a partial last row or column: H = 600, d = 101 gives 6 rows reaching 606, and
    // Copy trims the last one to 600.
    const int rows = H / d + 1, columns = W / d + 1;
    passes = TableRange(passes);
    // Every block gets a pass in 0..passes - 1, so if no step returns false, every block is copied
    // exactly once; blocks 64 apart share an entry and appear in the same pass.
    const auto table = RandomTable(kTableSide * kTableSide, passes);
    for (int r = 0; r < passes; ++r) {
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j)
                if (Cell(table, i, j) == r) copy.Copy(j * d, i * d, j * d + d, i * d + d);
        // The callback also runs after the final pass, so its wait follows the last blocks too.
        if (!step(wait)) return;
    }
}

void LineTransition(classlib::TCanvas& canvas, const classlib::TBitmap& bitmap, bool vertical, int size,
                    unsigned wait, const TTransitionStep& step) {
    const Copier copy(canvas, bitmap);
    if (copy.Empty()) return;
    const int W = copy.Width(), H = copy.Height();
    // The thickness comes from the width in both directions.
    const int c = std::max(TransitionStep(W, size), 1);
    // Vertical bands run along the width and horizontal bands along the height; both use the same
    // thickness c.
    const int bands = vertical ? W / c + 1 : H / c + 1;
    const int passes = 16;
    // One 64-entry row is enough for bands: band k takes entry k % 64, which holds a pass in
    // 0..15.
    const auto table = RandomTable(kTableSide, passes);
    for (int r = 0; r < passes; ++r) {
        for (int k = 0; k < bands; ++k) {
            if (table[k % kTableSide] != r) continue;
            if (vertical)
                copy.Copy(k * c, 0, k * c + c, H);
            else
                copy.Copy(0, k * c, W, k * c + c);
        }
        if (!step(wait)) return;
    }
}

void ZoomTransition(classlib::TCanvas& canvas, const classlib::TBitmap& bitmap, bool out, int size,
                    unsigned wait, const TTransitionStep& step) {
    const Copier copy(canvas, bitmap);
    if (copy.Empty()) return;
    const int W = copy.Width(), H = copy.Height();
    // Below 25 pixels of width the half step would be 0.
    const int half = std::max(TransitionStep(W, size) / 2, 1);
    // Example: W = 800, size = 100 gives a step of 101, so half = 50 and there are 17 steps, with
    // e running 50, 100, ..., 850.
    const int steps = W / half + 1;
    for (int i = 1; i <= steps; ++i) {
        const int e = i * half;  // at most W + half
        if (out) {
            // left and top are W/2 - e and H/2 - e, so the copy is a 2e square centred on the
            // bitmap: W = 800, H = 600, e = 50 copies 350..450 x 250..350.
            const int left = (W - 2 * e) / 2, top = (H - 2 * e) / 2;
            copy.Copy(left, top, W - left, H - top);
        } else {
            // Four strips, each e thick, frame what is still undrawn: e = 50 on 800 x 600 gives
            // top 0..50, left 0..50 x 50..550, right 750..800 x 50..550 and bottom 550..600; once
            // e passes H/2 the side strips are empty and skipped.
            copy.Copy(0, 0, W, e);
            copy.Copy(0, e, e, H - e);
            copy.Copy(W - e, e, W, H - e);
            copy.Copy(0, H - e, W, H);
        }
        if (!step(wait)) return;
    }
}

void SparkleTransition(classlib::TCanvas& canvas, const classlib::TBitmap& bitmap, int direction, int size,
                       int phases, unsigned wait, const TTransitionStep& step) {
    const Copier copy(canvas, bitmap);
    if (copy.Empty()) return;
    const int W = copy.Width(), H = copy.Height();
    const int c = std::max(TransitionStep(W, size), 1);
    const int rows = H / c + 1, columns = W / c + 1;
    const int K = TableRange(phases);
    const auto table = RandomTable(kTableSide * kTableSide, K);
    // Only tdDown and tdUp move across rows. Every other value moves across columns, and since
    // only tdUp and tdLeft count as backward, an unknown direction runs like tdRight.
    const bool acrossRows = direction == tdDown || direction == tdUp;  // the front moves down or up
    const bool backward = direction == tdUp || direction == tdLeft;
    // lines: the rows (or columns) the front crosses; span: the cells of each.
    const int lines = acrossRows ? rows : columns;
    const int span = acrossRows ? columns : rows;
    // Lines outside 0..lines - 1 are ignored, which lets the front start before the first line and
    // run past the last; j runs one cell past span, and Copy trims that cell away.
    const auto copyLine = [&](int line, int phase) {
        if (line < 0 || line >= lines) return;
        for (int j = 0; j <= span; ++j) {
            if (Cell(table, j, line) != phase) continue;
            if (acrossRows)
                copy.Copy(j * c, line * c, j * c + c, line * c + c);
            else
                copy.Copy(line * c, j * c, line * c + c, j * c + c);
        }
    };
    if (!backward) {
        // Line L gets phase i at step r = L - i, so it first shows its phase K - 1 cells and is
        // complete at r = L. With K = 3 and lines = 4, r runs from -2 to 3, giving 6 steps.
        for (int r = 1 - K; r <= lines - 1; ++r) {
            for (int i = 0; i < K; ++i) copyLine(r + i, i);
            if (!step(wait)) return;
        }
    } else {
        // Mirrored order: line L first shows its phase 0 cells at r = L and is complete at r = L -
        // K + 1, again after lines + K - 1 steps.
        for (int r = lines - 1; r >= 1 - K; --r) {
            for (int i = K - 1; i >= 0; --i) copyLine(r + i, i);
            if (!step(wait)) return;
        }
    }
}

void SlideTransition(classlib::TCanvas& canvas, const classlib::TBitmap& bitmap, int direction, int size,
                     unsigned wait, const TTransitionStep& step) {
    const Copier copy(canvas, bitmap);
    if (copy.Empty()) return;
    const int W = copy.Width(), H = copy.Height();
    const bool vertical = direction == tdDown || direction == tdUp;
    const int side = vertical ? H : W;
    // The step is taken from the side the picture travels along: H = 600, size = 100 gives by = 76
    // and 600 / 76 + 1 = 8 steps, with d running 76, 152, ..., 532 and then 600.
    const int by = std::max(TransitionStep(side, size), 1);
    const int steps = side / by + 1;
    for (int i = 1; i <= steps; ++i) {
        // The part shown: its far end first, d pixels of it.
        const int d = std::min(by * i, side);  // by * i is at most side + by
        switch (direction) {
            // Each step redraws the whole visible part again, shifted. Down copies the bitmap's
            // bottom d rows to the window's top, up copies its top rows to the bottom, and right
            // copies its right columns to the left. Left and any other value copy the left columns
            // to the right edge.
            case tdDown: copy.Move(0, H - d, 0, 0, W, d); break;
            case tdUp: copy.Move(0, 0, 0, H - d, W, d); break;
            case tdRight: copy.Move(W - d, 0, 0, 0, d, H); break;
            default: copy.Move(0, 0, W - d, 0, d, H); break;
        }
        if (!step(wait)) return;
    }
}
