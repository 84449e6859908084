/*
 * Implements three controls: an image, a panel and a timer. TImage keeps either a bitmap handle it
 * owns or a TBitmap copy, never both at once, and Paint blits whichever is set into the computed
 * target rectangle. TPanel draws its frame and bevels by shrinking one rectangle step by step and
 * then writes its caption in what remains; it also turns a press and release inside itself into
 * OnClick through mouse capture. TTimer owns a hidden message-only window whose WM_TIMER messages
 * fire OnTimer, and every setter re-arms the timer through UpdateTimer.
 */
#include "ExtCtrls.h"

#include "Exceptions.h"

namespace classlib {

namespace {
const char kTimerClass[] = "TTimerWindow";
}

TImage::TImage(TControl* parent) : TGraphicControl(parent) { SetBounds(0, 0, 105, 105); }

void TImage::SetBitmap(GdiObject<HBITMAP> bitmap) {
    // Emptying picture_ leaves the owned handle as the only source, so Bitmap and Paint use the
    // handle.
    bitmap_ = std::move(bitmap);
    picture_.SetSize(0, 0);
    Invalidate();
}

// The owned handle wins; otherwise the picture's handle is returned, whatever that is when the
// picture is empty.
HBITMAP TImage::Bitmap() const { return bitmap_ ? bitmap_.get() : picture_.Handle(); }

void TImage::SetPicture(const TBitmap& picture) {
    bitmap_.reset();
    picture_.Assign(picture);
    Invalidate();
}

void TImage::ClearPicture() {
    bitmap_.reset();
    picture_.SetSize(0, 0);
    Invalidate();
}

void TImage::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Invalidate();
}

void TImage::SetStretch(bool stretch) {
    stretch_ = stretch;
    Invalidate();
}

void TImage::SetCenter(bool center) {
    center_ = center;
    Invalidate();
}

void TImage::Paint(HDC dc, const RECT& bounds) {
    // The picture's pixels come from its own context, or a handle's selected into one.
    MemoryDc mem;
    // Declared after mem so it is destroyed first: the bitmap is selected out again before the
    // memory DC is deleted.
    SelectedObject selected;
    HDC source = nullptr;
    int w = 0, h = 0;
    if (bitmap_) {
        BITMAP bm{};
        GetObjectA(bitmap_.get(), sizeof bm, &bm);
        mem.reset(CreateCompatibleDC(dc));
        selected.Select(mem.get(), bitmap_.get());
        source = mem.get();
        w = bm.bmWidth;
        h = bm.bmHeight;
    } else if (!picture_.Empty()) {
        source = picture_.Canvas().Handle();
        w = picture_.Width();
        h = picture_.Height();
    }
    // Nothing is drawn for an empty picture or one with no size.
    if (!source || w <= 0 || h <= 0) return;
    // Unstretched, the picture keeps its own size at the top-left corner of bounds.
    RECT to{bounds.left, bounds.top, bounds.left + w, bounds.top + h};
    if (stretch_) {
        to = bounds;
    } else if (center_) {
        // E.g. bounds 105 wide and a picture 45 wide gives a shift of (105 - 45) / 2 = 30 pixels;
        // a picture larger than bounds gets a negative shift and is cut off on both sides.
        OffsetRect(&to, (bounds.right - bounds.left - w) / 2, (bounds.bottom - bounds.top - h) / 2);
    }
    const int tw = to.right - to.left, th = to.bottom - to.top;
    if (transparent_) {
        // The bottom-left pixel of the source, at (0, h - 1), is the colour left out.
        TransparentBlt(dc, to.left, to.top, tw, th, source, 0, 0, w, h, GetPixel(source, 0, h - 1));
    } else {
        // COLORONCOLOR drops the eliminated rows and columns when shrinking rather than blending
        // them.
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, to.left, to.top, tw, th, source, 0, 0, w, h, SRCCOPY);
    }
}

TPanel::TPanel(TControl* parent) : TControl(parent, parent) {
    RegisterWindowClass("TPanel");
    // The panel starts 185 by 41 pixels.
    CreateHandle("TPanel", WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, 0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
    outer_ = bevel;
    Invalidate();
}

void TPanel::SetBevelInner(TBevelCut bevel) {
    inner_ = bevel;
    Invalidate();
}

void TPanel::SetBevelEdges(TBevelEdges edges) {
    edges_ = edges;
    Invalidate();
}

void TPanel::SetBorderWidth(int width) {
    borderWidth_ = width;
    Invalidate();
}

void TPanel::SetBorderSingle(bool single) {
    single_ = single;
    Invalidate();
}

void TPanel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Invalidate();
}

void TPanel::PaintWindow(HDC dc) {
    // Each part of the frame shrinks r in turn. E.g. a 185 by 41 client with a single frame gives
    // {1,1,184,40}; a raised outer bevel on all edges gives {2,2,183,39}; a border width of 3
    // gives {5,5,180,36}, and the caption is drawn there.
    RECT r{0, 0, ClientWidth(), ClientHeight()};
    if (single_) {
        FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        InflateRect(&r, -1, -1);
    }
    auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone) return;
        // Either kind of bevel draws a single line, so r shrinks by one pixel on each edge it
        // covers.
        DrawEdge(dc, &r, cut == bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, edges_);
        if (edges_ & beLeft) ++r.left;
        if (edges_ & beTop) ++r.top;
        if (edges_ & beRight) --r.right;
        if (edges_ & beBottom) --r.bottom;
    };
    bevel(outer_);
    InflateRect(&r, -borderWidth_, -borderWidth_);
    bevel(inner_);
    if (Caption().empty()) return;
    GdiObject<HFONT> font = CreateFontHandle(Font());
    SelectedObject selected(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Enabled() ? ColorToRGB(Font().Color) : GetSysColor(COLOR_GRAYTEXT));
    const UINT align = alignment_ == taCenter ? DT_CENTER : alignment_ == taRightJustify ? DT_RIGHT : DT_LEFT;
    // The caption is one line, vertically centred in what is left of r.
    DrawTextA(dc, Caption().c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | align);
}

LRESULT TPanel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The coordinates are cast through short so that positions left of or above the panel come out
    // negative while the mouse is captured.
    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
    case WM_LBUTTONDOWN:
        // The press is taken only when there is a handler and GraphicAt finds nothing at the
        // point; otherwise the message goes on to TControl.
        if (OnClick && !GraphicAt(at, true)) {
            pressed_ = true;
            // With capture, the release reaches the panel even when the mouse has left it.
            SetCapture(Handle());
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if (pressed_) {
            pressed_ = false;
            if (GetCapture() == Handle()) ReleaseCapture();
            RECT r{0, 0, ClientWidth(), ClientHeight()};
            // A release outside the client area cancels the click.
            if (PtInRect(&r, at) && OnClick) OnClick(this);
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        // If capture is taken away, the press is dropped, so the next release fires nothing; the
        // message still goes on to TControl.
        pressed_ = false;
        break;
    default:
        break;
    }
    return TControl::WndProc(message, wParam, lParam);
}

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
    RegisterWindowClass(kTimerClass);
    // The window is message-only (parent HWND_MESSAGE): it is never shown and only receives the
    // timer's messages.
    window_.Create(*this, kTimerClass, "", 0, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr);
    UpdateTimer();
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateTimer();
}

void TTimer::SetInterval(unsigned milliseconds) {
    interval_ = milliseconds;
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    // Killing the timer first makes every change restart it. The timer id is always 1, so a new
    // interval counts from now.
    KillTimer(window_.Handle(), 1);
    // Disabled or with a zero interval, no timer is left running.
    if (enabled_ && interval_ > 0 && !SetTimer(window_.Handle(), 1, interval_, nullptr))
        throw EOutOfResources("Not enough timers available");
}

LRESULT TTimer::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Only WM_TIMER fires the event; all other messages get the window's default handling.
    if (message != WM_TIMER) return window_.Default(message, wParam, lParam);
    if (OnTimer) OnTimer(this);
    return 0;
}

}  // namespace classlib
