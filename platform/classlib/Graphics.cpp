/*
 * Implements the bitmap size limits and TBitmap on a top-down DIB section. Allocate is the one
 * place that makes a DIB and sets size, stride, format, palette and pixel pointer; it throws
 * before changing anything. SetPixelFormat, Assign and LoadFromFile build a separate TBitmap and
 * exchange pictures with SwapPicture, so a failure leaves the picture as it was. The memory DC and
 * canvas are made on first use, and selected_ keeps whichever DIB the bitmap now holds selected in
 * that DC. Pixels are read as 0xAARRGGBB words whatever the format, and PaletteMapper turns them
 * into 8-bit indices.
 */
#include "Graphics.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "BmpCodec.h"
#include "Files.h"
#include "Strings.h"

namespace classlib {

// The side checks run first, so the product is only computed for sides up to 65535. For example,
// 16384 x 16384 is exactly 2^28 and fits, while 65535 x 65535 (about 4.3e9 pixels) does not.
bool BitmapSizeFits(long long width, long long height) {
    return width >= 0 && height >= 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
           width * height <= kMaxBitmapPixels;
}

bool BackgroundFits(long long setPixels, long long width, long long height) {
    // Background is every pixel that is not set. With 4096 x 4096 = 16,777,216 pixels and none
    // set, the background exceeds 2^23 and is refused. With 4,194,304 set, the background of
    // 12,582,912 equals set plus 2^23 and passes.
    return width * height - setPixels <= setPixels + kMaxBackgroundPixels;
}

void CheckBitmapSize(long long width, long long height) {
    if (!BitmapSizeFits(width, height))
        throw EInvalidGraphicOperation(Format("Invalid bitmap size %lld x %lld", width, height));
}

// The base kind cannot be saved; ClassName gives the derived kind's name in the message.
void TGraphic::SaveToFile(const std::string&) const {
    throw EInvalidGraphicOperation(Format("Cannot save a %s", ClassName()));
}

// Assigning a picture to itself is a no-op; any other source is refused at this level.
void TGraphic::Assign(const TGraphic& source) {
    if (&source == this) return;
    throw EConvertError(Format("Cannot assign a %s to a %s", source.ClassName(), ClassName()));
}

namespace {

// A header followed by a full 256-entry colour table, so it can be passed where a BITMAPINFO is
// expected.
struct DibInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
};

// Colour cube of 6 x 6 x 6 and 40 grey levels: the palette of a new 8-bit bitmap.
void DefaultPalette(RGBQUAD* palette) {
    int n = 0;
    // Channel steps of 51 give 0, 51, ..., 255 and 216 entries; RGBQUAD order is blue, green, red.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette[n++] = RGBQUAD{static_cast<BYTE>(b * 51), static_cast<BYTE>(g * 51),
                                       static_cast<BYTE>(r * 51), 0};
    // The remaining 40 entries are greys with v rounded from i*255/39: i = 0 gives 0, i = 39 gives
    // 9964/39 = 255.
    for (int i = 0; n < 256; ++i, ++n) {
        const BYTE v = static_cast<BYTE>((i * 255 + 19) / 39);
        palette[n] = RGBQUAD{v, v, v, 0};
    }
}

// Builds 0xAARRGGBB with alpha forced to 255.
std::uint32_t QuadToPixel(const RGBQUAD& q) {
    return 0xFF000000u | (static_cast<std::uint32_t>(q.rgbRed) << 16) |
           (static_cast<std::uint32_t>(q.rgbGreen) << 8) | q.rgbBlue;
}

TColor PixelToColor(std::uint32_t p) {
    // Swaps red and blue and drops alpha: 0xFF112233 becomes 0x332211.
    return static_cast<TColor>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
}

int ColorDistance(std::uint32_t a, std::uint32_t b) {
    const int dr = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
    const int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
    const int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
    // Squared RGB distance; at most 3*255^2 = 195075, below the 1 << 30 starting value in Map.
    return dr * dr + dg * dg + db * db;
}

// Maps 32-bit colours to the indices of an 8-bit palette: exact where the palette
// holds the colour, else the nearest entry (remembered per colour).
class PaletteMapper {
public:
    PaletteMapper(const RGBQUAD* palette, int used) : palette_(palette), used_(used) {
        // Walks backwards so that, when a colour appears twice in the palette, the lower index is
        // the one kept.
        for (int i = used - 1; i >= 0; --i) index_[QuadToPixel(palette[i]) & 0xFFFFFF] = static_cast<BYTE>(i);
    }
    BYTE Map(std::uint32_t pixel) {
        // Alpha is ignored. A colour not in the table costs one linear scan, then its result is
        // cached. The strict < keeps the lowest index on equal distances.
        pixel &= 0xFFFFFF;
        auto it = index_.find(pixel);
        if (it != index_.end()) return it->second;
        int best = 0, bestDistance = 1 << 30;
        for (int i = 0; i < used_; ++i) {
            const int d = ColorDistance(pixel, QuadToPixel(palette_[i]));
            if (d < bestDistance) bestDistance = d, best = i;
        }
        index_.emplace(pixel, static_cast<BYTE>(best));
        return static_cast<BYTE>(best);
    }

private:
    const RGBQUAD* palette_;
    int used_;
    std::unordered_map<std::uint32_t, BYTE> index_;
};

}  // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height, TPixelFormat format) {
    // The format is set first so that SetSize allocates in it; for 0 x 0, SetSize does nothing.
    SetPixelFormat(format);
    SetSize(width, height);
}

TBitmap::~TBitmap() = default;

int TBitmap::BitsOf(TPixelFormat format) {
    switch (format) {
        case pf8bit: return 8;
        case pf32bit: return 32;
        // Any other format value counts as 24 bits.
        default: return 24;
    }
}

void TBitmap::SwapPicture(TBitmap& other) noexcept {
    if (&other == this) return;
    // A bitmap can be selected into one DC at a time: both let go first.
    selected_.reset();
    other.selected_.reset();
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(stride_, other.stride_);
    std::swap(format_, other.format_);
    std::swap(palette_, other.palette_);
    std::swap(bitmap_, other.bitmap_);
    std::swap(bits_, other.bits_);
    if (dc_ && bitmap_) selected_.Select(dc_.get(), bitmap_.get());
    if (other.dc_ && other.bitmap_) other.selected_.Select(other.dc_.get(), other.bitmap_.get());
}

// Makes the DIB of the given size and format; with keep, the part both sizes share is
// copied from the current pixels (same format). Nothing changes when it fails.
void TBitmap::Allocate(int width, int height, TPixelFormat format, const RGBQUAD* palette, bool keep) {
    CheckBitmapSize(width, height);
    const int bits = BitsOf(format);
    // Rows are padded to 4 bytes. For example, width 3 at 24 bits is 72 bits, (72+31)/32 = 3
    // words, 12 bytes; width 5 at 8 bits is 8 bytes.
    const long long stride = ((static_cast<long long>(width) * bits + 31) / 32) * 4;
    GdiObject<HBITMAP> made;
    std::uint8_t* newBits = nullptr;
    // A zero width or height makes no DIB, so bitmap_ and bits_ become null.
    if (width > 0 && height > 0) {
        DibInfo info{};
        info.header.biSize = sizeof(BITMAPINFOHEADER);
        info.header.biWidth = width;
        info.header.biHeight = -height;  // top-down: row 0 is the top row
        info.header.biPlanes = 1;
        info.header.biBitCount = static_cast<WORD>(bits);
        info.header.biCompression = BI_RGB;
        if (format == pf8bit) {
            info.header.biClrUsed = 256;
            // For pf8bit, palette must point to 256 entries; for other formats it is not read.
            std::memcpy(info.colors, palette, sizeof(info.colors));
        }
        void* p = nullptr;
        made.reset(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &p,
                                    nullptr, 0));
        // The throw happens before any member changes.
        if (!made || !p) throw EOutOfResources("Out of system resources");
        // A new DIB section's memory comes zeroed from the system: new pixels are black.
        newBits = static_cast<std::uint8_t*>(p);
        if (keep && bits_) {
            // Pending GDI drawing reaches the old pixels before they are copied.
            GdiFlush();
            const int rows = std::min(height, height_);
            // Only pixel bytes are copied, not row padding; keep assumes the current format is the
            // same.
            const size_t bytes = static_cast<size_t>(std::min(width, width_)) * bits / 8;
            for (int y = 0; y < rows; ++y)
                std::memcpy(newBits + static_cast<size_t>(y) * stride,
                            bits_ + static_cast<size_t>(y) * stride_, bytes);
        }
    }
    if (format == pf8bit) {
        if (!palette_) palette_.reset(new RGBQUAD[256]);
        // The copy is skipped when the caller passes this bitmap's own palette.
        if (palette != palette_.get()) std::memcpy(palette_.get(), palette, 256 * sizeof(RGBQUAD));
    } else {
        palette_.reset();
    }
    // The DC lets go of the old bitmap before it is freed.
    if (made && dc_) selected_.Select(dc_.get(), made.get());
    else selected_.reset();
    bitmap_ = std::move(made);
    width_ = width;
    height_ = height;
    // Cannot overflow int, since 65535 pixels * 32 bits is at most 262140 bytes.
    stride_ = static_cast<int>(stride);
    format_ = format;
    bits_ = newBits;
}

void TBitmap::SelectIntoDc() const {
    // Const through the mutable members. With no bitmap yet, the DC stays empty until Allocate
    // selects one.
    if (dc_) return;
    MemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc) throw EOutOfResources("Out of system resources");
    if (bitmap_) selected_.Select(dc.get(), bitmap_.get());
    dc_ = std::move(dc);
}

TCanvas& TBitmap::Canvas() const {
    SelectIntoDc();
    // The canvas keeps dc_'s handle. SwapPicture never replaces dc_, so the canvas stays bound
    // across picture changes.
    if (!canvas_) canvas_.reset(new TCanvas(dc_.get()));
    return *canvas_;
}

void TBitmap::SetSize(int width, int height) {
    // Equal sizes skip reallocation. An 8-bit bitmap without a palette gets the default one; for
    // other formats the local array is not used.
    if (width == width_ && height == height_) return;
    RGBQUAD palette[256];
    if (format_ == pf8bit) {
        if (palette_) std::memcpy(palette, palette_.get(), sizeof(palette));
        else DefaultPalette(palette);
    }
    Allocate(width, height, format_, palette, true);
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
    // The same format converts nothing; it only ensures that an 8-bit bitmap has a palette.
    if (format == format_) {
        if (format == pf8bit && !palette_) {
            palette_.reset(new RGBQUAD[256]);
            DefaultPalette(palette_.get());
        }
        return;
    }
    RGBQUAD palette[256];
    // Entries past the used colours stay black so the DIB's colour table is fully defined.
    std::memset(palette, 0, sizeof(palette));
    std::unique_ptr<PaletteMapper> mapper;
    if (format == pf8bit) {
        if (!bits_) {
            DefaultPalette(palette);
        } else {
            // The most frequent colours first; ties by colour value, so the palette
            // depends on the picture alone.
            std::unordered_map<std::uint32_t, std::uint32_t> counts;
            std::vector<std::uint32_t> row(width_);
            for (int y = 0; y < height_; ++y) {
                ReadRow32(y, row.data());
                for (std::uint32_t p : row) ++counts[p & 0xFFFFFF];
            }
            std::vector<std::pair<std::uint32_t, std::uint32_t>> byCount(counts.begin(), counts.end());
            // The sort does not depend on the unordered_map's iteration order, so equal pictures
            // give equal palettes.
            std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
                return a.second != b.second ? a.second > b.second : a.first < b.first;
            });
            const int used = static_cast<int>(std::min<size_t>(256, byCount.size()));
            for (int i = 0; i < used; ++i) {
                const std::uint32_t c = byCount[i].first;
                // Unpacks 0xRRGGBB into blue, green, red order.
                palette[i] = RGBQUAD{static_cast<BYTE>(c & 0xFF), static_cast<BYTE>((c >> 8) & 0xFF),
                                     static_cast<BYTE>((c >> 16) & 0xFF), 0};
            }
            // The mapper points at the local palette, which lives until the function returns.
            mapper.reset(new PaletteMapper(palette, used));
        }
    }
    if (!bits_) {
        Allocate(width_, height_, format, palette, false);
        return;
    }
    // Converting into a separate bitmap leaves this one unchanged if an allocation throws;
    // transparency settings survive the swap.
    TBitmap converted;
    converted.Allocate(width_, height_, format, palette, false);
    std::vector<std::uint32_t> row(width_);
    for (int y = 0; y < height_; ++y) {
        ReadRow32(y, row.data());
        std::uint8_t* out = converted.bits_ + static_cast<size_t>(y) * converted.stride_;
        switch (format) {
            case pf8bit:
                // The mapper exists here, because bits_ is non-null.
                for (int x = 0; x < width_; ++x) out[x] = mapper->Map(row[x]);
                break;
            case pf24bit:
                for (int x = 0; x < width_; ++x) {
                    // 24-bit rows store blue, green, red bytes.
                    out[3 * x] = static_cast<std::uint8_t>(row[x]);
                    out[3 * x + 1] = static_cast<std::uint8_t>(row[x] >> 8);
                    out[3 * x + 2] = static_cast<std::uint8_t>(row[x] >> 16);
                }
                break;
            case pf32bit:
                std::memcpy(out, row.data(), static_cast<size_t>(width_) * 4);
                break;
        }
    }
    SwapPicture(converted);
}

TColor TBitmap::PaletteColor(int index) const {
    // Any other format, a missing palette or an index outside 0..255 gives clBlack rather than
    // throwing.
    if (format_ != pf8bit || !palette_ || index < 0 || index > 255) return clBlack;
    return PixelToColor(QuadToPixel(palette_[index]));
}

void* TBitmap::ScanLine(int row) {
    // Throws for an empty bitmap. GdiFlush makes canvas drawing complete before the caller touches
    // the bytes.
    if (!bits_ || row < 0 || row >= height_) throw EInvalidGraphicOperation("Scan line index out of range");
    GdiFlush();
    return bits_ + static_cast<size_t>(row) * stride_;
}

// Reuses the non-const version, which changes no member.
const void* TBitmap::ScanLine(int row) const { return const_cast<TBitmap*>(this)->ScanLine(row); }

void TBitmap::ReadRow32(int row, std::uint32_t* out) const {
    const std::uint8_t* in = static_cast<const std::uint8_t*>(ScanLine(row));
    switch (format_) {
        case pf8bit:
            for (int x = 0; x < width_; ++x) out[x] = QuadToPixel(palette_[in[x]]);
            break;
        case pf24bit:
            for (int x = 0; x < width_; ++x)
                out[x] = 0xFF000000u | (static_cast<std::uint32_t>(in[3 * x + 2]) << 16) |
                         (static_cast<std::uint32_t>(in[3 * x + 1]) << 8) | in[3 * x];
            break;
        case pf32bit: {
            const std::uint32_t* p = reinterpret_cast<const std::uint32_t*>(in);
            // Whatever alpha the 32-bit row holds is replaced by 255.
            for (int x = 0; x < width_; ++x) out[x] = p[x] | 0xFF000000u;
            break;
        }
    }
}

std::uint32_t TBitmap::Pixel32(int x, int y) const {
    // Returning 0 is distinguishable from any pixel inside, since those all carry alpha 255.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const std::uint8_t* in = static_cast<const std::uint8_t*>(ScanLine(y));
    switch (format_) {
        case pf8bit: return QuadToPixel(palette_[in[x]]);
        case pf24bit:
            return 0xFF000000u | (static_cast<std::uint32_t>(in[3 * x + 2]) << 16) |
                   (static_cast<std::uint32_t>(in[3 * x + 1]) << 8) | in[3 * x];
        default: return reinterpret_cast<const std::uint32_t*>(in)[x] | 0xFF000000u;
    }
}

TColor TBitmap::TransparentColor() const {
    if (transparentMode_ == tmFixed) return transparentColor_;
    if (width_ <= 0 || height_ <= 0) return clBlack;
    // The bottom-left pixel is row height_ - 1, because row 0 is the top.
    return PixelToColor(Pixel32(0, height_ - 1));
}

void TBitmap::SetTransparentColor(TColor color) {
    transparentColor_ = color;
    transparentMode_ = tmFixed;
}

void TBitmap::LoadFromFile(const std::string& fileName) {
    // Decodes into a temporary so that a read or format error leaves this picture as it was;
    // transparency settings are kept.
    const std::string bytes = ReadFileBytes(fileName);
    TBitmap loaded;
    LoadBmp(bytes, loaded);
    SwapPicture(loaded);
}

void TBitmap::SaveToFile(const std::string& fileName) const { SaveBmp24(*this, fileName); }

void TBitmap::Assign(const TGraphic& source) {
    if (&source == this) return;
    TBitmap copy;
    if (const TBitmap* b = source.AsBitmap()) {
        // Also covers a different source object whose pixels are this bitmap.
        if (b == this) return;
        RGBQUAD palette[256];
        if (b->format_ == pf8bit) std::memcpy(palette, b->palette_.get(), sizeof(palette));
        copy.Allocate(b->width_, b->height_, b->format_, palette, false);
        if (b->bits_) {
            GdiFlush();
            // Same width and format give the same stride, so one copy moves all rows, padding
            // included.
            std::memcpy(copy.bits_, b->bits_, static_cast<size_t>(b->stride_) * b->height_);
        }
        SwapPicture(copy);
        // Unlike SwapPicture, Assign copies the transparency settings too.
        transparent_ = b->transparent_;
        transparentMode_ = b->transparentMode_;
        transparentColor_ = b->transparentColor_;
        return;
    }
    // Other pictures are drawn at their own size over white.
    copy.Allocate(source.Width(), source.Height(), pf24bit, nullptr, false);
    if (!copy.Empty()) {
        TCanvas& canvas = copy.Canvas();
        canvas.Brush.Color = clWhite;
        canvas.Brush.Style = bsSolid;
        canvas.FillRect(Bounds(0, 0, copy.width_, copy.height_));
        source.Draw(canvas, Bounds(0, 0, copy.width_, copy.height_));
    }
    SwapPicture(copy);
    transparent_ = false;
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) const {
    HDC target = canvas.Handle();
    // A canvas without a handle raises an error, while an empty bitmap simply draws nothing.
    if (!target) throw EInvalidOperation("Canvas does not allow drawing");
    if (!bits_) return;
    SelectIntoDc();
    HDC source = dc_.get();
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    if (transparent_) {
        // The stretch and the colour key are handled in one call.
        TransparentBlt(target, rect.left, rect.top, w, h, source, 0, 0, width_, height_,
                       ColorToRGB(TransparentColor()));
    } else if (w == width_ && h == height_) {
        BitBlt(target, rect.left, rect.top, w, h, source, 0, 0, SRCCOPY);
    } else {
        // COLORONCOLOR drops rows and columns without blending; the canvas's previous mode is
        // restored after the stretch.
        const int oldMode = SetStretchBltMode(target, COLORONCOLOR);
        StretchBlt(target, rect.left, rect.top, w, h, source, 0, 0, width_, height_, SRCCOPY);
        SetStretchBltMode(target, oldMode);
    }
}

std::uint32_t* TBitmapSink::Allocate(int width, int height) {
    // SetSize runs CheckBitmapSize and throws on an invalid size. The swap keeps Bitmap's DC and
    // canvas. A 32-bit stride is width*4, so row 0's pointer gives rows exactly width pixels
    // apart.
    TBitmap made;
    made.SetPixelFormat(pf32bit);
    made.SetSize(width, height);
    Bitmap.SwapPicture(made);
    return Bitmap.Empty() ? nullptr : static_cast<std::uint32_t*>(Bitmap.ScanLine(0));
}

}  // namespace classlib
