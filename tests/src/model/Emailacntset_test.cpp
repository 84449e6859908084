// Mail accounts: the "EmlAcnts.xml" form, the scrambled password and the list rules.
#include <gtest/gtest.h>

#include "Emailacntset.h"
#include "ScratchDir.h"
#include "Simpleencryption.h"

namespace {

// "title,server,user,password,port,enabled" per account, joined by "|".
std::string Accounts(const CEmailAcntSet& set) {
    std::string s;
    for (int i = 0; i < set.Count(); ++i) {
        const CEmailAcntRec& a = *set.ItemAt(i);
        // Empty fields show as nothing between the commas, so ",s,,,110,on" is an account with
        // only a server.
        s += (i ? "|" : "") + a.Title + "," + a.POP3Server + "," + a.UserID + "," + a.Password + "," +
             std::to_string(a.Port) + "," + (a.Enabled ? "on" : "off");
    }
    return s;
}

std::string Scrambled(const std::string& plain) {
    std::string s;
    // The same instance and key the save uses, so tests can match file bytes without knowing the
    // scheme.
    kx::encrypt::CSimpleEncryption::GetInstance().Encrypt(plain, kx::encrypt::MailScrambleKey(), s);
    return s;
}

}  // namespace

// An empty set saves as a self-closing root with Version 1. Each account becomes one child with
// its fields in a fixed order, CRLF line ends and four-space indents. Even an empty password is
// written as non-empty scrambled text.
TEST(EmailAcntSet, FileFormAndRoundTrip) {
    testsupport::ScratchDir dir;
    CEmailAcntSet set;
    ASSERT_TRUE(set.SaveToXMLFile(dir.File("EmlAcnts.xml")));
    EXPECT_EQ(dir.Read("EmlAcnts.xml"), "<EmailAcntSet Version=\"1\" />");

    set.Add(CEmailAcntRec("Home", "pop.example.invalid", "me", "", 110, true));
    set.Add(CEmailAcntRec("", "127.0.0.1", "", "pw", 995, false));
    ASSERT_TRUE(set.SaveToXMLFile(dir.File("EmlAcnts.xml")));
    EXPECT_EQ(dir.Read("EmlAcnts.xml"),
              "<EmailAcntSet Version=\"1\">\r\n"
              "    <EmailAcntRec>\r\n"
              "        <Title>Home</Title>\r\n"
              "        <POP3Server>pop.example.invalid</POP3Server>\r\n"
              "        <UserID>me</UserID>\r\n"
              "        <Password>QVX01</Password>\r\n"
              "        <Port>110</Port>\r\n"
              "        <Enabled>True</Enabled>\r\n"
              "    </EmailAcntRec>\r\n"
              "    <EmailAcntRec>\r\n"
              "        <Title></Title>\r\n"
              "        <POP3Server>127.0.0.1</POP3Server>\r\n"
              "        <UserID></UserID>\r\n"
              "        <Password>QVX01232217</Password>\r\n"
              "        <Port>995</Port>\r\n"
              "        <Enabled>False</Enabled>\r\n"
              "    </EmailAcntRec>\r\n"
              "</EmailAcntSet>");
    CEmailAcntSet back;
    ASSERT_TRUE(back.LoadFromXMLFile(dir.File("EmlAcnts.xml")));
    EXPECT_EQ(Accounts(back), "Home,pop.example.invalid,me,,110,on|,127.0.0.1,,pw,995,off");
}

// The password holds XML specials, both quote kinds and a byte above 127. The file must not
// contain it in the clear, only its scrambled form, and loading must restore the exact bytes.
TEST(EmailAcntSet, PasswordIsNeverStoredInTheClear) {
    testsupport::ScratchDir dir;
    const std::string password = "S3cret pass<&>\xE9\"'";
    CEmailAcntSet set;
    set.Add(CEmailAcntRec("t", "s", "u", password, 110, true));
    ASSERT_TRUE(set.SaveToXMLFile(dir.File("a.xml")));
    const std::string bytes = dir.Read("a.xml");
    EXPECT_EQ(bytes.find("S3cret"), std::string::npos);
    EXPECT_NE(bytes.find("<Password>" + Scrambled(password) + "</Password>"), std::string::npos);
    CEmailAcntSet back;
    ASSERT_TRUE(back.LoadFromXMLFile(dir.File("a.xml")));
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.ItemAt(0)->Password, password);
}

// Each load starts from a set holding an "old" account that never shows up afterwards, so loading
// replaces the list. Defaults are port 110 and enabled. An account with neither title nor server
// is dropped, as the row with only a user and password shows. A non-numeric or empty port gives
// 110. Enabled is off only for false words or 0; "maybe" stays on. Child names match in any case,
// but a lower-case record element is skipped.
TEST(EmailAcntSet, MembersAndListRules) {
    const std::string pw = "<Password>" + Scrambled("pw") + "</Password>";
    const struct { std::string body; std::string accounts; } rows[] = {
        {"", ""},
        {"<EmailAcntRec><Title>t</Title></EmailAcntRec>", "t,,,,110,on"},
        {"<EmailAcntRec><POP3Server>s</POP3Server></EmailAcntRec>", ",s,,,110,on"},
        {"<EmailAcntRec><UserID>u</UserID>" + pw + "</EmailAcntRec>", ""},
        {"<EmailAcntRec><Title>a</Title><Port>abc</Port><Enabled>maybe</Enabled></EmailAcntRec>"
         "<EmailAcntRec><Title>b</Title><Port>995</Port><Enabled>0</Enabled></EmailAcntRec>"
         "<EmailAcntRec><Title>c</Title><Port></Port><Enabled>FALSE</Enabled></EmailAcntRec>",
         "a,,,,110,on|b,,,,995,off|c,,,,110,off"},
        // Every account starts from the defaults: none takes the password, port or
        // switch of the account before it.
        {"<EmailAcntRec><Title>a</Title><UserID>u</UserID>" + pw + "<Port>1</Port><Enabled>False</Enabled></EmailAcntRec>"
         "<EmailAcntRec><Title>b</Title></EmailAcntRec>"
         "<EmailAcntRec><Title>c</Title><Password></Password></EmailAcntRec>",
         "a,,u,pw,1,off|b,,,,110,on|c,,,,110,on"},
        // A password without the tag is not taken; a damaged one gives no password,
        // and the accounts after it still load.
        {"<EmailAcntRec><Title>a</Title><Password>plain</Password></EmailAcntRec>"
         "<EmailAcntRec><Title>b</Title><Password>QVX01232x17</Password></EmailAcntRec>"
         "<EmailAcntRec><Title>c</Title>" + pw + "<Password>QVX01-1a</Password></EmailAcntRec>"
         "<EmailAcntRec><Title>d</Title>" + pw + "</EmailAcntRec>",
         "a,,,,110,on|b,,,,110,on|c,,,,110,on|d,,,pw,110,on"},
        // Names in any case, last repeat wins, unknown children and refused records skipped.
        {"<EmailAcntRec><TITLE>x</TITLE><pop3server>s</pop3server><Title>t</Title><Extra>e</Extra>"
         "<PASSWORD>" + Scrambled("p") + "</PASSWORD><port>25</port></EmailAcntRec>"
         "<EmailAcntRec Version=\"1\"><Title>v</Title></EmailAcntRec>"
         "<emailacntrec><Title>w</Title></emailacntrec><Other><Title>o</Title></Other>"
         "<EmailAcntRec><Title>t</Title><POP3Server>s</POP3Server></EmailAcntRec>",
         "t,s,,p,25,on|t,s,,,110,on"},
    };
    for (const auto& r : rows) {
        CEmailAcntSet set;
        set.Add(CEmailAcntRec("old", "old", "old", "old", 1, false));
        const std::string xml = "<EmailAcntSet Version=\"1\">" + r.body + "</EmailAcntSet>";
        // Refused records, dropped accounts and damaged passwords still leave the whole load
        // successful with no error text.
        EXPECT_TRUE(set.LoadFromXMLString(xml)) << xml;
        EXPECT_EQ(set.ErrMsg.Text, "") << xml;
        EXPECT_EQ(Accounts(set), r.accounts) << xml;
    }
}

// Assign copies every field but not ErrMsg. Self-assignment must leave the fields intact, which
// the following Add checks.
TEST(EmailAcntSet, RecordCopiesAndDefaults) {
    CEmailAcntRec a("t", "s", "u", "p", 25, false);
    a.ErrMsg.SetErrMsg("failure");
    CEmailAcntRec b;
    b.Assign(a);
    EXPECT_EQ(b.ErrMsg.Text, "");
    b.Assign(b);
    CEmailAcntSet set;
    set.Add(b);
    EXPECT_EQ(Accounts(set), "t,s,u,p,25,off");
    // After b is reset, the first stored account still reads t,s,u,p,25,off, so Add keeps its own
    // copy. The reset account shows the defaults: empty texts, port 110, enabled.
    b.ResetToDefault();
    set.Add(b);
    EXPECT_EQ(Accounts(set), "t,s,u,p,25,off|,,,,110,on");
    // A copy out of the set is the account's own.
    std::unique_ptr<CEmailAcntRec> copy = set.CopyItemAt(0);
    ASSERT_TRUE(copy);
    copy->Password = "changed";
    EXPECT_EQ(set.ItemAt(0)->Password, "p");
}
