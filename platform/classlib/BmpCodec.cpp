/*
 * Reads BMP files into opaque 32-bit pixels in a caller's sink, and writes 24-bit BMP files.
 * ReadHeader checks the file and info headers, the bit count, the compression and the colour
 * table, and fills a Header. Decode then checks that the pixel data is long enough before asking
 * the sink for memory; run-length data is walked once with no pixels first. DecodeBmp hands back
 * the refusal text, LoadBmp raises it as EInvalidGraphic, and SaveBmp24 writes a 54-byte header
 * and then the rows bottom-up in large pieces.
 */
#include "BmpCodec.h"

#include <windows.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <vector>

#include "Exceptions.h"
#include "Graphics.h"
#include "Handles.h"
#include "Strings.h"

namespace classlib {

namespace {

using u8 = std::uint8_t;
using u32 = std::uint32_t;

// Little-endian reads; the caller must make sure that every byte read lies inside the data.
u32 U16(const u8* p) { return p[0] | (p[1] << 8); }
u32 U32(const u8* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<u32>(p[3]) << 24); }
std::int32_t I32(const u8* p) { return static_cast<std::int32_t>(U32(p)); }

constexpr u32 kOpaqueBlack = 0xFF000000u;

// One channel of a bit-field pixel, scaled to 0..255.
struct Channel {
    u32 mask = 0;
    int shift = 0;
    int bits = 0;
    // The shift is the lowest set bit of the mask, and bits is the run of ones from there; for
    // example, 0x7C00 gives shift 10 and bits 5. Mask bits above that run are ignored.
    explicit Channel(u32 m) : mask(m) {
        if (!m) return;
        while (!((m >> shift) & 1)) ++shift;
        for (u32 v = m >> shift; v & 1; v >>= 1) ++bits;
    }
    // A channel of 8 or more bits keeps its top 8 bits; a narrower one is scaled, so a 5-bit 31
    // gives 31*255/31 = 255. A zero mask always gives 0.
    u32 Get(u32 v) const {
        if (!bits) return 0;
        const u32 c = (v & mask) >> shift & ((bits >= 32) ? 0xFFFFFFFFu : ((1u << bits) - 1));
        if (bits >= 8) return c >> (bits - 8);
        return c * 255 / ((1u << bits) - 1);
    }
};

// Width and height are long long so that negating a height of -2^31 and multiplying width by the
// bit count cannot overflow.
struct Header {
    long long width = 0, height = 0;
    bool topDown = false;
    int bpp = 0;
    u32 compression = BI_RGB;
    std::vector<u32> palette;  // 0xFFRRGGBB
    u32 masks[3] = {0, 0, 0};
    size_t data = 0;           // offset of the pixel data
};

// Why the header does not describe a picture this reader takes; "" when it does.
std::string ReadHeader(const u8* d, size_t n, Header& h) {
    if (n < 2 || d[0] != 'B' || d[1] != 'M') return "not a BMP file (no \"BM\" at its start)";
    if (n < 26) return Format("file header cut short (%u bytes)", static_cast<unsigned>(n));
    const u32 offBits = U32(d + 10);
    const u32 size = U32(d + 14);
    // A 12-byte core header has 16-bit sizes and no compression or colour count; other headers
    // must be 40 to 124 bytes.
    const bool core = size == 12;
    if (!core && (size < 40 || size > 124)) return Format("header size %lu not supported", static_cast<unsigned long>(size));
    if (14 + static_cast<size_t>(size) > n)
        return Format("header of %lu bytes cut short by the end of the file", static_cast<unsigned long>(size));
    u32 planes, clrUsed = 0;
    if (core) {
        h.width = U16(d + 18);
        h.height = U16(d + 20);
        planes = U16(d + 22);
        h.bpp = static_cast<int>(U16(d + 24));
    } else {
        h.width = I32(d + 18);
        h.height = I32(d + 22);
        planes = U16(d + 26);
        h.bpp = static_cast<int>(U16(d + 28));
        h.compression = U32(d + 30);
        clrUsed = U32(d + 46);
    }
    if (planes != 1) return Format("plane count %lu (not 1)", static_cast<unsigned long>(planes));
    // A negative height marks rows stored top-down.
    if (h.height < 0) {
        h.topDown = true;
        h.height = -h.height;
    }
    if (h.width <= 0 || h.height <= 0) return Format("empty picture (%lld x %lld)", h.width, h.height);
    if (!BitmapSizeFits(h.width, h.height)) return Format("picture too large (%lld x %lld)", h.width, h.height);
    switch (h.bpp) {
        case 1: case 4: case 8: case 16: case 24: case 32: break;
        default: return Format("bit count %d not supported", h.bpp);
    }
    const char* pairing = nullptr;
    switch (h.compression) {
        case BI_RGB: break;
        case BI_RLE8: if (h.bpp != 8) pairing = "RLE8"; break;
        case BI_RLE4: if (h.bpp != 4) pairing = "RLE4"; break;
        case BI_BITFIELDS: if (h.bpp != 16 && h.bpp != 32) pairing = "bit fields"; break;
        default: return Format("compression %lu not supported", static_cast<unsigned long>(h.compression));
    }
    if (pairing) return Format("compression %s with bit count %d", pairing, h.bpp);
    // DecodeRle always writes its first row at the bottom, so run-length data stored top-down is
    // refused.
    if (h.topDown && (h.compression == BI_RLE8 || h.compression == BI_RLE4))
        return "run-length picture stored top-down";
    size_t end = 14 + size;
    // The masks sit at offset 54 either way: 14 bytes of file header plus 40. After a bare 40-byte
    // header the palette and data start 12 bytes later, and n must be at least 54 + 12 = 66.
    if (h.compression == BI_BITFIELDS) {
        // Inside a header of 52 bytes or more, else right after the 40-byte one: both at 54.
        if (n < 66) return "bit-field masks cut short by the end of the file";
        for (int i = 0; i < 3; ++i) h.masks[i] = U32(d + 54 + 4 * i);
        if (size == 40) end += 12;
    } else if (h.bpp == 16) {
        h.masks[0] = 0x7C00, h.masks[1] = 0x03E0, h.masks[2] = 0x001F;
    } else if (h.bpp == 32) {
        h.masks[0] = 0xFF0000, h.masks[1] = 0xFF00, h.masks[2] = 0xFF;
    }
    if (h.bpp <= 8) {
        const u32 most = 1u << h.bpp;
        // Core headers, a colour count of 0 and an oversized one all mean 2^bpp entries; for
        // example, 8 bits gives 256 entries of 4 bytes.
        u32 count = (core || clrUsed == 0 || clrUsed > most) ? most : clrUsed;
        const size_t entry = core ? 3 : 4;
        // Short palettes end where the pixel data begins.
        if (offBits > end && (offBits - end) / entry < count) count = static_cast<u32>((offBits - end) / entry);
        if (end + count * entry > n) return "colour table cut short by the end of the file";
        h.palette.resize(count);
        for (u32 i = 0; i < count; ++i) {
            const u8* q = d + end + i * entry;
            // Entries are stored blue, green, red; the fourth byte of a 4-byte entry is ignored.
            h.palette[i] = kOpaqueBlack | (static_cast<u32>(q[2]) << 16) | (q[1] << 8) | q[0];
        }
        end += count * entry;
    }
    // An offset of 0 puts the data right after the colour table.
    if (offBits == 0) h.data = end;
    else if (offBits >= 26 && offBits <= n) h.data = offBits;
    else return Format("pixel data offset %lu outside the file", static_cast<unsigned long>(offBits));
    return std::string();
}

u32 PaletteEntry(const Header& h, u32 index) {
    // Indices past the colour table give opaque black instead of reading beyond it.
    return index < h.palette.size() ? h.palette[index] : kOpaqueBlack;
}

void DecodeRow(const Header& h, const u8* in, u32* out, const Channel* ch) {
    const int w = static_cast<int>(h.width);
    switch (h.bpp) {
        case 1:
            // The leftmost pixel is the most significant bit; for x = 10 that is byte 1, shifted
            // right by 5. At 4 bits the high nibble comes first.
            for (int x = 0; x < w; ++x) out[x] = PaletteEntry(h, (in[x >> 3] >> (7 - (x & 7))) & 1);
            break;
        case 4:
            for (int x = 0; x < w; ++x) out[x] = PaletteEntry(h, (in[x >> 1] >> ((x & 1) ? 0 : 4)) & 15);
            break;
        case 8:
            for (int x = 0; x < w; ++x) out[x] = PaletteEntry(h, in[x]);
            break;
        case 24:
            for (int x = 0; x < w; ++x)
                out[x] = kOpaqueBlack | (static_cast<u32>(in[3 * x + 2]) << 16) | (in[3 * x + 1] << 8) | in[3 * x];
            break;
        default: {
            // 16- and 32-bit pixels go through the three channels; any alpha bits are dropped, so
            // pixels stay opaque.
            const int bytes = h.bpp / 8;
            for (int x = 0; x < w; ++x) {
                const u32 v = bytes == 2 ? U16(in + 2 * x) : U32(in + 4 * x);
                out[x] = kOpaqueBlack | (ch[0].Get(v) << 16) | (ch[1].Get(v) << 8) | ch[2].Get(v);
            }
            break;
        }
    }
}

// RLE4 and RLE8: every run, absolute run and delta must stay inside the picture and
// inside the data; pixels that the data skips stay black. Without pixels it only
// checks the data and counts the pixels it sets, so that nothing is allocated for a
// picture the data cannot fill. -1 for data that is not valid.
long long DecodeRle(const Header& h, const u8* d, size_t n, u32* pixels) {
    // y counts rows from the bottom of the picture, and put stores row y at ht-1-y in the top-down
    // pixels.
    const long long w = h.width, ht = h.height;
    const bool four = h.compression == BI_RLE4;
    long long x = 0, y = 0, set = 0;
    size_t pos = h.data;
    auto put = [&](long long px, u32 index) {
        if (pixels) pixels[(ht - 1 - y) * w + px] = PaletteEntry(h, index);
    };
    for (;;) {
        // Data may end without the end-of-picture mark only when every row has been closed.
        if (pos + 2 > n) return y >= ht ? set : -1;  // data ended after the last row without its end mark
        const u32 count = d[pos], value = d[pos + 1];
        pos += 2;
        if (count > 0) {
            // An encoded run of count pixels repeats value; in RLE4 the two nibbles alternate,
            // high first.
            if (y >= ht || x + count > w) return -1;
            for (u32 i = 0; i < count && pixels; ++i)
                put(x + i, four ? ((i & 1) ? (value & 15) : (value >> 4)) : value);
            x += count;
            set += count;
            continue;
        }
        switch (value) {
            case 0:  // end of line
                x = 0;
                // After the last row's end of line y equals ht, and any later run is refused by
                // its y >= ht test.
                if (++y > ht) return -1;
                break;
            case 1:  // end of picture
                return set;
            case 2:  // delta
                if (pos + 2 > n) return -1;
                // A delta moves right and up; a delta of (3, 2) at (5, 0) lands at (8, 2).
                x += d[pos];
                y += d[pos + 1];
                pos += 2;
                if (x > w || y > ht) return -1;
                break;
            default: {  // absolute run of value pixels, padded to a whole word
                // An absolute run keeps value pixels in whole bytes padded to an even count; 5
                // pixels of RLE4 take 3 bytes, padded to 4.
                const size_t bytes = four ? (value + 1) / 2 : value;
                const size_t padded = (bytes + 1) & ~static_cast<size_t>(1);
                if (pos + bytes > n || y >= ht || x + value > w) return -1;
                for (u32 i = 0; i < value && pixels; ++i)
                    put(x + i, four ? ((i & 1) ? (d[pos + i / 2] & 15) : (d[pos + i / 2] >> 4)) : d[pos + i]);
                x += value;
                set += value;
                pos += padded;
                break;
            }
        }
    }
}

}  // namespace

namespace {

const char kDataShort[] = "picture data too short for its size";

// Decodes into the sink; why the picture is refused, "" when the sink holds it.
std::string Decode(const std::string& bytes, TPixelSink& sink) {
    const u8* d = reinterpret_cast<const u8*>(bytes.data());
    const size_t n = bytes.size();
    Header h;
    std::string refusal = ReadHeader(d, n, h);
    if (!refusal.empty()) return refusal;
    // Rows are padded to 4 bytes: a width of 10 at 24 bits gives rowBits 240 and stride 32, while
    // the last row needs only (240+7)/8 = 30 bytes.
    const long long rowBits = h.width * h.bpp;
    const long long stride = ((rowBits + 31) / 32) * 4;
    const bool rle = h.compression == BI_RLE4 || h.compression == BI_RLE8;
    if (!rle) {
        // The last row may lack its padding; everything else must be there.
        const long long need = stride * (h.height - 1) + (rowBits + 7) / 8;
        if (static_cast<long long>(h.data) + need > static_cast<long long>(n)) return kDataShort;
    } else if (h.data >= n) {
        return kDataShort;
    }
    if (rle) {
        // A run-length picture is checked whole before it gets its memory.
        const long long set = DecodeRle(h, d, n, nullptr);
        if (set < 0) return "run-length data damaged or beyond the picture";
        if (!BackgroundFits(set, h.width, h.height)) return kDataShort;
        u32* pixels = sink.Allocate(static_cast<int>(h.width), static_cast<int>(h.height));
        // Pixels that the runs skip must be opaque black, so the whole picture is filled before
        // the second pass.
        std::fill_n(pixels, static_cast<size_t>(h.width * h.height), kOpaqueBlack);
        if (DecodeRle(h, d, n, pixels) < 0) return "run-length data damaged or beyond the picture";
        return std::string();
    }
    u32* pixels = sink.Allocate(static_cast<int>(h.width), static_cast<int>(h.height));
    const Channel ch[3] = {Channel(h.masks[0]), Channel(h.masks[1]), Channel(h.masks[2])};
    for (long long r = 0; r < h.height; ++r) {
        // Bottom-up files store the last picture row first.
        const long long y = h.topDown ? r : h.height - 1 - r;
        DecodeRow(h, d + h.data + r * stride, pixels + y * h.width, ch);
    }
    return std::string();
}

bool Kept(std::string refusal, std::string* why) {
    // The refusal text goes to why when it is given; true means that the picture was kept.
    if (why) *why = refusal;
    return refusal.empty();
}

[[noreturn]] void Refuse(const std::string& refusal) {
    throw EInvalidGraphic("Bitmap image is not valid: " + refusal);
}

}  // namespace

bool DecodeBmp(const std::string& bytes, TPixelSink& sink, std::string* refusal) {
    return Kept(Decode(bytes, sink), refusal);
}

bool DecodeBmp(const std::string& bytes, TBitmap& target, std::string* refusal) {
    TBitmapSink sink;
    if (!Kept(Decode(bytes, sink), refusal)) return false;
    // Decoding into a separate sink and swapping only on success leaves the target unchanged when
    // the file is refused.
    target.SwapPicture(sink.Bitmap);
    return true;
}

void LoadBmp(const std::string& bytes, TPixelSink& sink) {
    std::string refusal;
    if (!DecodeBmp(bytes, sink, &refusal)) Refuse(refusal);
}

void LoadBmp(const std::string& bytes, TBitmap& target) {
    std::string refusal;
    if (!DecodeBmp(bytes, target, &refusal)) Refuse(refusal);
}

void SaveBmp24(const TBitmap& bitmap, const std::string& fileName) {
    // One row buffer serves every row, since SaveBmp24 packs each row before asking for the next.
    std::vector<u32> row(static_cast<size_t>(std::max(bitmap.Width(), 0)));
    SaveBmp24(bitmap.Width(), bitmap.Height(),
              [&](int y) {
                  bitmap.ReadRow32(y, row.data());
                  return static_cast<const u32*>(row.data());
              },
              fileName);
}

namespace {

// Row of 32-bit pixels as blue, green, red bytes: four pixels a step in three words.
void PackRow24(const u32* in, int width, u8* out) {
    int x = 0;
    for (; x + 4 <= width; x += 4, in += 4, out += 12) {
        // Four pixels make 12 bytes in three words: B0 G0 R0 B1, G1 R1 B2 G2, R2 B3 G3 R3. memcpy
        // puts the low byte first on the little-endian machines that Windows runs on.
        const u32 words[3] = {(in[0] & 0xFFFFFFu) | (in[1] << 24), ((in[1] >> 8) & 0xFFFFu) | (in[2] << 16),
                              ((in[2] >> 16) & 0xFFu) | (in[3] << 8)};
        std::memcpy(out, words, sizeof words);
    }
    // Leftover pixels beyond a multiple of four are written byte by byte.
    for (; x < width; ++x, ++in, out += 3) {
        out[0] = static_cast<u8>(*in);
        out[1] = static_cast<u8>(*in >> 8);
        out[2] = static_cast<u8>(*in >> 16);
    }
}

}  // namespace

void SaveBmp24(int width, int height, const TPixelRows& rows, const std::string& fileName) {
    // Negative sizes are written as 0, which gives a header with no rows.
    const int w = std::max(width, 0), h = std::max(height, 0);
    // Rows are padded to 4 bytes; a width of 10 gives 30 bytes, rounded to 32.
    const u32 stride = (static_cast<u32>(w) * 3 + 3) & ~3u;
    u8 header[54] = {};
    auto put32 = [&](int at, u32 v) { std::memcpy(header + at, &v, 4); };
    header[0] = 'B';
    header[1] = 'M';
    put32(2, 54 + stride * static_cast<u32>(h));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<u32>(w));
    // A positive height tells readers that the rows are stored bottom-up.
    put32(22, static_cast<u32>(h));
    header[26] = 1;
    header[28] = 24;
    put32(34, stride * static_cast<u32>(h));
    put32(38, 3780);  // 96 dpi in pixels per metre
    put32(42, 3780);

    // CREATE_ALWAYS replaces any existing file.
    FileHandle file(CreateFileA(fileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) throw EFCreateError(Format("Cannot create file %s", fileName.c_str()));
    auto write = [&](const void* p, size_t size) {
        DWORD written = 0;
        return WriteFile(file.get(), p, static_cast<DWORD>(size), &written, nullptr) && written == size;
    };
    bool ok = write(header, sizeof(header));
    // Rows bottom-up, gathered into pieces of about 256 KiB: a write per row would
    // cost a system call per row, a piece of the whole picture its fresh memory.
    const size_t rowsPerPiece = std::max<size_t>(1, (256u << 10) / std::max<u32>(stride, 1));
    // The piece is never larger than the whole picture.
    std::vector<u8> piece(w > 0 ? stride * std::min<size_t>(rowsPerPiece, static_cast<size_t>(h)) : 0, 0);
    size_t filled = 0;
    for (int y = h - 1; ok && y >= 0 && w > 0; --y) {
        PackRow24(rows(y), w, piece.data() + filled);
        filled += stride;
        // The last row, y == 0, flushes a partly filled piece.
        if (filled == piece.size() || y == 0) {
            ok = write(piece.data(), filled);
            filled = 0;
        }
    }
    if (!ok) {
        // The handle is closed before the partial file is deleted.
        file.reset();
        DeleteFileA(fileName.c_str());
        throw EWriteError("Stream write error");
    }
}

}  // namespace classlib
