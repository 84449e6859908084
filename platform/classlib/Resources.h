#pragma once
// Data that a program carries in its own resources (a picture as RCDATA, say).
#include <windows.h>

#include <string>

#include "Exceptions.h"

namespace classlib {

// A resource that the module does not hold: "Resource %s not found".
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

// The bytes of the resource of that name and type (a text, or a number made by
// MAKEINTRESOURCEA) in the module (null: the running program); raises EResNotFound.
std::string ReadResourceBytes(LPCSTR name, LPCSTR type, HMODULE module = nullptr);

}  // namespace classlib
