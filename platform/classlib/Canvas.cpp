/*
 * Draw calls realise the brush, pen or font lazily. Each Realize method compares the public Font,
 * Brush or Pen with the key copied when its GDI object was made. Only on a difference does it
 * create a new object, select it through a SelectedObject and replace the old one. Objects and
 * keys stay until SetHandle releases them.
 */
#include "Canvas.h"

#include "Exceptions.h"
#include "FontHandle.h"
#include "Graphics.h"

namespace classlib {

namespace {
bool SameBrush(const TBrush& a, const TBrush& b) { return a.Color == b.Color && a.Style == b.Style; }
bool SamePen(const TPen& a, const TPen& b) {
    return a.Color == b.Color && a.Width == b.Width && a.Style == b.Style;
}
int PenStyleValue(TPenStyle style) {
    switch (style) {
        case psDash: return PS_DASH;
        case psDot: return PS_DOT;
        case psDashDot: return PS_DASHDOT;
        case psDashDotDot: return PS_DASHDOTDOT;
        case psClear: return PS_NULL;
        // psSolid and any unlisted value map to PS_SOLID.
        default: return PS_SOLID;
    }
}
}  // namespace

TCanvas::TCanvas(HDC dc) : dc_(dc) {}

TCanvas::~TCanvas() = default;

void TCanvas::SetHandle(HDC dc) {
    // Setting the same context keeps the current objects selected.
    if (dc == dc_) return;
    // Releasing happens while dc_ is still the old context, so its own objects are restored there
    // before switching.
    ReleaseObjects();
    dc_ = dc;
}

// Puts the context's own objects back before ours are freed.
void TCanvas::ReleaseObjects() {
    fontSelected_.reset();
    brushSelected_.reset();
    penSelected_.reset();
    font_.reset();
    brush_.reset();
    pen_.reset();
}

HDC TCanvas::RequireHandle() const {
    // Every drawing path passes through here, so a canvas without a context throws instead of
    // drawing.
    if (!dc_) throw EInvalidOperation("Canvas does not allow drawing");
    return dc_;
}

void TCanvas::RealizeFont() {
    HDC dc = RequireHandle();
    // A new font is created only when Font differs from the copy taken when the current one was
    // made.
    if (!font_ || Font != fontKey_) {
        GdiObject<HFONT> made = CreateFontHandle(Font, DEFAULT_QUALITY);
        // The new object is selected before the move frees the old one, so the context never holds
        // a freed font.
        fontSelected_.Select(dc, made.get());
        font_ = std::move(made);
        fontKey_ = Font;
    }
    // The text colour is set on every call, even when the font object is reused.
    SetTextColor(dc, ColorToRGB(Font.Color));
}

void TCanvas::RealizeBrush() {
    HDC dc = RequireHandle();
    if (!brush_ || !SameBrush(Brush, brushKey_)) {
        LOGBRUSH lb{};
        // bsClear becomes a BS_NULL brush, so Rectangle and RoundRect leave the interior unfilled.
        lb.lbStyle = Brush.Style == bsClear ? BS_NULL : BS_SOLID;
        lb.lbColor = ColorToRGB(Brush.Color);
        GdiObject<HBRUSH> made(CreateBrushIndirect(&lb));
        // On failure, brush_ and its key are unchanged, so the previous brush stays selected.
        if (!made) throw EOutOfResources("Out of system resources");
        brushSelected_.Select(dc, made.get());
        brush_ = std::move(made);
        brushKey_ = Brush;
    }
}

void TCanvas::RealizePen() {
    HDC dc = RequireHandle();
    if (!pen_ || !SamePen(Pen, penKey_)) {
        GdiObject<HPEN> made(CreatePen(PenStyleValue(Pen.Style), Pen.Width, ColorToRGB(Pen.Color)));
        if (!made) throw EOutOfResources("Out of system resources");
        penSelected_.Select(dc, made.get());
        pen_ = std::move(made);
        penKey_ = Pen;
    }
}

void TCanvas::FillRect(const TRect& rect) {
    RealizeBrush();
    // The brush is still realised for bsClear, keeping the selected brush in step with Brush.
    if (Brush.Style == bsClear) return;
    ::FillRect(dc_, &rect, brush_.get());
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    RealizeBrush();
    RealizePen();
    ::Rectangle(dc_, left, top, right, bottom);
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
    RealizeBrush();
    RealizePen();
    ::RoundRect(dc_, left, top, right, bottom, cornerWidth, cornerHeight);
}

// Moving draws nothing, so the pen is not realised here.
void TCanvas::MoveTo(int x, int y) { MoveToEx(RequireHandle(), x, y, nullptr); }

void TCanvas::LineTo(int x, int y) {
    RealizePen();
    ::LineTo(dc_, x, y);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    if (graphic.Empty()) return;
    graphic.Draw(*this, Bounds(x, y, graphic.Width(), graphic.Height()));
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic& graphic) {
    if (graphic.Empty()) return;
    graphic.Draw(*this, rect);
}

void TCanvas::CopyRect(const TRect& rect, const TCanvas& source, const TRect& sourceRect) {
    HDC dc = RequireHandle();
    HDC src = source.RequireHandle();
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    const int sw = sourceRect.right - sourceRect.left, sh = sourceRect.bottom - sourceRect.top;
    // Equal sizes copy directly. Otherwise the copy is stretched with COLORONCOLOR, which drops
    // rows and columns rather than blending, and the context's previous mode is restored.
    if (w == sw && h == sh) {
        BitBlt(dc, rect.left, rect.top, w, h, src, sourceRect.left, sourceRect.top, SRCCOPY);
    } else {
        const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, rect.left, rect.top, w, h, src, sourceRect.left, sourceRect.top, sw, sh, SRCCOPY);
        SetStretchBltMode(dc, oldMode);
    }
}

SIZE TCanvas::TextExtent(const std::string& text) {
    RealizeFont();
    SIZE size{0, 0};
    GetTextExtentPoint32A(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

int TCanvas::TextWidth(const std::string& text) { return TextExtent(text).cx; }

int TCanvas::TextHeight(const std::string& text) { return TextExtent(text).cy; }

void TCanvas::TextOut(int x, int y, const std::string& text) {
    RealizeFont();
    // With bsClear the cell behind the text is left as it is.
    if (Brush.Style == bsClear) {
        SetBkMode(dc_, TRANSPARENT);
    } else {
        SetBkMode(dc_, OPAQUE);
        SetBkColor(dc_, ColorToRGB(Brush.Color));
    }
    ::TextOutA(dc_, x, y, text.c_str(), static_cast<int>(text.size()));
}

TColor TCanvas::Pixel(int x, int y) const {
    const COLORREF c = GetPixel(RequireHandle(), x, y);
    // GetPixel gives CLR_INVALID for points outside the clipping region, mapped here to -1.
    return c == CLR_INVALID ? -1 : static_cast<TColor>(c);
}

void TCanvas::SetPixel(int x, int y, TColor color) { ::SetPixel(RequireHandle(), x, y, ColorToRGB(color)); }

}  // namespace classlib
