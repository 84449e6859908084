#pragma once
// One command of a command file: its name and its parameters.
#include <string>

#include "Stringmap.h"
#include "Xmlserialize.h"

class CCommandObject : public AXMLSerializable {
public:
    std::string Command;
    CStringMap Parameters;

    CCommandObject() = default;
    // Copies take the name and the parameters, never the error text.
    CCommandObject(const CCommandObject& other) : AXMLSerializable() { Assign(other); }
    CCommandObject& operator=(const CCommandObject& other) {
        Assign(other);
        return *this;
    }

    void SetCommand(const std::string& command) { Command = command; }
    // Copies the name and the parameters; the error text stays.
    void Assign(const CCommandObject& other);

    bool LoadFromXMLElement(const TiXmlElement* element) override;
    void SaveToXMLElement(TiXmlElement* node) const override;
};
