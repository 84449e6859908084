#pragma once
// A picture file fitted into a frame (a desktop-sized wallpaper, the saver's screen,
// a preview) in a wallpaper style over a background colour: the one path of the
// launcher, the screen saver and the settings window's previews, so that they
// cannot drift apart.
//
// A JPEG picture is decoded straight into the frame through its layout: the style
// is decided on the size in the file's header, the decoder reduces the picture to
// the smallest scale that still has the size it is drawn at, and each row goes into
// its place as it is decoded, so that neither the file nor the picture is ever held
// whole; the background is filled only where the picture leaves it. Centred
// pictures decode only the rows and columns that fall on the frame. Other formats
// are loaded whole and drawn by the same layout. A frame that stands for a desktop
// of another size (a preview) shows that desktop scaled: the style is decided on
// the desktop, and the picture decoded no larger than the frame shows it.
#include <windows.h>

#include <cstdint>
#include <string>

#include "Bitmap32.h"

enum class TFittedBuild {
    Built,   // the frame holds the picture fitted over the background
    Failed,  // a JPEG file by its name that does not decode (the frame may hold rows of it)
    NotJpeg  // no JPEG file by its name: nothing done
};

// The JPEG path alone. The frame gets its size only once the picture's header has
// been read. After Failed, reason (when given) holds the decoder's message.
TFittedBuild BuildFittedJpeg(const std::string& fileName, bitmap32::TColor32 background, std::uint32_t style,
                             SIZE frameSize, bitmap32::TBitmap32& frame, std::string* reason = nullptr,
                             bool bestQuality = true);

// A picture loaded whole fitted into a frame of frameSize: the frame sized, filled
// with the background and the picture drawn by the layout. False, with the reason
// and the frame untouched, when the picture or the frame has no size.
bool FitWholePicture(bitmap32::TBitmap32& picture, bitmap32::TColor32 background, std::uint32_t style,
                     SIZE frameSize, bitmap32::TBitmap32& frame, std::string& reason);

// Any picture file the image helpers read (by its extension) fitted into the frame:
// JPEG by BuildFittedJpeg, the others loaded whole with the image helpers' quality
// flag and drawn by FitWholePicture. False with the reason (the reader's or the
// decoder's message); a file of another format leaves the frame untouched, a JPEG
// file that breaks off may leave rows of it in the frame.
bool FitPictureFile(const std::string& fileName, bitmap32::TColor32 background, std::uint32_t style,
                    SIZE frameSize, bitmap32::TBitmap32& frame, std::string& reason, bool bestQuality = true);

// The same for a frame of frameSize that shows a desktop of desktopSize: the layout
// is made on the desktop (AUTO's choice, Center's and Best fit's places, the tiles'
// count) and each pixel of the frame takes the desktop's pixel under its centre.
// Equal sizes give what the call above gives.
bool FitPictureFile(const std::string& fileName, bitmap32::TColor32 background, std::uint32_t style,
                    SIZE desktopSize, SIZE frameSize, bitmap32::TBitmap32& frame, std::string& reason,
                    bool bestQuality = true);
