#include "Xfonts.h"

#include "Strings.h"
#include "Xgraphics.h"

using namespace classlib;

namespace {

struct StyleName {
    TFontStyle style;
    const char* name;
};

const StyleName kStyleNames[] = {
    {fsBold, "Bold"}, {fsItalic, "Italic"}, {fsUnderline, "Underline"}, {fsStrikeOut, "Strikeout"}};

long long Length(const std::string& s) { return static_cast<long long>(s.size()); }

}  // namespace

std::string FontToString(const TFont& font, bool withColor) {
    std::string styles;
    for (const StyleName& s : kStyleNames)
        if (font.Style.Contains(s.style)) styles += std::string("|") + s.name;
    if (!styles.empty()) styles.erase(0, 1);
    std::string text = "\"" + font.Name + "\", " + IntToStr(font.Size) + ", [" + styles + "]";
    if (withColor) text += ", [" + ColorToString(font.Color) + "]";
    return text;
}

// Positions count from 1 and the text is cut from the front after each field, so
// a field that is missing shows up as an empty or unreadable text further on.
void StringToFont(const std::string& text, TFont& font, bool withColor) {
    std::string rest = text;

    // "name", comma -- the first comma ends the name, quotes around it are dropped.
    int p = Pos(",", rest);
    font.Name = Copy(rest, 2, p - 3);
    Delete(rest, 1, p);

    // blank, size, comma
    p = Pos(",", rest);
    int size = 0;
    if (!TryStrToInt(Copy(rest, 2, p - 2), size)) return;
    font.Size = size;
    Delete(rest, 1, p);

    // blank, [styles], comma -- or blank, [styles] as the last field
    std::string styles;
    p = Pos(",", rest);
    if (p > 0) {
        styles = Copy(rest, 3, p - 4);
        Delete(rest, 1, p);
    } else {
        styles = Copy(rest, 3, Length(rest) - 3);
    }

    // blank, [colour]
    if (withColor) {
        TColor color = font.Color;
        if (!TryStringToColor(Copy(rest, 3, Length(rest) - 3), color)) return;
        font.Color = color;
    }

    const std::string marked = "|" + styles;
    font.Style = TFontStyles();
    for (const StyleName& s : kStyleNames)
        if (Pos(std::string("|") + s.name, marked) > 0) font.Style.Include(s.style);
}
