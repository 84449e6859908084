#pragma once
// The screen saver's own pictures, built into the program as resources: the
// preview that the display settings show (a dissolve caught halfway between two
// of the sample wallpapers) and its icon (a monitor showing a dusk landscape).
#include <string>

#include "Raster.h"

namespace mkdata {

constexpr int kScrPreviewWidth = 152, kScrPreviewHeight = 112;

Raster PaintScrPreview(int width, int height);
// An icon file with 32 x 32 and 16 x 16 pictures of 32 bits (alpha), drawn from formulas.
bool WriteSaverIcon(const std::string& path, std::string& error);

}  // namespace mkdata
