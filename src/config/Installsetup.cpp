/*
 * Writes the program folder into the registry and checks the two Startup folders for the changer's
 * shortcut. The registry write turns any library exception into a plain false. The shortcut check
 * looks in the common folder first, then in the user folder, and asks before making anything; only
 * the user folder is ever written to.
 */
#include "Installsetup.h"

#include <windows.h>

#include "Dialogs.h"
#include "Directories.h"
#include "Exceptions.h"
#include "Files.h"
#include "Functions.h"
#include "Prjenv.h"
#include "Registry.h"
#include "Stagelog.h"

const char* const kStartupShortcutName = "Zelvo! changer.lnk";

bool WriteInstallPath() {
    const classlib::TStage stage("WriteInstallPath");
    try {
        classlib::TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!registry.OpenKey("Software\\Brenlow\\Zelvo", true)) return false;
        registry.WriteString("InstallPath", CPrjEnv::GetInstance().GetProgramFolder());
        return true;
    } catch (const classlib::Exception&) {
        return false;
    }
}

void CheckStartupShortcut() { CheckStartupShortcut(GetStartupFolder(), GetCommonStartupFolder()); }

void CheckStartupShortcut(const std::string& userFolder, const std::string& commonFolder) {
    const classlib::TStage stage("CheckStartupShortcut");
    // A folder that came back "" would make the name a relative one, found (or not)
    // in whatever the current folder is.
    if (!commonFolder.empty() && classlib::FileExists(commonFolder + kStartupShortcutName)) return;
    // With no user folder the link name would be bare, so nothing is looked for or offered.
    if (userFolder.empty()) return;
    const std::string link = userFolder + kStartupShortcutName;
    if (classlib::FileExists(link)) return;
    MessageBeep(MB_ICONQUESTION);
    // Any answer but Yes leaves the folders as they are; since the shortcut is still missing, the
    // next start asks again.
    if (classlib::MessageDlg("There is no shortcut for \"Zelvo! changer\" in the startup menu,\n"
                             "this will make \"Zelvo! changer\" have no chance to execute and\n"
                             "change your desktop wallpaper at windows startup.\n\n"
                             "Do you wish to add the shortcut and fix this problem now?",
                             classlib::mtWarning, {classlib::mbYes, classlib::mbNo}, 0) != classlib::mrYes)
        return;
    // The link targets the changer executable, not this window's, and a failure is only reported,
    // so the start goes on either way.
    if (!CreateShortcut(CPrjEnv::GetInstance().GetChangerExePath(), link, "Zelvo! changer"))
        ShowErrorBox("The shortcut \"" + link + "\" could not be created.", true);
}
