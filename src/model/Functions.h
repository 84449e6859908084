#pragma once
// Shared shell helpers: the error box, a message-pumping wait, starting programs,
// the default mail client, web and mail addresses, and shortcut files. None throws;
// failures are false results.
#include <windows.h>

#include <string>

// A modal error dialog with an OK button, after a warning beep when asked.
void ShowErrorBox(const std::string& text, bool beep);
// Returns once the milliseconds (kept below 1000 by callers) have passed, pumping the
// thread's messages meanwhile; 0 returns at once.
void Wait(unsigned short milliseconds);
// Starts the command line (not waited for); true when the process was created.
bool RunCommandLine(const std::string& commandLine);
// Starts the program registered for "mailto" without arguments; true when one was
// found and started.
bool LaunchDefaultEmailClient();
// Opens a web address ("http://" put in front unless it has http:// or https://);
// true when the shell opened it. When the shell fails, the registered browser is
// started directly, but false is still returned.
bool OpenURL(const std::string& address, HWND owner);
// Opens a mail address ("mailto:" put in front unless present); true when the shell
// opened it.
bool OpenMailTo(const std::string& address, HWND owner);
// Writes a shortcut file to target (working folder: the target's folder); true when
// it was saved. COM must be initialised on the calling thread.
bool CreateShortcut(const std::string& target, const std::string& shortcut,
                    const std::string& description);

// The texts the helpers above build, apart from the system calls.

// The program path of a registered command: the quoted part of one beginning with
// a quote, else the text up to the first blank after the last "\", "." or ":".
std::string MailClientProgramPath(const std::string& command);
// The command line LaunchDefaultEmailClient runs for a registered command: the
// program path with the first occurrence of programFilesPath replaced by
// programFilesDir (when both are non-empty), in quotes, and " -mail" for Netscape.
std::string MailClientCommandLine(const std::string& command, const std::string& programFilesPath,
                                  const std::string& programFilesDir);
// The address as OpenURL opens it.
std::string URLWithScheme(const std::string& address);
// The address as OpenMailTo opens it.
std::string MailToWithScheme(const std::string& address);
// The fallback of OpenURL: the registered command up to its last quote, a blank and
// the address.
std::string BrowserCommandLine(const std::string& command, const std::string& address);
