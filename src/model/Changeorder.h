#pragma once
// CChangeOrder: the order in which images and proverbs follow each other, stored
// as an upper-case word.
#include <cstdint>
#include <string>

class CChangeOrder {
public:
    enum : std::uint32_t { coSequential = 0, coRandom = 1 };

    // Set by the holder, which keeps the default; 0 only so that it is never read
    // undefined.
    std::uint32_t Value = 0;

    virtual std::string ToString() const;
    virtual bool FromString(const std::string& text);
    virtual ~CChangeOrder() = default;
};
