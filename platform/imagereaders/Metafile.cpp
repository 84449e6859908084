#include "Metafile.h"

#include <cstdint>
#include <cstring>

#include "Exceptions.h"
#include "Files.h"

namespace imagereaders {

namespace {

using u8 = std::uint8_t;

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr int kPixelsPerInch = 96;
constexpr int kHundredthMmPerInch = 2540;

std::uint32_t U32(const u8* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t U16(const u8* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::int16_t I16(const u8* p) { return static_cast<std::int16_t>(U16(p)); }
std::int32_t I32(const u8* p) { return static_cast<std::int32_t>(U32(p)); }

[[noreturn]] void Invalid() { throw classlib::EInvalidGraphic("Metafile is not valid"); }

int Scale(long long value, long long numerator, long long denominator) {
    const long long p = value * numerator;
    return static_cast<int>(p >= 0 ? (p + denominator / 2) / denominator : -((-p + denominator / 2) / denominator));
}

}  // namespace

void TMetafile::LoadFromFile(const std::string& fileName) { LoadFromBytes(classlib::ReadFileBytes(fileName)); }

void TMetafile::LoadFromBytes(const std::string& bytes) {
    const u8* d = reinterpret_cast<const u8*>(bytes.data());
    const size_t n = bytes.size();
    EnhMetafileHandle handle;
    long long width = 0, height = 0;
    if (n >= 88 && U32(d) == EMR_HEADER && U32(d + 40) == ENHMETA_SIGNATURE) {
        const std::uint32_t total = U32(d + 48);
        if (total < 88 || total > n) Invalid();
        // The frame, in hundredths of a millimetre, gives the size.
        width = Scale(static_cast<long long>(I32(d + 32)) - I32(d + 24), kPixelsPerInch, kHundredthMmPerInch);
        height = Scale(static_cast<long long>(I32(d + 36)) - I32(d + 28), kPixelsPerInch, kHundredthMmPerInch);
        if (width <= 0 || height <= 0 || !classlib::BitmapSizeFits(width, height)) Invalid();
        handle.reset(SetEnhMetaFileBits(total, d));
    } else if (n >= 22 + 18 && U32(d) == kPlaceableKey) {
        std::uint16_t sum = 0;
        for (int i = 0; i < 10; ++i) sum ^= U16(d + 2 * i);
        if (sum != U16(d + 20)) Invalid();
        const long long left = I16(d + 6), top = I16(d + 8), right = I16(d + 10), bottom = I16(d + 12);
        const long long inch = U16(d + 14);
        if (inch == 0) Invalid();
        width = Scale(right - left, kPixelsPerInch, inch);
        height = Scale(bottom - top, kPixelsPerInch, inch);
        if (width <= 0 || height <= 0 || !classlib::BitmapSizeFits(width, height)) Invalid();
        const u8* wmf = d + 22;
        const std::uint16_t type = U16(wmf), headerWords = U16(wmf + 2);
        if ((type != 1 && type != 2) || headerWords != 9) Invalid();
        METAFILEPICT picture{};
        picture.mm = MM_ANISOTROPIC;
        picture.xExt = Scale(right - left, kHundredthMmPerInch, inch);
        picture.yExt = Scale(bottom - top, kHundredthMmPerInch, inch);
        handle.reset(SetWinMetaFileBits(static_cast<UINT>(n - 22), wmf, nullptr, &picture));
    } else {
        Invalid();
    }
    if (!handle) Invalid();
    handle_ = std::move(handle);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
}

void TMetafile::Draw(classlib::TCanvas& canvas, const classlib::TRect& rect) const {
    HDC dc = canvas.Handle();
    if (!dc) throw classlib::EInvalidOperation("Canvas does not allow drawing");
    if (handle_) PlayEnhMetaFile(dc, handle_.get(), &rect);
}

}  // namespace imagereaders
