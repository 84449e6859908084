// The Mail page in process: accounts typed, validated, added, changed, removed,
// moved and sorted with their check marks; passwords never shown and scrambled in
// the file; the check options through load, store and the file; the arrival sound
// through the seam and, where the test program has its sound sink, for real.
#include "Main.h"
#include "Columntexts.h"
#include "Mailpage.h"

#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Application.h"
#include "Bmpfile.h"
#include "DialogWatch.h"
#include "Emailcheck.h"
#include "Files.h"
#include "Outsidewindow.h"
#include "Processes.h"
#include "ScratchDir.h"
#include "Settingswindow.h"

using testsupport::DialogAnswer;
using testsupport::DialogAnswerer;

namespace {

// The settings window on the Mail page, its accounts tab shown with the port box.
class MailWindow {
public:
    explicit MailWindow(const std::vector<CEmailAcntRec>& accounts = {}) {
        if (!accounts.empty()) {
            CEmailAcntSet set;
            for (const CEmailAcntRec& a : accounts) set.Add(a);
            set.SaveToXMLFile(window_.Install().Config() + "EmlAcnts.xml");
        }
    }
    testsupport::SettingsWindow& Window() { return window_; }
    const testsupport::TempInstallFolder& Install() const { return window_.Install(); }

    TMainForm* Open() {
        TMainForm* form = window_.Open();
        window_.TurnTo(3, 0);
        form->Page<TMailAccountsPage>()->EMCShowAdvancedOptionsBtn->Click();
        window_.Pump();
        return form;
    }

private:
    testsupport::SettingsWindow window_;
};

// Typing as the user does: the box takes the focus (its OnEnter runs), its text goes
// and each character comes as a key would bring it (the limit holds, and the box is
// then modified).
void Type(classlib::TEdit* edit, const std::string& text) {
    edit->SetFocus();
    classlib::Application->ProcessMessages();
    SendMessageA(edit->Handle(), EM_SETSEL, 0, -1);
    SendMessageA(edit->Handle(), WM_CHAR, VK_BACK, 0);
    for (char c : text) SendMessageA(edit->Handle(), WM_CHAR, static_cast<unsigned char>(c), 0);
}

void PressKey(classlib::TListView* view, WORD key) {
    view->SetFocus();
    PostMessageA(view->Handle(), WM_KEYDOWN, key, 1);
    PostMessageA(view->Handle(), WM_KEYUP, key, 1 | (3u << 30));
}

struct Typed {
    std::string server, user, password, title, port;
};

// Each box given a text is typed into; the title only when given (entering it may
// fill it), the port last, so that Add comes while the port box has the focus.
void TypeAccount(TMailAccountsPage* page, const Typed& t) {
    if (!t.server.empty()) Type(page->EMCPOP3ServerEdit, t.server);
    if (!t.user.empty()) Type(page->EMCUserIDEdit, t.user);
    if (!t.password.empty()) Type(page->EMCPasswordEdit, t.password);
    if (!t.title.empty()) Type(page->EMCTitleEdit, t.title);
    if (!t.port.empty()) Type(page->EMCPortEdit, t.port);
}

std::vector<std::string> Titles(TMailAccountsPage* page) {
    std::vector<std::string> titles;
    for (int i = 0; i < page->EMCListView->Items().Count(); ++i)
        titles.push_back(page->EMCListView->Items()[i]->Caption());
    return titles;
}

std::vector<bool> Marks(TMailAccountsPage* page) {
    std::vector<bool> marks;
    for (int i = 0; i < page->EMCListView->Items().Count(); ++i)
        marks.push_back(page->EMCListView->Items()[i]->Checked());
    return marks;
}

void Select(TMailAccountsPage* page, int index) { page->EMCListView->Items()[index]->SetSelected(true); }

const char kEmptyAccount[] =
    "Can't add empty email account.\n\nPlease provide all necessary information for your email account\nbefore "
    "add it to the list.";
const char kAlreadyExists[] = "Email account already exists in the list.";

// A 16-bit mono WAV of the samples.
std::string Wav(const std::vector<short>& samples) {
    auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    const std::string data(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
    return "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) +
           u32(22050) + u32(44100) + u16(2) + u16(16) + "data" + u32(static_cast<std::uint32_t>(data.size())) + data;
}

// The bytes of a WAV file's data chunk.
std::string DataChunk(const std::string& wav) {
    for (size_t at = 12; at + 8 <= wav.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, wav.data() + at + 4, 4);
        if (wav.compare(at, 4, "data") == 0) return wav.substr(at + 8, size);
        at += 8 + size + (size & 1);
    }
    return "";
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Add, one row after another on one window: validation in its order, the prompt of
// an empty Add, the port's refusals (also a text that is no number, reached by the
// accelerator without leaving the box, and one past 65535), trimming, the exact
// duplicate and its case variant.
TEST(MailPageTest, AddingAccounts) {
    MailWindow w;
    TMainForm* form = w.Open();
    TMailAccountsPage* page = form->Page<TMailAccountsPage>();
    const struct {
        const char* name;
        Typed typed;
        const char* box;            // the text of the one box, "" for none
        classlib::TEdit* TMailAccountsPage::*focus;  // where the focus ends (null: not checked)
        int count;                  // accounts in the list after
    } rows[] = {
        {"blanks only", {"  ", " ", "  ", "   ", ""}, kEmptyAccount, &TMailAccountsPage::EMCPOP3ServerEdit, 0},
        {"only the port", {"", "", "", "", "995"}, kEmptyAccount, &TMailAccountsPage::EMCPOP3ServerEdit, 0},
        {"'>' in the title", {"pop.a", "me", "pw", "a>b", "110"}, "You can not use '<' or '>' in all these fields.",
         nullptr, 0},
        {"'<' before a missing server", {"", "me", "pw", "<t", ""}, "You can not use '<' or '>' in all these fields.",
         nullptr, 0},
        {"no server", {"", "me", "pw", "t", ""}, "POP3 server is missing.", &TMailAccountsPage::EMCPOP3ServerEdit, 0},
        {"no user", {"pop.a", "", "pw", "t", ""}, "User ID is missing.", &TMailAccountsPage::EMCUserIDEdit, 0},
        {"no password", {"pop.a", "me", " ", "t", ""}, "Password is missing.", &TMailAccountsPage::EMCPasswordEdit, 0},
        {"no title", {"pop.a", "me", "pw", "", ""}, "Title is missing.", &TMailAccountsPage::EMCTitleEdit, 0},
        {"port 0", {"pop.a", "me", "pw", "t", "0"}, "Invalid port number.", &TMailAccountsPage::EMCPortEdit, 0},
        {"port -5", {"pop.a", "me", "pw", "t", "-5"}, "Invalid port number.", &TMailAccountsPage::EMCPortEdit, 0},
        {"port abc by Alt+A", {"pop.a", "me", "pw", "t", "abc"}, "Invalid port number.", &TMailAccountsPage::EMCPortEdit, 0},
        {"port 65536", {"pop.a", "me", "pw", "t", "65536"}, "Invalid port number.", &TMailAccountsPage::EMCPortEdit, 0},
        {"trimmed", {" pop.a ", " me ", " p w ", " Home ", "65535"}, "", &TMailAccountsPage::EMCPOP3ServerEdit, 1},
        {"exact duplicate", {"pop.a", "me", "p w", "Home", "65535"}, kAlreadyExists, nullptr, 1},
        {"other port", {"pop.a", "me", "p w", "Home", "110"}, "", &TMailAccountsPage::EMCPOP3ServerEdit, 2},
        {"case variant", {"POP.A", "me", "p w", "Home", "65535"}, "", &TMailAccountsPage::EMCPOP3ServerEdit, 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        page->EMCResetBtnClick(nullptr);
        w.Window().Pump();
        TypeAccount(page, r.typed);
        DialogAnswerer answerer({"OK"});
        page->EMCAddBtn->Click();
        w.Window().Pump();
        ASSERT_EQ(r.box[0] ? 1u : 0u, answerer.Count());
        if (r.box[0]) { EXPECT_EQ(0u, answerer.Dialogs()[0].text.find(r.box)) << answerer.Dialogs()[0].text; }
        if (r.focus) { EXPECT_TRUE((page->*r.focus)->Focused()); }
        EXPECT_EQ(r.count, page->EMCListView->Items().Count());
        if (r.box == kEmptyAccount) { EXPECT_EQ("Input POP3 server address here.", page->EMCPOP3ServerEdit->Text()); }
        if (r.box[0] == 0) {
            // Added last, selected, and the boxes ready for the next.
            EXPECT_EQ(r.count - 1, page->EMCListView->Selected()->Index());
            EXPECT_TRUE(page->EMCListView->Items()[r.count - 1]->Checked());
            for (classlib::TEdit* e : {page->EMCPOP3ServerEdit, page->EMCUserIDEdit, page->EMCPasswordEdit,
                                       page->EMCTitleEdit})
                EXPECT_EQ("", e->Text());
            EXPECT_EQ("110", page->EMCPortEdit->Text());
        }
        if (r.box == kAlreadyExists) {
            EXPECT_EQ(0, page->EMCListView->Selected()->Index());
            EXPECT_TRUE(page->EMCResetBtn->Focused());
        }
    }
    page->StoreEmailAccountList();
    ASSERT_EQ(3, form->Files.CurrentAccountSet.Count());
    const CEmailAcntRec& first = *form->Files.CurrentAccountSet.ItemAt(0);
    EXPECT_EQ("Home", first.Title);
    EXPECT_EQ("pop.a", first.POP3Server);
    EXPECT_EQ("me", first.UserID);
    EXPECT_TRUE(first.Password == "p w");
    EXPECT_EQ(65535, first.Port);
    EXPECT_TRUE(first.Enabled);
    EXPECT_EQ("POP.A", form->Files.CurrentAccountSet.ItemAt(2)->POP3Server);
}

// The port box left holding letters: the box and "110"; holding 0: kept here. The
// title box entered empty takes "user - server", all selected; a title holding a
// blank is left alone.
TEST(MailPageTest, PortAndTitleBoxes) {
    MailWindow w;
    TMainForm* form = w.Open();
    TMailAccountsPage* page = form->Page<TMailAccountsPage>();
    const struct {
        const char* typed;
        const char* after;
        size_t boxes;
    } ports[] = {{"abc", "110", 1}, {"0", "0", 0}, {"12x", "110", 1}, {"995", "995", 0}};
    for (const auto& p : ports) {
        SCOPED_TRACE(p.typed);
        Type(page->EMCPortEdit, p.typed);
        DialogAnswerer answerer({"OK"});
        page->EMCPOP3ServerEdit->SetFocus();
        w.Window().Pump(100);
        ASSERT_EQ(p.boxes, answerer.Count());
        if (p.boxes) { EXPECT_EQ("Invalid input, please try again.", answerer.Dialogs()[0].text); }
        EXPECT_EQ(p.after, page->EMCPortEdit->Text());
        EXPECT_EQ(p.boxes == 1, page->EMCPortEdit->Focused());
    }

    Type(page->EMCPOP3ServerEdit, " pop.b ");
    Type(page->EMCUserIDEdit, "me");
    page->EMCTitleEdit->SetFocus();
    w.Window().Pump();
    EXPECT_EQ("me - pop.b", page->EMCTitleEdit->Text());
    DWORD start = 0, end = 0;
    SendMessageA(page->EMCTitleEdit->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(0u, start);
    EXPECT_EQ(10u, end);
    Type(page->EMCTitleEdit, " ");
    page->EMCUserIDEdit->SetFocus();
    page->EMCTitleEdit->SetFocus();
    w.Window().Pump();
    EXPECT_EQ(" ", page->EMCTitleEdit->Text());
    page->EMCTitleEdit->SetText("");
    page->EMCUserIDEdit->SetText(" ");
    page->EMCUserIDEdit->SetFocus();
    page->EMCTitleEdit->SetFocus();
    w.Window().Pump();
    EXPECT_EQ("", page->EMCTitleEdit->Text());
}

// Selection shows an account; Up and Down carry the marks along; a sort changes
// the stored order; Modify asks for a change first, keeps the mark, and emptied
// boxes ask and remove; Remove's reminder shows once; removing the last selects the
// new last, removing the only one empties the boxes.
TEST(MailPageTest, ChangingTheList) {
    MailWindow w({CEmailAcntRec("Bravo", "pop.b", "b", "pb", 110, true),
                  CEmailAcntRec("Alpha", "pop.a", "a", "pa", 995, false),
                  CEmailAcntRec("Charlie", "pop.c", "c", "pc", 110, true)});
    TMainForm* form = w.Open();
    TMailAccountsPage* page = form->Page<TMailAccountsPage>();
    EXPECT_EQ((std::vector<std::string>{"Bravo", "Alpha", "Charlie"}), Titles(page));
    EXPECT_EQ((std::vector<bool>{true, false, true}), Marks(page));
    EXPECT_EQ(0, page->EMCListView->Selected()->Index());
    EXPECT_EQ("pop.b", page->EMCPOP3ServerEdit->Text());
    EXPECT_TRUE(page->EMCPasswordEdit->Text() == "pb");
    Select(page, 1);
    EXPECT_EQ("995", page->EMCPortEdit->Text());
    EXPECT_EQ("Alpha", page->EMCTitleEdit->Text());

    {
        DialogAnswerer answerer({"OK"});
        page->EMCModifyBtn->Click();
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ(0u, answerer.Dialogs()[0].text.find("Please modify current email account above first"));
    }
    page->EMCUpBtn->Click();
    EXPECT_EQ((std::vector<std::string>{"Alpha", "Bravo", "Charlie"}), Titles(page));
    EXPECT_EQ((std::vector<bool>{false, true, true}), Marks(page));
    page->EMCUpBtn->Click();  // already first
    EXPECT_EQ((std::vector<std::string>{"Alpha", "Bravo", "Charlie"}), Titles(page));
    Select(page, 2);
    page->EMCDownBtn->Click();  // already last
    EXPECT_EQ(2, page->EMCListView->Selected()->Index());

    // A header click sorts by that column, down by the second click; the order stored.
    page->EMCListView->OnColumnClick(page->EMCListView, page->EMCListView->Column(0));
    page->EMCListView->OnColumnClick(page->EMCListView, page->EMCListView->Column(0));
    EXPECT_EQ((std::vector<std::string>{"Charlie", "Bravo", "Alpha"}), Titles(page));
    EXPECT_EQ((std::vector<bool>{true, true, false}), Marks(page));
    page->StoreEmailAccountList();
    ASSERT_EQ(3, form->Files.CurrentAccountSet.Count());
    EXPECT_EQ("Charlie", form->Files.CurrentAccountSet.ItemAt(0)->Title);
    EXPECT_FALSE(form->Files.CurrentAccountSet.ItemAt(2)->Enabled);

    // Modify of the unchecked one: values trimmed, the mark kept, no duplicate check.
    Select(page, 2);
    Type(page->EMCTitleEdit, " Bravo ");
    Type(page->EMCPortEdit, "110");
    Type(page->EMCPOP3ServerEdit, "pop.b");
    Type(page->EMCUserIDEdit, "b");
    Type(page->EMCPasswordEdit, "pb");
    page->EMCModifyBtn->Click();
    EXPECT_EQ((std::vector<std::string>{"Charlie", "Bravo", "Bravo"}), Titles(page));
    EXPECT_EQ("pop.b", page->EMCListView->Items()[2]->SubItem(0));
    EXPECT_FALSE(page->EMCListView->Items()[2]->Checked());
    EXPECT_EQ("Bravo", page->EMCTitleEdit->Text());
    EXPECT_FALSE(page->EMCTitleEdit->Modified());

    // Remove with the reminder (Cancel: kept), then without it.
    {
        DialogAnswerer answerer({"Cancel"});
        page->EMCRemoveBtn->Click();
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ("Remove current selected email account from the list?\n\n(This reminder will show only once)",
                  answerer.Dialogs()[0].text);
    }
    EXPECT_EQ(3, page->EMCListView->Items().Count());
    {
        DialogAnswerer answerer({"OK"});
        page->EMCRemoveBtn->Click();
        EXPECT_EQ(0u, answerer.Count());
    }
    EXPECT_EQ((std::vector<std::string>{"Charlie", "Bravo"}), Titles(page));
    EXPECT_EQ(1, page->EMCListView->Selected()->Index());  // the new last
    EXPECT_EQ("Bravo", page->EMCTitleEdit->Text());

    // Modify of emptied boxes: the question; No keeps, Yes removes.
    for (const char* answer : {"No", "Yes"}) {
        SCOPED_TRACE(answer);
        for (classlib::TEdit* e :
             {page->EMCPOP3ServerEdit, page->EMCUserIDEdit, page->EMCPasswordEdit, page->EMCTitleEdit})
            Type(e, "");
        DialogAnswerer answerer({answer});
        page->EMCModifyBtn->Click();
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ(0u, answerer.Dialogs()[0].text.find("You inputed nothing, and this \"Modify\" operation"));
        EXPECT_TRUE(page->EMCPOP3ServerEdit->Focused());
    }
    EXPECT_EQ((std::vector<std::string>{"Charlie"}), Titles(page));
    // Insert in the list acts as Reset, Delete as Remove.
    PressKey(page->EMCListView, VK_INSERT);
    w.Window().Pump();
    EXPECT_EQ("", page->EMCTitleEdit->Text());
    EXPECT_TRUE(page->EMCPOP3ServerEdit->Focused());
    EXPECT_EQ(0, page->EMCListView->Selected()->Index());
    PressKey(page->EMCListView, VK_DELETE);
    w.Window().Pump();
    EXPECT_EQ(0, page->EMCListView->Items().Count());
    EXPECT_EQ("", page->EMCPOP3ServerEdit->Text());
    EXPECT_EQ("110", page->EMCPortEdit->Text());
    w.Window().Pump();
    EXPECT_EQ(nullptr, page->EMCListView->Selected());
}

// The password: scrambled in the file ("QVX01" and a group of three per character)
// and read back; a stored one longer than the box takes survives a Modify of the
// title; no column, box caption or hint of the page holds it. Passwords are
// compared without printing them.
TEST(MailPageTest, PasswordsStayHidden) {
    const std::string longPassword = "L0ng-stored-password-of-30-chr";
    ASSERT_EQ(30u, longPassword.size());
    MailWindow w({CEmailAcntRec("Long", "pop.l", "l", longPassword, 110, true)});
    TMainForm* form = w.Open();
    TMailAccountsPage* page = form->Page<TMailAccountsPage>();
    EXPECT_EQ('*', page->EMCPasswordEdit->PasswordChar());
    EXPECT_TRUE(page->EMCPasswordEdit->Text() == longPassword);
    Type(page->EMCTitleEdit, "Longer");
    page->EMCModifyBtn->Click();

    const std::string password = "Pl41n Secret";
    TypeAccount(page, {"pop.s", "s", password, "Short", ""});
    page->EMCAddBtn->Click();
    ASSERT_EQ(2, page->EMCListView->Items().Count());
    std::vector<const classlib::TControl*> pending = {form->TabSheet_EMailCHK};
    while (!pending.empty()) {
        const classlib::TControl* c = pending.back();
        pending.pop_back();
        EXPECT_EQ(std::string::npos, c->Hint().find(password));
        EXPECT_EQ(std::string::npos, c->Caption().find(password));
        if (c != page->EMCPasswordEdit) {
            char text[256] = "";
            if (c->Handle()) GetWindowTextA(c->Handle(), text, sizeof text);
            EXPECT_EQ(std::string::npos, std::string(text).find(password));
        }
        for (int i = 0; i < c->ControlCount(); ++i) pending.push_back(c->Controls(i));
    }
    for (int i = 0; i < page->EMCListView->Items().Count(); ++i) {
        const classlib::TListItem* item = page->EMCListView->Items()[i];
        EXPECT_EQ(std::string::npos, item->Caption().find(password));
        for (int s = 0; s < page->EMCListView->ColumnCount() - 1; ++s)
            EXPECT_EQ(std::string::npos, item->SubItem(s).find(password));
    }

    form->SaveAndExitBtn->Click();
    ASSERT_TRUE(w.Window().Ended());
    const std::string file = w.Install().Read("config\\EmlAcnts.xml");
    EXPECT_EQ(std::string::npos, file.find(password));
    EXPECT_EQ(std::string::npos, file.find("Secret"));
    EXPECT_EQ(std::string::npos, file.find(longPassword));
    CEmailAcntSet back;
    ASSERT_TRUE(back.LoadFromXMLFile(w.Install().Config() + "EmlAcnts.xml"));
    ASSERT_EQ(2, back.Count());
    EXPECT_EQ("Longer", back.ItemAt(0)->Title);
    EXPECT_TRUE(back.ItemAt(0)->Password == longPassword);
    EXPECT_TRUE(back.ItemAt(1)->Password == password);
    // Each password stored as the tag and one group of three per character.
    for (const std::string* p : {&longPassword, &password}) {
        CEmailAcntSet one;
        one.Add(CEmailAcntRec("t", "s", "u", *p, 110, true));
        const std::string xml = one.SaveToXMLString();
        const size_t at = xml.find("<Password>QVX01");
        ASSERT_NE(std::string::npos, at);
        EXPECT_NE(std::string::npos, file.find(xml.substr(at, xml.find("</Password>") - at)));
        EXPECT_EQ(std::strlen("<Password>QVX01") + p->size() * 3, xml.find("</Password>") - at);
    }
}

// Another program reads the password box as any program can read an edit (its
// length, text and window text, after trying to take the mask off): it gets nothing,
// for a stored password shown at the start and for one being typed, and so does
// another thread of this process (its first line too); the box stays masked, the
// page still reads it, and the server box beside it answers the same readers in full.
TEST(MailPageTest, PasswordBoxAnswersNoOtherThreadOrProcess) {
    const std::string stored = "St0red-secret", typed = "Typ3d secret";
    MailWindow w({CEmailAcntRec("Home", "pop.home", "me", stored, 110, true)});
    TMainForm* form = w.Open();
    TMailAccountsPage* page = form->Page<TMailAccountsPage>();
    testsupport::ScratchDir scratch;
    auto readFromOutside = [&](classlib::TEdit* edit) {
        const std::string out = scratch.File("read.txt");
        testsupport::ChildProcess reader = testsupport::ChildProcess::Start(
            testsupport::Quote(testsupport::ProgramPath("text_reader.exe")) + " " +
            std::to_string(reinterpret_cast<INT_PTR>(edit->Handle())) + " " + testsupport::Quote(out));
        EXPECT_TRUE(reader.WaitPumping(30000));
        EXPECT_EQ(0u, reader.ExitCode());
        return classlib::ReadFileBytes(out);
    };
    auto readFromThread = [&](classlib::TEdit* edit) {
        std::string seen;
        std::atomic<bool> done{false};
        std::thread other([&] {
            char text[256] = "", line[256] = "";
            DWORD_PTR length = 0, copied = 0, lineCopied = 0;
            SendMessageTimeoutA(edit->Handle(), WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 10000, &length);
            SendMessageTimeoutA(edit->Handle(), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                                10000, &copied);
            // Here and not from the other process, where Wine's reply to it can take
            // the box's process down.
            *reinterpret_cast<WORD*>(line) = sizeof line - 1;
            SendMessageTimeoutA(edit->Handle(), EM_GETLINE, 0, reinterpret_cast<LPARAM>(line), SMTO_NORMAL, 10000,
                                &lineCopied);
            line[lineCopied < sizeof line ? lineCopied : 0] = '\0';
            seen = "length=" + std::to_string(length) + "\ntext=" + text + "\nline=" + line + "\n";
            done = true;
        });
        testsupport::PumpUntil([&] { return done.load(); }, 20000);
        other.join();
        return seen;
    };
    const struct {
        const char* when;
        std::string password;
        bool type;
    } rows[] = {{"stored, shown at the start", stored, false}, {"while typed", typed, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.when);
        if (r.type) Type(page->EMCPasswordEdit, r.password);
        ASSERT_TRUE(page->EMCPasswordEdit->Text() == r.password);
        EXPECT_EQ("length=0\ntext=\nwindow=\n", readFromOutside(page->EMCPasswordEdit));
        EXPECT_EQ("length=0\ntext=\nline=\n", readFromThread(page->EMCPasswordEdit));
        EXPECT_EQ('*', static_cast<char>(SendMessageA(page->EMCPasswordEdit->Handle(), EM_GETPASSWORDCHAR, 0, 0)));
        EXPECT_TRUE(page->EMCPasswordEdit->Text() == r.password);
    }
    // The reader works: a plain box tells it its text (its window text, as Wine's
    // edit keeps none apart, reads empty from outside either way).
    EXPECT_EQ(0u, readFromOutside(page->EMCPOP3ServerEdit).find("length=8\ntext=pop.home\n"));
    EXPECT_EQ("length=8\ntext=pop.home\nline=pop.home\n", readFromThread(page->EMCPOP3ServerEdit));
    // What the page does with it is unchanged: Modify keeps the typed password.
    page->EMCModifyBtn->Click();
    const auto* record = static_cast<const CEmailAcntRec*>(page->EMCListView->Selected()->Data());
    EXPECT_TRUE(record->Password == typed);
}

namespace {

// The visible edit boxes of a window of another program, in the order they were made.
std::vector<HWND> VisibleEdits(HWND root) {
    std::vector<HWND> edits;
    EnumChildWindows(
        root,
        [](HWND w, LPARAM p) -> BOOL {
            if (IsWindowVisible(w) && outsidewindow::ClassOf(w) == "Edit")
                reinterpret_cast<std::vector<HWND>*>(p)->push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&edits));
    return edits;
}

// Where a box's text stands on the screen as the X server shows it, in the box's own
// coordinates: the columns and rows whose pixels stand out from the box's
// background. Empty (left > right) when nothing does.
RECT InkOnScreen(HWND box) {
    RECT r{};
    GetWindowRect(box, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(memory, picture);
    BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    // Inside the border, where only the background and the text are.
    const int border = 3;
    const COLORREF background = GetPixel(memory, w - border - 1, h / 2);
    const auto differs = [&](COLORREF c) {
        return std::abs(GetRValue(c) - GetRValue(background)) + std::abs(GetGValue(c) - GetGValue(background)) +
                   std::abs(GetBValue(c) - GetBValue(background)) > 150;
    };
    RECT ink{w, h, -1, -1};
    for (int y = border; y < h - border; ++y)
        for (int x = border; x < w - border; ++x)
            if (differs(GetPixel(memory, x, y))) {
                ink.left = std::min<LONG>(ink.left, x);
                ink.right = std::max<LONG>(ink.right, x);
                ink.top = std::min<LONG>(ink.top, y);
                ink.bottom = std::max<LONG>(ink.bottom, y);
            }
    SelectObject(memory, old);
    DeleteObject(picture);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ink;
}

std::string Describe(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

void PressKeys(WORD key, int times) {
    for (int i = 0; i < times; ++i)
        for (DWORD flags : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = key;
            input.ki.dwFlags = flags;
            SendInput(1, &input, sizeof input);
        }
}

}  // namespace

// zelvocfg itself, its Mail page first made inside a click that this test sends as
// a screen reader or an automation tool does (the box's own masking then runs inside
// a message sent from another program): the password box is masked, tells this
// program nothing, and the screen shows its stored and its typed password as
// asterisks, drawn as the user box beside it draws the asterisks it holds as text.
TEST(MailPageProgramTest, APageMadeInsideAnotherProgramsClickMasksThePassword) {
    testsupport::SettingsWindow window;  // the guards: install path, shortcut in place
    const std::string program = window.Install().CopyProgram("zelvocfg.exe");
    ASSERT_FALSE(program.empty());
    const std::string password = "MWMWMWMWMW";
    CEmailAcntSet accounts;
    accounts.Add(CEmailAcntRec("******", "pop.home", "**********", password, 110, true));
    ASSERT_TRUE(accounts.SaveToXMLFile(window.Install().Config() + "EmlAcnts.xml"));
    // An image in the list: the window's hint on how to add some stays away.
    ASSERT_TRUE(window.Install().Write("images\\a.bmp", testsupport::BmpBytes(8, 8)));
    CImageSet images;
    images.Add(CImageRec("images\\a.bmp"));
    ASSERT_TRUE(images.SaveToXMLFile(window.Install().Config() + "Default.ims"));
    testsupport::ChildProcess child = testsupport::ChildProcess::Start(testsupport::Quote(program), window.Install().Path());
    ASSERT_TRUE(child.Started());
    const HWND form = testsupport::WaitForWindow("Zelvo! config", 30000);
    ASSERT_NE(nullptr, form);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return IsWindowVisible(form) != 0; }, 30000));

    POINT at;
    const HWND buttons = outsidewindow::PageButtonTarget(form, 3, at);
    ASSERT_NE(nullptr, buttons);
    const LPARAM where = MAKELPARAM(at.x, at.y);
    DWORD_PTR answer = 0;
    for (const auto& m : {std::make_pair(WM_MOUSEMOVE, 0), std::make_pair(WM_LBUTTONDOWN, MK_LBUTTON),
                          std::make_pair(WM_LBUTTONUP, 0)})
        ASSERT_NE(0, SendMessageTimeoutA(buttons, m.first, static_cast<WPARAM>(m.second), where, SMTO_NORMAL, 30000,
                                         &answer));
    ASSERT_EQ("EMail Checker", outsidewindow::TextOf(outsidewindow::TitleOf(form)));
    // Server, user, title, password: the password box right of the title box, under
    // the user box.
    // Read row by row, left to right, whatever order the boxes were made in.
    std::vector<HWND> edits = VisibleEdits(form);
    ASSERT_EQ(4u, edits.size());
    const auto place = [](HWND w) {
        RECT r{};
        GetWindowRect(w, &r);
        return std::make_pair(r.top, r.left);
    };
    std::sort(edits.begin(), edits.end(), [&](HWND a, HWND b) { return place(a) < place(b); });
    const HWND user = edits[1], title = edits[2], box = edits[3];
    RECT userAt{}, titleAt{}, boxAt{};
    GetWindowRect(user, &userAt);
    GetWindowRect(title, &titleAt);
    GetWindowRect(box, &boxAt);
    ASSERT_EQ(userAt.left, boxAt.left);
    ASSERT_EQ(titleAt.top, boxAt.top);

    EXPECT_NE(0, GetWindowLongA(box, GWL_STYLE) & ES_PASSWORD);
    const auto passwordChar = [&] {
        DWORD_PTR c = 0;
        EXPECT_NE(0, SendMessageTimeoutA(box, EM_GETPASSWORDCHAR, 0, 0, SMTO_NORMAL, 10000, &c));
        return static_cast<char>(c);
    };
    EXPECT_EQ('*', passwordChar());
    const auto readFromHere = [&] {
        char text[64] = "";
        DWORD_PTR length = 99, copied = 0;
        PostMessageA(box, EM_SETPASSWORDCHAR, 0, 0);
        SendMessageTimeoutA(box, EM_SETPASSWORDCHAR, 0, 0, SMTO_NORMAL, 10000, &answer);
        SendMessageTimeoutA(box, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 10000, &length);
        SendMessageTimeoutA(box, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 10000, &copied);
        return "length=" + std::to_string(length) + " text=" + text;
    };
    EXPECT_EQ("length=0 text=", readFromHere());
    EXPECT_EQ('*', passwordChar());

    // The ten stored characters show as the user box's ten asterisks do, once both
    // are painted.
    RECT ten{}, stored{};
    EXPECT_TRUE(testsupport::PumpUntil(
        [&] {
            ten = InkOnScreen(user);
            stored = InkOnScreen(box);
            return ten.right >= 0 && Describe(ten) == Describe(stored);
        },
        10000))
        << "the box's ink " << Describe(stored) << ", ten asterisks " << Describe(ten);

    // Typed into from the keyboard: four characters taken back leave six, which show
    // as the title box's six asterisks (the caret after them, as high as the line,
    // may add a column). The window is made active first, as its activation puts
    // back the focus it last had, and the box takes the focus from a click.
    const DWORD thread = GetWindowThreadProcessId(form, nullptr);
    const auto focusOf = [thread] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(thread, &info) ? std::make_pair(info.hwndActive, info.hwndFocus)
                                               : std::make_pair(HWND{}, HWND{});
    };
    SetForegroundWindow(form);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return focusOf().first == form; }, 10000));
    const LPARAM end = MAKELPARAM(boxAt.right - boxAt.left - 8, (boxAt.bottom - boxAt.top) / 2);
    PostMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, end);
    PostMessageA(box, WM_LBUTTONUP, 0, end);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return focusOf().second == box; }, 10000));
    PressKeys(VK_BACK, 4);
    const RECT six = InkOnScreen(title);
    ASSERT_LT(six.right, ten.right);
    RECT typed{};
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] {
            typed = InkOnScreen(box);
            return typed.right <= six.right + 2;
        },
        10000))
        << "the box's ink " << Describe(typed) << ", six asterisks " << Describe(six);
    EXPECT_EQ(six.left, typed.left);
    EXPECT_GE(typed.right, six.right);
    DWORD_PTR modified = 0;
    EXPECT_NE(0, SendMessageTimeoutA(box, EM_GETMODIFY, 0, 0, SMTO_NORMAL, 10000, &modified));
    EXPECT_NE(0u, modified);
    EXPECT_EQ("length=0 text=", readFromHere());
    EXPECT_NE(0, GetWindowLongA(box, GWL_STYLE) & ES_PASSWORD);

    PostMessageA(form, WM_CLOSE, 0, 0);
    EXPECT_TRUE(child.Wait(30000));
}

// An account file holding texts far over the boxes' limits (a megabyte): each box
// shows the first of its text up to its limit, the rows say they are cut, and the
// account goes back whole, also through a Modify of another box.
TEST(MailPageTest, LongTextsFromTheFileShowCutAndGoBackWhole) {
    const std::string title(1 << 20, 't'), server(200000, 's'), user(5000, 'u'), password(3000, 'w');
    MailWindow w({CEmailAcntRec(title, server, user, password, 110, true)});
    TMainForm* form = w.Open();
    TMailAccountsPage* page = form->Page<TMailAccountsPage>();
    const struct {
        classlib::TEdit* edit;
        int limit;
        const std::string& whole;
    } boxes[] = {{page->EMCTitleEdit, kAccountTitleLimit, title},
                 {page->EMCPOP3ServerEdit, kAccountServerLimit, server},
                 {page->EMCUserIDEdit, kAccountUserLimit, user},
                 {page->EMCPasswordEdit, kAccountPasswordLimit, password}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.limit);
        EXPECT_EQ(b.limit, GetWindowTextLengthA(b.edit->Handle()));
        EXPECT_TRUE(b.edit->ShowsCut());
        EXPECT_TRUE(b.edit->Text() == b.whole);
    }
    const classlib::TListItem* row = page->EMCListView->Items()[0];
    EXPECT_EQ("[1048576 characters, cut] " + title.substr(0, kAccountTitleLimit), row->Caption());
    EXPECT_EQ("[200000 characters, cut] " + server.substr(0, kAccountServerLimit), row->SubItem(0));
    EXPECT_EQ("[5000 characters, cut] " + user.substr(0, kAccountUserLimit), row->SubItem(1));

    Type(page->EMCPortEdit, "995");
    page->EMCModifyBtn->Click();
    form->SaveAndExitBtn->Click();
    ASSERT_TRUE(w.Window().Ended());
    CEmailAcntSet back;
    ASSERT_TRUE(back.LoadFromXMLFile(w.Install().Config() + "EmlAcnts.xml"));
    ASSERT_EQ(1, back.Count());
    const CEmailAcntRec& a = *back.ItemAt(0);
    EXPECT_TRUE(a.Title == title && a.POP3Server == server && a.UserID == user && a.Password == password);
    EXPECT_EQ(995, a.Port);
}

// The options: a file's values shown and stored (a time-out of 5 shows 30 and goes
// back as 30), the time-out box held in 30..900, the method hiding the actions
// while keeping them, the enabling of the program and sound controls.
TEST(MailPageTest, CheckOptions) {
    MailWindow w;
    CEmailChkOptions stored;
    stored.TimeOut = 5;
    stored.CheckMethod.Value = CEmailChkMethod::emNoCheckAct;
    stored.SpecifiedProgram = "notepad.exe";
    stored.SoundName = "Other";
    stored.EnableLaunchDefaultEmailClient = false;
    stored.EnableLaunchSpecifiedProgram = true;
    stored.EnablePlaySound = false;
    stored.EnablePopupMessageDialog = true;
    ASSERT_TRUE(stored.SaveToXMLFile(w.Install().Config() + "EmlChkOpts.xml"));
    ASSERT_TRUE(w.Install().Write("sound\\Other.wav", Wav({1, 2, 3})));
    ASSERT_TRUE(w.Install().Write("sound\\YouHaveMail.wav", Wav({4, 5, 6})));
    TMainForm* form = w.Open();
    w.Window().TurnTo(3, 1);
    TMailOptionsPage* opts = form->Page<TMailOptionsPage>();
    EXPECT_EQ(30, opts->EMCOptTimeOutUD->Position());
    EXPECT_EQ("30", opts->EMCOptTimeOutEdit->Text());
    EXPECT_EQ(0, opts->EMCOptMethodOfCheckGB->ItemIndex());
    EXPECT_FALSE(opts->EMCOptActionsGB->Visible());
    EXPECT_FALSE(opts->EMCOptLaunchEmailClientCB->Checked());
    EXPECT_TRUE(opts->EMCOptLaunchSpecifiedProgramCB->Checked());
    EXPECT_TRUE(opts->EMCOptSpecifiedProgramEdit->Enabled());
    EXPECT_TRUE(opts->EMCOptBrowseSpecifiedProgramBtn->Enabled());
    EXPECT_FALSE(opts->EMCOptPlaySoundCB->Checked());
    for (const classlib::TControl* c : std::initializer_list<const classlib::TControl*>{
             opts->EMCOptSoundPrevBtn, opts->EMCOptSoundCB, opts->EMCOptSoundNextBtn, opts->EMCOptPlaySoundBtn})
        EXPECT_FALSE(c->Enabled());
    EXPECT_TRUE(opts->EMCOptPopUpMessageDialogCB->Checked());
    EXPECT_EQ("notepad.exe", opts->EMCOptSpecifiedProgramEdit->Text());
    EXPECT_EQ("Other", opts->EMCOptSoundCB->Text());

    opts->EMCOptMethodOfCheckGB->SetItemIndex(1);
    EXPECT_TRUE(opts->EMCOptActionsGB->Visible());
    opts->EMCOptPlaySoundCB->SetChecked(true);
    EXPECT_TRUE(opts->EMCOptPlaySoundBtn->Enabled());
    opts->EMCOptLaunchSpecifiedProgramCB->SetChecked(false);
    EXPECT_FALSE(opts->EMCOptSpecifiedProgramEdit->Enabled());
    opts->EMCOptMethodOfCheckGB->SetItemIndex(0);
    EXPECT_FALSE(opts->EMCOptActionsGB->Visible());

    const struct {
        const char* typed;
        const char* shown;
        size_t boxes;
    } rows[] = {{"10", "30", 0}, {"999", "900", 0}, {"x", "30", 1}, {"45", "45", 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        opts->EMCOptTimeOutEdit->SetFocus();
        SetWindowTextA(opts->EMCOptTimeOutEdit->Handle(), r.typed);
        DialogAnswerer answerer({"OK"});
        opts->EMCOptResetToDefaultBtn->SetFocus();  // leaving the box (the actions are hidden)
        w.Window().Pump(100);
        EXPECT_EQ(r.boxes, answerer.Count());
        EXPECT_EQ(r.shown, opts->EMCOptTimeOutEdit->Text());
    }

    form->SaveAndExitBtn->Click();
    ASSERT_TRUE(w.Window().Ended());
    CEmailChkOptions back;
    ASSERT_TRUE(back.LoadFromXMLFile(w.Install().Config() + "EmlChkOpts.xml"));
    CEmailChkOptions expected;
    expected.Assign(stored);
    expected.TimeOut = 45;
    expected.EnableLaunchSpecifiedProgram = false;
    expected.EnablePlaySound = true;
    EXPECT_EQ(expected.SaveToXMLString(), back.SaveToXMLString());
}

// Nothing touched: a time-out of 5 is written back as 30; with no sound file at all
// the sound's name stays as it was. The same whether the options tab was shown or
// never turned to.
TEST(MailPageTest, UntouchedOptionsAreSavedAsShown) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "tab shown" : "tab never shown");
        MailWindow w;
        CEmailChkOptions stored;
        stored.TimeOut = 5;
        stored.SoundName = "Chime";
        ASSERT_TRUE(stored.SaveToXMLFile(w.Install().Config() + "EmlChkOpts.xml"));
        TMainForm* form = w.Open();
        if (shown) {
            w.Window().TurnTo(3, 1);
            EXPECT_EQ(0, form->Page<TMailOptionsPage>()->EMCOptSoundCB->Count());
        }
        form->SaveAndExitBtn->Click();
        ASSERT_TRUE(w.Window().Ended());
        CEmailChkOptions back;
        ASSERT_TRUE(back.LoadFromXMLFile(w.Install().Config() + "EmlChkOpts.xml"));
        EXPECT_EQ(30, back.TimeOut);
        EXPECT_EQ("Chime", back.SoundName);
    }
}

// The program by the real file dialog: a path with a blank is quoted (the launcher
// runs it as a command line), one without stays as chosen; Cancel changes nothing.
TEST(MailPageTest, BrowsingForTheProgram) {
    MailWindow w;
    ASSERT_TRUE(w.Install().Write("Program Files\\Mail Tool\\tool.exe", "MZ"));
    ASSERT_TRUE(w.Install().Write("bin\\tool.exe", "MZ"));
    TMainForm* form = w.Open();
    w.Window().TurnTo(3, 1);
    TMailOptionsPage* opts = form->Page<TMailOptionsPage>();
    const std::string spaced = w.Install().File("Program Files\\Mail Tool\\tool.exe");
    const std::string plain = w.Install().File("bin\\tool.exe");
    const struct {
        DialogAnswer answer;
        std::string after;
    } rows[] = {{DialogAnswer::Typing(spaced, "Open"), "\"" + spaced + "\""},
                {DialogAnswer("Cancel"), "\"" + spaced + "\""},
                {DialogAnswer::Typing(plain, "Open"), plain}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.after);
        DialogAnswerer answerer({r.answer});
        opts->EMCOptBrowseSpecifiedProgramBtnClick(nullptr);
        EXPECT_EQ(1u, answerer.Count());
        EXPECT_EQ(r.after, opts->EMCOptSpecifiedProgramEdit->Text());
    }
}

namespace {

// The arrival sound's calls, heard through the seam.
class SoundSeam {
public:
    SoundSeam() {
        SetSoundPlayerForTesting([this](const std::string& file, unsigned flags) { played.push_back({file, flags}); });
    }
    ~SoundSeam() { SetSoundPlayerForTesting(nullptr); }
    std::vector<std::pair<std::string, unsigned>> played;
};

}  // namespace

// Loading, a reset and "Play a sound." off play nothing; Play, Previous and Next
// (wrapping) and a choice in the box each play the sound once, as a file and
// asynchronously.
TEST(MailPageTest, TheArrivalSoundThroughTheSeam) {
    SoundSeam seam;
    MailWindow w;
    for (const char* name : {"Bell", "Chime", "YouHaveMail"})
        ASSERT_TRUE(w.Install().Write(std::string("sound\\") + name + ".wav", Wav({1, 2, 3})));
    TMainForm* form = w.Open();
    w.Window().TurnTo(3, 1);
    TMailOptionsPage* opts = form->Page<TMailOptionsPage>();
    EXPECT_TRUE(seam.played.empty());
    const std::string folder = w.Install().File("sound\\");
    const struct {
        const char* step;
        std::function<void()> act;
        const char* sound;  // "" for none
    } rows[] = {
        {"Play", [&] { opts->EMCOptPlaySoundBtn->Click(); }, "YouHaveMail"},
        {"Next from the last", [&] { opts->EMCOptSoundNextBtn->Click(); }, "Bell"},
        {"Previous from the first", [&] { opts->EMCOptSoundPrevBtn->Click(); }, "YouHaveMail"},
        {"Previous", [&] { opts->EMCOptSoundPrevBtn->Click(); }, "Chime"},
        {"a choice in the box",
         [&] {
             opts->EMCOptSoundCB->SetItemIndex(0);
             SendMessageA(opts->EMCOptActionsGB->Handle(), WM_COMMAND,
                          MAKEWPARAM(GetDlgCtrlID(opts->EMCOptSoundCB->Handle()), CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(opts->EMCOptSoundCB->Handle()));
         },
         "Bell"},
        {"reset to default",
         [&] {
             DialogAnswerer answerer({"Yes"});
             opts->EMCOptResetToDefaultBtn->Click();
             EXPECT_EQ(1u, answerer.Count());
         },
         ""},
        {"sound off, Next", [&] {
             opts->EMCOptPlaySoundCB->SetChecked(false);
             opts->EMCOptSoundNextBtn->Click();
         },
         ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.step);
        seam.played.clear();
        r.act();
        if (!r.sound[0]) {
            EXPECT_TRUE(seam.played.empty());
            continue;
        }
        ASSERT_EQ(1u, seam.played.size());
        EXPECT_EQ(folder + r.sound + ".wav", seam.played[0].first);
        EXPECT_EQ(static_cast<unsigned>(SND_FILENAME | SND_ASYNC), seam.played[0].second);
    }
    EXPECT_EQ("Bell", opts->EMCOptSoundCB->Text());  // Next moved on from the reset's sound, silently
}

// For real, where the test program's sound output is a file (ZELVO_SOUND_SINK_FILE,
// set with the ALSA configuration by the build's test entry): Play sends exactly the
// shipped sound's samples; Next to another sound leaves that one's.
TEST(MailPageTest, TheArrivalSoundIsHeard) {
    const char* sinkVariable = std::getenv("ZELVO_SOUND_SINK_FILE");
    if (!sinkVariable || !*sinkVariable) GTEST_SKIP() << "no sound sink in this run";
    const std::string sink = sinkVariable;
    ASSERT_GT(waveOutGetNumDevs(), 0u) << "the sink gives no sound device";
    MailWindow w;
    ASSERT_TRUE(w.Window().InstallDefaultData());
    std::vector<short> samples(2205);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<short>((i * 997) % 20000) - 10000;
    ASSERT_TRUE(w.Install().Write("sound\\Zed.wav", Wav(samples)));
    TMainForm* form = w.Open();
    w.Window().TurnTo(3, 1);
    TMailOptionsPage* opts = form->Page<TMailOptionsPage>();
    ASSERT_EQ("YouHaveMail", opts->EMCOptSoundCB->Text());
    const struct {
        const char* step;
        std::function<void()> act;
        std::string expected;
    } rows[] = {{"Play", [&] { opts->EMCOptPlaySoundBtn->Click(); },
                 DataChunk(w.Install().Read("sound\\YouHaveMail.wav"))},
                {"Next", [&] { opts->EMCOptSoundNextBtn->Click(); }, DataChunk(Wav(samples))}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.step);
        ASSERT_FALSE(r.expected.empty());
        DeleteFileA(sink.c_str());
        r.act();
        testsupport::PumpUntil([&] { return ReadAll(sink).size() >= r.expected.size(); }, 15000);
        w.Window().Pump(200);  // nothing more comes
        const std::string heard = ReadAll(sink);
        EXPECT_EQ(r.expected.size(), heard.size());
        EXPECT_TRUE(heard == r.expected);
    }
}
