#pragma once
// The screen-saver switches as Windows passes them, and the outside preview host.
#include <windows.h>

#include <cstdint>
#include <string>

// What the saver does in this run.
enum TSaverMode : std::uint8_t {
    smNone = 0,            // a switch letter of no meaning: nothing is done
    smConfigure = 1,       // the settings program
    smChangePassword = 2,
    smPreview = 3,         // in the given window
    smSaver = 4            // full screen
};

struct CSaverCommand {
    TSaverMode Mode = smConfigure;
    // The preview's parent, the settings' owner or the password dialog's parent, as
    // the number given (handles are unsigned 64-bit numbers; one that overflows is 0).
    HWND Window = nullptr;
    bool ForegroundOwner = false;  // "c" alone: the settings are owned by the foreground window
    bool ScrprevHost = false;      // "p scrprev": the parent is FindScrprevHost's
};

// The whole command line: the program name (quoted, or up to a blank) skipped,
// then an optional "-" or "/" and the switch letter in either case: "s"; "p" or "l"
// with a window; "c" with an optional owner after blanks or colons; "a" with a
// window. Nothing after the program name configures without owner.
CSaverCommand ParseSaverCommandLine(const std::string& commandLine);

// The first child of the top-level "Scrprev" window, made the foreground window;
// when none is found, the program "Scrprev" is started and given 2 s to become idle.
// Null when there is no such window or it has no child.
HWND FindScrprevHost();
