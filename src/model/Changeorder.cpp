/*
 * Converts CChangeOrder's value to and from its word through one shared table: SEQUENTIAL for 0,
 * RANDOM for 1.
 */
#include "Changeorder.h"

#include "Enumwords.h"

namespace {
const char* const kWords[] = {"SEQUENTIAL", "RANDOM"};
constexpr CEnumWords kTable(kWords);
}  // namespace

std::string CChangeOrder::ToString() const { return kTable.ToWord(Value); }

bool CChangeOrder::FromString(const std::string& text) { return kTable.FromWord(text, Value); }
