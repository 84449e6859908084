#pragma once
// An owned, ordered list of on/off switches kept as a text of digits: one "1" or
// "0" per switch, the switch of index 0 as the LAST character.
#include <memory>
#include <string>
#include <vector>

#include "Onoffswitch.h"

namespace kx {
namespace misc {

class COnOffSwitchSet {
public:
    COnOffSwitchSet() = default;
    COnOffSwitchSet(const COnOffSwitchSet&) = delete;
    COnOffSwitchSet& operator=(const COnOffSwitchSet&) = delete;
    virtual ~COnOffSwitchSet() = default;

    void Clear() { items_.clear(); }
    // Appends an owned copy; always true.
    bool Add(const COnOffSwitch& item);
    // Takes ownership of item; null answers false and changes nothing.
    bool AppendPointer(std::unique_ptr<COnOffSwitch> item);
    // Null when the index is negative or not below Count.
    COnOffSwitch* ItemAt(int index);
    const COnOffSwitch* ItemAt(int index) const;
    int Count() const { return static_cast<int>(items_.size()); }

    // Replaces the contents from a digit string read from its last character. A
    // character other than "1" or "0" ends the reading with false; the switches
    // read before it (those of the characters to its right) stay.
    bool FromString(const std::string& text);
    // The digit string; an empty set gives the empty text.
    std::string ToString() const;

private:
    std::vector<std::unique_ptr<COnOffSwitch>> items_;
};

}  // namespace misc
}  // namespace kx
