#include "Commandlist.h"

#include <tinyxml.h>

#include "Xmlmembers.h"

namespace {
const char* const kElement = "COMMANDLIST";
const char* const kVersion = "VERSION";

bool HasCommand(const CCommandObject& c) { return !c.Command.empty(); }
}  // namespace

bool CCommandList::Add(const CCommandObject& command) {
    auto copy = std::make_unique<CCommandObject>();
    copy->Assign(command);
    items_.push_back(std::move(copy));
    return true;
}

CCommandObject* CCommandList::ItemAt(int index) const {
    return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

bool CCommandList::LoadFromXMLElement(const TiXmlElement* element) {
    return xmlmembers::LoadList(element, kElement, ErrMsg, items_, HasCommand, kVersion);
}

void CCommandList::SaveToXMLElement(TiXmlElement* node) const {
    xmlmembers::SaveList(items_, node, kElement, kVersion);
}
