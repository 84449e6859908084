#pragma once
// One on/off value with its word ("ON"/"OFF") and digit ("1"/"0") forms.
#include <string>

namespace kx {
namespace misc {

extern const std::string kSwitchOnWord;    // "ON"
extern const std::string kSwitchOnDigit;   // "1"
extern const std::string kSwitchOffWord;   // "OFF"
extern const std::string kSwitchOffDigit;  // "0"

class COnOffSwitch {
public:
    bool On = false;

    COnOffSwitch() = default;
    explicit COnOffSwitch(bool on) : On(on) {}
    virtual ~COnOffSwitch() = default;

    // "1"/"0" with the numeric flag, else "ON"/"OFF".
    virtual std::string ToString(bool numeric) const;
    // "ON" in any case or "1" sets on, "OFF" in any case or "0" sets off; any
    // other text answers false and leaves the value.
    virtual bool FromString(const std::string& text);
};

}  // namespace misc
}  // namespace kx
