/*
 * Keeps untyped pointers in a vector in insertion order; each indexed access goes through
 * CheckIndex, so a bad index raises EListError before the vector is read or changed.
 */
#include "List.h"

#include "Exceptions.h"
#include "Strings.h"

namespace classlib {

void TList::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
}

int TList::Add(void* item) {
    items_.push_back(item);
    return Count() - 1;
}

void TList::Delete(int index) {
    CheckIndex(index);
    items_.erase(items_.begin() + index);
}

void* TList::Items(int index) const {
    CheckIndex(index);
    return items_[static_cast<size_t>(index)];
}

void TList::SetItem(int index, void* item) {
    CheckIndex(index);
    items_[static_cast<size_t>(index)] = item;
}

// Linear scan by pointer equality; with duplicates the lowest index wins.
int TList::IndexOf(const void* item) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<size_t>(i)] == item) return i;
    return -1;
}

}  // namespace classlib
