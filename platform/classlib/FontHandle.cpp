/*
 * Converts a TFont into a Windows LOGFONTA and a GDI font handle. The height comes from
 * TFont::Height at 96 dpi; e.g. Size 8 gives -(8 * 96 + 36) / 72 = -11 pixels, the em height. The
 * four style flags map to weight and the three effect bytes.
 */
#include "FontHandle.h"

#include <cstring>

#include "Exceptions.h"

namespace classlib {

LOGFONTA FontToLogFont(const TFont& font, BYTE quality) {
    // Zero-initialising lf leaves the last byte of lfFaceName zero. Copying at most LF_FACESIZE -
    // 1 characters therefore always ends the face name, and longer names are cut.
    LOGFONTA lf{};
    lf.lfHeight = font.Height();  // negative: the em height in pixels at 96 dpi
    lf.lfWeight = font.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = font.Style.Contains(fsItalic) ? TRUE : FALSE;
    lf.lfUnderline = font.Style.Contains(fsUnderline) ? TRUE : FALSE;
    lf.lfStrikeOut = font.Style.Contains(fsStrikeOut) ? TRUE : FALSE;
    lf.lfCharSet = font.Charset;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = quality;
    switch (font.Pitch) {
        case fpVariable: lf.lfPitchAndFamily = VARIABLE_PITCH; break;
        case fpFixed: lf.lfPitchAndFamily = FIXED_PITCH; break;
        default: lf.lfPitchAndFamily = DEFAULT_PITCH; break;
    }
    std::strncpy(lf.lfFaceName, font.Name.c_str(), LF_FACESIZE - 1);
    return lf;
}

GdiObject<HFONT> CreateFontHandle(const TFont& font, BYTE quality) {
    const LOGFONTA lf = FontToLogFont(font, quality);
    GdiObject<HFONT> handle(CreateFontIndirectA(&lf));
    // A null handle from GDI becomes an exception, so callers never receive an empty font.
    if (!handle) throw EOutOfResources("Out of system resources");
    return handle;
}

}  // namespace classlib
