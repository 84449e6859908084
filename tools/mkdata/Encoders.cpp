/*
 * Turns rasters, indexed pictures and sample lists into complete JPEG, BMP, GIF or WAV files held
 * in a std::string, and then hands the bytes to WriteWholeFile. WriteWholeFile writes them to a
 * ".part" file beside the target, flushes it and renames it over the target, so the target is
 * replaced only after the whole write has succeeded. The BMP and WAV headers are built field by
 * field with PutLE. The JPEG path goes through jpegencoder, and the GIF path goes through giflib,
 * whose output callback appends into the same kind of string. Every writer returns false with a
 * message and leaves the target untouched when any step fails.
 */
#include "Encoders.h"

#include <windows.h>

#include <gif_lib.h>

#include "Jpegencoder.h"

namespace mkdata {

namespace {

// Least significant byte first; for example PutLE(out, 0x12345678, 4) appends 78 56 34 12, and any
// bits above 8 x bytes are dropped.
void PutLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// giflib calls this for every chunk it emits; UserData is the string passed to EGifOpen, and
// returning the full length tells giflib the write succeeded.
int GifOutput(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// Maps 0..1 to 0..255, rounding to the nearest value and clamping anything outside that range; for
// example 0.5 gives 127.5 + 0.5 = 128.
uint8_t Byte(double v) {
    const double q = v * 255.0 + 0.5;
    return q <= 0 ? 0 : (q >= 255 ? 255 : static_cast<uint8_t>(q));
}

}  // namespace

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
    // The temporary file sits in the target's folder, so the final step is a rename within one
    // folder rather than a copy.
    const std::string temp = path + ".part";
    // Share mode 0 keeps others from opening the file mid-write, and CREATE_ALWAYS truncates a
    // ".part" file left over from an earlier failed run.
    HANDLE h = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = "cannot create " + temp;
        return false;
    }
    DWORD written = 0;
    // A short write counts as failure, and the flush must succeed before the rename so the target
    // is never replaced by bytes still sitting in a cache.
    const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size() && FlushFileBuffers(h);
    CloseHandle(h);
    // Whether the write or the move failed, the ".part" file is deleted and the old target stays
    // as it was.
    if (!ok || !MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(temp.c_str());
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool WriteJpeg(const Raster& picture, int quality, const std::string& path, std::string& error) {
    jpegencoder::JpegSettings settings;
    settings.width = picture.Width();
    settings.height = picture.Height();
    settings.quality = quality;
    // fullChroma and components keep their defaults (4:2:0, three components), so every row the
    // callback returns must hold width x 3 RGB bytes.
    settings.optimizeCoding = true;
    std::string bytes, message;
    if (!jpegencoder::EncodeJpeg(settings, [&](int y) { return picture.Row(y); }, bytes, message)) {
        error = "JPEG encoder: " + message;
        return false;
    }
    return WriteWholeFile(path, bytes, error);
}

bool WriteBmp(const Raster& picture, const std::string& path, std::string& error) {
    const uint32_t w = static_cast<uint32_t>(picture.Width());
    const uint32_t h = static_cast<uint32_t>(picture.Height());
    // Each row is padded to a multiple of 4 bytes; for example w = 5 gives 15 bytes, and (15 + 3)
    // & ~3 = 16.
    const uint32_t stride = (w * 3 + 3) & ~3u;
    const uint32_t imageSize = stride * h;
    std::string out;
    out.reserve(54 + imageSize);
    out += "BM";
    PutLE(out, 54 + imageSize, 4);  // file size
    PutLE(out, 0, 4);               // reserved
    PutLE(out, 54, 4);              // offset of the pixels
    PutLE(out, 40, 4);              // BITMAPINFOHEADER
    PutLE(out, w, 4);
    PutLE(out, h, 4);               // positive: bottom row first
    PutLE(out, 1, 2);               // planes
    PutLE(out, 24, 2);              // bits per pixel
    PutLE(out, 0, 4);               // BI_RGB
    PutLE(out, imageSize, 4);
    PutLE(out, 2835, 4);            // 72 dots per inch
    PutLE(out, 2835, 4);
    PutLE(out, 0, 4);
    PutLE(out, 0, 4);
    // Counts y from h - 1 down to 0 and stops without wrapping the unsigned counter, writing the
    // bottom row first as the positive height requires.
    for (uint32_t y = h; y-- > 0;) {
        const uint8_t* row = picture.Row(static_cast<int>(y));
        for (uint32_t x = 0; x < w; ++x) {
            // BMP stores each pixel as blue, green, red, the reverse of the raster's order.
            out += static_cast<char>(row[x * 3 + 2]);
            out += static_cast<char>(row[x * 3 + 1]);
            out += static_cast<char>(row[x * 3 + 0]);
        }
        out.append(stride - w * 3, '\0');
    }
    return WriteWholeFile(path, out, error);
}

bool WriteGif(const IndexedImage& picture, const std::string& path, std::string& error) {
    // Rejects an empty palette, one with more than 256 entries, and any index count other than
    // width x height, before giflib is touched.
    if (picture.palette.empty() || picture.palette.size() > 256 ||
        picture.indices.size() != static_cast<size_t>(picture.width) * picture.height) {
        error = "bad indexed picture for " + path;
        return false;
    }
    // The colour map is always built with 256 entries; when the palette is shorter, the unused
    // slots stay zero (black).
    GifColorType colours[256] = {};
    for (size_t i = 0; i < picture.palette.size(); ++i)
        colours[i] = {Byte(picture.palette[i].r), Byte(picture.palette[i].g), Byte(picture.palette[i].b)};
    std::string bytes;
    int code = 0;
    GifFileType* gif = EGifOpen(&bytes, GifOutput, &code);
    if (!gif) {
        error = std::string("GIF encoder: ") + GifErrorString(code);
        return false;
    }
    ColorMapObject* map = GifMakeMapObject(256, colours);
    // Colour resolution 8 and background index 0; the image covers the whole screen, is not
    // interlaced and has no local colour map.
    bool ok = map && EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < picture.height; ++y) {
        GifPixelType* row = const_cast<GifPixelType*>(&picture.indices[static_cast<size_t>(y) * picture.width]);
        ok = EGifPutLine(gif, row, picture.width) == GIF_OK;
    }
    // The error code is taken from gif before the close, because the close is the last use of gif.
    if (!ok) code = gif->Error;
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &code) != GIF_OK) ok = false;
    if (!ok) {
        error = std::string("GIF encoder: ") + GifErrorString(code);
        return false;
    }
    return WriteWholeFile(path, bytes, error);
}

bool WriteWav(const std::vector<int16_t>& samples, int sampleRate, const std::string& path,
              std::string& error) {
    // Two bytes per mono 16-bit sample; for example the 1.6 s chime at 22050 Hz is 35280 samples,
    // which is 70560 bytes.
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out += "RIFF";
    // The RIFF size counts everything after this field: 4 bytes for "WAVE", 24 for the fmt chunk
    // and 8 for the data header, which makes 36, plus the samples.
    PutLE(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);                                   // format chunk size
    PutLE(out, 1, 2);                                    // PCM
    PutLE(out, 1, 2);                                    // one channel
    PutLE(out, static_cast<uint32_t>(sampleRate), 4);
    PutLE(out, static_cast<uint32_t>(sampleRate) * 2, 4);  // bytes per second
    PutLE(out, 2, 2);                                    // block align
    PutLE(out, 16, 2);                                   // bits per sample
    out += "data";
    PutLE(out, dataSize, 4);
    // The cast to uint16_t keeps the two's-complement bit pattern, so negative samples are written
    // correctly, low byte first.
    for (int16_t s : samples) PutLE(out, static_cast<uint16_t>(s), 2);
    return WriteWholeFile(path, out, error);
}

}  // namespace mkdata
