#pragma once
// TCanvas: drawing on a device context with the class library's brush, pen and font.
// The canvas realises its GDI objects when it draws and puts the context's own
// objects back when it lets go of the context.
#include <windows.h>

#include <string>

#include "Colors.h"
#include "Font.h"
#include "Handles.h"

namespace classlib {

using TRect = RECT;
using TPoint = POINT;

inline TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }
inline TRect Bounds(int left, int top, int width, int height) {
    return TRect{left, top, left + width, top + height};
}

enum TBrushStyle { bsSolid, bsClear };
struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
};

class TGraphic;

class TCanvas {
public:
    // The canvas draws on dc but does not own it.
    explicit TCanvas(HDC dc = nullptr);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    HDC Handle() const { return dc_; }
    void SetHandle(HDC dc);

    TFont Font;
    TBrush Brush;
    TPen Pen;

    void FillRect(const TRect& rect);  // with the brush; nothing for bsClear
    void Rectangle(int left, int top, int right, int bottom);
    // A rectangle whose corners are quarters of ellipses of the given size.
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    // The graphic at its own size with its top-left corner at (x, y).
    void Draw(int x, int y, const TGraphic& graphic);
    void StretchDraw(const TRect& rect, const TGraphic& graphic);
    // Copies sourceRect of the other canvas into rect of this one, scaled when the sizes differ.
    void CopyRect(const TRect& rect, const TCanvas& source, const TRect& sourceRect);

    SIZE TextExtent(const std::string& text);
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);
    // Text in the font's colour; the background is the brush colour unless the brush is bsClear.
    void TextOut(int x, int y, const std::string& text);

    TColor Pixel(int x, int y) const;  // -1 outside the drawing surface
    void SetPixel(int x, int y, TColor color);

private:
    HDC RequireHandle() const;
    void RealizeFont();
    void RealizeBrush();
    void RealizePen();
    void ReleaseObjects();

    HDC dc_ = nullptr;
    GdiObject<HFONT> font_;
    GdiObject<HBRUSH> brush_;
    GdiObject<HPEN> pen_;
    TFont fontKey_;
    TBrush brushKey_;
    TPen penKey_;
    // After the objects: the context's own ones are back before ours are freed.
    SelectedObject fontSelected_;
    SelectedObject brushSelected_;
    SelectedObject penSelected_;
};

}  // namespace classlib
