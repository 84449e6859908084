#pragma once
// File associations of the shell in HKEY_CLASSES_ROOT, and default values of keys.
// Keys that cannot be opened are skipped; nothing raises.
#include <string>

namespace classlib {
class TRegistry;
}

// How the shell opens a kind of file, by extension (".txt") or file type: the
// program of the verb's command, without quotes or arguments and with environment
// variables expanded ("" when none). Description and content type change only when
// their keys are found.
void GetAssociatedExecutable(const std::string& name, std::string& description, std::string& contentType,
                             const std::string& verb, std::string& command);
// Registers a kind of file: the extension (a dot is added when missing) names the
// file type ("<extension>file" when empty), which gets the description, an icon
// from the command and the verb's command. A command without "%1" is the program:
// it is quoted when it holds a blank and gets " \"%1\"". False when the extension
// or command is empty or the extension's key or the verb's command cannot be written.
bool SetAssociatedExecutable(const std::string& extension, const std::string& fileType,
                             const std::string& description, const std::string& contentType,
                             const std::string& command, const std::string& verb);
// The default value of an existing key ("" when none or not a text); the key is
// closed again.
std::string ReadKeyDefaultValue(classlib::TRegistry& registry, const std::string& key);
// Writes the key's default value, creating the key; false when it cannot.
bool WriteKeyDefaultValue(classlib::TRegistry& registry, const std::string& key, const std::string& value);
