// The Proverbs page, "Proverbs" tab: the proverb scheme box and its actions, the
// proverb list (added, modified, removed, reordered) and the two text boxes that edit
// one proverb, with the checks on what is typed. The alignment and font buttons above
// and beside the boxes belong to the proverb options.
#include "Main.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "Builtinpictures.h"
#include "Canvas.h"
#include "Dialogs.h"
#include "Listkeeper.h"
#include "Pagecontrols.h"
#include "Prjenv.h"
#include "Strings.h"
#include "Zelvocfghelper.h"

using classlib::TObject;

namespace {

// Kept for the process's life (put back by ResetRunStateForTesting).
struct ProverbsRunState {
    std::string previousScheme;  // the scheme the list came from
    bool removeReminderShown = false;
    int rememberedIndex = -1;
};
ProverbsRunState state;

const char kTypeTextHere[] = "Type proverb text here.";
const char kTypeOriginHere[] = "Type proverb origin here.";
const char kSelectFirst[] = "Hint:\nPlease select a proverb in the list!";
const char kHowToAdd[] =
    "  (1) Press \"Reset\" button to clear content.\n  (2) Type in proverb text and its origin.\n"
    "  (3) Press \"Add\" button to add the new proverb to the list.\n";

CProverbRec* RecordOf(const classlib::TListItem* item) {
    return item ? static_cast<CProverbRec*>(item->Data()) : nullptr;
}

// Shows text in the box, all of it selected, and gives the box the focus.
void Prompt(classlib::TMemo* memo, const char* text) {
    memo->SetText(text);
    memo->SelectAll();
    memo->SetFocus();
}

classlib::TSpeedButton* GlyphButton(classlib::TControl* parent, int left, int top, int width, int height,
                                    const classlib::TBitmap& glyph, const char* hint) {
    auto* button = Placed(new classlib::TSpeedButton(parent), left, top, width, height);
    button->SetGlyph(glyph);
    button->SetHint(hint);
    return button;
}

// The three alignment buttons of a text box (one group, tags 0..2) and its font
// button, in a row from left, into the members given; the button of pressed is down.
void MakeAlignmentButtons(classlib::TControl* parent, int left, int top, int group,
                          classlib::TSpeedButton** const (&buttons)[4], int pressed) {
    static const char* const kHints[] = {"LeftJustify", "Center", "RightJustify"};
    for (int i = 0; i < 3; ++i) {
        classlib::TBitmap glyph;
        builtinpictures::DrawAlignGlyph(glyph, i);
        classlib::TSpeedButton* button = *buttons[i] = GlyphButton(parent, left + 23 * i, top, 23, 22, glyph, kHints[i]);
        button->SetFlat(true);
        button->SetGroupIndex(group);
        button->Tag = i;
    }
    (*buttons[pressed])->SetDown(true);
    classlib::TBitmap glyph;
    builtinpictures::DrawFontGlyph(glyph);
    *buttons[3] = GlyphButton(parent, left + 23 * 3 + 4, top, 23, 22, glyph, "Font");
    (*buttons[3])->SetFlat(true);
}

// One proverb's editing box: the text goes back exactly as shown, Enter makes no
// line, at most maxLength characters typed or pasted.
classlib::TMemo* MakeEditingMemo(classlib::TControl* parent, const RECT& place, classlib::TAlignment alignment,
                                 int maxLength) {
    auto* memo = new classlib::TMemo(parent, alignment);
    memo->SetBounds(place.left, place.top, place.right - place.left, place.bottom - place.top);
    memo->SetNormalizesLineBreaks(false);
    memo->SetWantReturns(false);
    memo->SetScrollBars(classlib::ssVertical);
    memo->SetMaxLength(maxLength);
    memo->SetColor(classlib::clSilver);
    return memo;
}

}  // namespace

void TMainForm::CreateProverbsPage() {
    const classlib::TStage stage("CreateProverbsPage");
    classlib::TTabSheet* tab = ProverbsTabSheet;

    MakeLabel(tab, 8, 12, "Sche&me:");
    PvbSchemeCB = Placed(new classlib::TComboBox(tab), 58, 8, 140, 200);
    PvbSchemeCB->SetHint("Click to select a proverb scheme");
    PvbSchemeNewBtn = MakeButton(tab, 204, 7, 50, "&New", "");
    PvbSchemeSaveBtn = MakeButton(tab, 256, 7, 50, "Sa&ve", "");
    PvbSchemeDeleteBtn = MakeButton(tab, 308, 7, 52, "&Delete", "");

    PvbListView = MakeRecordList(tab, classlib::Bounds(8, 36, 528, 150), {{"Proverb text", -1}, {"Origin", 70}});
    PvbUpBtn = MakeArrowButton(tab, 8, 192, true, "Move selected item up");
    PvbDownBtn = MakeArrowButton(tab, 36, 192, false, "Move selected item down");
    PvbRemoveBtn = MakeButton(tab, 68, 192, 70, "&Remove", "Remove selected proverb");
    PvbRemoveAllBtn = MakeButton(tab, 140, 192, 40, "All", "");
    PvbResetBtn = MakeButton(tab, 326, 192, 68, "Re&set", "Reset for adding new proverb");
    PvbAddBtn = MakeButton(tab, 397, 192, 68, "&Add", "Add proverb to the list");
    PvbModifyBtn = MakeButton(tab, 468, 192, 68, "&Modify", "Confirm modification to selected proverb");

    MakeLabel(tab, 8, 226, "Proverb Text:");
    MakeAlignmentButtons(tab, 441, 220, 1,
                         {&PvbTextAlignLeftBtn, &PvbTextAlignCenterBtn, &PvbTextAlignRightBtn, &PvbTextFontBtn}, 1);
    PvbTextMemo = MakeEditingMemo(tab, classlib::Bounds(8, 244, 528, 56), classlib::taCenter, kProverbTextLimit);

    MakeLabel(tab, 8, 310, "Origin:");
    PvbOriginMemo = MakeEditingMemo(tab, classlib::Bounds(52, 306, 384, 36), classlib::taRightJustify, kProverbOriginLimit);
    MakeAlignmentButtons(
        tab, 441, 306, 2, {&PvbOriginAlignLeftBtn, &PvbOriginAlignCenterBtn, &PvbOriginAlignRightBtn, &PvbOriginFontBtn},
        2);

    auto bind = [this](void (TMainForm::*handler)(TObject*)) {
        return [this, handler](TObject* sender) { (this->*handler)(sender); };
    };
    PvbSchemeCB->OnChange = bind(&TMainForm::PvbSchemeCBChange);
    PvbSchemeNewBtn->OnClick = bind(&TMainForm::PvbSchemeNewBtnClick);
    PvbSchemeSaveBtn->OnClick = bind(&TMainForm::PvbSchemeSaveAsBtnClick);
    PvbSchemeDeleteBtn->OnClick = bind(&TMainForm::PvbSchemeDeleteBtnClick);
    PvbListView->OnSelectItem = [this](TObject* sender, classlib::TListItem* item, bool selected) {
        PvbListViewSelectItem(sender, item, selected);
    };
    PvbListView->OnChange = [this](TObject* sender, classlib::TListItem* item, classlib::TItemChange change) {
        PvbListViewChange(sender, item, change);
    };
    PvbListView->OnKeyUp = [this](TObject* sender, WORD& key, classlib::TShiftState shift) {
        PvbListViewKeyUp(sender, key, shift);
    };
    PvbUpBtn->OnClick = bind(&TMainForm::PvbUpBtnClick);
    PvbDownBtn->OnClick = bind(&TMainForm::PvbDownBtnClick);
    PvbRemoveBtn->OnClick = bind(&TMainForm::PvbRemoveBtnClick);
    PvbRemoveAllBtn->OnClick = bind(&TMainForm::PvbRemoveAllBtnClick);
    PvbResetBtn->OnClick = bind(&TMainForm::PvbResetBtnClick);
    PvbAddBtn->OnClick = bind(&TMainForm::PvbAddBtnClick);
    PvbModifyBtn->OnClick = bind(&TMainForm::PvbModifyBtnClick);

    const CPrjEnv& env = CPrjEnv::GetInstance();
    CSchemePage schemes;
    schemes.Combo = PvbSchemeCB;
    schemes.Folder = env.GetProverbSchemeFolder();
    schemes.Ext = env.GetProverbSchemeExt();
    schemes.File = &CPrjEnv::GetProverbSchemeFile;
    schemes.Noun = "proverb";
    schemes.RefuseNoneOnNew = true;
    schemes.Set = &Files.CurrentProverbSet;
    schemes.ClearSet = [this] { Files.CurrentProverbSet.Clear(); };
    schemes.FillList = [this] {
        LoadProverbList();
        return Files.CurrentProverbSet.Count() - PvbListView->Items().Count();
    };
    schemes.StoreList = [this] { StoreProverbList(); };
    schemes.Touched = &Files.ProverbSetTouched;
    schemes.Previous = &state.previousScheme;
    ProverbSchemes.reset(new CSchemeController(*this, std::move(schemes)));

    CreateProverbOptionsTab();
}

void TMainForm::ResetProverbsRunState() { state = ProverbsRunState(); }

// --- The list.

void TMainForm::LoadProverbList() {
    const classlib::TStage stage("LoadProverbList");
    HeldChange held(PvbListView);
    classlib::TListItemsUpdate update(PvbListView->Items());
    PvbListView->Items().Clear();
    for (int i = 0; i < Files.CurrentProverbSet.Count(); ++i) ProverbListManager->AddItem(Files.CurrentProverbSet.CopyItemAt(i).release());
    ClearProverbFields();
    if (PvbListView->Items().Count() > 0) {
        PvbListView->Items()[0]->SetSelected(true);
        state.rememberedIndex = 0;
    }
}

void TMainForm::StoreProverbList() {
    Files.CurrentProverbSet.Clear();
    for (int i = 0; i < PvbListView->Items().Count(); ++i)
        if (const CProverbRec* record = RecordOf(PvbListView->Items()[i]))
            Files.CurrentProverbSet.AddOwned(std::make_unique<CProverbRec>(*record));
}

// --- The two text boxes.

void TMainForm::ShowSelectedProverb() {
    const CProverbRec* record = RecordOf(PvbListView->Selected());
    if (!record) return ClearProverbFields();
    // Shown as stored, and read back byte for byte.
    PvbTextMemo->SetText(record->Text);
    PvbOriginMemo->SetText(record->Origin);
    PvbTextMemo->SetModified(false);
    PvbOriginMemo->SetModified(false);
}

void TMainForm::ClearProverbFields() {
    PvbTextMemo->Clear();
    PvbOriginMemo->Clear();
}

bool TMainForm::ValidateProverbFields(std::string& text, std::string& origin) {
    text = classlib::Trim(PvbTextMemo->Text());
    origin = classlib::Trim(PvbOriginMemo->Text());
    if (text.empty()) {
        ShowErrorMessage("Proverb text can't be empty.");
        Prompt(PvbTextMemo, kTypeTextHere);
        return false;
    }
    // A pasted line break: the line feed goes, its carriage return stays.
    ReplaceCharWithBlank(text, '\n');
    if (origin.empty()) {
        MessageBeep(MB_ICONQUESTION);
        if (classlib::MessageDlg("Hint: Proverb origin is missing.\n\nDo you wish to add this proverb without origin?",
                                 classlib::mtConfirmation, {classlib::mbYes, classlib::mbNo}, 0) != classlib::mrYes) {
            Prompt(PvbOriginMemo, kTypeOriginHere);
            return false;
        }
    }
    ReplaceCharWithBlank(origin, '\n');
    for (int i = 0; i < PvbListView->Items().Count(); ++i) {
        const CProverbRec* record = RecordOf(PvbListView->Items()[i]);
        if (record && record->Text == text && record->Origin == origin) {
            ShowHintAndFlash(PvbResetBtn, std::string("This proverb already exists in the list.\n\nIf you want to add a "
                                                      "new proverb, please follow these steps:\n") +
                                              kHowToAdd);
            return false;
        }
    }
    return true;
}

// --- Schemes.

void TMainForm::PvbSchemeCBChange(TObject* sender) { ProverbSchemes->Change(sender); }

void TMainForm::PvbSchemeNewBtnClick(TObject*) {
    const std::string name = ProverbSchemes->New();
    if (name.empty()) return;
    ClearProverbFields();
    MessageBeep(MB_OK);
    classlib::MessageDlg("New proverb scheme \"" + name +
                             "\" was created.\n\nPlease follow these instructions to add new proverb to this scheme.\n" +
                             kHowToAdd,
                         classlib::mtInformation, {classlib::mbOK}, 0);
    Prompt(PvbTextMemo, kTypeTextHere);
}

void TMainForm::PvbSchemeSaveAsBtnClick(TObject*) { ProverbSchemes->SaveAs(); }

void TMainForm::PvbSchemeDeleteBtnClick(TObject*) { ProverbSchemes->Delete(PvbListView->Items().Count() > 0); }

// --- Selection and keys.

void TMainForm::PvbListViewSelectItem(TObject*, classlib::TListItem* item, bool selected) {
    if (!selected) return;
    DeselectOthers(PvbListView, item);
    ShowSelectedProverb();
}

void TMainForm::PvbListViewChange(TObject*, classlib::TListItem*, classlib::TItemChange) {
    KeepListSelection(PvbListView, state.rememberedIndex, *DeferredCalls);
}

void TMainForm::PvbListViewKeyUp(TObject*, WORD& key, classlib::TShiftState) {
    if (key == VK_INSERT) PvbResetBtnClick(PvbListView);
    if (key == VK_DELETE) PvbRemoveBtnClick(PvbListView);
}

// --- Reset, Add, Modify.

void TMainForm::PvbResetBtnClick(TObject*) {
    ClearProverbFields();
    PvbTextMemo->SetFocus();
}

void TMainForm::PvbAddBtnClick(TObject*) {
    std::string text, origin;
    if (!ValidateProverbFields(text, origin)) return;
    {
        HeldChange held(PvbListView);
        ProverbListManager->AddItem(new CProverbRec(text, origin));
        const int last = PvbListView->Items().Count() - 1;
        PvbListView->Items()[last]->SetSelected(true);
        state.rememberedIndex = last;
    }
    Files.ProverbSetTouched = true;
    PvbResetBtnClick(PvbAddBtn);
}

void TMainForm::PvbModifyBtnClick(TObject*) {
    if (!PvbTextMemo->Modified() && !PvbOriginMemo->Modified()) {
        MessageBeep(MB_OK);
        classlib::MessageDlg("Please modify current proverb text && its origin first\nand then press this button to "
                             "confirm your modification.\n",
                             classlib::mtInformation, {classlib::mbOK}, 0);
        return;
    }
    const bool textTyped = PvbTextMemo->Modified(), originTyped = PvbOriginMemo->Modified();
    std::string text, origin;
    if (!ValidateProverbFields(text, origin)) return;
    classlib::TListItem* selected = PvbListView->Selected();
    CProverbRec* record = RecordOf(selected);
    if (!record) return;
    // A box not typed into leaves its part as stored, byte for byte (a long one
    // the box shows cut, too).
    if (textTyped) record->SetText(text);
    if (originTyped) record->SetOrigin(origin);
    ProverbListManager->RefreshItem(selected);
    Files.ProverbSetTouched = true;
    ShowSelectedProverb();
}

// --- Remove, Remove all, Up, Down.

void TMainForm::PvbRemoveBtnClick(TObject*) {
    if (!PvbListView->Selected()) return ShowSelectionHint(kSelectFirst);
    if (!RemoveSelectedListItem(PvbListView, state.removeReminderShown,
                                "Remove current selected proverb from the list?\n\n(This reminder will show only once)"))
        return;
    Files.ProverbSetTouched = true;
    if (PvbListView->Items().Count() == 0) ClearProverbFields();
}

void TMainForm::PvbRemoveAllBtnClick(TObject*) {
    if (PvbListView->Items().Count() == 0) return;
    MessageBeep(MB_ICONQUESTION);
    if (classlib::MessageDlg("Are you sure to remove all proverbs from the list?", classlib::mtWarning,
                             {classlib::mbYes, classlib::mbCancel}, 0) != classlib::mrYes)
        return;
    HeldChange held(PvbListView);
    PvbListView->Items().Clear();
    PvbListView->ClearSelection();
    Files.ProverbSetTouched = true;
    ClearProverbFields();
}

void TMainForm::PvbUpBtnClick(TObject*) {
    if (!PvbListView->Selected()) return ShowSelectionHint(kSelectFirst);
    if (MoveListItemUp(PvbListView)) Files.ProverbSetTouched = true;
}

void TMainForm::PvbDownBtnClick(TObject*) {
    if (!PvbListView->Selected()) return ShowSelectionHint(kSelectFirst);
    if (MoveListItemDown(PvbListView)) Files.ProverbSetTouched = true;
}

