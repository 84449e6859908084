#include "Xutils.h"

#include <cstdint>

#include "Strings.h"

int HexToInt(const std::string& text) {
    static const std::string kDigits = "123456789ABCDEF";
    const std::string upper = classlib::UpperCase(text);
    // Unsigned, so that long texts wrap instead of overflowing.
    std::uint32_t result = 0;
    std::uint32_t weight = 1;
    for (auto it = upper.rbegin(); it != upper.rend(); ++it) {
        const std::size_t at = kDigits.find(*it);
        const std::uint32_t digit = at == std::string::npos ? 0u : static_cast<std::uint32_t>(at + 1);
        result += digit * weight;
        weight *= 16u;
    }
    // Two's complement reading of the 32 bits, spelled out to stay well defined.
    return result <= 0x7FFFFFFFu ? static_cast<int>(result) : -static_cast<int>(~result) - 1;
}
