#pragma once
// A proverb scheme: the ordered proverbs of one ".pbs" file.
#include "Proverbrec.h"
#include "Recordset.h"

struct CProverbSetTraits {
    static constexpr const char* kElement = "ProverbSet";
    static constexpr const char* kVersionAttribute = "Version";
    static bool HasKey(const CProverbRec& r) { return !r.Text.empty(); }
};

class CProverbSet : public CRecordSet<CProverbRec, CProverbSetTraits> {};
