#pragma once
// The bytes of a 24-bit bottom-up BMP file of one colour, for fixtures of a given size.
#include <windows.h>

#include <string>

namespace testsupport {

std::string BmpBytes(int width, int height, COLORREF fill = RGB(0x20, 0x40, 0x80));

}  // namespace testsupport
