/*
 * Gives a proverb record its member table, two text elements that default to empty, and makes the
 * constructor and both setters trim what they store, so a record built in code never keeps
 * surrounding blanks.
 */
#include "Proverbrec.h"

#include "Strings.h"
#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::VersionRule;

namespace {

const char* const kElement = "ProverbRec";
}  // namespace

const Members<CProverbRec>& CProverbRec::Table() {
    static const Members<CProverbRec> t = Members<CProverbRec>(kElement, VersionRule::Absent)
        .Text("Text", &CProverbRec::Text, "")
        .Text("Origin", &CProverbRec::Origin, "");
    return t;
}

template class ATableSerializable<CProverbRec>;

CProverbRec::CProverbRec(const std::string& text, const std::string& origin) {
    SetText(text);
    SetOrigin(origin);
}

void CProverbRec::SetText(const std::string& text) { Text = classlib::Trim(text); }

void CProverbRec::SetOrigin(const std::string& origin) { Origin = classlib::Trim(origin); }
