#pragma once
// CEmailChkMethod: the mail checking method, stored as an upper-case word:
// NOCHECKACT only starts the mail client, CHECKACT asks the accounts.
#include <cstdint>
#include <string>

class CEmailChkMethod {
public:
    enum : std::uint32_t { emNoCheckAct = 0, emCheckAct = 1 };

    // Set by the holder, which keeps the default; 0 only so that it is never read
    // undefined.
    std::uint32_t Value = 0;

    virtual std::string ToString() const;
    virtual bool FromString(const std::string& text);
    virtual ~CEmailChkMethod() = default;
};
