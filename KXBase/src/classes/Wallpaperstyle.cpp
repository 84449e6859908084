/*
 * Maps style values to their upper-case names by index into kWords, so the order of the words must
 * match the enumeration values.
 */
#include "Wallpaperstyle.h"

#include "Strings.h"

namespace kx {
namespace win {

namespace {
const char* const kWords[] = {"CENTER", "TILE", "STRETCH", "AUTO"};
constexpr std::uint32_t kCount = sizeof kWords / sizeof kWords[0];
}  // namespace

std::string CWallpaperStyle::ToString() const {
    return Value < kCount ? std::string(kWords[Value]) : std::string();
}

bool CWallpaperStyle::FromString(const std::string& text) {
    // Upper-casing first makes "tile" and "Tile" both match.
    const std::string upper = classlib::AnsiUpperCase(text);
    for (std::uint32_t i = 0; i < kCount; ++i) {
        if (upper == kWords[i]) {
            Value = i;
            return true;
        }
    }
    return false;
}

}  // namespace win
}  // namespace kx
