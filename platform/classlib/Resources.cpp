/*
 * Reads a resource's bytes out of a module into a string, raising EResNotFound with the resource's
 * name when finding, loading or locking it fails.
 */
#include "Resources.h"

#include "Strings.h"

namespace classlib {

namespace {
std::string ResourceName(LPCSTR name) {
    // Example: MAKEINTRESOURCEA(101) is named "#101" in the message.
    if (IS_INTRESOURCE(name)) return "#" + IntToStr(reinterpret_cast<ULONG_PTR>(name));
    return name;
}
}  // namespace

std::string ReadResourceBytes(LPCSTR name, LPCSTR type, HMODULE module) {
    if (!module) module = GetModuleHandleA(nullptr);
    // Resources live as long as their module: nothing here is freed.
    HRSRC found = FindResourceA(module, name, type);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) throw EResNotFound(Format("Resource %s not found", ResourceName(name).c_str()));
    return std::string(static_cast<const char*>(bytes), SizeofResource(module, found));
}

}  // namespace classlib
