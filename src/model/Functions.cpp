/*
 * Wraps shell and registry calls: starting processes, finding the registered mail and web
 * commands, opening addresses through the shell, pumping messages while waiting, and writing
 * shortcut files. The text-building helpers (program path, command lines, scheme prefixes) are
 * kept apart from the system calls, so LaunchDefaultEmailClient and OpenURL only read the
 * registry, build a line from those helpers and hand it to RunCommandLine. Registry failures
 * become empty strings rather than exceptions.
 */
#include "Functions.h"

#include <shellapi.h>
#include <shlobj.h>

#include <vector>

#include "Application.h"
#include "Dialogs.h"
#include "Exceptions.h"
#include "Files.h"
#include "Handles.h"
#include "Registry.h"
#include "String16.h"
#include "StringList.h"
#include "Strings.h"

namespace {
bool BeginsWithLonger(const std::string& text, const std::string& prefix) {
    return text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// The first listed value of an HKEY_CLASSES_ROOT key, trimmed; "" when the key is
// missing, lists nothing, or its first value is not a text.
std::string FirstRegisteredCommand(const std::string& key) {
    try {
        classlib::TRegistry registry(KEY_READ);
        registry.SetRootKey(HKEY_CLASSES_ROOT);
        registry.OpenKeyReadOnly(key);
        classlib::TStringList names;
        registry.GetValueNames(names);
        if (names.Count() == 0) return std::string();
        return classlib::Trim(registry.ReadString(names[0]));
    } catch (const classlib::Exception&) {
        return std::string();
    }
}

// Both outputs are cleared on any registry failure, even when path was already read, so a
// half-read pair is not left behind.
void ReadProgramFilesValues(std::string& path, std::string& dir) {
    try {
        classlib::TRegistry registry(KEY_READ);
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        registry.OpenKeyReadOnly("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
        path = registry.ReadString("ProgramFilesPath");
        dir = registry.ReadString("ProgramFilesDir");
    } catch (const classlib::Exception&) {
        path.clear();
        dir.clear();
    }
}

// Cuts text to its first count characters, keeping it whole for a cut of none or
// one beyond its end.
std::string CutTo(const std::string& text, size_t count) {
    return count == 0 || count > text.size() ? text : text.substr(0, count);
}
}  // namespace

void ShowErrorBox(const std::string& text, bool beep) {
    if (beep) MessageBeep(MB_ICONWARNING);
    classlib::MessageDlg(text, classlib::mtError, {classlib::mbOK}, 0);
}

void Wait(unsigned short milliseconds) {
    // A monotonic count: a clock set back while waiting must not stretch the wait.
    const ULONGLONG start = GetTickCount64();
    while (GetTickCount64() - start < milliseconds) classlib::Application->ProcessMessages();
}

bool RunCommandLine(const std::string& commandLine) {
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');  // CreateProcessA may write into its command line
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process = {};
    // Uses the default error mode and inherits no handles; the thread and process handles are
    // closed at once because the program is not waited for.
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_DEFAULT_ERROR_MODE,
                        nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

// A quoted command gives the text between its first two quotes: "C:\A B\m.exe" %1 gives C:\A
// B\m.exe. Unquoted, the blank search starts after the last separator, so blanks in folder names
// survive: in C:\A B\m.exe -x the last separator is the '.', and the cut at the blank after it
// keeps C:\A B\m.exe.
std::string MailClientProgramPath(const std::string& command) {
    if (!command.empty() && command[0] == '"') {
        const std::string rest = command.substr(1);
        const size_t quote = rest.find('"');
        return quote == std::string::npos ? rest : CutTo(rest, quote);
    }
    const size_t last = command.find_last_of("\\.:");
    const size_t blank = command.find(' ', last == std::string::npos ? 0 : last + 1);
    return blank == std::string::npos ? command : CutTo(command, blank);
}

std::string MailClientCommandLine(const std::string& command, const std::string& programFilesPath,
                                  const std::string& programFilesDir) {
    std::string path = MailClientProgramPath(command);
    if (!programFilesPath.empty() && !programFilesDir.empty()) {
        const size_t at = path.find(programFilesPath);
        if (at != std::string::npos) path.replace(at, programFilesPath.size(), programFilesDir);
    }
    std::string line = "\"" + path + "\"";
    // The line is upper-cased so that the two program names match in any case; only those names
    // add the -mail switch.
    const std::string upper = classlib::UpperCase(line);
    if (upper.find("NETSCP.EXE") != std::string::npos || upper.find("NETSCAPE") != std::string::npos)
        line += " -mail";
    return line;
}

bool LaunchDefaultEmailClient() {
    const std::string command = FirstRegisteredCommand("\\mailto\\shell\\open\\command");
    if (command.empty()) return false;
    std::string programFilesPath, programFilesDir;
    ReadProgramFilesValues(programFilesPath, programFilesDir);
    return RunCommandLine(MailClientCommandLine(command, programFilesPath, programFilesDir));
}

std::string URLWithScheme(const std::string& address) {
    if (BeginsWithLonger(address, "http://") || BeginsWithLonger(address, "https://")) return address;
    return "http://" + address;
}

std::string MailToWithScheme(const std::string& address) {
    // Only a strictly longer text that starts with "mailto:" is kept as it is.
    return BeginsWithLonger(address, "mailto:") ? address : "mailto:" + address;
}

std::string BrowserCommandLine(const std::string& command, const std::string& address) {
    // Keeps the command up to and including its last quote, so "C:\b\w.exe" %1 becomes
    // "C:\b\w.exe" followed by a blank and the address; a command with no quote leaves only the
    // blank and the address.
    const size_t quote = command.rfind('"');
    const std::string program = quote == std::string::npos ? std::string() : command.substr(0, quote + 1);
    return program + " " + address;
}

bool OpenURL(const std::string& address, HWND owner) {
    const std::string url = URLWithScheme(address);
    const INT_PTR result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(owner, "open", url.c_str(), nullptr, nullptr, SW_SHOWDEFAULT));
    // ShellExecute reports success as a value above 32.
    if (result > 32) return true;
    const std::string command = FirstRegisteredCommand("\\http\\shell\\open\\command");
    // The fallback's own result is not reported; the call still answers false.
    if (!command.empty()) RunCommandLine(BrowserCommandLine(command, url));
    return false;
}

bool OpenMailTo(const std::string& address, HWND owner) {
    const std::string mailTo = MailToWithScheme(address);
    const INT_PTR result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(owner, "open", mailTo.c_str(), nullptr, nullptr, SW_SHOWDEFAULT));
    // Results up to 32 are errors (31: no program is associated).
    return result > 32;
}

bool CreateShortcut(const std::string& target, const std::string& shortcut,
                    const std::string& description) {
    classlib::ComPtr<IShellLinkA> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.put_void())) ||
        !link)
        return false;
    link->SetPath(target.c_str());
    const std::string folder = classlib::ExtractFilePath(target);
    // The working folder is set only when the target has a folder part.
    if (!folder.empty()) link->SetWorkingDirectory(folder.c_str());
    link->SetDescription(description.c_str());
    link->SetShowCmd(SW_SHOW);
    classlib::ComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.put_void())) || !file) return false;
    // IPersistFile::Save takes a wide path, so the shortcut name is converted first.
    const kx::common::String16 widePath(shortcut);
    return SUCCEEDED(file->Save(widePath.c_str(), TRUE));
}
