// The image readers on fixtures the tests make: JPEG through libjpeg's encoder,
// GIF through giflib's, PCX by hand, EMF and WMF through GDI. Each decodes to
// known pixels with alpha 255; broken, truncated and hostile data raise
// EInvalidGraphic and leave the picture as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Exceptions.h"
#include "GifImage.h"
#include "ImageFixtures.h"
#include "ScratchDir.h"
#include "JpegImage.h"
#include "Metafile.h"
#include "PcxImage.h"

using namespace imagereaders;
using testsupport::EncodeGif;
using testsupport::EncodeJpeg;
using testsupport::EncodePcx;
using testsupport::GifFrame;
using testsupport::PcxLayout;

namespace {

constexpr std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF, K = 0x000000;

std::uint32_t At(const classlib::TGraphic& g, int x, int y) { return g.AsBitmap()->Pixel32(x, y); }

void ExpectNear(std::uint32_t expected, std::uint32_t actual, int tolerance) {
    for (int shift : {0, 8, 16})
        EXPECT_NEAR(static_cast<int>((expected >> shift) & 0xFF), static_cast<int>((actual >> shift) & 0xFF), tolerance)
            << std::hex << expected << " vs " << actual;
}

void ExpectOpaque(const classlib::TGraphic& g) {
    const classlib::TBitmap* b = g.AsBitmap();
    for (int y = 0; y < b->Height(); ++y)
        for (int x = 0; x < b->Width(); ++x)
            ASSERT_EQ(0xFFu, static_cast<const std::uint32_t*>(b->ScanLine(y))[x] >> 24) << x << "," << y;
}

// 16 x 16 in four flat 8 x 8 quadrants: red, green / blue, white.
std::string QuadrantJpeg() {
    std::vector<std::uint8_t> s;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t c = y < 8 ? (x < 8 ? R : G) : (x < 8 ? B : W);
            s.push_back(c >> 16), s.push_back(c >> 8), s.push_back(c);
        }
    return EncodeJpeg(16, 16, 3, s);
}

// A picture with detail, so that its coded data is long enough to cut.
std::string NoisyJpeg(int w, int h) {
    std::vector<std::uint8_t> s(static_cast<size_t>(w) * h * 3);
    unsigned v = 12345;
    for (auto& b : s) b = static_cast<std::uint8_t>((v = v * 1103515245u + 12345u) >> 24);
    return EncodeJpeg(w, h, 3, s, 90);
}

}  // namespace

TEST(JpegReader, ColourGreyAndCmykInBothModes) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::uint32_t> expected;  // at (4,4), (12,4), (4,12), (12,12) or left/right
    };
    std::vector<std::uint8_t> grey, cmyk;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            grey.push_back(x < 8 ? 50 : 200);
            // Adobe's inverted CMYK: left red (no cyan ink, no black), right black ink.
            const std::uint8_t left[4] = {255, 0, 0, 255}, right[4] = {255, 255, 255, 0};
            cmyk.insert(cmyk.end(), x < 8 ? left : right, (x < 8 ? left : right) + 4);
        }
    for (TJPEGPerformance mode : {jpBestQuality, jpBestSpeed}) {
        SCOPED_TRACE(mode);
        TJPEGImage colour;
        colour.Performance = mode;
        colour.LoadFromBytes(QuadrantJpeg());
        ASSERT_EQ(16, colour.Width());
        ASSERT_EQ(16, colour.Height());
        ExpectNear(R, At(colour, 4, 4), 6);
        ExpectNear(G, At(colour, 12, 4), 6);
        ExpectNear(B, At(colour, 4, 12), 6);
        ExpectNear(W, At(colour, 12, 12), 6);
        ExpectOpaque(colour);

        TJPEGImage grey8;
        grey8.Performance = mode;
        grey8.LoadFromBytes(EncodeJpeg(16, 8, 1, grey));
        ExpectNear(0x323232, At(grey8, 3, 3), 3);
        ExpectNear(0xC8C8C8, At(grey8, 12, 3), 3);
        ExpectOpaque(grey8);

        TJPEGImage print;
        print.Performance = mode;
        print.LoadFromBytes(EncodeJpeg(16, 8, 4, cmyk));
        ExpectNear(R, At(print, 3, 3), 6);
        ExpectNear(K, At(print, 12, 3), 6);
        ExpectOpaque(print);
    }
}

TEST(JpegReader, BrokenTruncatedAndHostileFilesRaise) {
    const std::string noisy = NoisyJpeg(64, 64);
    std::string huge = QuadrantJpeg();
    // The frame header (SOF0) with a size of 65535 x 65535.
    const size_t sof = huge.find("\xFF\xC0");
    ASSERT_NE(std::string::npos, sof);
    huge[sof + 5] = huge[sof + 6] = huge[sof + 7] = huge[sof + 8] = '\xFF';
    std::string empty = QuadrantJpeg();
    empty[sof + 5] = empty[sof + 6] = '\0';
    struct Case { const char* name; std::string bytes; };
    const Case cases[] = {
        {"nothing", ""},
        {"text", "this is no JPEG file, only text"},
        {"header only", noisy.substr(0, 300)},
        {"cut in the coded data", noisy.substr(0, noisy.size() / 2)},
        {"65535 x 65535", huge},
        {"zero height", empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJPEGImage jpeg;
        jpeg.LoadFromBytes(QuadrantJpeg());
        EXPECT_THROW(jpeg.LoadFromBytes(c.bytes), classlib::EInvalidGraphic);
        EXPECT_EQ(16, jpeg.Width());  // the earlier picture stays
    }
}

TEST(JpegReader, APictureLargerThanItsDataIsRefusedBeforeItIsAllocated) {
    // The frame header of a 16 x 16 file says 8192 x 8192 (256 MiB): its few hundred
    // bytes of coded data cannot hold a bit for each of its million blocks.
    std::string bytes = QuadrantJpeg();
    const size_t sof = bytes.find("\xFF\xC0");
    ASSERT_NE(std::string::npos, sof);
    bytes[sof + 5] = bytes[sof + 7] = '\x20', bytes[sof + 6] = bytes[sof + 8] = '\0';
    testsupport::RecordingSink sink;
    for (TJPEGPerformance mode : {jpBestQuality, jpBestSpeed}) {
        TJPEGImage jpeg;
        jpeg.Performance = mode;
        try {
            jpeg.Decode(bytes, sink);
            ADD_FAILURE() << "taken";
        } catch (const classlib::EInvalidGraphic& e) {
            EXPECT_STREQ(e.what(), "JPEG image is not valid: picture data too short for its size");
        }
    }
    EXPECT_EQ(sink.asked, 0);
}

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

namespace {

// Draws red on the left half and blue on the right half of a w x h-pixel picture
// (in the reference device's pixels) into a metafile DC.
void DrawHalves(HDC dc, int w, int h) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, red);
    Rectangle(dc, 0, 0, w / 2 + 1, h + 1);
    SelectObject(dc, blue);
    Rectangle(dc, w / 2, 0, w + 1, h + 1);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(red);
    DeleteObject(blue);
}

void ExpectHalves(const TMetafile& mf) {
    classlib::TBitmap b;
    b.Assign(mf);
    ASSERT_EQ(96, b.Width());
    ASSERT_EQ(48, b.Height());
    EXPECT_EQ(R, b.Pixel32(20, 24) & 0xFFFFFF);
    EXPECT_EQ(B, b.Pixel32(76, 24) & 0xFFFFFF);
}

}  // namespace

TEST(MetafileReader, EnhancedAndPlaceableMetafiles) {
    testsupport::ScratchDir folder;
    // EMF: a frame of 25.4 x 12.7 mm is 96 x 48 pixels at 96 dpi.
    {
        const std::string file = folder.File("halves.emf");
        RECT frame{0, 0, 2540, 1270};
        HDC dc = CreateEnhMetaFileA(nullptr, file.c_str(), &frame, nullptr);
        ASSERT_TRUE(dc);
        const int w = MulDiv(GetDeviceCaps(dc, HORZRES), 254, GetDeviceCaps(dc, HORZSIZE) * 10);
        const int h = MulDiv(GetDeviceCaps(dc, VERTRES), 127, GetDeviceCaps(dc, VERTSIZE) * 10);
        DrawHalves(dc, w, h);
        DeleteEnhMetaFile(CloseEnhMetaFile(dc));
        TMetafile mf;
        mf.LoadFromFile(file);
        ExpectHalves(mf);
    }
    // Placeable WMF: 100 x 50 units at 100 units an inch.
    {
        HDC dc = CreateMetaFileA(nullptr);
        ASSERT_TRUE(dc);
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowOrgEx(dc, 0, 0, nullptr);
        SetWindowExtEx(dc, 100, 50, nullptr);
        DrawHalves(dc, 100, 50);
        HMETAFILE wmf = CloseMetaFile(dc);
        const UINT size = GetMetaFileBitsEx(wmf, 0, nullptr);
        std::string data(size, '\0');
        GetMetaFileBitsEx(wmf, size, &data[0]);
        DeleteMetaFile(wmf);
        std::uint16_t header[11] = {0xCDD7, 0x9AC6, 0, 0, 0, 100, 50, 100, 0, 0, 0};
        for (int i = 0; i < 10; ++i) header[10] ^= header[i];
        std::string bytes(reinterpret_cast<const char*>(header), sizeof(header));
        TMetafile mf;
        mf.LoadFromBytes(bytes + data);
        ExpectHalves(mf);

        std::string badSum = bytes + data;
        badSum[20] ^= 1;
        std::string flat = bytes + data;
        flat[12] = flat[13] = 0;  // bottom = top: no height
        for (const std::string& broken : {badSum, flat, data, std::string("nothing"), (bytes + data).substr(0, 30)}) {
            TMetafile bad;
            EXPECT_THROW(bad.LoadFromBytes(broken), classlib::EInvalidGraphic);
        }
    }
}
