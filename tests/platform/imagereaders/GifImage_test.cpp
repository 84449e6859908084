// The GIF reader on fixtures made with giflib's encoder: the first frame on its
// screen; broken, truncated and hostile files raise EInvalidGraphic.
#include "GifImage.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(GifReader, ScreensAndFramesGetOnlyTheMemoryTheirDataFills) {
    // A frame of one red pixel (index 0 of R, G) on screens of a green background.
    struct Case {
        const char* name;
        int screenWidth, screenHeight, left, top;
        long long asked;      // pixels allocated; 0: refused before allocating
        int redX, redY;       // where the frame shows; -1: nowhere
    };
    const Case cases[] = {
        {"frame far outside a 2 x 2 screen (35 bytes)", 2, 2, 16383, 16383, 4, -1, -1},
        {"frame partly outside a 4 x 3 screen", 4, 3, 3, 2, 12, 3, 2},
        {"empty screen: the frame alone", 0, 0, 7, 9, 1, 0, 0},
        {"16384 x 16384 screen of background", 16384, 16384, 0, 0, 0, -1, -1},
        {"4096 x 2048 screen of background", 4096, 2048, 0, 0, 4096LL * 2048, 0, 0},
        {"4096 x 2049 screen of background", 4096, 2049, 0, 0, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GifFrame frame{1, 1, {0}, {R, G}};
        frame.screenWidth = c.screenWidth, frame.screenHeight = c.screenHeight;
        frame.left = c.left, frame.top = c.top, frame.backgroundIndex = 1;
        std::string bytes = EncodeGif(frame);
        if (c.screenWidth == 0) bytes[6] = bytes[7] = bytes[8] = bytes[9] = 0;  // the writer puts the frame's size there
        testsupport::RecordingSink sink;
        if (c.asked == 0) {
            EXPECT_THROW(TGIFImage().Decode(bytes, sink), classlib::EInvalidGraphic);
        } else {
            TGIFImage().Decode(bytes, sink);
            // One red pixel where the frame shows, the rest background.
            const auto red = std::count(sink.pixels.begin(), sink.pixels.end(), 0xFF000000u | R);
            EXPECT_EQ(red, c.redX >= 0 ? 1 : 0);
            if (c.redX >= 0) {
                EXPECT_EQ(sink.At(c.redX, c.redY), R);
            }
        }
        EXPECT_EQ(sink.asked, c.asked);
    }
    // A frame of 16384 x 16384 claimed by a few bytes of data.
    GifFrame big{2, 2, {0, 1, 1, 0}, {R, G}};
    std::string claims = EncodeGif(big);
    claims[6] = claims[8] = '\0', claims[7] = claims[9] = '\x40';  // the screen: 16384 x 16384
    const size_t desc = claims.find(',', 13 + 6);
    ASSERT_NE(std::string::npos, desc);
    claims[desc + 5] = claims[desc + 7] = '\0', claims[desc + 6] = claims[desc + 8] = '\x40';
    testsupport::RecordingSink sink;
    try {
        TGIFImage().Decode(claims, sink);
        ADD_FAILURE() << "a 16384 x 16384 frame of a few bytes was taken";
    } catch (const classlib::EInvalidGraphic& e) {
        EXPECT_STREQ(e.what(), "GIF image is not valid: picture data too short for its size");
    }
    EXPECT_EQ(sink.asked, 0);
    // Data that ends inside the frame: refused before the picture is allocated.
    GifFrame noisy{64, 64, std::vector<std::uint8_t>(64 * 64), {R, G, B, W}};
    for (size_t i = 0; i < noisy.indices.size(); ++i) noisy.indices[i] = static_cast<std::uint8_t>((i * 7 + i / 5) & 3);
    const std::string whole = EncodeGif(noisy);
    testsupport::RecordingSink cut;
    EXPECT_THROW(TGIFImage().Decode(whole.substr(0, whole.size() * 2 / 3), cut), classlib::EInvalidGraphic);
    EXPECT_EQ(cut.asked, 0);
}
