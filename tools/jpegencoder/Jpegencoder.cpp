/*
 * Encodes rows into an in-memory JPEG with libjpeg. EncodeJpeg calls Encode, which sets up
 * compression with an error handler that jumps back instead of ending the process, pulls each
 * scanline from the RowSource in order and writes into a buffer that jpeg_mem_dest allocates.
 * EncodeJpeg then copies that buffer into the string and frees it, whether encoding worked or
 * failed.
 */
#include "Jpegencoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace jpegencoder {

namespace {

// manager must stay the first member, because ErrorExit turns cinfo->err back into an ErrorManager
// pointer.
struct ErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

// Every error returns to the encoder's setjmp instead of ending the process.
void ErrorExit(j_common_ptr cinfo) {
    ErrorManager* e = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, e->message);
    std::longjmp(e->back, 1);
}

// longjmp comes back into this function: it makes no object with a destructor.
bool Encode(const JpegSettings& s, const RowSource& rows, unsigned char** buffer, unsigned long* size,
            char* message) {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.manager);
    err.manager.error_exit = ErrorExit;
    err.message[0] = '\0';
    // setjmp returns nonzero only after ErrorExit. Destroying frees libjpeg's state, and the
    // message is copied out with its length bounded.
    if (setjmp(err.back)) {
        jpeg_destroy_compress(&cinfo);
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, buffer, size);
    cinfo.image_width = static_cast<JDIMENSION>(s.width);
    cinfo.image_height = static_cast<JDIMENSION>(s.height);
    cinfo.input_components = s.components;
    // A component count of 1 is grayscale and 4 is CMYK; any other count is treated as RGB.
    cinfo.in_color_space = s.components == 1 ? JCS_GRAYSCALE : s.components == 4 ? JCS_CMYK : JCS_RGB;
    // jpeg_set_defaults resets the colour space, DCT method, coding, quality and sampling, so the
    // settings that follow must come after it.
    jpeg_set_defaults(&cinfo);
    if (s.components == 4) jpeg_set_colorspace(&cinfo, JCS_CMYK);
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.optimize_coding = s.optimizeCoding ? TRUE : FALSE;
    jpeg_set_quality(&cinfo, s.quality, TRUE);
    // Setting every component's sampling factors to 1 means no chroma subsampling.
    if (s.fullChroma)
        for (int i = 0; i < cinfo.num_components; ++i)
            cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // rows is called with indexes 0 to height - 1, in that order, one row per call.
        JSAMPROW row = const_cast<JSAMPROW>(rows(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

bool EncodeJpeg(const JpegSettings& settings, const RowSource& rows, std::string& bytes, std::string& error) {
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = "";
    const bool encoded = Encode(settings, rows, &buffer, &size, message);
    // On failure bytes is left as it was, and on success error is left as it was.
    if (encoded) bytes.assign(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    if (!encoded) error = message;
    return encoded;
}

}  // namespace jpegencoder
