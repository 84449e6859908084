#include "JpegImage.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "Files.h"
#include "Handles.h"
#include "Strings.h"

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

// Whether the coded data left after the first scan's header can hold the picture:
// what the source holds, and unread, what it has still to read (a file read in
// pieces). Huffman coding spends at least one bit on every 8 x 8 block of every
// component (its DC difference, in the first scan that codes it); arithmetic coding
// can spend far less, so it is only held to a bit for every 64 blocks. Checked before
// anything is allocated for the picture, so that a few bytes cannot claim a huge one.
bool DataCanFill(const jpeg_decompress_struct& cinfo, unsigned long long unread) {
    unsigned long long blocks = 0;
    for (int i = 0; i < cinfo.num_components; ++i)
        blocks += static_cast<unsigned long long>(cinfo.comp_info[i].width_in_blocks) * cinfo.comp_info[i].height_in_blocks;
    const unsigned long long bits = (static_cast<unsigned long long>(cinfo.src->bytes_in_buffer) + unread) * 8;
    return (cinfo.arith_code ? bits * 64 : bits) >= blocks;
}

// The header read and the decoder set up for 32-bit pixels in the chosen quality;
// BadSize or TooLittleData for a picture that cannot be had, before anything is
// allocated for it (unread as for DataCanFill). Called after the setjmp of its caller.
Outcome ReadHeader(jpeg_decompress_struct& cinfo, bool best, unsigned long long unread, bool& cmyk) {
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width == 0 || cinfo.image_height == 0 ||
        !classlib::BitmapSizeFits(cinfo.image_width, cinfo.image_height))
        return Outcome::BadSize;
    if (!DataCanFill(cinfo, unread)) return Outcome::TooLittleData;
    cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;  // BGRA in memory is 0xAARRGGBB
    cinfo.dct_method = best ? JDCT_ISLOW : JDCT_IFAST;
    cinfo.do_fancy_upsampling = best ? TRUE : FALSE;
    cinfo.do_block_smoothing = best ? TRUE : FALSE;
    return Outcome::Ok;
}

// The next row into target: straight for colour and grey, through line for CMYK.
// False when the data ended before it.
bool ReadRow(jpeg_decompress_struct& cinfo, bool cmyk, JSAMPROW line, std::uint32_t* target) {
    JSAMPROW into = cmyk ? line : reinterpret_cast<JSAMPROW>(target);
    if (jpeg_read_scanlines(&cinfo, &into, 1) != 1) return false;
    if (cmyk) {
        // Files from Adobe's programs store CMYK inverted (0 is full ink).
        const bool inverted = cinfo.saw_Adobe_marker;
        for (JDIMENSION x = 0; x < cinfo.output_width; ++x) {
            unsigned c = line[4 * x], m = line[4 * x + 1], y = line[4 * x + 2], k = line[4 * x + 3];
            if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
            target[x] = 0xFF000000u | ((c * k + 127) / 255) << 16 | ((m * k + 127) / 255) << 8 |
                        ((y * k + 127) / 255);
        }
    }
    return true;
}

JSAMPROW RowBuffer(jpeg_decompress_struct& cinfo, JDIMENSION bytes) {
    return (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, bytes, 1)[0];
}

// longjmp comes back into this function: it creates no object with a destructor;
// what needs one lives in the caller.
Outcome Run(Session& s, const unsigned char* data, size_t size, bool best, classlib::TPixelSink& sink) {
    jpeg_decompress_struct& cinfo = s.cinfo;
    if (setjmp(s.err.jump)) return Outcome::Failed;
    jpeg_create_decompress(&cinfo);
    s.created = true;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    bool cmyk = false;
    const Outcome header = ReadHeader(cinfo, best, 0, cmyk);
    if (header != Outcome::Ok) return header;
    jpeg_start_decompress(&cinfo);

    const JDIMENSION width = cinfo.output_width;
    std::uint32_t* pixels = sink.Allocate(static_cast<int>(width), static_cast<int>(cinfo.output_height));
    JSAMPROW line = cmyk ? RowBuffer(cinfo, width * 4) : nullptr;
    while (cinfo.output_scanline < cinfo.output_height) {
        std::uint32_t* target = pixels + static_cast<size_t>(cinfo.output_scanline) * width;
        if (!ReadRow(cinfo, cmyk, line, target)) return Outcome::ShortRead;
    }
    jpeg_finish_decompress(&cinfo);
    return Outcome::Ok;
}

// The file as the decoder's source, read in pieces into one buffer.
struct FileSource {
    jpeg_source_mgr pub;
    HANDLE file = INVALID_HANDLE_VALUE;
    std::vector<JOCTET> buffer;
    unsigned long long unread = 0;  // bytes of the file not yet in the buffer
    DWORD readError = ERROR_SUCCESS;  // the code of a failed read
};

void InitSource(j_decompress_ptr) {}
void TermSource(j_decompress_ptr) {}

boolean FillInputBuffer(j_decompress_ptr cinfo) {
    FileSource* source = reinterpret_cast<FileSource*>(cinfo->src);
    DWORD got = 0;
    if (!ReadFile(source->file, source->buffer.data(), static_cast<DWORD>(source->buffer.size()), &got, nullptr)) {
        source->readError = GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_READ_FAULT;
        ERREXIT(cinfo, JERR_FILE_READ);
    }
    if (got == 0) {
        // As the memory source does at the end: a warning (an error for us) and an
        // end mark, so that the library stops in order.
        WARNMS(cinfo, JWRN_JPEG_EOF);
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        got = 2;
    } else {
        source->unread -= std::min<unsigned long long>(source->unread, got);
    }
    source->pub.next_input_byte = source->buffer.data();
    source->pub.bytes_in_buffer = got;
    return TRUE;
}

void SkipInputData(j_decompress_ptr cinfo, long count) {
    jpeg_source_mgr& pub = *cinfo->src;
    if (count <= 0) return;
    // What is skipped (a thumbnail, metadata) is small: read through it.
    while (static_cast<size_t>(count) > pub.bytes_in_buffer) {
        count -= static_cast<long>(pub.bytes_in_buffer);
        FillInputBuffer(cinfo);
    }
    pub.next_input_byte += count;
    pub.bytes_in_buffer -= static_cast<size_t>(count);
}

// As Run, from the file into the row target at the scale and in the part it asks.
Outcome RunStreamed(Session& s, FileSource& source, bool best, TJPEGRowTarget& target) {
    jpeg_decompress_struct& cinfo = s.cinfo;
    if (setjmp(s.err.jump)) return Outcome::Failed;
    jpeg_create_decompress(&cinfo);
    s.created = true;
    source.pub.init_source = InitSource;
    source.pub.fill_input_buffer = FillInputBuffer;
    source.pub.skip_input_data = SkipInputData;
    source.pub.resync_to_restart = jpeg_resync_to_restart;
    source.pub.term_source = TermSource;
    source.pub.next_input_byte = nullptr;
    source.pub.bytes_in_buffer = 0;
    cinfo.src = &source.pub;
    bool cmyk = false;
    const Outcome header = ReadHeader(cinfo, best, source.unread, cmyk);
    if (header != Outcome::Ok) return header;
    cinfo.scale_num = static_cast<unsigned>(std::clamp(
        target.Scale(static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height)), 1, 8));
    cinfo.scale_denom = 8;
    jpeg_calc_output_dimensions(&cinfo);
    const int scaledWidth = static_cast<int>(cinfo.output_width), scaledHeight = static_cast<int>(cinfo.output_height);
    const classlib::TRect part = target.Part(scaledWidth, scaledHeight);
    const int left = std::clamp(static_cast<int>(part.left), 0, scaledWidth);
    const int right = std::clamp(static_cast<int>(part.right), left, scaledWidth);
    const int top = std::clamp(static_cast<int>(part.top), 0, scaledHeight);
    const int bottom = std::clamp(static_cast<int>(part.bottom), top, scaledHeight);
    jpeg_start_decompress(&cinfo);

    JDIMENSION x = 0, width = cinfo.output_width;
    if (right > left && right - left < scaledWidth) {
        x = static_cast<JDIMENSION>(left);
        width = static_cast<JDIMENSION>(right - left);
        jpeg_crop_scanline(&cinfo, &x, &width);
    }
    target.Begin(static_cast<int>(x), static_cast<int>(width));
    JSAMPROW pixels = RowBuffer(cinfo, width * 4);
    JSAMPROW line = cmyk ? RowBuffer(cinfo, width * 4) : nullptr;
    // Rows outside the part are skipped, not left out: their coded data is checked
    // all the same, so that a damaged file is refused whatever part is shown.
    if (top > 0) jpeg_skip_scanlines(&cinfo, static_cast<JDIMENSION>(top));
    while (cinfo.output_scanline < static_cast<JDIMENSION>(bottom)) {
        const int row = static_cast<int>(cinfo.output_scanline);
        std::uint32_t* into = reinterpret_cast<std::uint32_t*>(pixels);
        if (!ReadRow(cinfo, cmyk, line, into)) return Outcome::ShortRead;
        target.Row(row, into);
    }
    // Skipping to the very end would not read the rest: all but the last row are
    // skipped through the coded data and the last one decoded.
    if (cinfo.output_scanline + 1 < cinfo.output_height)
        jpeg_skip_scanlines(&cinfo, cinfo.output_height - cinfo.output_scanline - 1);
    if (cinfo.output_scanline < cinfo.output_height &&
        !ReadRow(cinfo, cmyk, line, reinterpret_cast<std::uint32_t*>(pixels)))
        return Outcome::ShortRead;
    jpeg_finish_decompress(&cinfo);
    return Outcome::Ok;
}

// Why a decode was refused; null when it was not.
const char* Refusal(Outcome outcome, const Session& session) {
    switch (outcome) {
    case Outcome::Ok: return nullptr;
    case Outcome::BadSize: return "picture size out of range";
    case Outcome::ShortRead: return "the data ends before the last row";
    case Outcome::TooLittleData: return "picture data too short for its size";
    case Outcome::Failed: break;
    }
    return session.err.message;
}

}  // namespace

void TJPEGImage::Decode(const std::string& bytes, classlib::TPixelSink& sink) const {
    Session session;
    const Outcome outcome = Run(session, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                Performance == jpBestQuality, sink);
    if (const char* reason = Refusal(outcome, session)) Invalid(reason);
}

void TJPEGImage::DecodeFile(const std::string& fileName, TJPEGRowTarget& target) const {
    classlib::FileHandle file = classlib::OpenFileForReading(fileName, FILE_FLAG_SEQUENTIAL_SCAN);
    FileSource source;
    source.file = file.get();
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) classlib::RaiseReadError(fileName);
    source.unread = static_cast<unsigned long long>(size.QuadPart);
    source.buffer.resize(64 * 1024);
    Session session;
    const Outcome outcome = RunStreamed(session, source, Performance == jpBestQuality, target);
    if (source.readError != ERROR_SUCCESS) classlib::RaiseReadError(fileName, source.readError);
    if (const char* reason = Refusal(outcome, session)) Invalid(reason);
}

}  // namespace imagereaders
