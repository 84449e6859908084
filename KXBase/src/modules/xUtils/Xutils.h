#pragma once
// Small conversion helpers of the base library.
#include <string>

// Reads a hexadecimal text without ever failing: letters are taken in either case,
// every other character counts as the digit 0 ("1G" is 16, "" is 0). The sum is
// formed in 32 bits and wraps, so only the last eight characters can contribute.
int HexToInt(const std::string& text);
