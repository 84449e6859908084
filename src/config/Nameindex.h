#pragma once
// The names already taken in a list, found as a pairwise walk with AnsiCompareText
// would find them (letter case ignored, the locale's rules), but by a hash of each
// name's sort key: a list of n names is checked in n steps, not n * n.
#include <string>
#include <unordered_map>

class CNameIndex {
public:
    // True when name was new and is now taken; false when a taken name equals it.
    bool Add(const std::string& name);
    bool Contains(const std::string& name) const;

private:
    // Sort key to the names with that key (one, unless the locale's key and its
    // comparison ever part).
    std::unordered_multimap<std::string, std::string> names_;
    bool Find(const std::string& key, const std::string& name) const;
};
