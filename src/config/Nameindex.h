#pragma once
// The names already taken in a list, found as a pairwise walk with AnsiCompareText
// would find them (letter case ignored, the locale's rules), but by a hash of each
// name's sort key: a list of n names is checked in n steps, not n * n.
#include <cstddef>
#include <string>
#include <unordered_map>

class CNameIndex {
public:
    // True when name was new and is now taken; false when a taken name equals it.
    bool Add(const std::string& name);
    bool Contains(const std::string& name) const;
    // Room for count names in all, so that a long batch is not hashed again as it grows.
    void Reserve(std::size_t count) { names_.reserve(count); }

private:
    // The hash of a sort key to the names of that hash; only the hash is kept, as
    // a list's index would otherwise hold a key of several times each name's length.
    std::unordered_multimap<std::size_t, std::string> names_;
    // A taken name of that key that compares equal to name (one, unless the
    // locale's key and its comparison ever part).
    bool Find(std::size_t hash, const std::string& key, const std::string& name) const;
};
