/*
 * Converts one on/off switch to and from its word or digit text.
 */
#include "Onoffswitch.h"

#include "Strings.h"

namespace kx {
namespace misc {

const std::string kSwitchOnWord = "ON";
const std::string kSwitchOnDigit = "1";
const std::string kSwitchOffWord = "OFF";
const std::string kSwitchOffDigit = "0";

std::string COnOffSwitch::ToString(bool numeric) const {
    if (numeric) return On ? kSwitchOnDigit : kSwitchOffDigit;
    return On ? kSwitchOnWord : kSwitchOffWord;
}

bool COnOffSwitch::FromString(const std::string& text) {
    const std::string upper = classlib::UpperCase(text);
    // The words match in any letter case, while the digits are compared as given. The comma
    // expression stores the value, then answers true.
    if (upper == kSwitchOnWord || text == kSwitchOnDigit) return On = true, true;
    if (upper == kSwitchOffWord || text == kSwitchOffDigit) return On = false, true;
    return false;
}

}  // namespace misc
}  // namespace kx
