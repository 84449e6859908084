#pragma once
// kx::common::String16: a wide (UTF-16) copy of an 8-bit text in the system code
// page, for shell interfaces that take wide paths.
#include <string>

namespace kx {
namespace common {

class String16 {
public:
    // Converts text up to its first terminator; owns the result.
    explicit String16(const std::string& text);
    // Wraps a wide text that the caller keeps alive; not freed here.
    explicit String16(const wchar_t* borrowed);
    ~String16();
    String16(const String16&) = delete;
    String16& operator=(const String16&) = delete;

    // Never null: an empty text when the conversion failed.
    const wchar_t* c_str() const { return buffer_ ? buffer_ : L""; }
    bool OwnsBuffer() const { return owns_; }

private:
    wchar_t* buffer_ = nullptr;
    bool owns_ = false;
};

}  // namespace common
}  // namespace kx
