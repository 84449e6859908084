/*
 * Plays an enhanced metafile into a device context one record at a time, and stops at the first
 * drawing record that would cost too much. EnumEnhMetaFile hands each record to PlayStep, which
 * asks a single Guard to measure it before PlayEnhMetaFileRecord plays it. The Guard maps the
 * record's coordinates through the transform the device context holds at that moment, so
 * transforms set by records already played are taken into account. It also keeps a running pixel
 * cost across the whole enumeration. The first refusal ends the enumeration, and its reason,
 * prefixed with the record's number and type, is returned.
 */
#include "Metafileplayback.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace imagereaders {

namespace {

using u32 = std::uint32_t;

// How far beyond the target a drawing may reach, in multiples of the target's
// larger side (at least 256 pixels): a pen may be as wide, a letter as tall as the
// target. The whole drawing may cost this many pixels of outline.
constexpr double kReachSides = 16;
constexpr double kMinimumSide = 256;
// 1 << 26 is 67,108,864 pixels, summed over every record played through one Guard.
constexpr double kBudgetPixels = 1 << 26;

// Coordinates are held as doubles so that mapped values and the sums in the checks stay exact and
// cannot overflow as 32-bit integers would.
struct Point {
    double x, y;
};

// The logical-to-device map in force: the world transform, then window to viewport.
struct Mapping {
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
    bool valid = false;

    // Folds the world transform and the window-to-viewport scaling into one affine map. Any failed
    // query, or a zero window extent, leaves valid false. In compatible graphics mode the world
    // transform is not read, and the identity is used. Example with an identity world transform,
    // window origin 100 and extent 1000, viewport origin 10 and extent 500: sx is 0.5 and dx is (0
    // - 100) * 0.5 + 10 = -40, so logical x 300 maps to 110.
    static Mapping Of(HDC dc) {
        Mapping m;
        XFORM world{1, 0, 0, 1, 0, 0};
        if (GetGraphicsMode(dc) == GM_ADVANCED && !GetWorldTransform(dc, &world)) return m;
        POINT windowOrg{}, viewportOrg{};
        SIZE windowExt{1, 1}, viewportExt{1, 1};
        if (!GetWindowOrgEx(dc, &windowOrg) || !GetViewportOrgEx(dc, &viewportOrg) ||
            !GetWindowExtEx(dc, &windowExt) || !GetViewportExtEx(dc, &viewportExt))
            return m;
        if (windowExt.cx == 0 || windowExt.cy == 0) return m;
        const double sx = static_cast<double>(viewportExt.cx) / windowExt.cx;
        const double sy = static_cast<double>(viewportExt.cy) / windowExt.cy;
        m.m11 = world.eM11 * sx, m.m21 = world.eM21 * sx, m.dx = (world.eDx - windowOrg.x) * sx + viewportOrg.x;
        m.m12 = world.eM12 * sy, m.m22 = world.eM22 * sy, m.dy = (world.eDy - windowOrg.y) * sy + viewportOrg.y;
        // A world transform holding an infinite or NaN entry makes every mapped point meaningless,
        // so such a map is reported as not valid.
        m.valid = std::isfinite(m.m11) && std::isfinite(m.m12) && std::isfinite(m.m21) && std::isfinite(m.m22) &&
                  std::isfinite(m.dx) && std::isfinite(m.dy);
        return m;
    }
    Point Map(Point p) const { return {p.x * m11 + p.y * m21 + dx, p.x * m12 + p.y * m22 + dy}; }
    // The longest a logical length can become.
    double Stretch() const { return std::max(std::hypot(m11, m12), std::hypot(m21, m22)); }
};

// Measures each record before it is played and holds the state that lasts between records: the
// target rectangle, its side and reach, and the pixel cost spent so far. Check is called once per
// record in playing order; points_ and record_ are rewritten on each call, while spent_ only
// grows.
class Guard {
public:
    // For a 100 by 50 target the side is raised to 256, and the reach is 4096 pixels beyond each
    // edge; for 800 by 600 the side is 800 and the reach is 12800.
    explicit Guard(const RECT& rect) : rect_(rect) {
        const double side = std::max({kMinimumSide, static_cast<double>(rect.right - rect.left),
                                      static_cast<double>(rect.bottom - rect.top)});
        side_ = side;
        reach_ = kReachSides * side;
    }

    // "" when the record may be played.
    const char* Check(HDC dc, const ENHMETARECORD* record) {
        // Each drawing type first gathers logical points whose bounding box covers what it draws.
        // strokes marks records drawn with the current pen, and characters counts letters drawn in
        // the current font. Types that are not listed return before the transform is read.
        record_ = record;
        points_.clear();
        const u32 type = record->iType;
        bool strokes = true;
        long long characters = 0;
        switch (type) {
            case EMR_POLYBEZIER: case EMR_POLYGON: case EMR_POLYLINE: case EMR_POLYBEZIERTO: case EMR_POLYLINETO:
            case EMR_POLYDRAW:
                // The point count is at 24 and the points start at 28; the 16-bit forms hold two
                // 16-bit coordinates per point.
                Points(28, At(24), false);
                break;
            case EMR_POLYBEZIER16: case EMR_POLYGON16: case EMR_POLYLINE16: case EMR_POLYBEZIERTO16:
            case EMR_POLYLINETO16: case EMR_POLYDRAW16:
                Points(28, At(24), true);
                break;
            // The polygon counts take 4 bytes each from 32, so the points start after them; the
            // total point count is at 28.
            case EMR_POLYPOLYLINE: case EMR_POLYPOLYGON: Points(32 + 4 * u64(At(24)), At(28), false); break;
            case EMR_POLYPOLYLINE16: case EMR_POLYPOLYGON16: Points(32 + 4 * u64(At(24)), At(28), true); break;
            case EMR_ELLIPSE: case EMR_RECTANGLE: case EMR_ROUNDRECT: case EMR_ARC: case EMR_CHORD: case EMR_PIE:
            case EMR_ARCTO:
                // All four corners of the rectangle at 8 to 20 are kept, because a rotating world
                // transform can carry any of them to an extreme.
                Box(8, 12, 16, 20);
                break;
            case EMR_ANGLEARC: {
                // The square through these four corners covers a circle of radius r about (x, y);
                // the radius is read unsigned.
                const double x = Signed(8), y = Signed(12), r = At(16);
                points_.push_back({x - r, y - r}), points_.push_back({x + r, y + r});
                points_.push_back({x - r, y + r}), points_.push_back({x + r, y - r});
                break;
            }
            case EMR_LINETO: case EMR_MOVETOEX: case EMR_SETPIXELV: case EMR_EXTFLOODFILL:
                Points(8, 1, false);
                break;
            // Path strokes carry no coordinates here: only the pen in force is checked.
            case EMR_STROKEPATH: case EMR_STROKEANDFILLPATH: case EMR_WIDENPATH: break;
            case EMR_GRADIENTFILL:
                // Each vertex is 16 bytes from 36, with its x and y first; gradients use no pen.
                for (u64 i = 0, n = At(24); i < n; ++i) points_.push_back({Signed(36 + 16 * i), Signed(40 + 16 * i)});
                strokes = false;
                break;
            case EMR_BITBLT: case EMR_MASKBLT: case EMR_STRETCHBLT: case EMR_ALPHABLEND: case EMR_TRANSPARENTBLT:
                // Destination origin and size; Extent turns them into four corners, so a negative
                // size still yields a box.
                Extent(24, 28, 32, 36);
                strokes = false;
                break;
            case EMR_STRETCHDIBITS: Extent(24, 28, 72, 76), strokes = false; break;
            case EMR_SETDIBITSTODEVICE: Extent(24, 28, 40, 44), strokes = false; break;
            // The three destination points of the parallelogram.
            case EMR_PLGBLT: Points(24, 3, false), strokes = false; break;
            case EMR_EXTTEXTOUTA: case EMR_EXTTEXTOUTW:
                // Only the reference point is measured; the letters themselves are charged below
                // through characters and the font size.
                Points(36, 1, false);
                characters = At(44);
                strokes = false;
                break;
            case EMR_POLYTEXTOUTA: case EMR_POLYTEXTOUTW:
                // Each text, 40 bytes apart from 40, adds its reference point and its character
                // count.
                for (u64 i = 0, n = At(36); i < n; ++i) Points(40 + 40 * i, 1, false), characters += At(48 + 40 * i);
                strokes = false;
                break;
            case EMR_FILLRGN: case EMR_FRAMERGN: case EMR_INVERTRGN: case EMR_PAINTRGN: {
                // The region data follows the fixed fields, at 32, 40 or 28 bytes by type; its
                // bounding rectangle lies 16 bytes into it.
                const u64 data = type == EMR_FILLRGN ? 32 : type == EMR_FRAMERGN ? 40 : 28;
                Box(data + 16, data + 20, data + 24, data + 28);
                // The box is widened on each side by the frame's width and height, read at 32 and
                // 36.
                if (type == EMR_FRAMERGN) {
                    const double cx = Signed(32), cy = Signed(36);
                    points_.push_back({points_[0].x - cx, points_[0].y - cy});
                    points_.push_back({points_[1].x + cx, points_[1].y + cy});
                }
                strokes = false;
                break;
            }
            default:
                return nullptr;  // no drawing
        }
        // The map is read only here, so records that draw nothing are never refused because of the
        // transform.
        const Mapping map = Mapping::Of(dc);
        if (!map.valid) return "no valid transform in force";
        if (!points_.empty()) {
            // Starting from infinities, the first mapped point sets every edge.
            double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
            for (const Point& p : points_) {
                const Point d = map.Map(p);
                left = std::min(left, d.x), right = std::max(right, d.x);
                top = std::min(top, d.y), bottom = std::max(bottom, d.y);
            }
            // Written as a negation so that a NaN edge fails the test instead of passing it; the
            // later checks use the same form.
            if (!(left >= rect_.left - reach_ && right <= rect_.right + reach_ && top >= rect_.top - reach_ &&
                  bottom <= rect_.bottom + reach_))
                return "draws far beyond the picture";
            // The box's width plus height is charged: a shape mapped to 3000 by 2000 pixels adds
            // 5000.
            spent_ += (right - left) + (bottom - top);
        }
        if (type == EMR_FRAMERGN) {
            // The larger frame side is scaled by the map's greatest stretch. With a stretch of 2,
            // a frame 500 units wide becomes 1000 pixels and is refused against an 800-pixel side.
            const double stroke = std::max(Signed(32), Signed(36)) * map.Stretch();
            if (!(stroke <= side_)) return "frame stroke wider than the picture";
        }
        if (strokes) {
            // Example: with a stretch of 2 and an 800-pixel side, a 300-unit pen becomes 600
            // pixels and passes, adding 600 to the cost.
            const double width = PenWidth(dc) * map.Stretch();
            if (!(width <= side_)) return "pen wider than the picture";
            spent_ += width;
        }
        if (characters > 0) {
            const double height = FontSize(dc) * map.Stretch();
            if (!(height <= side_)) return "letters larger than the picture";
            // Each letter is charged its height plus one pixel, so even a zero-height font costs
            // something: 1000 letters 20 pixels high add 21000.
            spent_ += static_cast<double>(characters) * (height + 1);
        }
        // spent_ is never reset, so this budget covers every record this Guard has passed.
        if (!(spent_ <= kBudgetPixels)) return "drawing too costly";
        return nullptr;
    }

private:
    using u64 = unsigned long long;

    // An offset whose 4 bytes would pass nSize yields 0 instead of a read beyond the record;
    // memcpy allows offsets that are not 4-aligned.
    u32 At(u64 offset) const {
        if (offset + 4 > record_->nSize) return 0;
        u32 v;
        std::memcpy(&v, reinterpret_cast<const char*>(record_) + offset, 4);
        return v;
    }
    // The 4 bytes are reinterpreted as a signed 32-bit value before widening, so negative
    // coordinates keep their sign.
    double Signed(u64 offset) const { return static_cast<std::int32_t>(At(offset)); }
    double Signed16(u64 offset) const {
        if (offset + 2 > record_->nSize) return 0;
        std::int16_t v;
        std::memcpy(&v, reinterpret_cast<const char*>(record_) + offset, 2);
        return v;
    }
    // Appends count points of 8 bytes each, or 4 bytes with 16-bit coordinates, starting at
    // offset. Example: with nSize 100 and 8-byte points, at most 12 are read.
    void Points(u64 offset, u64 count, bool small) {
        const u64 step = small ? 4 : 8;
        // The record's size bounds the count: its points were checked to be inside it.
        count = std::min<u64>(count, record_->nSize / step);
        for (u64 i = 0; i < count; ++i) {
            const u64 at = offset + step * i;
            points_.push_back(small ? Point{Signed16(at), Signed16(at + 2)} : Point{Signed(at), Signed(at + 4)});
        }
    }
    void Box(u64 left, u64 top, u64 right, u64 bottom) {
        points_.push_back({Signed(left), Signed(top)}), points_.push_back({Signed(right), Signed(bottom)});
        points_.push_back({Signed(left), Signed(bottom)}), points_.push_back({Signed(right), Signed(top)});
    }
    // The far corner is origin plus size, so a negative size simply puts it on the other side.
    void Extent(u64 x, u64 y, u64 cx, u64 cy) {
        const double left = Signed(x), top = Signed(y), right = left + Signed(cx), bottom = top + Signed(cy);
        points_.push_back({left, top}), points_.push_back({right, bottom});
        points_.push_back({left, bottom}), points_.push_back({right, top});
    }

    // The width of the pen in force, in logical units (cosmetic pens are one pixel).
    static double PenWidth(HDC dc) {
        // GetObject without a buffer reports the size of the pen's description. A LOGPEN size
        // means a plain pen, whose x width is its width; a larger size means an extended pen.
        HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
        const int size = pen ? GetObjectA(pen, 0, nullptr) : 0;
        if (size == static_cast<int>(sizeof(LOGPEN))) {
            LOGPEN lp{};
            GetObjectA(pen, sizeof lp, &lp);
            return std::abs(static_cast<double>(lp.lopnWidth.x));
        }
        // An extended pen with no style entries is one DWORD shorter than EXTLOGPEN, which holds
        // one entry. The copy is therefore limited to the buffer, and only the leading style and
        // width are read.
        if (size >= static_cast<int>(sizeof(EXTLOGPEN) - sizeof(DWORD))) {
            std::vector<char> buffer(static_cast<size_t>(size));
            if (GetObjectA(pen, size, buffer.data()) != size) return 0;
            EXTLOGPEN ep;
            std::memcpy(&ep, buffer.data(), std::min(sizeof ep, buffer.size()));
            // Only geometric pens have a width in logical units; other pens give 0.
            return (ep.elpPenStyle & PS_TYPE_MASK) == PS_GEOMETRIC ? static_cast<double>(ep.elpWidth) : 0;
        }
        return 0;
    }

    // The height (or width) of the font in force, in logical units.
    static double FontSize(HDC dc) {
        // When there is no font or the lookup fails, the size is 0 and the letter check passes. A
        // negative lfHeight gives the character height, so magnitudes are compared, and the larger
        // of height and width is used.
        HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
        LOGFONTW lf{};
        if (!font || !GetObjectW(font, sizeof lf, &lf)) return 0;
        return std::max(std::abs(static_cast<double>(lf.lfHeight)), std::abs(static_cast<double>(lf.lfWidth)));
    }

    RECT rect_;
    double side_ = 0, reach_ = 0, spent_ = 0;
    const ENHMETARECORD* record_ = nullptr;
    std::vector<Point> points_;
};

// Passed to each PlayStep call through the callback's LPARAM. It holds the guard, the first
// refusal's text, and the count of records played so far.
struct Playing {
    Guard guard;
    std::string why;
    int number = 0;
};

// Returning 0 ends EnumEnhMetaFile's enumeration and returning 1 continues it. A record is played
// only after Check passes, and number counts played records, so the first enumerated record is
// number 0.
int CALLBACK PlayStep(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int objects, LPARAM data) {
    Playing& playing = *reinterpret_cast<Playing*>(data);
    try {
        const char* why = playing.guard.Check(dc, record);
        if (why) {
            playing.why = "record " + std::to_string(playing.number) + " (type " + std::to_string(record->iType) +
                          "): " + why;
            return 0;
        }
    } catch (...) {
        playing.why = "out of memory";  // nothing of the guard may cross into GDI
        return 0;
    }
    ++playing.number;
    PlayEnhMetaFileRecord(dc, table, record, static_cast<UINT>(objects));
    return 1;
}

}  // namespace

// EnumEnhMetaFile sets up dc so that the picture's frame lands on rect before the first record.
// The Guard reads that mapping from dc as the records play. playing lives in this frame for the
// whole enumeration, which ends before the function returns.
std::string PlayEnhancedMetafileChecked(HDC dc, HENHMETAFILE metafile, const RECT& rect) {
    Playing playing{Guard(rect), std::string(), 0};
    EnumEnhMetaFile(dc, metafile, PlayStep, &playing, &rect);
    return playing.why;
}

}  // namespace imagereaders
