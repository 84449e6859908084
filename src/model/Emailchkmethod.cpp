/*
 * Converts the check method to and from its word through one shared table: NOCHECKACT for 0,
 * CHECKACT for 1.
 */
#include "Emailchkmethod.h"

#include "Enumwords.h"

namespace {
const char* const kWords[] = {"NOCHECKACT", "CHECKACT"};
constexpr CEnumWords kTable(kWords);
}  // namespace

std::string CEmailChkMethod::ToString() const { return kTable.ToWord(Value); }

bool CEmailChkMethod::FromString(const std::string& text) { return kTable.FromWord(text, Value); }
