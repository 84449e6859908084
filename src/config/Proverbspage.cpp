// The Proverbs page, "Proverbs" tab: the proverb scheme box and its actions, the
// proverb list (added, modified, removed, reordered) and the two text boxes that edit
// one proverb, with the checks on what is typed; the proverb's look shown in and read
// from the boxes and their alignment and font buttons.
#include "Proverbspage.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Builtinpictures.h"
#include "Canvas.h"
#include "Columntexts.h"
#include "Dialogs.h"
#include "Listkeeper.h"
#include "Optionbindings.h"
#include "Pagelayout.h"
#include "Prjenv.h"
#include "Stagelog.h"
#include "Strings.h"
#include "Zelvocfghelper.h"

using classlib::TObject;

namespace {

// Kept for the process's life (put back by ResetRunStateForTesting).
struct ProverbsRunState {
    std::string previousScheme;  // the scheme the list came from
    TRecordList::TRunState list;
};
// The file-scope state outlives each page object, so a page made again keeps the scheme name and
// the list's run state; ResetRunState swaps it for a fresh value.
ProverbsRunState state;

const char kTypeTextHere[] = "Type proverb text here.";
const char kTypeOriginHere[] = "Type proverb origin here.";
const char kSelectFirst[] = "Hint:\nPlease select a proverb in the list!";
const char kHowToAdd[] =
    "  (1) Press \"Reset\" button to clear content.\n  (2) Type in proverb text and its origin.\n"
    "  (3) Press \"Add\" button to add the new proverb to the list.\n";

// A null item gives null; any other item is assumed to carry a CProverbRec as its data.
CProverbRec* RecordOf(const classlib::TListItem* item) {
    return item ? static_cast<CProverbRec*>(item->Data()) : nullptr;
}

// Shows text in the box, all of it selected, and gives the box the focus.
void Prompt(classlib::TMemo* memo, const char* text) {
    // The text is left selected, so the first key the user types replaces the hint.
    memo->SetText(text);
    memo->SelectAll();
    memo->SetFocus();
}

using P = TProverbsPage;
using Layout = TPageLayout<P>;

// One of a text box's alignment buttons (tag: 0 left, 1 centre, 2 right; one group
// each box, the button of pressed down) or, with tag 3, its font button, in a row
// from left.
Layout::Row AlignmentButton(classlib::TSpeedButton* P::*slot, int left, int top, int group, int tag, int pressed,
                            Layout::Handler onClick) {
    // The row only records how to build the button; the lambda runs when the layout is made.
    // Buttons sit 23 pixels apart, and the font button gets 4 more: with left 441, tag 2 lands at
    // 487 and tag 3 at 514.
    return {[=](P& page, classlib::TControl* sheet) {
        static const char* const kHints[] = {"LeftJustify", "Center", "RightJustify", "Font"};
        auto* button = Placed(new classlib::TSpeedButton(sheet), left + 23 * tag + (tag == 3 ? 4 : 0), top, 23, 22);
        classlib::TBitmap glyph;
        // Only the three alignment buttons get a group index and a Tag, so the font button never
        // joins the group that pressing one button releases.
        if (tag < 3) {
            builtinpictures::DrawAlignGlyph(glyph, tag);
            button->SetGroupIndex(group);
            button->Tag = tag;
        } else {
            builtinpictures::DrawFontGlyph(glyph);
        }
        button->SetGlyph(glyph);
        // tag indexes kHints, so it must be 0..3.
        button->SetHint(kHints[tag]);
        button->SetFlat(true);
        // The pressed tag matches the box's alignment as built: 1 (centre) for the text box and 2
        // (right) for the origin box.
        if (tag == pressed) button->SetDown(true);
        button->OnClick = Layout::Bound(page, onClick);
        // The slot is filled so that the bindings can reach each group through its left button.
        page.*slot = button;
    }};
}

// One proverb's editing box: the text goes back exactly as shown, Enter makes no
// line, at most maxLength characters typed or pasted.
classlib::TMemo* MakeEditingMemo(classlib::TControl* parent, const RECT& place, classlib::TAlignment alignment,
                                 int maxLength) {
    // The box is returned unowned by the caller; it is given the parent passed in.
    auto* memo = new classlib::TMemo(parent, alignment, classlib::ssVertical);
    memo->SetBounds(place.left, place.top, place.right - place.left, place.bottom - place.top);
    // Line breaks are not normalized, so the text read back is exactly the text that was set.
    memo->SetNormalizesLineBreaks(false);
    memo->SetWantReturns(false);
    // This limit stops typing and pasting beyond maxLength, but text set in code, such as a stored
    // proverb, can be longer.
    memo->SetMaxLength(maxLength);
    memo->SetColor(classlib::clSilver);
    return memo;
}

// A box's alignment as the options store it, and back; any other value none.
classlib::TAlignment MemoAlignment(std::uint32_t alignment) {
    // Every value other than raLeft and raCenter maps to right-justified, so callers check the
    // range first.
    return alignment == CRowAlignment::raLeft     ? classlib::taLeftJustify
           : alignment == CRowAlignment::raCenter ? classlib::taCenter
                                                  : classlib::taRightJustify;
}

// Every alignment other than left and centre maps to raRight.
std::uint32_t RowAlignment(classlib::TAlignment alignment) {
    return alignment == classlib::taLeftJustify ? CRowAlignment::raLeft
           : alignment == classlib::taCenter    ? CRowAlignment::raCenter
                                                : CRowAlignment::raRight;
}

using O = CProverbOptions;
using Bindings = P::Bindings;

// A text box's alignment, set by its group of buttons (tags 0 left, 1 centre, 2
// right; member one of them): shown by the box and its group, read from the box; a
// value no button has leaves both as they are (as designed until the page is made).
Bindings& Alignment(Bindings& b, CRowAlignment O::*member, classlib::TMemo* P::*memo,
                    classlib::TSpeedButton* P::*group, std::uint32_t designed) {
    // The four lambdas, in order: show the option in the box and its buttons, read the box into
    // the option, repair an out-of-range option, and name the click that changes the value.
    return b.Custom(
        Bindings::PathOf(member),
        [member, memo, group](P& p, const O& o) {
            const std::uint32_t alignment = (o.*member).Value;
            // PressButtonWithTag takes the stored value as a button tag, which relies on raLeft,
            // raCenter and raRight matching tags 0, 1 and 2.
            if (alignment > CRowAlignment::raRight) return;
            classlib::PressButtonWithTag(p.*group, static_cast<int>(alignment));
            (p.*memo)->SetAlignment(MemoAlignment(alignment));
        },
        [member, memo](const P& p, O& o) { (o.*member).Value = RowAlignment((p.*memo)->Alignment()); },
        [member, memo, designed](P& p, O& o) {
            // An in-range value is kept as it is. An out-of-range value takes the box's alignment,
            // or the designed default (raCenter for the text, raRight for the origin) when the box
            // does not exist yet.
            if ((o.*member).Value <= CRowAlignment::raRight) return;
            (o.*member).Value = p.*memo ? RowAlignment((p.*memo)->Alignment()) : designed;
        },
        [memo, group](const P& p) {
            // The change is always a click on the next button round, so it always differs from the
            // current alignment: centre (1) gives right (2), and right (2) gives left (0).
            const int next = static_cast<int>(RowAlignment((p.*memo)->Alignment()) + 1) % 3;
            return ClickedChange(classlib::ButtonWithTag(p.*group, next));
        });
}

// A text box's font, chosen with its font button.
Bindings& Font(Bindings& b, classlib::TFont O::*member, classlib::TMemo* P::*memo, classlib::TSpeedButton* P::*button) {
    // Fonts have no repair step (nullptr), and their change is a click on the font button, tagged
    // udFont.
    return b.Custom(
        Bindings::PathOf(member), [member, memo](P& p, const O& o) { (p.*memo)->SetFont(o.*member); },
        [member, memo](const P& p, O& o) { (o.*member).Assign((p.*memo)->Font()); }, nullptr,
        [button](const P& p) { return ClickedChange(p.*button, TUserChange::udFont); });
}

// The font dialog on the box's font; OK gives the box the font chosen.
void ChooseMemoFont(classlib::TFontDialog& dialog, classlib::TMemo* memo) {
    // The dialog opens on the box's current font; Cancel leaves the box unchanged.
    dialog.Font = memo->Font();
    if (dialog.Execute()) memo->SetFont(dialog.Font);
}

// The page's controls, in their tab order.
const Layout& PageLayout() {
    // The layout is built once per process. Its row order is the tab order, so the two sets of
    // alignment buttons sit on either side of the text box in that order.
    static const Layout layout{
        Layout::Label(nullptr, Layout::Sheet(), 8, 12, "Sche&me:"),
        Layout::Combo(&P::PvbSchemeCB, Layout::Sheet(), {58, 8, 140, 200}, {}, &P::PvbSchemeCBChange),
        Layout::Button(&P::PvbSchemeNewBtn, Layout::Sheet(), 204, 7, 50, "&New", "", &P::PvbSchemeNewBtnClick),
        Layout::Button(&P::PvbSchemeSaveBtn, Layout::Sheet(), 256, 7, 50, "Sa&ve", "", &P::PvbSchemeSaveAsBtnClick),
        Layout::Button(&P::PvbSchemeDeleteBtn, Layout::Sheet(), 308, 7, 52, "&Delete", "",
                       &P::PvbSchemeDeleteBtnClick),
        Layout::Custom<classlib::TListView>(&P::PvbListView, Layout::Sheet(),
                                            [](classlib::TControl* to) {
                                                // The origin column is 70 wide; the text column is
                                                // given -1.
                                                return MakeRecordList(to, classlib::Bounds(8, 36, 528, 150),
                                                                      {{"Proverb text", -1}, {"Origin", 70}});
                                            }),
        Layout::Arrow(&P::PvbUpBtn, Layout::Sheet(), 8, 192, true, "Move selected item up", &P::PvbUpBtnClick),
        Layout::Arrow(&P::PvbDownBtn, Layout::Sheet(), 36, 192, false, "Move selected item down",
                      &P::PvbDownBtnClick),
        Layout::Button(&P::PvbRemoveBtn, Layout::Sheet(), 68, 192, 70, "&Remove", "Remove selected proverb",
                       &P::PvbRemoveBtnClick),
        Layout::Button(&P::PvbRemoveAllBtn, Layout::Sheet(), 140, 192, 40, "All", "", &P::PvbRemoveAllBtnClick),
        Layout::Button(&P::PvbResetBtn, Layout::Sheet(), 326, 192, 68, "Re&set", "Reset for adding new proverb",
                       &P::PvbResetBtnClick),
        Layout::Button(&P::PvbAddBtn, Layout::Sheet(), 397, 192, 68, "&Add", "Add proverb to the list",
                       &P::PvbAddBtnClick),
        Layout::Button(&P::PvbModifyBtn, Layout::Sheet(), 468, 192, 68, "&Modify",
                       "Confirm modification to selected proverb", &P::PvbModifyBtnClick),
        Layout::Label(nullptr, Layout::Sheet(), 8, 226, "Proverb Text:"),
        AlignmentButton(&P::PvbTextAlignLeftBtn, 441, 220, 1, 0, 1, &P::PvbTextAlignLeftBtnClick),
        AlignmentButton(&P::PvbTextAlignCenterBtn, 441, 220, 1, 1, 1, &P::PvbTextAlignCenterBtnClick),
        AlignmentButton(&P::PvbTextAlignRightBtn, 441, 220, 1, 2, 1, &P::PvbTextAlignRightBtnClick),
        AlignmentButton(&P::PvbTextFontBtn, 441, 220, 1, 3, 1, &P::PvbTextFontBtnClick),
        Layout::Custom<classlib::TMemo>(&P::PvbTextMemo, Layout::Sheet(),
                                        [](classlib::TControl* to) {
                                            // The proverb text and the origin are each capped by
                                            // their own limit constant.
                                            return MakeEditingMemo(to, classlib::Bounds(8, 244, 528, 56),
                                                                   classlib::taCenter, kProverbTextLimit);
                                        }),
        Layout::Label(nullptr, Layout::Sheet(), 8, 310, "Origin:"),
        Layout::Custom<classlib::TMemo>(&P::PvbOriginMemo, Layout::Sheet(),
                                        [](classlib::TControl* to) {
                                            return MakeEditingMemo(to, classlib::Bounds(52, 306, 384, 36),
                                                                   classlib::taRightJustify, kProverbOriginLimit);
                                        }),
        AlignmentButton(&P::PvbOriginAlignLeftBtn, 441, 306, 2, 0, 2, &P::PvbOriginAlignLeftBtnClick),
        AlignmentButton(&P::PvbOriginAlignCenterBtn, 441, 306, 2, 1, 2, &P::PvbOriginAlignCenterBtnClick),
        AlignmentButton(&P::PvbOriginAlignRightBtn, 441, 306, 2, 2, 2, &P::PvbOriginAlignRightBtnClick),
        AlignmentButton(&P::PvbOriginFontBtn, 441, 306, 2, 3, 2, &P::PvbOriginFontBtnClick),
    };
    return layout;
}

}  // namespace

// The scheme controller gets its CSchemePage at construction; that page's lambdas capture this, so
// they act on this page's Files and list view.
TProverbsPage::TProverbsPage(IPageHost& host)
    : TSettingsPage(host), ProverbSchemes(std::make_unique<CSchemeController>(host, SchemePage())) {}

TProverbsPage::~TProverbsPage() = default;

// The proverb's look: the two boxes' alignments and fonts.
const P::Bindings& TProverbsPage::Table() {
    // The table is built once and shared by every page object, and its rows hold member pointers
    // rather than controls. Row order is the text alignment, the origin alignment, then the two
    // fonts.
    static const Bindings table = [] {
        Bindings b;
        Alignment(b, &O::TextAlignment, &P::PvbTextMemo, &P::PvbTextAlignLeftBtn, CRowAlignment::raCenter);
        Alignment(b, &O::OriginAlignment, &P::PvbOriginMemo, &P::PvbOriginAlignLeftBtn, CRowAlignment::raRight);
        Font(b, &O::TextFont, &P::PvbTextMemo, &P::PvbTextFontBtn);
        Font(b, &O::OriginFont, &P::PvbOriginMemo, &P::PvbOriginFontBtn);
        return b;
    }();
    return table;
}

// An unmade page passes nullptr, so the rows do not touch controls that do not exist.
std::vector<TBoundRow> TProverbsPage::BoundRows() const { return Table().Rows(Made() ? this : nullptr); }

CSchemePage TProverbsPage::SchemePage() {
    const CPrjEnv& env = CPrjEnv::GetInstance();
    CSchemePage schemes;
    schemes.Folder = env.GetProverbSchemeFolder();
    schemes.Ext = env.GetProverbSchemeExt();
    schemes.File = &CPrjEnv::GetProverbSchemeFile;
    schemes.Noun = "proverb";
    // RefuseNoneOnNew is handed to the scheme controller as set here.
    schemes.RefuseNoneOnNew = true;
    schemes.Set = &Files.CurrentProverbSet;
    schemes.ClearSet = [this] { Files.CurrentProverbSet.Clear(); };
    // Before the page is made the set stands for the list (which leaves no proverb out).
    schemes.FillList = [this] {
        if (!PvbListView) return 0;
        LoadProverbList();
        return Files.CurrentProverbSet.Count() - PvbListView->Items().Count();
    };
    schemes.StoreList = [this] {
        if (PvbListView) StoreProverbList();
    };
    schemes.Touched = &Files.ProverbSetTouched;
    // The controller writes the previous scheme's name into the file-scope state, which LoadUnmade
    // and OptionsReset then store as the options' scheme name.
    schemes.Previous = &state.previousScheme;
    return schemes;
}

void TProverbsPage::Create(classlib::TTabSheet* sheet) {
    // The stage name labels this step in the stage log.
    const classlib::TStage stage("CreateProverbsPage");
    PageLayout().Make(*this, sheet);
    PvbSchemeCB->SetHint("Click to select a proverb scheme");
    PvbListView->OnSelectItem = [this](TObject* sender, classlib::TListItem* item, bool selected) {
        PvbListViewSelectItem(sender, item, selected);
    };
    PvbListView->OnChange = [this](TObject* sender, classlib::TListItem* item, classlib::TItemChange change) {
        PvbListViewChange(sender, item, change);
    };
    PvbListView->OnKeyUp = [this](TObject* sender, WORD& key, classlib::TShiftState shift) {
        PvbListViewKeyUp(sender, key, shift);
    };
    // The manager is created with new and never deleted here; the header says the list view owns
    // it.
    ProverbListManager = new kx::vcl::ListViewManager<CProverbRec>(PvbListView);
    TRecordList::TUse use;
    use.SelectFirstHint = kSelectFirst;
    use.RemoveQuestion = "Remove current selected proverb from the list?\n\n(This reminder will show only once)";
    use.ShowSelected = [this] { ShowSelectedProverb(); };
    use.Changed = [this] { Files.ProverbSetTouched = true; };
    use.Emptied = [this] { ClearProverbFields(); };
    // The record list shares state.list, so a remembered index survives the page being made again.
    Records.reset(new TRecordList(Host, PvbListView, state.list, std::move(use)));
    ProverbSchemes->Attach(PvbSchemeCB);
    // making_ tells the next Show that it is the first one after Make.
    making_ = true;
}

void TProverbsPage::ResetRunState() { state = ProverbsRunState(); }

// --- The proverb options of this tab.

std::string TProverbsPage::StoredSchemeName(const std::string& shown) { return shown.empty() ? "(NoName)" : shown; }

void TProverbsPage::Show() {
    const classlib::TStage stage("ShowProverbOptions");
    const CProverbOptions& o = Files.CurrentProverbOptions;
    // std::exchange reads the flag and clears it, so only the first Show after Make takes the
    // first two branches.
    const bool making = std::exchange(making_, false);
    // Made before any opening: only the look is shown now, and the scheme box is filled when the
    // copies are loaded.
    if (making && !opened_) {
        // Made before the copies were read: the scheme comes with their load.
        ShowProverbLook(o);
        return;
    }
    if (making)
        ProverbSchemes->FillFromSet(o.SchemeName);  // opened without controls already
    else
        ProverbSchemes->Open(o.SchemeName);  // the copies were just read
    // From here on, a Show that follows Make fills from the set rather than opening the scheme
    // again.
    opened_ = true;
    ShowProverbLook(o);
}

// Without controls, the scheme is opened and the options get the name the box would store. Mend
// then fixes out-of-range look values with the designed defaults, because the boxes do not exist.
void TProverbsPage::LoadUnmade() {
    CProverbOptions& o = Files.CurrentProverbOptions;
    ProverbSchemes->Open(o.SchemeName);
    opened_ = true;
    // What the box would show is what it would store.
    o.SchemeName = StoredSchemeName(state.previousScheme);
    // After Mend, every alignment is in range, so a later Show never skips it.
    Table().Mend(*this, o);
}

void TProverbsPage::OptionsReset() {
    // The filling guard lives until LoadProverbOptions returns. return with a void call is just an
    // early exit.
    if (Made()) {
        const TFilling filling(*this);
        return LoadProverbOptions();
    }
    CProverbOptions& o = Files.CurrentProverbOptions;
    // Unmade, the scheme the box would select is loaded into the set, and the stored name follows
    // state.previousScheme.
    ProverbSchemes->FillUnmade(o.SchemeName);
    o.SchemeName = StoredSchemeName(state.previousScheme);
}

void TProverbsPage::LoadProverbOptions() {
    const CProverbOptions& o = Files.CurrentProverbOptions;
    ProverbSchemes->Fill(o.SchemeName);
    ShowProverbLook(o);
}

void TProverbsPage::Read() { StoreProverbOptions(); }

void TProverbsPage::ReadList() { StoreProverbList(); }

void TProverbsPage::StoreProverbOptions() {
    CProverbOptions& o = Files.CurrentProverbOptions;
    // An empty box, or one with no entries, is stored as "(NoName)".
    o.SchemeName = StoredSchemeName(PvbSchemeCB->Count() > 0 ? PvbSchemeCB->Text() : std::string());
    ReadProverbLook(o);
}

void TProverbsPage::ShowProverbLook(const CProverbOptions& options) { Table().Show(*this, options); }

void TProverbsPage::ReadProverbLook(CProverbOptions& options) const { Table().Read(*this, options); }

void TProverbsPage::PvbTextAlignLeftBtnClick(TObject*) { PvbTextMemo->SetAlignment(classlib::taLeftJustify); }
void TProverbsPage::PvbTextAlignCenterBtnClick(TObject*) { PvbTextMemo->SetAlignment(classlib::taCenter); }
void TProverbsPage::PvbTextAlignRightBtnClick(TObject*) { PvbTextMemo->SetAlignment(classlib::taRightJustify); }
void TProverbsPage::PvbOriginAlignLeftBtnClick(TObject*) { PvbOriginMemo->SetAlignment(classlib::taLeftJustify); }
void TProverbsPage::PvbOriginAlignCenterBtnClick(TObject*) { PvbOriginMemo->SetAlignment(classlib::taCenter); }
void TProverbsPage::PvbOriginAlignRightBtnClick(TObject*) { PvbOriginMemo->SetAlignment(classlib::taRightJustify); }
void TProverbsPage::PvbTextFontBtnClick(TObject*) { ChooseMemoFont(Host.WindowFontDialog(), PvbTextMemo); }
void TProverbsPage::PvbOriginFontBtnClick(TObject*) { ChooseMemoFont(Host.WindowFontDialog(), PvbOriginMemo); }

// --- The list.

void TProverbsPage::LoadProverbList() {
    const classlib::TStage stage("LoadProverbList");
    // Both guards live until the end of the fill.
    HeldChange held(PvbListView);
    classlib::TListItemsUpdate update(PvbListView->Items());
    PvbListView->Items().Clear();
    // Each item gets its own copy; CopyItemAt's unique_ptr is released to the manager, and the set
    // keeps its records.
    for (int i = 0; i < Files.CurrentProverbSet.Count(); ++i) ProverbListManager->AddItem(Files.CurrentProverbSet.CopyItemAt(i).release());
    ClearProverbFields();
    // The first item is selected and remembered, so the record list starts from index 0; an empty
    // set leaves the selection and the remembered index as they were.
    if (PvbListView->Items().Count() > 0) {
        PvbListView->Items()[0]->SetSelected(true);
        state.list.RememberedIndex = 0;
    }
}

void TProverbsPage::StoreProverbList() {
    // The set is rebuilt from copies in list order, so reordering in the list reorders the set.
    // Items without a record are skipped.
    Files.CurrentProverbSet.Clear();
    for (int i = 0; i < PvbListView->Items().Count(); ++i)
        if (const CProverbRec* record = RecordOf(PvbListView->Items()[i]))
            Files.CurrentProverbSet.AddOwned(std::make_unique<CProverbRec>(*record));
}

// --- The two text boxes.

void TProverbsPage::ShowSelectedProverb() {
    const CProverbRec* record = RecordOf(PvbListView->Selected());
    // With no selection, both boxes are cleared instead.
    if (!record) return ClearProverbFields();
    // Shown as stored, and read back byte for byte.
    PvbTextMemo->SetText(record->Text);
    PvbOriginMemo->SetText(record->Origin);
    // Clearing the modified flags means Modify only sees typing done after this call.
    PvbTextMemo->SetModified(false);
    PvbOriginMemo->SetModified(false);
}

void TProverbsPage::ClearProverbFields() {
    PvbTextMemo->Clear();
    PvbOriginMemo->Clear();
}

bool TProverbsPage::ValidateProverbFields(std::string& text, std::string& origin) {
    text = classlib::Trim(PvbTextMemo->Text());
    origin = classlib::Trim(PvbOriginMemo->Text());
    // The check runs after trimming, so a text of only blanks counts as empty.
    if (text.empty()) {
        ShowErrorMessage("Proverb text can't be empty.");
        Prompt(PvbTextMemo, kTypeTextHere);
        return false;
    }
    // A pasted line break: the line feed goes, its carriage return stays.
    ReplaceCharWithBlank(text, '\n');
    if (origin.empty()) {
        // Answering No keeps the proverb out and puts the hint in the origin box; Yes accepts an
        // empty origin.
        MessageBeep(MB_ICONQUESTION);
        if (classlib::MessageDlg("Hint: Proverb origin is missing.\n\nDo you wish to add this proverb without origin?",
                                 classlib::mtConfirmation, {classlib::mbYes, classlib::mbNo}, 0) != classlib::mrYes) {
            Prompt(PvbOriginMemo, kTypeOriginHere);
            return false;
        }
    }
    ReplaceCharWithBlank(origin, '\n');
    // The comparison is exact on both parts after trimming and replacement. A modified proverb
    // typed back to exactly its stored form matches itself and is rejected.
    for (int i = 0; i < PvbListView->Items().Count(); ++i) {
        const CProverbRec* record = RecordOf(PvbListView->Items()[i]);
        if (record && record->Text == text && record->Origin == origin) {
            Host.ShowHintAndFlash(PvbResetBtn, std::string("This proverb already exists in the list.\n\nIf you want to add a "
                                                      "new proverb, please follow these steps:\n") +
                                              kHowToAdd);
            return false;
        }
    }
    return true;
}

// --- Schemes.

void TProverbsPage::PvbSchemeCBChange(TObject* sender) { ProverbSchemes->Change(sender); }

void TProverbsPage::PvbSchemeNewBtnClick(TObject*) {
    const std::string name = ProverbSchemes->New();
    // An empty name means no scheme was made, so nothing else happens.
    if (name.empty()) return;
    ClearProverbFields();
    MessageBeep(MB_OK);
    classlib::MessageDlg("New proverb scheme \"" + name +
                             "\" was created.\n\nPlease follow these instructions to add new proverb to this scheme.\n" +
                             kHowToAdd,
                         classlib::mtInformation, {classlib::mbOK}, 0);
    Prompt(PvbTextMemo, kTypeTextHere);
}

void TProverbsPage::PvbSchemeSaveAsBtnClick(TObject*) { ProverbSchemes->SaveAs(); }

// The controller is told whether the list holds any proverbs.
void TProverbsPage::PvbSchemeDeleteBtnClick(TObject*) { ProverbSchemes->Delete(PvbListView->Items().Count() > 0); }

// --- Selection and keys.

void TProverbsPage::PvbListViewSelectItem(TObject*, classlib::TListItem* item, bool selected) {
    Records->SelectItem(item, selected);
}

void TProverbsPage::PvbListViewChange(TObject*, classlib::TListItem*, classlib::TItemChange) { Records->Change(); }

void TProverbsPage::PvbListViewKeyUp(TObject*, WORD& key, classlib::TShiftState) {
    // Insert acts as Reset and Delete acts as Remove; both pass the list view as the sender.
    if (key == VK_INSERT) PvbResetBtnClick(PvbListView);
    if (key == VK_DELETE) PvbRemoveBtnClick(PvbListView);
}

// --- Reset, Add, Modify.

void TProverbsPage::PvbResetBtnClick(TObject*) {
    ClearProverbFields();
    PvbTextMemo->SetFocus();
}

void TProverbsPage::PvbAddBtnClick(TObject*) {
    std::string text, origin;
    if (!ValidateProverbFields(text, origin)) return;
    {
        // The guard covers only the add and the selection; the touched flag and the clearing come
        // after it.
        HeldChange held(PvbListView);
        ProverbListManager->AddItem(new CProverbRec(text, origin));
        // After the add, the new item is the last one: a list of 3 puts it at index 3.
        const int last = PvbListView->Items().Count() - 1;
        PvbListView->Items()[last]->SetSelected(true);
        state.list.RememberedIndex = last;
    }
    Files.ProverbSetTouched = true;
    // The boxes are cleared and the text box gets the focus, ready for the next proverb.
    PvbResetBtnClick(PvbAddBtn);
}

void TProverbsPage::PvbModifyBtnClick(TObject*) {
    // With neither box typed into, a hint is shown and nothing is checked.
    if (!PvbTextMemo->Modified() && !PvbOriginMemo->Modified()) {
        MessageBeep(MB_OK);
        classlib::MessageDlg("Please modify current proverb text && its origin first\nand then press this button to "
                             "confirm your modification.\n",
                             classlib::mtInformation, {classlib::mbOK}, 0);
        return;
    }
    // Each flag decides separately whether its part of the record is replaced.
    const bool textTyped = PvbTextMemo->Modified(), originTyped = PvbOriginMemo->Modified();
    std::string text, origin;
    if (!ValidateProverbFields(text, origin)) return;
    classlib::TListItem* selected = PvbListView->Selected();
    CProverbRec* record = RecordOf(selected);
    // Without a selection, valid input still changes nothing.
    if (!record) return;
    // A box not typed into leaves its part as stored, byte for byte (a long one
    // the box shows cut, too).
    if (textTyped) record->SetText(text);
    if (originTyped) record->SetOrigin(origin);
    // The item is redrawn from the changed record before the boxes are reloaded from it.
    ProverbListManager->RefreshItem(selected);
    Files.ProverbSetTouched = true;
    // Reloading shows the record as now stored and clears both modified flags.
    ShowSelectedProverb();
}

// --- Remove, Remove all, Up, Down.

void TProverbsPage::PvbRemoveBtnClick(TObject*) { Records->Remove(); }

void TProverbsPage::PvbRemoveAllBtnClick(TObject*) {
    // An empty list returns at once, without asking.
    if (PvbListView->Items().Count() == 0) return;
    MessageBeep(MB_ICONQUESTION);
    if (classlib::MessageDlg("Are you sure to remove all proverbs from the list?", classlib::mtWarning,
                             {classlib::mbYes, classlib::mbCancel}, 0) != classlib::mrYes)
        return;
    HeldChange held(PvbListView);
    // The items and the selection are cleared together, then the set is marked touched and the
    // boxes are emptied.
    PvbListView->Items().Clear();
    PvbListView->ClearSelection();
    Files.ProverbSetTouched = true;
    ClearProverbFields();
}

void TProverbsPage::PvbUpBtnClick(TObject*) { Records->Up(); }

void TProverbsPage::PvbDownBtnClick(TObject*) { Records->Down(); }
