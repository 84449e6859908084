#pragma once
// The glass panes. A pane is laid over the wallpaper as an intensity mask: each
// pixel covers the picture by 255 minus its intensity, so the panes are pure white
// where the picture must show through and darker, coloured, where they tint it.
#include "Raster.h"

namespace mkdata {

// A frame with rounded corners in the given colours (inner and outer edge).
Raster PaintRoundedFrame(int width, int height, Rgb inner, Rgb outer, uint32_t seed);
// A soft oval vignette.
Raster PaintOvalVignette(int width, int height, Rgb colour, Rgb edge, uint32_t seed);
// Frost creeping in from the edges.
Raster PaintFrost(int width, int height, Rgb colour, Rgb light, uint32_t seed);

}  // namespace mkdata
