/*
 * Reads and writes shell file associations under HKEY_CLASSES_ROOT through a TRegistry object.
 * ReadText turns a registry exception into "", so a missing value reads as empty. A lookup goes
 * from the extension key to the file type, then to shell\verb\command, whose text is reduced to
 * the program path. Registering writes the same chain in the same order, from extension to
 * command.
 */
#include "Xregistry.h"

#include <windows.h>

#include "Exceptions.h"
#include "Registry.h"
#include "Strings.h"
#include "Xstrings.h"

using namespace classlib;

namespace {
// A text value of the open key; "" when it is missing or no text.
std::string ReadText(TRegistry& registry, const std::string& name) {
    try {
        return registry.ReadString(name);
    } catch (const ERegistryException&) {
        return std::string();
    }
}
}  // namespace

std::string ReadKeyDefaultValue(TRegistry& registry, const std::string& key) {
    std::string value;
    if (registry.OpenKey(key, false)) {
        value = ReadText(registry, "");
        registry.CloseKey();
    }
    return value;
}

bool WriteKeyDefaultValue(TRegistry& registry, const std::string& key, const std::string& value) {
    // The key is closed on both outcomes, also when the write raised.
    if (!registry.OpenKey(key, true)) return false;
    bool written = true;
    try {
        registry.WriteString("", value);
    } catch (const ERegistryException&) {
        written = false;
    }
    registry.CloseKey();
    return written;
}

void GetAssociatedExecutable(const std::string& name, std::string& description, std::string& contentType,
                             const std::string& verb, std::string& command) {
    // Cleared first, so each early return leaves command as "".
    command.clear();
    if (name.empty()) return;
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_CLASSES_ROOT);
    std::string fileType = name;
    // A leading dot marks an extension, whose default value names the file type. For ".txt" with
    // type "txtfile" and verb "open", the function then reads "\txtfile" and
    // "\txtfile\shell\open\command".
    if (name[0] == '.') {
        fileType.clear();
        if (registry.OpenKey("\\" + name, false)) {
            fileType = ReadText(registry, "");
            contentType = ReadText(registry, "Content Type");
            registry.CloseKey();
        }
        if (fileType.empty()) return;
    }
    if (registry.OpenKey("\\" + fileType, false)) {
        description = ReadText(registry, "");
        registry.CloseKey();
    }
    command = Trim(ReadKeyDefaultValue(registry, "\\" + fileType + "\\shell\\" + verb + "\\command"));
    // Example: "%SystemRoot%\notepad.exe" "%1" loses both pairs of quotes, then everything after
    // ".exe" and the blank that follows it, and becomes the expanded path of notepad.exe.
    if (command.size() > 1) command = Trim(ExpandEnvStr(TrimParameters(UnquoteString(command, '"'))));
}

bool SetAssociatedExecutable(const std::string& extension, const std::string& fileType,
                             const std::string& description, const std::string& contentType,
                             const std::string& command, const std::string& verb) {
    if (extension.empty() || command.empty()) return false;
    // Example: "txt" becomes ".txt" and, with no file type given, the type "txtfile".
    const std::string ext = extension[0] == '.' ? extension : "." + extension;
    const std::string type = fileType.empty() ? ext.substr(1) + "file" : fileType;
    TRegistry registry;
    registry.SetRootKey(HKEY_CLASSES_ROOT);
    if (!registry.OpenKey("\\" + ext, true)) return false;
    try {
        registry.WriteString("", type);
        if (!contentType.empty()) registry.WriteString("Content Type", contentType);
    } catch (const ERegistryException&) {
        return false;
    }
    registry.CloseKey();
    // The results of the description and icon writes are not checked; only the write of the
    // command decides the return value.
    if (!description.empty()) WriteKeyDefaultValue(registry, "\\" + type, description);
    const std::string program = Trim(command);
    WriteKeyDefaultValue(registry, "\\" + type + "\\DefaultIcon", program + ",0");
    std::string line = command;
    if (Pos("%1", command) == 0) {
        // Unquoted, "C:\Program Files\x.exe" would start "C:\Program".
        const bool quote = Pos(" ", program) > 0 && program[0] != '"';
        // Example: the command C:\Program Files\x.exe is written as "C:\Program Files\x.exe" "%1".
        line = (quote ? "\"" + program + "\"" : program) + " \"%1\"";
    }
    return WriteKeyDefaultValue(registry, "\\" + type + "\\shell\\" + verb + "\\command", line);
}
