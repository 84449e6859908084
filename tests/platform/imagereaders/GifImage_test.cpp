// The GIF reader on fixtures made with giflib's encoder: the first frame on its
// screen; broken, truncated and hostile files raise EInvalidGraphic.
#include "GifImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Exceptions.h"
#include "ImageFixtures.h"
#include "Readerchecks.h"

using namespace imagereaders;
using namespace readerchecks;
using testsupport::EncodeGif;
using testsupport::GifFrame;

TEST(GifReader, FirstFrameOnItsScreen) {
    TGIFImage plain;
    plain.LoadFromBytes(EncodeGif(GifFrame{3, 2, {0, 1, 2, 3, 3, 0}, {R, G, B, W}}));
    ASSERT_EQ(3, plain.Width());
    EXPECT_EQ(0xFF000000u | R, At(plain, 0, 0));
    EXPECT_EQ(0xFF000000u | B, At(plain, 2, 0));
    EXPECT_EQ(0xFF000000u | W, At(plain, 1, 1));
    ExpectOpaque(plain);

    // A 2 x 2 frame at (3, 2) of a 6 x 5 screen whose background is green; index 0 is transparent.
    GifFrame framed{2, 2, {0, 2, 3, 0}, {R, G, B, W}};
    framed.screenWidth = 6, framed.screenHeight = 5, framed.left = 3, framed.top = 2;
    framed.backgroundIndex = 1, framed.transparentIndex = 0;
    TGIFImage placed;
    placed.LoadFromBytes(EncodeGif(framed));
    ASSERT_EQ(6, placed.Width());
    ASSERT_EQ(5, placed.Height());
    EXPECT_EQ(0xFF000000u | G, At(placed, 0, 0));
    EXPECT_EQ(0xFF000000u | G, At(placed, 3, 2));  // transparent: the background shows
    EXPECT_EQ(0xFF000000u | B, At(placed, 4, 2));
    EXPECT_EQ(0xFF000000u | W, At(placed, 3, 3));
    ExpectOpaque(placed);

    // Interlaced rows land in picture order.
    GifFrame interlaced{1, 10, {}, {R, G, B, W}};
    for (int y = 0; y < 10; ++y) interlaced.indices.push_back(static_cast<std::uint8_t>(y % 4));
    interlaced.interlace = true;
    TGIFImage rows;
    rows.LoadFromBytes(EncodeGif(interlaced));
    const std::uint32_t order[4] = {R, G, B, W};
    for (int y = 0; y < 10; ++y) EXPECT_EQ(0xFF000000u | order[y % 4], At(rows, 0, y)) << y;
}

TEST(GifReader, BrokenTruncatedAndHostileFilesRaise) {
    GifFrame big{40, 40, std::vector<std::uint8_t>(1600), {R, G}};
    for (size_t i = 0; i < big.indices.size(); ++i) big.indices[i] = static_cast<std::uint8_t>((i * 7 / 3) & 1);
    const std::string whole = EncodeGif(big);
    std::string huge = whole;
    // The image descriptor (","): its width and height bytes become 65535.
    const size_t desc = huge.find(',', 13 + 6);
    ASSERT_NE(std::string::npos, desc);
    huge[desc + 5] = huge[desc + 6] = huge[desc + 7] = huge[desc + 8] = '\xFF';
    struct Case { const char* name; std::string bytes; };
    const Case cases[] = {
        {"nothing", ""},
        {"text", "GIF89a but nothing else of a picture"},
        {"screen only", whole.substr(0, 13)},
        {"cut in the data", whole.substr(0, whole.size() / 2)},
        {"65535 x 65535 frame", huge},
        {"no frame at all", whole.substr(0, 13 + 6) + ";"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGIFImage gif;
        EXPECT_THROW(gif.LoadFromBytes(c.bytes), classlib::EInvalidGraphic);
        EXPECT_TRUE(gif.Empty());
    }
}
