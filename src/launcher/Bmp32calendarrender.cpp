/*
 * Render drives a fixed order. MakeCalendarBitmap sets up a temporary month calendar on host_,
 * captures it and frames it. PlaceInSquare then computes the top-left corner from the framed size,
 * and DrawOnWallpaper puts the picture on by the effect type. CapturePicture, EraseScrollArrows
 * and FramePicture take no member state, so they can run on any control and bitmap. Only
 * MakeCalendarBitmap needs host_. The file-local CopyPixels and VisiblePart do the clipping
 * arithmetic for the shadow and blend paths.
 */
#include "Bmp32calendarrender.h"

#include <algorithm>
#include <cstring>

#include "Exceptions.h"
#include "Gr32utils.h"
#include "Renderlayout.h"
#include "Stagelog.h"
#include "Strings.h"

using bitmap32::TBitmap32;
using classlib::TBitmap;
using classlib::TPoint;
using classlib::TRect;

CBmp32CalendarRender::CBmp32CalendarRender(classlib::TForm* hostForm) : host_(hostForm) {}

// Placement comes after framing because only then is the size known; with a shadow it includes the
// shadow distance.
void CBmp32CalendarRender::Render(TBitmap32& wallpaper, const CCalendarOptions& options) {
    TBitmap picture;
    MakeCalendarBitmap(picture, options);
    const TPoint at = PlaceInSquare(wallpaper.Width(), wallpaper.Height(), picture.Width(), picture.Height(),
                                    options.Position.Value, options.Margin, options.ReservedBottomMargin);
    DrawOnWallpaper(picture, wallpaper, at, options);
}

void CBmp32CalendarRender::MakeCalendarBitmap(TBitmap& picture, const CCalendarOptions& options) {
    // Checked before anything is created, so a null host throws with nothing to free.
    if (!host_) throw classlib::EInvalidOperation("Control has no parent window");
    // Freed on every way out; the host only parents it meanwhile.
    classlib::Owned<classlib::TMonthCalendar> calendar(new classlib::TMonthCalendar(host_));
    calendar->SetAutoSize(true);
    calendar->SetFont(options.TextFont);
    calendar->SetCalColor(classlib::ccMonthBackColor, options.MonthBkgColor);
    calendar->SetCalColor(classlib::ccTextColor, options.TextColor);
    calendar->SetCalColor(classlib::ccTitleBackColor, options.TitleBkgColor);
    calendar->SetCalColor(classlib::ccTitleTextColor, options.TitleTextColor);
    calendar->SetCalColor(classlib::ccTrailingTextColor, options.TrailingTextColor);
    calendar->SetWeekNumbers(options.ShowWeekNumber);
    calendar->SetShowToday(options.ShowToday);
    calendar->SetShowTodayCircle(options.ShowTodayCircle);

    // A visible host stays where it is. For example, a virtual desktop at (-1920, 0) sized 3840 x
    // 1080 puts a hidden host at (1924, 1084).
    if (!host_->Visible()) {
        // Just past the bottom-right corner of the whole desktop: shown, yet unseen.
        const int left = GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN) + 4;
        const int top = GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN) + 4;
        host_->SetBounds(left, top, host_->Width(), host_->Height());
        host_->SetVisible(true);
    }

    // Captured into its own bitmap so that FramePicture can size picture anew, larger by the
    // distance when a shadow is added.
    TBitmap captured;
    CapturePicture(*calendar, captured);
    const CCalendarEffect& effect = options.CalendarEffect;
    // The distance and colour are passed even when Type is not ceShadow; FramePicture does not
    // read them then.
    FramePicture(captured, picture, effect.Type == CCalendarEffect::ceShadow, effect.ShadowEffect.ShadowDistance,
                 effect.ShadowEffect.ShadowColor);
}

void CBmp32CalendarRender::CapturePicture(classlib::TMonthCalendar& calendar, TBitmap& picture) {
    const classlib::TStage stage("CBmp32CalendarRender::CapturePicture");
    calendar.SetVisible(true);
    calendar.AdjustSize();
    picture.SetPixelFormat(classlib::pf24bit);
    picture.SetSize(calendar.Width(), calendar.Height());
    // PaintTo draws the control at the bitmap's origin, and the bitmap was sized to the control
    // just above, so the picture covers it exactly.
    calendar.PaintTo(picture.Canvas().Handle(), 0, 0);
    calendar.SetVisible(false);
    // One byte a pixel: equal colours, equal values.
    picture.SetPixelFormat(classlib::pf8bit);
    EraseScrollArrows(picture);
}

// For example, in a 180 x 150 picture rows 2 to 49 are scanned. Each matching row gets columns 3
// to 39 and 140 to 176 filled.
void CBmp32CalendarRender::EraseScrollArrows(TBitmap& picture) {
    const int width = picture.Width(), height = picture.Height();
    // height / 3 <= 2 leaves no row r with 2 <= r < height / 3, as with height 8. With width < 3,
    // column 2 does not exist.
    if (picture.PixelFormat() != classlib::pf8bit || width < 3 || height / 3 <= 2) return;
    // This colour is both the one every scanned row must show at column 2 and the one the ranges
    // are filled with.
    const std::uint8_t reference = static_cast<const std::uint8_t*>(picture.ScanLine(2))[2];
    // Clamps the range to the row. For width 20, the left range becomes 3 to 19 and the right
    // range 0 to 16. A reversed range writes nothing.
    auto fill = [width](std::uint8_t* row, int first, int last, std::uint8_t value) {
        first = std::max(first, 0);
        last = std::min(last, width - 1);
        if (first <= last) std::memset(row + first, value, static_cast<size_t>(last - first + 1));
    };
    for (int r = 2; r < height / 3; ++r) {
        auto* row = static_cast<std::uint8_t*>(picture.ScanLine(r));
        // The scan stops at the first row whose column 2 differs, so only the uniform band at the
        // top is touched.
        if (row[2] != reference) break;
        fill(row, 3, 39, reference);
        fill(row, width - 40, width - 4, reference);
    }
}

void CBmp32CalendarRender::FramePicture(const TBitmap& picture, TBitmap& output, bool shadow, int distance,
                                        classlib::TColor shadowColor) {
    // Set first so that an output reused after a shadowed call does not stay transparent on the
    // plain path.
    output.SetTransparent(false);
    if (!shadow) {
        output.SetSize(picture.Width(), picture.Height());
        output.Canvas().Draw(0, 0, picture);
        return;
    }
    if (distance < 0)
        throw classlib::EInvalidGraphicOperation(classlib::Format("Invalid shadow distance %d", distance));
    // In 64 bits: a distance near the top of the int range must not wrap the size.
    const long long width = static_cast<long long>(picture.Width()) + distance;
    const long long height = static_cast<long long>(picture.Height()) + distance;
    classlib::CheckBitmapSize(width, height);
    output.SetTransparent(true);
    output.SetTransparentMode(classlib::tmAuto);
    output.SetSize(static_cast<int>(width), static_cast<int>(height));
    classlib::TCanvas& canvas = output.Canvas();
    // The brush colour is saved and put back after the two fills, so callers find the canvas brush
    // as it was.
    const classlib::TColor brush = canvas.Brush.Color;
    canvas.Brush.Color = kShadowKeyColor;
    // For a distance above 0, the bottom-left pixel lies below the picture and left of the shadow.
    // It therefore keeps this key colour, which tmAuto takes as transparent.
    canvas.FillRect(classlib::Rect(0, 0, output.Width(), output.Height()));
    canvas.Brush.Color = shadowColor;
    // Running to the output's corner gives the shadow exactly the picture's size. For example, a
    // 180 x 150 picture with distance 5 gives a 185 x 155 output and a shadow from (5, 5) to (185,
    // 155).
    canvas.FillRect(classlib::Rect(distance, distance, output.Width(), output.Height()));
    canvas.Brush.Color = brush;
    // Drawn last, the picture covers the shadow's top-left part, so only an L-shaped strip of
    // shadow shows.
    canvas.Draw(0, 0, picture);
}

namespace {

// Copies the pixels of from starting at (fromX, fromY) into the whole of to, as far as
// from reaches; draw modes play no part (the wallpaper may be left in blend mode).
void CopyPixels(const TBitmap32& from, int fromX, int fromY, TBitmap32& to) {
    // The copied area is the overlap of from with a window of to's size at (fromX, fromY). For
    // example, fromX -10, to 100 wide and from 50 wide give columns 0 to 50 of from, written from
    // column 10 of to.
    const long long left = std::max<long long>(fromX, 0), top = std::max<long long>(fromY, 0);
    const long long right = std::min<long long>(static_cast<long long>(fromX) + to.Width(), from.Width());
    const long long bottom = std::min<long long>(static_cast<long long>(fromY) + to.Height(), from.Height());
    // A window wholly off from copies nothing and leaves to's pixels as they were.
    if (left >= right || top >= bottom) return;
    for (long long r = top; r < bottom; ++r)
        std::memcpy(to.ScanLine(static_cast<int>(r - fromY)) + (left - fromX), from.ScanLine(static_cast<int>(r)) + left,
                    static_cast<size_t>(right - left) * sizeof(bitmap32::TColor32));
}

// The part of a w x h picture at (x, y) that lies on the wallpaper.
bool VisiblePart(const TBitmap32& wallpaper, int x, int y, int w, int h, TRect& part) {
    // For example, a 200 x 100 picture at (-50, 700) on a 1024 x 768 wallpaper gives (0, 700) to
    // (150, 768). The result is false when nothing overlaps.
    part.left = std::max(x, 0);
    part.top = std::max(y, 0);
    part.right = static_cast<LONG>(std::min<long long>(static_cast<long long>(x) + w, wallpaper.Width()));
    part.bottom = static_cast<LONG>(std::min<long long>(static_cast<long long>(y) + h, wallpaper.Height()));
    return part.left < part.right && part.top < part.bottom;
}

}  // namespace

void CBmp32CalendarRender::DrawOnWallpaper(const TBitmap& picture, TBitmap32& wallpaper, const TPoint& topLeft,
                                           const CCalendarOptions& options) {
    const int x = topLeft.x, y = topLeft.y, w = picture.Width(), h = picture.Height();
    const CCalendarEffect& effect = options.CalendarEffect;
    switch (effect.Type) {
    case CCalendarEffect::ceNone: {
        // The picture is converted to 32 bits and drawn whole at (x, y), with no clipping done
        // here.
        TBitmap32 copy;
        copy.Assign(picture);
        wallpaper.Draw(x, y, copy);
        break;
    }
    case CCalendarEffect::ceShadow: {
        // Only the part of the wallpaper under the picture goes through the
        // class-library bitmap that leaves the key colour out.
        TRect part;
        // A picture wholly off the wallpaper draws nothing.
        if (!VisiblePart(wallpaper, x, y, w, h, part)) break;
        TBitmap32 piece(part.right - part.left, part.bottom - part.top);
        CopyPixels(wallpaper, part.left, part.top, piece);
        TBitmap canvasBitmap;
        piece.AssignTo(canvasBitmap);
        // The picture goes to its offset within the piece, negative where it hangs off the top or
        // left. For example, a picture at (-50, 700) with part (0, 700) goes to (-50, 0).
        canvasBitmap.Canvas().Draw(x - part.left, y - part.top, picture);
        TBitmap32 drawn;
        drawn.Assign(canvasBitmap);
        // The piece returns to the corner it was copied from, so nothing outside the picture's
        // visible part changes.
        wallpaper.Draw(part.left, part.top, drawn);
        break;
    }
    case CCalendarEffect::ceBlend: {
        kx::graph::CGr32Utils& utils = kx::graph::CGr32Utils::GetInstance();
        // Unlike the shadow case, the piece has the picture's full size. Parts beyond the
        // wallpaper are not copied into it, and Draw at (x, y) puts it back in place.
        TBitmap32 piece(w, h);
        CopyPixels(wallpaper, x, y, piece);
        TBitmap32 overlay;
        overlay.Assign(picture);
        // Both blends write into piece itself, mixing the wallpaper under the picture with the
        // overlay at Alpha. Transparent chooses the intensity-mask blend over the plain alpha one.
        if (effect.BlendEffect.Transparent) utils.BlendIntensityMask(piece, overlay, piece, effect.BlendEffect.Alpha);
        else utils.BlendAlpha(piece, overlay, piece, effect.BlendEffect.Alpha);
        piece.SetDrawMode(bitmap32::dmOpaque);  // the blends leave it in blend mode
        wallpaper.Draw(x, y, piece);
        break;
    }
    default:
        break;
    }
}
