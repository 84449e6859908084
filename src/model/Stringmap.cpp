/*
 * Keeps named values in insertion order, found through a hash from each name's case-blind sort key
 * to its position. Removal only marks an entry and drops its key, leaving a gap; Compact closes
 * the gaps and renumbers the index, running before any access by position and once gaps pass half
 * the entries, so the positions that SetValue returns and NameAt reads count live entries only.
 */
#include "Stringmap.h"

#include <windows.h>

#include <vector>

namespace {

// Two names match exactly when their sort keys under the locale-aware case-blind
// comparison (the one of AnsiCompareText) are equal: the keys are made for that.
std::string SortKey(const std::string& name) {
    // An empty name gets the empty key, so all empty names share one entry.
    if (name.empty()) return std::string();
    const DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
    const int length = static_cast<int>(name.size());
    const int size = LCMapStringA(LOCALE_USER_DEFAULT, flags, name.data(), length, nullptr, 0);
    if (size <= 0) return "\x01" + name;  // never a sort key: matches only the same bytes
    std::vector<char> key(static_cast<size_t>(size));
    const int made = LCMapStringA(LOCALE_USER_DEFAULT, flags, name.data(), length, key.data(), size);
    if (made <= 0) return "\x01" + name;
    return std::string(key.data(), static_cast<size_t>(made));
}

}  // namespace

void CStringMap::Clear() {
    entries_.clear();
    index_.clear();
    removed_ = 0;
}

void CStringMap::Assign(const CStringMap& other) {
    // Self-assignment returns at once; otherwise the source is compacted first, which its mutable
    // members allow, so the copy starts with no gaps and removed_ of 0 is correct.
    if (&other == this) return;
    other.Compact();
    entries_ = other.entries_;
    index_ = other.index_;
    removed_ = 0;
}

const CStringMap::Entry* CStringMap::Find(const std::string& key) const {
    const auto at = index_.find(key);
    return at == index_.end() ? nullptr : &entries_[at->second];
}

void CStringMap::MarkRemoved(const std::string& key) {
    const auto at = index_.find(key);
    if (at == index_.end()) return;
    Entry& entry = entries_[at->second];
    entry.removed = true;
    // Swapping with an empty string frees the value's memory at once, while the marked entry waits
    // for Compact.
    std::string().swap(entry.value);
    index_.erase(at);
    ++removed_;
}

void CStringMap::Compact() const {
    if (removed_ == 0) return;
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed) continue;
        if (kept != i) entries_[kept] = std::move(entries_[i]);
        // Each kept entry's index slot is rewritten, because moving it left changes its position.
        index_[entries_[kept].key] = kept;
        ++kept;
    }
    entries_.resize(kept);
    removed_ = 0;
}

void CStringMap::Append(std::string name, std::string value, std::string key) {
    index_[key] = entries_.size();
    entries_.push_back({std::move(name), std::move(value), std::move(key), false});
}

void CStringMap::Remove(const std::string& name) { MarkRemoved(SortKey(name)); }

int CStringMap::SetValue(const std::string& name, const std::string& value) {
    std::string key = SortKey(name);
    MarkRemoved(key);
    // Gaps never outnumber the entries, so a name set again and again costs no memory.
    if (removed_ > entries_.size() / 2) Compact();
    Append(name, value, std::move(key));
    // Count() - 1 is the new entry's position as NameAt sees it, once any gaps before it are
    // closed.
    return Count() - 1;
}

std::string CStringMap::NameAt(int index) const {
    if (index < 0 || index >= Count()) return std::string();
    Compact();
    return entries_[static_cast<size_t>(index)].name;
}

std::string CStringMap::ValueAt(int index) const {
    if (index < 0 || index >= Count()) return std::string();
    Compact();
    return entries_[static_cast<size_t>(index)].value;
}

bool CStringMap::Lookup(const std::string& name, std::string& value) const {
    const Entry* entry = Find(SortKey(name));
    if (!entry) return false;
    value = entry->value;
    return true;
}
