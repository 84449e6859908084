/*
 * Shared checks for the reader tests. Every check reads the picture through AsBitmap, so any
 * TGraphic that converts to a bitmap is checked the same way.
 */
#pragma once
// What the readers' tests check on a decoded picture: pixels near a colour, and
// alpha 255 everywhere.
#include <gtest/gtest.h>

#include <cstdint>

#include "Graphics.h"

namespace readerchecks {

constexpr std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF, K = 0x000000;

inline std::uint32_t At(const classlib::TGraphic& g, int x, int y) { return g.AsBitmap()->Pixel32(x, y); }

// Compares the blue, green and red bytes one at a time (shifts 0, 8, 16) and ignores alpha. For
// example, 0xFF0000 against 0xFA0302 passes at tolerance 6.
inline void ExpectNear(std::uint32_t expected, std::uint32_t actual, int tolerance) {
    for (int shift : {0, 8, 16})
        EXPECT_NEAR(static_cast<int>((expected >> shift) & 0xFF), static_cast<int>((actual >> shift) & 0xFF), tolerance)
            << std::hex << expected << " vs " << actual;
}

inline void ExpectOpaque(const classlib::TGraphic& g) {
    const classlib::TBitmap* b = g.AsBitmap();
    // Rows are read raw as 32-bit words, so alpha is the top byte. The ASSERT leaves at the first
    // bad pixel instead of reporting every one.
    for (int y = 0; y < b->Height(); ++y)
        for (int x = 0; x < b->Width(); ++x)
            ASSERT_EQ(0xFFu, static_cast<const std::uint32_t*>(b->ScanLine(y))[x] >> 24) << x << "," << y;
}

}  // namespace readerchecks
