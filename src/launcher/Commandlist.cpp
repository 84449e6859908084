#include "Commandlist.h"

#include <tinyxml.h>

CommandFileLoad CCommandList::LoadCommandFile(const std::string& fileName) {
    sawRoot_ = false;
    if (LoadFromXMLFile(fileName)) return CommandFileLoad::Loaded;
    return sawRoot_ ? CommandFileLoad::Refused : CommandFileLoad::NotACommandFile;
}

bool CCommandList::LoadFromXMLElement(const TiXmlElement* element) {
    sawRoot_ = element && element->ValueStr() == CCommandListTraits::kElement;
    return CRecordSet::LoadFromXMLElement(element);
}

bool CCommandList::LoadFromParsedElement(TiXmlElement* root) {
    sawRoot_ = root && root->ValueStr() == CCommandListTraits::kElement;
    return CRecordSet::LoadFromParsedElement(root);
}
