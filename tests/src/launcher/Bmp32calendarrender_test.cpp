// The calendar renderer with the real month calendar control and an injected "today":
// where the picture lands for each effect, the shadow strips and the key colour, the
// blend's two ends, the arrow erasing, the hidden host shown off the desktop, and a
// shadow distance no bitmap can hold refused with an exception.
#include "Bmp32calendarrender.h"

#include <gtest/gtest.h>

#include <climits>

#include "Exceptions.h"
#include "Seams.h"

using namespace classlib;
using bitmap32::Color32;
using bitmap32::TBitmap32;
using bitmap32::TColor32;

namespace {

// Every pixel its own colour, none of them one the calendar uses.
TColor32 Wall(int x, int y) { return Color32(x & 0xFF, y & 0xFF, 0x66 + (((x >> 8) + (y >> 8)) & 3) * 9); }

void MakeWallpaper(TBitmap32& b, int w = 1024, int h = 768) {
    b.SetSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, Wall(x, y));
}

TRect ChangedBox(const TBitmap32& b) {
    TRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) != Wall(x, y)) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    return r;
}

bool Same(const TBitmap32& a, const TBitmap32& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

std::string Box(const TRect& r) {
    return testing::PrintToString(std::vector<LONG>{r.left, r.top, r.right, r.bottom});
}

class CalendarRenderTest : public testing::Test {
protected:
    CCalendarOptions Options(int type) {
        CCalendarOptions o;
        o.CalendarEffect.Type = type;
        o.CalendarEffect.ShadowEffect.ShadowColor = static_cast<TColor>(0x0000FF);  // red
        return o;
    }
    // The calendar's own picture, as Render makes it.
    SIZE PictureSize(const CCalendarOptions& o) {
        TBitmap picture;
        CBmp32CalendarRender(host.get()).MakeCalendarBitmap(picture, o);
        return SIZE{picture.Width(), picture.Height()};
    }

    testsupport::ScopedApplication app;
    testsupport::ScopedClock clock{EncodeDate(2024, 2, 14) + 0.5};
    Owned<TForm> host = MakeOwned<TForm>(nullptr);
};

}  // namespace

// With the defaults (RIGHTBOTTOM, margin 6, reserved 30) on 1024 x 768 the picture's
// bottom-right corner is (1018, 732); what changes is exactly the picture's rectangle.
TEST_F(CalendarRenderTest, ChangedPixelsAreThePlacedRectangle) {
    const SIZE size = PictureSize(Options(CCalendarEffect::ceNone));
    ASSERT_GT(size.cx, 100);
    ASSERT_GT(size.cy, 80);
    const TRect expected{1018 - size.cx, 732 - size.cy, 1018, 732};

    TBitmap32 none;
    MakeWallpaper(none);
    CBmp32CalendarRender(host.get()).Render(none, Options(CCalendarEffect::ceNone));
    EXPECT_EQ(Box(expected), Box(ChangedBox(none)));

    struct Case { int alpha; bool transparent; };
    for (Case c : {Case{255, false}, Case{300, false}, Case{180, false}, Case{0, false}, Case{0, true}, Case{255, true}}) {
        SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << (c.transparent ? " transparent" : ""));
        TBitmap32 blended;
        MakeWallpaper(blended);
        CCalendarOptions o = Options(CCalendarEffect::ceBlend);
        o.CalendarEffect.BlendEffect.Alpha = c.alpha;
        o.CalendarEffect.BlendEffect.Transparent = c.transparent;
        CBmp32CalendarRender(host.get()).Render(blended, o);
        if (c.alpha == 0) {
            EXPECT_EQ(Box(TRect{INT_MAX, INT_MAX, INT_MIN, INT_MIN}), Box(ChangedBox(blended)));
        } else if (!c.transparent && c.alpha >= 255) {
            EXPECT_TRUE(Same(none, blended));  // opaque BLEND is NONE
        } else if (!c.transparent) {
            EXPECT_EQ(Box(expected), Box(ChangedBox(blended)));
            const TColor32 title = blended.Pixel(expected.left + size.cx / 2, expected.top + 3);
            EXPECT_GT(bitmap32::BlueComponent(title), 90);  // navy over the wallpaper
        } else {
            // Intensity mask: the dark title band covers, the light yellow grid lets the
            // wallpaper through.
            const int x = expected.left + size.cx / 2, y = expected.top + size.cy - 30;
            const TColor32 grid = blended.Pixel(x, y), title = blended.Pixel(x, expected.top + 3);
            EXPECT_NEAR(bitmap32::RedComponent(Wall(x, y)), bitmap32::RedComponent(grid), 30);
            EXPECT_LT(bitmap32::RedComponent(title), 20);
            EXPECT_GT(bitmap32::BlueComponent(title), 110);
        }
    }
}

// The shadow: the picture grown by d, placed by the grown size; right and bottom strips
// of d pixels in the shadow colour, the two key-coloured corners left as wallpaper.
TEST_F(CalendarRenderTest, ShadowStripsAndKeyColouredCorners) {
    for (int d : {4, 1}) {
        SCOPED_TRACE(d);
        CCalendarOptions o = Options(CCalendarEffect::ceShadow);
        o.CalendarEffect.ShadowEffect.ShadowDistance = d;
        const SIZE grown = PictureSize(o);
        const int w = grown.cx - d, h = grown.cy - d;
        EXPECT_EQ(PictureSize(Options(CCalendarEffect::ceNone)).cx, w);
        TBitmap32 wallpaper;
        MakeWallpaper(wallpaper);
        CBmp32CalendarRender(host.get()).Render(wallpaper, o);
        const int x = 1018 - grown.cx, y = 732 - grown.cy;
        EXPECT_EQ(Box(TRect{x, y, 1018, 732}), Box(ChangedBox(wallpaper)));
        const TColor32 red = Color32(255, 0, 0);
        for (int i = 0; i < d; ++i) {
            for (int k = d; k < h + d; k += 7) EXPECT_EQ(red, wallpaper.Pixel(x + w + i, y + k));  // right strip
            for (int k = d; k < w + d; k += 7) EXPECT_EQ(red, wallpaper.Pixel(x + k, y + h + i));  // bottom strip
            for (int k = 0; k < d; ++k) {
                EXPECT_EQ(Wall(x + w + i, y + k), wallpaper.Pixel(x + w + i, y + k));  // top-right corner
                EXPECT_EQ(Wall(x + k, y + h + i), wallpaper.Pixel(x + k, y + h + i));  // bottom-left corner
            }
        }
    }
}

// "Today" is the injected date: it decides the month shown, and equal days give equal
// pictures.
TEST_F(CalendarRenderTest, TodayDecidesTheMonth) {
    auto render = [this](TBitmap32& wallpaper) {
        MakeWallpaper(wallpaper, 400, 300);
        CBmp32CalendarRender(host.get()).Render(wallpaper, Options(CCalendarEffect::ceNone));
    };
    TBitmap32 first, again, march;
    render(first);
    clock.Set(EncodeDate(2024, 2, 14) + 0.9);
    render(again);
    clock.Set(EncodeDate(2024, 3, 14));
    render(march);
    EXPECT_TRUE(Same(first, again));
    EXPECT_FALSE(Same(first, march));
}

// A hidden host is shown just outside the desktop and left there; a shown one stays put.
TEST_F(CalendarRenderTest, HiddenHostIsShownOffTheDesktop) {
    ASSERT_FALSE(host->Visible());
    TBitmap32 wallpaper;
    MakeWallpaper(wallpaper, 300, 200);
    CBmp32CalendarRender(host.get()).Render(wallpaper, Options(CCalendarEffect::ceNone));
    EXPECT_TRUE(host->Visible());
    EXPECT_EQ(GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN) + 4, host->Left());
    EXPECT_EQ(GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN) + 4, host->Top());
    EXPECT_EQ(0, host->ControlCount());  // the calendar control went with the render

    Owned<TForm> shown = MakeOwned<TForm>(nullptr);
    shown->SetBounds(50, 60, 200, 100);
    shown->SetVisible(true);
    CBmp32CalendarRender(shown.get()).Render(wallpaper, Options(CCalendarEffect::ceNone));
    EXPECT_EQ(50, shown->Left());
    EXPECT_EQ(60, shown->Top());
}

// A negative distance, or one that would make a bitmap beyond the limits, is refused
// with the bitmap layer's exception before anything is drawn: the wallpaper is as it
// was, the control is gone, and the next render works.
TEST_F(CalendarRenderTest, HostileShadowDistanceIsRefused) {
    for (int d : {-1, -100000, 70000, 30000, INT_MAX}) {
        SCOPED_TRACE(d);
        CCalendarOptions o = Options(CCalendarEffect::ceShadow);
        o.CalendarEffect.ShadowEffect.ShadowDistance = d;
        TBitmap32 wallpaper;
        MakeWallpaper(wallpaper, 300, 200);
        EXPECT_THROW(CBmp32CalendarRender(host.get()).Render(wallpaper, o), EInvalidGraphicOperation);
        EXPECT_EQ(Box(TRect{INT_MAX, INT_MAX, INT_MIN, INT_MIN}), Box(ChangedBox(wallpaper)));
        EXPECT_EQ(0, host->ControlCount());
    }
    TBitmap32 wallpaper;
    MakeWallpaper(wallpaper, 300, 200);
    CCalendarOptions o = Options(CCalendarEffect::ceShadow);
    o.Position.Value = CSquarePosition::spLeftTop;
    CBmp32CalendarRender(host.get()).Render(wallpaper, o);
    EXPECT_EQ(6, ChangedBox(wallpaper).left);
}

// Rows 2 and on while column 2 keeps the colour of (2, 2), above a third of the height:
// columns 3..39 and width-40..width-4 take that colour, kept inside narrow pictures.
TEST(CalendarArrows, ErasedColumnsStayInsideTheRow) {
    for (int width : {1, 3, 10, 42, 43, 44, 100}) {
        SCOPED_TRACE(width);
        TBitmap picture;
        picture.SetPixelFormat(pf8bit);
        picture.SetSize(width, 30);
        for (int r = 0; r < 30; ++r) {
            auto* row = static_cast<std::uint8_t*>(picture.ScanLine(r));
            for (int c = 0; c < width; ++c) row[c] = 7;  // the "arrows"
            if (width > 2) row[2] = r == 6 ? 9 : 1;     // the band's colour at column 2 ends at row 6
        }
        CBmp32CalendarRender::EraseScrollArrows(picture);
        for (int r = 0; r < 30; ++r) {
            const auto* row = static_cast<const std::uint8_t*>(picture.ScanLine(r));
            for (int c = 0; c < width; ++c) {
                const bool erased = width > 2 && r >= 2 && r < 6 &&
                                    ((c >= 3 && c <= 39) || (c >= width - 40 && c <= width - 4));
                const int expected = c == 2 ? (r == 6 ? 9 : 1) : erased ? 1 : 7;
                ASSERT_EQ(expected, row[c]) << "row " << r << " column " << c;
            }
        }
    }
}

// Distance 0 keeps the size; the transparent colour is then the calendar's own
// bottom-left pixel.
TEST(CalendarFrame, ZeroDistanceMakesTheCornerColourTransparent) {
    TBitmap picture(50, 40);
    picture.Canvas().Brush.Color = clYellow;
    picture.Canvas().FillRect(Rect(0, 0, 50, 40));
    TBitmap output;
    CBmp32CalendarRender::FramePicture(picture, output, true, 0, clRed);
    EXPECT_EQ(50, output.Width());
    EXPECT_EQ(40, output.Height());
    EXPECT_TRUE(output.Transparent());
    EXPECT_EQ(clYellow, output.TransparentColor());
    CBmp32CalendarRender::FramePicture(picture, output, true, 3, clRed);
    EXPECT_EQ(CBmp32CalendarRender::kShadowKeyColor, output.TransparentColor());
    CBmp32CalendarRender::FramePicture(picture, output, false, 3, clRed);
    EXPECT_FALSE(output.Transparent());
    EXPECT_EQ(50, output.Width());
}
