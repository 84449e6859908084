#pragma once
// A GDI font made from the class library's TFont data at 96 dpi.
#include <windows.h>

#include "Font.h"
#include "Handles.h"

namespace classlib {

// The logical font a TFont stands for; quality is one of the LOGFONT quality values
// (DEFAULT_QUALITY, NONANTIALIASED_QUALITY, ANTIALIASED_QUALITY).
LOGFONTA FontToLogFont(const TFont& font, BYTE quality = DEFAULT_QUALITY);

// Raises EOutOfResources when GDI cannot make the font. (The one-argument form in
// Controls.h is this one with DEFAULT_QUALITY.)
GdiObject<HFONT> CreateFontHandle(const TFont& font, BYTE quality);

}  // namespace classlib
