#include "Font.h"

namespace classlib {

namespace {
constexpr int kPixelsPerInch = 96;

// MulDiv rounding, as the class library converts between points and pixels.
int MulDivRound(long long a, long long b, long long c) {
    const long long p = a * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c));
}
}  // namespace

int TFont::Height() const { return -MulDivRound(Size, kPixelsPerInch, 72); }

void TFont::SetHeight(int height) { Size = -MulDivRound(height, 72, kPixelsPerInch); }

}  // namespace classlib
