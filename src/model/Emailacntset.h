/*
 * Declares the account set as a record set configured by traits: the element name, its version
 * attribute, and a key test that requires a title or a server.
 */
#pragma once
// The mail accounts of "EmlAcnts.xml", in order.
#include "Emailacntrec.h"
#include "Recordset.h"

struct CEmailAcntSetTraits {
    static constexpr const char* kElement = "EmailAcntSet";
    static constexpr const char* kVersionAttribute = "Version";
    static bool HasKey(const CEmailAcntRec& r) { return !r.Title.empty() || !r.POP3Server.empty(); }
};

class CEmailAcntSet : public CRecordSet<CEmailAcntRec, CEmailAcntSetTraits> {};
