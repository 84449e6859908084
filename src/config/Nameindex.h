#pragma once
// The names already taken in a list, found as a pairwise walk with AnsiCompareText
// would find them (letter case ignored, the locale's rules), but by a hash of each
// name's sort key: a list of n names is checked in n steps, not n * n.
#include <cstddef>
#include <string>
#include <unordered_map>

class CNameIndex {
public:
    // The hash of name's sort key, which Add would make: a long list's can be made
    // beforehand, on several threads (it takes nothing from the heap for a path).
    static std::size_t KeyHash(const std::string& name);

    // True when name was new and is now taken; false when a taken name equals it.
    // The index keeps where name is, not a copy (a long list's index would otherwise
    // hold every name twice): a name taken must stay there, unchanged, while the
    // index lives.
    bool Add(const std::string& name) { return Add(name, KeyHash(name)); }
    bool Add(std::string&&) = delete;
    // The same with name's KeyHash made already.
    bool Add(const std::string& name, std::size_t keyHash);
    bool Add(std::string&&, std::size_t) = delete;
    bool Contains(const std::string& name) const;
    // Room for count names in all, so that a long batch is not hashed again as it grows.
    void Reserve(std::size_t count) { names_.reserve(count); }

private:
    // The hash of a sort key to the names of that hash; only the hash is kept, as
    // a list's index would otherwise hold a key of several times each name's length.
    std::unordered_multimap<std::size_t, const std::string*> names_;
    // A taken name of that hash that compares equal to name and has its key (one,
    // unless the locale's key and its comparison ever part).
    bool Find(std::size_t keyHash, const std::string& name) const;
};
