#include "Stringmap.h"

#include "Strings.h"

void CStringMap::Clear() { entries_.clear(); }

void CStringMap::Assign(const CStringMap& other) {
    if (&other == this) return;
    entries_ = other.entries_;
}

int CStringMap::Find(const std::string& name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (classlib::AnsiSameText(entries_[i].name, name)) return static_cast<int>(i);
    return -1;
}

void CStringMap::Remove(const std::string& name) {
    const int at = Find(name);
    if (at >= 0) entries_.erase(entries_.begin() + at);
}

int CStringMap::SetValue(const std::string& name, const std::string& value) {
    Remove(name);
    entries_.push_back({name, value});
    return Count() - 1;
}

std::string CStringMap::NameAt(int index) const {
    return index >= 0 && index < Count() ? entries_[static_cast<size_t>(index)].name : std::string();
}

std::string CStringMap::ValueAt(int index) const {
    return index >= 0 && index < Count() ? entries_[static_cast<size_t>(index)].value : std::string();
}

bool CStringMap::Lookup(const std::string& name, std::string& value) const {
    const int at = Find(name);
    if (at < 0) return false;
    value = entries_[static_cast<size_t>(at)].value;
    return true;
}
