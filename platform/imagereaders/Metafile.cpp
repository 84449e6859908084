/*
 * Loads an enhanced metafile or a placeable Windows metafile from bytes, works out its size in
 * pixels at 96 dpi, and hands it to GDI as an HENHMETAFILE. The header is recognised by its
 * leading fields, the frame is converted and bounded by CheckFrame, and every record is checked
 * before GDI sees the bytes. The handle and size are replaced only once all of this has passed,
 * and Draw plays the stored handle through a checked playback.
 */
#include "Metafile.h"

#include <cstdint>
#include <cstring>

#include "Exceptions.h"
#include "Files.h"
#include "Metafileplayback.h"
#include "Metafilerecords.h"

namespace imagereaders {

namespace {

using u8 = std::uint8_t;

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr int kPixelsPerInch = 96;
constexpr int kHundredthMmPerInch = 2540;

// The top byte is widened before shifting because shifting an int by 24 could reach its sign bit.
std::uint32_t U32(const u8* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t U16(const u8* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
// The placement rectangle is signed, so bytes FF FF read as -1.
std::int16_t I16(const u8* p) { return static_cast<std::int16_t>(U16(p)); }
std::int32_t I32(const u8* p) { return static_cast<std::int32_t>(U32(p)); }

// A metafile's drawing is made at its frame's size: a frame beyond 16 M pixels (64 MiB
// a bitmap; a poster of 84 x 119 cm at 96 dpi has 14 M) is no picture of a desktop.
constexpr long long kMaxMetafilePixels = 1LL << 24;

[[noreturn]] void Invalid(const std::string& reason) {
    throw classlib::EInvalidGraphic("Metafile is not valid: " + reason);
}

void CheckFrame(long long width, long long height) {
    if (width <= 0 || height <= 0) Invalid("empty frame");
    if (!classlib::BitmapSizeFits(width, height) || width * height > kMaxMetafilePixels) Invalid("frame too large");
}

// Rounds half away from zero: Scale(1000, 96, 1440) gives (96000 + 720) / 1440 = 67, and
// Scale(-1000, 96, 1440) gives -67.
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
        // Only the first total bytes are checked and given to GDI, so bytes after them are
        // ignored.
        if (total < 88 || total > n) Invalid("byte count beyond the file");
        // The frame, in hundredths of a millimetre, gives the size.
        width = Scale(static_cast<long long>(I32(d + 32)) - I32(d + 24), kPixelsPerInch, kHundredthMmPerInch);
        height = Scale(static_cast<long long>(I32(d + 36)) - I32(d + 28), kPixelsPerInch, kHundredthMmPerInch);
        CheckFrame(width, height);
        const std::string why = CheckEnhancedMetafileRecords(d, total);
        if (!why.empty()) Invalid(why);
        handle.reset(SetEnhMetaFileBits(total, d));
    } else if (n >= 22 + 18 && U32(d) == kPlaceableKey) {
        std::uint16_t sum = 0;
        // The first ten 16-bit words are XORed together and must equal the word at offset 20.
        for (int i = 0; i < 10; ++i) sum ^= U16(d + 2 * i);
        if (sum != U16(d + 20)) Invalid("placement header checksum wrong");
        const long long left = I16(d + 6), top = I16(d + 8), right = I16(d + 10), bottom = I16(d + 12);
        const long long inch = U16(d + 14);
        if (inch == 0) Invalid("no units an inch");
        width = Scale(right - left, kPixelsPerInch, inch);
        height = Scale(bottom - top, kPixelsPerInch, inch);
        CheckFrame(width, height);
        const u8* wmf = d + 22;
        const std::string why = CheckWindowsMetafileRecords(wmf, n - 22);
        if (!why.empty()) Invalid(why);
        METAFILEPICT picture{};
        picture.mm = MM_ANISOTROPIC;
        // The extents for MM_ANISOTROPIC are in hundredths of a millimetre, so the placement
        // rectangle is converted with 2540 in place of 96.
        picture.xExt = Scale(right - left, kHundredthMmPerInch, inch);
        picture.yExt = Scale(bottom - top, kHundredthMmPerInch, inch);
        handle.reset(SetWinMetaFileBits(static_cast<UINT>(n - 22), wmf, nullptr, &picture));
    } else {
        Invalid("neither an enhanced nor a placeable metafile");
    }
    // Every failure throws before handle_ and the size are assigned, so a refused load leaves the
    // previous picture as it was.
    if (!handle) Invalid("the system refused it");
    handle_ = std::move(handle);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
}

void TMetafile::Draw(classlib::TCanvas& canvas, const classlib::TRect& rect) const {
    HDC dc = canvas.Handle();
    if (!dc) throw classlib::EInvalidOperation("Canvas does not allow drawing");
    // The canvas is checked first, so a canvas without a device context raises even when nothing
    // has been loaded; with no handle nothing is drawn.
    if (!handle_) return;
    const std::string why = PlayEnhancedMetafileChecked(dc, handle_.get(), rect);
    if (!why.empty()) Invalid(why);
}

}  // namespace imagereaders
