#include "Nameindex.h"

#include <functional>

#include "Strings.h"

namespace {

std::size_t HashOf(const std::string& key) { return std::hash<std::string>()(key); }

}  // namespace

bool CNameIndex::Find(std::size_t hash, const std::string& key, const std::string& name) const {
    const auto range = names_.equal_range(hash);
    for (auto it = range.first; it != range.second; ++it)
        // A hash shared by another key is told apart by that key, made again.
        if (classlib::AnsiCompareText(it->second, name) == 0 && classlib::AnsiCompareTextKey(it->second) == key)
            return true;
    return false;
}

bool CNameIndex::Contains(const std::string& name) const {
    const std::string key = classlib::AnsiCompareTextKey(name);
    return Find(HashOf(key), key, name);
}

bool CNameIndex::Add(const std::string& name) {
    const std::string key = classlib::AnsiCompareTextKey(name);
    const std::size_t hash = HashOf(key);
    if (Find(hash, key, name)) return false;
    names_.emplace(hash, name);
    return true;
}
