// The JPEG reader on fixtures made with libjpeg's encoder: colour, grey and CMYK
// pictures in both modes; broken, truncated and hostile files raise EInvalidGraphic
// with their reason and leave the picture as it was.
#include "JpegImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Exceptions.h"
#include "ImageFixtures.h"
#include "Readerchecks.h"
#include "ScratchDir.h"

using namespace imagereaders;
using namespace readerchecks;
using testsupport::EncodeJpeg;

namespace {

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
    // Every coded byte there, only the closing marker missing: the library would make
    // up the marker and report success but for its end-of-file warning.
    ASSERT_EQ(noisy.substr(noisy.size() - 2), "\xFF\xD9");
    const std::string noEnd = noisy.substr(0, noisy.size() - 2);
    struct Case { const char* name; std::string bytes; const char* reason; };
    const Case cases[] = {
        {"nothing", "", nullptr},
        {"text", "this is no JPEG file, only text", nullptr},
        {"header only", noisy.substr(0, 300), nullptr},
        {"cut in the coded data", noisy.substr(0, noisy.size() / 2), nullptr},
        {"only the end marker cut off", noEnd, "Premature end of JPEG file"},
        {"65535 x 65535", huge, nullptr},
        {"zero height", empty, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJPEGImage jpeg;
        jpeg.LoadFromBytes(QuadrantJpeg());
        try {
            jpeg.LoadFromBytes(c.bytes);
            ADD_FAILURE() << "no EInvalidGraphic";
        } catch (const classlib::EInvalidGraphic& e) {
            const std::string prefix = "JPEG image is not valid: ";
            ASSERT_EQ(e.Message().rfind(prefix, 0), 0u) << e.Message();
            EXPECT_GT(e.Message().size(), prefix.size()) << "no reason given";
            if (c.reason) {
                EXPECT_EQ(e.Message(), prefix + c.reason);
            }
        }
        EXPECT_EQ(16, jpeg.Width());  // the earlier picture stays
    }
}

namespace {

// Answers a streamed decode as told and keeps what it is given.
struct RowRecorder : TJPEGRowTarget {
    int scale = 8;
    classlib::TRect part{0, 0, 1 << 20, 1 << 20};
    int fullWidth = 0, fullHeight = 0, width = 0, height = 0, left = -1, columns = 0;
    std::vector<int> rows;
    std::vector<std::vector<std::uint32_t>> pixels;

    int Scale(int w, int h) override {
        fullWidth = w, fullHeight = h;
        return scale;
    }
    classlib::TRect Part(int w, int h) override {
        width = w, height = h;
        return part;
    }
    void Begin(int l, int n) override { left = l, columns = n; }
    void Row(int y, const std::uint32_t* p) override {
        rows.push_back(y);
        pixels.emplace_back(p, p + columns);
    }
};

}  // namespace

TEST(JpegReader, FileDecodeGivesTheRowsOfTheWholeDecodeAtTheScaleAndPartAsked) {
    testsupport::ScratchDir dir;
    std::vector<std::uint8_t> cmyk;
    for (int i = 0; i < 61 * 45; ++i) cmyk.insert(cmyk.end(), {std::uint8_t(i * 7), std::uint8_t(i), 90, 200});
    dir.Write("colour.jpg", NoisyJpeg(61, 45));
    dir.Write("cmyk.jpg", EncodeJpeg(61, 45, 4, cmyk, 90));
    const struct {
        int scale;
        classlib::TRect part;  // asked
        int width, height;     // at the scale
        int top, bottom;       // the rows given
    } cases[] = {
        {8, {0, 0, 61, 45}, 61, 45, 0, 45},
        {8, {17, 9, 45, 30}, 61, 45, 9, 30},
        {8, {-5, 40, 99, 99}, 61, 45, 40, 45},  // cut to the picture
        {4, {0, 0, 31, 23}, 31, 23, 0, 23},     // sizes rounded up
        {1, {0, 0, 8, 6}, 8, 6, 0, 6},
    };
    for (const char* file : {"colour.jpg", "cmyk.jpg"}) {
        TJPEGImage whole;
        whole.LoadFromBytes(dir.Read(file));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(file) + " at " + std::to_string(c.scale) + "/8 from row " + std::to_string(c.top));
            RowRecorder r;
            r.scale = c.scale;
            r.part = c.part;
            TJPEGImage().DecodeFile(dir.File(file), r);
            EXPECT_EQ(r.fullWidth, 61);
            EXPECT_EQ(r.fullHeight, 45);
            EXPECT_EQ(r.width, c.width);
            EXPECT_EQ(r.height, c.height);
            ASSERT_EQ(r.rows.size(), static_cast<size_t>(c.bottom - c.top));
            for (size_t i = 0; i < r.rows.size(); ++i) EXPECT_EQ(r.rows[i], c.top + static_cast<int>(i));
            // The columns asked are there, maybe more (the decoder cuts at its blocks).
            EXPECT_LE(r.left, std::max(0, static_cast<int>(c.part.left)));
            EXPECT_GE(r.left + r.columns, std::min(c.width, static_cast<int>(c.part.right)));
            if (c.scale != 8) continue;
            for (size_t i = 0; i < r.rows.size(); ++i)
                for (int x = 0; x < r.columns; ++x)
                    ASSERT_EQ(r.pixels[i][x], whole.AsBitmap()->Pixel32(r.left + x, r.rows[i])) << x;
        }
    }
}

TEST(JpegReader, FileDecodeRefusesWhatDecodeRefusesWhateverPartIsAsked) {
    testsupport::ScratchDir dir;
    const std::string noisy = NoisyJpeg(64, 64);
    std::string huge = QuadrantJpeg();
    const size_t sof = huge.find("\xFF\xC0");
    huge[sof + 5] = huge[sof + 6] = huge[sof + 7] = huge[sof + 8] = '\xFF';
    dir.Write("cut.jpg", noisy.substr(0, noisy.size() / 2));
    dir.Write("noend.jpg", noisy.substr(0, noisy.size() - 2));
    dir.Write("text.jpg", "this is no JPEG file, only text");
    dir.Write("huge.jpg", huge);
    for (const char* file : {"cut.jpg", "noend.jpg", "text.jpg", "huge.jpg"}) {
        // The whole picture, and only its top rows: the rest is read all the same.
        for (const classlib::TRect part : {classlib::TRect{0, 0, 64, 64}, classlib::TRect{0, 0, 64, 8}}) {
            SCOPED_TRACE(std::string(file) + " to row " + std::to_string(part.bottom));
            RowRecorder r;
            r.part = part;
            EXPECT_THROW(TJPEGImage().DecodeFile(dir.File(file), r), classlib::EInvalidGraphic);
            if (std::string(file) == "huge.jpg") {
                EXPECT_EQ(r.fullWidth, 0) << "asked for a scale";
            }
        }
    }
    RowRecorder r;
    EXPECT_THROW(TJPEGImage().DecodeFile(dir.File("missing.jpg"), r), classlib::EFOpenError);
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
    // Read from its file in pieces, the same: the data still to read counts too.
    testsupport::ScratchDir dir;
    dir.Write("huge.jpg", bytes);
    RowRecorder rows;
    try {
        TJPEGImage().DecodeFile(dir.File("huge.jpg"), rows);
        ADD_FAILURE() << "taken";
    } catch (const classlib::EInvalidGraphic& e) {
        EXPECT_STREQ(e.what(), "JPEG image is not valid: picture data too short for its size");
    }
    EXPECT_EQ(rows.fullWidth, 0) << "asked for a scale";
}
