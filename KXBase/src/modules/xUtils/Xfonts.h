#pragma once
// The font text form of the option files:
//   "Face name", size, [Bold|Italic|Underline|Strikeout], [colour]
// with the styles that are on in this order and the colour in the colour-name
// form of Xgraphics (the colour field only with the colour flag).
#include <string>

#include "Font.h"

std::string FontToString(const classlib::TFont& font, bool withColor);
// Reads the form back into font: only the name, size, styles and colour change.
// A malformed text is not reported; reading stops at the first field that fails,
// keeping what was set before it (the name always, the size and the colour once
// read); the styles are set only when everything before them was read.
void StringToFont(const std::string& text, classlib::TFont& font, bool withColor);
