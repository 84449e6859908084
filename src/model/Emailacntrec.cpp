#include "Emailacntrec.h"

#include "Simpleencryption.h"
#include "Xmlmembers.h"

using kx::encrypt::CSimpleEncryption;
using kx::encrypt::MailScrambleKey;
using xmlmembers::Members;
using xmlmembers::Place;
using xmlmembers::VersionRule;

namespace {

const char* const kElement = "EmailAcntRec";

std::string ScrambledPassword(const CEmailAcntRec& r) {
    std::string scrambled;
    // The build key is always printable, so this never fails; were it to, the
    // file would get an empty text rather than the password in the clear.
    CSimpleEncryption::GetInstance().Encrypt(r.Password, MailScrambleKey(), scrambled);
    return scrambled;
}

void ReadPassword(CEmailAcntRec& r, const std::string& text) {
    CSimpleEncryption& scrambler = CSimpleEncryption::GetInstance();
    std::string plain;
    if (scrambler.Decrypt(text, MailScrambleKey(), plain))
        r.Password = plain;
    else if (scrambler.ReadVersionSerial(text) == scrambler.VersionSerial())
        r.Password.clear();  // tagged but damaged: no password rather than a wrong one
    // Without the tag the text is not taken as a password: the value stays.
}

}  // namespace

const Members<CEmailAcntRec>& CEmailAcntRec::Table() {
    static const Members<CEmailAcntRec> t = Members<CEmailAcntRec>(kElement, VersionRule::Absent)
        .Text("Title", &CEmailAcntRec::Title, "")
        .Text("POP3Server", &CEmailAcntRec::POP3Server, "")
        .Text("UserID", &CEmailAcntRec::UserID, "")
        .Custom("Password", Place::Child, &CEmailAcntRec::Password, ScrambledPassword, ReadPassword,
                [](CEmailAcntRec& r) { r.Password.clear(); })
        .Fallback([](CEmailAcntRec&) {})  // an empty text leaves the password as it was
        .Integer("Port", &CEmailAcntRec::Port, 110)
        .Boolean("Enabled", &CEmailAcntRec::Enabled, true);
    return t;
}

template class ATableSerializable<CEmailAcntRec>;

CEmailAcntRec::CEmailAcntRec(const std::string& title, const std::string& pop3Server,
                             const std::string& userID, const std::string& password, int port, bool enabled)
    : Title(title), POP3Server(pop3Server), UserID(userID), Password(password), Port(port), Enabled(enabled) {}
