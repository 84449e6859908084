#pragma once
// TList: an ordered list of untyped pointers that it does not own. Indexes count
// from 0; an index outside 0..Count()-1 raises EListError.
#include <vector>

namespace classlib {

class TList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    int Add(void* item);
    void Delete(int index);
    void Clear() { items_.clear(); }
    void* Items(int index) const;
    void SetItem(int index, void* item);
    int IndexOf(const void* item) const;

private:
    void CheckIndex(int index) const;
    std::vector<void*> items_;
};

}  // namespace classlib
