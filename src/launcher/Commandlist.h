#pragma once
// The ordered list of commands that a command file holds.
#include <string>

#include "Commandobject.h"
#include "Recordset.h"

struct CCommandListTraits {
    static constexpr const char* kElement = "COMMANDLIST";
    static constexpr const char* kVersionAttribute = "VERSION";
    static bool HasKey(const CCommandObject& c) { return !c.Command.empty(); }
};

// What loading a command file came to.
enum class CommandFileLoad {
    Loaded,           // a command list, now in the list
    NotACommandFile,  // unreadable, not XML, or another root: another program's file
    Refused,          // a COMMANDLIST whose version is refused: a command file all the same
};

class CCommandList : public CRecordSet<CCommandObject, CCommandListTraits> {
public:
    // LoadFromXMLFile, telling a file that is no command file from a command file
    // that is refused; the error text is what LoadFromXMLFile leaves.
    CommandFileLoad LoadCommandFile(const std::string& fileName);

protected:
    void ElementLoading(const TiXmlElement* element) override;

private:
    bool sawRoot_ = false;  // the last element loaded was named COMMANDLIST
};
