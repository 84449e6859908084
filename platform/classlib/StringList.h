#pragma once
// TStringList: an ordered list of texts, as far as the suite uses it (value-name
// listings of the registry). Indexes count from 0.
#include <string>
#include <vector>

namespace classlib {

class TStringList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // Appends the text and answers its index.
    int Add(const std::string& text);
    void Clear() { items_.clear(); }
    // Raises EListError "List index out of bounds (%d)" outside 0..Count()-1.
    const std::string& Strings(int index) const;
    const std::string& operator[](int index) const { return Strings(index); }
    // First index of a text equal ignoring ASCII case, or -1.
    int IndexOf(const std::string& text) const;

private:
    std::vector<std::string> items_;
};

}  // namespace classlib
