#pragma once
// CWallpaperStyleEx: how an image fills the desktop, stored as an upper-case word.
#include <cstdint>
#include <string>

class CWallpaperStyleEx {
public:
    enum : std::uint32_t { wsCenter = 0, wsTile = 1, wsStretch = 2, wsAuto = 3, wsBestFit = 4 };

    // Set by the holder, which keeps the default; 0 only so that it is never read
    // undefined.
    std::uint32_t Value = 0;

    virtual std::string ToString() const;
    virtual bool FromString(const std::string& text);
    virtual ~CWallpaperStyleEx() = default;
};
