#pragma once
// Registry state that a test changes and puts back.
#include <windows.h>

#include <string>

namespace testsupport {

// Remembers one value (and whether its key existed) and restores exactly that when
// it goes: the old type and bytes, or no value, or no key.
class SavedRegistryValue {
public:
    SavedRegistryValue(HKEY root, const std::string& key, const std::string& name);
    ~SavedRegistryValue();
    SavedRegistryValue(const SavedRegistryValue&) = delete;
    SavedRegistryValue& operator=(const SavedRegistryValue&) = delete;

    // Writes the value (creating the key), or removes it.
    void Set(DWORD type, const std::string& bytes) const;
    void SetString(const std::string& text) const { Set(REG_SZ, text + '\0'); }
    void Remove() const;

private:
    HKEY root_;
    std::string key_, name_;
    std::string firstMissing_;  // the outermost key this guard's writes may create
    bool valueExisted_ = false;
    DWORD type_ = REG_NONE;
    std::string bytes_;
};

// A fresh key under HKCU "Software\ZelvoTest", deleted with its contents afterwards.
class ScratchRegistryKey {
public:
    ScratchRegistryKey();
    ~ScratchRegistryKey();
    ScratchRegistryKey(const ScratchRegistryKey&) = delete;
    ScratchRegistryKey& operator=(const ScratchRegistryKey&) = delete;

    // Path below HKCU, without a leading "\".
    const std::string& Path() const { return path_; }
    // Writes a value of any type below the key (subKey "" for the key itself).
    void Set(const std::string& subKey, const std::string& name, DWORD type, const std::string& bytes) const;
    // Reads a value's type and bytes; false when it is missing.
    bool Get(const std::string& subKey, const std::string& name, DWORD& type, std::string& bytes) const;

private:
    std::string path_;
};

// No value of the key can be set for as long as this lives (the key refuses every
// open that asks to set values); the key's own security comes back when it goes.
class DeniedRegistryWrites {
public:
    DeniedRegistryWrites(HKEY root, const std::string& key);
    ~DeniedRegistryWrites();
    DeniedRegistryWrites(const DeniedRegistryWrites&) = delete;
    DeniedRegistryWrites& operator=(const DeniedRegistryWrites&) = delete;

    bool Denied() const { return denied_; }

private:
    HKEY key_ = nullptr;
    std::string security_;  // the key's own descriptor, self-relative
    bool denied_ = false;
};

// Type and bytes of any value; false when the key or value is missing.
bool ReadRegistryValue(HKEY root, const std::string& key, const std::string& name, DWORD& type,
                       std::string& bytes);
// A REG_SZ value's text without its terminator; "" when missing.
std::string ReadRegistryString(HKEY root, const std::string& key, const std::string& name);

}  // namespace testsupport
