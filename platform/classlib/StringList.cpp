/*
 * Keeps each text and its pointer together in one vector of items, so Insert and Delete move both
 * at once. Every indexed accessor runs CheckIndex first, which throws EListError, and only then
 * touches the vector. Text and SetText convert between the list and one string of lines.
 */
#include "StringList.h"

#include "Exceptions.h"
#include "Strings.h"

namespace classlib {

void TStringList::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
}

int TStringList::Add(const std::string& text) { return AddObject(text, nullptr); }

int TStringList::AddObject(const std::string& text, void* object) {
    items_.push_back({text, object});
    return Count() - 1;
}

void TStringList::Insert(int index, const std::string& text) {
    // Index Count() skips the check so that Insert appends: on a 3-item list, Insert(3, x) puts x
    // last and Insert(4, x) throws.
    if (index != Count()) CheckIndex(index);
    items_.insert(items_.begin() + index, {text, nullptr});
}

void TStringList::Delete(int index) {
    CheckIndex(index);
    items_.erase(items_.begin() + index);
}

const std::string& TStringList::Strings(int index) const {
    CheckIndex(index);
    return items_[static_cast<size_t>(index)].text;
}

void* TStringList::Objects(int index) const {
    CheckIndex(index);
    return items_[static_cast<size_t>(index)].object;
}

void TStringList::SetObject(int index, void* object) {
    CheckIndex(index);
    items_[static_cast<size_t>(index)].object = object;
}

int TStringList::IndexOf(const std::string& text) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(items_[static_cast<size_t>(i)].text, text)) return i;
    return -1;
}

std::string TStringList::Text() const {
    std::string text;
    for (const Item& item : items_) text += item.text + "\r\n";
    return text;
}

void TStringList::SetText(const std::string& text) {
    items_.clear();
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            Add(text.substr(start));
            break;
        }
        Add(text.substr(start, end - start));
        // A CR LF pair counts as one break, and a lone CR or LF counts as one too, so "a\n\nb"
        // gives "a", "", "b".
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

}  // namespace classlib
