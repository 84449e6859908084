#pragma once
// TRegistry: one open registry key under a chosen root, with the class library's
// typed reads and writes.
//
// Key paths: a path that begins with "\" counts from the root key (the "\" is
// dropped before the call, since Windows refuses it); any other path counts from
// the open key, or from the root when none is open.
//
// Reads: ReadString takes REG_SZ and REG_EXPAND_SZ (unexpanded) and gives "" for a
// missing value; ReadInteger wants REG_DWORD; ReadFloat wants REG_BINARY of exactly
// 8 bytes. Reads of another type and reads and writes that fail raise
// ERegistryException; a failure of the registry carries its status code.
#include <windows.h>

#include <string>

#include "Handles.h"

namespace classlib {

class TStringList;

class TRegistry {
public:
    TRegistry();                        // HKEY_CURRENT_USER, KEY_ALL_ACCESS
    explicit TRegistry(REGSAM access);  // HKEY_CURRENT_USER, the given access
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    void SetRootKey(HKEY root);  // closes the open key

    // Opens the key (creating it and its parents when canCreate) with the access of
    // the object; the open key is replaced only on success.
    bool OpenKey(const std::string& key, bool canCreate);
    // Opens an existing key for reading, whatever the access of the object.
    bool OpenKeyReadOnly(const std::string& key);
    void CloseKey();

    bool ValueExists(const std::string& name) const;
    bool DeleteValue(const std::string& name);
    // Replaces the list's contents with the names of the open key's values (the
    // default value's name is ""); an empty list when no key is open.
    void GetValueNames(TStringList& names) const;

    std::string ReadString(const std::string& name) const;
    int ReadInteger(const std::string& name) const;
    double ReadFloat(const std::string& name) const;
    void WriteString(const std::string& name, const std::string& value);
    void WriteInteger(const std::string& name, int value);
    // 8 bytes of REG_BINARY, the form ReadFloat reads.
    void WriteFloat(const std::string& name, double value);

private:
    // Splits a key path into its base key (root or open key) and the rest.
    HKEY BaseKey(const std::string& key, std::string& rest) const;
    // RegQueryValueEx into bytes; the registry's status, negative when no key is open.
    LONG QueryValue(const std::string& name, DWORD& type, std::string& data) const;
    void PutValue(const std::string& name, DWORD type, const void* data, DWORD size);

    HKEY root_ = HKEY_CURRENT_USER;
    REGSAM access_ = KEY_ALL_ACCESS;
    RegKey current_;
};

}  // namespace classlib
