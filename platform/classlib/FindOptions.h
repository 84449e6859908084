#pragma once
// The options of a text search, as the class library's find dialog gives them.
namespace classlib {

enum TFindOption : unsigned {
    frMatchCase = 1u << 0,  // letter case counts
    frWholeWord = 1u << 1,  // only a match that is not part of a longer word
};
// A set of TFindOption bits.
using TFindOptions = unsigned;

}  // namespace classlib
