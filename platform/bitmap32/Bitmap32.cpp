#include "Bitmap32.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "BmpCodec.h"
#include "Exceptions.h"
#include "FontHandle.h"
#include "Handles.h"

namespace bitmap32 {

using classlib::TRect;

TColor32 Color32(classlib::TColor color) {
    const std::uint32_t rgb = classlib::ColorToRGB(color);
    return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

classlib::TColor WinColor(TColor32 color) {
    return static_cast<classlib::TColor>(((color >> 16) & 0xFF) | (color & 0xFF00) | ((color & 0xFF) << 16));
}

namespace {

// Exact rounding of v / 255 for v up to 65535.
inline unsigned Div255(unsigned v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

// fg over bg with coverage a (0..255): colour channels mixed, alpha composed. No
// branches (coverage 0 gives bg, 255 gives fg with alpha 255 all the same), so that
// loops of it become vector code.
inline TColor32 Over(TColor32 fg, TColor32 bg, unsigned a) {
    const unsigned ia = 255 - a;
    const unsigned r = Div255(((fg >> 16) & 0xFF) * a + ((bg >> 16) & 0xFF) * ia);
    const unsigned g = Div255(((fg >> 8) & 0xFF) * a + ((bg >> 8) & 0xFF) * ia);
    const unsigned b = Div255((fg & 0xFF) * a + (bg & 0xFF) * ia);
    const unsigned al = a + Div255((bg >> 24) * ia);
    return (al << 24) | (r << 16) | (g << 8) | b;
}

// Opaque source pixels over the row with one opacity for all: every byte is
// source x a + destination x (255 - a), the alpha bytes too (a source alpha of 255
// composes to what Over gives). One loop over the bytes, which the compiler turns
// into vector code.
void BlendRowConstant(TColor32* row, const TColor32* source, size_t count, unsigned a) {
    std::uint8_t* out = reinterpret_cast<std::uint8_t*>(row);
    const std::uint8_t* in = reinterpret_cast<const std::uint8_t*>(source);
    // Div255 in 16 bits (255 x 255 + 128 and its rounding step stay below 65536), so
    // that eight bytes go through one vector multiply.
    const std::uint16_t wa = static_cast<std::uint16_t>(a), wi = static_cast<std::uint16_t>(255 - a);
    for (size_t i = 0; i < count * 4; ++i) {
        const std::uint16_t v = static_cast<std::uint16_t>(in[i] * wa + out[i] * wi + 128);
        out[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(v + (v >> 8)) >> 8);
    }
}

bool AllOpaque(const TColor32* pixels, size_t count) {
    TColor32 all = 0xFF000000u;
    for (size_t i = 0; i < count; ++i) all &= pixels[i];
    return (all >> 24) == 0xFF;
}

// a + (b - a) * w / 256 on all four channels at once (two per 32-bit product).
inline TColor32 Lerp(TColor32 a, TColor32 b, unsigned w) {
    const unsigned iw = 256 - w;
    const TColor32 rb = (((a & 0xFF00FFu) * iw + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const TColor32 ag = (((a >> 8) & 0xFF00FFu) * iw + ((b >> 8) & 0xFF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

// The two resampled source rows mixed by the row weight wy (0..256) and laid over the
// destination row by each pixel's alpha times master: Over(Lerp(h0, h1, wy), out,
// Div255(alpha x master)) for every pixel, two pixels at a time in 16-bit lanes,
// where every product and sum stays below 65536. The same values as the scalar
// formulas, which take the odd last pixel.
void BlendRowLinear(TColor32* out, const TColor32* h0, const TColor32* h1, int count, unsigned wy, unsigned master) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i w1 = _mm_set1_epi16(static_cast<short>(wy)), w0 = _mm_set1_epi16(static_cast<short>(256 - wy));
    const __m128i m = _mm_set1_epi16(static_cast<short>(master));
    const __m128i c128 = _mm_set1_epi16(128), c255 = _mm_set1_epi16(255);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const auto div255 = [&](__m128i v) {
        v = _mm_add_epi16(v, c128);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    int c = 0;
    for (; c + 2 <= count; c += 2) {
        const __m128i a = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(h0 + c)), zero);
        const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(h1 + c)), zero);
        const __m128i o = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(out + c)), zero);
        __m128i p = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, w0), _mm_mullo_epi16(b, w1)), 8);
        // Each pixel's opacity in all four of its lanes.
        __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xFF), 0xFF);
        alpha = div255(_mm_mullo_epi16(alpha, m));
        // With the source's alpha lanes at 255, the same mix gives the composed alpha.
        p = _mm_or_si128(_mm_andnot_si128(alphaLanes, p), alphaLanes);
        const __m128i mixed = div255(_mm_add_epi16(_mm_mullo_epi16(p, alpha), _mm_mullo_epi16(o, _mm_sub_epi16(c255, alpha))));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + c), _mm_packus_epi16(mixed, zero));
    }
    for (; c < count; ++c) {
        const TColor32 p = Lerp(h0[c], h1[c], wy);
        out[c] = Over(p, out[c], Div255((p >> 24) * master));
    }
}

// Source positions of the visible destination columns (or rows): for each, the
// first and second source index and the weight of the second (0..256).
struct Axis {
    std::vector<int> i0, i1;
    std::vector<unsigned> w;
};

void BuildAxis(Axis& axis, int first, int count, int dstSize, int srcStart, int srcSize, bool linear) {
    axis.i0.resize(count);
    axis.i1.resize(count);
    axis.w.assign(count, 0);
    for (int k = 0; k < count; ++k) {
        const long long d = first + k;  // offset inside the destination rectangle
        if (dstSize == srcSize) {
            axis.i0[k] = axis.i1[k] = srcStart + static_cast<int>(d);
        } else if (!linear) {
            axis.i0[k] = axis.i1[k] = srcStart + static_cast<int>(((2 * d + 1) * srcSize) / (2LL * dstSize));
        } else {
            // Pixel centres meet: position = (d + 0.5) * src / dst - 0.5, in 1/256 pixels.
            long long pos = ((2 * d + 1) * srcSize * 256) / (2LL * dstSize) - 128;
            if (pos < 0) pos = 0;
            int i = static_cast<int>(pos >> 8);
            unsigned w = static_cast<unsigned>(pos & 255);
            if (i >= srcSize - 1) i = srcSize - 1, w = 0;
            axis.i0[k] = srcStart + i;
            axis.i1[k] = srcStart + std::min(i + 1, srcSize - 1);
            axis.w[k] = w;
        }
    }
}

// Source rows resampled along x for the visible columns, each row once however many
// destination rows take it: two slots, as bilinear rows need at most two at a time.
class ResampledRows {
public:
    ResampledRows(const TColor32* src, int srcWidth, const Axis& ax, int cols)
        : src_(src), srcWidth_(srcWidth), ax_(ax), cols_(cols) {
        for (auto& slot : slots_) slot.resize(static_cast<size_t>(cols));
    }
    // Row i resampled, kept beside the row given as keep.
    const TColor32* Get(int i, int keep) {
        for (int k = 0; k < 2; ++k)
            if (rows_[k] == i) return slots_[k].data();
        const int k = rows_[0] == keep ? 1 : 0;
        const TColor32* s = src_ + static_cast<size_t>(i) * srcWidth_;
        TColor32* out = slots_[k].data();
        for (int c = 0; c < cols_; ++c) out[c] = Lerp(s[ax_.i0[c]], s[ax_.i1[c]], ax_.w[c]);
        rows_[k] = i;
        return out;
    }

private:
    const TColor32* src_;
    int srcWidth_;
    const Axis& ax_;
    int cols_;
    std::vector<TColor32> slots_[2];
    int rows_[2] = {-1, -1};
};

template <bool Linear, bool Blend>
void DrawRows(TColor32* dst, int dstWidth, int x0, int y0, int cols, int rows, const TColor32* src,
              int srcWidth, const Axis& ax, const Axis& ay, unsigned master) {
    if (Linear) {
        ResampledRows resampled(src, srcWidth, ax, cols);
        for (int r = 0; r < rows; ++r) {
            TColor32* out = dst + static_cast<size_t>(y0 + r) * dstWidth + x0;
            const TColor32* h0 = resampled.Get(ay.i0[r], -1);
            const TColor32* h1 = resampled.Get(ay.i1[r], ay.i0[r]);
            const unsigned wy = ay.w[r];
            if (Blend) {
                BlendRowLinear(out, h0, h1, cols, wy, master);
                continue;
            }
            for (int c = 0; c < cols; ++c) out[c] = Lerp(h0[c], h1[c], wy);
        }
        return;
    }
    // Pixel to pixel along x: the source columns follow one another (a nearest axis
    // steps by the same one or two amounts all along, so its ends tell).
    const bool straight = cols > 0 && ax.i0[cols - 1] - ax.i0[0] == cols - 1;
    for (int r = 0; r < rows; ++r) {
        TColor32* out = dst + static_cast<size_t>(y0 + r) * dstWidth + x0;
        const TColor32* s0 = src + static_cast<size_t>(ay.i0[r]) * srcWidth;
        if (straight) {
            const TColor32* in = s0 + ax.i0[0];
            if (!Blend)
                std::memcpy(out, in, static_cast<size_t>(cols) * sizeof *out);
            else if (AllOpaque(in, static_cast<size_t>(cols)))
                BlendRowConstant(out, in, static_cast<size_t>(cols), master);
            else
                for (int c = 0; c < cols; ++c) out[c] = Over(in[c], out[c], Div255((in[c] >> 24) * master));
            continue;
        }
        for (int c = 0; c < cols; ++c) {
            const TColor32 p = s0[ax.i0[c]];
            if (Blend)
                out[c] = Over(p, out[c], Div255((p >> 24) * master));
            else
                out[c] = p;
        }
    }
}

bool Intersect(TRect& r, const TRect& bounds) {
    r.left = std::max(r.left, bounds.left);
    r.top = std::max(r.top, bounds.top);
    r.right = std::min(r.right, bounds.right);
    r.bottom = std::min(r.bottom, bounds.bottom);
    return r.left < r.right && r.top < r.bottom;
}

}  // namespace

TBitmap32::TBitmap32(int width, int height) { SetSize(width, height); }

void TBitmap32::SetSize(int width, int height) {
    if (width == width_ && height == height_) return;
    classlib::CheckBitmapSize(width, height);
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::unique_ptr<TColor32[], FreeDeleter> bits;
    if (count > 0) {
        bits.reset(static_cast<TColor32*>(std::calloc(count, sizeof(TColor32))));
        if (!bits) throw classlib::EOutOfResources("Out of memory while creating a bitmap");
    }
    bits_ = std::move(bits);
    width_ = width;
    height_ = height;
}

TColor32 TBitmap32::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return ScanLine(y)[x];
}

void TBitmap32::SetPixel(int x, int y, TColor32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    ScanLine(y)[x] = color;
}

void TBitmap32::Clear(TColor32 color) {
    std::fill_n(bits_.get(), static_cast<size_t>(width_) * height_, color);
}

void TBitmap32::FillRect(int left, int top, int right, int bottom, TColor32 color) {
    TRect r = classlib::Rect(left, top, right, bottom);
    if (!Intersect(r, BoundsRect())) return;
    for (int y = r.top; y < r.bottom; ++y) std::fill(ScanLine(y) + r.left, ScanLine(y) + r.right, color);
}

void TBitmap32::ResetAlpha(std::uint8_t alpha) {
    const TColor32 a = static_cast<TColor32>(alpha) << 24;
    TColor32* p = bits_.get();
    const size_t n = static_cast<size_t>(width_) * height_;
    for (size_t i = 0; i < n; ++i) p[i] = (p[i] & 0xFFFFFFu) | a;
}

void TBitmap32::SetMasterAlpha(int alpha) { masterAlpha_ = std::clamp(alpha, 0, 255); }

void TBitmap32::Draw(int x, int y, const TBitmap32& source) {
    Draw(x, y, source.BoundsRect(), source);
}

void TBitmap32::Draw(int x, int y, const TRect& sourceRect, const TBitmap32& source) {
    TRect s = sourceRect;
    if (!Intersect(s, source.BoundsRect())) return;
    // What the cut takes off the source moves the destination with it.
    x += s.left - sourceRect.left;
    y += s.top - sourceRect.top;
    Draw(classlib::Bounds(x, y, s.right - s.left, s.bottom - s.top), s, source);
}

void TBitmap32::Draw(const TRect& rect, const TRect& sourceRect, const TBitmap32& source) {
    TRect s = sourceRect;
    if (!Intersect(s, source.BoundsRect())) return;
    const int dw = rect.right - rect.left, dh = rect.bottom - rect.top;
    const int sw = s.right - s.left, sh = s.bottom - s.top;
    if (dw <= 0 || dh <= 0) return;
    TRect visible = rect;
    if (!Intersect(visible, BoundsRect())) return;
    if (source.drawMode_ == dmBlend && source.masterAlpha_ == 0) return;

    const bool samePlace = dw == sw && dh == sh && rect.left == s.left && rect.top == s.top;
    if (&source == this && !samePlace) {
        // Drawing a bitmap onto itself elsewhere reads from a copy of the source part.
        TBitmap32 copy(sw, sh);
        for (int r = 0; r < sh; ++r)
            std::memcpy(copy.ScanLine(r), ScanLine(s.top + r) + s.left, static_cast<size_t>(sw) * 4);
        copy.drawMode_ = drawMode_;
        copy.masterAlpha_ = masterAlpha_;
        copy.filter_ = filter_;
        Draw(rect, copy.BoundsRect(), copy);
        return;
    }
    if (&source == this && source.drawMode_ == dmOpaque) return;  // a copy onto itself

    const bool linear = source.filter_ == sfLinear && !(dw == sw && dh == sh);
    const int cols = visible.right - visible.left, rows = visible.bottom - visible.top;
    Axis ax, ay;
    BuildAxis(ax, visible.left - rect.left, cols, dw, s.left, sw, linear);
    BuildAxis(ay, visible.top - rect.top, rows, dh, s.top, sh, linear);
    const unsigned master = static_cast<unsigned>(source.masterAlpha_);
    const TColor32* src = source.bits_.get();
    TColor32* dst = bits_.get();
    const bool blend = source.drawMode_ == dmBlend;
    if (linear) {
        if (blend) DrawRows<true, true>(dst, width_, visible.left, visible.top, cols, rows, src, source.width_, ax, ay, master);
        else DrawRows<true, false>(dst, width_, visible.left, visible.top, cols, rows, src, source.width_, ax, ay, master);
    } else {
        if (blend) DrawRows<false, true>(dst, width_, visible.left, visible.top, cols, rows, src, source.width_, ax, ay, master);
        else DrawRows<false, false>(dst, width_, visible.left, visible.top, cols, rows, src, source.width_, ax, ay, master);
    }
}

SIZE TBitmap32::TextExtent(const std::string& text) const {
    SIZE size{0, 0};
    classlib::GdiObject<HFONT> font = classlib::CreateFontHandle(Font, DEFAULT_QUALITY);
    classlib::MemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc) throw classlib::EOutOfResources("Out of system resources");
    classlib::SelectedObject selected(dc.get(), font.get());
    GetTextExtentPoint32A(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

void TBitmap32::RenderText(int x, int y, const std::string& text, int aaLevel, TColor32 color) {
    if (text.empty() || Empty() || (color >> 24) == 0) return;
    // Level 0 asks for plain glyphs outright: left to itself GDI may smooth them.
    classlib::GdiObject<HFONT> font =
        classlib::CreateFontHandle(Font, aaLevel <= 0 ? NONANTIALIASED_QUALITY : ANTIALIASED_QUALITY);
    classlib::GdiObject<HBITMAP> mask;
    classlib::MemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc) throw classlib::EOutOfResources("Out of system resources");
    classlib::SelectedObject fontSelected(dc.get(), font.get());
    SIZE extent{0, 0};
    const int length = static_cast<int>(text.size());
    GetTextExtentPoint32A(dc.get(), text.c_str(), length, &extent);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc.get(), &tm);

    // The mask covers the text cell with room for overhanging glyphs, cut to the bitmap.
    const long long pad = tm.tmHeight / 2 + tm.tmOverhang + 2;
    const long long left = std::max<long long>(0, x - pad), top = std::max<long long>(0, y - pad);
    const long long right = std::min<long long>(width_, static_cast<long long>(x) + extent.cx + pad);
    const long long bottom = std::min<long long>(height_, static_cast<long long>(y) + extent.cy + pad);
    if (left >= right || top >= bottom) return;
    const int mw = static_cast<int>(right - left), mh = static_cast<int>(bottom - top);

    // GDI writes alpha 0 where it draws into a 32-bit DIB: the glyphs go into a mask
    // (white on black) and only its coverage reaches the pixels.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = mw;
    info.bmiHeader.biHeight = -mh;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* maskBits = nullptr;
    mask.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &maskBits, nullptr, 0));
    if (!mask || !maskBits) throw classlib::EOutOfResources("Out of system resources");
    std::memset(maskBits, 0, static_cast<size_t>(mw) * mh * 4);
    classlib::SelectedObject maskSelected(dc.get(), mask.get());
    SetBkMode(dc.get(), TRANSPARENT);
    SetTextColor(dc.get(), RGB(255, 255, 255));
    TextOutA(dc.get(), static_cast<int>(x - left), static_cast<int>(y - top), text.c_str(), length);
    GdiFlush();

    const unsigned alpha = color >> 24;
    const TColor32* m = static_cast<const TColor32*>(maskBits);
    for (int r = 0; r < mh; ++r) {
        TColor32* out = ScanLine(static_cast<int>(top) + r) + left;
        const TColor32* in = m + static_cast<size_t>(r) * mw;
        for (int c = 0; c < mw; ++c) {
            const TColor32 v = in[c];
            if (!(v & 0xFFFFFFu)) continue;
            const unsigned coverage = std::max({(v >> 16) & 0xFFu, (v >> 8) & 0xFFu, v & 0xFFu});
            out[c] = Over(color, out[c], alpha == 255 ? coverage : Div255(coverage * alpha));
        }
    }
}

void TBitmap32::SwapPixels(TBitmap32& other) noexcept {
    std::swap(bits_, other.bits_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
}

void TBitmap32::Assign(const TBitmap32& source) {
    if (&source == this) return;
    TBitmap32 copy(source.width_, source.height_);
    if (!source.Empty())
        std::memcpy(copy.bits_.get(), source.bits_.get(), static_cast<size_t>(source.width_) * source.height_ * 4);
    bits_ = std::move(copy.bits_);
    width_ = source.width_;
    height_ = source.height_;
    drawMode_ = source.drawMode_;
    masterAlpha_ = source.masterAlpha_;
    filter_ = source.filter_;
    Font = source.Font;
}

void TBitmap32::Assign(const classlib::TGraphic& source) {
    const classlib::TBitmap* bitmap = source.AsBitmap();
    classlib::TBitmap drawn;
    if (!bitmap) {
        drawn.Assign(source);
        bitmap = &drawn;
    }
    TBitmap32 copy(bitmap->Width(), bitmap->Height());
    if (!copy.Empty())
        for (int y = 0; y < copy.height_; ++y) bitmap->ReadRow32(y, copy.ScanLine(y));
    bits_ = std::move(copy.bits_);
    width_ = copy.width_;
    height_ = copy.height_;
}

void TBitmap32::AssignTo(classlib::TBitmap& target) const {
    classlib::TBitmap copy;
    copy.SetPixelFormat(classlib::pf32bit);
    copy.SetSize(width_, height_);
    for (int y = 0; y < height_ && width_ > 0; ++y)
        std::memcpy(copy.ScanLine(y), ScanLine(y), static_cast<size_t>(width_) * 4);
    target.SwapPicture(copy);
}

void TBitmap32::SaveToBmpFile(const std::string& fileName) const {
    classlib::SaveBmp24(width_, height_, [this](int y) { return ScanLine(y); }, fileName);
}

TNearestRowPlacer::TNearestRowPlacer(TBitmap32& target, const TRect& rect, int sourceWidth, int sourceHeight)
    : target_(target) {
    const int dw = rect.right - rect.left, dh = rect.bottom - rect.top;
    TRect visible = rect;
    if (sourceWidth <= 0 || sourceHeight <= 0 || dw <= 0 || dh <= 0 || !Intersect(visible, target.BoundsRect()))
        return;
    // The axes of Draw from the whole picture, so that every pixel gets the same source pixel.
    Axis ax, ay;
    BuildAxis(ax, visible.left - rect.left, visible.right - visible.left, dw, 0, sourceWidth, false);
    BuildAxis(ay, visible.top - rect.top, visible.bottom - visible.top, dh, 0, sourceHeight, false);
    columns_ = std::move(ax.i0);
    rows_ = std::move(ay.i0);
    covered_ = visible;
    sourcePart_ = classlib::Rect(columns_.front(), rows_.front(), columns_.back() + 1, rows_.back() + 1);
}

void TNearestRowPlacer::PutRow(int y, const TColor32* pixels, int left) {
    while (next_ < rows_.size() && rows_[next_] < y) ++next_;
    const size_t cols = columns_.size();
    const TColor32* first = nullptr;
    for (; next_ < rows_.size() && rows_[next_] == y; ++next_) {
        TColor32* out = target_.ScanLine(covered_.top + static_cast<int>(next_)) + covered_.left;
        if (first) {
            std::memcpy(out, first, cols * sizeof *out);
        } else {
            for (size_t c = 0; c < cols; ++c) out[c] = pixels[columns_[c] - left];
            first = out;
        }
    }
}

}  // namespace bitmap32
