#include "GifImage.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <gif_lib.h>

namespace imagereaders {

namespace {

struct MemoryInput {
    const unsigned char* data;
    size_t size;
    size_t pos;
};

int ReadInput(GifFileType* gif, GifByteType* buffer, int count) {
    MemoryInput* in = static_cast<MemoryInput*>(gif->UserData);
    const size_t n = std::min(static_cast<size_t>(count < 0 ? 0 : count), in->size - in->pos);
    std::memcpy(buffer, in->data + in->pos, n);
    in->pos += n;
    return static_cast<int>(n);
}

struct GifCloser {
    GifFileType* gif;
    ~GifCloser() {
        int error = 0;
        if (gif) DGifCloseFile(gif, &error);
    }
};

// An LZW code of 12 bits stands for at most 4096 pixels, and shorter codes for
// fewer: no byte of a GIF's data gives more pixels than this.
constexpr long long kMostPixelsPerByte = 4096 * 8 / 12 + 1;

std::uint32_t MapColor(const ColorMapObject* map, int index) {
    if (!map || index < 0 || index >= map->ColorCount) return 0xFF000000u;
    const GifColorType& c = map->Colors[index];
    return 0xFF000000u | (static_cast<std::uint32_t>(c.Red) << 16) | (c.Green << 8) | c.Blue;
}

}  // namespace

void TGIFImage::Decode(const std::string& bytes, classlib::TPixelSink& sink) const {
    MemoryInput input{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0};
    int error = 0;
    GifCloser file{DGifOpen(&input, ReadInput, &error)};
    GifFileType* gif = file.gif;
    if (!gif) Invalid(GifErrorString(error) ? GifErrorString(error) : "cannot open");

    int transparent = -1;
    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) Invalid("damaged record");
        if (type == TERMINATE_RECORD_TYPE) Invalid("no picture");
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(gif, &code, &ext) == GIF_ERROR) Invalid("damaged extension");
            if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4)
                transparent = (ext[1] & 1) ? ext[4] : -1;
            while (ext)
                if (DGifGetExtensionNext(gif, &ext) == GIF_ERROR) Invalid("damaged extension");
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) Invalid("unknown record");

        if (DGifGetImageDesc(gif) == GIF_ERROR) Invalid("damaged image descriptor");
        const GifImageDesc& desc = gif->Image;
        const long long fw = desc.Width, fh = desc.Height;
        CheckSize(fw, fh);
        long long left = desc.Left, top = desc.Top, width = gif->SWidth, height = gif->SHeight;
        // A frame larger than the screen (broken writers give a screen of 0 x 0) is
        // the picture itself; a frame placed partly or wholly outside the screen is
        // cut to it and never widens it.
        if (fw > width || fh > height) left = 0, top = 0, width = fw, height = fh;
        CheckSize(width, height);
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (!map) Invalid("no colour table");
        // Nothing is allocated for more than the data can hold: the frame's pixels must
        // fit the LZW codes left in the file, and the screen beyond the frame is only
        // background.
        if (fw * fh > static_cast<long long>(input.size - input.pos) * kMostPixelsPerByte)
            Invalid("picture data too short for its size");
        long long shownWidth = std::max(0LL, std::min(left + fw, width) - left);
        long long shownHeight = std::max(0LL, std::min(top + fh, height) - top);
        if (shownWidth == 0 || shownHeight == 0) shownWidth = shownHeight = 0;  // wholly outside
        if (!classlib::BackgroundFits(shownWidth * shownHeight, width, height))
            Invalid("logical screen far larger than its picture");

        // The frame is decoded first, its shown part kept row by row, so that the
        // picture gets its memory only once the data has filled the frame.
        std::vector<std::vector<GifPixelType>> rows(static_cast<size_t>(shownHeight));
        std::vector<GifPixelType> line(static_cast<size_t>(fw));
        // Interlaced rows come in four passes: every 8th from 0, every 8th from 4,
        // every 4th from 2, every 2nd from 1.
        static const int kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
        const int passes = desc.Interlace ? 4 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            const int start = desc.Interlace ? kStart[pass] : 0, step = desc.Interlace ? kStep[pass] : 1;
            for (long long r = start; r < fh; r += step) {
                if (DGifGetLine(gif, line.data(), static_cast<int>(fw)) == GIF_ERROR) Invalid("damaged picture data");
                if (r < shownHeight) rows[static_cast<size_t>(r)].assign(line.begin(), line.begin() + shownWidth);
            }
        }

        std::uint32_t* pixels = sink.Allocate(static_cast<int>(width), static_cast<int>(height));
        std::fill_n(pixels, static_cast<size_t>(width * height), MapColor(gif->SColorMap, gif->SBackGroundColor));
        for (long long r = 0; r < shownHeight; ++r) {
            const std::vector<GifPixelType>& indices = rows[static_cast<size_t>(r)];
            std::uint32_t* row = pixels + (top + r) * width + left;
            for (long long x = 0; x < shownWidth; ++x)
                if (indices[static_cast<size_t>(x)] != transparent) row[x] = MapColor(map, indices[static_cast<size_t>(x)]);
        }
        return;
    }
}

}  // namespace imagereaders
