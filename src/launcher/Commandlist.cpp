/*
 * Tells a file that is no command file from a refused command list by whether the element read was
 * COMMANDLIST.
 */
#include "Commandlist.h"

#include <tinyxml.h>

CommandFileLoad CCommandList::LoadCommandFile(const std::string& fileName) {
    // Cleared first, so a file that never reaches an element counts as no command file.
    sawRoot_ = false;
    if (LoadFromXMLFile(fileName)) return CommandFileLoad::Loaded;
    return sawRoot_ ? CommandFileLoad::Refused : CommandFileLoad::NotACommandFile;
}

void CCommandList::ElementLoading(const TiXmlElement* element) {
    sawRoot_ = element && element->ValueStr() == CCommandListTraits::kElement;
}
