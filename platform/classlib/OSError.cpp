#include "OSError.h"

#include "Exceptions.h"
#include "Strings.h"

namespace classlib {

namespace {
// folds into the shared system-message routine
std::string SystemMessage(DWORD code) {
    char* buffer = nullptr;
    const DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                                   reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text = n && buffer ? Trim(std::string(buffer, n)) : std::string();
    if (buffer) LocalFree(buffer);
    return text;
}
}  // namespace

void RaiseLastOSError() { RaiseLastOSError(GetLastError()); }

void RaiseLastOSError(DWORD code) {
    const std::string message = SystemMessage(code);
    std::string text = Format("System error %lu", static_cast<unsigned long>(code));
    if (!message.empty()) text += ": " + message;
    throw EOSError(text, code);
}

}  // namespace classlib
