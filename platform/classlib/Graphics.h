#pragma once
// TGraphic, the base of every picture the class library holds, and TBitmap, a
// device-independent bitmap (a DIB section, rows top-down) with its canvas.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Canvas.h"
#include "Colors.h"
#include "Exceptions.h"
#include "Handles.h"

namespace classlib {

// A bitmap size that is negative or too large for memory: refused before anything
// is allocated.
class EInvalidGraphicOperation : public Exception {
public:
    using Exception::Exception;
};

// Every bitmap of the suite, 32-bit ones included, stays within these limits.
constexpr int kMaxBitmapSide = 65535;
constexpr long long kMaxBitmapPixels = 1LL << 28;  // 1 GiB of 32-bit pixels

bool BitmapSizeFits(long long width, long long height);

// Readers whose data may leave pixels to a background (skipped by an RLE bitmap,
// outside a GIF's frame) take a picture only when its data sets all but at most
// this many more pixels than it sets: 32 MiB, a 3840 x 2160 screen of background.
// So a file of a few bytes can never claim a huge picture.
constexpr long long kMaxBackgroundPixels = 1LL << 23;
bool BackgroundFits(long long setPixels, long long width, long long height);

// Raises EInvalidGraphicOperation "Invalid bitmap size %d x %d" unless BitmapSizeFits.
void CheckBitmapSize(long long width, long long height);

class TBitmap;

class TGraphic {
public:
    virtual ~TGraphic() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Empty() const { return Width() <= 0 || Height() <= 0; }

    // Raise EFOpenError when the file cannot be read and EInvalidGraphic when its
    // content is not a picture of this kind; the picture is unchanged then.
    virtual void LoadFromFile(const std::string& fileName) = 0;
    // Raises EInvalidGraphicOperation unless the kind can be saved.
    virtual void SaveToFile(const std::string& fileName) const;

    // Takes a copy of another picture; raises EConvertError "Cannot assign a %s to a %s"
    // when this kind cannot hold it.
    virtual void Assign(const TGraphic& source);

    // Draws the picture scaled into rect of the canvas.
    virtual void Draw(TCanvas& canvas, const TRect& rect) const = 0;

    // A raster picture's pixels, so that copies need no drawing pass; nullptr for others.
    virtual const TBitmap* AsBitmap() const { return nullptr; }

    virtual const char* ClassName() const = 0;
};

enum TPixelFormat { pf8bit, pf24bit, pf32bit };
enum TTransparentMode { tmAuto, tmFixed };

class TBitmap : public TGraphic {
public:
    TBitmap();
    TBitmap(int width, int height, TPixelFormat format = pf24bit);
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // The part that both sizes share keeps its pixels; new pixels are black.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, height_); }
    void SetHeight(int height) { SetSize(width_, height); }

    TPixelFormat PixelFormat() const { return format_; }
    // Converts the pixels. Going to pf8bit takes the most frequent 256 colours as the
    // palette (equal colours always get equal indices) and maps the rest to the nearest.
    void SetPixelFormat(TPixelFormat format);
    // pf8bit: the colour of a palette index.
    TColor PaletteColor(int index) const;

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value) { transparent_ = value; }
    TTransparentMode TransparentMode() const { return transparentMode_; }
    void SetTransparentMode(TTransparentMode mode) { transparentMode_ = mode; }
    // tmAuto: the colour of the bottom-left pixel; tmFixed: the colour set.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor color);  // switches to tmFixed

    TCanvas& Canvas() const;
    HBITMAP Handle() const { return bitmap_.get(); }

    // The pixels of a row, top row 0 (rows are 4-byte aligned); after pending GDI drawing.
    void* ScanLine(int row);
    const void* ScanLine(int row) const;
    // A row as 0xAARRGGBB words with alpha 255, whatever the format.
    void ReadRow32(int row, std::uint32_t* out) const;
    // One pixel as 0xAARRGGBB with alpha 255; 0 outside the bitmap.
    std::uint32_t Pixel32(int x, int y) const;

    // Any BMP file (our own bounds-checked reader); the picture becomes pf32bit.
    void LoadFromFile(const std::string& fileName) override;
    // Always a 24-bit BMP file; raises EFCreateError or EWriteError.
    void SaveToFile(const std::string& fileName) const override;

    void Assign(const TGraphic& source) override;
    void Draw(TCanvas& canvas, const TRect& rect) const override;
    const TBitmap* AsBitmap() const override { return this; }
    const char* ClassName() const override { return "TBitmap"; }

    // Exchanges the pictures (size, format, palette, pixels); each bitmap keeps its
    // canvas, device context and transparency settings.
    void SwapPicture(TBitmap& other) noexcept;

private:
    void Allocate(int width, int height, TPixelFormat format, const RGBQUAD* palette, bool keep);
    void SelectIntoDc() const;
    static int BitsOf(TPixelFormat format);

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    TPixelFormat format_ = pf24bit;
    bool transparent_ = false;
    TTransparentMode transparentMode_ = tmAuto;
    TColor transparentColor_ = clDefault;
    std::unique_ptr<RGBQUAD[]> palette_;  // pf8bit: 256 entries
    GdiObject<HBITMAP> bitmap_;
    std::uint8_t* bits_ = nullptr;
    // The DC and canvas are made on first use; a const bitmap still draws from its DC.
    mutable MemoryDc dc_;
    mutable SelectedObject selected_;  // the bitmap in the DC, while there is one
    mutable std::unique_ptr<TCanvas> canvas_;
};

// Where a decoder puts a picture: Allocate is called once, with a size that the
// decoder has checked, and gives the rows of 32-bit pixels (0xAARRGGBB) top-down,
// width pixels apart, to fill.
class TPixelSink {
public:
    virtual ~TPixelSink() = default;
    virtual std::uint32_t* Allocate(int width, int height) = 0;
};

// A sink that makes a pf32bit TBitmap.
class TBitmapSink : public TPixelSink {
public:
    TBitmap Bitmap;
    std::uint32_t* Allocate(int width, int height) override;
};

}  // namespace classlib
