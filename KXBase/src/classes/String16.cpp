/*
 * Converts an 8-bit text in the system code page into a zero-filled wide buffer that it owns and
 * frees, or wraps a borrowed wide text that it never frees.
 */
#include "String16.h"

#include <windows.h>

namespace kx {
namespace common {

String16::String16(const std::string& text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    if (length <= 0) return;
    buffer_ = new wchar_t[static_cast<size_t>(length) + 1]();
    owns_ = true;
    if (MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, buffer_, length + 1) == 0) buffer_[0] = L'\0';
}

String16::String16(const wchar_t* borrowed) : buffer_(const_cast<wchar_t*>(borrowed)) {}

String16::~String16() {
    if (owns_) delete[] buffer_;
}

}  // namespace common
}  // namespace kx
