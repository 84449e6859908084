/*
 * Decodes a PCX file into the sink's 32-bit pixels. It checks the 128-byte header and picks one of
 * five pixel forms from the bits per pixel and the plane count. It then builds the palette from
 * the header, from the 769-byte block at the file's end, or as black and white, and refuses data
 * too short to fill the picture before allocating. Each scan line, all planes together, comes from
 * one RleReader and is then mapped to pixels. The reader keeps an unfinished run between calls, so
 * a run that crosses a line end carries into the next line.
 */
#include "PcxImage.h"

#include <cstdint>
#include <vector>

namespace imagereaders {

namespace {

using u8 = std::uint8_t;
using u32 = std::uint32_t;

constexpr size_t kHeaderSize = 128;
constexpr size_t kPaletteSize = 769;  // the marker 0x0C and 256 RGB triples

// Little-endian: the bytes 0x80 0x02 give 640.
u32 U16(const u8* p) { return p[0] | (p[1] << 8); }
// An opaque pixel from three bytes taken as red, green, blue: 10, 20, 30 give 0xFF0A141E.
u32 Rgb(const u8* p) { return 0xFF000000u | (static_cast<u32>(p[0]) << 16) | (p[1] << 8) | p[2]; }

// The run-length stream: a byte with both top bits set repeats the next byte
// (count in its low six bits); any other byte stands for itself. Runs may go on
// across scan lines.
class RleReader {
public:
    RleReader(const u8* data, size_t size, bool compressed) : p_(data), end_(data + size), rle_(compressed) {}
    // Fills exactly count bytes. When a run is longer than the room left, the rest waits in run_
    // for the next call: a run of 10 with 4 bytes left writes 4 and keeps 6. Returns false when
    // the data ends before count bytes are filled. A run byte with count zero (0xC0) uses two
    // bytes and writes nothing.
    bool Line(u8* out, size_t count) {
        size_t i = 0;
        while (i < count) {
            if (run_ > 0) {
                const size_t n = run_ < count - i ? run_ : count - i;
                for (size_t k = 0; k < n; ++k) out[i++] = value_;
                run_ -= n;
                continue;
            }
            if (p_ >= end_) return false;
            const u8 b = *p_++;
            if (rle_ && (b & 0xC0) == 0xC0) {
                // A run byte that is the last byte of the data fails here rather than reading past
                // end_.
                if (p_ >= end_) return false;
                run_ = b & 0x3F;
                value_ = *p_++;
            } else {
                out[i++] = b;
            }
        }
        return true;
    }

private:
    const u8* p_;
    const u8* end_;
    bool rle_;
    size_t run_ = 0;
    u8 value_ = 0;
};

}  // namespace

void TSPCXBitmap::Decode(const std::string& bytes, classlib::TPixelSink& sink) const {
    const u8* d = reinterpret_cast<const u8*>(bytes.data());
    const size_t n = bytes.size();
    if (n < kHeaderSize || d[0] != 0x0A) Invalid("not a PCX file");
    const int version = d[1], encoding = d[2], bits = d[3], planes = d[65];
    if (version > 5 || (encoding != 0 && encoding != 1)) Invalid("unknown version or encoding");
    // The window is inclusive: xmin 0 and xmax 639 give a width of 640. The values are long long
    // so that the products below cannot overflow.
    const long long xmin = U16(d + 4), ymin = U16(d + 6), xmax = U16(d + 8), ymax = U16(d + 10);
    const long long bytesPerLine = U16(d + 66);
    if (xmax < xmin || ymax < ymin) Invalid("empty picture");
    const long long width = xmax - xmin + 1, height = ymax - ymin + 1;
    CheckSize(width, height);

    enum Form { Mono, Planar16, Packed16, Indexed256, TrueColour } form;
    if (bits == 1 && planes == 1) form = Mono;
    else if (bits == 1 && planes == 4) form = Planar16;
    else if (bits == 4 && planes == 1) form = Packed16;
    else if (bits == 8 && planes == 1) form = Indexed256;
    else if (bits == 8 && (planes == 3 || planes == 4)) form = TrueColour;
    else Invalid("unsupported pixel form");
    // Each plane's line must hold width times bits bits: 640 pixels at 1 bit need at least 80
    // bytes. This also keeps the plane offsets used below within the line buffer.
    if (bytesPerLine * 8 < width * bits) Invalid("scan line too short");

    u32 palette[256];
    // Entries no palette fills stay opaque black.
    for (int i = 0; i < 256; ++i) palette[i] = 0xFF000000u;
    size_t dataEnd = n;
    if (form == Indexed256) {
        // The size check keeps the run-length data, which then ends before the marker, from having
        // a negative length.
        if (n < kHeaderSize + kPaletteSize || d[n - kPaletteSize] != 0x0C) Invalid("256-colour palette missing");
        dataEnd = n - kPaletteSize;
        for (int i = 0; i < 256; ++i) palette[i] = Rgb(d + n - 768 + 3 * i);
    } else if (form == Mono) {
        // The header palette is ignored here: index 0 is black and 1 is white.
        palette[1] = 0xFFFFFFFFu;
    } else if (form != TrueColour) {
        // 16 triples starting at offset 16 end at byte 64, inside the header.
        for (int i = 0; i < 16; ++i) palette[i] = Rgb(d + 16 + 3 * i);
    }

    // Two bytes give at most 63: data that cannot fill the picture is refused before
    // anything is allocated.
    const long long lineBytes = bytesPerLine * planes;
    const long long available = static_cast<long long>(dataEnd - kHeaderSize);
    // Example: 5 compressed bytes can give at most 2 * 63 + 1 = 127 bytes.
    const long long most = encoding ? (available / 2) * 63 + (available % 2) : available;
    if (lineBytes * height > most) Invalid("data too short");

    u32* pixels = sink.Allocate(static_cast<int>(width), static_cast<int>(height));
    // Plane p of the line starts at p * bytesPerLine. Padding bytes past the width are decoded but
    // never read.
    std::vector<u8> line(static_cast<size_t>(lineBytes));
    RleReader reader(d + kHeaderSize, dataEnd - kHeaderSize, encoding != 0);
    const size_t bpl = static_cast<size_t>(bytesPerLine);
    for (long long y = 0; y < height; ++y) {
        // The bound checked above is only an upper limit, so data can still run out here, leaving
        // the sink partly written.
        if (!reader.Line(line.data(), line.size())) Invalid("data too short");
        u32* row = pixels + y * width;
        for (long long x = 0; x < width; ++x) {
            switch (form) {
                // The most significant bit comes first: x = 10 reads byte 1, shifted right by 5.
                case Mono: row[x] = palette[(line[x >> 3] >> (7 - (x & 7))) & 1]; break;
                case Planar16: {
                    unsigned index = 0;
                    // Plane p gives bit p of the index: bits 1, 0, 1, 0 in planes 0 to 3 give
                    // index 5.
                    for (int p = 0; p < 4; ++p) index |= ((line[p * bpl + (x >> 3)] >> (7 - (x & 7))) & 1) << p;
                    row[x] = palette[index];
                    break;
                }
                // The high nibble is the even pixel: x = 3 reads the low nibble of byte 1.
                case Packed16: row[x] = palette[(line[x >> 1] >> ((x & 1) ? 0 : 4)) & 15]; break;
                case Indexed256: row[x] = palette[line[x]]; break;
                case TrueColour:
                    // Planes 0, 1 and 2 give red, green and blue; a fourth plane is decoded into
                    // the line but never read.
                    row[x] = 0xFF000000u | (static_cast<u32>(line[x]) << 16) | (line[bpl + x] << 8) | line[2 * bpl + x];
                    break;
            }
        }
    }
}

}  // namespace imagereaders
