/*
 * Owns a vector of switches and reads or writes them as a digit string whose last character is the
 * switch of index 0.
 */
#include "Onoffswitchset.h"

namespace kx {
namespace misc {

bool COnOffSwitchSet::Add(const COnOffSwitch& item) {
    items_.push_back(std::make_unique<COnOffSwitch>(item));
    return true;
}

bool COnOffSwitchSet::AppendPointer(std::unique_ptr<COnOffSwitch> item) {
    if (!item) return false;
    items_.push_back(std::move(item));
    return true;
}

COnOffSwitch* COnOffSwitchSet::ItemAt(int index) {
    return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

const COnOffSwitch* COnOffSwitchSet::ItemAt(int index) const {
    return const_cast<COnOffSwitchSet*>(this)->ItemAt(index);
}

bool COnOffSwitchSet::FromString(const std::string& text) {
    Clear();
    COnOffSwitch working;
    // Reading from the end puts the last character at index 0, so "10" gives switch 0 off and
    // switch 1 on.
    for (auto c = text.rbegin(); c != text.rend(); ++c) {
        // Single characters: only "1" and "0" pass, the words need more.
        if (!working.FromString(std::string(1, *c))) return false;
        Add(working);
    }
    return true;
}

std::string COnOffSwitchSet::ToString() const {
    std::string text;
    // Each digit goes in front, so "10" read in comes back out unchanged.
    for (const auto& item : items_) text.insert(0, item->ToString(true));
    return text;
}

}  // namespace misc
}  // namespace kx
