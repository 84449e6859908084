#include "Nameindex.h"

#include "Strings.h"

std::size_t CNameIndex::KeyHash(const std::string& name) { return classlib::AnsiCompareTextKeyHash(name); }

bool CNameIndex::Find(std::size_t keyHash, const std::string& name) const {
    const auto range = names_.equal_range(keyHash);
    std::string key;  // name's, made when a taken name of its hash compares equal
    for (auto it = range.first; it != range.second; ++it) {
        if (classlib::AnsiCompareText(*it->second, name) != 0) continue;
        // A hash shared by another key is told apart by that key, made again.
        if (key.empty()) key = classlib::AnsiCompareTextKey(name);
        if (classlib::AnsiCompareTextKey(*it->second) == key) return true;
    }
    return false;
}

bool CNameIndex::Contains(const std::string& name) const { return Find(KeyHash(name), name); }

bool CNameIndex::Add(const std::string& name, std::size_t keyHash) {
    if (Find(keyHash, name)) return false;
    names_.emplace(keyHash, &name);
    return true;
}
