// The metafile reader on EMF and placeable WMF files made through GDI; broken ones
// raise EInvalidGraphic.
#include "Metafile.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>

#include "Exceptions.h"
#include "Handles.h"
#include "Readerchecks.h"
#include "ScratchDir.h"

using namespace imagereaders;
using namespace readerchecks;

namespace {

// Draws red on the left half and blue on the right half of a w x h-pixel picture
// (in the reference device's pixels) into a metafile DC.
void DrawHalves(HDC dc, int w, int h) {
    classlib::GdiObject<HBRUSH> red(CreateSolidBrush(RGB(255, 0, 0))), blue(CreateSolidBrush(RGB(0, 0, 255)));
    classlib::SelectedObject pen(dc, GetStockObject(NULL_PEN));
    classlib::SelectedObject brush(dc, red.get());
    Rectangle(dc, 0, 0, w / 2 + 1, h + 1);
    brush.Select(dc, blue.get());
    Rectangle(dc, w / 2, 0, w + 1, h + 1);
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
