// The Mail page's two tabs. A password is plain only in the list's records and the
// masked box (a password box, which answers no other thread or program): no column,
// hint or other box shows it.
#include "Mailpage.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "Builtinpictures.h"
#include "Columntexts.h"
#include "Dialogs.h"
#include "Emailcheck.h"
#include "Emailchkoptions.h"
#include "Forms.h"
#include "Listkeeper.h"
#include "Optionbindings.h"
#include "Pagecontrols.h"
#include "Pagelayout.h"
#include "Prjenv.h"
#include "Stagelog.h"
#include "Strings.h"
#include "Zelvocfghelper.h"

using classlib::TObject;

namespace {

// The hint the record list shows through SelectFirstHint when an action needs a selected account
// and none is.
const char kSelectAccountHint[] = "Hint:\nPlease select an email account in the list!";
// The port text put back whenever the boxes are cleared, when the port box is left holding no
// number, and when the box is first made.
const char kDefaultPort[] = "110";
constexpr int kHighestPort = 65535;

// Kept for the process's life (put back by ResetRunState).
TRecordList::TRunState state;

CEmailAcntRec* RecordOf(const classlib::TListItem* item) {
    return item ? static_cast<CEmailAcntRec*>(item->Data()) : nullptr;
}

// A port the socket layer can take: a whole number in 1..65535.
bool ReadPort(const std::string& text, int& port) {
    // TryStrToInt rejects non-numbers first; "110" passes, while "0" and "70000" are refused by
    // the range test.
    return classlib::TryStrToInt(text, port) && port > 0 && port <= kHighestPort;
}

// A path the launcher runs as a command line: quoted when a blank would cut it.
std::string AsCommandLine(const std::string& path) {
    // Examples: C:\Apps\x.exe and "C:\My Apps\x.exe" come back as given; C:\My Apps\x.exe comes
    // back wrapped in quotes.
    if (path.find(' ') == std::string::npos || (path.size() >= 2 && path.front() == '"' && path.back() == '"'))
        return path;
    return "\"" + path + "\"";
}

// The rows of the two tabs' layouts that only this page has: an edit box, a small
// side-arrow button (left or right) and a control made whole by a function of the
// page; each with its handlers bound where it is made.
template <class Page>
struct MailRows {
    using Layout = TPageLayout<Page>;
    using Row = typename Layout::Row;
    using Handler = typename Layout::Handler;
    using Parent = typename Layout::Parent;

    // A row made with no parent function goes straight on the tab sheet; otherwise the function
    // picks the parent from controls already made.
    static classlib::TControl* ParentOf(const Parent& parent, Page& p, classlib::TControl* sheet) {
        return parent ? parent(p, sheet) : sheet;
    }
    // An edit at its place, at most maxLength characters (0: no limit set);
    // setup, when given, finishes it.
    static Row Edit(classlib::TEdit* Page::*slot, Parent parent, TPlace place, int maxLength,
                    std::function<void(classlib::TEdit*)> setup = nullptr, Handler onEnter = nullptr,
                    Handler onExit = nullptr) {
        // The row only stores this function, run when the layout is made; every argument is
        // captured by value, so it outlives the call that built the row.
        return {[=](Page& p, classlib::TControl* sheet) {
            auto* edit = Placed(new classlib::TEdit(ParentOf(parent, p, sheet)), place.left, place.top, place.width,
                                place.height);
            if (maxLength > 0) edit->SetMaxLength(maxLength);
            // setup runs before any handler is bound, so text it sets (the port box's default)
            // fires neither the enter nor the exit handler.
            if (setup) setup(edit);
            if (onEnter) edit->OnEnter = Layout::Bound(p, onEnter);
            if (onExit) edit->OnExit = Layout::Bound(p, onExit);
            // The page's field is filled last, once the box is fully set up, so later rows and
            // handlers reach a finished control.
            p.*slot = edit;
        }};
    }
    static Row SideArrow(classlib::TSpeedButton* Page::*slot, Parent parent, TPlace place, bool left,
                         const std::string& hint, Handler onClick = nullptr, bool toggle = false) {
        return {[=](Page& p, classlib::TControl* sheet) {
            auto* button = Placed(new classlib::TSpeedButton(ParentOf(parent, p, sheet)), place.left, place.top,
                                  place.width, place.height);
            classlib::TBitmap glyph;
            builtinpictures::DrawSideArrowGlyph(glyph, left);
            button->SetGlyph(glyph);
            button->SetHint(hint);
            if (toggle) {
                button->SetGroupIndex(1);  // alone in its group: a toggle
                // A button alone in group 1 could not be raised once down without AllowAllUp; with
                // it the button toggles, and its Down state drives what it shows.
                button->SetAllowAllUp(true);
            }
            if (onClick) button->OnClick = Layout::Bound(p, onClick);
            p.*slot = button;
        }};
    }
    // For controls too particular for a generic row: make receives the page and the resolved
    // parent and must store the control itself.
    static Row Made(std::function<void(Page&, classlib::TControl* parent)> make, Parent parent = nullptr) {
        return {[=](Page& p, classlib::TControl* sheet) { make(p, ParentOf(parent, p, sheet)); }};
    }
};

}  // namespace

// --- "EMail Accounts".

namespace {

namespace accounts {

using P = TMailAccountsPage;
using Layout = TPageLayout<P>;
using Rows = MailRows<P>;

void MakeAccountList(P& p, classlib::TControl* parent) {
    // The check boxes carry each account's Enabled flag: the load sets them from the records, and
    // the store reads them back.
    p.EMCListView = MakeRecordList(parent, classlib::Bounds(8, 8, 528, 150),
                                   {{"Title", -1}, {"POP3 Server", 110}, {"User ID", 80}});
    p.EMCListView->SetCheckBoxes(true);
    p.AccountListManager = new kx::vcl::ListViewManager<CEmailAcntRec>(p.EMCListView);
    // The handlers capture the page pointer and forward to the page's methods, so the list's
    // events reach this page for as long as the list exists.
    P* page = &p;
    p.EMCListView->OnSelectItem = [page](TObject* sender, classlib::TListItem* item, bool selected) {
        page->EMCListViewSelectItem(sender, item, selected);
    };
    p.EMCListView->OnChange = [page](TObject* sender, classlib::TListItem* item, classlib::TItemChange change) {
        page->EMCListViewChange(sender, item, change);
    };
    p.EMCListView->OnKeyUp = [page](TObject* sender, WORD& key, classlib::TShiftState shift) {
        page->EMCListViewKeyUp(sender, key, shift);
    };
}

const Layout& PageLayout() {
    // Built once on the first call. Rows are made in order, so the advanced group must come before
    // the label and port box placed inside it.
    static const Layout layout{
        Rows::Made(MakeAccountList),
        Layout::Arrow(&P::EMCUpBtn, Layout::Sheet(), 8, 164, true, "Move selected item up", &P::EMCUpBtnClick),
        Layout::Arrow(&P::EMCDownBtn, Layout::Sheet(), 36, 164, false, "Move selected item down", &P::EMCDownBtnClick),
        // Each box 76 right of its label, the label 4 lower.
        Layout::Label(nullptr, Layout::Sheet(), 8, 204, "POP3 Ser&ver:"),
        Rows::Edit(&P::EMCPOP3ServerEdit, Layout::Sheet(), {84, 200, 186, 21}, kAccountServerLimit),
        Layout::Label(nullptr, Layout::Sheet(), 284, 204, "User &ID:"),
        Rows::Edit(&P::EMCUserIDEdit, Layout::Sheet(), {360, 200, 176, 21}, kAccountUserLimit),
        Layout::Label(nullptr, Layout::Sheet(), 284, 234, "Pass&word:"),
        Rows::Edit(&P::EMCPasswordEdit, Layout::Sheet(), {360, 230, 176, 21}, kAccountPasswordLimit,
                   [](classlib::TEdit* edit) { edit->SetPasswordChar('*'); }),
        Layout::Label(nullptr, Layout::Sheet(), 8, 234, "&Title:"),
        Rows::Edit(&P::EMCTitleEdit, Layout::Sheet(), {84, 230, 186, 21}, kAccountTitleLimit, nullptr,
                   &P::EMCTitleEditEnter),
        Rows::SideArrow(&P::EMCShowAdvancedOptionsBtn, Layout::Sheet(), {8, 266, 22, 22}, false, "Advanced options",
                        &P::EMCShowAdvancedOptionsBtnClick, true),
        Layout::Group(&P::EMCAdvancedOptionsGB, Layout::Sheet(), {36, 258, 160, 48}, "Advanced: "),
        Layout::Label(nullptr, Layout::In(&P::EMCAdvancedOptionsGB), 10, 22, "P&ort:"),
        Rows::Edit(
            &P::EMCPortEdit, Layout::In(&P::EMCAdvancedOptionsGB), {48, 18, 60, 21}, 10,
            [](classlib::TEdit* edit) { edit->SetText(kDefaultPort); }, nullptr, &P::EMCPortEditExit),
        Layout::Button(&P::EMCRemoveBtn, Layout::Sheet(), 212, 312, 78, "&Remove", "Remove selected email account",
                       &P::EMCRemoveBtnClick),
        Layout::Button(&P::EMCResetBtn, Layout::Sheet(), 294, 312, 78, "Re&set", "Reset for adding new email account",
                       &P::EMCResetBtnClick),
        Layout::Button(&P::EMCAddBtn, Layout::Sheet(), 376, 312, 78, "&Add", "Add new email account",
                       &P::EMCAddBtnClick),
        Layout::Button(&P::EMCModifyBtn, Layout::Sheet(), 458, 312, 78, "&Modify",
                       "Confirm modification to selected email account", &P::EMCModifyBtnClick),
    };
    return layout;
}

}  // namespace accounts
}  // namespace

void TMailAccountsPage::Create(classlib::TTabSheet* sheet) {
    const classlib::TStage stage("CreateMailAccountsPage");
    accounts::PageLayout().Make(*this, sheet);
    // The record list takes over select, change, up, down and remove: ShowSelected fills the boxes
    // from the selected account, and Emptied blanks them once no item is left.
    TRecordList::TUse use;
    use.SelectFirstHint = kSelectAccountHint;
    use.RemoveQuestion = "Remove current selected email account from the list?\n\n(This reminder will show only once)";
    use.ShowSelected = [this] { ShowSelectedEmailAccount(); };
    use.Emptied = [this] { ClearEmailAccountFields(); };
    AccountList = std::make_unique<TRecordList>(Host, EMCListView, state, std::move(use));
    EMCShowAdvancedOptionsBtnClick(nullptr);  // the button is up: the group hidden
}

// Puts the run-long state (kept across page rebuilds) back to its start.
void TMailAccountsPage::ResetRunState() { state = TRecordList::TRunState(); }

// --- The accounts: load and store.

void TMailAccountsPage::LoadEmailAccountList() {
    const classlib::TStage stage("LoadEmailAccountList");
    // Change handling is held while the list is cleared and refilled, so the record list does not
    // react to each item in turn.
    HeldChange held(EMCListView);
    classlib::TListItemsUpdate update(EMCListView->Items());
    EMCListView->Items().Clear();
    for (int i = 0; i < Files.CurrentAccountSet.Count(); ++i) {
        // Each item gets its own copy, so edits in the list leave the current set untouched until
        // StoreEmailAccountList.
        std::unique_ptr<CEmailAcntRec> copy = Files.CurrentAccountSet.CopyItemAt(i);
        // Enabled is read while the copy is still owned here; after release the list owns the
        // record.
        const bool enabled = copy->Enabled;
        AccountListManager->AddItem(copy.release())->SetChecked(enabled);
    }
    // Clearing first leaves the boxes blank for an empty set; with items, the first one is
    // selected.
    ClearEmailAccountFields();
    if (EMCListView->Items().Count() > 0) EMCListView->Items()[0]->SetSelected(true);
}

void TMailAccountsPage::StoreEmailAccountList() {
    // The set is rebuilt in the list's order, so Up and Down reorder the stored accounts.
    Files.CurrentAccountSet.Clear();
    for (int i = 0; i < EMCListView->Items().Count(); ++i) {
        const classlib::TListItem* item = EMCListView->Items()[i];
        auto record = std::make_unique<CEmailAcntRec>();
        // An item with no record gives a default record; the check box always overrides Enabled.
        if (const CEmailAcntRec* shown = RecordOf(item)) record->Assign(*shown);
        record->Enabled = item->Checked();
        Files.CurrentAccountSet.AddOwned(std::move(record));
    }
}

// --- The account boxes.

void TMailAccountsPage::ClearEmailAccountFields() {
    // The port box is not among these because it gets the default port rather than an empty text.
    for (classlib::TEdit* edit : {EMCPOP3ServerEdit, EMCUserIDEdit, EMCPasswordEdit, EMCTitleEdit})
        edit->SetText("");
    EMCPortEdit->SetText(kDefaultPort);
}

void TMailAccountsPage::ShowSelectedEmailAccount() {
    const CEmailAcntRec* record = RecordOf(EMCListView->Selected());
    // With no selection the boxes are blanked rather than left showing a removed or deselected
    // account.
    if (!record) return ClearEmailAccountFields();
    EMCPOP3ServerEdit->SetText(record->POP3Server);
    EMCUserIDEdit->SetText(record->UserID);
    EMCPasswordEdit->SetText(record->Password);
    EMCTitleEdit->SetText(record->Title);
    EMCPortEdit->SetText(std::to_string(record->Port));
}

// Returns 0 when the boxes are valid, 1 when title, server, user and password are all blank after
// trimming (the port is not counted), and 2 once an error has been shown. The checks run in a
// fixed order, so only the first fault is reported: with only a title typed, the message is "POP3
// server is missing." and focus goes to that box.
int TMailAccountsPage::ValidateEmailAccountFields() {
    const std::string title = classlib::Trim(EMCTitleEdit->Text());
    const std::string server = classlib::Trim(EMCPOP3ServerEdit->Text());
    const std::string user = classlib::Trim(EMCUserIDEdit->Text());
    const std::string password = classlib::Trim(EMCPasswordEdit->Text());
    if (title.empty() && server.empty() && user.empty() && password.empty()) return 1;
    auto refuse = [](const char* message, classlib::TEdit* atFault) {
        ShowErrorMessage(message);
        if (atFault) atFault->SetFocus();
        return 2;
    };
    // Angle brackets are refused in any of the four texts; no single box is at fault, so focus
    // stays where it is.
    for (const std::string* text : {&title, &server, &user, &password})
        if (text->find_first_of("<>") != std::string::npos)
            return refuse("You can not use '<' or '>' in all these fields.", nullptr);
    if (server.empty()) return refuse("POP3 server is missing.", EMCPOP3ServerEdit);
    if (user.empty()) return refuse("User ID is missing.", EMCUserIDEdit);
    if (password.empty()) return refuse("Password is missing.", EMCPasswordEdit);
    if (title.empty()) return refuse("Title is missing.", EMCTitleEdit);
    // Also a text that is no number (the box not left since typing, Alt+A) and a
    // port the socket layer would cut into another one.
    int port = 0;
    if (!ReadPort(EMCPortEdit->Text(), port)) return refuse("Invalid port number.", EMCPortEdit);
    return 0;
}

void TMailAccountsPage::EMCTitleEditEnter(TObject*) {
    // Only an empty title is filled in; the user's own title is never replaced.
    if (!EMCTitleEdit->Text().empty()) return;
    const std::string user = classlib::Trim(EMCUserIDEdit->Text());
    const std::string server = classlib::Trim(EMCPOP3ServerEdit->Text());
    if (user.empty() || server.empty()) return;
    // A user "bob" on server "mail" gives "bob - mail", selected so that typing replaces it.
    EMCTitleEdit->SetText(user + " - " + server);
    EMCTitleEdit->SelectAll();
}

void TMailAccountsPage::EMCPortEditExit(TObject*) {
    int port = 0;
    // Only checks for a whole number: "99999" passes here and is refused at Add or Modify by
    // ReadPort.
    if (classlib::TryStrToInt(EMCPortEdit->Text(), port)) return;
    ShowErrorMessage("Invalid input, please try again.");
    EMCPortEdit->SetText(kDefaultPort);
    EMCPortEdit->SetFocus();
}

void TMailAccountsPage::EMCShowAdvancedOptionsBtnClick(TObject*) {
    // Down shows the advanced group and up hides it; Create calls this once so the group starts
    // hidden.
    EMCAdvancedOptionsGB->SetVisible(EMCShowAdvancedOptionsBtn->Down());
}

// --- Selection.

void TMailAccountsPage::EMCListViewSelectItem(TObject*, classlib::TListItem* item, bool selected) {
    AccountList->SelectItem(item, selected);
}

void TMailAccountsPage::EMCListViewChange(TObject*, classlib::TListItem*, classlib::TItemChange) {
    AccountList->Change();
}

void TMailAccountsPage::EMCListViewKeyUp(TObject*, WORD& key, classlib::TShiftState) {
    // Insert starts a new account as Reset does, and Delete removes as the Remove button does,
    // with the same once-a-run question.
    if (key == VK_INSERT) EMCResetBtnClick(EMCListView);
    if (key == VK_DELETE) EMCRemoveBtnClick(EMCListView);
}

// --- Up, Down, Remove, Reset, Add, Modify.

void TMailAccountsPage::EMCUpBtnClick(TObject*) { AccountList->Up(); }

void TMailAccountsPage::EMCDownBtnClick(TObject*) { AccountList->Down(); }

void TMailAccountsPage::EMCRemoveBtnClick(TObject*) { AccountList->Remove(); }

void TMailAccountsPage::EMCResetBtnClick(TObject*) {
    ClearEmailAccountFields();
    // Focus goes to the first box of the layout, ready to type a new account.
    EMCPOP3ServerEdit->SetFocus();
}

void TMailAccountsPage::EMCAddBtnClick(TObject*) {
    switch (ValidateEmailAccountFields()) {
    case 0: break;
    // Nothing was typed: after the box, the server field gets a prompt text, selected so that
    // typing replaces it.
    case 1:
        MessageBeep(MB_ICONINFORMATION);
        classlib::MessageDlg("Can't add empty email account.\n\nPlease provide all necessary information for your "
                             "email account\nbefore add it to the list.",
                             classlib::mtInformation, {classlib::mbOK}, 0);
        EMCPOP3ServerEdit->SetText("Input POP3 server address here.");
        EMCPOP3ServerEdit->SetFocus();
        EMCPOP3ServerEdit->SelectAll();
        return;
    // Validation has already shown its message and set focus.
    default: return;
    }
    // The texts are trimmed as in validation, and StrToInt reads the port ReadPort has already
    // accepted.
    const CEmailAcntRec typed(classlib::Trim(EMCTitleEdit->Text()), classlib::Trim(EMCPOP3ServerEdit->Text()),
                              classlib::Trim(EMCUserIDEdit->Text()), classlib::Trim(EMCPasswordEdit->Text()),
                              classlib::StrToInt(EMCPortEdit->Text()), true);
    for (int i = 0; i < EMCListView->Items().Count(); ++i) {
        const CEmailAcntRec* r = RecordOf(EMCListView->Items()[i]);
        // A duplicate needs all five values equal with letter case kept; Enabled is not compared.
        // The existing item is selected and the boxes keep their text.
        if (r && r->Title == typed.Title && r->POP3Server == typed.POP3Server && r->UserID == typed.UserID &&
            r->Password == typed.Password && r->Port == typed.Port) {
            Host.ShowHintAndFlash(EMCResetBtn,
                                  "Email account already exists in the list.\n\nIf you want to add a new email "
                                  "account, please follow these steps:\n  (1) Press \"Reset\" button to clear "
                                  "content.\n  (2) Input information for your email account.\n  (3) Press \"Add\" "
                                  "button to add the new account to the list.\n");
            EMCListView->Items()[i]->SetSelected(true);
            return;
        }
    }
    {
        // Change handling is held while the new, checked item is added and selected; the boxes are
        // then cleared for the next account.
        HeldChange held(EMCListView);
        AccountListManager->AddItem(new CEmailAcntRec(typed))->SetChecked(true);
        EMCListView->Items()[EMCListView->Items().Count() - 1]->SetSelected(true);
    }
    EMCResetBtnClick(EMCAddBtn);
}

void TMailAccountsPage::EMCModifyBtnClick(TObject*) {
    const classlib::TEdit* boxes[] = {EMCPOP3ServerEdit, EMCUserIDEdit, EMCPasswordEdit, EMCTitleEdit, EMCPortEdit};
    // Modify needs at least one box edited by the user; otherwise it only explains how to use it.
    if (std::none_of(std::begin(boxes), std::end(boxes), [](const classlib::TEdit* e) { return e->Modified(); })) {
        MessageBeep(MB_OK);
        classlib::MessageDlg("Please modify current email account above first and then\npress this button to confirm "
                             "your modification.\n",
                             classlib::mtInformation, {classlib::mbOK}, 0);
        return;
    }
    classlib::TListItem* selected = EMCListView->Selected();
    if (!selected) return;
    switch (ValidateEmailAccountFields()) {
    case 0: break;
    // All four boxes were emptied: Yes removes the selected account through Remove, which may
    // first ask its own once-a-run question.
    case 1:
        MessageBeep(MB_ICONQUESTION);
        if (classlib::MessageDlg("You inputed nothing, and this \"Modify\" operation will going\nto erase and delete "
                                 "the selected email account from the list.\n\nAre you sure to erase and delete "
                                 "selected item?\n",
                                 classlib::mtConfirmation, {classlib::mbYes, classlib::mbNo}, 0) == classlib::mrYes)
            EMCRemoveBtnClick(EMCModifyBtn);
        EMCPOP3ServerEdit->SetFocus();
        return;
    default: return;
    }
    CEmailAcntRec* record = RecordOf(selected);
    if (!record) return;
    // The account's Enabled flag is kept, so the item's check box does not change when its details
    // are edited.
    const bool enabled = record->Enabled;
    record->Assign(CEmailAcntRec(classlib::Trim(EMCTitleEdit->Text()), classlib::Trim(EMCPOP3ServerEdit->Text()),
                                 classlib::Trim(EMCUserIDEdit->Text()), classlib::Trim(EMCPasswordEdit->Text()),
                                 classlib::StrToInt(EMCPortEdit->Text()), enabled));
    // The item's columns are redrawn from the changed record, and the boxes reload from it,
    // showing the trimmed values.
    AccountListManager->RefreshItem(selected);
    ShowSelectedEmailAccount();
}

// --- "EMail CHK Options".

namespace {

namespace checkoptions {

using P = TMailOptionsPage;
using O = CEmailChkOptions;
using Layout = TPageLayout<P>;
using Rows = MailRows<P>;

// Pairs of description and pattern, separated by bars.
const char kSpecifiedProgramFilter[] = "Exectable file (*.exe)|*.exe|All files (*.*)|*.*";

void MakeBrowseButton(P& p, classlib::TControl* parent) {
    // A small bold "..." button just right of the program path box, inside the actions group.
    p.EMCOptBrowseSpecifiedProgramBtn = Placed(new classlib::TBitBtn(parent), 490, 43, 28, 23);
    p.EMCOptBrowseSpecifiedProgramBtn->SetCaption("&...");
    classlib::TFont bold = p.EMCOptBrowseSpecifiedProgramBtn->Font();
    bold.Style.Include(classlib::fsBold);
    p.EMCOptBrowseSpecifiedProgramBtn->SetFont(bold);
    p.EMCOptBrowseSpecifiedProgramBtn->OnClick = Layout::Bound(p, &P::EMCOptBrowseSpecifiedProgramBtnClick);
}

const Layout& PageLayout() {
    // Only the first call uses this, when the static layout is built.
    const auto actions = Layout::In(&P::EMCOptActionsGB);
    static const Layout layout{
        Layout::Group(&P::EMCOptNetwordOptionsGB, Layout::Sheet(), {8, 4, 528, 50}, "&Network options: "),
        Layout::Label(nullptr, Layout::In(&P::EMCOptNetwordOptionsGB), 10, 22, "Time Out (sec):"),
        Layout::Number(&P::EMCOptTimeOutEdit, &P::EMCOptTimeOutUD, Layout::In(&P::EMCOptNetwordOptionsGB), 100, 18, 44,
                       3, P::Table().Range(&P::EMCOptTimeOutEdit), "", &P::EMCOptTimeOutEditExit),
        Layout::Radio(&P::EMCOptMethodOfCheckGB, Layout::Sheet(), {8, 58, 528, 62}, "&Method of check: ",
                      P::Table().Items(&P::EMCOptMethodOfCheckGB), "", -1, &P::EMCOptMethodOfCheckGBClick),
        Layout::Group(&P::EMCOptActionsGB, Layout::Sheet(), {8, 124, 528, 128}, "&Actions on email arrival: "),
        Layout::Check(&P::EMCOptLaunchEmailClientCB, actions, 10, 20, 300, "Launch default email client.", false),
        Layout::Check(&P::EMCOptLaunchSpecifiedProgramCB, actions, 10, 46, 160, "Lauch specified program.", false,
                      &P::EMCOptActionsEnableCheck),
        Rows::Edit(&P::EMCOptSpecifiedProgramEdit, actions, {172, 44, 314, 21}, 0),
        Rows::Made(MakeBrowseButton, actions),
        Layout::Check(&P::EMCOptPlaySoundCB, actions, 10, 74, 160, "Play a sound.", false,
                      &P::EMCOptActionsEnableCheck),
        Rows::SideArrow(&P::EMCOptSoundPrevBtn, actions, {172, 72, 22, 22}, true, "", &P::EMCOptSoundPrevBtnClick),
        Layout::Combo(&P::EMCOptSoundCB, actions, {196, 72, 200, 200}, {}, &P::EMCOptSoundCBChange),
        Rows::SideArrow(&P::EMCOptSoundNextBtn, actions, {398, 72, 22, 22}, false, "", &P::EMCOptSoundNextBtnClick),
        Layout::Button(&P::EMCOptPlaySoundBtn, actions, 428, 71, 58, " P&lay ", "", &P::EMCOptPlaySoundBtnClick),
        Layout::Check(&P::EMCOptPopUpMessageDialogCB, actions, 10, 102, 300, "Pop up message dialog.", false),
        Layout::Button(&P::EMCOptResetToDefaultBtn, Layout::Sheet(), 8, 312, 130, "&Reset to default",
                       "Reset all Email Checker options to default", &P::EMCOptResetToDefaultBtnClick),
    };
    return layout;
}

}  // namespace checkoptions
}  // namespace

TMailOptionsPage::TMailOptionsPage(IPageHost& host)
    : TSettingsPage(host),
      Sounds(CPrjEnv::GetInstance().GetSoundFolder(), CPrjEnv::GetInstance().GetSoundExt(), false) {}

// Built once: each row ties a control to an option field. The table shows options on the page,
// reads them back, mends them when the page has no controls, and describes a sample user change.
// Then runs after the rows before it have been shown.
const TMailOptionsPage::Bindings& TMailOptionsPage::Table() {
    using P = TMailOptionsPage;
    using O = CEmailChkOptions;
    static const Bindings table = [] {
        Bindings b;
        b.Number(&P::EMCOptTimeOutEdit, &P::EMCOptTimeOutUD, &O::TimeOut, 30, 900)
            .Radio(&P::EMCOptMethodOfCheckGB, &O::CheckMethod,
                   {"Don't check but launch default email client directly.",
                    "Check and take some action on email arrival. (see below)"},
                   CEmailChkMethod::emNoCheckAct)
            .Check(&P::EMCOptLaunchEmailClientCB, &O::EnableLaunchDefaultEmailClient)
            .Check(&P::EMCOptLaunchSpecifiedProgramCB, &O::EnableLaunchSpecifiedProgram)
            .Check(&P::EMCOptPlaySoundCB, &O::EnablePlaySound)
            .Check(&P::EMCOptPopUpMessageDialogCB, &O::EnablePopupMessageDialog)
            // The boxes' handlers ran only for the boxes that changed state.
            .Then([](P& p) {
                // Re-applies the actions group's visibility and the enabled state that depend on
                // the radio group and the check boxes.
                p.EMCOptMethodOfCheckGBClick(nullptr);
                p.EMCOptActionsEnableCheck(nullptr);
            })
            .Custom(
                Bindings::PathOf(&O::SpecifiedProgram),
                [](P& p, const O& o) { p.EMCOptSpecifiedProgramEdit->SetText(o.SpecifiedProgram); },
                [](const P& p, O& o) { o.SpecifiedProgram = p.EMCOptSpecifiedProgramEdit->Text(); }, nullptr,
                [](const P& p) {
                    TUserChange change;
                    change.Kind = TUserChange::ucType;
                    change.Control = p.EMCOptSpecifiedProgramEdit;
                    // The sample change for the path box: its current text with " -x" typed after
                    // it.
                    change.Text = p.EMCOptSpecifiedProgramEdit->Text() + " -x";
                    return change;
                })
            // Without any sound file the name stays: a sound folder that is missing
            // for a while does not lose the choice.
            .Custom(
                Bindings::PathOf(&O::SoundName),
                [](P& p, const O& o) { p.Sounds.Fill(p.Host, p.EMCOptSoundCB, o.SoundName); },
                [](const P& p, O& o) {
                    if (p.EMCOptSoundCB->Count() > 0) o.SoundName = p.EMCOptSoundCB->Text();
                },
                [](P& p, O& o) {
                    // Mend keeps a stored name unless the sound list picks one to show, which then
                    // replaces it.
                    const std::string shown = p.Sounds.Selects(o.SoundName);
                    if (!shown.empty()) o.SoundName = shown;
                },
                [](const P& p) { return NextItemChange(p.EMCOptSoundCB); });
        return b;
    }();
    return table;
}

// Without controls the rows get no page, so they are read from the options alone.
std::vector<TBoundRow> TMailOptionsPage::BoundRows() const { return Table().Rows(Made() ? this : nullptr); }

void TMailOptionsPage::Create(classlib::TTabSheet* sheet) {
    const classlib::TStage stage("CreateMailOptionsPage");
    checkoptions::PageLayout().Make(*this, sheet);
    EMCOptActionsEnableCheck(nullptr);  // the boxes are off: their controls disabled

    // The dialog is owned by the window; the filter limits choices to executables unless All files
    // is picked.
    OpenDialog = new classlib::TOpenDialog(&Host.Window());
    OpenDialog->Filter = checkoptions::kSpecifiedProgramFilter;
    // The current folder stays the install folder, against which relative paths resolve.
    OpenDialog->Options = classlib::ofHideReadOnly | classlib::ofEnableSizing | classlib::ofNoChangeDir;
}

// Mends the stored options when the page was never made.
void TMailOptionsPage::LoadUnmade() { Table().Mend(*this, Files.CurrentEmailChkOptions); }

// --- The check options.

void TMailOptionsPage::LoadEmailCheckOptions() {
    const classlib::TStage stage("LoadEmailCheckOptions");
    // The sound box's fill runs its change, which plays nothing now.
    const ScopedFlag filling(filling_, true);
    // Fills every bound control, then runs the Then step, so visibility and enabled states match
    // the loaded options.
    Table().Show(*this, Files.CurrentEmailChkOptions);
}

// Copies every bound control back into the current options.
void TMailOptionsPage::StoreEmailCheckOptions() { Table().Read(*this, Files.CurrentEmailChkOptions); }

void TMailOptionsPage::EMCOptTimeOutEditExit(TObject*) {
    // Checks the typed time-out against the table's range of 30 to 900 seconds.
    Table().CheckNumber(*this, EMCOptTimeOutEdit, Files.CurrentEmailChkOptions);
}

void TMailOptionsPage::EMCOptMethodOfCheckGBClick(TObject*) {
    // The actions only matter for the second choice (check and act); the first choice, launching
    // the client directly, hides them.
    EMCOptActionsGB->SetVisible(EMCOptMethodOfCheckGB->ItemIndex() == 1);
}

void TMailOptionsPage::EMCOptActionsEnableCheck(TObject*) {
    const bool program = EMCOptLaunchSpecifiedProgramCB->Checked();
    // The path box and its browse button follow the specified-program box; the sound controls
    // follow the play-sound box.
    EMCOptSpecifiedProgramEdit->SetEnabled(program);
    EMCOptBrowseSpecifiedProgramBtn->SetEnabled(program);
    const bool sound = EMCOptPlaySoundCB->Checked();
    for (classlib::TControl* c : std::initializer_list<classlib::TControl*>{EMCOptSoundPrevBtn, EMCOptSoundNextBtn,
                                                                            EMCOptSoundCB, EMCOptPlaySoundBtn})
        c->SetEnabled(sound);
}

void TMailOptionsPage::EMCOptBrowseSpecifiedProgramBtnClick(TObject*) {
    // Cleared so the dialog opens without the previous name; Execute returns false on cancel,
    // which changes nothing.
    OpenDialog->FileName.clear();
    try {
        if (!OpenDialog->Execute()) return;
    } catch (const classlib::EOpenDialogError& e) {
        ShowErrorMessage(e.Message());
        return;
    }
    // The launcher runs the text as a command line: "C:\Program Files\x.exe" unquoted
    // would start "C:\Program.exe" first.
    EMCOptSpecifiedProgramEdit->SetText(AsCommandLine(OpenDialog->FileName));
}

void TMailOptionsPage::EMCOptPlaySoundBtnClick(TObject*) {
    // Nothing plays before the host is ready, while options are being loaded, or when no sound
    // file was found.
    if (!Host.IsReady() || filling_ || EMCOptSoundCB->Count() == 0) return;
    const std::string name = EMCOptSoundCB->Text();
    if (name.empty()) return;
    const CPrjEnv& env = CPrjEnv::GetInstance();
    // The full path is the sound folder, the name shown and the sound extension.
    PlayArrivalSound(env.GetSoundFolder() + name + env.GetSoundExt());
}

void TMailOptionsPage::EMCOptSoundPrevBtnClick(TObject*) {
    // The change handler runs only when the step moved the selection, so it plays the newly chosen
    // sound.
    if (StepComboItem(EMCOptSoundCB, false)) EMCOptSoundCBChange(nullptr);
}

void TMailOptionsPage::EMCOptSoundNextBtnClick(TObject*) {
    if (StepComboItem(EMCOptSoundCB, true)) EMCOptSoundCBChange(nullptr);
}

void TMailOptionsPage::EMCOptSoundCBChange(TObject*) {
    // The choice is heard only while playing sounds is switched on.
    if (EMCOptPlaySoundBtn->Enabled()) EMCOptPlaySoundBtnClick(nullptr);
}

void TMailOptionsPage::EMCOptResetToDefaultBtnClick(TObject*) {
    // A No leaves the options and the controls untouched.
    if (!ConfirmResetToDefault("Are you sure to reset all email checker options to default?")) return;
    const TFilling filling(*this);
    // Only the current options change; they reach the file when the page stores them.
    Files.CurrentEmailChkOptions.Assign(Files.DefaultEmailChkOptions);
    LoadEmailCheckOptions();  // silently: no sound plays
}
