#pragma once
// One proverb of a proverb scheme: its text (may hold CR LF line breaks) and its origin.
#include <string>

#include "Xmlserialize.h"

class CProverbRec : public AXMLSerializable {
public:
    std::string Text;
    std::string Origin;

    CProverbRec() = default;
    // Trims both as SetText and SetOrigin do.
    CProverbRec(const std::string& text, const std::string& origin);
    // A copy takes both texts, never the error text.
    CProverbRec(const CProverbRec& other) : AXMLSerializable(), Text(other.Text), Origin(other.Origin) {}
    CProverbRec& operator=(const CProverbRec& other) {
        Text = other.Text;
        Origin = other.Origin;
        return *this;
    }

    // The text without leading and trailing blanks and control characters.
    void SetText(const std::string& text);
    void SetOrigin(const std::string& origin);

    bool LoadFromXMLElement(const TiXmlElement* element) override;
    void SaveToXMLElement(TiXmlElement* node) const override;
};
