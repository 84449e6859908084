#pragma once
// The base of every object the suite keeps in an XML file. Derived classes write
// and read one element; the base turns that element into a file or a text and back.
#include <string>

class TiXmlElement;
class TiXmlNode;

// One error text, written only by a failure and never cleared by a later success.
class CSimpleErrMsg {
public:
    std::string Text;
    void SetErrMsg(const std::string& text) { Text = text; }
};

class IXMLSerializable {
public:
    virtual bool LoadFromXMLElement(const TiXmlElement* element) = 0;
    virtual void SaveToXMLElement(TiXmlElement* node) const = 0;
    virtual bool LoadFromXMLString(const std::string& text) = 0;
    virtual std::string SaveToXMLString() const = 0;
    virtual bool LoadFromXMLFile(const std::string& fileName) = 0;
    virtual bool SaveToXMLFile(const std::string& fileName) = 0;
    virtual ~IXMLSerializable() = default;
};

class AXMLSerializable : public IXMLSerializable {
public:
    CSimpleErrMsg ErrMsg;

    bool LoadFromXMLString(const std::string& text) override;
    std::string SaveToXMLString() const override;
    // A file that another program holds open without sharing it (or locks) is waited
    // for as a save waits for one (safewrite::kReplaceRetryMs) before the load fails.
    bool LoadFromXMLFile(const std::string& fileName) override;
    // Writes a temporary file beside the target and replaces the target only when
    // every byte is on disk, so a failed save never costs the stored settings.
    bool SaveToXMLFile(const std::string& fileName) override;

protected:
    // The load of a text's root element, of a document that ends with the load and
    // that this load may take apart as it reads it (a list takes each record's
    // element away once read, so that its records reuse the document's memory).
    virtual bool LoadFromParsedElement(TiXmlElement* root) { return LoadFromXMLElement(root); }
};

// The file's text with its lines joined again by CR LF; raises classlib::EFOpenError
// "Cannot open file %s: <the system's reason>" when it cannot be opened; it waits for a
// held file as LoadFromXMLFile does.
std::string ReadTextFile(const std::string& fileName);

// Whether the error text of a failed LoadFromXMLFile says that the file could not be
// opened or read (held by another program past the wait, not to be read by this user,
// or missing), as against a text that the loader refused.
bool IsFileReadFailure(const std::string& errorText);

// A node's compact text.
std::string XMLNodeToString(const TiXmlNode& node);

// The error texts of the element rules.
extern const char* const kXmlWrongFeed;        // "Wrong type of feed in XML."
extern const char* const kXmlBadVersion;       // "Can't load XML of version: "
