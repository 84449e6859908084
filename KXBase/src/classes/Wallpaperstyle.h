#pragma once
// kx::win::CWallpaperStyle: how the desktop shows a wallpaper bitmap.
#include <cstdint>
#include <string>

namespace kx {
namespace win {

class CWallpaperStyle {
public:
    enum : std::uint32_t { wsCenter = 0, wsTile = 1, wsStretch = 2, wsAuto = 3 };

    CWallpaperStyle() = default;
    CWallpaperStyle(std::uint32_t value) : Value(value) {}

    std::uint32_t Value = wsCenter;

    // "CENTER", "TILE", "STRETCH" or "AUTO"; "" for any other value.
    virtual std::string ToString() const;
    // Upper-cases the text and takes the matching value; false, value unchanged, else.
    virtual bool FromString(const std::string& text);
    virtual ~CWallpaperStyle() = default;
};

}  // namespace win
}  // namespace kx
