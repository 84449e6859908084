// The Mail page. "EMail Accounts": the POP3 accounts in a list with check marks for
// the accounts that are on, and the boxes of one account (the selected one, or one
// being typed for Add); the list is the working copy until a save. "EMail CHK
// Options": the time-out, the method of check and the actions on mail arrival, with
// the trial of the arrival sound. Nothing here writes a file.
//
// A password is plain only in the list's records and the masked box: no column,
// hint or other box shows it.
#include "Main.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "Builtinpictures.h"
#include "Dialogs.h"
#include "Emailcheck.h"
#include "Listkeeper.h"
#include "Numberbox.h"
#include "Pagecontrols.h"
#include "Prjenv.h"
#include "Strings.h"
#include "Zelvocfghelper.h"

using classlib::TObject;

namespace {

const char kSelectAccountHint[] = "Hint:\nPlease select an email account in the list!";
const char kDefaultPort[] = "110";
constexpr int kHighestPort = 65535;

// Kept for the process's life (put back by ResetRunStateForTesting).
struct MailRunState {
    bool removeReminderShown = false;
    int rememberedIndex = -1;
};
MailRunState state;

CEmailAcntRec* RecordOf(const classlib::TListItem* item) {
    return item ? static_cast<CEmailAcntRec*>(item->Data()) : nullptr;
}

classlib::TEdit* LabelledEdit(classlib::TControl* parent, int left, int top, int width, const char* caption,
                              int maxLength) {
    MakeLabel(parent, left, top + 4, caption);
    auto* edit = Placed(new classlib::TEdit(parent), left + 76, top, width, 21);
    edit->SetMaxLength(maxLength);
    return edit;
}

enum class Arrow { Up, Down, Left, Right };

classlib::TSpeedButton* ArrowButton(classlib::TControl* parent, int left, int top, int width, int height,
                                    Arrow arrow, const char* hint) {
    auto* button = Placed(new classlib::TSpeedButton(parent), left, top, width, height);
    classlib::TBitmap glyph;
    if (arrow == Arrow::Up || arrow == Arrow::Down)
        builtinpictures::DrawArrowGlyph(glyph, arrow == Arrow::Up);
    else
        builtinpictures::DrawSideArrowGlyph(glyph, arrow == Arrow::Left);
    button->SetGlyph(glyph);
    button->SetHint(hint);
    return button;
}

// A port the socket layer can take: a whole number in 1..65535.
bool ReadPort(const std::string& text, int& port) {
    return classlib::TryStrToInt(text, port) && port > 0 && port <= kHighestPort;
}

// A path the launcher runs as a command line: quoted when a blank would cut it.
std::string AsCommandLine(const std::string& path) {
    if (path.find(' ') == std::string::npos || (path.size() >= 2 && path.front() == '"' && path.back() == '"'))
        return path;
    return "\"" + path + "\"";
}

}  // namespace

void TMainForm::CreateMailPage() {
    const classlib::TStage stage("CreateMailPage");

    // --- "EMail Accounts".
    classlib::TTabSheet* tab = EMChkAccountsTabSheet;
    EMCListView = MakeRecordList(tab, classlib::Bounds(8, 8, 528, 150),
                                 {{"Title", -1}, {"POP3 Server", 110}, {"User ID", 80}});
    EMCListView->SetCheckBoxes(true);
    EMCUpBtn = ArrowButton(tab, 8, 164, 26, 25, Arrow::Up, "Move selected item up");
    EMCDownBtn = ArrowButton(tab, 36, 164, 26, 25, Arrow::Down, "Move selected item down");

    EMCPOP3ServerEdit = LabelledEdit(tab, 8, 200, 186, "POP3 Ser&ver:", kAccountServerLimit);
    EMCUserIDEdit = LabelledEdit(tab, 284, 200, 176, "User &ID:", kAccountUserLimit);
    EMCTitleEdit = LabelledEdit(tab, 8, 230, 186, "&Title:", kAccountTitleLimit);
    EMCPasswordEdit = LabelledEdit(tab, 284, 230, 176, "Pass&word:", kAccountPasswordLimit);
    EMCPasswordEdit->SetPasswordChar('*');

    EMCShowAdvancedOptionsBtn = ArrowButton(tab, 8, 266, 22, 22, Arrow::Right, "Advanced options");
    EMCShowAdvancedOptionsBtn->SetGroupIndex(1);  // alone in its group: a toggle
    EMCShowAdvancedOptionsBtn->SetAllowAllUp(true);
    EMCAdvancedOptionsGB = MakeGroup(tab, 36, 258, 160, 48, "Advanced: ");
    MakeLabel(EMCAdvancedOptionsGB, 10, 22, "P&ort:");
    EMCPortEdit = Placed(new classlib::TEdit(EMCAdvancedOptionsGB), 48, 18, 60, 21);
    EMCPortEdit->SetMaxLength(10);
    EMCPortEdit->SetText(kDefaultPort);
    EMCAdvancedOptionsGB->SetVisible(false);

    EMCRemoveBtn = MakeButton(tab, 212, 312, 78, "&Remove", "Remove selected email account");
    EMCResetBtn = MakeButton(tab, 294, 312, 78, "Re&set", "Reset for adding new email account");
    EMCAddBtn = MakeButton(tab, 376, 312, 78, "&Add", "Add new email account");
    EMCModifyBtn = MakeButton(tab, 458, 312, 78, "&Modify", "Confirm modification to selected email account");

    // --- "EMail CHK Options".
    tab = EMChkOptionsTabSheet;
    EMCOptNetwordOptionsGB = MakeGroup(tab, 8, 4, 528, 50, "&Network options: ");
    MakeLabel(EMCOptNetwordOptionsGB, 10, 22, "Time Out (sec):");
    std::tie(EMCOptTimeOutEdit, EMCOptTimeOutUD) = MakeNumberBox(EMCOptNetwordOptionsGB, 100, 18, 44, 3, 30, 900, "");

    EMCOptMethodOfCheckGB = Placed(new classlib::TRadioGroup(tab), 8, 58, 528, 62);
    EMCOptMethodOfCheckGB->SetCaption("&Method of check: ");
    EMCOptMethodOfCheckGB->SetItems({"Don't check but launch default email client directly.",
                                     "Check and take some action on email arrival. (see below)"});

    EMCOptActionsGB = MakeGroup(tab, 8, 124, 528, 128, "&Actions on email arrival: ");
    EMCOptLaunchEmailClientCB = MakeCheckBox(EMCOptActionsGB, 10, 20, 300, "Launch default email client.", false);
    EMCOptLaunchSpecifiedProgramCB = MakeCheckBox(EMCOptActionsGB, 10, 46, 160, "Lauch specified program.", false);
    EMCOptSpecifiedProgramEdit = Placed(new classlib::TEdit(EMCOptActionsGB), 172, 44, 314, 21);
    EMCOptBrowseSpecifiedProgramBtn = Placed(new classlib::TBitBtn(EMCOptActionsGB), 490, 43, 28, 23);
    EMCOptBrowseSpecifiedProgramBtn->SetCaption("&...");
    classlib::TFont bold = EMCOptBrowseSpecifiedProgramBtn->Font();
    bold.Style.Include(classlib::fsBold);
    EMCOptBrowseSpecifiedProgramBtn->SetFont(bold);
    EMCOptPlaySoundCB = MakeCheckBox(EMCOptActionsGB, 10, 74, 160, "Play a sound.", false);
    EMCOptSoundPrevBtn = ArrowButton(EMCOptActionsGB, 172, 72, 22, 22, Arrow::Left, "");
    EMCOptSoundCB = Placed(new classlib::TComboBox(EMCOptActionsGB), 196, 72, 200, 200);
    EMCOptSoundNextBtn = ArrowButton(EMCOptActionsGB, 398, 72, 22, 22, Arrow::Right, "");
    EMCOptPlaySoundBtn = MakeButton(EMCOptActionsGB, 428, 71, 58, " P&lay ", "");
    EMCOptPopUpMessageDialogCB = MakeCheckBox(EMCOptActionsGB, 10, 102, 300, "Pop up message dialog.", false);
    for (classlib::TControl* c : std::initializer_list<classlib::TControl*>{
             EMCOptSpecifiedProgramEdit, EMCOptBrowseSpecifiedProgramBtn, EMCOptSoundPrevBtn, EMCOptSoundCB,
             EMCOptSoundNextBtn, EMCOptPlaySoundBtn})
        c->SetEnabled(false);

    EMCOptResetToDefaultBtn =
        MakeButton(tab, 8, 312, 130, "&Reset to default", "Reset all Email Checker options to default");

    OpenDialog = new classlib::TOpenDialog(this);
    OpenDialog->Filter = "Exectable file (*.exe)|*.exe|All files (*.*)|*.*";
    // The current folder stays the install folder, against which relative paths resolve.
    OpenDialog->Options = classlib::ofHideReadOnly | classlib::ofEnableSizing | classlib::ofNoChangeDir;

    auto bind = [this](void (TMainForm::*handler)(TObject*)) {
        return [this, handler](TObject* sender) { (this->*handler)(sender); };
    };
    EMCListView->OnSelectItem = [this](TObject* sender, classlib::TListItem* item, bool selected) {
        EMCListViewSelectItem(sender, item, selected);
    };
    EMCListView->OnChange = [this](TObject* sender, classlib::TListItem* item, classlib::TItemChange change) {
        EMCListViewChange(sender, item, change);
    };
    EMCListView->OnKeyUp = [this](TObject* sender, WORD& key, classlib::TShiftState shift) {
        EMCListViewKeyUp(sender, key, shift);
    };
    EMCUpBtn->OnClick = bind(&TMainForm::EMCUpBtnClick);
    EMCDownBtn->OnClick = bind(&TMainForm::EMCDownBtnClick);
    EMCRemoveBtn->OnClick = bind(&TMainForm::EMCRemoveBtnClick);
    EMCResetBtn->OnClick = bind(&TMainForm::EMCResetBtnClick);
    EMCAddBtn->OnClick = bind(&TMainForm::EMCAddBtnClick);
    EMCModifyBtn->OnClick = bind(&TMainForm::EMCModifyBtnClick);
    EMCShowAdvancedOptionsBtn->OnClick = bind(&TMainForm::EMCShowAdvancedOptionsBtnClick);
    EMCTitleEdit->OnEnter = bind(&TMainForm::EMCTitleEditEnter);
    EMCPortEdit->OnExit = bind(&TMainForm::EMCPortEditExit);
    EMCOptTimeOutEdit->OnExit = bind(&TMainForm::EMCOptTimeOutEditExit);
    EMCOptMethodOfCheckGB->OnClick = bind(&TMainForm::EMCOptMethodOfCheckGBClick);
    EMCOptLaunchSpecifiedProgramCB->OnClick = bind(&TMainForm::EMCOptActionsEnableCheck);
    EMCOptPlaySoundCB->OnClick = bind(&TMainForm::EMCOptActionsEnableCheck);
    EMCOptBrowseSpecifiedProgramBtn->OnClick = bind(&TMainForm::EMCOptBrowseSpecifiedProgramBtnClick);
    EMCOptPlaySoundBtn->OnClick = bind(&TMainForm::EMCOptPlaySoundBtnClick);
    EMCOptSoundPrevBtn->OnClick = bind(&TMainForm::EMCOptSoundPrevBtnClick);
    EMCOptSoundNextBtn->OnClick = bind(&TMainForm::EMCOptSoundNextBtnClick);
    EMCOptSoundCB->OnChange = bind(&TMainForm::EMCOptSoundCBChange);
    EMCOptResetToDefaultBtn->OnClick = bind(&TMainForm::EMCOptResetToDefaultBtnClick);
}

void TMainForm::ResetMailRunState() { state = MailRunState(); }

// --- The accounts: load and store.

void TMainForm::LoadEmailAccountList() {
    const classlib::TStage stage("LoadEmailAccountList");
    HeldChange held(EMCListView);
    classlib::TListItemsUpdate update(EMCListView->Items());
    EMCListView->Items().Clear();
    for (int i = 0; i < Files.CurrentAccountSet.Count(); ++i) {
        std::unique_ptr<CEmailAcntRec> copy = Files.CurrentAccountSet.CopyItemAt(i);
        const bool enabled = copy->Enabled;
        AccountListManager->AddItem(copy.release())->SetChecked(enabled);
    }
    ClearEmailAccountFields();
    if (EMCListView->Items().Count() > 0) EMCListView->Items()[0]->SetSelected(true);
}

void TMainForm::StoreEmailAccountList() {
    Files.CurrentAccountSet.Clear();
    for (int i = 0; i < EMCListView->Items().Count(); ++i) {
        const classlib::TListItem* item = EMCListView->Items()[i];
        auto record = std::make_unique<CEmailAcntRec>();
        if (const CEmailAcntRec* shown = RecordOf(item)) record->Assign(*shown);
        record->Enabled = item->Checked();
        Files.CurrentAccountSet.AddOwned(std::move(record));
    }
}

// --- The account boxes.

void TMainForm::ClearEmailAccountFields() {
    for (classlib::TEdit* edit : {EMCPOP3ServerEdit, EMCUserIDEdit, EMCPasswordEdit, EMCTitleEdit})
        edit->SetText("");
    EMCPortEdit->SetText(kDefaultPort);
}

void TMainForm::ShowSelectedEmailAccount() {
    const CEmailAcntRec* record = RecordOf(EMCListView->Selected());
    if (!record) return ClearEmailAccountFields();
    EMCPOP3ServerEdit->SetText(record->POP3Server);
    EMCUserIDEdit->SetText(record->UserID);
    EMCPasswordEdit->SetText(record->Password);
    EMCTitleEdit->SetText(record->Title);
    EMCPortEdit->SetText(std::to_string(record->Port));
}

int TMainForm::ValidateEmailAccountFields() {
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

void TMainForm::EMCTitleEditEnter(TObject*) {
    if (!EMCTitleEdit->Text().empty()) return;
    const std::string user = classlib::Trim(EMCUserIDEdit->Text());
    const std::string server = classlib::Trim(EMCPOP3ServerEdit->Text());
    if (user.empty() || server.empty()) return;
    EMCTitleEdit->SetText(user + " - " + server);
    EMCTitleEdit->SelectAll();
}

void TMainForm::EMCPortEditExit(TObject*) {
    int port = 0;
    if (classlib::TryStrToInt(EMCPortEdit->Text(), port)) return;
    ShowErrorMessage("Invalid input, please try again.");
    EMCPortEdit->SetText(kDefaultPort);
    EMCPortEdit->SetFocus();
}

void TMainForm::EMCShowAdvancedOptionsBtnClick(TObject*) {
    EMCAdvancedOptionsGB->SetVisible(EMCShowAdvancedOptionsBtn->Down());
}

// --- Selection.

void TMainForm::EMCListViewSelectItem(TObject*, classlib::TListItem* item, bool selected) {
    if (!selected) return;
    DeselectOthers(EMCListView, item);
    ShowSelectedEmailAccount();
}

void TMainForm::EMCListViewChange(TObject*, classlib::TListItem*, classlib::TItemChange) {
    KeepListSelection(EMCListView, state.rememberedIndex, *DeferredCalls);
}

void TMainForm::EMCListViewKeyUp(TObject*, WORD& key, classlib::TShiftState) {
    if (key == VK_INSERT) EMCResetBtnClick(EMCListView);
    if (key == VK_DELETE) EMCRemoveBtnClick(EMCListView);
}

// --- Up, Down, Remove, Reset, Add, Modify.

void TMainForm::EMCUpBtnClick(TObject*) {
    if (!EMCListView->Selected()) return ShowSelectionHint(kSelectAccountHint);
    MoveListItemUp(EMCListView);
}

void TMainForm::EMCDownBtnClick(TObject*) {
    if (!EMCListView->Selected()) return ShowSelectionHint(kSelectAccountHint);
    MoveListItemDown(EMCListView);
}

void TMainForm::EMCRemoveBtnClick(TObject*) {
    if (!EMCListView->Selected()) return ShowSelectionHint(kSelectAccountHint);
    if (!RemoveSelectedListItem(EMCListView, state.removeReminderShown,
                                "Remove current selected email account from the list?\n\n(This reminder will show "
                                "only once)"))
        return;
    if (EMCListView->Items().Count() == 0) ClearEmailAccountFields();
}

void TMainForm::EMCResetBtnClick(TObject*) {
    ClearEmailAccountFields();
    EMCPOP3ServerEdit->SetFocus();
}

void TMainForm::EMCAddBtnClick(TObject*) {
    switch (ValidateEmailAccountFields()) {
    case 0: break;
    case 1:
        MessageBeep(MB_ICONINFORMATION);
        classlib::MessageDlg("Can't add empty email account.\n\nPlease provide all necessary information for your "
                             "email account\nbefore add it to the list.",
                             classlib::mtInformation, {classlib::mbOK}, 0);
        EMCPOP3ServerEdit->SetText("Input POP3 server address here.");
        EMCPOP3ServerEdit->SetFocus();
        EMCPOP3ServerEdit->SelectAll();
        return;
    default: return;
    }
    const CEmailAcntRec typed(classlib::Trim(EMCTitleEdit->Text()), classlib::Trim(EMCPOP3ServerEdit->Text()),
                              classlib::Trim(EMCUserIDEdit->Text()), classlib::Trim(EMCPasswordEdit->Text()),
                              classlib::StrToInt(EMCPortEdit->Text()), true);
    for (int i = 0; i < EMCListView->Items().Count(); ++i) {
        const CEmailAcntRec* r = RecordOf(EMCListView->Items()[i]);
        if (r && r->Title == typed.Title && r->POP3Server == typed.POP3Server && r->UserID == typed.UserID &&
            r->Password == typed.Password && r->Port == typed.Port) {
            ShowHintAndFlash(EMCResetBtn,
                             "Email account already exists in the list.\n\nIf you want to add a new email account, "
                             "please follow these steps:\n  (1) Press \"Reset\" button to clear content.\n  (2) Input "
                             "information for your email account.\n  (3) Press \"Add\" button to add the new account "
                             "to the list.\n");
            EMCListView->Items()[i]->SetSelected(true);
            return;
        }
    }
    {
        HeldChange held(EMCListView);
        AccountListManager->AddItem(new CEmailAcntRec(typed))->SetChecked(true);
        EMCListView->Items()[EMCListView->Items().Count() - 1]->SetSelected(true);
    }
    EMCResetBtnClick(EMCAddBtn);
}

void TMainForm::EMCModifyBtnClick(TObject*) {
    const classlib::TEdit* boxes[] = {EMCPOP3ServerEdit, EMCUserIDEdit, EMCPasswordEdit, EMCTitleEdit, EMCPortEdit};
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
    const bool enabled = record->Enabled;
    record->Assign(CEmailAcntRec(classlib::Trim(EMCTitleEdit->Text()), classlib::Trim(EMCPOP3ServerEdit->Text()),
                                 classlib::Trim(EMCUserIDEdit->Text()), classlib::Trim(EMCPasswordEdit->Text()),
                                 classlib::StrToInt(EMCPortEdit->Text()), enabled));
    AccountListManager->RefreshItem(selected);
    ShowSelectedEmailAccount();
}

// --- The check options.

void TMainForm::LoadEmailCheckOptions() {
    const classlib::TStage stage("LoadEmailCheckOptions");
    const CEmailChkOptions& o = Files.CurrentEmailChkOptions;
    const CPrjEnv& env = CPrjEnv::GetInstance();
    EMCOptTimeOutUD->SetPosition(o.TimeOut);
    EMCOptMethodOfCheckGB->SetItemIndex(static_cast<int>(o.CheckMethod.Value));
    EMCOptLaunchEmailClientCB->SetChecked(o.EnableLaunchDefaultEmailClient);
    EMCOptLaunchSpecifiedProgramCB->SetChecked(o.EnableLaunchSpecifiedProgram);
    EMCOptPlaySoundCB->SetChecked(o.EnablePlaySound);
    EMCOptPopUpMessageDialogCB->SetChecked(o.EnablePopupMessageDialog);
    // Also when the boxes kept their state.
    EMCOptMethodOfCheckGBClick(nullptr);
    EMCOptActionsEnableCheck(nullptr);
    EMCOptSpecifiedProgramEdit->SetText(o.SpecifiedProgram);
    FillComboWithFiles(EMCOptSoundCB, env.GetSoundExt(), o.SoundName, false, env.GetSoundFolder());
}

void TMainForm::StoreEmailCheckOptions() {
    CEmailChkOptions& o = Files.CurrentEmailChkOptions;
    const int timeOut = EMCOptTimeOutUD->Position();
    if (timeOut >= 30 && timeOut <= 900) o.TimeOut = timeOut;
    o.CheckMethod.Value = static_cast<std::uint32_t>(std::max(EMCOptMethodOfCheckGB->ItemIndex(), 0));
    o.EnableLaunchDefaultEmailClient = EMCOptLaunchEmailClientCB->Checked();
    o.EnableLaunchSpecifiedProgram = EMCOptLaunchSpecifiedProgramCB->Checked();
    o.EnablePlaySound = EMCOptPlaySoundCB->Checked();
    o.EnablePopupMessageDialog = EMCOptPopUpMessageDialogCB->Checked();
    o.SpecifiedProgram = EMCOptSpecifiedProgramEdit->Text();
    // Without any sound file the name stays: a sound folder that is missing for a
    // while does not lose the choice.
    if (EMCOptSoundCB->Count() > 0) o.SoundName = EMCOptSoundCB->Text();
}

void TMainForm::EMCOptTimeOutEditExit(TObject*) {
    CheckNumberBox(EMCOptTimeOutEdit, EMCOptTimeOutUD, Files.CurrentEmailChkOptions.TimeOut);
}

void TMainForm::EMCOptMethodOfCheckGBClick(TObject*) {
    EMCOptActionsGB->SetVisible(EMCOptMethodOfCheckGB->ItemIndex() == 1);
}

void TMainForm::EMCOptActionsEnableCheck(TObject*) {
    const bool program = EMCOptLaunchSpecifiedProgramCB->Checked();
    EMCOptSpecifiedProgramEdit->SetEnabled(program);
    EMCOptBrowseSpecifiedProgramBtn->SetEnabled(program);
    const bool sound = EMCOptPlaySoundCB->Checked();
    for (classlib::TControl* c : std::initializer_list<classlib::TControl*>{EMCOptSoundPrevBtn, EMCOptSoundNextBtn,
                                                                            EMCOptSoundCB, EMCOptPlaySoundBtn})
        c->SetEnabled(sound);
}

void TMainForm::EMCOptBrowseSpecifiedProgramBtnClick(TObject*) {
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

void TMainForm::EMCOptPlaySoundBtnClick(TObject*) {
    if (!Ready || EMCOptSoundCB->Count() == 0) return;
    const std::string name = EMCOptSoundCB->Text();
    if (name.empty()) return;
    const CPrjEnv& env = CPrjEnv::GetInstance();
    PlayArrivalSound(env.GetSoundFolder() + name + env.GetSoundExt());
}

void TMainForm::EMCOptSoundPrevBtnClick(TObject*) {
    if (StepComboItem(EMCOptSoundCB, false)) EMCOptSoundCBChange(nullptr);
}

void TMainForm::EMCOptSoundNextBtnClick(TObject*) {
    if (StepComboItem(EMCOptSoundCB, true)) EMCOptSoundCBChange(nullptr);
}

void TMainForm::EMCOptSoundCBChange(TObject*) {
    if (EMCOptPlaySoundBtn->Enabled()) EMCOptPlaySoundBtnClick(nullptr);
}

void TMainForm::EMCOptResetToDefaultBtnClick(TObject*) {
    if (!ConfirmResetToDefault("Are you sure to reset all email checker options to default?")) return;
    Files.CurrentEmailChkOptions.Assign(Files.DefaultEmailChkOptions);
    const ScopedFlag filling(Ready, false);
    LoadEmailCheckOptions();
}
