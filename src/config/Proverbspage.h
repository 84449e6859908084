#pragma once
// TProverbsPage: the Proverbs page's "Proverbs" tab: the proverb scheme box and its
// actions, the proverb list (added, modified, removed, reordered), the two text boxes
// that edit one proverb with the checks on what is typed, and the proverb's look
// (the fonts and alignments of the two boxes, set with the buttons beside them),
// which belongs to the proverb options: this tab shows and stores the scheme name and
// the look, the "Proverb Options" tab the rest.
#include <memory>
#include <string>

#include "Buttons.h"
#include "Columntexts.h"
#include "ComCtrls.h"
#include "ListView.h"
#include "Listviewmanager.h"
#include "Memo.h"
#include "Proverboptions.h"
#include "Proverbset.h"
#include "Recordlist.h"
#include "Schemecontroller.h"
#include "Settingspage.h"
#include "StdCtrls.h"

template <class Page, class Options>
class TOptionBindings;

class TProverbsPage : public TSettingsPage {
public:
    explicit TProverbsPage(IPageHost& host);
    ~TProverbsPage() override;

    classlib::TComboBox* PvbSchemeCB = nullptr;
    classlib::TBitBtn *PvbSchemeNewBtn = nullptr, *PvbSchemeSaveBtn = nullptr, *PvbSchemeDeleteBtn = nullptr;
    classlib::TListView* PvbListView = nullptr;
    classlib::TSpeedButton *PvbUpBtn = nullptr, *PvbDownBtn = nullptr;
    classlib::TBitBtn *PvbRemoveBtn = nullptr, *PvbRemoveAllBtn = nullptr;
    classlib::TBitBtn *PvbResetBtn = nullptr, *PvbAddBtn = nullptr, *PvbModifyBtn = nullptr;
    classlib::TMemo *PvbTextMemo = nullptr, *PvbOriginMemo = nullptr;
    // One group each (tags 0 left, 1 centre, 2 right), beside their text box.
    classlib::TSpeedButton *PvbTextAlignLeftBtn = nullptr, *PvbTextAlignCenterBtn = nullptr,
                           *PvbTextAlignRightBtn = nullptr, *PvbTextFontBtn = nullptr;
    classlib::TSpeedButton *PvbOriginAlignLeftBtn = nullptr, *PvbOriginAlignCenterBtn = nullptr,
                           *PvbOriginAlignRightBtn = nullptr, *PvbOriginFontBtn = nullptr;
    // Owned by its list view.
    kx::vcl::ListViewManager<CProverbRec>* ProverbListManager = nullptr;
    // The proverb schemes' box and actions (its box attached when the page is made).
    std::unique_ptr<CSchemeController> ProverbSchemes;
    // The list's shared handlers (selection, its keeper, Up, Down, Remove).
    std::unique_ptr<TRecordList> Records;

    // This tab's part of the proverb options into its controls: the scheme box's fill
    // (its change, the program's, loads the scheme and fills the list, dropping its
    // unsaved edits; also Reset to default on the other tab), the look.
    void LoadProverbOptions();
    // The scheme name (the box's entry, "(NoName)" for none) and the look back.
    void StoreProverbOptions();
    // The look: shown from the options, read into them.
    void ShowProverbLook(const CProverbOptions& options);
    void ReadProverbLook(CProverbOptions& options) const;
    // Reset to default of the proverb options: this tab's part shown again, its scheme
    // loaded as the program's change (the list's unsaved edits go, nothing is
    // written); not made, the scheme the box would select loads into the set.
    void OptionsReset() override;

    // Fills PvbListView with copies of the proverb set's records and selects the first.
    void LoadProverbList();
    void StoreProverbList();
    // Reads both text boxes for Add and Modify: trimmed, line feeds made blanks; false
    // (after its box) for an empty text, a missing origin not accepted or a proverb
    // already listed.
    bool ValidateProverbFields(std::string& text, std::string& origin);
    // The selected proverb in the two text boxes, as stored and unmodified; else both empty.
    void ShowSelectedProverb();
    void ClearProverbFields();

    void PvbSchemeCBChange(classlib::TObject* sender);
    void PvbSchemeNewBtnClick(classlib::TObject* sender);
    void PvbSchemeSaveAsBtnClick(classlib::TObject* sender);
    void PvbSchemeDeleteBtnClick(classlib::TObject* sender);
    void PvbListViewSelectItem(classlib::TObject* sender, classlib::TListItem* item, bool selected);
    void PvbListViewChange(classlib::TObject* sender, classlib::TListItem* item, classlib::TItemChange change);
    void PvbListViewKeyUp(classlib::TObject* sender, WORD& key, classlib::TShiftState shift);
    void PvbUpBtnClick(classlib::TObject* sender);
    void PvbDownBtnClick(classlib::TObject* sender);
    void PvbRemoveBtnClick(classlib::TObject* sender);
    void PvbRemoveAllBtnClick(classlib::TObject* sender);
    void PvbResetBtnClick(classlib::TObject* sender);
    void PvbAddBtnClick(classlib::TObject* sender);
    void PvbModifyBtnClick(classlib::TObject* sender);
    void PvbTextAlignLeftBtnClick(classlib::TObject* sender);
    void PvbTextAlignCenterBtnClick(classlib::TObject* sender);
    void PvbTextAlignRightBtnClick(classlib::TObject* sender);
    void PvbOriginAlignLeftBtnClick(classlib::TObject* sender);
    void PvbOriginAlignCenterBtnClick(classlib::TObject* sender);
    void PvbOriginAlignRightBtnClick(classlib::TObject* sender);
    void PvbTextFontBtnClick(classlib::TObject* sender);
    void PvbOriginFontBtnClick(classlib::TObject* sender);

    // Tests only: the state kept for the process's life back at its start.
    static void ResetRunState();

    using Bindings = TOptionBindings<TProverbsPage, CProverbOptions>;
    // The proverb's look (the fonts and alignments of the two boxes) and its controls.
    static const Bindings& Table();
    std::vector<TBoundRow> BoundRows() const override;

protected:
    void Create(classlib::TTabSheet* sheet) override;
    // At the window's opening: the scheme read once (the copies hold it), its box
    // filled; made later after an opening without controls: the box filled with what
    // that opening listed, the list from the set (what the opening read).
    void Show() override;
    void Read() override;
    void ReadList() override;
    // The opening without controls: the scheme the box would select, with the boxes
    // its load gives, and the scheme name the box would store.
    void LoadUnmade() override;

private:
    CSchemePage SchemePage();
    // The name the box stores for the entry shown ("" for an empty box).
    static std::string StoredSchemeName(const std::string& shown);
    // On from Create until the Show that Make runs next.
    bool making_ = false;
    // The scheme was opened (by a load) since the page object was made.
    bool opened_ = false;
};
