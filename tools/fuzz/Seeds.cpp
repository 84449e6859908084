/*
 * Builds the seed inputs of each target. JPEG and GIF seeds are encoded in memory with libjpeg and
 * giflib, and EMF and placeable WMF seeds are recorded through GDI metafile device contexts. BMP
 * and PCX seeds are put together byte by byte. Every generated pixel comes from Sample, so the
 * generated seeds repeat exactly. The JPEG, BMP and GIF lists add matching files from the data
 * folder after the generated ones, and ClearFontLeftovers zeroes the loose bytes in recorded font
 * records so EMF seeds repeat too.
 */
#include "Seeds.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <gif_lib.h>
#include <jpeglib.h>

#include "Files.h"
#include "Strings.h"

namespace fuzz {

namespace {

using Bytes = std::string;

// Little-endian, low byte first: Put32 of 0x12345678 appends 78 56 34 12.
void Put16(Bytes& b, unsigned v) { b += static_cast<char>(v & 0xFF), b += static_cast<char>((v >> 8) & 0xFF); }
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A picture with some detail, so that every coder has something to code.
std::uint8_t Sample(int x, int y, int channel) {
    // Sample(1, 2, 0) = 37 + 22 + 0 + ((1 ^ 2) & 7) * 9 = 59 + 27 = 86; the & 0xFF wraps larger
    // sums.
    return static_cast<std::uint8_t>((x * 37 + y * 11 + channel * 80 + ((x ^ y) & 7) * 9) & 0xFF);
}

// Encodes w by h pixels of Sample into memory. sampling sets the luma factors of a colour picture,
// and 2 gives the 4:2:0 seeds. restart is the restart interval in MCUs, with 0 for none.
std::string Jpeg(int w, int h, int components, bool progressive, bool arithmetic, int restart, int sampling) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // With the standard error manager, a libjpeg error ends the program rather than returning
    // here.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer and fills out and size when compression finishes; the
    // bytes are copied out before the buffer is freed.
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = components;
    c.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 4 ? JCS_CMYK : JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so it must follow it. The quality, sampling and
    // coding choices come after it, because it would reset them.
    jpeg_set_defaults(&c);
    // Four components are stored as YCCK, converted from the CMYK input.
    if (components == 4) jpeg_set_colorspace(&c, JCS_YCCK);
    jpeg_set_quality(&c, 75, TRUE);
    if (components == 3) c.comp_info[0].h_samp_factor = c.comp_info[0].v_samp_factor = sampling;
    if (progressive) jpeg_simple_progression(&c);
    c.arith_code = arithmetic ? TRUE : FALSE;
    c.restart_interval = static_cast<unsigned>(restart);
    jpeg_start_compress(&c, TRUE);
    // One scanline of interleaved components, refilled for each row.
    std::vector<JSAMPLE> row(static_cast<size_t>(w) * components);
    while (c.next_scanline < c.image_height) {
        const int y = static_cast<int>(c.next_scanline);
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < components; ++k) row[static_cast<size_t>(x) * components + k] = Sample(x, y, k);
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    jpeg_destroy_compress(&c);
    std::free(out);
    return bytes;
}

// A BMP file: the 14-byte file header, a 40-byte (or 12-byte core) header, masks,
// palette and the pixel bytes as given.
std::string Bmp(int headerSize, int w, int h, int bpp, std::uint32_t compression, int colours,
                const std::vector<std::uint32_t>& masks, const Bytes& pixels) {
    // For the "8-bit palette" seed, offBits = 14 + 40 + 0 + 16 * 4 = 118, and its 3 rows of 8
    // bytes make a file of 118 + 24 = 142 bytes.
    Bytes header;
    // The 12-byte core header takes three bytes per palette entry; the 40-byte one takes four.
    const std::uint32_t paletteBytes = static_cast<std::uint32_t>(colours * (headerSize == 12 ? 3 : 4));
    const std::uint32_t offBits = 14 + headerSize + static_cast<std::uint32_t>(masks.size()) * 4 + paletteBytes;
    header += "BM";
    Put32(header, offBits + static_cast<std::uint32_t>(pixels.size()));
    Put32(header, 0);
    Put32(header, offBits);
    Put32(header, static_cast<std::uint32_t>(headerSize));
    // The core header has 16-bit width and height, the other 32-bit, so the top-down seed's
    // negative height is stored in two's complement.
    if (headerSize == 12) {
        Put16(header, static_cast<unsigned>(w)), Put16(header, static_cast<unsigned>(h)), Put16(header, 1),
            Put16(header, static_cast<unsigned>(bpp));
    } else {
        Put32(header, static_cast<std::uint32_t>(w)), Put32(header, static_cast<std::uint32_t>(h));
        Put16(header, 1), Put16(header, static_cast<unsigned>(bpp));
        Put32(header, compression), Put32(header, static_cast<std::uint32_t>(pixels.size()));
        Put32(header, 2835), Put32(header, 2835), Put32(header, static_cast<std::uint32_t>(colours)), Put32(header, 0);
    }
    for (std::uint32_t m : masks) Put32(header, m);
    // Each palette entry is three Sample bytes, plus a zero fourth byte except under the core
    // header, which matches paletteBytes above.
    for (int i = 0; i < colours; ++i) {
        header += static_cast<char>(Sample(i, 0, 0)), header += static_cast<char>(Sample(i, 1, 1)),
            header += static_cast<char>(Sample(i, 2, 2));
        if (headerSize != 12) header += '\0';
    }
    return header + pixels;
}

// Rows of w pixels of the given bits, padded to whole words.
Bytes RawRows(int w, int h, int bpp) {
    // Each row is rounded up to a multiple of 4 bytes: 5 pixels at 24 bits gives (120 + 31) / 32 *
    // 4 = 16 bytes. The padding bytes are filled from Sample too.
    const int stride = ((w * bpp + 31) / 32) * 4;
    Bytes rows;
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < stride; ++i) rows += static_cast<char>(Sample(i, y, 0));
    return rows;
}

std::string Pcx(int bits, int planes, int w, int h, bool encoded, bool palette256) {
    // A 128-byte header of zeros, filled in at fixed offsets.
    Bytes b(128, '\0');
    // Lines are rounded up to an even byte count: 21 pixels at 1 bit gives (21 + 15) / 16 * 2 = 4
    // bytes.
    const int bytesPerLine = ((w * bits + 15) / 16) * 2;
    auto put16 = [&](int at, int v) { b[at] = static_cast<char>(v & 0xFF), b[at + 1] = static_cast<char>((v >> 8) & 0xFF); };
    b[0] = 0x0A, b[1] = 5, b[2] = encoded ? 1 : 0, b[3] = static_cast<char>(bits);
    // Width and height are stored as the last column and row, w - 1 and h - 1, at offsets 8 and
    // 10.
    put16(8, w - 1), put16(10, h - 1), put16(12, 96), put16(14, 96);
    // 48 Sample bytes fill offsets 16 to 63.
    for (int i = 0; i < 48; ++i) b[16 + i] = static_cast<char>(Sample(i, 3, 1));
    b[65] = static_cast<char>(planes);
    put16(66, bytesPerLine), put16(68, 1);
    // Pixel data goes line by line, and each line holds every plane in turn.
    for (int y = 0; y < h; ++y)
        for (int p = 0; p < planes; ++p)
            for (int i = 0; i < bytesPerLine; ++i) {
                // The first two bytes of each plane line are 0x11; the rest come from Sample.
                const std::uint8_t v = static_cast<std::uint8_t>(i < 2 ? 0x11 : Sample(i, y, p));
                // Coded: some bytes as runs of one, and every byte with both top bits set.
                if (encoded && (v >= 0xC0 || i % 5 == 0)) b += '\xC1';
                b += static_cast<char>(v);
            }
    if (palette256) {
        // The 256-colour palette follows the pixels after a marker byte and is 768 bytes long.
        b += '\x0C';
        for (int i = 0; i < 768; ++i) b += static_cast<char>(Sample(i, 5, 2));
    }
    return b;
}

// The giflib output callback: appends the bytes to the string given to EGifOpen and reports them
// all written.
int WriteGif(GifFileType* gif, const GifByteType* data, int size) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
    return size;
}

// Screen size, then the image's position and size on that screen; colours is the map size.
struct GifLayout {
    int screenW, screenH, left, top, w, h;
    bool interlace, transparent, localMap, secondFrame;
    int colours;
};

// Encodes one or two frames into a string. The map is either the screen's global map or, with
// localMap, each image's own.
std::string Gif(const GifLayout& l) {
    std::string bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, WriteGif, &error);
    // A failed open throws, since no later step can go on without the handle.
    if (!gif) throw std::runtime_error("EGifOpen failed");
    std::vector<GifColorType> colours(static_cast<size_t>(l.colours));
    for (int i = 0; i < l.colours; ++i)
        colours[static_cast<size_t>(i)] = GifColorType{Sample(i, 0, 0), Sample(i, 1, 1), Sample(i, 2, 2)};
    // GifMakeMapObject wants a power of two, which every layout below gives.
    ColorMapObject* map = GifMakeMapObject(l.colours, colours.data());
    // Selects the 89 version, which the graphics control and comment extensions need.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, l.screenW, l.screenH, 8, 1, l.localMap ? nullptr : map);
    for (int frame = 0; frame < (l.secondFrame ? 2 : 1); ++frame) {
        // Each frame gets its own control block, making index 0 transparent.
        if (l.transparent) {
            GraphicsControlBlock gcb{};
            gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
            gcb.TransparentColor = 0;
            GifByteType ext[4];
            const size_t n = EGifGCBToExtension(&gcb, ext);
            EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext);
        }
        EGifPutImageDesc(gif, l.left, l.top, l.w, l.h, l.interlace, l.localMap ? map : nullptr);
        std::vector<GifPixelType> line(static_cast<size_t>(l.w));
        for (int y = 0; y < l.h; ++y) {
            // y + frame makes the second frame differ from the first; % colours keeps each index
            // within the map.
            for (int x = 0; x < l.w; ++x) line[static_cast<size_t>(x)] = static_cast<GifPixelType>(Sample(x, y + frame, 0) % l.colours);
            EGifPutLine(gif, line.data(), l.w);
        }
    }
    EGifPutComment(gif, "seed");
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return bytes;
}

// A small 24-bit DIB for the bitmap records.
struct SmallDib {
    BITMAPINFO info{};
    std::vector<std::uint8_t> bits;
    SmallDib(int w, int h) {
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        // The 8 x 6 picture used below takes (192 + 31) / 32 * 4 = 24 bytes a row and 144 in all;
        // its positive height makes it bottom-up.
        const int stride = ((w * 24 + 31) / 32) * 4;
        bits.resize(static_cast<size_t>(stride) * h);
        info.bmiHeader.biSizeImage = static_cast<DWORD>(bits.size());  // the metafile recorders copy this many
        for (size_t i = 0; i < bits.size(); ++i) bits[i] = Sample(static_cast<int>(i), 1, 2);
    }
};

// Drawing that both metafile recorders take: shapes, text, bitmaps, regions.
void DrawCommon(HDC dc, int variant) {
    // variant changes the pen style and width and the font size and weight, so each recorder's
    // seeds differ.
    HPEN pen = CreatePen(variant % 2 ? PS_DASH : PS_SOLID, 1 + variant, RGB(200, 20, 20));
    HBRUSH brush = CreateHatchBrush(HS_DIAGCROSS, RGB(20, 200, 20));
    HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, brush);
    Rectangle(dc, 2, 2, 40, 30);
    Ellipse(dc, 10, 10, 60, 50);
    RoundRect(dc, 5, 40, 50, 90, 8, 8);
    Pie(dc, 50, 5, 90, 45, 90, 25, 50, 5);
    Chord(dc, 40, 50, 90, 90, 40, 70, 90, 70);
    Arc(dc, 0, 0, 96, 96, 96, 48, 0, 48);
    const POINT poly[] = {{10, 80}, {30, 60}, {50, 85}, {20, 95}};
    Polygon(dc, poly, 4);
    Polyline(dc, poly, 4);
    const POINT twoPolys[] = {{60, 60}, {80, 60}, {70, 80}, {5, 5}, {15, 5}, {10, 15}};
    const INT counts[] = {3, 3};
    PolyPolygon(dc, twoPolys, counts, 2);
    MoveToEx(dc, 0, 95, nullptr);
    LineTo(dc, 95, 0);
    SetPixel(dc, 3, 3, RGB(1, 2, 3));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 200));
    LOGFONTA lf{};
    lf.lfHeight = -12 - variant;
    lf.lfWeight = variant % 2 ? FW_BOLD : FW_NORMAL;
    lstrcpyA(lf.lfFaceName, "Arial");
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ oldFont = SelectObject(dc, font);
    TextOutA(dc, 4, 4, "Zelvo", 5);
    // One advance for each character of "seed".
    const INT dx[] = {7, 7, 7, 7};
    RECT clip{0, 0, 90, 20};
    ExtTextOutA(dc, 4, 60, ETO_CLIPPED | ETO_OPAQUE, &clip, "seed", 4, dx);
    SmallDib dib(8, 6);
    StretchDIBits(dc, 60, 60, 30, 30, 0, 0, 8, 6, dib.bits.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY);
    SetDIBitsToDevice(dc, 70, 5, 8, 6, 0, 0, 0, 6, dib.bits.data(), &dib.info, DIB_RGB_COLORS);
    PatBlt(dc, 0, 90, 20, 6, PATCOPY);
    HRGN region = CreateEllipticRgn(20, 20, 70, 70);
    HBRUSH solid = CreateSolidBrush(RGB(9, 99, 199));
    FillRgn(dc, region, solid);
    FrameRgn(dc, region, solid, 2, 2);
    // Clips one rectangle to the ellipse, then a null region removes the clipping.
    SelectClipRgn(dc, region);
    Rectangle(dc, 0, 0, 96, 96);
    SelectClipRgn(dc, nullptr);
    // Everything selected is put back before deletion, since GDI does not delete an object still
    // selected into a DC.
    SelectObject(dc, oldFont);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(font);
    DeleteObject(region);
    DeleteObject(solid);
    DeleteObject(pen);
    DeleteObject(brush);
}

// What only enhanced metafiles keep: paths, transforms, beziers, wide pens, blits
// between device contexts, gradients, palettes and clipping by rectangles.
void DrawEnhancedOnly(HDC dc, int variant) {
    // SaveDC here and RestoreDC(dc, -1) at the end undo the graphics mode, transform and clipping
    // set in between.
    SaveDC(dc);
    SetGraphicsMode(dc, GM_ADVANCED);
    XFORM turn{0.9f, 0.2f, -0.2f, 0.9f, 5.0f, 3.0f};
    // Only variant 1 turns the drawing; variant 0 records it untransformed.
    if (variant) SetWorldTransform(dc, &turn);
    // PolyBezier takes 3n + 1 points: one start point and one three-point curve here.
    const POINT bezier[] = {{5, 5}, {30, 90}, {60, -10}, {90, 90}};
    PolyBezier(dc, bezier, 4);
    BeginPath(dc);
    MoveToEx(dc, 10, 10, nullptr);
    LineTo(dc, 80, 20);
    LineTo(dc, 40, 80);
    CloseFigure(dc);
    EndPath(dc);
    StrokeAndFillPath(dc);
    LOGBRUSH lb{BS_SOLID, RGB(50, 60, 70), 0};
    const DWORD dashes[] = {4, 2, 1, 2};
    // A geometric pen with a four-entry user dash pattern and round ends.
    HPEN wide = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_ROUND, 3, &lb, 4, dashes);
    HGDIOBJ old = SelectObject(dc, wide);
    AngleArc(dc, 48, 48, 30, 0.0f, 270.0f);
    const POINT drawn[] = {{5, 50}, {20, 40}, {30, 60}, {45, 50}};
    const BYTE kinds[] = {PT_MOVETO, PT_LINETO, PT_BEZIERTO, PT_BEZIERTO};
    PolyDraw(dc, drawn, kinds, 3);
    SelectObject(dc, old);
    DeleteObject(wide);
    IntersectClipRect(dc, 5, 5, 90, 90);
    ExcludeClipRect(dc, 40, 40, 50, 50);
    // An 8 x 8 white bitmap in a memory DC is the source of the two blits.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 8, 8);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    PatBlt(memory, 0, 0, 8, 8, WHITENESS);
    BitBlt(dc, 1, 1, 8, 8, memory, 0, 0, SRCCOPY);
    StretchBlt(dc, 10, 10, 16, 16, memory, 0, 0, 8, 8, SRCINVERT);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    // Two corners with 16-bit colour channels; the rectangle spans from vertex 0 to vertex 1.
    TRIVERTEX vertices[2] = {{0, 0, 0xFF00, 0, 0, 0}, {40, 40, 0, 0, 0xFF00, 0}};
    GRADIENT_RECT rect{0, 1};
    GdiGradientFill(dc, vertices, 2, &rect, 1, GRADIENT_FILL_RECT_H);
    // LOGPALETTE holds one entry. The three that follow it in this struct make four, matching the
    // count of 4.
    struct {
        LOGPALETTE head;
        PALETTEENTRY more[3];
    } palette{{0x300, 4, {{1, 2, 3, 0}}}, {{4, 5, 6, 0}, {7, 8, 9, 0}, {10, 11, 12, 0}}};
    HPALETTE pal = CreatePalette(&palette.head);
    HPALETTE oldPal = SelectPalette(dc, pal, FALSE);
    RealizePalette(dc);
    SelectPalette(dc, oldPal, FALSE);
    DeleteObject(pal);
    // The 10 letters and two zeros, 12 bytes in all.
    GdiComment(dc, 12, reinterpret_cast<const BYTE*>("zelvo seed\0\0"));
    RestoreDC(dc, -1);
}

// The recorder copies font records with whatever lies beyond the font's name; those
// bytes are cleared, so that a seed is the same on every machine and build.
void ClearFontLeftovers(std::string& emf) {
    // Reads the 32-bit value at a byte offset.
    auto u32 = [&](size_t at) {
        std::uint32_t v;
        std::memcpy(&v, emf.data() + at, 4);
        return v;
    };
    // Walks the records by the size field at offset 4. A size under 8 stops the walk, so a zero
    // size cannot hold it in place.
    for (size_t at = 0; at + 8 <= emf.size() && u32(at + 4) >= 8; at += u32(at + 4)) {
        // Only font records of at least 104 bytes are changed.
        if (u32(at) != EMR_EXTCREATEFONTINDIRECTW || u32(at + 4) < 104) continue;
        // name is 40 bytes into the record: 12 bytes of record start, then 28 bytes of font
        // fields. end is one past the record's last byte.
        const size_t name = at + 12 + 28, end = at + u32(at + 4);
        size_t i = name;
        while (i + 1 < name + 64 && (emf[i] || emf[i + 1])) i += 2;
        std::fill(emf.begin() + static_cast<std::ptrdiff_t>(i), emf.begin() + static_cast<std::ptrdiff_t>(end), '\0');
    }
}

std::string Emf(int variant) {
    // Given in hundredths of a millimetre, so 2540 is one inch; each variant adds 500 to the
    // width.
    RECT frame{0, 0, 2540 + variant * 500, 2540};
    // The description is two zero-terminated strings.
    HDC dc = CreateEnhMetaFileA(nullptr, nullptr, &frame, "Zelvo\0fuzz seed\0");
    // A seed is empty when no DC could be made.
    if (!dc) return {};
    DrawCommon(dc, variant);
    // Variant 2 has only the common drawing.
    if (variant < 2) DrawEnhancedOnly(dc, variant);
    HENHMETAFILE emf = CloseEnhMetaFile(dc);
    // The first call, with no buffer, gets the size; the second gets the bytes.
    const UINT size = GetEnhMetaFileBits(emf, 0, nullptr);
    std::string bytes(size, '\0');
    GetEnhMetaFileBits(emf, size, reinterpret_cast<BYTE*>(&bytes[0]));
    DeleteEnhMetaFile(emf);
    ClearFontLeftovers(bytes);
    return bytes;
}

std::string PlaceableWmf(int variant) {
    HDC dc = CreateMetaFileA(nullptr);
    if (!dc) return {};
    // An anisotropic 96 x 96 window is recorded into the metafile itself.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, 96, 96, nullptr);
    DrawCommon(dc, variant);
    HMETAFILE wmf = CloseMetaFile(dc);
    const UINT size = GetMetaFileBitsEx(wmf, 0, nullptr);
    std::string data(size, '\0');
    GetMetaFileBitsEx(wmf, size, &data[0]);
    DeleteMetaFile(wmf);
    // The placement header: key, handle, bounds 0,0 - 96+,96 at 96 units an inch, checksum.
    std::uint16_t header[11] = {0xCDD7, 0x9AC6, 0, 0, 0, static_cast<std::uint16_t>(96 + 20 * variant), 96, 96, 0, 0, 0};
    // The last word is the XOR of the first ten.
    for (int i = 0; i < 10; ++i) header[10] ^= header[i];
    // The 22 header bytes go in the machine's byte order, little-endian on Windows, ahead of the
    // metafile bytes.
    return std::string(reinterpret_cast<const char*>(header), sizeof header) + data;
}

}  // namespace

// Reads each file directly in folder whose extension matches by classlib::SameText, in the order
// the search returns them. folder must end in a backslash, because "*" and the names are appended
// to it. An empty folder name or a failed search gives no seeds.
std::vector<Seed> FolderSeeds(const std::string& folder, const std::string& extension) {
    std::vector<Seed> seeds;
    if (folder.empty()) return seeds;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return seeds;
    do {
        const std::string name = found.cFileName;
        // Subfolders are skipped, not searched.
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (!classlib::SameText(classlib::ExtractFileExt(name), extension)) continue;
        seeds.push_back({name, classlib::ReadFileBytes(folder + name)});
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return seeds;
}

// Seven generated seeds, then .jpg files from two subfolders of the data folder. With no data
// folder, FolderSeeds gets "" and adds none.
std::vector<Seed> JpegSeeds(const std::string& dataFolder) {
    std::vector<Seed> seeds = {
        {"colour 16x16", Jpeg(16, 16, 3, false, false, 0, 1)},
        {"colour 4:2:0 33x17", Jpeg(33, 17, 3, false, false, 0, 2)},
        {"grey 24x8", Jpeg(24, 8, 1, false, false, 0, 1)},
        {"YCCK 16x16", Jpeg(16, 16, 4, false, false, 0, 1)},
        {"progressive 40x24", Jpeg(40, 24, 3, true, false, 0, 2)},
        {"restart markers 48x16", Jpeg(48, 16, 3, false, false, 1, 1)},
        {"arithmetic 24x24", Jpeg(24, 24, 3, false, true, 0, 2)},
    };
    for (const char* folder : {"images\\", "glasspanes\\"})
        for (Seed& s : FolderSeeds(dataFolder.empty() ? "" : dataFolder + folder, ".jpg")) seeds.push_back(std::move(s));
    return seeds;
}

std::vector<Seed> BmpSeeds(const std::string& dataFolder) {
    Bytes rle8, rle4;
    // RLE8: a run, an absolute run, a run, end of line, a delta, a run, end of line, end of picture.
    for (int c : {3, 2, 0, 3, 0, 1, 3, 0, 2, 4, 0, 0, 0, 2, 2, 1, 5, 1, 0, 0, 0, 1}) rle8 += static_cast<char>(c);
    // RLE4 pixel data for the 8 x 2 picture below.
    for (int c : {4, 0x23, 0, 0, 0, 4, 0x12, 0x30, 0, 2, 1, 0, 2, 0x11, 0, 1}) rle4 += static_cast<char>(c);
    // The arguments are header size, width, height, bits, compression, palette size, masks and
    // pixel bytes; the top-down seed is the one with a negative height.
    std::vector<Seed> seeds = {
        {"24-bit 5x3", Bmp(40, 5, 3, 24, BI_RGB, 0, {}, RawRows(5, 3, 24))},
        {"24-bit top-down 4x2", Bmp(40, 4, -2, 24, BI_RGB, 0, {}, RawRows(4, 2, 24))},
        {"32-bit 3x3", Bmp(40, 3, 3, 32, BI_RGB, 0, {}, RawRows(3, 3, 32))},
        {"16-bit fields", Bmp(40, 4, 2, 16, BI_BITFIELDS, 0, {0xF800, 0x07E0, 0x001F}, RawRows(4, 2, 16))},
        {"8-bit palette", Bmp(40, 6, 3, 8, BI_RGB, 16, {}, RawRows(6, 3, 8))},
        {"8-bit core header", Bmp(12, 6, 3, 8, BI_RGB, 16, {}, RawRows(6, 3, 8))},
        {"4-bit", Bmp(40, 7, 2, 4, BI_RGB, 16, {}, RawRows(7, 2, 4))},
        {"1-bit", Bmp(40, 19, 3, 1, BI_RGB, 2, {}, RawRows(19, 3, 1))},
        {"RLE8", Bmp(40, 8, 4, 8, BI_RLE8, 16, {}, rle8)},
        {"RLE4", Bmp(40, 8, 2, 4, BI_RLE4, 16, {}, rle4)},
    };
    for (Seed& s : FolderSeeds(dataFolder.empty() ? "" : dataFolder + "images\\", ".bmp")) seeds.push_back(std::move(s));
    return seeds;
}

// Generated only; the data folder is not read. The arguments are bits per plane, planes, width,
// height, coded and 256-colour palette, so "24 bits" is 8 bits in 3 planes.
std::vector<Seed> PcxSeeds(const std::string&) {
    return {
        {"1 bit", Pcx(1, 1, 21, 3, true, false)},
        {"1 bit, 4 planes", Pcx(1, 4, 9, 3, true, false)},
        {"4 bits", Pcx(4, 1, 7, 2, true, false)},
        {"8 bits with palette", Pcx(8, 1, 6, 4, true, true)},
        {"8 bits uncoded", Pcx(8, 1, 6, 2, false, true)},
        {"24 bits", Pcx(8, 3, 5, 3, true, false)},
        {"32 bits", Pcx(8, 4, 3, 2, true, false)},
    };
}

std::vector<Seed> GifSeeds(const std::string& dataFolder) {
    // Fields follow GifLayout's order: "framed on a screen" is a 9 x 7 image at 5, 3 on a 20 x 12
    // screen, transparent, with 16 colours.
    std::vector<Seed> seeds = {
        {"plain 8x6", Gif({8, 6, 0, 0, 8, 6, false, false, false, false, 4})},
        {"framed on a screen", Gif({20, 12, 5, 3, 9, 7, false, true, false, false, 16})},
        {"interlaced 6x19", Gif({6, 19, 0, 0, 6, 19, true, false, false, false, 8})},
        {"local colours, two frames", Gif({10, 10, 0, 0, 10, 10, false, false, true, true, 256})},
        {"two colours 33x2", Gif({33, 2, 0, 0, 33, 2, false, true, false, false, 2})},
    };
    for (Seed& s : FolderSeeds(dataFolder.empty() ? "" : dataFolder + "images\\", ".gif")) seeds.push_back(std::move(s));
    return seeds;
}

// Variant 0 is plain, 1 is turned, and 2 leaves out the enhanced-only drawing.
std::vector<Seed> EmfSeeds(const std::string&) {
    return {{"shapes, text, paths", Emf(0)}, {"turned", Emf(1)}, {"common drawing", Emf(2)}};
}

// In variant 1 the header's right bound is 116.
std::vector<Seed> WmfSeeds(const std::string&) {
    return {{"placeable", PlaceableWmf(0)}, {"placeable wide", PlaceableWmf(1)}};
}

}  // namespace fuzz
