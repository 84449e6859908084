// The Mail page: its two tabs and the account list (with check marks for the
// accounts that are on). The accounts and the check options are filled and stored
// here.
#include "Main.h"

#include "Canvas.h"

void TMainForm::CreateMailPage() {
    EMChkPageControl = MakeSubPageControl(TabSheet_EMailCHK, {"EMail Accounts", "EMail CHK Options"});
    EMChkAccountsTabSheet = EMChkPageControl->Pages(0);
    EMChkOptionsTabSheet = EMChkPageControl->Pages(1);

    EMCListView = MakeRecordList(EMChkAccountsTabSheet, classlib::Bounds(8, 8, 528, 150),
                                 {{"Title", -1}, {"POP3 Server", 110}, {"User ID", 80}});
    EMCListView->SetCheckBoxes(true);
}

// Until the page is built the accounts and the options are written back as loaded.
void TMainForm::LoadEmailAccountList() {}
void TMainForm::LoadEmailCheckOptions() {}
void TMainForm::StoreEmailAccountList() {}
void TMainForm::StoreEmailCheckOptions() {}
