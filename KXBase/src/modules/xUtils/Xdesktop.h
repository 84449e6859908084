#pragma once
// The shell's desktop windows, found by position rather than by title, and its icon cache.
#include <windows.h>

// The first child of the top-level "ProgMan" window (any title); 0 without one.
HWND GetDesktopDefView();
// The first child of that child.
HWND GetDesktopListView();
// The first later sibling of the desktop list view of class "Internet Explorer_Server"
// (any letter case); 0 when none.
HWND GetActiveDesktopWindow();
// Makes the shell rebuild its icon cache: "Shell Icon Size" (HKCU "Control
// Panel\Desktop\WindowMetrics") is set one pixel below the system icon width and
// every top-level window told, then the user's value (or none) is put back and told.
void RebuildIconCache();
