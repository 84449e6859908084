/*
 * Builds test picture files in memory, each returned as a string of bytes. JPEG goes through the
 * encoder with a callback that hands it rows, and GIF through giflib writing into a string via an
 * output callback. PCX is laid out byte by byte.
 */
#include "ImageFixtures.h"

#include <windows.h>

#include <cstdio>
#include <stdexcept>

#include <gif_lib.h>

#include "Jpegencoder.h"

namespace testsupport {

namespace {

// giflib output callback: UserData is the string given to EGifOpen, so every chunk is appended
// there, and returning size reports it all written.
int WriteGif(GifFileType* gif, const GifByteType* data, int size) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), size);
    return size;
}

}  // namespace

std::string EncodeJpeg(int width, int height, int components, const std::vector<std::uint8_t>& samples,
                       int quality) {
    jpegencoder::JpegSettings settings;
    settings.width = width;
    settings.height = height;
    settings.components = components;
    settings.quality = quality;
    settings.fullChroma = true;
    // Row y starts at y * width * components; a 4-pixel RGB row is 12 bytes.
    const size_t rowBytes = static_cast<size_t>(width) * components;
    std::string bytes, error;
    if (!jpegencoder::EncodeJpeg(settings, [&](int y) { return samples.data() + y * rowBytes; }, bytes, error))
        throw std::runtime_error("JPEG encoder: " + error);
    return bytes;
}

std::string EncodeGif(const GifFrame& frame) {
    std::string bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, WriteGif, &error);
    if (!gif) throw std::runtime_error("EGifOpen failed");
    // The colour map size must be a power of two and at least 2; 5 colours give 8 entries, with
    // the last three black.
    int count = 2;
    while (count < static_cast<int>(frame.colors.size())) count *= 2;
    std::vector<GifColorType> colors(count, GifColorType{0, 0, 0});
    for (size_t i = 0; i < frame.colors.size(); ++i)
        colors[i] = GifColorType{static_cast<GifByteType>(frame.colors[i] >> 16),
                                 static_cast<GifByteType>(frame.colors[i] >> 8), static_cast<GifByteType>(frame.colors[i])};
    ColorMapObject* map = GifMakeMapObject(count, colors.data());
    // Asks for the 89a format, which the graphics control extension below needs.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, frame.screenWidth ? frame.screenWidth : frame.width,
                      frame.screenHeight ? frame.screenHeight : frame.height, 8, frame.backgroundIndex, map);
    // The transparent index goes in a graphics control extension written before the image
    // descriptor it applies to.
    if (frame.transparentIndex >= 0) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.TransparentColor = frame.transparentIndex;
        GifByteType ext[4];
        const size_t n = EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext);
    }
    EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, frame.interlace, nullptr);
    std::vector<int> order;
    // Interlaced rows are stored in four passes, so they are sent in that order; for height 5 that
    // is 0, 4, 2, 1, 3.
    if (frame.interlace) {
        const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
        for (int p = 0; p < 4; ++p)
            for (int y = start[p]; y < frame.height; y += step[p]) order.push_back(y);
    } else {
        for (int y = 0; y < frame.height; ++y) order.push_back(y);
    }
    for (int y : order)
        EGifPutLine(gif, const_cast<GifPixelType*>(frame.indices.data() + static_cast<size_t>(y) * frame.width),
                    frame.width);
    // Closing writes the remaining data and the trailer through WriteGif into bytes.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return bytes;
}

std::string EncodePcx(const PcxLayout& s) {
    // The header is 128 zeroed bytes, so any field not set stays 0; put16 writes little-endian.
    std::string b(128, '\0');
    auto put16 = [&](int at, int v) { b[at] = static_cast<char>(v & 0xFF), b[at + 1] = static_cast<char>((v >> 8) & 0xFF); };
    b[0] = 0x0A;
    b[1] = static_cast<char>(s.version);
    b[2] = static_cast<char>(s.encoding);
    b[3] = static_cast<char>(s.bits);
    // The window is inclusive, from 0,0 to width-1,height-1, so a picture 10 pixels wide stores 9.
    put16(4, 0), put16(6, 0), put16(8, s.width - 1), put16(10, s.height - 1);
    put16(12, 96), put16(14, 96);
    // At most 16 header colours, three bytes each (R, G, B) taken from 0xRRGGBB, from offset 16.
    for (size_t i = 0; i < s.headerPalette.size() && i < 16; ++i) {
        b[16 + 3 * i] = static_cast<char>(s.headerPalette[i] >> 16);
        b[17 + 3 * i] = static_cast<char>(s.headerPalette[i] >> 8);
        b[18 + 3 * i] = static_cast<char>(s.headerPalette[i]);
    }
    b[65] = static_cast<char>(s.planes);
    put16(66, s.bytesPerLine);
    put16(68, 1);
    b.append(s.data.begin(), s.data.end());
    // A 256-colour palette follows the data after a 0x0C marker and always takes 768 bytes;
    // missing entries are black.
    if (!s.palette256.empty()) {
        b += '\x0C';
        for (size_t i = 0; i < 256; ++i) {
            const std::uint32_t c = i < s.palette256.size() ? s.palette256[i] : 0;
            b += static_cast<char>(c >> 16), b += static_cast<char>(c >> 8), b += static_cast<char>(c);
        }
    }
    return b;
}

}  // namespace testsupport
