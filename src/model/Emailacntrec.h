#pragma once
// One POP3 mailbox of the mail check. The password is plain in memory and kept
// scrambled in the file.
#include <string>

#include "Xmlserialize.h"

class CEmailAcntRec : public AXMLSerializable {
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
    CEmailAcntRec(const CEmailAcntRec& other) : AXMLSerializable() { Assign(other); }
    CEmailAcntRec& operator=(const CEmailAcntRec& other) {
        Assign(other);
        return *this;
    }

    // Empty texts, port 110, enabled.
    void ResetToDefault();
    // Copies the six members; the error text stays.
    void Assign(const CEmailAcntRec& other);

    bool LoadFromXMLElement(const TiXmlElement* element) override;
    void SaveToXMLElement(TiXmlElement* node) const override;
};
