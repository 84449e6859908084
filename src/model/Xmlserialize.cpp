#include "Xmlserialize.h"

#include <windows.h>
#include <tinyxml.h>

#include <cstring>
#include <exception>
#include <new>

#include "Exceptions.h"
#include "Files.h"
#include "Safewrite.h"
#include "Strings.h"
#include "Xmlattributes.h"
#include "Xmlscan.h"
#include "Xmlinputcheck.h"
#include "Xmlprinter.h"

const char* const kXmlWrongFeed = "Wrong type of feed in XML.";
const char* const kXmlBadVersion = "Can't load XML of version: ";

namespace {

const char kUtf8Bom[] = "\xEF\xBB\xBF";

// Far beyond what any file of the suite needs (fewer than ten levels), and as deep
// as the parser can go on any thread's stack in a few milliseconds.
const int kMaxNesting = 256;

// A start tag of more attributes than this is parsed without them, and they are
// added afterwards without the parser's search for repeated names (Xmlattributes.h).
const size_t kCrowdedTag = 64;

// White space as the parser skips it before the first node.
bool IsParserBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsBlank(const std::string& text) {
    for (char c : text)
        if (!IsParserBlank(c)) return false;
    return true;
}

// Whether the parser finds markup where the text begins (after a byte-order mark).
bool BeginsWithMarkup(const std::string& text) {
    size_t at = text.compare(0, 3, kUtf8Bom) == 0 ? 3 : 0;
    while (at < text.size() && IsParserBlank(text[at])) ++at;
    return at < text.size() && text[at] == '<';
}

// The parser calls a text that does not begin with markup an empty document; a file
// of other bytes is told as what it is. "" for a text that is indeed empty.
std::string NotXmlText(const std::string& bytes) {
    if (IsBlank(bytes)) return std::string();
    for (unsigned char c : bytes)
        if ((c < 0x20 && !IsParserBlank(static_cast<char>(c))) || c == 0x7F)
            return "Parse XML error: Not an XML document (binary data).";
    return "Parse XML error: Not an XML document (it does not begin with an element).";
}

// The parser's error, told as the file's cause.
std::string ParseErrorText(const TiXmlDocument& doc, const std::string& text) {
    if (doc.ErrorId() == TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY) {
        const std::string notXml = NotXmlText(text);
        if (!notXml.empty()) return notXml;
    }
    return std::string("Parse XML error: ") + doc.ErrorDesc();
}

// ReadTextFile's joining of lines, on bytes already read.
std::string TextOfBytes(const std::string& bytes) {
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

// TextOfBytes's result made from the bytes themselves where that joining changes
// nothing but a last line end (every line ends in CR LF, no NUL): a long list file
// is then not copied once more. The bytes are read with room for that line end.
const size_t kLineEnd = 2;
std::string JoinedText(std::string bytes) {
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    for (const char* p = begin; p < end; ++p) {
        const char c = *p;
        if (c == '\0') return TextOfBytes(bytes);
        if (c == '\r') {
            if (p + 1 == end || p[1] != '\n') return TextOfBytes(bytes);
            ++p;
        } else if (c == '\n') {
            return TextOfBytes(bytes);
        }
    }
    if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
    return bytes;
}

// Whether a read failed because another program holds the file: open without sharing
// it, or locked.
bool IsHeld(unsigned long code) { return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION; }

// The file's bytes with room for a line end. A file that another program holds for a
// moment (a save of its own, an indexer, a backup) is waited for as a save waits for
// one, about safewrite::kReplaceRetryMs; a hold that lasts longer, like any other
// failure, raises with the system's reason.
std::string ReadFileBytesWaiting(const std::string& fileName) {
    safewrite::THeldFileWait wait;
    for (;;) {
        std::exception_ptr failure;
        unsigned long code = 0;
        try {
            return classlib::ReadFileBytes(fileName, kLineEnd);
        } catch (const classlib::EFOpenError& e) {
            failure = std::current_exception();
            code = e.ErrorCode();
        } catch (const classlib::EReadError& e) {
            failure = std::current_exception();
            code = e.ErrorCode();
        }
        if (!IsHeld(code) || !wait.Next()) std::rethrow_exception(failure);
    }
}

const char kFileException[] = "LoadFromXMLFile exception:\n";

}  // namespace

bool AXMLSerializable::LoadFromXMLString(const std::string& text) {
    // A byte-order mark would be taken for text before the root in 8-bit mode.
    const char* start = text.c_str();
    if (text.compare(0, 3, kUtf8Bom) == 0) start += 3;
    const xmlscan::Reading reading = xmlscan::Read(start, kMaxNesting, kCrowdedTag);
    if (reading.depth > kMaxNesting) {
        ErrMsg.SetErrMsg(classlib::Format("Parse XML error: Elements nested deeper than %d levels.", kMaxNesting));
        return false;
    }
    // A reference the parser would read as a NUL or as another byte would cut or
    // change the text: such a file is refused as it stands.
    const std::string unreadable = xmlinput::UnreadableText(start, reading);
    if (!unreadable.empty()) {
        ErrMsg.SetErrMsg("Parse XML error: " + unreadable);
        return false;
    }
    TiXmlDocument doc;
    if (reading.crowded.empty()) {
        doc.Parse(start, nullptr, TIXML_ENCODING_LEGACY);
    } else {
        const std::string whole = start;
        doc.Parse(xmlattributes::WithoutAttributes(whole, reading.crowded).c_str(), nullptr, TIXML_ENCODING_LEGACY);
        std::string error;
        if (!doc.Error() && !xmlattributes::Restore(doc, whole, reading.crowded, error)) {
            ErrMsg.SetErrMsg("Parse XML error: " + error);
            return false;
        }
    }
    if (doc.Error()) {
        ErrMsg.SetErrMsg(ParseErrorText(doc, start));
        return false;
    }
    return LoadFromParsedElement(doc.FirstChildElement());
}

std::string AXMLSerializable::SaveToXMLString() const {
    TiXmlElement element("");
    SaveToXMLElement(&element);
    return XMLNodeToString(element);
}

bool AXMLSerializable::LoadFromXMLFile(const std::string& fileName) {
    try {
        std::string bytes = ReadFileBytesWaiting(fileName);
        // Told from the whole file: a NUL ends the text, but not the file.
        if (!BeginsWithMarkup(bytes) && !IsBlank(bytes)) {
            ErrMsg.SetErrMsg(NotXmlText(bytes));
            return false;
        }
        return LoadFromXMLString(JoinedText(std::move(bytes)));
    } catch (const std::bad_alloc&) {
        throw;  // running out of memory is no fault of the file
    } catch (const std::exception& e) {
        ErrMsg.SetErrMsg(kFileException + std::string(e.what()));
    }
    return false;
}

bool AXMLSerializable::SaveToXMLFile(const std::string& fileName) {
    std::string bytes;
    try {
        TiXmlElement element("");
        SaveToXMLElement(&element);
        bytes = xmlprint::FileForm(element, 0);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        ErrMsg.SetErrMsg(std::string("SaveToXMLFile exception:\n") + e.what());
        return false;
    }
    const DWORD code = safewrite::WriteFileSafely(fileName, bytes);
    if (code == ERROR_SUCCESS) return true;
    ErrMsg.SetErrMsg("SaveToXMLFile exception:\n" + safewrite::WriteFailureText(code));
    return false;
}

std::string ReadTextFile(const std::string& fileName) { return JoinedText(ReadFileBytesWaiting(fileName)); }

bool IsFileReadFailure(const std::string& errorText) {
    // The class library's texts for a file that cannot be opened or read.
    for (const char* what : {"Cannot open file ", "Cannot read file "})
        if (errorText.compare(0, std::strlen(kFileException), kFileException) == 0 &&
            errorText.compare(std::strlen(kFileException), std::strlen(what), what) == 0)
            return true;
    return false;
}

std::string XMLNodeToString(const TiXmlNode& node) { return xmlprint::CompactForm(node); }
