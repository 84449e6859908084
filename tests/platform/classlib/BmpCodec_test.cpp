// The BMP reader on files made byte by byte: every header form and pixel depth
// decodes to known pixels, and truncated or hostile files are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BmpCodec.h"
#include "Exceptions.h"
#include "Files.h"
#include "Graphics.h"
#include "ImageFixtures.h"
#include "ScratchDir.h"

using classlib::TBitmap;

namespace {

using Bytes = std::vector<std::uint8_t>;

// These append values little-endian, low byte first: Put32(h, 54) pushes 54, 0, 0, 0, and Put16
// keeps only the low 16 bits.
void Put16(Bytes& b, unsigned v) { b.push_back(v & 0xFF), b.push_back((v >> 8) & 0xFF); }
void Put32(Bytes& b, std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF); }

// Describes a file for MakeBmp. The pixel bytes are written unchanged, so each case spells out its
// own row padding, bottom-up order and run-length codes.
struct BmpLayout {
    int headerSize = 40;  // 12: core header
    int width = 0, height = 0;  // height < 0: top-down
    int bpp = 24;
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB
    std::vector<std::uint32_t> masks;    // bit fields after a 40-byte header
    Bytes pixels;                        // exactly as stored
};

// Builds a whole file in order: the 14-byte file header, the info header of headerSize bytes, the
// masks, the colour table, then the pixels. For a 2 x 2 24-bit picture with 16 pixel bytes,
// offBits is 14 + 40 = 54 and the size field is 70. A palette of four adds 16 to both, or only 12
// with the 12-byte core header, whose table entries have no fourth byte.
std::string MakeBmp(const BmpLayout& s) {
    Bytes h;
    const size_t paletteBytes = s.palette.size() * (s.headerSize == 12 ? 3 : 4);
    const std::uint32_t offBits = static_cast<std::uint32_t>(14 + s.headerSize + s.masks.size() * 4 + paletteBytes);
    h.push_back('B'), h.push_back('M');
    Put32(h, static_cast<std::uint32_t>(offBits + s.pixels.size()));
    Put32(h, 0);
    Put32(h, offBits);
    Put32(h, s.headerSize);
    // The core header holds width, height, planes and bit count in 16 bits each. Every other
    // header size gets the 40-byte layout, zero-filled when headerSize is larger than 40.
    if (s.headerSize == 12) {
        Put16(h, s.width), Put16(h, s.height), Put16(h, 1), Put16(h, s.bpp);
    } else {
        Put32(h, static_cast<std::uint32_t>(s.width));
        Put32(h, static_cast<std::uint32_t>(s.height));
        Put16(h, 1), Put16(h, s.bpp);
        Put32(h, s.compression);
        // The image size field is the pixel byte count, and the colours-used field below it is the
        // palette length.
        Put32(h, static_cast<std::uint32_t>(s.pixels.size()));
        Put32(h, 2835), Put32(h, 2835);
        Put32(h, static_cast<std::uint32_t>(s.palette.size()));
        Put32(h, 0);
        while (h.size() < 14u + s.headerSize) h.push_back(0);
    }
    for (std::uint32_t m : s.masks) Put32(h, m);
    // Palette entries are stored blue, green, red, so R = 0xFF0000 is written 00 00 FF, followed
    // by a zero byte unless the header is the core one.
    for (std::uint32_t c : s.palette) {
        h.push_back(c & 0xFF), h.push_back((c >> 8) & 0xFF), h.push_back((c >> 16) & 0xFF);
        if (s.headerSize != 12) h.push_back(0);
    }
    h.insert(h.end(), s.pixels.begin(), s.pixels.end());
    return std::string(h.begin(), h.end());
}

// The picture as 0xRRGGBB rows, top row first.
std::vector<std::uint32_t> Pixels(const TBitmap& b) {
    // The top byte is masked off so that comparisons see colour only; alpha is checked separately
    // by the test.
    std::vector<std::uint32_t> out;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) out.push_back(b.Pixel32(x, y) & 0xFFFFFF);
    return out;
}

constexpr std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF, K = 0x000000;

struct DecodeCase {
    const char* name;
    BmpLayout layout;
    int width, height;
    std::vector<std::uint32_t> expected;  // top row first
};

}  // namespace

TEST(BmpCodec, DecodesEveryFormToKnownPixels) {
    // A 2 x 2 picture: top row red, green; bottom row blue, white (rows bottom-up unless top-down).
    const std::vector<std::uint32_t> rgbw = {R, G, B, W};
    // Rows are padded to 4 bytes, so a 24-bit row of 6 bytes takes 8 and an 8-bit row of 2 takes
    // 4. In the first case the bottom row 0xFF,0,0 then 0xFF,0xFF,0xFF is blue, white in
    // blue-green-red order. In the 4-bit case, 0x23 is index 2 then 3, high nibble first. In the
    // 1-bit case, 0xA0 is 1,0,1, giving W K W. In 5-5-5, 0x7C00 is red and 0x7FFF white; in 5-6-5
    // with masks, 0x07E0 is green and 0x001F blue.
    std::vector<DecodeCase> cases = {
        {"24-bit", {40, 2, 2, 24, 0, {}, {}, {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, /**/ 0, 0, 0xFF, 0, 0xFF, 0, 0, 0}}, 2, 2, rgbw},
        {"24-bit top-down", {40, 2, -2, 24, 0, {}, {}, {0, 0, 0xFF, 0, 0xFF, 0, 0, 0, /**/ 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0}}, 2, 2, rgbw},
        {"32-bit ignores alpha", {40, 2, 2, 32, 0, {}, {}, {0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, /**/ 0, 0, 0xFF, 0, 0, 0xFF, 0, 0}}, 2, 2, rgbw},
        {"8-bit palette", {40, 2, 2, 8, 0, {R, G, B, W}, {}, {2, 3, 0, 0, /**/ 0, 1, 0, 0}}, 2, 2, rgbw},
        {"8-bit core header", {12, 2, 2, 8, 0, {R, G, B, W}, {}, {2, 3, 0, 0, /**/ 0, 1, 0, 0}}, 2, 2, rgbw},
        {"4-bit", {40, 2, 2, 4, 0, {R, G, B, W}, {}, {0x23, 0, 0, 0, /**/ 0x01, 0, 0, 0}}, 2, 2, rgbw},
        {"1-bit", {40, 3, 1, 1, 0, {K, W}, {}, {0xA0, 0, 0, 0}}, 3, 1, {W, K, W}},
        {"16-bit 5-5-5", {40, 2, 1, 16, 0, {}, {}, {0x00, 0x7C, 0xFF, 0x7F}}, 2, 1, {R, W}},
        {"16-bit fields 5-6-5", {40, 2, 1, 16, 3, {}, {0xF800, 0x07E0, 0x001F}, {0xE0, 0x07, 0x1F, 0x00}}, 2, 1, {G, B}},
        // RLE8: bottom row a run of three index 2, top row absolute 0 1 3 (padded), end.
        {"RLE8", {40, 3, 2, 8, 1, {R, G, B, W}, {}, {3, 2, 0, 0, 0, 3, 0, 1, 3, 0, 0, 1}}, 3, 2, {R, G, W, B, B, B}},
        // RLE4: bottom row run of 4 alternating 2/3, a delta skips the top row's first pixel.
        {"RLE4 with delta", {40, 4, 2, 4, 2, {R, G, B, W}, {}, {4, 0x23, 0, 0, 0, 2, 2, 0, 2, 0x11, 0, 1}}, 4, 2, {K, K, G, G, B, W, B, W}},
    };
    // In RLE4 with delta, the pair 4, 0x23 paints blue, white, blue, white, and 0, 0 ends the row.
    // Then 0, 2, 2, 0 moves two right and none up, and 2, 0x11 paints two green. The two skipped
    // pixels stay black.
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap b;
        ASSERT_TRUE(classlib::DecodeBmp(MakeBmp(c.layout), b));
        EXPECT_EQ(c.width, b.Width());
        EXPECT_EQ(c.height, b.Height());
        // Every depth decodes to 32 bits with alpha 0xFF on every pixel, even where the 32-bit
        // file stored 0 in that byte.
        EXPECT_EQ(classlib::pf32bit, b.PixelFormat());
        EXPECT_EQ(c.expected, Pixels(b));
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                EXPECT_EQ(0xFFu, static_cast<const std::uint32_t*>(b.ScanLine(y))[x] >> 24);
    }
}

TEST(BmpCodec, RefusesTruncatedAndHostileFiles) {
    // This is 2 x 2 at 24 bits with 16 bytes of grey; the file is 70 bytes, with pixel data at 54.
    const BmpLayout good{40, 2, 2, 24, 0, {}, {}, Bytes(16, 0x80)};
    const std::string whole = MakeBmp(good);
    struct Case {
        const char* name;
        std::string bytes;
        std::string refusal;  // the reason every refusal carries
    };
    // with copies the layout, lets a lambda change one field and builds the file from the copy, so
    // good stays as it is.
    auto with = [](BmpLayout s, auto change) { change(s); return MakeBmp(s); };
    const std::string notBmp = "not a BMP file (no \"BM\" at its start)", dataShort = "picture data too short for its size",
                      damagedRuns = "run-length data damaged or beyond the picture";
    // The run-length cases in order are: a run of 5 in a 2-wide row; an absolute run announcing 4
    // pixels with one byte left; a delta of 9 to the right in a 2-wide picture; a second row in a
    // 1-high picture; data that stops without the end code 0, 1; and a negative height. The colour
    // table case cuts the file at 60 bytes, while the table runs from 54 to 70.
    std::vector<Case> cases = {
        {"empty", "", notBmp},
        {"not BM", "XY" + whole.substr(2), notBmp},
        {"file header only", whole.substr(0, 20), "file header cut short (20 bytes)"},
        {"header only", whole.substr(0, 30), "header of 40 bytes cut short by the end of the file"},
        {"pixels cut short", whole.substr(0, whole.size() - 5), dataShort},
        {"zero width", with(good, [](BmpLayout& s) { s.width = 0; }), "empty picture (0 x 2)"},
        {"huge dimensions", with(good, [](BmpLayout& s) { s.width = 100000, s.height = 100000; }),
         "picture too large (100000 x 100000)"},
        {"huge but within limits, no data", with(good, [](BmpLayout& s) { s.width = 16000, s.height = 16000; }), dataShort},
        {"negative width", with(good, [](BmpLayout& s) { s.width = -2; }), "empty picture (-2 x 2)"},
        {"bad depth", with(good, [](BmpLayout& s) { s.bpp = 7; }), "bit count 7 not supported"},
        {"header size", with(good, [](BmpLayout& s) { s.headerSize = 20; }), "header size 20 not supported"},
        {"unknown compression", with(good, [](BmpLayout& s) { s.compression = 9; }), "compression 9 not supported"},
        {"RLE8 of 24 bits", with(good, [](BmpLayout& s) { s.compression = 1; }), "compression RLE8 with bit count 24"},
        {"bit fields of 8 bits", with(BmpLayout{40, 2, 2, 8, 3, {R}, {}, Bytes(8, 0)}, [](BmpLayout&) {}),
         "compression bit fields with bit count 8"},
        {"colour table cut short", MakeBmp(BmpLayout{40, 2, 2, 8, 0, {R, G, B, W}, {}, {}}).substr(0, 60),
         "colour table cut short by the end of the file"},
        {"RLE8 run past the row", with(BmpLayout{40, 2, 2, 8, 1, {R, G}, {}, {5, 1, 0, 1}}, [](BmpLayout&) {}), damagedRuns},
        {"RLE8 absolute run past the data", with(BmpLayout{40, 4, 1, 8, 1, {R, G}, {}, {0, 4, 1}}, [](BmpLayout&) {}),
         damagedRuns},
        {"RLE8 delta out of the picture", with(BmpLayout{40, 2, 2, 8, 1, {R, G}, {}, {0, 2, 9, 0, 0, 1}}, [](BmpLayout&) {}),
         damagedRuns},
        {"RLE8 rows past the height", with(BmpLayout{40, 1, 1, 8, 1, {R}, {}, {1, 0, 0, 0, 1, 0, 0, 0}}, [](BmpLayout&) {}),
         damagedRuns},
        {"RLE8 ends before the picture", with(BmpLayout{40, 2, 2, 8, 1, {R}, {}, {2, 0}}, [](BmpLayout&) {}), damagedRuns},
        {"RLE top-down", with(BmpLayout{40, 2, -2, 8, 1, {R}, {}, {0, 1}}, [](BmpLayout&) {}),
         "run-length picture stored top-down"},
    };
    // Pixel data said to start past the end of the file.
    {
        std::string b = whole;
        // Bytes 10 and 11 are the low half of the little-endian data offset, which was 54. With
        // the upper two bytes still 0 they make 65535, far past the 70-byte file.
        b[10] = '\xFF', b[11] = '\xFF';
        cases.push_back({"data offset beyond the file", b, "pixel data offset 65535 outside the file"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A 3 x 3 bitmap shows that a refused file leaves the target as it was.
        TBitmap b(3, 3);
        std::string refusal;
        EXPECT_FALSE(classlib::DecodeBmp(c.bytes, b, &refusal));
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(3, b.Width());  // untouched
        // The bitmap's own load says the same, after the class library's words.
        try {
            classlib::LoadBmp(c.bytes, b);
            ADD_FAILURE() << "taken";
        } catch (const classlib::EInvalidGraphic& e) {
            EXPECT_EQ(std::string(e.what()), "Bitmap image is not valid: " + c.refusal);
        }
    }
}

TEST(BmpCodec, RunLengthPicturesGetMemoryOnlyWhenTheirDataFillsThem) {
    // Pixels that the data skips are background: a picture may have at most
    // kMaxBackgroundPixels more of them than it sets, and nothing is allocated
    // before that is known.
    Bytes jumps;  // 65 deltas of 255 rows: past every row of 16384
    // Each delta 0, 2, 0, 255 moves 255 rows up, and 65 of them reach 16575 rows, beyond the 16384
    // of the picture.
    for (int i = 0; i < 65; ++i) jumps.insert(jumps.end(), {0, 2, 0, 255});
    Bytes rows;  // 2048 rows of one pixel each, then the end
    // Each row gets one green pixel from the run 1, 1 and ends with 0, 0; the final 0, 1 ends the
    // picture.
    for (int i = 0; i < 2048; ++i) rows.insert(rows.end(), {1, 1, 0, 0});
    rows.insert(rows.end(), {0, 1});
    // 4096 x 2048 is 8,388,608 pixels, all background, and is taken; one row more is refused. 4098
    // x 2048 is 8,392,704 pixels with 2048 set, so its background exceeds its set pixels by
    // 8,388,608, the same margin as the taken background case.
    const struct {
        const char* name;
        int width, height, bpp;
        Bytes data;
        bool taken;
    } cases[] = {
        {"16384 x 16384 that ends at once (60 bytes)", 16384, 16384, 8, {0, 1}, false},
        {"16384 x 16384 jumped over by deltas", 16384, 16384, 8, jumps, false},
        {"RLE4 16384 x 16384 that ends at once", 16384, 16384, 4, {0, 1}, false},
        {"4096 x 2048 of background", 4096, 2048, 8, {0, 1}, true},
        {"4096 x 2049 of background", 4096, 2049, 8, {0, 1}, false},
        {"one pixel a row of 4098 x 2048", 4098, 2048, 8, rows, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::RecordingSink sink;
        const bool taken = classlib::DecodeBmp(
            MakeBmp(BmpLayout{40, c.width, c.height, c.bpp, c.bpp == 8 ? 1u : 2u, {K, G}, {}, c.data}), sink);
        EXPECT_EQ(taken, c.taken);
        // The sink records how many pixels the decoder asked memory for: none for a refused file,
        // the whole picture for a taken one.
        EXPECT_EQ(sink.asked, c.taken ? static_cast<long long>(c.width) * c.height : 0);
        // Only the rows case sets pixels. Run-length data starts at the bottom row, so that row's
        // first pixel is green.
        if (taken && c.data.size() > 2) {
            EXPECT_EQ(sink.At(0, c.height - 1), G);  // the bottom row's first pixel
        }
    }
}

TEST(BmpCodec, SavesTwentyFourBitFilesThatLoadBack) {
    testsupport::ScratchDir folder;
    TBitmap source(3, 2, classlib::pf32bit);
    const std::uint32_t colors[6] = {R, G, B, W, K, 0x123456};
    // i / 3 is the row and i % 3 the column, so colors fills the top row and then the bottom row.
    for (int i = 0; i < 6; ++i) static_cast<std::uint32_t*>(source.ScanLine(i / 3))[i % 3] = colors[i];
    const std::string file = folder.File("saved.bmp");
    source.SaveToFile(file);

    const std::string bytes = classlib::ReadFileBytes(file);
    ASSERT_GE(bytes.size(), 54u);
    // Offset 28 is the low byte of the bit count in the 40-byte header that follows the 14-byte
    // file header.
    EXPECT_EQ(24, bytes[28]);
    // Each row of 3 pixels takes 9 bytes, padded to 12, after a 54-byte header.
    EXPECT_EQ(54u + 2 * 12, bytes.size());  // rows padded to 4 bytes

    TBitmap loaded;
    loaded.LoadFromFile(file);
    // Loading back gives every colour exactly, 0x123456 included, top row first.
    EXPECT_EQ(std::vector<std::uint32_t>(colors, colors + 6), Pixels(loaded));
}

TEST(BmpCodec, LoadFromFileRaisesAndKeepsThePicture) {
    testsupport::ScratchDir folder;
    TBitmap b(4, 5);
    // A missing file, bytes that are no BMP and an unwritable path each throw their own exception
    // type, and the failed loads leave the 4 x 5 picture as it was.
    EXPECT_THROW(b.LoadFromFile(folder.File("missing.bmp")), classlib::EFOpenError);
    folder.Write("junk.bmp", "not a bitmap at all");
    EXPECT_THROW(b.LoadFromFile(folder.File("junk.bmp")), classlib::EInvalidGraphic);
    EXPECT_EQ(4, b.Width());
    EXPECT_EQ(5, b.Height());
    EXPECT_THROW(b.SaveToFile(folder.File("no-such-folder\\x.bmp")), classlib::EFCreateError);
}
