#pragma once
// The BMP file form: our own reader, which checks every size and offset against the
// bytes it was given, and the 24-bit writer.
#include <cstdint>
#include <functional>
#include <string>

namespace classlib {

class TBitmap;
class TPixelSink;

// Core and info headers (up to version 5), 1, 4, 8, 16, 24 and 32 bits per pixel,
// RLE4, RLE8 and bit fields, bottom-up and top-down rows. The picture becomes a
// pf32bit bitmap with alpha 255. False, with the target untouched, for anything
// that is not a whole, valid picture, with the reason in refusal when given
// ("bit count 7 not supported"); allocation failures raise.
bool DecodeBmp(const std::string& bytes, TBitmap& target, std::string* refusal = nullptr);
// The same into a sink, which may be partly written when the result is false.
bool DecodeBmp(const std::string& bytes, TPixelSink& sink, std::string* refusal = nullptr);
// The same, raising EInvalidGraphic "Bitmap image is not valid: <reason>" for a refusal.
void LoadBmp(const std::string& bytes, TBitmap& target);
void LoadBmp(const std::string& bytes, TPixelSink& sink);

// Writes the bitmap as a 24-bit BMP file. Raises EFCreateError "Cannot create file %s"
// or EWriteError "Stream write error"; a half-written file is removed.
void SaveBmp24(const TBitmap& bitmap, const std::string& fileName);
// The same for any picture given by its rows (row y, top row 0, 0xAARRGGBB pixels
// whose alpha is not written; valid until the next call). The file is written in
// large pieces, however short the rows.
using TPixelRows = std::function<const std::uint32_t*(int y)>;
void SaveBmp24(int width, int height, const TPixelRows& rows, const std::string& fileName);

}  // namespace classlib
