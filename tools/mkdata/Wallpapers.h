#pragma once
// The sample wallpapers, painted from formulas. Sizes are chosen so that the
// styles differ on common desktops: large ones are stretched, the smaller ones
// fitted, centred or tiled.
#include "Raster.h"

namespace mkdata {

Raster PaintDuskHills(int width, int height);     // layered ridges under a sunset
Raster PaintTidalPlasma(int width, int height);   // warped noise in sea colours
Raster PaintAurora(int width, int height);        // northern lights over a lake
Raster PaintRoseWindow(int width, int height);    // a stained-glass rosette, for centring
Raster PaintMarble(int width, int height);        // seamless marble, for tiling
IndexedImage PaintTumblingBlocks(int width, int height);  // isometric cubes, 256 colours

}  // namespace mkdata
