#pragma once
// The system's texts for its error codes, and the last error as an exception.
#include <windows.h>

#include <string>

namespace classlib {

// The system's message for an error code in the user's default language, without
// its closing line break; "" when the system has none, so that each caller can
// give its own fallback (the code in decimal, say).
std::string SystemErrorMessage(unsigned long code);

// Raises EOSError "System error N: <the system's message>" (without the message
// when the system has none) for the calling thread's last error code.
[[noreturn]] void RaiseLastOSError();
[[noreturn]] void RaiseLastOSError(DWORD code);

}  // namespace classlib
