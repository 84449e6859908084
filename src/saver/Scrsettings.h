#pragma once
// The screen saver's settings of Windows' screen-saver control (password delay,
// mouse threshold), the state of one saver run that input and the password check
// work on, and the password services of Windows 9x.
#include <windows.h>

#include <cstdint>
#include <string>

// HKCU, where the control keeps the two values.
constexpr const char* kScreenSaversKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Screen Savers";

class ScrSettings {
public:
    HWND Window = nullptr;               // the saver window
    unsigned PasswordDelay = 15;         // seconds from the first picture without a password
    int MouseThreshold = 50;             // pixels the cursor may move without ending the saver
    POINT StartCursor{0, 0};
    DWORD StartTick = 0;                 // GetTickCount at the start
    UINT_PTR TimerId = 0;                // SetTimer's answer; 0 while no timer runs
    bool InPasswordDialog = false;
    bool CloseRequested = false;

    // Defaults 15 and 50, then each of "Password Delay" and "Mouse Threshold" that
    // reads as at most 4 bytes, whatever its type (the rest of the 4 bytes 0). The
    // key is only read.
    void ReadRegistry(const std::string& key = kScreenSaversKey);
    // Input asks the saver to end: the flag, then WM_CLOSE to the saver window.
    void RequestClose();
    // The cursor shows while the password dialog is up; afterwards the cursor's
    // position is the new start.
    void EnterPasswordDialog();
    void LeavePasswordDialog();
    // Whether the password delay has passed at tick now (counted unsigned, so that
    // the tick count may wrap).
    bool PasswordDelayPassed(DWORD now) const;
};

// Where the 9x password services are and whether the system is of the NT family
// (which checks the password itself). Tests name a stub library.
struct CSaverPasswordServices {
    bool NtFamily = true;
    std::string PasswordCpl;  // full path of PASSWORD.CPL (VerifyScreenSavePwd)
    std::string Mpr;          // full path of MPR.DLL (PwdChangePasswordA)

    // This system's: the platform id, the libraries in the system folder (never
    // searched for, so that no planted copy is loaded).
    static CSaverPasswordServices OfThisSystem();
};

// NT family: true at once. Else VerifyScreenSavePwd(window) of the library; a
// missing library or export lets the saver close (true).
bool VerifySaverPassword(HWND window, const CSaverPasswordServices& services = CSaverPasswordServices::OfThisSystem());
// PwdChangePasswordA("SCRSAVE", parent, 0, 0) of the library; nothing when it is
// missing; its answer is not used.
void ChangeSaverPassword(HWND parent, const CSaverPasswordServices& services = CSaverPasswordServices::OfThisSystem());
