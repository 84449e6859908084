/*
 * Maps a grid place to and from its stored word; the nine words must stay in the order of the sp
 * values, 0 to 8.
 */
#include "Squareposition.h"

#include "Enumwords.h"

namespace {
const char* const kWords[] = {
    "LEFTTOP", "TOPCENTER", "RIGHTTOP", "LEFTCENTER", "CENTER", "RIGHTCENTER", "LEFTBOTTOM",
    "BOTTOMCENTER", "RIGHTBOTTOM"
};
constexpr CEnumWords kTable(kWords);
}  // namespace

std::string CSquarePosition::ToString() const { return kTable.ToWord(Value); }

bool CSquarePosition::FromString(const std::string& text) { return kTable.FromWord(text, Value); }
