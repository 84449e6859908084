#pragma once
// An ordered map from a name to a text, names matched ignoring case; the
// parameters of a command. Setting a name again moves it to the end.
#include <string>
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
    int Count() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::string name;
        std::string value;
    };
    int Find(const std::string& name) const;

    std::vector<Entry> entries_;
};
