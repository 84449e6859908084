#pragma once
// What the settings window sets up outside itself at each start: the install path
// in the registry, for the screen saver, and the offer of the start-up shortcut.
#include <string>

// HKLM "Software\Brenlow\Zelvo" "InstallPath" = the program's folder, for the screen
// saver, which runs from the Windows folder. False when the key could not be opened
// or written (a user without rights there); nothing is shown, and the window's start
// goes on.
bool WriteInstallPath();

// The name of the start-up shortcut in a Startup folder.
extern const char* const kStartupShortcutName;  // "Zelvo! changer.lnk"
// Offers the start-up shortcut to zelvo.exe when neither Startup folder holds it.
void CheckStartupShortcut();
// The same with the two folders given (each "" or ending in a backslash). A folder
// that is "" is not looked in; with no user folder nothing is asked, since the
// shortcut could go nowhere. COM must be initialised on the thread.
void CheckStartupShortcut(const std::string& userFolder, const std::string& commonFolder);
