// The record walk before GDI gets a metafile: files that GDI made, each with one
// record damaged the way a hostile or broken file would be, are refused with their
// reason; before, they crashed or hung the program that played them.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "Exceptions.h"
#include "Graphics.h"
#include "Metafile.h"

using imagereaders::TMetafile;

namespace {

// Reads four bytes in host byte order, which on Windows matches the little-endian fields of both
// metafile formats. The offset must leave four bytes in the string.
std::uint32_t Get32(const std::string& b, size_t at) {
    std::uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
void Set32(std::string& b, size_t at, std::uint32_t v) { std::memcpy(&b[at], &v, 4); }
void Set16(std::string& b, size_t at, std::uint16_t v) { std::memcpy(&b[at], &v, 2); }

// A 4 x 4 bitmap stretched to 20 x 20.
void StretchSmallBitmap(HDC dc) {
    BITMAPINFO info{};
    // Each row of four 24-bit pixels is 12 bytes, already a multiple of 4, so the 48 bytes of bits
    // need no padding.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, 4, 1, 24, BI_RGB, 48, 0, 0, 0, 0};
    const std::string bits(48, '\x55');
    StretchDIBits(dc, 10, 10, 20, 20, 0, 0, 4, 4, bits.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

void FrameOneRegion(HDC dc) {
    HRGN region = CreateRectRgn(20, 20, 70, 60);
    HBRUSH brush = CreateSolidBrush(RGB(0, 120, 0));
    // The last two arguments are the frame's stroke width and height in logical units, the field
    // the stroke cases damage.
    FrameRgn(dc, region, brush, 2, 3);
    DeleteObject(brush);
    DeleteObject(region);
}

// An enhanced metafile of 96 x 96 pixels with a pen, a rectangle, a polyline, a
// small bitmap, a pattern fill, a framed region and a text.
std::string MakeEmf() {
    RECT frame{0, 0, 2540, 2540};
    HDC dc = CreateEnhMetaFileA(nullptr, nullptr, &frame, nullptr);
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(200, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    Rectangle(dc, 5, 5, 60, 40);
    const POINT line[] = {{1, 1}, {50, 80}, {90, 10}};
    Polyline(dc, line, 3);
    StretchSmallBitmap(dc);
    PatBlt(dc, 0, 0, 10, 10, PATCOPY);
    FrameOneRegion(dc);
    TextOutA(dc, 3, 50, "zelvo", 5);
    SelectObject(dc, old);
    DeleteObject(pen);
    HENHMETAFILE emf = CloseEnhMetaFile(dc);
    std::string bytes(GetEnhMetaFileBits(emf, 0, nullptr), '\0');
    GetEnhMetaFileBits(emf, static_cast<UINT>(bytes.size()), reinterpret_cast<BYTE*>(&bytes[0]));
    DeleteEnhMetaFile(emf);
    return bytes;
}

// The offset of the first record of the type, after the header.
size_t FindRecord(const std::string& emf, std::uint32_t type) {
    // An EMF record holds its type at offset 0 and its byte size at offset 4. The header's own
    // size is therefore the offset of the first record. The walk is meant for files that GDI made,
    // whose sizes chain correctly.
    for (size_t at = Get32(emf, 4); at + 8 <= emf.size(); at += Get32(emf, at + 4))
        if (Get32(emf, at) == type) return at;
    return std::string::npos;
}

// A placeable WMF of 96 x 96 units at 96 an inch: a polygon, a selected brush, a
// stretched bitmap and a framed region.
std::string MakeWmf() {
    HDC dc = CreateMetaFileA(nullptr);
    SetWindowExtEx(dc, 96, 96, nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 200));
    HGDIOBJ old = SelectObject(dc, brush);
    const POINT poly[] = {{0, 0}, {90, 10}, {40, 90}};
    Polygon(dc, poly, 3);
    StretchSmallBitmap(dc);
    FrameOneRegion(dc);
    SelectObject(dc, old);
    DeleteObject(brush);
    HMETAFILE wmf = CloseMetaFile(dc);
    std::string data(GetMetaFileBitsEx(wmf, 0, nullptr), '\0');
    GetMetaFileBitsEx(wmf, static_cast<UINT>(data.size()), &data[0]);
    DeleteMetaFile(wmf);
    // These are the placeable header's eleven words: the two-word key, a zero handle, a bounding
    // box of 0, 0, 96, 96, 96 units an inch, two reserved words and the checksum.
    std::uint16_t header[11] = {0xCDD7, 0x9AC6, 0, 0, 0, 96, 96, 96, 0, 0, 0};
    // The checksum is the XOR of the first ten words. Word 10 starts at 0, so it ends up holding
    // exactly that XOR.
    for (int i = 0; i < 10; ++i) header[10] ^= header[i];
    return std::string(reinterpret_cast<const char*>(header), sizeof header) + data;
}

// The offset of the first WMF record with the function.
size_t FindWmfRecord(const std::string& file, std::uint16_t function) {
    // The walk starts after the 22-byte placeable header and the 18-byte WMF header. Each record
    // gives its size in 16-bit words at offset 0 and its function at offset 4, so the walk
    // advances by twice the size. A size of 0 stops the walk, because advancing by it would find
    // the same record again.
    for (size_t at = 22 + 18; at + 6 <= file.size(); at += 2 * static_cast<size_t>(Get32(file, at))) {
        std::uint16_t f;
        std::memcpy(&f, file.data() + at + 4, 2);
        if (f == function) return at;
        if (Get32(file, at) == 0) break;
    }
    return std::string::npos;
}

struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
    const char* reason;  // what the message names after "Metafile is not valid: "
};

// The undamaged file loads and draws.
void ExpectDrawn(const std::string& good) {
    TMetafile mf;
    mf.LoadFromBytes(good);
    classlib::TBitmap b;
    b.Assign(mf);
    EXPECT_EQ(96, b.Width());
}

// Each case damages its own copy of the good file. The message must start with the prefix (rfind
// from 0) and contain the reason. A refused load must also leave the metafile empty.
void ExpectRefused(const std::string& good, const Case& c) {
    SCOPED_TRACE(c.name);
    std::string bytes = good;
    c.damage(bytes);
    TMetafile mf;
    try {
        mf.LoadFromBytes(bytes);
        ADD_FAILURE() << "taken";
    } catch (const classlib::EInvalidGraphic& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("Metafile is not valid: ", 0), 0u) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    }
    EXPECT_TRUE(mf.Empty());
}

}  // namespace

TEST(MetafileRecords, EnhancedMetafilesWithADamagedRecordAreRefused) {
    const std::string good = MakeEmf();
    ExpectDrawn(good);
    // The header's size field gives the offset of the first record. The size-damage cases all
    // change that first record.
    const size_t first = Get32(good, 4);  // the record after the header
    const size_t polyline = FindRecord(good, EMR_POLYLINE16), dib = FindRecord(good, EMR_STRETCHDIBITS);
    const size_t select = FindRecord(good, EMR_SELECTOBJECT), eof = FindRecord(good, EMR_EOF);
    // The PatBlt is looked up as an EMR_BITBLT record, which carries no source bitmap of its own.
    const size_t pattern = FindRecord(good, EMR_BITBLT), frame = FindRecord(good, EMR_FRAMERGN);
    ASSERT_NE(polyline, std::string::npos);
    ASSERT_NE(pattern, std::string::npos);
    ASSERT_NE(frame, std::string::npos);
    ASSERT_NE(dib, std::string::npos);
    ASSERT_NE(select, std::string::npos);
    // GDI's end record is 20 bytes and the last in the file. Cutting at its offset removes exactly
    // that record.
    ASSERT_EQ(eof + 20, good.size());
    // The header's byte count sits at offset 48 and the frame's right and bottom at 32 and 36, in
    // hundredths of a millimetre. The millimetre width of the reference device is at 80. In the
    // records, 24 is the polyline point count, 8 the selected object's index, 60 the bitmap bits'
    // byte count, 84 the fill's bitmap offset and 32 the stroke width of the region frame. For
    // example, 2540 * 5000 is 5000 inches, 480,000 pixels at 96 dpi. 108400 is 1084 mm, just over
    // 4096 pixels.
    const Case cases[] = {
        {"a record of size 0 (GDI loops for ever)", [&](std::string& b) { Set32(b, first + 4, 0); }, "size not valid"},
        {"a size that is no multiple of 4", [&](std::string& b) { Set32(b, first + 4, Get32(b, first + 4) + 2); },
         "size not valid"},
        {"a record beyond the file", [&](std::string& b) { Set32(b, first + 4, 0x10000); }, "size not valid"},
        {"a byte count beyond the file", [&](std::string& b) { Set32(b, 48, static_cast<std::uint32_t>(b.size() + 4)); },
         "byte count beyond the file"},
        {"no end record", [&](std::string& b) { b.resize(eof), Set32(b, 48, static_cast<std::uint32_t>(eof)); },
         "no end record"},
        {"records after the end", [&](std::string& b) {
             b += b.substr(first, Get32(b, first + 4));
             Set32(b, 48, static_cast<std::uint32_t>(b.size()));
         }, "records after the end"},
        {"points beyond their record (a read at an unmapped address)",
         [&](std::string& b) { Set32(b, polyline + 24, 1000000); }, "points beyond their record"},
        {"an object beyond the object table", [&](std::string& b) { Set32(b, select + 8, 1000); },
         "object index beyond the object table"},
        {"a bitmap without its bits", [&](std::string& b) { Set32(b, dib + 60, 4); }, "bitmap bits missing"},
        {"a fill whose bitmap offset points out of it", [&](std::string& b) { Set32(b, pattern + 84, 0xF8000000u); },
         "bitmap outside its record"},
        {"a region frame of a negative stroke", [&](std::string& b) { Set32(b, frame + 32, 0xFFFFFFF0u); },
         "frame stroke not valid"},
        {"an unknown record type", [&](std::string& b) { Set32(b, first, 69); }, "record type not supported"},
        {"a second header", [&](std::string& b) { Set32(b, first, EMR_HEADER); }, "record type not supported"},
        {"a frame of 480,000 pixels across", [&](std::string& b) { Set32(b, 32, 2540 * 5000); }, "frame too large"},
        {"a frame of 4097 x 4097 pixels", [&](std::string& b) { Set32(b, 32, 108400), Set32(b, 36, 108400); },
         "frame too large"},
        {"a reference device of no millimetres", [&](std::string& b) { Set32(b, 80, 0); },
         "reference device size not valid"},
    };
    for (const Case& c : cases) ExpectRefused(good, c);
}

TEST(MetafileRecords, PlaceableMetafilesWithADamagedRecordAreRefused) {
    const std::string good = MakeWmf();
    ExpectDrawn(good);
    const size_t polygon = FindWmfRecord(good, META_POLYGON), select = FindWmfRecord(good, META_SELECTOBJECT);
    const size_t dib = FindWmfRecord(good, META_STRETCHDIB), frame = FindWmfRecord(good, META_FRAMEREGION);
    ASSERT_NE(frame, std::string::npos);
    ASSERT_NE(polygon, std::string::npos);
    ASSERT_NE(select, std::string::npos);
    ASSERT_NE(dib, std::string::npos);
    // A WMF record's parameters start at offset 6. For the polygon that is its point count, for
    // the selection the object index, and for the region frame word 10 is the stroke height, where
    // 0x8000 is negative as a signed 16-bit value.
    const Case cases[] = {
        {"a record of size 0", [&](std::string& b) { Set32(b, polygon, 0); }, "size not valid"},
        {"a record beyond the file", [&](std::string& b) { Set32(b, polygon, 0x100000); }, "size not valid"},
        {"points beyond their record", [&](std::string& b) { Set16(b, polygon + 6, 30000); },
         "points beyond their record"},
        {"an object beyond the object table", [&](std::string& b) { Set16(b, select + 6, 500); },
         "object index beyond the object table"},
        {"a bitmap without its bits", [&](std::string& b) {
             // The parameters before the bitmap header are a 4-byte raster operation and nine
             // 16-bit words, 22 bytes in all. The 40-byte header follows, so the 48 bytes of bits
             // start right after it.
             b.erase(dib + 6 + 22 + 40, 48);  // the bits go, the sizes stay
             // The record and file sizes count 16-bit words, so 48 removed bytes are 24 words. The
             // file total sits at offset 6 of the WMF header, after the 22-byte placeable header.
             Set32(b, dib, Get32(b, dib) - 24);
             Set32(b, 22 + 6, Get32(b, 22 + 6) - 24);
         }, "bitmap bits missing"},
        {"a region frame of a negative stroke", [&](std::string& b) { Set16(b, frame + 10, 0x8000); },
         "frame stroke not valid"},
        {"no end record", [&](std::string& b) {
             // The closing record of three words, six bytes, is cut off, and the file size in
             // words shrinks to match.
             b.resize(b.size() - 6);
             Set32(b, 22 + 6, Get32(b, 22 + 6) - 3);
         }, "no end record"},
    };
    for (const Case& c : cases) ExpectRefused(good, c);
}
