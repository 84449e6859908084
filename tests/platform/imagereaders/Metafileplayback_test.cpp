// Playing well-formed metafiles whose drawing is absurd: GDI would draw a shape,
// pen or letter of any size in full before clipping it (gigabytes and minutes for
// one ellipse); the playing stops with the reason instead.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "Exceptions.h"
#include "Graphics.h"
#include "Metafile.h"

using imagereaders::TMetafile;

namespace {

// A 96 x 96 pixel metafile with the drawing, loaded.
void Record(TMetafile& mf, const std::function<void(HDC)>& draw) {
    // A frame of 2540 x 2540 hundredths of a millimetre is one inch square, which the test expects
    // to come out 96 pixels wide. A null file name keeps the metafile in memory, so nothing is
    // written to disk.
    RECT frame{0, 0, 2540, 2540};
    HDC dc = CreateEnhMetaFileA(nullptr, nullptr, &frame, nullptr);
    draw(dc);
    HENHMETAFILE emf = CloseEnhMetaFile(dc);
    // The first call, with no buffer, only returns the size in bytes. The second call fills the
    // string with the file's bytes.
    std::string bytes(GetEnhMetaFileBits(emf, 0, nullptr), '\0');
    GetEnhMetaFileBits(emf, static_cast<UINT>(bytes.size()), reinterpret_cast<BYTE*>(&bytes[0]));
    DeleteEnhMetaFile(emf);
    // Loading happens outside the test's try block. Every case here must therefore pass the record
    // checks and load; only drawing it into a bitmap may refuse it.
    mf.LoadFromBytes(bytes);
}

// The old object is selected back before the pen is deleted, so the DC never holds a deleted pen
// when the recording closes.
void WithPen(HDC dc, int width, const std::function<void()>& draw) {
    HPEN pen = CreatePen(PS_SOLID, width, RGB(10, 20, 30));
    HGDIOBJ old = SelectObject(dc, pen);
    draw();
    SelectObject(dc, old);
    DeleteObject(pen);
}

}  // namespace

TEST(MetafilePlayback, AbsurdDrawingStopsWithItsReason) {
    const struct {
        const char* name;
        std::function<void(HDC)> draw;
        const char* reason;  // nullptr: drawn
    } cases[] = {
        {"shapes within the picture", [](HDC dc) { Ellipse(dc, 2, 2, 90, 90), Rectangle(dc, -50, -50, 200, 200); }, nullptr},
        {"a wide pen within reason", [](HDC dc) { WithPen(dc, 40, [&] { MoveToEx(dc, 0, 0, nullptr), LineTo(dc, 90, 90); }); },
         nullptr},
        {"an ellipse of a billion pixels", [](HDC dc) { Ellipse(dc, -1000000000, -1000000000, 1000000000, 1000000000); },
         "draws far beyond the picture"},
        {"a polygon far outside", [](HDC dc) {
             // Two corners lie tens of millions of pixels outside the 96-pixel picture, though the
             // record itself is small.
             const POINT p[] = {{0, 0}, {50000000, 10}, {10, 60000000}};
             Polygon(dc, p, 3);
         }, "draws far beyond the picture"},
        {"a small ellipse through a huge transform", [](HDC dc) {
             SetGraphicsMode(dc, GM_ADVANCED);
             // The world transform multiplies by 100000, so this 50-unit ellipse becomes 5,000,000
             // device pixels across once drawn.
             XFORM huge{100000.0f, 0, 0, 100000.0f, 0, 0};
             SetWorldTransform(dc, &huge);
             Ellipse(dc, 0, 0, 50, 50);
         }, "draws far beyond the picture"},
        {"a pen two million pixels wide", [](HDC dc) { WithPen(dc, 2000000, [&] { MoveToEx(dc, 0, 0, nullptr), LineTo(dc, 9, 9); }); },
         "pen wider than the picture"},
        {"letters a million pixels tall", [](HDC dc) {
             LOGFONTA lf{};
             // A negative height asks for the character height itself, here a million logical
             // units.
             lf.lfHeight = -1000000;
             lstrcpyA(lf.lfFaceName, "Arial");
             HFONT font = CreateFontIndirectA(&lf);
             HGDIOBJ old = SelectObject(dc, font);
             TextOutA(dc, 0, 0, "W", 1);
             SelectObject(dc, old);
             DeleteObject(font);
         }, "letters larger than the picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMetafile mf;
        Record(mf, c.draw);
        classlib::TBitmap b;
        // The well-formed cases must draw and keep the recorded 96-pixel width.
        if (!c.reason) {
            b.Assign(mf);
            EXPECT_EQ(96, b.Width());
            continue;
        }
        try {
            b.Assign(mf);
            ADD_FAILURE() << "drawn";
        } catch (const classlib::EInvalidGraphic& e) {
            // The reason only has to appear somewhere in the message, so any prefix before it is
            // allowed.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}
