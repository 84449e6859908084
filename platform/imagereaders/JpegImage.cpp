#include "JpegImage.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>


namespace imagereaders {

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Every error returns to the decoder's setjmp instead of ending the process.
void ErrorExit(j_common_ptr cinfo) {
    ErrorManager* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings that mean the picture is incomplete or its coded data damaged count as
// errors: the library would otherwise fill the rest with grey and report success.
void EmitMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;  // trace messages
    switch (cinfo->err->msg_code) {
        case JWRN_JPEG_EOF:
        case JWRN_HIT_MARKER:
        case JWRN_HUFF_BAD_CODE:
        case JWRN_ARITH_BAD_CODE:
        case JWRN_MUST_RESYNC:
        case JWRN_BOGUS_PROGRESSION:
            ErrorExit(cinfo);
            break;
        default:
            ++cinfo->err->num_warnings;
            break;
    }
}

void OutputMessage(j_common_ptr) {}

struct Session {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    bool created = false;
    Session() {
        std::memset(&cinfo, 0, sizeof(cinfo));
        cinfo.err = jpeg_std_error(&err.pub);
        err.pub.error_exit = ErrorExit;
        err.pub.emit_message = EmitMessage;
        err.pub.output_message = OutputMessage;
        err.message[0] = 0;
    }
    ~Session() {
        if (created) jpeg_destroy_decompress(&cinfo);
    }
};

enum class Outcome { Ok, Failed, BadSize, ShortRead, TooLittleData };

// Whether the coded data left after the first scan's header can hold the picture.
// Huffman coding spends at least one bit on every 8 x 8 block of every component (its
// DC difference, in the first scan that codes it); arithmetic coding can spend far
// less, so it is only held to a bit for every 64 blocks. Checked before anything is
// allocated for the picture, so that a few bytes cannot claim a huge one.
bool DataCanFill(const jpeg_decompress_struct& cinfo) {
    unsigned long long blocks = 0;
    for (int i = 0; i < cinfo.num_components; ++i)
        blocks += static_cast<unsigned long long>(cinfo.comp_info[i].width_in_blocks) * cinfo.comp_info[i].height_in_blocks;
    const unsigned long long bits = static_cast<unsigned long long>(cinfo.src->bytes_in_buffer) * 8;
    return (cinfo.arith_code ? bits * 64 : bits) >= blocks;
}

// longjmp comes back into this function: it creates no object with a destructor;
// what needs one lives in the caller.
Outcome Run(Session& s, const unsigned char* data, size_t size, bool best, classlib::TPixelSink& sink) {
    jpeg_decompress_struct& cinfo = s.cinfo;
    if (setjmp(s.err.jump)) return Outcome::Failed;
    jpeg_create_decompress(&cinfo);
    s.created = true;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    // The size is checked before the library allocates anything for the picture.
    if (cinfo.image_width == 0 || cinfo.image_height == 0 ||
        !classlib::BitmapSizeFits(cinfo.image_width, cinfo.image_height))
        return Outcome::BadSize;
    if (!DataCanFill(cinfo)) return Outcome::TooLittleData;
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;  // BGRA in memory is 0xAARRGGBB
    cinfo.dct_method = best ? JDCT_ISLOW : JDCT_IFAST;
    cinfo.do_fancy_upsampling = best ? TRUE : FALSE;
    cinfo.do_block_smoothing = best ? TRUE : FALSE;
    jpeg_start_decompress(&cinfo);

    const JDIMENSION width = cinfo.output_width;
    std::uint32_t* pixels = sink.Allocate(static_cast<int>(width), static_cast<int>(cinfo.output_height));
    JSAMPARRAY buffer = nullptr;
    if (cmyk) buffer = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, width * 4, 1);
    // Files from Adobe's programs store CMYK inverted (0 is full ink).
    const bool inverted = cinfo.saw_Adobe_marker;
    while (cinfo.output_scanline < cinfo.output_height) {
        const int row = static_cast<int>(cinfo.output_scanline);
        std::uint32_t* target = pixels + static_cast<size_t>(row) * width;
        JSAMPROW line = cmyk ? buffer[0] : reinterpret_cast<JSAMPROW>(target);
        if (jpeg_read_scanlines(&cinfo, &line, 1) != 1) return Outcome::ShortRead;
        if (cmyk) {
            for (JDIMENSION x = 0; x < width; ++x) {
                unsigned c = line[4 * x], m = line[4 * x + 1], y = line[4 * x + 2], k = line[4 * x + 3];
                if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
                target[x] = 0xFF000000u | ((c * k + 127) / 255) << 16 | ((m * k + 127) / 255) << 8 |
                            ((y * k + 127) / 255);
            }
        }
    }
    jpeg_finish_decompress(&cinfo);
    return Outcome::Ok;
}

}  // namespace

void TJPEGImage::Decode(const std::string& bytes, classlib::TPixelSink& sink) const {
    Session session;
    const Outcome outcome = Run(session, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                Performance == jpBestQuality, sink);
    if (outcome == Outcome::BadSize) Invalid("picture size out of range");
    if (outcome == Outcome::ShortRead) Invalid("the data ends before the last row");
    if (outcome == Outcome::TooLittleData) Invalid("picture data too short for its size");
    if (outcome == Outcome::Failed) Invalid(session.err.message);
}

}  // namespace imagereaders
