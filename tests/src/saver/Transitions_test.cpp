// The fifteen transitions frame by frame in a real window of the test: a flat old
// picture, a new one whose pixels name their position (so a piece copied to the
// wrong place, or a shifted copy, shows), random tables from a scripted source,
// and every sampled frame compared pixel for pixel with what the transition must
// show after that many steps.
#include "Transitions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Savertest.h"
#include "Scrkernel.h"
#include "Seams.h"

using savertest::Frame;
using savertest::PositionCode;

namespace {

const COLORREF kOld = RGB(0x10, 0x20, 0x30);
const std::uint32_t kOldPixel = 0x102030;

// The scripted random source: a fixed linear congruential sequence from a seed.
struct Sequence {
    std::uint32_t state;
    int Next() {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    }
};

enum Kind { Dissolve, Lines, ZoomIn, ZoomOut, Sparkle, Slide };

struct Row {
    int switchIndex;
    const char* name;
    Kind kind;
    int piece;      // block, band or cell side; zoom half step; slide step
    int range;      // passes or phases of the random table (0: no table)
    int direction;  // lines: 1 vertical; sparkle and slide: down, up, right, left
    int steps;
    unsigned wait;
};

// On a 1024 x 768 bitmap.
const Row kRows[] = {
    {0, "Dissolve Large", Dissolve, 82, 16, 0, 16, 20},
    {1, "Dissolve Medium", Dissolve, 34, 16, 0, 16, 20},
    {2, "Dissolve Small", Dissolve, 8, 16, 0, 16, 10},
    {3, "Line Horizontal", Lines, 3, 16, 0, 16, 30},
    {4, "Line Vertical", Lines, 3, 16, 1, 16, 30},
    {5, "Zoom In", ZoomIn, 20, 0, 0, 52, 1},
    {6, "Zoom Out", ZoomOut, 20, 0, 0, 52, 1},
    {7, "Sparkle Down", Sparkle, 11, 16, tdDown, 85, 1},
    {8, "Sparkle Up", Sparkle, 11, 16, tdUp, 85, 1},
    {9, "Sparkle Right", Sparkle, 11, 16, tdRight, 109, 1},
    {10, "Sparkle Left", Sparkle, 11, 16, tdLeft, 109, 1},
    {11, "Slide Down", Slide, 39, 0, tdDown, 20, 10},
    {12, "Slide Up", Slide, 39, 0, tdUp, 20, 10},
    {13, "Slide Right", Slide, 52, 0, tdRight, 20, 10},
    {14, "Slide Left", Slide, 52, 0, tdLeft, 20, 10},
};

// The table the routine fills: 64 x 64 entries (64 for lines), in order.
std::vector<int> Table(const Row& row, std::uint32_t seed) {
    Sequence sequence{seed};
    std::vector<int> table(row.kind == Lines ? 64 : 64 * 64);
    for (int& entry : table) entry = sequence.Next() % (row.range ? row.range : 1);
    return table;
}

// What the window must show at (x, y) after s steps on a W x H picture.
std::uint32_t Expected(const Row& row, const std::vector<int>& t, int s, int x, int y, int W, int H) {
    const int p = row.piece;
    const auto entry = [&](int a, int b) { return t[static_cast<size_t>(a % 64) * 64 + b % 64]; };
    bool shown = false;
    int sx = x, sy = y;
    switch (row.kind) {
        case Dissolve:
            shown = entry(y / p, x / p) < s;  // block row y / p, column x / p: pass T < s done
            break;
        case Lines:
            shown = t[(row.direction ? x / p : y / p) % 64] < s;
            break;
        case ZoomIn: {
            const int e = s * p;
            shown = y < e || y >= H - e || x < e || x >= W - e;
            break;
        }
        case ZoomOut: {
            const int e = s * p;
            const int left = (W - 2 * e) / 2, top = (H - 2 * e) / 2;
            shown = x >= left && x < W - left && y >= top && y < H - top;
            break;
        }
        case Sparkle: {
            // The step (1-based) that copies a cell: its line, its random depth i and
            // the K phases of the front before the first line.
            const int K = row.range, rows = H / p + 1, columns = W / p + 1;
            const int g = y / p, h = x / p;
            int step = 0;
            switch (row.direction) {
                case tdDown: step = g - entry(h, g) + K; break;
                case tdUp: step = rows - g + entry(h, g); break;
                case tdRight: step = h - entry(g, h) + K; break;
                default: step = columns - h + entry(g, h); break;
            }
            shown = step <= s;
            break;
        }
        case Slide: {
            const int side = row.direction <= tdUp ? H : W;
            const int d = std::min(p * s, side);
            switch (row.direction) {
                case tdDown: shown = y < d, sy = y + H - d; break;
                case tdUp: shown = y >= H - d, sy = y - (H - d); break;
                case tdRight: shown = x < d, sx = x + W - d; break;
                default: shown = x >= W - d, sx = x - (W - d); break;
            }
            break;
        }
    }
    return shown ? PositionCode(sx, sy) : kOldPixel;
}

// Compares a frame with the expectation; "" when equal, else the first difference,
// their count and whether old and new pixels were expected.
std::string Compare(const Frame& frame, const Row& row, const std::vector<int>& t, int s, int W, int H,
                    bool& expectOld, bool& expectNew) {
    long long differ = 0;
    std::string first;
    expectOld = expectNew = false;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const std::uint32_t want = Expected(row, t, s, x, y, W, H);
            (want == kOldPixel ? expectOld : expectNew) = true;
            const std::uint32_t got = frame.At(x, y);
            if (got == want) continue;
            if (differ++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") shows " + std::to_string(got) +
                        " for " + std::to_string(want);
        }
    }
    return differ ? std::to_string(differ) + " pixels differ, first " + first : std::string();
}

class TransitionFrames : public ::testing::Test {
protected:
    static constexpr int W = 1024, H = 768;
    TransitionFrames() : window_(W, H, kOld) { savertest::PaintPositionCodes(picture_, W, H); }

    // Runs the row's transition with a step callback that samples the frames at the
    // given steps and answers false at stopAt; the number of steps run.
    int Run(const Row& row, std::uint32_t seed, const std::set<int>& samples, int stopAt,
            std::vector<std::string>& failures, const classlib::TBitmap& picture) {
        window_.Fill(kOld);
        const std::vector<int> table = Table(row, seed);
        auto source = std::make_shared<Sequence>(Sequence{seed});
        testsupport::ScopedRandomSource random([source] { return source->Next(); });
        HDC dc = GetDC(window_.Handle());
        classlib::TCanvas canvas(dc);
        int steps = 0;
        kScrTransitions[row.switchIndex].Run(canvas, picture, [&](unsigned wait) {
            ++steps;
            if (wait != row.wait) failures.push_back("step " + std::to_string(steps) + " waits " + std::to_string(wait));
            if (samples.count(steps)) {
                bool expectOld = false, expectNew = false;
                const std::string diff = Compare(savertest::GrabWindow(window_.Handle()), row, table, steps,
                                                 picture.Width(), picture.Height(), expectOld, expectNew);
                if (!diff.empty()) failures.push_back("step " + std::to_string(steps) + ": " + diff);
                // Early on both pictures show (a zoom is whole before its last steps);
                // after the last step only the new one.
                const bool last = steps == row.steps, early = steps <= row.steps / 4;
                if (picture.Width() == W && ((early && !(expectOld && expectNew)) || (last && expectOld)))
                    failures.push_back("step " + std::to_string(steps) + " would not show what it must");
            }
            return steps != stopAt;
        });
        ReleaseDC(window_.Handle(), dc);
        return steps;
    }

    savertest::TestWindow window_;
    classlib::TBitmap picture_;
};

}  // namespace

TEST(TransitionStep, SidesOfTheTransitionsOnA1024x768Bitmap) {
    const struct { int e, p, side; } cases[] = {
        {1024, 64, 82}, {1024, 26, 34}, {1024, 6, 8}, {1024, 2, 3}, {1024, 32, 41},
        {1024, 8, 11},  {768, 40, 39},  {1024, 40, 52}, {1, 64, 1}, {20, 32, 1}, {0, 64, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(TransitionStep(c.e, c.p), c.side) << c.e << ", " << c.p;
}

TEST_F(TransitionFrames, EachFrameShowsExactlyThePiecesDoneSoFar) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(kScrTransitions[row.switchIndex].Name, row.name);
        std::vector<std::string> failures;
        const int steps = Run(row, 1000u + row.switchIndex, {1, row.steps / 4, row.steps / 2, row.steps}, -1,
                              failures, picture_);
        EXPECT_EQ(steps, row.steps);
        for (const std::string& f : failures) ADD_FAILURE() << f;
    }
}

TEST_F(TransitionFrames, AStopEndsTheTransitionAfterThatStepLeavingBothPictures) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> failures;
        EXPECT_EQ(Run(row, 77u, {3}, 3, failures, picture_), 3);
        for (const std::string& f : failures) ADD_FAILURE() << f;
    }
}

TEST_F(TransitionFrames, TinyAndEmptyBitmapsEndWithTheNewPicture) {
    for (const int side : {0, 1, 20}) {
        classlib::TBitmap tiny;
        savertest::PaintPositionCodes(tiny, side, side);
        for (const Row& row : kRows) {
            SCOPED_TRACE(std::string(row.name) + " on " + std::to_string(side) + " x " + std::to_string(side));
            std::vector<std::string> failures;
            const int steps = Run(row, 5u, {}, -1, failures, tiny);
            if (side == 0) {
                EXPECT_EQ(steps, 0);
                continue;
            }
            EXPECT_GT(steps, 0);
            const Frame frame = savertest::GrabWindow(window_.Handle());
            for (int y = 0; y < side + 2; ++y)
                for (int x = 0; x < side + 2; ++x)
                    ASSERT_EQ(frame.At(x, y), x < side && y < side ? PositionCode(x, y) : kOldPixel)
                        << "at " << x << ", " << y;
        }
    }
}
