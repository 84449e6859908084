#include "Xmlserialize.h"

#include <windows.h>
#include <tinyxml.h>

#include "Exceptions.h"
#include "Files.h"
#include "Handles.h"
#include "Strings.h"
#include "Xmlprinter.h"

const char* const kXmlWrongFeed = "Wrong type of feed in XML.";
const char* const kXmlBadVersion = "Can't load XML of version: ";

namespace {

const char kUtf8Bom[] = "\xEF\xBB\xBF";

std::string WindowsErrorText(DWORD code) {
    char* buf = nullptr;
    const DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<char*>(&buf), 0, nullptr);
    std::string text = n && buf ? classlib::Trim(std::string(buf, n)) : std::string();
    if (buf) LocalFree(buf);
    if (text.empty()) text = classlib::Format("System error %lu", static_cast<unsigned long>(code));
    return text;
}

// Writes all bytes into a fresh temporary file in the target's folder, then moves
// it over the target. False with an empty reason: the file could not be created.
bool WriteFileSafely(const std::string& fileName, const std::string& bytes, std::string& reason) {
    // A read-only file does not open for writing; moving over it would replace it
    // where the system does not refuse that (Wine).
    const DWORD attributes = GetFileAttributesA(fileName.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return false;
    std::string folder = classlib::ExtractFilePath(classlib::ExpandFileName(fileName));
    if (folder.empty()) folder = ".\\";
    char temp[MAX_PATH];
    if (!GetTempFileNameA(folder.c_str(), "zx", 0, temp)) return false;
    bool written = false;
    {
        classlib::FileHandle file(CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                              FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            DeleteFileA(temp);
            return false;
        }
        DWORD done = 0;
        if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr))
            reason = WindowsErrorText(GetLastError());
        else if (done != bytes.size())
            reason = "Not every byte could be written (disk full?)";
        else if (!FlushFileBuffers(file.get()))
            reason = WindowsErrorText(GetLastError());
        written = reason.empty();
        if (written && !CloseHandle(file.release())) {
            written = false;
            reason = WindowsErrorText(GetLastError());
        }
    }
    if (!written) {
        DeleteFileA(temp);
        return false;
    }
    if (!MoveFileExA(temp, fileName.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(temp);
        return false;  // the target cannot be written: like a file that does not open
    }
    return true;
}

}  // namespace

bool AXMLSerializable::LoadFromXMLString(const std::string& text) {
    // A byte-order mark would be taken for text before the root in 8-bit mode.
    const char* start = text.c_str();
    if (text.compare(0, 3, kUtf8Bom) == 0) start += 3;
    TiXmlDocument doc;
    doc.Parse(start, nullptr, TIXML_ENCODING_LEGACY);
    if (doc.Error()) {
        ErrMsg.SetErrMsg(std::string("Parse XML error: ") + doc.ErrorDesc());
        return false;
    }
    return LoadFromXMLElement(doc.FirstChildElement());
}

std::string AXMLSerializable::SaveToXMLString() const {
    TiXmlElement element("");
    SaveToXMLElement(&element);
    return XMLNodeToString(element);
}

bool AXMLSerializable::LoadFromXMLFile(const std::string& fileName) {
    try {
        return LoadFromXMLString(ReadTextFile(fileName));
    } catch (const std::exception& e) {
        ErrMsg.SetErrMsg(std::string("LoadFromXMLFile exception:\n") + e.what());
    } catch (...) {
        ErrMsg.SetErrMsg("LoadFromXMLFile exception:\nUnknown error");
    }
    return false;
}

bool AXMLSerializable::SaveToXMLFile(const std::string& fileName) {
    std::string bytes;
    try {
        TiXmlElement element("");
        SaveToXMLElement(&element);
        bytes = xmlprint::FileForm(element, 0);
    } catch (const std::exception& e) {
        ErrMsg.SetErrMsg(std::string("SaveToXMLFile exception:\n") + e.what());
        return false;
    }
    std::string reason;
    if (WriteFileSafely(fileName, bytes, reason)) return true;
    if (!reason.empty()) ErrMsg.SetErrMsg("SaveToXMLFile exception:\n" + reason);
    return false;
}

std::string ReadTextFile(const std::string& fileName) {
    const std::string bytes = classlib::ReadFileBytes(fileName);
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16);
    // Lines end in CR LF, CR or LF; each is joined again with CR LF. A NUL ends the text.
    size_t i = 0;
    const size_t end = bytes.find('\0') == std::string::npos ? bytes.size() : bytes.find('\0');
    while (i < end) {
        size_t j = i;
        while (j < end && bytes[j] != '\r' && bytes[j] != '\n') ++j;
        text.append(bytes, i, j - i);
        text += "\r\n";
        if (j < end && bytes[j] == '\r') ++j;
        if (j < end && bytes[j] == '\n') ++j;
        i = j;
    }
    return text;
}

std::string XMLNodeToString(const TiXmlNode& node) { return xmlprint::CompactForm(node); }
