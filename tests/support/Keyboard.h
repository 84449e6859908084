#pragma once
// Text and keys as the user gives them: characters typed one WM_CHAR each, text
// pasted from the clipboard, a key pressed and released (posted, as the keyboard
// queues it, or through the system's input, as the keyboard gives it).
#include <windows.h>

#include <string>

namespace testsupport {

// Types text at the caret of the window's edit control.
void TypeChars(HWND window, const std::string& text);
// Puts text on the clipboard and pastes it into the window; false when the
// clipboard could not be had.
bool PasteText(HWND window, const std::string& text);
// Posts the key's press and release to the window (handle its messages after).
void PostKeyPress(HWND window, WORD key);
// Posts Alt+letter's press and release to the window as the keyboard brings them
// (WM_SYSKEYDOWN, which the message loop translates into WM_SYSCHAR; handle its
// messages after).
void PostAltKey(HWND window, char letter);
// Presses and releases the key through the system's input (SendInput), with Shift,
// Alt or Ctrl held around it when asked: it goes to the focus of the window in front,
// of this process or another.
void SendKey(WORD key, bool shift = false, bool alt = false, bool ctrl = false);
// Only the press, or only the release, of the key through the system's input: a key
// held while the focus moves.
void SendKeyDown(WORD key);
void SendKeyUp(WORD key);

}  // namespace testsupport
