// Which reader serves a file, and the decoding that the two image-helper twins share.
#include "Imagefilekind.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "Exceptions.h"
#include "Files.h"
#include "Graphics.h"
#include "Metafile.h"
#include "PictureFiles.h"
#include "ScratchDir.h"

using kx::graph::DecodeImageFile;
using kx::graph::ImageFileKind;
using kx::graph::ImageFileKindOf;
using kx::graph::MetafileDrawingSize;

// Only the text after the last dot of the name counts, in any case: no dot, a dot only in a folder
// name, or an extra extension all give Unsupported.
TEST(ImageFileKind, ByTheExtensionInAnyCase) {
    const struct {
        const char* name;
        ImageFileKind kind;
    } cases[] = {
        {"a.bmp", ImageFileKind::Bitmap},        {"C:\\x\\A.DIB", ImageFileKind::Bitmap},
        {"a.Jpeg", ImageFileKind::Jpeg},         {"a.JPG", ImageFileKind::Jpeg},
        {"a.wmf", ImageFileKind::Metafile},      {"a.EMF", ImageFileKind::Metafile},
        {"a.gif", ImageFileKind::Gif},           {"a.PcX", ImageFileKind::Pcx},
        {"a.tif", ImageFileKind::Unsupported},   {"jpg", ImageFileKind::Unsupported},
        {"C:\\pics.jpg\\a", ImageFileKind::Unsupported}, {"a.jpg.txt", ImageFileKind::Unsupported},
    };
    for (const auto& c : cases) EXPECT_EQ(c.kind, ImageFileKindOf(c.name)) << c.name;
}

TEST(ImageFileKind, DecodesWithTheReaderOfTheKindGiven) {
    testsupport::ScratchDir folder;
    for (const picturefiles::PictureFile& f : picturefiles::WriteEveryForm(folder)) {
        SCOPED_TRACE(f.name);
        classlib::TBitmapSink sink;
        // The kind comes from each file's name, and each file decodes to the fixture size with the
        // test colour at (3, 3).
        DecodeImageFile(f.name, ImageFileKindOf(f.name), sink, true);
        EXPECT_EQ(picturefiles::kWidth, sink.Bitmap.Width());
        EXPECT_EQ(picturefiles::kHeight, sink.Bitmap.Height());
        EXPECT_NEAR(0x20, static_cast<int>((sink.Bitmap.Pixel32(3, 3) >> 16) & 0xFF), 3);
        EXPECT_NEAR(0xC0, static_cast<int>(sink.Bitmap.Pixel32(3, 3) & 0xFF), 3);
    }
    // The kind decides, not the name: a bitmap under another name, a bitmap read as JPEG.
    folder.Write("picture.dat", picturefiles::FlatBmp());
    classlib::TBitmapSink sink;
    // A bitmap stored under the .dat name decodes because the kind passed in is Bitmap.
    DecodeImageFile(folder.File("picture.dat"), ImageFileKind::Bitmap, sink, false);
    EXPECT_EQ(picturefiles::kWidth, sink.Bitmap.Width());
    for (ImageFileKind kind : {ImageFileKind::Jpeg, ImageFileKind::Gif, ImageFileKind::Pcx,
                               ImageFileKind::Metafile, ImageFileKind::Unsupported}) {
        classlib::TBitmapSink other;
        // The same bytes throw EInvalidGraphic under every other kind, Unsupported included.
        EXPECT_THROW(DecodeImageFile(folder.File("picture.dat"), kind, other, false), classlib::EInvalidGraphic)
            << static_cast<int>(kind);
    }
    classlib::TBitmapSink none;
    // A missing file throws EFOpenError rather than EInvalidGraphic.
    EXPECT_THROW(DecodeImageFile(folder.File("missing.bmp"), ImageFileKind::Bitmap, none, false), classlib::EFOpenError);
}

TEST(ImageFileKind, AMetafileIsDrawnNoLargerThanTheDesktopNeeds) {
    const struct { int w, h, desktopW, desktopH; long cx, cy; } rows[] = {
        {8, 6, 1280, 1024, 8, 6},                // smaller than the desktop: its own size
        {20000, 20000, 1280, 1024, 1280, 1280},  // covers the desktop both ways, no more
        {20000, 400, 1280, 1024, 20000, 400},    // lower than the desktop: its own size, however wide
        {65535, 4096, 1280, 1024, 11585, 724},   // covering would take 16 M pixels: 8 M at most
        {4000, 3000, 0, 0, 3344, 2508},          // no desktop known: the pixel bound alone
        {100000, 1, 1280, 1024, 100000, 1},
    };
    for (const auto& r : rows) {
        const SIZE s = MetafileDrawingSize(r.w, r.h, r.desktopW, r.desktopH);
        EXPECT_EQ(s.cx, r.cx) << r.w << " x " << r.h;
        EXPECT_EQ(s.cy, r.cy) << r.w << " x " << r.h;
        EXPECT_LE(static_cast<long long>(s.cx) * s.cy, kx::graph::kMaxMetafileDrawingPixels);
    }
}

TEST(ImageFileKind, AMetafileOfAHugeFrameIsDrawnAtTheBoundedSize) {
    // A few hundred bytes claiming a frame of 4000 x 4000 pixels, one colour.
    testsupport::ScratchDir folder;
    const std::string name = folder.File("huge.emf");
    // The frame is in hundredths of a millimetre; 2540 of them make an inch, so at 96 pixels per
    // inch this is 4000 pixels a side.
    RECT frame{0, 0, 4000 * 2540 / 96, 4000 * 2540 / 96};
    HDC dc = CreateEnhMetaFileA(nullptr, name.c_str(), &frame, nullptr);
    ASSERT_NE(dc, nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(0x20, 0x60, 0xC0));
    // The fill reaches past the frame on every side, so every drawn pixel should take the brush
    // colour.
    RECT all{-10, -10, 5000, 5000};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    DeleteEnhMetaFile(CloseEnhMetaFile(dc));
    // The file stays under 1 KiB while it claims a frame of 4000 x 4000 pixels.
    ASSERT_LT(classlib::ReadFileBytes(name).size(), 1024u);
    classlib::TBitmapSink sink;
    DecodeImageFile(name, ImageFileKind::Metafile, sink, true);
    const SIZE expected = MetafileDrawingSize(4000, 4000, GetSystemMetrics(SM_CXVIRTUALSCREEN),
                                              GetSystemMetrics(SM_CYVIRTUALSCREEN));
    EXPECT_EQ(sink.Bitmap.Width(), expected.cx);
    EXPECT_EQ(sink.Bitmap.Height(), expected.cy);
    // The drawn width is no larger than the larger side of the virtual screen, and the centre
    // pixel shows the fill colour.
    EXPECT_LE(sink.Bitmap.Width(), std::max(GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)));
    EXPECT_EQ(sink.Bitmap.Pixel32(expected.cx / 2, expected.cy / 2) & 0xFFFFFF, 0x2060C0u);
}

TEST(ImageFileKind, AMetafileDrawnInBandsIsTheSameAsDrawnWhole) {
    // 1280 x 2200 at its own size: three bands of about 4 MiB; shapes, lines and text
    // cross the bands' edges.
    testsupport::ScratchDir folder;
    const std::string name = folder.File("tall.emf");
    // The + 1 offsets the truncating division, so the frame reads back as exactly 1280 x 2200, as
    // the asserts below check.
    RECT frame{0, 0, 1280 * 2540 / 96 + 1, 2200 * 2540 / 96 + 1};
    HDC dc = CreateEnhMetaFileA(nullptr, name.c_str(), &frame, nullptr);
    ASSERT_NE(dc, nullptr);
    // MM_TEXT makes the drawing coordinates below plain pixels.
    SetMapMode(dc, MM_TEXT);
    HBRUSH brush = CreateSolidBrush(RGB(0x30, 0x80, 0x20));
    HGDIOBJ old = SelectObject(dc, brush);
    Ellipse(dc, 100, 900, 1100, 1300);
    SelectObject(dc, old);
    DeleteObject(brush);
    for (int i = 0; i < 12; ++i) {
        // Each line runs from the top edge to the bottom edge, so every line crosses every band
        // edge.
        MoveToEx(dc, i * 100, 0, nullptr);
        LineTo(dc, 1279 - i * 90, 2199);
    }
    SetBkMode(dc, TRANSPARENT);
    for (int y = 1070; y < 1120; y += 17) TextOutA(dc, 40 + y % 50, y, "Across the band edge", 20);
    DeleteEnhMetaFile(CloseEnhMetaFile(dc));

    imagereaders::TMetafile metafile;
    metafile.LoadFromFile(name);
    ASSERT_EQ(metafile.Width(), 1280);
    ASSERT_EQ(metafile.Height(), 2200);
    const SIZE drawn = MetafileDrawingSize(1280, 2200, GetSystemMetrics(SM_CXVIRTUALSCREEN),
                                           GetSystemMetrics(SM_CYVIRTUALSCREEN));
    // The comparison needs the metafile drawn at its own size; a smaller virtual screen would
    // shrink it.
    if (drawn.cx != 1280 || drawn.cy != 2200) GTEST_SKIP() << "a desktop this small draws it smaller";
    classlib::TBitmap whole;
    // Assign draws the whole metafile at once and serves as the reference for the banded decode.
    whole.Assign(metafile);
    classlib::TBitmapSink sink;
    DecodeImageFile(name, ImageFileKind::Metafile, sink, true);
    ASSERT_EQ(sink.Bitmap.Width(), 1280);
    ASSERT_EQ(sink.Bitmap.Height(), 2200);
    int differ = 0;
    // Counts every pixel whose colour, alpha ignored, differs between the two drawings; a single
    // difference fails the test.
    for (int y = 0; y < 2200; ++y)
        for (int x = 0; x < 1280; ++x) differ += (whole.Pixel32(x, y) & 0xFFFFFF) != (sink.Bitmap.Pixel32(x, y) & 0xFFFFFF);
    EXPECT_EQ(differ, 0);
}
