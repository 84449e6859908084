#pragma once
// CSquarePosition: the place in a 3 x 3 grid, in reading order, stored as an upper-case word.
// The stored words name the places irregularly (TOPCENTER but LEFTCENTER).
#include <cstdint>
#include <string>

class CSquarePosition {
public:
    enum : std::uint32_t {
        spLeftTop = 0, spTopCenter = 1, spRightTop = 2, spLeftCenter = 3, spCenter = 4,
        spRightCenter = 5, spLeftBottom = 6, spBottomCenter = 7, spRightBottom = 8
    };

    // Set by the holder, which keeps the default; 0 only so that it is never read
    // undefined.
    std::uint32_t Value = 0;

    virtual std::string ToString() const;
    virtual bool FromString(const std::string& text);
    virtual ~CSquarePosition() = default;
};
