// The PCX reader on files made by hand: every depth to known pixels; broken,
// truncated and hostile files raise EInvalidGraphic.
#include "PcxImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Exceptions.h"
#include "ImageFixtures.h"
#include "Readerchecks.h"

using namespace imagereaders;
using namespace readerchecks;
using testsupport::EncodePcx;
using testsupport::PcxLayout;

TEST(PcxReader, EveryDepthDecodesToKnownPixels) {
    const std::vector<std::uint32_t> sixteen = {K, R, G, B, W};
    struct Case {
        const char* name;
        PcxLayout layout;
        std::vector<std::uint32_t> expected;  // rows top first
    };
    std::vector<std::uint32_t> palette(256, K);
    palette[5] = 0x123456, palette[0xC7] = W;
    const std::vector<Case> cases = {
        // 1 bit: 10 x 1, bits 1011000011 (a literal 0xB0 is a run byte, so it is coded as a run of one).
        {"1 bit", {5, 1, 1, 1, 10, 1, 2, {}, {0xC1, 0xB0, 0xC1, 0xC0}, {}}, {W, K, W, W, K, K, K, K, W, W}},
        // 1 bit in 4 planes: pixel colours 1 (plane 0), 4 (plane 2), 3 (planes 0, 1), 0.
        {"4 planes", {5, 1, 1, 4, 4, 1, 2, sixteen, {0xA0, 0, 0x20, 0, 0x40, 0, 0, 0}, {}}, {R, W, B, K}},
        {"4 bits", {5, 1, 4, 1, 4, 1, 2, sixteen, {0x12, 0x34}, {}}, {R, G, B, W}},
        // 8 bits, 3 x 2 with 4 bytes a line: one run of 8 covers both lines, then a coded 0xC7.
        {"8 bits, run across lines", {5, 1, 8, 1, 3, 2, 4, {}, {0xC7, 5, 0xC1, 0xC7}, palette},
         {0x123456, 0x123456, 0x123456, 0x123456, 0x123456, 0x123456}},
        {"8 bits uncoded", {5, 0, 8, 1, 2, 1, 2, {}, {0xC7, 5}, palette}, {W, 0x123456}},
        // 24 bits: 2 x 1, planes red, green, blue.
        {"24 bits", {5, 1, 8, 3, 2, 1, 2, {}, {0xC1, 0xFF, 0x10, 0x00, 0x20, 0x00, 0x30}, {}}, {0xFF0000, 0x102030}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSPCXBitmap pcx;
        pcx.LoadFromBytes(EncodePcx(c.layout));
        ASSERT_EQ(c.layout.width, pcx.Width());
        ASSERT_EQ(c.layout.height, pcx.Height());
        std::vector<std::uint32_t> got;
        for (int y = 0; y < pcx.Height(); ++y)
            for (int x = 0; x < pcx.Width(); ++x) got.push_back(At(pcx, x, y) & 0xFFFFFF);
        EXPECT_EQ(c.expected, got);
        ExpectOpaque(pcx);
    }
}

TEST(PcxReader, BrokenTruncatedAndHostileFilesRaise) {
    const PcxLayout good{5, 1, 8, 3, 2, 1, 2, {}, {0xC1, 0xFF, 0x10, 0x00, 0x20, 0x00, 0x30}, {}};
    auto with = [&](auto change) { PcxLayout s = good; change(s); return EncodePcx(s); };
    std::string wrongMaker = EncodePcx(good);
    wrongMaker[0] = 0x0B;
    struct Case { const char* name; std::string bytes; };
    const Case cases[] = {
        {"nothing", ""},
        {"header cut", EncodePcx(good).substr(0, 100)},
        {"not made by a PCX writer", wrongMaker},
        {"data cut", with([](PcxLayout& s) { s.data.resize(4); })},
        {"huge size, little data", with([](PcxLayout& s) { s.width = 60000, s.height = 60000, s.bytesPerLine = 60000; })},
        {"scan line shorter than the width", with([](PcxLayout& s) { s.bytesPerLine = 1; })},
        {"2 bits", with([](PcxLayout& s) { s.bits = 2, s.planes = 1; })},
        {"8 bits without its palette", with([](PcxLayout& s) { s.planes = 1; })},
        {"run byte at the very end", with([](PcxLayout& s) { s.data = {0xC1, 0xFF, 0x10, 0x00, 0x20, 0xC3}; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSPCXBitmap pcx;
        EXPECT_THROW(pcx.LoadFromBytes(c.bytes), classlib::EInvalidGraphic);
        EXPECT_TRUE(pcx.Empty());
    }
}
