#pragma once
// CRowAlignment: the alignment of a line of text, stored as an upper-case word.
#include <cstdint>
#include <string>

class CRowAlignment {
public:
    enum : std::uint32_t { raLeft = 0, raCenter = 1, raRight = 2 };

    // Set by the holder, which keeps the default; 0 only so that it is never read
    // undefined.
    std::uint32_t Value = 0;

    virtual std::string ToString() const;
    virtual bool FromString(const std::string& text);
    virtual ~CRowAlignment() = default;
};
