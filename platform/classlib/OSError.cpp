/*
 * Turns system error codes into text from FormatMessageA and throws them as EOSError.
 */
#include "OSError.h"

#include "Exceptions.h"
#include "Strings.h"

namespace classlib {

std::string SystemErrorMessage(unsigned long code) {
    char* buffer = nullptr;
    // Inserts are left as they stand: no arguments go with the code.
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, LANG_USER_DEFAULT, reinterpret_cast<char*>(&buffer), 0, nullptr);
    // FormatMessageA allocates the buffer, which LocalFree releases; TrimRight drops its closing
    // line break.
    std::string text = length && buffer ? TrimRight(std::string(buffer, length)) : std::string();
    if (buffer) LocalFree(buffer);
    return text;
}

void RaiseLastOSError() { RaiseLastOSError(GetLastError()); }

void RaiseLastOSError(DWORD code) {
    const std::string message = SystemErrorMessage(code);
    // A code with no system text gives just "System error N".
    std::string text = Format("System error %lu", static_cast<unsigned long>(code));
    if (!message.empty()) text += ": " + message;
    throw EOSError(text, code);
}

}  // namespace classlib
