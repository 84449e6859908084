/*
 * Checks the bytes of an enhanced or a Windows metafile before GDI is given them, and returns ""
 * when they pass or else the first reason they fail. Each entry point checks the header, then
 * walks the records in order. Each record's size must fit the bytes left and reach its type's
 * minimum size. Its per-type check then confirms that counts, offsets and embedded bitmaps,
 * regions, texts and palettes lie inside the record, and that object indices lie within the
 * header's object table. Record and WmfRecord read fields with bounds and give 0 past the end,
 * both formats share CheckDib and DibInfoBytes for bitmaps, and the walk stops at the end record,
 * which must close the data exactly.
 */
#include "Metafilerecords.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "Graphics.h"

namespace imagereaders {

namespace {

using u8 = std::uint8_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;

// Little-endian reads. The top byte is widened to u32 before its shift because u8 promotes to int,
// and a byte of 0x80 or more shifted by 24 would overflow it.
u32 U16(const u8* p) { return p[0] | (p[1] << 8); }
u32 U32(const u8* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<u32>(p[3]) << 24); }
std::int32_t I32(const u8* p) { return static_cast<std::int32_t>(U32(p)); }

// Record types that the system headers do not name.
constexpr u32 kEmrDrawEscape = 105, kEmrExtEscape = 106, kEmrSmallTextOut = 108, kEmrForceUfiMapping = 109,
              kEmrNamedEscape = 110, kEmrSetLinkedUfis = 119, kEmrSetTextJustification = 120;
// The function word that ends a Windows metafile.
constexpr u32 kMetaEof = 0;

// One record: its bytes; reads beyond them give 0 (the minimum sizes are checked
// before any field is read).
struct Record {
    const u8* p;
    u64 size;
    // Reads are relative to p and give 0 once they would pass size.
    u32 At32(u64 at) const { return at + 4 <= size ? U32(p + at) : 0; }
    u32 At16(u64 at) const { return at + 2 <= size ? U16(p + at) : 0; }
    // Tests that bytes bytes from at lie inside the record without forming at + bytes, so huge
    // counts cannot wrap: with size 100, Holds(96, 8) fails and Holds(100, 0) passes.
    bool Holds(u64 at, u64 bytes) const { return at <= size && bytes <= size - at; }
};

// The bytes of a bitmap's header and colour table (bit-field masks included), from
// its header; the header's own size is checked by the caller.
u64 DibInfoBytes(const Record& header, bool paletteIndices) {
    const u32 headerSize = header.At32(0);
    const bool core = headerSize == 12;
    // A 12-byte core header keeps 16-bit fields, with the depth at 10; longer headers keep the
    // depth at 14 and the used-colour count at 32.
    const u32 bpp = core ? header.At16(10) : header.At16(14), used = core ? 0 : header.At32(32);
    // Up to 8 bits, a zero or too-large used count means a full table of 1 << bpp entries; deeper
    // bitmaps have only the entries they declare, capped at 65536. Example: a 40-byte header at 8
    // bits with used 0 and 4-byte entries needs 40 + 256 * 4 = 1064 bytes.
    const u64 colours = bpp <= 8 ? (used && used < (1u << bpp) ? used : (1u << bpp)) : std::min<u64>(used, 65536);
    // Palette indices are 2-byte entries; core tables hold 3-byte entries and other headers 4-byte
    // entries.
    u64 bytes = headerSize + colours * (paletteIndices ? 2 : core ? 3 : 4);
    // A 40-byte header under BI_BITFIELDS is followed by three 4-byte masks, which count as part
    // of the colour table.
    if (!core && header.At32(16) == BI_BITFIELDS && headerSize == 40) bytes += 12;
    return bytes;
}

// A device-independent bitmap: its header, colours and bits must be there, and its
// size within the bitmap limits. GDI reads bits for every row it claims.
const char* CheckDib(const Record& r, u64 infoAt, u64 infoBytes, u64 bitsAt, u64 bitsBytes, bool paletteIndices) {
    // Both byte ranges are checked before any header field is read.
    if (!r.Holds(infoAt, infoBytes) || !r.Holds(bitsAt, bitsBytes)) return "bitmap outside its record";
    if (infoBytes < 12) return "bitmap header too short";
    const Record header{r.p + infoAt, infoBytes};
    const u32 headerSize = header.At32(0);
    // Only the 12-byte core header, or a header of 40 bytes or more, is taken, and it must fit
    // inside infoBytes.
    if (headerSize > infoBytes || (headerSize != 12 && headerSize < 40)) return "bitmap header too short";
    const bool core = headerSize == 12;
    // Core sizes are unsigned 16-bit values; other sizes are signed 32-bit values, and a negative
    // height marks a top-down bitmap whose row count is its magnitude.
    const long long width = core ? header.At16(4) : static_cast<std::int32_t>(header.At32(4));
    long long height = core ? header.At16(6) : static_cast<std::int32_t>(header.At32(8));
    const u32 planes = core ? header.At16(8) : header.At16(12), bpp = core ? header.At16(10) : header.At16(14);
    const u32 compression = core ? BI_RGB : header.At32(16);
    if (height < 0) height = -height;
    if (width <= 0 || height <= 0 || !classlib::BitmapSizeFits(width, height) || planes != 1)
        return "bitmap size not valid";
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return "bitmap depth not valid";
    if (DibInfoBytes(header, paletteIndices) > infoBytes) return "bitmap colour table outside its record";
    const u64 stride = ((static_cast<u64>(width) * bpp + 31) / 32) * 4;
    switch (compression) {
        case BI_RGB:
        case BI_BITFIELDS:
            if (compression == BI_BITFIELDS && bpp != 16 && bpp != 32) return "bitmap compression not valid";
            // Uncompressed bits must cover every row. Width 10 at 24 bits gives (240 + 31) / 32 *
            // 4 = 32 bytes a row, so 5 rows need 160 bytes.
            if (stride * static_cast<u64>(height) > bitsBytes) return "bitmap bits missing";
            break;
        case BI_RLE8:
        case BI_RLE4:
            // BI_RLE8 is taken only with 8 bits, and BI_RLE4 only with 4 bits.
            if ((compression == BI_RLE8) != (bpp == 8) || (compression == BI_RLE4) != (bpp == 4))
                return "bitmap compression not valid";
            // Run-length bits may skip pixels: such a picture stays small.
            if (!classlib::BackgroundFits(0, width, height)) return "bitmap size not valid";
            break;
        default:
            return "bitmap compression not supported";
    }
    return nullptr;
}

// ----- enhanced metafiles -----

struct EmfContext {
    u32 handles;  // the size of the object table; index 0 is the metafile itself
};

// Real objects take slots 1 to handles - 1: with handles 5, indices 1 to 4 pass, and 0 and 5 fail.
bool IsObject(const EmfContext& c, u32 index) { return index >= 1 && index < c.handles; }
// An index with the top bit set names a stock object, which does not use the table.
bool IsObjectOrStock(const EmfContext& c, u32 index) { return (index & 0x80000000u) || IsObject(c, index); }

const char* CheckObjectAt(const Record& r, const EmfContext& c, u64 at) {
    return IsObject(c, r.At32(at)) ? nullptr : "object index beyond the object table";
}

// n points of the given size from `at` on.
const char* CheckPoints(const Record& r, u64 countAt, u64 pointsAt, u64 pointBytes, u64 extraPerPoint = 0) {
    // The count is at most 2^32 - 1 and a point takes at most 9 bytes, so the product fits u64.
    // POLYDRAW adds one byte per point after the points: 3 points of 8 bytes need 27 bytes from
    // 28.
    const u64 n = r.At32(countAt);
    return r.Holds(pointsAt, n * (pointBytes + extraPerPoint)) ? nullptr : "points beyond their record";
}

// Polygons: nPolys counts that add up to the point count, then the points.
const char* CheckPolyPoly(const Record& r, u64 pointBytes) {
    const u64 polys = r.At32(24), points = r.At32(28);
    // Checked first so that the loop runs only over counts that lie inside the record.
    if (!r.Holds(32, polys * 4)) return "polygon counts beyond their record";
    u64 total = 0;
    for (u64 i = 0; i < polys; ++i) total += r.At32(32 + 4 * i);
    // Each count is 32-bit and there are fewer than 2^32 of them, so total cannot wrap.
    if (total != points) return "polygon counts do not add up";
    return r.Holds(32 + polys * 4, points * pointBytes) ? nullptr : "points beyond their record";
}

// A text of n characters at offString and, when given, its n (or 2n) advances.
const char* CheckText(const Record& r, u64 textAt, u64 charBytes) {
    // The character count, string offset and options lie 8, 12 and 16 bytes into the text, and the
    // advance offset lies 36 bytes in; both offsets count from the record's start.
    const u64 chars = r.At32(textAt + 8), offString = r.At32(textAt + 12), options = r.At32(textAt + 16);
    const u64 offDx = r.At32(textAt + 36);
    if (!r.Holds(offString, chars * charBytes)) return "text beyond its record";
    // With ETO_PDY each character has an x and a y advance, so 5 characters need 40 bytes.
    if (offDx && !r.Holds(offDx, chars * 4 * ((options & ETO_PDY) ? 2 : 1))) return "text advances beyond their record";
    return nullptr;
}

// Region data: its 32-byte header and nCount rectangles.
const char* CheckRegion(const Record& r, u64 at, u64 bytes) {
    if (!r.Holds(at, bytes)) return "region beyond its record";
    if (bytes < 32) return "region too short";
    const u64 rects = r.At32(at + 8);
    // The header must give its own size as 32 and be followed by its count of 16-byte rectangles:
    // 2 rectangles need 64 bytes.
    if (r.At32(at) != 32 || 32 + rects * 16 > bytes) return "region rectangles beyond their record";
    return nullptr;
}

// A blit's source bitmap at the four fields from `at` (offBmi, cbBmi, offBits, cbBits);
// optional ones may be absent, with offset and size 0 (GDI takes a bitmap to be
// there as soon as either is not).
const char* CheckBlitSource(const Record& r, u64 at, bool optional, bool paletteIndices = false) {
    const u64 offBmi = r.At32(at), cbBmi = r.At32(at + 4), offBits = r.At32(at + 8), cbBits = r.At32(at + 12);
    if (optional && offBmi == 0 && cbBmi == 0) return nullptr;
    return CheckDib(r, offBmi, cbBmi, offBits, cbBits, paletteIndices);
}

// Runs after the caller has checked the record against EmfMinimumSize, so the fixed fields read
// here lie inside the record. The checks cover the variable parts, whose counts and offsets come
// from the record itself.
const char* CheckEmfRecord(u32 type, const Record& r, const EmfContext& c) {
    switch (type) {
        case EMR_POLYBEZIER: case EMR_POLYGON: case EMR_POLYLINE: case EMR_POLYBEZIERTO: case EMR_POLYLINETO:
            return CheckPoints(r, 24, 28, 8);
        case EMR_POLYBEZIER16: case EMR_POLYGON16: case EMR_POLYLINE16: case EMR_POLYBEZIERTO16:
        case EMR_POLYLINETO16:
            return CheckPoints(r, 24, 28, 4);
        case EMR_POLYDRAW: return CheckPoints(r, 24, 28, 8, 1);
        case EMR_POLYDRAW16: return CheckPoints(r, 24, 28, 4, 1);
        case EMR_POLYPOLYLINE: case EMR_POLYPOLYGON: return CheckPolyPoly(r, 8);
        case EMR_POLYPOLYLINE16: case EMR_POLYPOLYGON16: return CheckPolyPoly(r, 4);
        case EMR_EOF: {
            // An end record may carry 4-byte palette entries at the given offset; zero entries
            // need no offset.
            const u64 entries = r.At32(8), offEntries = r.At32(12);
            return entries == 0 || r.Holds(offEntries, entries * 4) ? nullptr : "palette beyond its record";
        }
        case EMR_SELECTOBJECT:
            return IsObjectOrStock(c, r.At32(8)) ? nullptr : "object index beyond the object table";
        case EMR_SELECTPALETTE:
            return IsObjectOrStock(c, r.At32(8)) ? nullptr : "object index beyond the object table";
        case EMR_DELETEOBJECT: case EMR_CREATEPEN: case EMR_CREATEBRUSHINDIRECT: case EMR_RESIZEPALETTE:
        case EMR_EXTCREATEFONTINDIRECTW: case EMR_CREATECOLORSPACE: case EMR_SETCOLORSPACE:
        case EMR_DELETECOLORSPACE: case EMR_CREATECOLORSPACEW: case EMR_COLORCORRECTPALETTE:
            // A CREATECOLORSPACEW record keeps its data length at 604 and the data from 608. Every
            // type in this group names a slot at 8 that must be a real object, not a stock one.
            if (type == EMR_CREATECOLORSPACEW && !r.Holds(608, r.At32(604))) return "colour space beyond its record";
            return CheckObjectAt(r, c, 8);
        case EMR_CREATEPALETTE:
            // A 16-bit entry count at 14, with 4 bytes per entry from 16.
            if (!r.Holds(16, static_cast<u64>(r.At16(14)) * 4)) return "palette beyond its record";
            return CheckObjectAt(r, c, 8);
        case EMR_SETPALETTEENTRIES:
            if (!r.Holds(20, static_cast<u64>(r.At32(16)) * 4)) return "palette beyond its record";
            return CheckObjectAt(r, c, 8);
        case EMR_GDICOMMENT: return r.Holds(12, r.At32(8)) ? nullptr : "comment beyond its record";
        case EMR_FILLRGN:
            // The region data is at 32 with its size at 24, and the brush index is at 28.
            if (const char* why = CheckRegion(r, 32, r.At32(24))) return why;
            return CheckObjectAt(r, c, 28);
        case EMR_FRAMERGN:
            if (const char* why = CheckRegion(r, 40, r.At32(24))) return why;
            // Both frame sides, read as signed values, must be at least 1.
            if (static_cast<std::int32_t>(r.At32(32)) < 1 || static_cast<std::int32_t>(r.At32(36)) < 1)
                return "frame stroke not valid";
            return CheckObjectAt(r, c, 28);
        case EMR_INVERTRGN: case EMR_PAINTRGN: return CheckRegion(r, 28, r.At32(24));
        case EMR_EXTSELECTCLIPRGN: {
            const u64 bytes = r.At32(8);
            // A size of 0 carries no region and passes.
            return bytes == 0 ? nullptr : CheckRegion(r, 16, bytes);
        }
        case EMR_BITBLT: case EMR_STRETCHBLT: case EMR_ALPHABLEND: case EMR_TRANSPARENTBLT:
            // The source bitmap's four fields start at 84 and may be empty for blits that draw
            // without a source.
            return CheckBlitSource(r, 84, true);
        case EMR_MASKBLT:
            if (const char* why = CheckBlitSource(r, 84, true)) return why;
            // The mask bitmap's fields follow at 112, and either bitmap may be absent.
            return CheckBlitSource(r, 112, true);
        case EMR_PLGBLT:
            if (const char* why = CheckBlitSource(r, 96, true)) return why;
            return CheckBlitSource(r, 124, true);
        case EMR_SETDIBITSTODEVICE: {
            if (const char* why = CheckBlitSource(r, 48, false, r.At32(64) == DIB_PAL_COLORS)) return why;
            // The scans it draws are rows of the bitmap.
            const u64 start = r.At32(68), scans = r.At32(72), offBmi = r.At32(48);
            const u32 headerSize = r.At32(offBmi);
            const u64 height = headerSize == 12 ? r.At16(offBmi + 6)
                                                : static_cast<u64>(std::abs(static_cast<long long>(
                                                      static_cast<std::int32_t>(r.At32(offBmi + 8)))));
            // Example: a height of -100 (top-down) gives 100 rows, so a start of 90 with 20 scans
            // reaches 110 and is refused. Both values are 32-bit, so their sum fits u64.
            return start + scans <= height ? nullptr : "scans beyond the bitmap";
        }
        case EMR_STRETCHDIBITS: return CheckBlitSource(r, 48, false, r.At32(64) == DIB_PAL_COLORS);
        case EMR_CREATEMONOBRUSH: case EMR_CREATEDIBPATTERNBRUSHPT:
            // The usage at 12 says whether the colour table holds palette indices; a brush bitmap
            // is required.
            if (const char* why = CheckBlitSource(r, 16, false, r.At32(12) == DIB_PAL_COLORS)) return why;
            return CheckObjectAt(r, c, 8);
        case EMR_EXTCREATEPEN:
            // The style entry count is at 48, with 4 bytes per entry from 52; the brush bitmap
            // from 12 is optional.
            if (!r.Holds(52, static_cast<u64>(r.At32(48)) * 4)) return "pen style beyond its record";
            if (const char* why = CheckBlitSource(r, 12, true)) return why;
            return CheckObjectAt(r, c, 8);
        case EMR_EXTTEXTOUTA: return CheckText(r, 36, 1);
        case EMR_EXTTEXTOUTW: return CheckText(r, 36, 2);
        case EMR_POLYTEXTOUTA: case EMR_POLYTEXTOUTW: {
            // The texts are 40 bytes each from 40, and the offsets inside each one count from the
            // record's start.
            const u64 strings = r.At32(36);
            if (!r.Holds(40, strings * 40)) return "texts beyond their record";
            for (u64 i = 0; i < strings; ++i)
                if (const char* why = CheckText(r, 40 + 40 * i, type == EMR_POLYTEXTOUTW ? 2 : 1)) return why;
            return nullptr;
        }
        case kEmrSmallTextOut: {
            const u64 chars = r.At32(16), options = r.At32(20);
            const u64 textAt = 36 + ((options & 0x100) ? 0 : 16);  // ETO_NO_RECT: no clipping rectangle
            return r.Holds(textAt, chars * ((options & 0x200) ? 1 : 2)) ? nullptr : "text beyond its record";
        }
        case EMR_GRADIENTFILL: {
            // The vertex count, shape count and mode lie at 24, 28 and 32. Vertices take 16 bytes
            // each from 36, followed by shapes of 2 or 3 four-byte indices. Example: 4 vertices
            // and 2 triangles use 64 bytes of vertices and then 24 bytes of indices, each index
            // below 4.
            const u64 vertices = r.At32(24), shapes = r.At32(28), mode = r.At32(32);
            if (mode > GRADIENT_FILL_TRIANGLE) return "gradient mode not valid";
            const u64 corners = mode == GRADIENT_FILL_TRIANGLE ? 3 : 2;
            if (!r.Holds(36, vertices * 16) || !r.Holds(36 + vertices * 16, shapes * corners * 4))
                return "gradient beyond its record";
            for (u64 i = 0; i < shapes * corners; ++i)
                if (r.At32(36 + vertices * 16 + 4 * i) >= vertices) return "gradient vertex index not valid";
            return nullptr;
        }
        case EMR_GLSRECORD: return r.Holds(12, r.At32(8)) ? nullptr : "data beyond its record";
        case EMR_GLSBOUNDEDRECORD: return r.Holds(28, r.At32(24)) ? nullptr : "data beyond its record";
        case kEmrDrawEscape: case kEmrExtEscape: return r.Holds(16, r.At32(12)) ? nullptr : "data beyond its record";
        case kEmrNamedEscape:
            // The two lengths are added in 64 bits, so two large 32-bit values cannot wrap to a
            // small sum; the profile records below do the same.
            return r.Holds(20, static_cast<u64>(r.At32(12)) + r.At32(16)) ? nullptr : "data beyond its record";
        case EMR_SETICMPROFILEA: case EMR_SETICMPROFILEW:
            return r.Holds(20, static_cast<u64>(r.At32(12)) + r.At32(16)) ? nullptr : "profile beyond its record";
        case EMR_COLORMATCHTOTARGETW:
            return r.Holds(24, static_cast<u64>(r.At32(16)) + r.At32(20)) ? nullptr : "profile beyond its record";
        case kEmrSetLinkedUfis: return r.Holds(12, static_cast<u64>(r.At32(8)) * 8) ? nullptr : "data beyond its record";
        // Types that have only fixed fields are covered by their minimum size.
        default: return nullptr;
    }
}

// The smallest size of each record type GDI plays; 0 for types it does not know
// and for a second header.
u32 EmfMinimumSize(u32 type) {
    switch (type) {
        case EMR_POLYBEZIER: case EMR_POLYGON: case EMR_POLYLINE: case EMR_POLYBEZIERTO: case EMR_POLYLINETO:
        case EMR_POLYBEZIER16: case EMR_POLYGON16: case EMR_POLYLINE16: case EMR_POLYBEZIERTO16:
        case EMR_POLYLINETO16: case EMR_POLYDRAW: case EMR_POLYDRAW16: case EMR_CREATEPEN: case EMR_ANGLEARC:
        case EMR_PAINTRGN: case EMR_INVERTRGN: case EMR_GLSBOUNDEDRECORD:
            return 28;
        case EMR_POLYPOLYLINE: case EMR_POLYPOLYGON: case EMR_POLYPOLYLINE16: case EMR_POLYPOLYGON16:
        case EMR_SETCOLORADJUSTMENT: case EMR_SETWORLDTRANSFORM: case EMR_ROUNDRECT: case EMR_FILLRGN:
        case EMR_CREATEMONOBRUSH: case EMR_CREATEDIBPATTERNBRUSHPT:
            return 32;
        case EMR_SETWINDOWEXTEX: case EMR_SETWINDOWORGEX: case EMR_SETVIEWPORTEXTEX: case EMR_SETVIEWPORTORGEX:
        case EMR_SETBRUSHORGEX: case EMR_OFFSETCLIPRGN: case EMR_MOVETOEX: case EMR_LINETO: case EMR_RESIZEPALETTE:
        case EMR_EXTSELECTCLIPRGN: case kEmrDrawEscape: case kEmrExtEscape: case kEmrForceUfiMapping:
        case kEmrSetTextJustification: case EMR_CREATEPALETTE:
            return 16;
        case EMR_EOF: case EMR_SETPIXELV: case EMR_SETPALETTEENTRIES: case kEmrNamedEscape: case EMR_SETICMPROFILEA:
        case EMR_SETICMPROFILEW:
            return 20;
        case EMR_SETMAPPERFLAGS: case EMR_SETMAPMODE: case EMR_SETBKMODE: case EMR_SETPOLYFILLMODE: case EMR_SETROP2:
        case EMR_SETSTRETCHBLTMODE: case EMR_SETTEXTALIGN: case EMR_SETTEXTCOLOR: case EMR_SETBKCOLOR:
        case EMR_RESTOREDC: case EMR_SELECTOBJECT: case EMR_DELETEOBJECT: case EMR_SELECTPALETTE:
        case EMR_SETARCDIRECTION: case EMR_SETMITERLIMIT: case EMR_SELECTCLIPPATH: case EMR_GDICOMMENT:
        case EMR_SETICMMODE: case EMR_SETCOLORSPACE: case EMR_DELETECOLORSPACE: case EMR_GLSRECORD:
        case EMR_SETLAYOUT: case kEmrSetLinkedUfis:
            return 12;
        case EMR_SETMETARGN: case EMR_SAVEDC: case EMR_REALIZEPALETTE: case EMR_BEGINPATH: case EMR_ENDPATH:
        case EMR_CLOSEFIGURE: case EMR_FLATTENPATH: case EMR_WIDENPATH: case EMR_ABORTPATH:
            return 8;
        case EMR_CREATEBRUSHINDIRECT: case EMR_EXCLUDECLIPRECT: case EMR_INTERSECTCLIPRECT: case EMR_SCALEVIEWPORTEXTEX:
        case EMR_SCALEWINDOWEXTEX: case EMR_ELLIPSE: case EMR_RECTANGLE: case EMR_EXTFLOODFILL: case EMR_FILLPATH:
        case EMR_STROKEANDFILLPATH: case EMR_STROKEPATH: case EMR_COLORCORRECTPALETTE: case EMR_COLORMATCHTOTARGETW:
            return 24;
        case EMR_MODIFYWORLDTRANSFORM: case kEmrSmallTextOut: case EMR_GRADIENTFILL: return 36;
        case EMR_ARC: case EMR_CHORD: case EMR_PIE: case EMR_ARCTO: case EMR_FRAMERGN: case EMR_POLYTEXTOUTA:
        case EMR_POLYTEXTOUTW:
            return 40;
        case EMR_PIXELFORMAT: return 48;
        case EMR_EXTCREATEPEN: return 52;
        case EMR_SETDIBITSTODEVICE: case EMR_EXTTEXTOUTA: case EMR_EXTTEXTOUTW: return 76;
        case EMR_STRETCHDIBITS: return 80;
        case EMR_BITBLT: return 100;
        case EMR_EXTCREATEFONTINDIRECTW: return 104;
        case EMR_STRETCHBLT: case EMR_ALPHABLEND: case EMR_TRANSPARENTBLT: return 108;
        case EMR_MASKBLT: return 128;
        case EMR_PLGBLT: return 140;
        case EMR_CREATECOLORSPACE: return 340;
        case EMR_CREATECOLORSPACEW: return 608;
        // The caller turns 0 into "record type not supported".
        default: return 0;
    }
}

// Uses the same form as the reasons given while playing: number, then type, then why.
std::string RecordError(u64 number, u32 type, const char* why) {
    return "record " + std::to_string(number) + " (type " + std::to_string(type) + "): " + why;
}

// ----- Windows metafiles -----

// A WMF record: rdSize (words), rdFunction and the parameter words.
struct WmfRecord {
    const u8* p;
    u64 words;  // the parameter words
    // Parameter word i lies after the record's 4-byte size and 2-byte function; words beyond the
    // record give 0.
    u32 Param(u64 i) const { return i < words ? U16(p + 6 + 2 * i) : 0; }
    // Tests the range without forming at + n, so it cannot wrap.
    bool HoldsWords(u64 at, u64 n) const { return at <= words && n <= words - at; }
};

// Objects are numbered from 0 up to one less than the header's object count.
const char* CheckWmfObject(const WmfRecord& r, u64 param, u32 objects) {
    return r.Param(param) < objects ? nullptr : "object index beyond the object table";
}

// A packed bitmap (BITMAPINFO and bits) from parameter word `at` to the record's end.
const char* CheckWmfDib(const WmfRecord& r, u64 at, bool paletteIndices) {
    // The bitmap runs to the record's end. Its info block is as long as DibInfoBytes says, and the
    // bits follow at once and take every remaining byte. Example: a bitmap at word 2 of a 100-word
    // record has 196 bytes.
    if (at > r.words) return "bitmap beyond its record";
    const Record whole{r.p + 6 + 2 * at, (r.words - at) * 2};
    // The header must have at least 12 bytes and a declared size inside them before DibInfoBytes
    // reads its fields.
    if (whole.size < 12 || whole.At32(0) > whole.size) return "bitmap header too short";
    const u64 bitsAt = DibInfoBytes(whole, paletteIndices);
    if (bitsAt > whole.size) return "bitmap colour table beyond its record";
    return CheckDib(whole, 0, bitsAt, bitsAt, whole.size - bitsAt, paletteIndices);
}

// A region object: 11 words, then ScanCount scans of (count, top, bottom, count
// words of edges, count again).
const char* CheckWmfRegion(const WmfRecord& r) {
    // The scan count is at word 5, and the scans start after the 11 header words.
    if (r.words < 11) return "region too short";
    u64 at = 11;
    for (u64 scan = 0, scans = r.Param(5); scan < scans; ++scan) {
        const u64 count = r.Param(at);
        // Edges come in pairs, so an odd count is refused. Each scan moves at forward by count + 4
        // words, so the loop either fits every scan or fails once one runs past the record.
        if (count % 2 || !r.HoldsWords(at, count + 4)) return "region scans beyond their record";
        at += count + 4;
    }
    return nullptr;
}

// The parameter words each function needs at least; -1 for functions GDI does not
// know, and for the bitmap records of Windows 2 (BITBLT, STRETCHBLT and
// CREATEPATTERNBRUSH with device-dependent bits) that this reader does not take.
int WmfMinimumWords(u32 function) {
    switch (function) {
        case META_SAVEDC: case META_REALIZEPALETTE: return 0;
        case META_SETBKMODE: case META_SETMAPMODE: case META_SETROP2: case META_SETRELABS:
        case META_SETPOLYFILLMODE: case META_SETSTRETCHBLTMODE: case META_SETTEXTCHAREXTRA: case META_RESTOREDC:
        case META_INVERTREGION: case META_PAINTREGION: case META_SELECTCLIPREGION: case META_SELECTOBJECT:
        case META_SETTEXTALIGN: case META_RESIZEPALETTE: case META_DELETEOBJECT: case META_SELECTPALETTE:
        case META_POLYGON: case META_POLYLINE: case META_POLYPOLYGON: case META_TEXTOUT: case META_ANIMATEPALETTE:
            return 1;
        case META_SETBKCOLOR: case META_SETTEXTCOLOR: case META_SETTEXTJUSTIFICATION: case META_SETWINDOWORG:
        case META_SETWINDOWEXT: case META_SETVIEWPORTORG: case META_SETVIEWPORTEXT: case META_OFFSETWINDOWORG:
        case META_OFFSETVIEWPORTORG: case META_LINETO: case META_MOVETO: case META_OFFSETCLIPRGN:
        case META_FILLREGION: case META_SETMAPPERFLAGS: case META_CREATEPALETTE: case META_SETPALENTRIES:
        case META_ESCAPE: case META_SETLAYOUT:
            return 2;
        case META_SCALEWINDOWEXT: case META_SCALEVIEWPORTEXT: case META_EXCLUDECLIPRECT:
        case META_INTERSECTCLIPRECT: case META_ELLIPSE: case META_FLOODFILL: case META_RECTANGLE: case META_SETPIXEL:
        case META_FRAMEREGION: case META_CREATEBRUSHINDIRECT: case META_EXTTEXTOUT:
            return 4;
        case META_EXTFLOODFILL: case META_CREATEPENINDIRECT: return 5;
        case META_ROUNDRECT: case META_PATBLT: return 6;
        case META_ARC: case META_PIE: case META_CHORD: case META_DIBBITBLT: return 8;
        case META_CREATEFONTINDIRECT: case META_SETDIBTODEV: return 9;
        case META_DIBSTRETCHBLT: return 10;
        case META_CREATEREGION: case META_STRETCHDIB: return 11;
        case META_DIBCREATEPATTERNBRUSH: return 2;
        // The caller refuses -1 as not supported.
        default: return -1;
    }
}

const char* CheckWmfRecord(u32 function, const WmfRecord& r, u32 objects) {
    switch (function) {
        case META_POLYGON: case META_POLYLINE:
            // The point count is at word 0, with two words per point.
            return r.HoldsWords(1, static_cast<u64>(r.Param(0)) * 2) ? nullptr : "points beyond their record";
        case META_POLYPOLYGON: {
            const u64 polys = r.Param(0);
            // The counts are read only once they are known to lie inside the record; their 16-bit
            // values sum well within u64.
            if (!r.HoldsWords(1, polys)) return "polygon counts beyond their record";
            u64 points = 0;
            for (u64 i = 0; i < polys; ++i) points += r.Param(1 + i);
            return r.HoldsWords(1 + polys, points * 2) ? nullptr : "points beyond their record";
        }
        case META_TEXTOUT:
            // The byte length at word 0 is padded to whole words and followed by two words of
            // position: 5 bytes take 3 words, so 5 words are needed from word 1.
            return r.HoldsWords(1, (static_cast<u64>(r.Param(0)) + 1) / 2 + 2) ? nullptr : "text beyond its record";
        case META_EXTTEXTOUT: {
            const u64 chars = r.Param(2), options = r.Param(3);
            // An opaque or clipped text carries a 4-word rectangle before its string, and the
            // string's byte length is padded to words.
            const u64 rect = (options & (ETO_OPAQUE | ETO_CLIPPED)) ? 4 : 0;
            return r.HoldsWords(4 + rect, (chars + 1) / 2) ? nullptr : "text beyond its record";
        }
        case META_CREATEFONTINDIRECT: {
            // The face name ends within the record, or the record holds the whole font.
            if (r.words >= 25) return nullptr;
            for (u64 at = 18; at < r.words * 2; ++at)
                if (r.p[6 + at] == 0) return nullptr;
            return "font name beyond its record";
        }
        case META_CREATEPALETTE:
            // The entry count is at word 1, with two words per entry from word 2.
            return r.HoldsWords(2, static_cast<u64>(r.Param(1)) * 2) ? nullptr : "palette beyond its record";
        case META_SETPALENTRIES: case META_ANIMATEPALETTE:
            return r.HoldsWords(2, static_cast<u64>(r.Param(1)) * 2) ? nullptr : "palette beyond its record";
        case META_ESCAPE:
            return r.HoldsWords(2, (static_cast<u64>(r.Param(1)) + 1) / 2) ? nullptr : "data beyond its record";
        case META_CREATEREGION: return CheckWmfRegion(r);
        case META_DIBCREATEPATTERNBRUSH: return CheckWmfDib(r, 2, r.Param(1) == DIB_PAL_COLORS);
        case META_STRETCHDIB: return CheckWmfDib(r, 11, r.Param(2) == DIB_PAL_COLORS);
        case META_SETDIBTODEV: {
            if (const char* why = CheckWmfDib(r, 9, r.Param(0) == DIB_PAL_COLORS)) return why;
            // The bitmap begins at word 9, which is byte 6 + 18 of the record, and has passed the
            // check above, so its header size and height lie inside it.
            const Record dib{r.p + 6 + 18, (r.words - 9) * 2};
            const u32 headerSize = dib.At32(0);
            const long long height =
                headerSize == 12 ? dib.At16(6) : std::abs(static_cast<long long>(static_cast<std::int32_t>(dib.At32(8))));
            // The start scan at word 1 plus the scan count at word 2 must stay within the bitmap's
            // rows.
            return static_cast<long long>(r.Param(1)) + r.Param(2) <= height ? nullptr : "scans beyond the bitmap";
        }
        // A record that is not longer than these word counts passes without a bitmap check; a
        // longer one is checked for a bitmap from word 10, or word 8 for DIBBITBLT.
        case META_DIBSTRETCHBLT: return r.words > 11 ? CheckWmfDib(r, 10, false) : nullptr;
        case META_DIBBITBLT: return r.words > 9 ? CheckWmfDib(r, 8, false) : nullptr;
        case META_SELECTOBJECT: case META_DELETEOBJECT: case META_SELECTPALETTE: case META_SELECTCLIPREGION:
        case META_INVERTREGION: case META_PAINTREGION: case META_RESIZEPALETTE:
            return CheckWmfObject(r, 0, objects);
        case META_FRAMEREGION:
            // The frame width and height at words 2 and 3 must be positive as signed values; the
            // record then needs both object indices, like a fill.
            if (static_cast<std::int16_t>(r.Param(2)) < 1 || static_cast<std::int16_t>(r.Param(3)) < 1)
                return "frame stroke not valid";
            [[fallthrough]];
        case META_FILLREGION:
            // Both words 0 and 1 must be object indices within the table.
            if (const char* why = CheckWmfObject(r, 0, objects)) return why;
            return CheckWmfObject(r, 1, objects);
        default: return nullptr;
    }
}

}  // namespace

std::string CheckEnhancedMetafileRecords(const std::uint8_t* data, std::size_t size) {
    // The header must hold at least 88 bytes, be a whole number of 4-byte units and fit the data;
    // the records begin right after it.
    if (size < 88) return "header too short";
    const u64 headerSize = U32(data + 4);
    if (headerSize < 88 || headerSize % 4 || headerSize > size) return "header size not valid";
    // The 16-bit object table size is at 56; 0 would leave no slot even for the metafile itself.
    const u32 handles = U16(data + 56);
    if (handles == 0) return "object table size not valid";
    // The reference device's size in pixels and millimetres scales every record.
    for (int at : {72, 76, 80, 84})
        if (I32(data + at) <= 0) return "reference device size not valid";
    // The description's count of 2-byte characters is at 60 and its offset at 64, and the
    // description must lie inside the header.
    const u64 description = U32(data + 60), offDescription = U32(data + 64);
    const Record header{data, headerSize};
    if (description && !header.Holds(offDescription, description * 2)) return "description beyond the header";
    const EmfContext context{handles};
    u64 number = 1;
    // Each pass checks one record and either returns or moves at forward by at least 8 bytes, so
    // the loop ends.
    for (u64 at = headerSize;; ++number) {
        if (at == size) return "no end record";
        if (size - at < 8) return "record " + std::to_string(number) + " cut short";
        const u32 type = U32(data + at);
        const u64 recordSize = U32(data + at + 4);
        // Sizes under 8, not a multiple of 4, or past the data are refused; size - at cannot
        // underflow here because at never passes size.
        if (recordSize < 8 || recordSize % 4 || recordSize > size - at)
            return RecordError(number, type, "size not valid");
        const u32 minimum = EmfMinimumSize(type);
        if (minimum == 0) return RecordError(number, type, "record type not supported");
        if (recordSize < minimum) return RecordError(number, type, "record too short");
        if (const char* why = CheckEmfRecord(type, Record{data + at, recordSize}, context))
            return RecordError(number, type, why);
        at += recordSize;
        // The end record must close the data exactly, so even one trailing byte fails.
        if (type == EMR_EOF) return at == size ? std::string() : RecordError(number, type, "records after the end");
    }
}

std::string CheckWindowsMetafileRecords(const std::uint8_t* data, std::size_t size) {
    // The 18-byte header holds a type of 1 or 2, a 9-word header length and a version of 0x100 or
    // 0x300.
    if (size < 18) return "header too short";
    const u32 type = U16(data), headerWords = U16(data + 2), version = U16(data + 4);
    if ((type != 1 && type != 2) || headerWords != 9) return "header not valid";
    if (version != 0x100 && version != 0x300) return "version not valid";
    // The metafile's size is given in words. Bytes of data past it are never looked at.
    const u64 total = static_cast<u64>(U32(data + 6)) * 2;
    if (total < 18 || total > size) return "size not valid";
    // The object count at 10 bounds every object index.
    const u32 objects = U16(data + 10);
    u64 number = 1;
    for (u64 at = 18;; ++number) {
        if (at == total) return "no end record";
        if (total - at < 6) return "record " + std::to_string(number) + " cut short";
        // The record size is a 32-bit word count at the record's start, and the function is at 4.
        // 6 bytes cover just these two.
        const u64 recordBytes = static_cast<u64>(U32(data + at)) * 2;
        const u32 function = U16(data + at + 4);
        if (recordBytes < 6 || recordBytes > total - at) return RecordError(number, function, "size not valid");
        // The end record is taken before the minimum check, and it must end exactly at total.
        if (function == kMetaEof) return at + recordBytes == total ? std::string() : RecordError(number, function, "records after the end");
        // recordBytes is twice a word count, so the parameter words divide out exactly.
        const WmfRecord record{data + at, (recordBytes - 6) / 2};
        const int minimum = WmfMinimumWords(function);
        if (minimum < 0) return RecordError(number, function, "record type not supported");
        if (record.words < static_cast<u64>(minimum)) return RecordError(number, function, "record too short");
        if (const char* why = CheckWmfRecord(function, record, objects)) return RecordError(number, function, why);
        at += recordBytes;
    }
}

}  // namespace imagereaders
