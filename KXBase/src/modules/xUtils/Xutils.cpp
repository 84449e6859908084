#include "Xutils.h"

#include <windows.h>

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

std::string SystemErrorMessage(unsigned long code) {
    char* buffer = nullptr;
    // Inserts are left as they stand: no arguments go with the code.
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, LANG_USER_DEFAULT, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text = length && buffer ? classlib::TrimRight(std::string(buffer, length)) : std::string();
    if (buffer) LocalFree(buffer);
    return text;
}
