/*
 * Turns a color into RGB: with the top bit set, the low byte is a system color index passed to
 * GetSysColor.
 */
#include "Colors.h"

#include <windows.h>

namespace classlib {

std::uint32_t ColorToRGB(TColor color) {
    const std::uint32_t v = static_cast<std::uint32_t>(color);
    if (v & 0x80000000u) return GetSysColor(static_cast<int>(v & 0xFF));
    return v & 0x00FFFFFFu;
}

}  // namespace classlib
