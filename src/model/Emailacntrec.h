#pragma once
// One POP3 mailbox of the mail check. The password is plain in memory and kept
// scrambled in the file.
#include <string>

#include "Tableserializable.h"

class CEmailAcntRec : public ATableSerializable<CEmailAcntRec> {
public:
    std::string Title;
    std::string POP3Server;
    std::string UserID;
    std::string Password;
    int Port = 110;
    bool Enabled = true;

    // A new record holds the defaults.
    CEmailAcntRec() = default;
    // Takes the six values unchanged.
    CEmailAcntRec(const std::string& title, const std::string& pop3Server, const std::string& userID,
                  const std::string& password, int port, bool enabled);

    // The member table: names, kinds, defaults and order in the file.
    static const xmlmembers::Members<CEmailAcntRec>& Table();
};

// Made once, in the class's own unit.
extern template class ATableSerializable<CEmailAcntRec>;
