/*
 * Builds in memory the bytes of an uncompressed 24-bit BMP filled with one colour: a file header,
 * an info header, then rows of pixels, each padded to four bytes.
 */
#include "Bmpfile.h"

#include <cstring>

namespace testsupport {

std::string BmpBytes(int width, int height, COLORREF fill) {
    // Each row of 3-byte pixels is rounded up to a multiple of four bytes; a width of 5 gives 15
    // bytes, padded to 16.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
    const size_t pixels = stride * static_cast<size_t>(height);
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + pixels);
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<DWORD>(pixels);
    std::string bytes(file.bfSize, '\0');
    std::memcpy(&bytes[0], &file, sizeof file);
    std::memcpy(&bytes[sizeof file], &info, sizeof info);
    for (int y = 0; y < height; ++y) {
        char* row = &bytes[file.bfOffBits + stride * static_cast<size_t>(y)];
        for (int x = 0; x < width; ++x) {
            // Pixels are stored blue, green, red. Padding bytes keep the zeros the string was
            // created with.
            row[x * 3 + 0] = static_cast<char>(GetBValue(fill));
            row[x * 3 + 1] = static_cast<char>(GetGValue(fill));
            row[x * 3 + 2] = static_cast<char>(GetRValue(fill));
        }
    }
    return bytes;
}

}  // namespace testsupport
