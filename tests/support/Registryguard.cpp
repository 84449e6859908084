/*
 * Reads, writes, saves and restores registry state for tests. ReadRegistryValue and the local
 * WriteValue do the raw work that the other helpers build on. SavedRegistryValue records at
 * construction whether the value existed, or which key of its path was the first missing one, and
 * its destructor restores that case. ScratchRegistryKey creates a per-process key under the
 * current user and deletes it whole. DeniedRegistryWrites swaps a key's access list for one that
 * refuses setting values, and writes the saved list back when destroyed.
 */
#include "Registryguard.h"

#include <sddl.h>

#include <stdexcept>

namespace testsupport {

bool ReadRegistryValue(HKEY root, const std::string& key, const std::string& name, DWORD& type,
                       std::string& bytes) {
    HKEY h = nullptr;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
    DWORD size = 0;
    // The first query passes no buffer and only asks for the size. The second reads into a buffer
    // of that size, and resize trims it to what was actually written.
    bool ok = RegQueryValueExA(h, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
    if (ok) {
        bytes.assign(size, '\0');
        ok = RegQueryValueExA(h, name.c_str(), nullptr, &type,
                              reinterpret_cast<BYTE*>(&bytes[0]), &size) == ERROR_SUCCESS;
        bytes.resize(size);
    }
    RegCloseKey(h);
    return ok;
}

std::string ReadRegistryString(HKEY root, const std::string& key, const std::string& name) {
    DWORD type = REG_NONE;
    std::string bytes;
    if (!ReadRegistryValue(root, key, name, type, bytes)) return std::string();
    // The bytes keep the stored terminator. Cutting at the first NUL also drops any later data, so
    // "ab\0" gives "ab".
    const size_t end = bytes.find('\0');
    return end == std::string::npos ? bytes : bytes.substr(0, end);
}

namespace {
void WriteValue(HKEY root, const std::string& key, const std::string& name, DWORD type,
                const std::string& bytes) {
    HKEY h = nullptr;
    if (RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr) !=
        ERROR_SUCCESS)
        throw std::runtime_error("cannot create key " + key);
    const LONG r = RegSetValueExA(h, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                  static_cast<DWORD>(bytes.size()));
    RegCloseKey(h);
    if (r != ERROR_SUCCESS) throw std::runtime_error("cannot write value " + name);
}
}  // namespace

SavedRegistryValue::SavedRegistryValue(HKEY root, const std::string& key, const std::string& name)
    : root_(root), key_(key), name_(name) {
    // This opens each prefix of the path in turn, "A", then "A\B", then "A\B\C", to find the
    // outermost key that does not exist. The destructor deletes that key, so whatever Set created
    // leaves nothing behind.
    for (size_t end = 0; end != std::string::npos;) {
        end = key.find('\\', end + 1);
        const std::string prefix = key.substr(0, end);
        HKEY h = nullptr;
        if (RegOpenKeyExA(root, prefix.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) {
            firstMissing_ = prefix;
            break;
        }
        RegCloseKey(h);
    }
    // When part of the path is missing the value cannot exist, so no read is tried.
    valueExisted_ = firstMissing_.empty() && ReadRegistryValue(root, key, name, type_, bytes_);
}

SavedRegistryValue::~SavedRegistryValue() {
    if (valueExisted_) {
        // A destructor must not throw, so a failed restore is swallowed.
        try {
            WriteValue(root_, key_, name_, type_, bytes_);
        } catch (const std::exception&) {
        }
    } else if (!firstMissing_.empty()) {
        // This deletes the whole branch created since construction, including any values a test
        // put below it.
        RegDeleteTreeA(root_, firstMissing_.c_str());
    } else {
        // The key existed but the value did not, so only a value added in the meantime is removed.
        Remove();
    }
}

void SavedRegistryValue::Set(DWORD type, const std::string& bytes) const {
    WriteValue(root_, key_, name_, type, bytes);
}

void SavedRegistryValue::Remove() const {
    HKEY h = nullptr;
    if (RegOpenKeyExA(root_, key_.c_str(), 0, KEY_ALL_ACCESS, &h) != ERROR_SUCCESS) return;
    RegDeleteValueA(h, name_.c_str());
    RegCloseKey(h);
}

ScratchRegistryKey::ScratchRegistryKey() {
    static unsigned counter = 0;
    // The process id plus a counter keeps the keys of concurrent test processes, and of several
    // guards in one process, apart.
    path_ = "Software\\ZelvoTest\\" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(++counter);
    HKEY h = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h,
                        nullptr) != ERROR_SUCCESS)
        throw std::runtime_error("cannot create " + path_);
    RegCloseKey(h);
}

ScratchRegistryKey::~ScratchRegistryKey() {
    RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
    // The parent goes once no other test process uses it.
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\ZelvoTest");
}

void ScratchRegistryKey::Set(const std::string& subKey, const std::string& name, DWORD type,
                             const std::string& bytes) const {
    // An empty subKey writes to the scratch key itself. Otherwise the subkey is joined with a
    // backslash, and WriteValue creates it if it is missing.
    WriteValue(HKEY_CURRENT_USER, subKey.empty() ? path_ : path_ + "\\" + subKey, name, type, bytes);
}

bool ScratchRegistryKey::Get(const std::string& subKey, const std::string& name, DWORD& type,
                             std::string& bytes) const {
    return ReadRegistryValue(HKEY_CURRENT_USER, subKey.empty() ? path_ : path_ + "\\" + subKey, name,
                             type, bytes);
}

}  // namespace testsupport

namespace testsupport {

DeniedRegistryWrites::DeniedRegistryWrites(HKEY root, const std::string& key) {
    // Reading and replacing the access list needs only READ_CONTROL and WRITE_DAC. On failure key_
    // stays null and Denied() stays false.
    if (RegOpenKeyExA(root, key.c_str(), 0, READ_CONTROL | WRITE_DAC, &key_) != ERROR_SUCCESS) {
        key_ = nullptr;
        return;
    }
    DWORD size = 0;
    // The first call passes no buffer and only gets the descriptor's size.
    RegGetKeySecurity(key_, DACL_SECURITY_INFORMATION, nullptr, &size);
    security_.assign(size, '\0');
    if (!size || RegGetKeySecurity(key_, DACL_SECURITY_INFORMATION, &security_[0], &size) != ERROR_SUCCESS)
        return;
    // Everyone is refused setting values and granted the rest.
    PSECURITY_DESCRIPTOR deny = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA("D:(D;;0x2;;;WD)(A;;GA;;;WD)", SDDL_REVISION_1,
                                                              &deny, nullptr))
        return;
    // denied_ is true only if the new list took effect, and it decides whether the destructor
    // restores anything.
    denied_ = RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, deny) == ERROR_SUCCESS;
    LocalFree(deny);
}

DeniedRegistryWrites::~DeniedRegistryWrites() {
    if (!key_) return;
    // The handle kept open since construction writes back the saved descriptor, so restoring never
    // has to reopen the key while the refusing list is in place.
    if (denied_) RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, &security_[0]);
    RegCloseKey(key_);
}

}  // namespace testsupport
