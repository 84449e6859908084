/*
 * Maps an alignment to and from its stored word through one table whose order must match raLeft,
 * raCenter, raRight.
 */
#include "Rowalignment.h"

#include "Enumwords.h"

namespace {
const char* const kWords[] = {"LEFT", "CENTER", "RIGHT"};
constexpr CEnumWords kTable(kWords);
}  // namespace

std::string CRowAlignment::ToString() const { return kTable.ToWord(Value); }

bool CRowAlignment::FromString(const std::string& text) { return kTable.FromWord(text, Value); }
