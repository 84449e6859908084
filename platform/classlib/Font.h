#pragma once
// TFont as data: the face name, the size in points, the four style flags and the
// colour, plus the character set and pitch that the text form leaves alone.
#include <initializer_list>
#include <string>

#include "Colors.h"

namespace classlib {

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };

class TFontStyles {
public:
    TFontStyles() = default;
    TFontStyles(std::initializer_list<TFontStyle> styles) {
        for (TFontStyle s : styles) Include(s);
    }
    bool Contains(TFontStyle s) const { return (bits_ & Bit(s)) != 0; }
    TFontStyles& Include(TFontStyle s) { bits_ |= Bit(s); return *this; }
    TFontStyles& Exclude(TFontStyle s) { bits_ &= ~Bit(s); return *this; }
    bool Empty() const { return bits_ == 0; }
    bool operator==(const TFontStyles& o) const { return bits_ == o.bits_; }
    bool operator!=(const TFontStyles& o) const { return bits_ != o.bits_; }

private:
    static unsigned Bit(TFontStyle s) { return 1u << static_cast<unsigned>(s); }
    unsigned bits_ = 0;
};

enum TFontPitch { fpDefault, fpVariable, fpFixed };

class TFont {
public:
    std::string Name = "MS Sans Serif";
    int Size = 8;                      // points; the height in pixels follows at 96 dpi
    TFontStyles Style;
    TColor Color = clWindowText;
    unsigned char Charset = 1;         // DEFAULT_CHARSET
    TFontPitch Pitch = fpDefault;

    // Copies every attribute into this font object (the object itself stays).
    void Assign(const TFont& other) {
        if (&other != this) *this = other;
    }
    // Height in pixels at 96 dpi as the class library derives it (negative: em height).
    int Height() const;
    void SetHeight(int height);

    bool operator==(const TFont& o) const {
        return Name == o.Name && Size == o.Size && Style == o.Style && Color == o.Color &&
               Charset == o.Charset && Pitch == o.Pitch;
    }
    bool operator!=(const TFont& o) const { return !(*this == o); }
};

}  // namespace classlib
