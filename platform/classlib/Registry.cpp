/*
 * Wraps one open registry key. OpenKey and OpenKeyReadOnly resolve a path through BaseKey and
 * replace current_ only when the open succeeds. Reads go through QueryValue, which fetches a
 * value's type and bytes before the typed reader checks them. Writes go through PutValue, and
 * failures are reported through RaiseFailed, where kNoOpenKey marks that no key was open and no
 * call was made.
 */
#include "Registry.h"

#include <cstring>
#include <initializer_list>

#include "Exceptions.h"
#include "StringList.h"
#include "Strings.h"

namespace classlib {

namespace {
// The status of a read or write without an open key: no call was made.
constexpr LONG kNoOpenKey = -1;

// The registry's status of a failed read or write goes into the message.
[[noreturn]] void RaiseFailed(const char* what, const std::string& name, LONG status) {
    if (status == kNoOpenKey)
        throw ERegistryException(Format("Failed to %s data for '%s': no key is open", what, name.c_str()));
    throw ERegistryException(Format("Failed to %s data for '%s' (error %ld)", what, name.c_str(), status));
}
[[noreturn]] void RaiseInvalidType(const std::string& name) {
    throw ERegistryException(Format("Invalid data type for '%s'", name.c_str()));
}
}  // namespace

TRegistry::TRegistry() = default;

TRegistry::TRegistry(REGSAM access) : access_(access) {}

TRegistry::~TRegistry() = default;

void TRegistry::SetRootKey(HKEY root) {
    CloseKey();
    root_ = root;
}

HKEY TRegistry::BaseKey(const std::string& key, std::string& rest) const {
    const bool fromRoot = !key.empty() && key[0] == '\\';
    rest = fromRoot ? key.substr(1) : key;
    // Example: "\Software\X" gives the root and "Software\X"; "Sub" gives the open key and "Sub",
    // or the root and "Sub" when no key is open.
    return fromRoot || !current_ ? root_ : current_.get();
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
    std::string rest;
    const HKEY base = BaseKey(key, rest);
    HKEY opened = nullptr;
    LONG result;
    // An empty rest opens the base key itself again; that path never goes through RegCreateKeyExA.
    if (!canCreate || rest.empty()) {
        result = RegOpenKeyExA(base, rest.c_str(), 0, access_, &opened);
    } else {
        DWORD disposition = 0;
        result = RegCreateKeyExA(base, rest.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access_,
                                 nullptr, &opened, &disposition);
    }
    if (result != ERROR_SUCCESS) return false;
    current_.reset(opened);
    return true;
}

bool TRegistry::OpenKeyReadOnly(const std::string& key) {
    std::string rest;
    const HKEY base = BaseKey(key, rest);
    // Some keys grant reading values but not listing subkeys; fall back to that.
    for (REGSAM access : {static_cast<REGSAM>(KEY_READ), static_cast<REGSAM>(KEY_QUERY_VALUE)}) {
        HKEY opened = nullptr;
        // KEY_READ is tried first; the first access that opens the key is the one the key keeps.
        if (RegOpenKeyExA(base, rest.c_str(), 0, access, &opened) == ERROR_SUCCESS) {
            current_.reset(opened);
            return true;
        }
    }
    return false;
}

void TRegistry::CloseKey() { current_.reset(); }

bool TRegistry::ValueExists(const std::string& name) const {
    return current_ && RegQueryValueExA(current_.get(), name.c_str(), nullptr, nullptr, nullptr,
                                        nullptr) == ERROR_SUCCESS;
}

bool TRegistry::DeleteValue(const std::string& name) {
    return current_ && RegDeleteValueA(current_.get(), name.c_str()) == ERROR_SUCCESS;
}

void TRegistry::GetValueNames(TStringList& names) const {
    names.Clear();
    if (!current_) return;
    std::string buffer(16384, '\0');  // the longest value name Windows allows, and its terminator
    for (DWORD index = 0;; ++index) {
        // length goes in as the room in characters and comes back as the name's length without its
        // terminator.
        DWORD length = static_cast<DWORD>(buffer.size());
        const LONG result = RegEnumValueA(current_.get(), index, &buffer[0], &length, nullptr,
                                          nullptr, nullptr, nullptr);
        // The loop ends at the first failure, which includes running out of values
        // (ERROR_NO_MORE_ITEMS).
        if (result != ERROR_SUCCESS) break;
        names.Add(buffer.substr(0, length));
    }
}

LONG TRegistry::QueryValue(const std::string& name, DWORD& type, std::string& data) const {
    if (!current_) return kNoOpenKey;
    // The first call asks only for the size and the second reads into a buffer of that size; if
    // the value grew in between, ERROR_MORE_DATA starts both calls again.
    for (;;) {
        DWORD size = 0;
        LONG result = RegQueryValueExA(current_.get(), name.c_str(), nullptr, &type, nullptr, &size);
        if (result != ERROR_SUCCESS) return result;
        data.assign(size, '\0');
        result = RegQueryValueExA(current_.get(), name.c_str(), nullptr, &type,
                                  reinterpret_cast<BYTE*>(&data[0]), &size);
        if (result == ERROR_MORE_DATA) continue;  // grew between the two calls
        if (result != ERROR_SUCCESS) return result;
        // The second call's size can be smaller than the first, so the bytes are trimmed to it.
        data.resize(size);
        return ERROR_SUCCESS;
    }
}

std::string TRegistry::ReadString(const std::string& name) const {
    DWORD type = REG_NONE;
    std::string data;
    // Every failure, not only a missing value, and an empty value come back as "" with no type
    // check.
    if (QueryValue(name, type, data) != ERROR_SUCCESS || data.empty()) return std::string();
    if (type != REG_SZ && type != REG_EXPAND_SZ) RaiseInvalidType(name);
    // The text ends at its first terminator (stored or not).
    const size_t end = data.find('\0');
    if (end != std::string::npos) data.resize(end);
    return data;
}

int TRegistry::ReadInteger(const std::string& name) const {
    DWORD type = REG_NONE;
    std::string data;
    const LONG status = QueryValue(name, type, data);
    if (status != ERROR_SUCCESS) RaiseFailed("get", name, status);
    // Type and size must both match, so a REG_DWORD of any other length is refused as well.
    if (type != REG_DWORD || data.size() != sizeof(DWORD)) RaiseInvalidType(name);
    DWORD value = 0;
    std::memcpy(&value, data.data(), sizeof value);
    // Example: a stored 0xFFFFFFFF reads as -1, and WriteInteger stores -1 back as 0xFFFFFFFF.
    return static_cast<int>(value);
}

double TRegistry::ReadFloat(const std::string& name) const {
    DWORD type = REG_NONE;
    std::string data;
    const LONG status = QueryValue(name, type, data);
    if (status != ERROR_SUCCESS) RaiseFailed("get", name, status);
    if (type != REG_BINARY || data.size() != sizeof(double)) RaiseInvalidType(name);
    double value = 0;
    std::memcpy(&value, data.data(), sizeof value);
    return value;
}

void TRegistry::PutValue(const std::string& name, DWORD type, const void* data, DWORD size) {
    // Without an open key no call is made, and the failure carries kNoOpenKey.
    const LONG status = current_ ? RegSetValueExA(current_.get(), name.c_str(), 0, type,
                                                  static_cast<const BYTE*>(data), size)
                                 : kNoOpenKey;
    if (status != ERROR_SUCCESS) RaiseFailed("set", name, status);
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
    // The size counts the terminating NUL, so the stored text ends in one; ReadString cuts the
    // text at it.
    PutValue(name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

void TRegistry::WriteInteger(const std::string& name, int value) {
    const DWORD data = static_cast<DWORD>(value);
    PutValue(name, REG_DWORD, &data, sizeof data);
}

void TRegistry::WriteFloat(const std::string& name, double value) {
    // The double's bytes are stored as they lie in memory.
    PutValue(name, REG_BINARY, &value, sizeof value);
}

}  // namespace classlib
