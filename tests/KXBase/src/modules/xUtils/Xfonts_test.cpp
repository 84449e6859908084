#include "Xfonts.h"

#include <gtest/gtest.h>

using namespace classlib;

namespace {

TFont MakeFont(const std::string& name, int size, TFontStyles style, TColor color) {
    TFont f;
    f.Name = name;
    f.Size = size;
    f.Style = style;
    f.Color = color;
    return f;
}

// A font whose every stored property differs from what the texts below hold.
TFont StartFont() {
    TFont f = MakeFont("Start", 99, {fsUnderline}, clGreen);
    f.Charset = 0xEE;
    f.Pitch = fpFixed;
    return f;
}

void ExpectStored(const TFont& expected, const TFont& actual, const std::string& text) {
    EXPECT_EQ(expected.Name, actual.Name) << text;
    EXPECT_EQ(expected.Size, actual.Size) << text;
    EXPECT_TRUE(expected.Style == actual.Style) << text;
    EXPECT_EQ(expected.Color, actual.Color) << text;
    // The text form carries nothing else.
    EXPECT_EQ(0xEE, actual.Charset) << text;
    EXPECT_EQ(fpFixed, actual.Pitch) << text;
}

}  // namespace

TEST(Xfonts, WritesAndReadsBackTheFourProperties) {
    const struct {
        TFont font;
        const char* text;
    } cases[] = {
        // The suite's default fonts.
        {MakeFont("MS Sans Serif", 8, {}, clBlack), "\"MS Sans Serif\", 8, [], [clBlack]"},
        {MakeFont("Comic Sans MS", 16, {fsBold}, clYellow), "\"Comic Sans MS\", 16, [Bold], [clYellow]"},
        {MakeFont("Comic Sans MS", 11, {fsItalic, fsBold}, clAqua),
         "\"Comic Sans MS\", 11, [Bold|Italic], [clAqua]"},
        {MakeFont("Arial", -12, {fsStrikeOut, fsUnderline, fsItalic, fsBold}, 0x00123456),
         "\"Arial\", -12, [Bold|Italic|Underline|Strikeout], [$00123456]"},
        {MakeFont("Times New Roman", 10, {fsUnderline, fsStrikeOut}, clBtnFace),
         "\"Times New Roman\", 10, [Underline|Strikeout], [clBtnFace]"},
        {MakeFont("", 0, {fsItalic}, 0x000000FF), "\"\", 0, [Italic], [clRed]"},
        {MakeFont("Tahoma", 9, {}, SystemColor(25)), "\"Tahoma\", 9, [], [$80000019]"},
        {MakeFont("Tahoma", 9, {}, clNone), "\"Tahoma\", 9, [], [clNone]"},
        {MakeFont("Caf\xE9 [\"x\"]", 72, {}, 0x00FFFFFE), "\"Caf\xE9 [\"x\"]\", 72, [], [$00FFFFFE]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, FontToString(c.font, true));
        TFont read = StartFont();
        StringToFont(c.text, read, true);
        ExpectStored(c.font, read, c.text);
    }
}

TEST(Xfonts, WithoutTheColourFlagTheColourFieldIsLeftOut) {
    EXPECT_EQ("\"Arial\", 9, [Bold]", FontToString(MakeFont("Arial", 9, {fsBold}, clRed), false));
}

TEST(Xfonts, ReadingStopsAtTheFirstBadFieldKeepingWhatWasSet) {
    const TFont start = StartFont();
    const struct {
        const char* text;
        bool withColor;
        TFont expected;
    } cases[] = {
        // Name always set, then the size must be a number followed by a comma.
        {"\"Arial\", x, [Bold], [clRed]", true, MakeFont("Arial", 99, {fsUnderline}, clGreen)},
        {"\"Arial\", 12", true, MakeFont("Arial", 99, {fsUnderline}, clGreen)},
        {"", true, MakeFont("", 99, {fsUnderline}, clGreen)},
        // A colour that does not read keeps the colour and the styles.
        {"\"Arial\", 12, [Bold], [clPink]", true, MakeFont("Arial", 12, {fsUnderline}, clGreen)},
        {"\"Arial\", 12, [Bold], [$1FFFFFFFF]", true, MakeFont("Arial", 12, {fsUnderline}, clGreen)},
        {"\"Arial\", 12, [Bold]", true, MakeFont("Arial", 12, {fsUnderline}, clGreen)},
        // Without the flag the styles are the last field and a colour is ignored.
        {"\"Arial\", 12, [Bold]", false, MakeFont("Arial", 12, {fsBold}, clGreen)},
        {"\"Arial\", 12, [Bold], [clRed]", false, MakeFont("Arial", 12, {fsBold}, clGreen)},
        // Style names count only in their own case; colour names in any case.
        {"\"Arial\", 12, [bold|ITALIC], [clred]", true, MakeFont("Arial", 12, {}, clRed)},
        {"\"Arial\", 12, [Italic|Bold], [CLBTNFACE]", true, MakeFont("Arial", 12, {fsBold, fsItalic}, clBtnFace)},
        // Colours without a name: decimal, or hexadecimal after "$".
        {"\"Arial\", 12, [], [255]", true, MakeFont("Arial", 12, {}, clRed)},
        {"\"Arial\", 12, [], [-1]", true, MakeFont("Arial", 12, {}, -1)},
        {"\"Arial\", 12, [], [$000080ff]", true, MakeFont("Arial", 12, {}, 0x000080FF)},
    };
    for (const auto& c : cases) {
        TFont read = start;
        StringToFont(c.text, read, c.withColor);
        ExpectStored(c.expected, read, c.text);
    }
}
