/*
 * Converts a style's value to and from its stored word through a word table listed in the enum's
 * order.
 */
#include "Wallpaperstyleex.h"

#include "Enumwords.h"

namespace {
const char* const kWords[] = {"CENTER", "TILE", "STRETCH", "AUTO", "BESTFIT"};
constexpr CEnumWords kTable(kWords);
}  // namespace

std::string CWallpaperStyleEx::ToString() const { return kTable.ToWord(Value); }

bool CWallpaperStyleEx::FromString(const std::string& text) { return kTable.FromWord(text, Value); }
