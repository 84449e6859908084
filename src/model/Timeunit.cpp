/*
 * Converts a unit's value to and from its stored word through one word table, listed in the enum's
 * order.
 */
#include "Timeunit.h"

#include "Enumwords.h"

namespace {
const char* const kWords[] = {
    "MILLISECOND", "SECOND", "MINUTE", "HOUR", "DAY", "WEEK", "MONTH", "YEAR", "DECADE",
    "CENTRY", "MILLENNIUM"
};
constexpr CEnumWords kTable(kWords);
}  // namespace

std::string CTimeUnit::ToString() const { return kTable.ToWord(Value); }

bool CTimeUnit::FromString(const std::string& text) { return kTable.FromWord(text, Value); }
