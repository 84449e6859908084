#pragma once
// CPrjEnv: where the suite's files live. The install folder is the running
// program's folder, except for a screen saver (a file named ".scr"), which runs from
// the Windows folder and takes HKLM "Software\Brenlow\Zelvo" "InstallPath" when set.
// Nothing is cached: every getter builds its text afresh; folders end in "\".
#include <string>

class CPrjEnv {
public:
    // Made on first use, destroyed when the program ends.
    static CPrjEnv& GetInstance();

    std::string GetProgramFolder() const;
    std::string GetInstallFolder() const;
    std::string GetConfigFolder() const;

    std::string GetZelvoOptionsFile() const;
    std::string GetImageOptionsFile() const;
    std::string GetProverbOptionsFile() const;
    std::string GetCalendarOptionsFile() const;
    std::string GetEmailAccountsFile() const;
    std::string GetEmailCheckOptionsFile() const;

    std::string GetImageSchemeFolder() const;  // the config folder
    std::string GetImageSchemeExt() const;
    std::string GetProverbSchemeFolder() const;
    std::string GetProverbSchemeExt() const;
    // The file of a scheme by its name (folder, name, extension), as every program
    // finds it.
    std::string GetImageSchemeFile(const std::string& name) const;
    std::string GetProverbSchemeFile(const std::string& name) const;
    std::string GetGlassPaneFolder() const;
    std::string GetGlassPaneExt() const;
    std::string GetSoundFolder() const;
    std::string GetSoundExt() const;

    std::string GetChangerExeName() const;
    std::string GetChangerExePath() const;
    std::string ConfigProgramName() const;
    std::string GetConfigProgramPath() const;
    std::string CommandFileArgument() const;
    std::string CommandFilePath() const;

    std::string GetSupportMailAddress() const;
    std::string GetWebSiteAddress() const;

    // The running program's full file name; tests name another one ("" restores).
    static std::string ModuleFileName();
    static void SetModuleFileNameForTesting(const std::string& path);

    virtual ~CPrjEnv() = default;

private:
    CPrjEnv() = default;
};

// The instance, taken once at start-up. Code that runs during static
// initialisation calls CPrjEnv::GetInstance instead.
extern CPrjEnv* const PrjEnv;
