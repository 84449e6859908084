#pragma once
// One small picture file of every form the loaders take, all 8 x 6 (the GIF and
// PCX ones too) in one flat colour, made in a scratch folder.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Files.h"
#include "Graphics.h"
#include "ImageFixtures.h"
#include "ScratchDir.h"

namespace picturefiles {

constexpr std::uint32_t kColour = 0x2060C0;  // 0xRRGGBB
constexpr int kWidth = 8, kHeight = 6;

struct PictureFile {
    std::string name;
    bool flat;  // the whole picture in kColour (a metafile may differ at its edges)
};

inline std::string FlatBmp() {
    classlib::TBitmap b(kWidth, kHeight);
    b.Canvas().Brush.Color = static_cast<classlib::TColor>(0xC06020);
    b.Canvas().FillRect(classlib::Bounds(0, 0, kWidth, kHeight));
    testsupport::ScratchDir folder;
    b.SaveToFile(folder.File("flat.bmp"));
    return classlib::ReadFileBytes(folder.File("flat.bmp"));
}

inline std::vector<PictureFile> WriteEveryForm(const testsupport::ScratchDir& folder) {
    std::vector<PictureFile> files;
    auto write = [&](const std::string& name, const std::string& bytes, bool flat) {
        folder.Write(name, bytes);
        files.push_back({folder.File(name), flat});
    };
    const std::string bmp = FlatBmp();
    write("flat.bmp", bmp, true);
    write("flat.DIB", bmp, true);
    std::vector<std::uint8_t> samples;
    for (int i = 0; i < kWidth * kHeight; ++i) samples.insert(samples.end(), {0x20, 0x60, 0xC0});
    const std::string jpeg = testsupport::EncodeJpeg(kWidth, kHeight, 3, samples);
    write("flat.jpg", jpeg, true);
    write("flat.Jpeg", jpeg, true);
    write("flat.GIF", testsupport::EncodeGif({kWidth, kHeight, std::vector<std::uint8_t>(kWidth * kHeight, 1), {0, kColour}}), true);
    testsupport::PcxLayout pcx{5, 1, 8, 3, kWidth, kHeight, kWidth, {}, {}, {}};
    for (int y = 0; y < kHeight; ++y)
        for (std::uint8_t v : {0x20, 0x60, 0xC0}) pcx.data.insert(pcx.data.end(), {0xC8, v});
    write("flat.pcx", testsupport::EncodePcx(pcx), true);
    {
        // 8 x 6 pixels at 96 dpi: a frame of 8 x 6 x 2540 / 96 hundredths of a millimetre.
        const std::string name = folder.File("flat.emf");
        RECT frame{0, 0, 8 * 2540 / 96, 6 * 2540 / 96 + 1};
        HDC dc = CreateEnhMetaFileA(nullptr, name.c_str(), &frame, nullptr);
        HBRUSH brush = CreateSolidBrush(RGB(0x20, 0x60, 0xC0));
        RECT all{-100, -100, 1000, 1000};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        DeleteEnhMetaFile(CloseEnhMetaFile(dc));
        files.push_back({name, false});
    }
    return files;
}

}  // namespace picturefiles
