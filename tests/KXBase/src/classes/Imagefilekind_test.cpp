// Which reader serves a file, and the decoding that the two image-helper twins share.
#include "Imagefilekind.h"

#include <gtest/gtest.h>

#include "Exceptions.h"
#include "Graphics.h"
#include "PictureFiles.h"
#include "ScratchDir.h"

using kx::graph::DecodeImageFile;
using kx::graph::ImageFileKind;
using kx::graph::ImageFileKindOf;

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
        DecodeImageFile(f.name, ImageFileKindOf(f.name), sink, true);
        EXPECT_EQ(picturefiles::kWidth, sink.Bitmap.Width());
        EXPECT_EQ(picturefiles::kHeight, sink.Bitmap.Height());
        EXPECT_NEAR(0x20, static_cast<int>((sink.Bitmap.Pixel32(3, 3) >> 16) & 0xFF), 3);
        EXPECT_NEAR(0xC0, static_cast<int>(sink.Bitmap.Pixel32(3, 3) & 0xFF), 3);
    }
    // The kind decides, not the name: a bitmap under another name, a bitmap read as JPEG.
    folder.Write("picture.dat", picturefiles::FlatBmp());
    classlib::TBitmapSink sink;
    DecodeImageFile(folder.File("picture.dat"), ImageFileKind::Bitmap, sink, false);
    EXPECT_EQ(picturefiles::kWidth, sink.Bitmap.Width());
    for (ImageFileKind kind : {ImageFileKind::Jpeg, ImageFileKind::Gif, ImageFileKind::Pcx,
                               ImageFileKind::Metafile, ImageFileKind::Unsupported}) {
        classlib::TBitmapSink other;
        EXPECT_THROW(DecodeImageFile(folder.File("picture.dat"), kind, other, false), classlib::EInvalidGraphic)
            << static_cast<int>(kind);
    }
    classlib::TBitmapSink none;
    EXPECT_THROW(DecodeImageFile(folder.File("missing.bmp"), ImageFileKind::Bitmap, none, false), classlib::EFOpenError);
}
