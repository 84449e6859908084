#pragma once
// The ordered list of commands that a command file holds.
#include "Commandobject.h"
#include "Recordset.h"

struct CCommandListTraits {
    static constexpr const char* kElement = "COMMANDLIST";
    static constexpr const char* kVersionAttribute = "VERSION";
    static bool HasKey(const CCommandObject& c) { return !c.Command.empty(); }
};

class CCommandList : public CRecordSet<CCommandObject, CCommandListTraits> {};
