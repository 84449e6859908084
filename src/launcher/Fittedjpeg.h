#pragma once
// A JPEG picture decoded straight into the desktop-sized wallpaper through its
// layout: the style is decided on the size in the file's header, the decoder reduces
// the picture to the smallest scale that still has the size it is drawn at, and each
// row goes into its place as it is decoded, so that neither the file nor the
// picture is ever held whole. Centred pictures decode only the rows and columns that
// fall on the desktop. Other formats are loaded whole, as before.
#include <windows.h>

#include <cstdint>
#include <string>

#include "Bitmap32.h"

enum class TFittedBuild {
    Built,   // the wallpaper holds the picture fitted over the background
    Failed,  // a JPEG file by its name that does not decode (the wallpaper may hold rows of it)
    NotJpeg  // no JPEG file by its name: nothing done
};

// The wallpaper gets the desktop's size only once the picture's header has been read.
// After Failed, reason (when given) holds the decoder's message.
TFittedBuild BuildFittedJpeg(const std::string& fileName, bitmap32::TColor32 background, std::uint32_t style,
                             SIZE desktop, bitmap32::TBitmap32& wallpaper, std::string* reason = nullptr);
