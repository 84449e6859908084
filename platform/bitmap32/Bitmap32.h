#pragma once
// TBitmap32: a 32-bit bitmap in memory with opaque and blended drawing, master
// alpha, nearest and bilinear stretching and anti-aliased text. A pixel is
// 0xAARRGGBB (alpha 255 is opaque); rows run top-down, width pixels apart.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Colors.h"
#include "Font.h"
#include "Graphics.h"

namespace bitmap32 {

using TColor32 = std::uint32_t;

constexpr TColor32 clBlack32 = 0xFF000000u;
constexpr TColor32 clWhite32 = 0xFFFFFFFFu;

// The class library's colour (system colours resolved) as an opaque pixel.
TColor32 Color32(classlib::TColor color);
constexpr TColor32 Color32(int red, int green, int blue, int alpha = 255) {
    return (static_cast<TColor32>(alpha & 0xFF) << 24) | (static_cast<TColor32>(red & 0xFF) << 16) |
           (static_cast<TColor32>(green & 0xFF) << 8) | static_cast<TColor32>(blue & 0xFF);
}
// A pixel's colour without its alpha in the class library's form.
classlib::TColor WinColor(TColor32 color);
constexpr int AlphaComponent(TColor32 c) { return static_cast<int>(c >> 24); }
constexpr int RedComponent(TColor32 c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr int GreenComponent(TColor32 c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueComponent(TColor32 c) { return static_cast<int>(c & 0xFF); }

// How a bitmap is put onto another when it is the source of Draw.
enum TDrawMode {
    dmOpaque,  // pixels are copied, alpha included
    dmBlend    // pixels are laid over by their alpha times the master alpha
};
enum TStretchFilter { sfNearest, sfLinear };

class TBitmap32 {
public:
    TBitmap32() = default;
    TBitmap32(int width, int height);
    TBitmap32(const TBitmap32&) = delete;
    TBitmap32& operator=(const TBitmap32&) = delete;
    TBitmap32(TBitmap32&&) noexcept = default;
    TBitmap32& operator=(TBitmap32&&) noexcept = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    classlib::TRect BoundsRect() const { return classlib::Rect(0, 0, width_, height_); }

    // The same size keeps every pixel (work in place relies on it); any other size
    // gives a bitmap of pixels 0. A negative size or one beyond the limits of
    // classlib::CheckBitmapSize raises EInvalidGraphicOperation, and memory that
    // cannot be had raises EOutOfResources; the bitmap is unchanged then.
    void SetSize(int width, int height);

    TColor32* Bits() { return bits_.get(); }
    const TColor32* Bits() const { return bits_.get(); }
    TColor32* ScanLine(int row) { return bits_.get() + static_cast<size_t>(row) * width_; }
    const TColor32* ScanLine(int row) const { return bits_.get() + static_cast<size_t>(row) * width_; }
    TColor32 Pixel(int x, int y) const;             // 0 outside the bitmap
    void SetPixel(int x, int y, TColor32 color);    // nothing outside the bitmap

    void Clear(TColor32 color);
    // Opaque fill of (left, top)-(right, bottom), clipped to the bitmap.
    void FillRect(int left, int top, int right, int bottom, TColor32 color);
    void ResetAlpha(std::uint8_t alpha = 255);

    TDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(TDrawMode mode) { drawMode_ = mode; }
    int MasterAlpha() const { return masterAlpha_; }
    void SetMasterAlpha(int alpha);  // clamped to 0..255
    TStretchFilter StretchFilter() const { return filter_; }
    void SetStretchFilter(TStretchFilter filter) { filter_ = filter; }

    // The font of RenderText and the text measures.
    classlib::TFont Font;

    // Draws source onto this bitmap by the source's draw mode, master alpha and
    // stretch filter, clipped to this bitmap (offsets may be negative). A source
    // rectangle is cut to the source. Equal sizes map pixel to pixel without the
    // filter. The source may be this bitmap itself.
    void Draw(int x, int y, const TBitmap32& source);
    void Draw(int x, int y, const classlib::TRect& sourceRect, const TBitmap32& source);
    void Draw(const classlib::TRect& rect, const classlib::TRect& sourceRect, const TBitmap32& source);

    SIZE TextExtent(const std::string& text) const;
    int TextWidth(const std::string& text) const { return TextExtent(text).cx; }
    int TextHeight(const std::string& text) const { return TextExtent(text).cy; }
    // One line of text in Font with its cell's top-left corner at (x, y), laid over
    // the pixels through a coverage mask in the colour's alpha. aaLevel 0 draws
    // without anti-aliasing; 1 and above draw anti-aliased. Only pixels under the
    // glyphs change.
    void RenderText(int x, int y, const std::string& text, int aaLevel, TColor32 color);

    // Exchanges pixels and sizes; each bitmap keeps its draw settings and font.
    void SwapPixels(TBitmap32& other) noexcept;

    // Pixels, draw settings and font.
    void Assign(const TBitmap32& source);
    // The picture's pixels with alpha 255 (other pictures drawn over white first).
    void Assign(const classlib::TGraphic& source);
    // The pixels into a pf32bit class-library bitmap (its canvas and settings stay).
    void AssignTo(classlib::TBitmap& target) const;
    // The pixels as a 24-bit BMP file, written straight from this bitmap (as
    // classlib::SaveBmp24 writes a class-library bitmap, the same bytes).
    void SaveToBmpFile(const std::string& fileName) const;

private:
    struct FreeDeleter {
        void operator()(TColor32* p) const { std::free(p); }
    };

    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<TColor32[], FreeDeleter> bits_;
    TDrawMode drawMode_ = dmOpaque;
    int masterAlpha_ = 255;
    TStretchFilter filter_ = sfNearest;
};

// A picture put into a rectangle of a bitmap row by row as it arrives (from a
// decoder), with nearest-neighbour scaling, clipped to the bitmap: each pixel gets
// the source pixel, alpha included, that Draw with the nearest filter in opaque
// mode takes for it from the whole picture. Source rows that no pixel takes are
// passed over; a row that several take is mapped once and copied.
class TNearestRowPlacer {
public:
    TNearestRowPlacer(TBitmap32& target, const classlib::TRect& rect, int sourceWidth, int sourceHeight);
    // The part of the source that reaches the bitmap, and the part of the bitmap
    // that it covers (both empty when nothing shows).
    const classlib::TRect& SourcePart() const { return sourcePart_; }
    const classlib::TRect& Covered() const { return covered_; }
    // Source row y, rows in order; pixels holds the source columns from left on
    // (at least those of SourcePart).
    void PutRow(int y, const TColor32* pixels, int left);

private:
    TBitmap32& target_;
    classlib::TRect sourcePart_{0, 0, 0, 0}, covered_{0, 0, 0, 0};
    std::vector<int> columns_;  // the source column of each covered column
    std::vector<int> rows_;     // the source row of each covered row
    size_t next_ = 0;           // the first covered row not yet written
};

// A sink that decoders fill directly, with no copy of the picture.
class TBitmap32Sink : public classlib::TPixelSink {
public:
    TBitmap32 Bitmap;
    std::uint32_t* Allocate(int width, int height) override {
        Bitmap.SetSize(width, height);
        return Bitmap.Bits();
    }
};

}  // namespace bitmap32
