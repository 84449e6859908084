#include "Nameindex.h"

#include "Strings.h"

bool CNameIndex::Find(const std::string& key, const std::string& name) const {
    const auto range = names_.equal_range(key);
    for (auto it = range.first; it != range.second; ++it)
        if (classlib::AnsiCompareText(it->second, name) == 0) return true;
    return false;
}

bool CNameIndex::Contains(const std::string& name) const { return Find(classlib::AnsiCompareTextKey(name), name); }

bool CNameIndex::Add(const std::string& name) {
    std::string key = classlib::AnsiCompareTextKey(name);
    if (Find(key, name)) return false;
    names_.emplace(std::move(key), name);
    return true;
}
