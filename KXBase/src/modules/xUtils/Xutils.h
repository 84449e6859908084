#pragma once
// Small conversion helpers of the base library.
#include <string>

// Reads a hexadecimal text without ever failing: letters are taken in either case,
// every other character counts as the digit 0 ("1G" is 16, "" is 0). The sum is
// formed in 32 bits and wraps, so only the last eight characters can contribute.
int HexToInt(const std::string& text);

// The system's message for an error code in the user's default language, without
// its closing line break; "" when the system has none, so that each caller can
// give its own fallback (the code in decimal, say).
std::string SystemErrorMessage(unsigned long code);
