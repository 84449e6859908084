#pragma once
// One proverb of a proverb scheme: its text (may hold CR LF line breaks) and its origin.
#include <string>

#include "Tableserializable.h"

class CProverbRec : public ATableSerializable<CProverbRec> {
public:
    std::string Text;
    std::string Origin;

    CProverbRec() = default;
    // Trims both as SetText and SetOrigin do.
    CProverbRec(const std::string& text, const std::string& origin);

    // The text without leading and trailing blanks and control characters.
    void SetText(const std::string& text);
    void SetOrigin(const std::string& origin);

    // The member table: names, kinds, defaults and order in the file.
    static const xmlmembers::Members<CProverbRec>& Table();
};

// Made once, in the class's own unit.
extern template class ATableSerializable<CProverbRec>;
