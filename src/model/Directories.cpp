/*
 * Finds the per-user Startup folder through the shell helper, and the all-users one from the
 * Explorer Shell Folders registry key.
 */
#include "Directories.h"

#include <windows.h>
#include <shlobj.h>

#include "Exceptions.h"
#include "Registry.h"
#include "Shellutils.h"

std::string GetStartupFolder() {
    return kx::win::CShellUtils::GetInstance().GetSpecialFolderPath(CSIDL_STARTUP);
}

std::string GetCommonStartupFolder() {
    // A missing key, an empty value or a library exception all give "" rather than a path. A value
    // that is found has its trailing backslash added here.
    try {
        classlib::TRegistry registry(KEY_READ);
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!registry.OpenKeyReadOnly("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"))
            return std::string();
        const std::string folder = registry.ReadString("Common Startup");
        return folder.empty() ? std::string() : folder + "\\";
    } catch (const classlib::Exception&) {
        return std::string();
    }
}
