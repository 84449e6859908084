/*
 * Each size is one GetSystemMetrics query, for the primary monitor or for the virtual screen; the
 * global Screen points to the one instance.
 */
#include "Screen.h"

#include <windows.h>

namespace classlib {

TScreen* const Screen = new TScreen();  // lives until the process ends

int TScreen::Width() const { return GetSystemMetrics(SM_CXSCREEN); }
int TScreen::Height() const { return GetSystemMetrics(SM_CYSCREEN); }
int TScreen::DesktopWidth() const { return GetSystemMetrics(SM_CXVIRTUALSCREEN); }
int TScreen::DesktopHeight() const { return GetSystemMetrics(SM_CYVIRTUALSCREEN); }

}  // namespace classlib
