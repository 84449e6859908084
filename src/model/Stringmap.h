#pragma once
// An ordered map from a name to a text, names matched ignoring case; the
// parameters of a command. Setting a name again moves it to the end.
#include <string>
#include <unordered_map>
#include <vector>

class CStringMap {
public:
    CStringMap() = default;
    CStringMap(const CStringMap& other) { Assign(other); }
    CStringMap& operator=(const CStringMap& other) {
        Assign(other);
        return *this;
    }
    virtual ~CStringMap() = default;

    void Clear();
    void Assign(const CStringMap& other);
    void Remove(const std::string& name);
    int SetValue(const std::string& name, const std::string& value);
    std::string NameAt(int index) const;
    std::string ValueAt(int index) const;
    bool Lookup(const std::string& name, std::string& value) const;
    int Count() const { return static_cast<int>(entries_.size() - removed_); }

private:
    struct Entry {
        std::string name;
        std::string value;
        std::string key;  // the name's case-blind sort key
        bool removed = false;
    };
    // Names are found through their sort keys, so that a command file of many
    // parameters loads in linear time. Removed entries stay in place, marked, until
    // the next access by index closes the gaps.
    const Entry* Find(const std::string& key) const;
    void MarkRemoved(const std::string& key);
    void Compact() const;
    void Append(std::string name, std::string value, std::string key);

    mutable std::vector<Entry> entries_;
    mutable std::unordered_map<std::string, size_t> index_;  // key -> position in entries_
    mutable size_t removed_ = 0;
};
