#pragma once
// Turning the system's last error into an exception.
#include <windows.h>

namespace classlib {

// Raises EOSError "System error N: <the system's message>" (without the message
// when the system has none) for the calling thread's last error code.
[[noreturn]] void RaiseLastOSError();
[[noreturn]] void RaiseLastOSError(DWORD code);

}  // namespace classlib
