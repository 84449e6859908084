#pragma once
// The Mail page's two tabs. "EMail Accounts" (TMailAccountsPage): the POP3 accounts
// in a list with check marks for the accounts that are on, and the boxes of one
// account (the selected one, or one being typed for Add); the list is the working
// copy until a save. "EMail CHK Options" (TMailOptionsPage): the time-out, the method
// of check and the actions on mail arrival, with the trial of the arrival sound.
// Nothing here writes a file.
#include <windows.h>

#include <memory>

#include "Buttons.h"
#include "ComCtrls.h"
#include "Emailacntrec.h"
#include "ExtCtrls.h"
#include "Folderbox.h"
#include "ListView.h"
#include "Listviewmanager.h"
#include "OpenDialog.h"
#include "RadioButton.h"
#include "Recordlist.h"
#include "Settingspage.h"
#include "StdCtrls.h"

class CEmailChkOptions;
template <class Page, class Options>
class TOptionBindings;

class TMailAccountsPage : public TSettingsPage {
public:
    explicit TMailAccountsPage(IPageHost& host) : TSettingsPage(host) {}

    classlib::TListView* EMCListView = nullptr;
    // Owned by its list view.
    kx::vcl::ListViewManager<CEmailAcntRec>* AccountListManager = nullptr;
    // The list's shared handlers (selection, its keeper, Up, Down, Remove).
    std::unique_ptr<TRecordList> AccountList;
    classlib::TEdit *EMCPOP3ServerEdit = nullptr, *EMCUserIDEdit = nullptr, *EMCPasswordEdit = nullptr,
                    *EMCTitleEdit = nullptr, *EMCPortEdit = nullptr;
    classlib::TSpeedButton* EMCShowAdvancedOptionsBtn = nullptr;
    classlib::TGroupBox* EMCAdvancedOptionsGB = nullptr;
    classlib::TSpeedButton *EMCUpBtn = nullptr, *EMCDownBtn = nullptr;
    classlib::TBitBtn *EMCRemoveBtn = nullptr, *EMCResetBtn = nullptr, *EMCAddBtn = nullptr,
                      *EMCModifyBtn = nullptr;

    // The copies' accounts into the list, the first selected; the list's records back
    // into the copies with their check marks.
    void LoadEmailAccountList();
    void StoreEmailAccountList();
    void ClearEmailAccountFields();
    void ShowSelectedEmailAccount();
    // 0: the boxes hold a valid account; 1: the four text boxes are empty (nothing
    // shown); 2: an error was shown and the box at fault has the focus.
    int ValidateEmailAccountFields();

    void EMCListViewSelectItem(classlib::TObject* sender, classlib::TListItem* item, bool selected);
    void EMCListViewChange(classlib::TObject* sender, classlib::TListItem* item, classlib::TItemChange change);
    void EMCListViewKeyUp(classlib::TObject* sender, WORD& key, classlib::TShiftState shift);
    void EMCUpBtnClick(classlib::TObject* sender);
    void EMCDownBtnClick(classlib::TObject* sender);
    void EMCRemoveBtnClick(classlib::TObject* sender);
    void EMCResetBtnClick(classlib::TObject* sender);
    void EMCAddBtnClick(classlib::TObject* sender);
    void EMCModifyBtnClick(classlib::TObject* sender);
    void EMCShowAdvancedOptionsBtnClick(classlib::TObject* sender);
    void EMCTitleEditEnter(classlib::TObject* sender);
    void EMCPortEditExit(classlib::TObject* sender);

    // The state kept for the process's life (the remove reminder, the remembered
    // selection), back at its start.
    static void ResetRunState();

protected:
    void Create(classlib::TTabSheet* sheet) override;
    void Show() override { LoadEmailAccountList(); }
    void Read() override {}
    void ReadList() override { StoreEmailAccountList(); }
};

class TMailOptionsPage : public TSettingsPage {
public:
    explicit TMailOptionsPage(IPageHost& host);

    classlib::TGroupBox* EMCOptNetwordOptionsGB = nullptr;
    classlib::TEdit* EMCOptTimeOutEdit = nullptr;
    classlib::TUpDown* EMCOptTimeOutUD = nullptr;
    classlib::TRadioGroup* EMCOptMethodOfCheckGB = nullptr;
    classlib::TGroupBox* EMCOptActionsGB = nullptr;
    classlib::TCheckBox *EMCOptLaunchEmailClientCB = nullptr, *EMCOptLaunchSpecifiedProgramCB = nullptr,
                        *EMCOptPlaySoundCB = nullptr, *EMCOptPopUpMessageDialogCB = nullptr;
    classlib::TEdit* EMCOptSpecifiedProgramEdit = nullptr;
    classlib::TBitBtn* EMCOptBrowseSpecifiedProgramBtn = nullptr;
    classlib::TSpeedButton *EMCOptSoundPrevBtn = nullptr, *EMCOptSoundNextBtn = nullptr;
    classlib::TComboBox* EMCOptSoundCB = nullptr;
    classlib::TBitBtn *EMCOptPlaySoundBtn = nullptr, *EMCOptResetToDefaultBtn = nullptr;
    // The file dialog of the program to launch on mail arrival (owned by the window).
    classlib::TOpenDialog* OpenDialog = nullptr;

    // The copies' check options into the tab (the sound box filled from the sound
    // folder), and back.
    void LoadEmailCheckOptions();
    void StoreEmailCheckOptions();

    void EMCOptTimeOutEditExit(classlib::TObject* sender);
    void EMCOptMethodOfCheckGBClick(classlib::TObject* sender);
    void EMCOptActionsEnableCheck(classlib::TObject* sender);
    void EMCOptBrowseSpecifiedProgramBtnClick(classlib::TObject* sender);
    void EMCOptPlaySoundBtnClick(classlib::TObject* sender);
    void EMCOptSoundPrevBtnClick(classlib::TObject* sender);
    void EMCOptSoundNextBtnClick(classlib::TObject* sender);
    void EMCOptSoundCBChange(classlib::TObject* sender);
    void EMCOptResetToDefaultBtnClick(classlib::TObject* sender);

    // The arrival sounds' box: the sound folder's sounds.
    TFolderBox Sounds;

    using Bindings = TOptionBindings<TMailOptionsPage, CEmailChkOptions>;
    // The tab's options and their controls: load, store, Reset to default and the
    // time-out box's rule.
    static const Bindings& Table();
    std::vector<TBoundRow> BoundRows() const override;

protected:
    void Create(classlib::TTabSheet* sheet) override;
    void Show() override { LoadEmailCheckOptions(); }
    void Read() override { StoreEmailCheckOptions(); }
    // Not made: the copies held to the table's rules.
    void LoadUnmade() override;

private:
    // On while the tab is filled (at its making too, when the window is ready): the
    // sound box's fill plays nothing.
    bool filling_ = false;
};
