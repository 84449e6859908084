#pragma once
// The ordered list of commands that a command file holds.
#include <memory>
#include <vector>

#include "Commandobject.h"

class CCommandList : public AXMLSerializable {
public:
    void Clear() { items_.clear(); }
    // Appends a copy of the command.
    bool Add(const CCommandObject& command);
    CCommandObject* ItemAt(int index) const;
    int Count() const { return static_cast<int>(items_.size()); }

    bool LoadFromXMLElement(const TiXmlElement* element) override;
    void SaveToXMLElement(TiXmlElement* node) const override;

private:
    std::vector<std::unique_ptr<CCommandObject>> items_;
};
