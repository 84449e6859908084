#include "StringList.h"

#include "Exceptions.h"
#include "Strings.h"

namespace classlib {

int TStringList::Add(const std::string& text) {
    items_.push_back(text);
    return Count() - 1;
}

const std::string& TStringList::Strings(int index) const {
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
    return items_[static_cast<size_t>(index)];
}

int TStringList::IndexOf(const std::string& text) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(items_[static_cast<size_t>(i)], text)) return i;
    return -1;
}

}  // namespace classlib
