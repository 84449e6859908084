/*
 * Paints the screen saver's preview as a block dissolve between two wallpapers and writes its icon
 * file. PaintIcon draws a monitor shape over a dusk-hills painting as top-down BGRA, IconImage
 * converts one such picture into a bottom-up bitmap with an AND mask, and WriteSaverIcon builds
 * the icon directory whose entries carry each image's size and file offset before appending the
 * images.
 */
#include "Saverart.h"

#include <cstdint>
#include <vector>

#include "Encoders.h"
#include "Procedural.h"
#include "Wallpapers.h"

namespace mkdata {

namespace {

void PutLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint8_t Byte(double v) {
    const double q = Clamp01(v) * 255.0 + 0.5;
    // Clamp01 keeps q at 0.5 or above, so only the upper end needs a check.
    return q >= 255 ? 255 : static_cast<uint8_t>(q);
}

// One icon picture: BGRA rows, top row first.
struct IconPicture {
    int size;
    std::vector<uint8_t> bgra;
};

// A monitor: a dark frame with a stand, its screen showing the dusk hills.
IconPicture PaintIcon(int size) {
    // Zero-filled, so every pixel outside the drawn shapes stays fully transparent.
    IconPicture icon{size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, 0)};
    const Raster screen = PaintDuskHills(size, size);
    const Rgb frame = FromHex(0x2B2F3A), rim = FromHex(0x5A6070);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) / size, v = (y + 0.5) / size;
            Rgb colour{0, 0, 0};
            double alpha = 0;
            if (u >= 0.03 && u <= 0.97 && v >= 0.06 && v <= 0.78) {
                const bool inner = u >= 0.11 && u <= 0.89 && v >= 0.14 && v <= 0.70;
                // The screen raster has the icon's size, so the same x and y index it; the rim
                // colours the top and left edges of the frame.
                colour = inner ? screen.Get(x, y) : (v < 0.10 || u < 0.07 ? rim : frame);
                alpha = 1;
            } else if (u >= 0.42 && u <= 0.58 && v > 0.78 && v <= 0.88) {
                colour = frame;
                alpha = 1;
            } else if (u >= 0.22 && u <= 0.78 && v > 0.88 && v <= 0.96) {
                colour = rim;
                alpha = 1;
            }
            uint8_t* p = &icon.bgra[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = Byte(colour.b);
            p[1] = Byte(colour.g);
            p[2] = Byte(colour.r);
            p[3] = Byte(alpha);
        }
    }
    return icon;
}

// The icon's image: a BITMAPINFOHEADER of twice the height, the BGRA rows bottom
// up, then the AND mask (1 where transparent), rows of 32 bits.
std::string IconImage(const IconPicture& icon) {
    const uint32_t n = static_cast<uint32_t>(icon.size);
    // Mask rows are padded to whole 32-bit words: both 16 and 32 pixels give 4 bytes.
    const uint32_t maskStride = ((n + 31) / 32) * 4;
    std::string out;
    PutLE(out, 40, 4);
    PutLE(out, n, 4);
    // The height is doubled because the image holds the colour rows and the mask rows together.
    PutLE(out, 2 * n, 4);
    PutLE(out, 1, 2);
    PutLE(out, 32, 2);
    PutLE(out, 0, 4);
    // Image size counts colour and mask bytes: for 32 it is 4096 + 128 = 4224.
    PutLE(out, n * n * 4 + maskStride * n, 4);
    // The last four header fields (resolutions and colour counts) are left zero.
    for (int i = 0; i < 4; ++i) PutLE(out, 0, 4);
    // Counting y down from n - 1 to 0 writes the rows bottom up.
    for (uint32_t y = n; y-- > 0;)
        out.append(reinterpret_cast<const char*>(&icon.bgra[y * n * 4]), n * 4);
    for (uint32_t y = n; y-- > 0;) {
        std::string row(maskStride, '\0');
        for (uint32_t x = 0; x < n; ++x)
            if (icon.bgra[(y * n + x) * 4 + 3] == 0) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out += row;
    }
    return out;
}

}  // namespace

Raster PaintScrPreview(int width, int height) {
    // Dusk hills dissolving into the aurora, in blocks of about a twentieth of the width.
    const Raster from = PaintDuskHills(width, height);
    const Raster to = PaintAurora(width, height);
    // For the preview width of 152, blocks are 8 pixels, giving 19 columns; the width must be at
    // least 19 so the block is not zero.
    const int block = width / 19;
    Raster out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The share of switched blocks rises from left to right: column 0 gets 0.5 / 20 =
            // 0.025 and column 18 gets 0.925.
            const double share = (x / block + 0.5) / (width / block + 1.0);
            // One hash per block, so each block shows either picture as a whole.
            const bool arrived = Hash01(x / block, y / block, 0x5C2) < share;
            out.Set(x, y, arrived ? to.Get(x, y) : from.Get(x, y));
        }
    }
    return out;
}

bool WriteSaverIcon(const std::string& path, std::string& error) {
    const std::vector<IconPicture> pictures = {PaintIcon(32), PaintIcon(16)};
    std::string directory, images;
    PutLE(directory, 0, 2);  // reserved
    PutLE(directory, 1, 2);  // an icon
    PutLE(directory, static_cast<uint32_t>(pictures.size()), 2);
    // The 6-byte header plus 16 bytes per entry, so the first image begins at byte 38.
    const uint32_t first = 6 + 16 * static_cast<uint32_t>(pictures.size());
    for (const IconPicture& picture : pictures) {
        const std::string image = IconImage(picture);
        directory += static_cast<char>(picture.size);
        directory += static_cast<char>(picture.size);
        directory += '\0';  // no palette
        directory += '\0';
        PutLE(directory, 1, 2);   // planes
        PutLE(directory, 32, 2);  // bits per pixel
        PutLE(directory, static_cast<uint32_t>(image.size()), 4);
        // Each image's offset is the start of the image area plus the bytes appended before it.
        PutLE(directory, first + static_cast<uint32_t>(images.size()), 4);
        images += image;
    }
    return WriteWholeFile(path, directory + images, error);
}

}  // namespace mkdata
