/*
 * Derives the program's paths from one install folder. That folder is the running module's own
 * folder, or, when the module is a screen saver (.scr), the folder registered in the machine's
 * registry. Config files, scheme folders, sounds, glass panes and program paths are built by
 * appending fixed names to it, so each call reads the module name again and, for a saver, the
 * registry too. The module name can be overridden for tests.
 */
#include "Prjenv.h"

#include <windows.h>

#include "CommandLine.h"
#include "Exceptions.h"
#include "Files.h"
#include "Registry.h"
#include "Strings.h"
#include "Xfiles.h"

namespace {
// A function-local static, so the override exists before any caller uses it and stays empty until
// it is set.
std::string& ModuleFileNameOverride() {
    static std::string path;
    return path;
}

// The folder that "InstallPath" names, or "" when the key or value is missing, empty
// or unreadable.
std::string RegisteredInstallFolder() {
    try {
        classlib::TRegistry registry(KEY_READ);
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        // A missing key is not an error here; it just names no folder.
        if (!registry.OpenKeyReadOnly("Software\\Brenlow\\Zelvo")) return std::string();
        return PathWithSlash(registry.ReadString("InstallPath"));
    } catch (const classlib::Exception&) {
        return std::string();  // a value of another type names no folder
    }
}
}  // namespace

CPrjEnv& CPrjEnv::GetInstance() {
    static CPrjEnv instance;
    return instance;
}

// A global pointer to the single instance, set during static initialisation.
CPrjEnv* const PrjEnv = &CPrjEnv::GetInstance();

std::string CPrjEnv::ModuleFileName() {
    const std::string& path = ModuleFileNameOverride();
    // An empty override means none, so the real module name is used.
    return path.empty() ? classlib::ModuleFileName() : path;
}

void CPrjEnv::SetModuleFileNameForTesting(const std::string& path) { ModuleFileNameOverride() = path; }

std::string CPrjEnv::GetProgramFolder() const { return classlib::ExtractFilePath(ModuleFileName()); }

std::string CPrjEnv::GetInstallFolder() const {
    const std::string programFolder = GetProgramFolder();
    // Only a .scr module, compared in upper case, looks in the registry: C:\x\Saver.scr gives
    // .SCR, while an .exe always uses its own folder.
    if (classlib::UpperCase(classlib::ExtractFileExt(ModuleFileName())) != ".SCR") return programFolder;
    const std::string registered = RegisteredInstallFolder();
    // A saver with no registered folder falls back to its own folder.
    return registered.empty() ? programFolder : registered;
}

std::string CPrjEnv::GetConfigFolder() const { return GetInstallFolder() + "config\\"; }

std::string CPrjEnv::GetZelvoOptionsFile() const { return GetConfigFolder() + "ZelvoOpts.xml"; }
std::string CPrjEnv::GetImageOptionsFile() const { return GetConfigFolder() + "ImgOpts.xml"; }
std::string CPrjEnv::GetProverbOptionsFile() const { return GetConfigFolder() + "PvbOpts.xml"; }
std::string CPrjEnv::GetCalendarOptionsFile() const { return GetConfigFolder() + "CldOpts.xml"; }
std::string CPrjEnv::GetEmailAccountsFile() const { return GetConfigFolder() + "EmlAcnts.xml"; }
std::string CPrjEnv::GetEmailCheckOptionsFile() const { return GetConfigFolder() + "EmlChkOpts.xml"; }

// Image schemes are kept in the config folder itself.
std::string CPrjEnv::GetImageSchemeFolder() const { return GetConfigFolder(); }
std::string CPrjEnv::GetImageSchemeExt() const { return ".ims"; }
std::string CPrjEnv::GetProverbSchemeFolder() const { return GetInstallFolder() + "proverbs\\"; }
std::string CPrjEnv::GetProverbSchemeExt() const { return ".pbs"; }
// The folder, the name and the extension: the name Default gives the config folder followed by
// Default.ims.
std::string CPrjEnv::GetImageSchemeFile(const std::string& name) const {
    return GetImageSchemeFolder() + name + GetImageSchemeExt();
}
std::string CPrjEnv::GetProverbSchemeFile(const std::string& name) const {
    return GetProverbSchemeFolder() + name + GetProverbSchemeExt();
}
std::string CPrjEnv::GetGlassPaneFolder() const { return GetInstallFolder() + "glasspanes\\"; }
std::string CPrjEnv::GetGlassPaneExt() const { return ".jpg"; }
std::string CPrjEnv::GetSoundFolder() const { return GetInstallFolder() + "sound\\"; }
std::string CPrjEnv::GetSoundExt() const { return ".wav"; }

std::string CPrjEnv::GetChangerExeName() const { return "zelvo.exe"; }
std::string CPrjEnv::GetChangerExePath() const { return GetInstallFolder() + GetChangerExeName(); }
std::string CPrjEnv::ConfigProgramName() const { return "zelvocfg.exe"; }
std::string CPrjEnv::GetConfigProgramPath() const { return GetInstallFolder() + ConfigProgramName(); }
std::string CPrjEnv::CommandFileArgument() const { return "zelvocmd.xml"; }
std::string CPrjEnv::CommandFilePath() const { return GetInstallFolder() + CommandFileArgument(); }

std::string CPrjEnv::GetSupportMailAddress() const { return ZELVO_SUPPORT_EMAIL; }
std::string CPrjEnv::GetWebSiteAddress() const { return ZELVO_WEBSITE; }
