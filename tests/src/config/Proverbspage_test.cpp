// The Proverbs page's first tab: the scheme actions with this page's texts and
// differences, a scheme file that does not load, editing one proverb through the two
// text boxes with the checks on what is typed, and texts that come back byte for byte.
#include "Main.h"
#include "Proverbspage.h"

#include <gtest/gtest.h>

#include <functional>

#include "DialogWatch.h"
#include "Files.h"
#include "Handles.h"
#include "Keyboard.h"
#include "Pagetests.h"
#include "Proverbspagefixture.h"
#include "ScratchDir.h"

using proverbstest::Proverbs;
using proverbstest::ProverbsWindow;
using pagetests::Boxes;
using pagetests::Holds;
using pagetests::Joined;
using testsupport::DialogAnswer;

namespace {

// Scheme P as the fixture writes it: three proverbs, the last with an empty origin. After each
// restart the page shows this list with Alpha (index 0) selected.
const Proverbs kP = {{"Alpha", "A1"}, {"Beta", "B1"}, {"Gamma", ""}};
// Scheme N holds one proverb. Rows switch to it, or expect it shown after P is deleted.
const Proverbs kN = {{"Nu", "N1"}};
const Proverbs kAsBefore = {{"=", "="}};  // a scheme file's bytes as written before the window opened
// A marker for a scheme file that must not exist. ExpectFile checks for it and for kAsBefore by
// equality before it compares any contents, so a row can never expect either marker as a real
// list.
const Proverbs kAbsent = {{"-", "-"}};

// Pastes through the memo's window handle, so line breaks arrive as pasted text and are not typed
// keys. It returns whether the paste worked, so the caller can ASSERT on it.
bool Paste(classlib::TMemo* memo, const std::string& text) { return testsupport::PasteText(memo->Handle(), text); }

// The view gets focus first so that the posted key goes to it. The key is posted, not sent, so it
// is handled only when messages are pumped.
void PressKey(classlib::TListView* view, WORD key) {
    view->SetFocus();
    testsupport::PostKeyPress(view->Handle(), key);
}

// Opens the existing file with share mode 0. While the returned handle lives, any other open of
// that file fails, which is how the rows below make a save or delete fail. The hold ends when the
// handle goes out of scope at the end of the act.
classlib::FileHandle HoldOpen(const std::string& file) {
    return classlib::FileHandle(CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
}

// Every row from the same start: P and N as written, P shown as the window's load
// shows it.
class PageRows {
public:
    // Builds a window holding schemes P and N, with P current. It reads the bytes of both files
    // before Open, so p_ and n_ are the files as installed, not as the window may later rewrite
    // them.
    PageRows() : w_({{"P", kP}, {"N", kN}}, "P") {
        p_ = w_.Install().Read("proverbs\\P.pbs");
        n_ = w_.Install().Read("proverbs\\N.pbs");
        // The window is opened once. Every row reuses this form, and Restart resets its state
        // rather than reopening it.
        form_ = w_.Open();
    }
    // Restart deletes every scheme file the combo lists, which includes any a row created, such as
    // Fresh or (None). It then rewrites P and N with their original bytes, names P in the options
    // and reloads the page. A failed ASSERT here returns only from Restart, not from the test.
    void Restart() {
        // Only files the combo names are deleted. A file that no item names is left as it is.
        for (const std::string& name : w_.SchemeItems()) DeleteFileA(w_.SchemeFile(name).c_str());
        ASSERT_TRUE(w_.Install().Write("proverbs\\P.pbs", p_) && w_.Install().Write("proverbs\\N.pbs", n_));
        // The name goes into the options before the load, because LoadProverbOptions picks its
        // scheme from them.
        form_->Files.CurrentProverbOptions.SchemeName = "P";
        form_->Page<TProverbsPage>()->LoadProverbOptions();
        // These guards confirm that each row starts from kP with Alpha selected.
        ASSERT_EQ(kP, w_.List());
        ASSERT_EQ(0, w_.SelectedIndex());
    }
    // The scheme file as the row expects it.
    void ExpectFile(const std::string& name, const Proverbs& wanted) const {
        // The trace names the scheme, so a failing expectation says which file was wrong.
        SCOPED_TRACE(name);
        const std::string file = "proverbs\\" + name + ".pbs";
        if (wanted == kAbsent)
            EXPECT_FALSE(w_.Install().Exists(file));
        else if (wanted == kAsBefore)
            EXPECT_EQ(name == "P" ? p_ : n_, w_.Install().Read(file));
        else
            EXPECT_EQ(wanted, w_.SchemeOf(name));
    }
    // One row from the start: the act with its answers; the boxes it showed.
    std::vector<std::string> Run(const std::vector<DialogAnswer>& answers,
                                 const std::function<void(TMainForm*, ProverbsWindow&)>& act) {
        // Each row starts from the same state, so no row depends on what an earlier row left
        // behind.
        Restart();
        // The answerer exists before the act, so each box the act opens takes the next answer in
        // order. It lives to the end of Run, so boxes opened during the pump are answered too.
        testsupport::DialogAnswerer answerer(answers);
        act(form_, w_);
        // Pumping lets posted messages, such as key presses, be handled before the boxes are
        // collected.
        w_.Window().Pump(30);
        // This returns the caption and text of each box shown. Rows compare them in part through
        // Holds.
        return Boxes(answerer);
    }
    ProverbsWindow& W() { return w_; }
    TMainForm* Form() const { return form_; }

private:
    // The window the rows share. form_ points into it and is set once, in the constructor.
    ProverbsWindow w_;
    // The bytes of P.pbs and N.pbs as installed, used for kAsBefore.
    std::string p_, n_;
    TMainForm* form_ = nullptr;
};

}  // namespace

// Each row runs an act from the PageRows start. It then checks the boxes shown, the combo's text
// and items, the shown list, and every scheme file named in the row's map.
TEST(ProverbsPageTest, SchemeActions) {
    using Act = std::function<void(TMainForm*, ProverbsWindow&)>;
    // This adds straight through the list manager, skipping the Add button and its checks. It is a
    // change to P's list that asks nothing, and it tells which actions save the list they leave.
    const auto addDelta = [](TMainForm* f) {
        f->Page<TProverbsPage>()->ProverbListManager->AddItem(new CProverbRec("Delta", "D"));
    };
    // The list P holds once a user's switch, New or Save as has written it after addDelta.
    const Proverbs withDelta = {{"Alpha", "A1"}, {"Beta", "B1"}, {"Gamma", ""}, {"Delta", "D"}};
    // One row per scheme action: its answers, its act and what should follow.
    const struct {
        const char* what;
        std::vector<DialogAnswer> answers;
        Act act;
        std::vector<std::string> boxes;  // caption and text of each box, in part
        // The combo's text afterwards.
        const char* selected;
        // The combo's items in order, which are the scheme files that remain.
        std::vector<std::string> items;
        // The proverbs shown afterwards.
        Proverbs list;
        std::map<std::string, Proverbs> files;  // or kAsBefore, kAbsent
    } rows[] = {
        {"a user's switch saves the list left and loads the one chosen",
         {"OK"},
         [&](TMainForm* f, ProverbsWindow& w) { addDelta(f), w.ChooseScheme("N"); },
         {},
         "N",
         {"N", "P"},
         kN,
         {{"P", withDelta}, {"N", kAsBefore}}},
        {"a program change only loads",
         {"OK"},
         [&](TMainForm* f, ProverbsWindow&) {
             // Delta is added, but the expected files show P not saved: a change made by the
             // program only loads.
             addDelta(f);
             // The index is set directly and the change handler is called with a null sender. This
             // stands for a program change, unlike ChooseScheme.
             f->Page<TProverbsPage>()->PvbSchemeCB->SetItemIndex(f->Page<TProverbsPage>()->PvbSchemeCB->IndexOf("N"));
             f->Page<TProverbsPage>()->PvbSchemeCBChange(nullptr);
         },
         {},
         "N",
         {"N", "P"},
         kN,
         {{"P", kAsBefore}, {"N", kAsBefore}}},
        {"New saves the list, writes the new empty scheme, shows it and its instructions",
         {DialogAnswer::Typing(" Fresh ", "OK"), "OK"},
         [&](TMainForm* f, ProverbsWindow&) { addDelta(f), f->Page<TProverbsPage>()->PvbSchemeNewBtn->Click(); },
         {"Create new proverb scheme...: Enter scheme name below:",
          "Information: New proverb scheme \"Fresh\" was created.\n\nPlease follow these instructions to add new "
          "proverb to this scheme.\n  (1) Press \"Reset\" button to clear content.\n  (2) Type in proverb text and its "
          "origin.\n  (3) Press \"Add\" button to add the new proverb to the list."},
         "Fresh",
         {"Fresh", "N", "P"},
         {},
         {{"P", withDelta}, {"Fresh", {}}, {"N", kAsBefore}}},
        {"New proposes \"Scheme\" and the number of schemes, and shows its box every time",
         {"OK", "OK"},
         [](TMainForm* f, ProverbsWindow&) { f->Page<TProverbsPage>()->PvbSchemeNewBtn->Click(); },
         {"Enter scheme name below:", "New proverb scheme \"Scheme2\" was created."},
         "Scheme2",
         {"N", "P", "Scheme2"},
         {},
         {{"Scheme2", {}}, {"P", kP}}},
        {"New refuses \"(None)\"",
         {DialogAnswer::Typing("(None)", "OK"), "OK", "Cancel"},
         [](TMainForm* f, ProverbsWindow&) { f->Page<TProverbsPage>()->PvbSchemeNewBtn->Click(); },
         {"Enter", "Error: Invalid scheme name!\nPlease try again.", "Enter"},
         "P",
         {"N", "P"},
         kP,
         {{"(None)", kAbsent}, {"P", kAsBefore}}},
        {"New with an existing name in other letter case switches to it",
         {DialogAnswer::Typing("n", "OK"), "OK"},
         [&](TMainForm* f, ProverbsWindow&) { addDelta(f), f->Page<TProverbsPage>()->PvbSchemeNewBtn->Click(); },
         {"Enter scheme name below:", "Information: Scheme already exists!"},
         "N",
         {"N", "P"},
         kN,
         {{"P", withDelta}, {"N", kAsBefore}}},
        {"Save as \"(None)\" writes a scheme of that name and shows it",
         {DialogAnswer::Typing("(None)", "OK")},
         [&](TMainForm* f, ProverbsWindow&) { addDelta(f), f->Page<TProverbsPage>()->PvbSchemeSaveBtn->Click(); },
         {"Save current proverb scheme as...: Enter scheme name below:"},
         "(None)",
         {"(None)", "N", "P"},
         withDelta,
         {{"(None)", withDelta}, {"P", kAsBefore}}},
        {"Save as over an existing scheme asks first; Cancel writes nothing",
         {DialogAnswer::Typing("N", "OK"), "Cancel"},
         [](TMainForm* f, ProverbsWindow&) { f->Page<TProverbsPage>()->PvbSchemeSaveBtn->Click(); },
         {"Enter", "Warning: Scheme already exists, overwrite?"},
         "P",
         {"N", "P"},
         kP,
         {{"P", kAsBefore}, {"N", kAsBefore}}},
        {"typed names that are no plain file names are refused, with the box again",
         {DialogAnswer::Typing("..\\..\\x", "OK"), "OK", DialogAnswer::Typing("a\\b", "OK"), "OK",
          DialogAnswer::Typing("NUL", "OK"), "OK", DialogAnswer::Typing("  ", "OK"), "OK", "Cancel"},
         [](TMainForm* f, ProverbsWindow&) { f->Page<TProverbsPage>()->PvbSchemeSaveBtn->Click(); },
         {"Enter", "Error: Invalid scheme name!", "Enter", "Error: Invalid scheme name!", "Enter",
          "Error: Invalid scheme name!", "Enter", "Error: Invalid scheme name!", "Enter"},
         "P",
         {"N", "P"},
         kP,
         {{"P", kAsBefore}, {"x", kAbsent}, {"b", kAbsent}}},
        {"Delete of a list with items asks, deletes the file and shows the other scheme",
         {"Yes"},
         [](TMainForm* f, ProverbsWindow&) { f->Page<TProverbsPage>()->PvbSchemeDeleteBtn->Click(); },
         {"Warning: Delete current proverb scheme \"P\"?"},
         "N",
         {"N"},
         kN,
         {{"P", kAbsent}, {"N", kAsBefore}}},
        {"Delete of an emptied list asks nothing",
         {"Yes"},
         [](TMainForm* f, ProverbsWindow&) {
             // Remove all takes the single Yes and empties the list. The Delete that follows then
             // asks nothing, so one box in all is shown.
             f->Page<TProverbsPage>()->PvbRemoveAllBtn->Click(), f->Page<TProverbsPage>()->PvbSchemeDeleteBtn->Click();
         },
         {"Warning: Are you sure to remove all proverbs from the list?"},
         "N",
         {"N"},
         kN,
         {{"P", kAbsent}}},
        {"a target held open: a user's switch shows its path, stays on the scheme and keeps the list",
         {"OK"},
         [&](TMainForm* f, ProverbsWindow& w) {
             // Delta makes P's list differ from its file, so the switch has to save P first.
             addDelta(f);
             // The hold makes that save fail. The window stays on P with Delta still listed, and
             // both files keep their bytes.
             classlib::FileHandle held = HoldOpen(w.SchemeFile("P"));
             w.ChooseScheme("N");
         },
         {"Error: The scheme \"P\" could not be saved to\n"},
         "P",
         {"N", "P"},
         withDelta,
         {{"P", kAsBefore}, {"N", kAsBefore}}},
        {"a target held open: New writes nothing, shows its path and no instructions",
         {DialogAnswer::Typing("Fresh", "OK"), "OK"},
         [&](TMainForm* f, ProverbsWindow& w) {
             // New saves P before it writes the new scheme. With P held, that save fails, so Fresh
             // is never written and no instructions box follows.
             classlib::FileHandle held = HoldOpen(w.SchemeFile("P"));
             f->Page<TProverbsPage>()->PvbSchemeNewBtn->Click();
         },
         {"Enter", "Error: The scheme \"P\" could not be saved to\n"},
         "P",
         {"N", "P"},
         kP,
         {{"P", kAsBefore}, {"Fresh", kAbsent}}},
        {"a target held open: Save as shows its path and stays",
         {DialogAnswer::Typing("N", "OK"), "Yes", "OK"},
         [&](TMainForm* f, ProverbsWindow& w) {
             // Save as over N is answered Yes, and the held file then makes the write fail. P
             // stays selected.
             classlib::FileHandle held = HoldOpen(w.SchemeFile("N"));
             f->Page<TProverbsPage>()->PvbSchemeSaveBtn->Click();
         },
         {"Enter", "overwrite?", "Error: The scheme \"N\" could not be saved to\n"},
         "P",
         {"N", "P"},
         kP,
         {{"P", kAsBefore}, {"N", kAsBefore}}},
        {"a target held open: Delete shows its path and stays",
         {"Yes", "OK"},
         [&](TMainForm* f, ProverbsWindow& w) {
             // Delete is answered Yes, but the held P cannot be deleted, so P stays listed and
             // shown.
             classlib::FileHandle held = HoldOpen(w.SchemeFile("P"));
             f->Page<TProverbsPage>()->PvbSchemeDeleteBtn->Click();
         },
         {"Delete current proverb scheme", "Error: The scheme \"P\" could not be deleted:\n"},
         "P",
         {"N", "P"},
         kP,
         {{"P", kAsBefore}}},
    };
    // A single PageRows serves every row, and Run restarts it for each one.
    PageRows page;
    TMainForm* form = page.Form();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const std::vector<std::string> boxes = page.Run(r.answers, r.act);
        // Holds checks the expected boxes in part. Joined prints every box shown when the check
        // fails.
        EXPECT_TRUE(Holds(boxes, r.boxes)) << Joined(boxes);
        EXPECT_EQ(r.selected, form->Page<TProverbsPage>()->PvbSchemeCB->Text());
        EXPECT_EQ(r.items, page.W().SchemeItems());
        EXPECT_EQ(r.list, page.W().List());
        // Each file named in the row's map is checked against its list or marker.
        for (const auto& f : r.files) page.ExpectFile(f.first, f.second);
    }
}

// After New the text box invites the first proverb, all of it selected; Add right
// away (origin accepted missing) adds that very text.
TEST(ProverbsPageTest, NewInvitesTheFirstProverb) {
    // The window holds only P, so the name typed for New is free.
    ProverbsWindow w({{"P", kP}}, "P");
    TMainForm* form = w.Open();
    {
        // The name Fresh is typed and OK pressed; the second OK closes the instructions box.
        testsupport::DialogAnswerer answerer({DialogAnswer::Typing("Fresh", "OK"), "OK"});
        form->Page<TProverbsPage>()->PvbSchemeNewBtn->Click();
        // Two boxes: the name box and the instructions. The ASSERT stops the test before checks on
        // a wrong state.
        ASSERT_EQ(2u, answerer.Count());
    }
    EXPECT_EQ("Type proverb text here.", form->Page<TProverbsPage>()->PvbTextMemo->Text());
    EXPECT_EQ("", form->Page<TProverbsPage>()->PvbOriginMemo->Text());
    EXPECT_EQ(0, form->Page<TProverbsPage>()->PvbTextMemo->SelStart());
    // The invite "Type proverb text here." has 23 characters, so from SelStart 0 all of it is
    // selected and typing replaces it.
    EXPECT_EQ(23, form->Page<TProverbsPage>()->PvbTextMemo->SelLength());
    EXPECT_TRUE(form->Page<TProverbsPage>()->PvbTextMemo->Focused());
    // The origin box is empty, so Add asks about the missing origin; Yes lets it add.
    testsupport::DialogAnswerer yes({"Yes"});
    form->Page<TProverbsPage>()->PvbAddBtn->Click();
    // The invite text itself becomes the proverb, with an empty origin.
    EXPECT_EQ((Proverbs{{"Type proverb text here.", ""}}), w.List());
}

// An install folder without proverbs\: New makes it, and the proverbs added before
// any scheme was made become the new scheme's.
TEST(ProverbsPageTest, NewWithoutTheFolderMakesItAndKeepsTheList) {
    // A window built with no schemes.
    ProverbsWindow w;
    // The proverbs folder is removed before Open, so the window starts without it.
    testsupport::RemoveTree(w.Install().Proverbs());
    TMainForm* form = w.Open();
    {
        // Yes answers the missing-origin question for Add.
        testsupport::DialogAnswerer yes({"Yes"});
        ProverbsWindow::Type(form->Page<TProverbsPage>()->PvbTextMemo, "Mine");
        form->Page<TProverbsPage>()->PvbAddBtn->Click();
    }
    // The list holds Mine although no scheme exists yet.
    ASSERT_EQ((Proverbs{{"Mine", ""}}), w.List());
    {
        testsupport::DialogAnswerer answerer({DialogAnswer::Typing("Kept", "OK"), "OK"});
        // New has to create the folder before it can write Kept.
        form->Page<TProverbsPage>()->PvbSchemeNewBtn->Click();
        const auto boxes = pagetests::Boxes(answerer);
        EXPECT_TRUE(pagetests::Holds(boxes, {"Enter scheme name below:", "New proverb scheme \"Kept\" was created."}))
            << pagetests::Joined(boxes);
    }
    EXPECT_EQ("Kept", form->Page<TProverbsPage>()->PvbSchemeCB->Text());
    EXPECT_EQ((Proverbs{{"Mine", ""}}), w.List());
    // SchemeOf reads the file written for Kept, which shows the list went into it.
    EXPECT_EQ((Proverbs{{"Mine", ""}}), w.SchemeOf("Kept"));
}

// A scheme file that does not load: its error, an empty list rather than another
// scheme's proverbs under its name, the file untouched by switches and saves until
// its list changes, and then kept as ".bak" before it is replaced.
TEST(ProverbsPageTest, ASchemeThatDoesNotLoadIsShownEmptyAndKept) {
    ProverbsWindow w({{"P", kP}}, "P");
    // A scheme file the page refuses to load, as the expected error below shows.
    const std::string newer = "<ProverbSet Version=\"2\"><ProverbRec Text=\"Later\" Origin=\"L\" /></ProverbSet>";
    // The file is written after the window object is built but before Open, replacing what the
    // fixture wrote for N.
    ASSERT_TRUE(w.Install().Write("proverbs\\N.pbs", newer));
    TMainForm* form = w.Open();
    {
        testsupport::DialogAnswerer answerer({"OK"});
        // The switch to N shows exactly one box: the load error.
        w.ChooseScheme("N");
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ("Error", answerer.Dialogs()[0].caption);
        // The path is the install's proverbs folder joined directly with N.pbs, followed by the
        // loader's message.
        EXPECT_EQ("The scheme \"N\" could not be loaded from\n" + w.Install().Proverbs() +
                      "N.pbs\n\nCan't load XML of version: 2",
                  answerer.Dialogs()[0].text);
    }
    // The list is empty and not P's proverbs under N's name, and both text boxes are empty.
    EXPECT_TRUE(w.List().empty());
    EXPECT_EQ(w.Boxes(), (proverbstest::Proverb{"", ""}));
    // Leaving N unchanged writes nothing, so its bytes stay as written.
    w.ChooseScheme("P");
    EXPECT_EQ(newer, w.Install().Read("proverbs\\N.pbs"));
    EXPECT_EQ(kP, w.List());
    {
        // Coming back to N shows its load error again, and Save and exit adds no box of its own.
        testsupport::DialogAnswerer answerer({"OK"});
        w.ChooseScheme("N");
        form->SaveAndExitBtn->Click();
        EXPECT_EQ(1u, answerer.Count());
    }
    // The window closed.
    EXPECT_TRUE(w.Window().Ended());
    // N's list never changed, so its file keeps its bytes and no backup is made.
    EXPECT_EQ(newer, w.Install().Read("proverbs\\N.pbs"));
    EXPECT_FALSE(w.Install().Exists("proverbs\\N.pbs.bak"));
}

// Once the list of a scheme that did not load is changed, leaving that scheme replaces its file
// and keeps the old bytes as N.pbs.bak.
TEST(ProverbsPageTest, AChangedListReplacesASchemeThatDidNotLoadKeepingItAsBak) {
    ProverbsWindow w({{"P", kP}}, "P");
    const std::string newer = "<ProverbSet Version=\"2\"><ProverbRec Text=\"Later\" Origin=\"L\" /></ProverbSet>";
    ASSERT_TRUE(w.Install().Write("proverbs\\N.pbs", newer));
    TMainForm* form = w.Open();
    {
        // OK closes the load error and Yes lets Mine be added without an origin.
        testsupport::DialogAnswerer answerer({"OK", "Yes"});
        w.ChooseScheme("N");
        ProverbsWindow::Type(form->Page<TProverbsPage>()->PvbTextMemo, "Mine");
        form->Page<TProverbsPage>()->PvbAddBtn->Click();
        // The switch away saves N, because its list now differs from what was loaded.
        w.ChooseScheme("P");
        EXPECT_EQ(2u, answerer.Count());
    }
    EXPECT_EQ((Proverbs{{"Mine", ""}}), w.SchemeOf("N"));
    // The bytes that did not load survive in the backup.
    EXPECT_EQ(newer, w.Install().Read("proverbs\\N.pbs.bak"));
}

// Editing one proverb through the two boxes: Add, Modify, Remove, Remove all, Up,
// Down and the keys, each from the list Alpha, Beta, Gamma with Alpha selected.
TEST(ProverbsPageTest, Editing) {
    using Act = std::function<void(TMainForm*, ProverbsWindow&)>;
    using W = ProverbsWindow;
    // One row per editing act, each run from Alpha, Beta, Gamma with Alpha selected.
    const struct {
        const char* what;
        std::vector<DialogAnswer> answers;
        Act act;
        std::vector<std::string> boxes;
        Proverbs list;
        // The selected index in the list, or -1 for none.
        int selected;
        proverbstest::Proverb shown;  // the two text boxes afterwards
    } rows[] = {
        {"without a selection Remove, Up and Down give the selection hint, silent three times a run",
         {"OK"},
         [](TMainForm* f, W&) {
             // With no selection, the four clicks below are expected to show the hint, and one OK
             // is supplied.
             f->Page<TProverbsPage>()->PvbListView->ClearSelection();
             f->Page<TProverbsPage>()->PvbRemoveBtn->Click(), f->Page<TProverbsPage>()->PvbUpBtn->Click(),
                 f->Page<TProverbsPage>()->PvbDownBtn->Click(), f->Page<TProverbsPage>()->PvbRemoveBtn->Click();
         },
         {"Information: Hint:\nPlease select a proverb in the list!"},
         {{"Alpha", "A1"}, {"Beta", "B1"}, {"Gamma", ""}},
         0,  // the remembered item comes back
         {"Alpha", "A1"}},
        {"Add takes the text trimmed; a missing origin answered Yes stays empty",
         {"Yes"},
         [](TMainForm* f, W&) {
             // The text "  Delta  " is trimmed to "Delta". The origin " " counts as missing, and
             // Yes adds it with an empty origin. The new item is appended at index 3 and selected,
             // and both boxes are emptied for the next proverb.
             W::TypeOver(f->Page<TProverbsPage>()->PvbTextMemo, "  Delta  "),
                 W::TypeOver(f->Page<TProverbsPage>()->PvbOriginMemo, " "),
                 f->Page<TProverbsPage>()->PvbAddBtn->Click();
         },
         {"Confirm: Hint: Proverb origin is missing.\n\nDo you wish to add this proverb without origin?"},
         {{"Alpha", "A1"}, {"Beta", "B1"}, {"Gamma", ""}, {"Delta", ""}},
         3,
         {"", ""}},
        {"a missing origin answered No adds nothing and invites the origin",
         {"No"},
         [](TMainForm* f, W&) {
             // No adds nothing. The typed text stays, the origin box gets its invite, and Alpha
             // remains selected.
             W::TypeOver(f->Page<TProverbsPage>()->PvbTextMemo, "Delta"),
                 W::TypeOver(f->Page<TProverbsPage>()->PvbOriginMemo, ""), f->Page<TProverbsPage>()->PvbAddBtn->Click();
         },
         {"Hint: Proverb origin is missing."},
         {{"Alpha", "A1"}, {"Beta", "B1"}, {"Gamma", ""}},
         0,
         {"Delta", "Type proverb origin here."}},
        {"an empty text is refused and invited",
         {"OK"},
         [](TMainForm* f, W&) {
             // Blanks and a tab count as empty text. The text box gets its invite, and the origin
             // box keeps A1 from the selected Alpha.
             W::TypeOver(f->Page<TProverbsPage>()->PvbTextMemo, " \t "), f->Page<TProverbsPage>()->PvbAddBtn->Click();
         },
         {"Error: Proverb text can't be empty."},
         {{"Alpha", "A1"}, {"Beta", "B1"}, {"Gamma", ""}},
         0,
         {"Type proverb text here.", "A1"}},
        {"an exact duplicate gets the hint",
         {"OK"},
         [](TMainForm* f, W&) {
             // Both text and origin match Beta exactly, so Add shows the duplicate hint and adds
             // nothing.
             W::TypeOver(f->Page<TProverbsPage>()->PvbTextMemo, "Beta"),
                 W::TypeOver(f->Page<TProverbsPage>()->PvbOriginMemo, "B1"),
                 f->Page<TProverbsPage>()->PvbAddBtn->Click();
         },
         {"Information: This proverb already exists in the list.\n\nIf you want to add a new proverb, please follow "
          "these steps:\n  (1) Press \"Reset\" button"},
         {{"Alpha", "A1"}, {"Beta", "B1"}, {"Gamma", ""}},
         0,
         {"Beta", "B1"}},
        {"the same text in other letter case is another proverb",
         {"OK"},
         [](TMainForm* f, W&) {
             // The duplicate check compares text case-sensitively, so BETA is added at index 3.
             W::TypeOver(f->Page<TProverbsPage>()->PvbTextMemo, "BETA"),
                 W::TypeOver(f->Page<TProverbsPage>()->PvbOriginMemo, "B1"),
                 f->Page<TProverbsPage>()->PvbAddBtn->Click();
         },
         {},
         {{"Alpha", "A1"}, {"Beta", "B1"}, {"Gamma", ""}, {"BETA", "B1"}},
         3,
         {"", ""}},
        {"two pasted lines: the line feed becomes a blank, the carriage return stays",
         {"OK"},
         [](TMainForm* f, W&) {
             // The box is cleared before pasting, so only the pasted text is in it.
             f->Page<TProverbsPage>()->PvbTextMemo->Clear();
             // The ASSERT returns only from this act; Run then goes on to the checks.
             ASSERT_TRUE(Paste(f->Page<TProverbsPage>()->PvbTextMemo, "first\r\nsecond"));
             W::TypeOver(f->Page<TProverbsPage>()->PvbOriginMemo, "O");
             // As stored, "first\r\nsecond" becomes "first\r second": the line feed turns into a
             // blank and the carriage return is kept.
             f->Page<TProverbsPage>()->PvbAddBtn->Click();
         },
         {},
         {{"Alpha", "A1"}, {"Beta", "B1"}, {"Gamma", ""}, {"first\r second", "O"}},
         3,
         {"", ""}},
        {"Modify without typing asks for a change first",
         {"OK"},
         [](TMainForm* f, W& w) { w.Select(1), f->Page<TProverbsPage>()->PvbModifyBtn->Click(); },
         {"Information: Please modify current proverb text "},
         {{"Alpha", "A1"}, {"Beta", "B1"}, {"Gamma", ""}},
         1,
         {"Beta", "B1"}},
        {"Modify with the proverb's own text typed back gets the duplicate hint",
         {"OK"},
         [](TMainForm* f, W& w) {
             // The text typed back equals the selected proverb, so Modify sees it as a duplicate
             // and changes nothing.
             w.Select(1), W::TypeOver(f->Page<TProverbsPage>()->PvbTextMemo, "Beta"),
                 f->Page<TProverbsPage>()->PvbModifyBtn->Click();
         },
         {"This proverb already exists in the list."},
         {{"Alpha", "A1"}, {"Beta", "B1"}, {"Gamma", ""}},
         1,
         {"Beta", "B1"}},
        {"Modify for real changes the selected proverb and shows it unchanged",
         {"OK"},
         [](TMainForm* f, W& w) {
             // " Beta two " is trimmed to "Beta two", and the origin B2 replaces B1.
             w.Select(1), W::TypeOver(f->Page<TProverbsPage>()->PvbTextMemo, " Beta two "),
                 W::TypeOver(f->Page<TProverbsPage>()->PvbOriginMemo, "B2");
             f->Page<TProverbsPage>()->PvbModifyBtn->Click();
             // After Modify, both boxes are marked unmodified, so a second Modify would ask for a
             // change first.
             EXPECT_FALSE(f->Page<TProverbsPage>()->PvbTextMemo->Modified() ||
                          f->Page<TProverbsPage>()->PvbOriginMemo->Modified());
             // The list view's row shows the new text, and its first subitem the new origin.
             EXPECT_EQ("Beta two", f->Page<TProverbsPage>()->PvbListView->Items()[1]->Caption());
             EXPECT_EQ("B2", f->Page<TProverbsPage>()->PvbListView->Items()[1]->SubItem(0));
         },
         {},
         {{"Alpha", "A1"}, {"Beta two", "B2"}, {"Gamma", ""}},
         1,
         {"Beta two", "B2"}},
        {"Remove reminds once (Cancel keeps the proverb), then removes at once",
         {"Cancel"},
         [](TMainForm* f, W& w) {
             // The first click asks and Cancel keeps Beta. The second removes Beta without asking,
             // and Gamma moves up to index 1 and is selected.
             w.Select(1), f->Page<TProverbsPage>()->PvbRemoveBtn->Click(),
                 f->Page<TProverbsPage>()->PvbRemoveBtn->Click();
         },
         {"Warning: Remove current selected proverb from the list?\n\n(This reminder will show only once)"},
         {{"Alpha", "A1"}, {"Gamma", ""}},
         1,
         {"Gamma", ""}},
        {"Remove of the last selects the one before",
         {"OK"},
         [](TMainForm* f, W& w) { w.Select(2), f->Page<TProverbsPage>()->PvbRemoveBtn->Click(); },
         {},
         {{"Alpha", "A1"}, {"Beta", "B1"}},
         1,
         {"Beta", "B1"}},
        {"Remove down to the only item and past it empties the boxes",
         {"OK"},
         [](TMainForm* f, W&) {
             // The first three clicks remove all three proverbs. The fourth finds no selection and
             // shows the hint, so the list ends empty with no selection.
             for (int i = 0; i < 4; ++i) f->Page<TProverbsPage>()->PvbRemoveBtn->Click();
         },
         {"Please select a proverb in the list!"},
         {},
         -1,
         {"", ""}},
        {"Remove all asks once; with the list empty it does nothing",
         {"Yes"},
         [](TMainForm* f, W&) {
             // The single Yes is used by the first click; the second finds the list empty and
             // shows nothing.
             f->Page<TProverbsPage>()->PvbRemoveAllBtn->Click(), f->Page<TProverbsPage>()->PvbRemoveAllBtn->Click();
         },
         {"Warning: Are you sure to remove all proverbs from the list?"},
         {},
         -1,
         {"", ""}},
        {"Up of the first and Down of the last move nothing; Up of the second moves it",
         {"OK"},
         [](TMainForm* f, W& w) {
             // Up at index 0 and Down at index 2 move nothing. Up at index 1 swaps Beta before
             // Alpha, and the selection follows it to 0.
             f->Page<TProverbsPage>()->PvbUpBtn->Click(), w.Select(2), f->Page<TProverbsPage>()->PvbDownBtn->Click(),
                 w.Select(1), f->Page<TProverbsPage>()->PvbUpBtn->Click();
         },
         {},
         {{"Beta", "B1"}, {"Alpha", "A1"}, {"Gamma", ""}},
         0,
         {"Beta", "B1"}},
        {"Insert released in the list empties the boxes; Delete removes",
         {"OK"},
         [](TMainForm* f, W& w) {
             // The key is posted, so the pump below lets it be handled before the boxes are
             // checked.
             PressKey(f->Page<TProverbsPage>()->PvbListView, VK_INSERT);
             w.Window().Pump(30);
             EXPECT_EQ(w.Boxes(), (proverbstest::Proverb{"", ""}));
             EXPECT_TRUE(f->Page<TProverbsPage>()->PvbTextMemo->Focused());
             // Delete removes the proverb that is still selected, Alpha, leaving Beta selected at
             // 0. Run's pump handles this key.
             PressKey(f->Page<TProverbsPage>()->PvbListView, VK_DELETE);
         },
         {},
         {{"Beta", "B1"}, {"Gamma", ""}},
         0,
         {"Beta", "B1"}},
    };
    // The same PageRows is restarted for each row.
    PageRows page;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const std::vector<std::string> boxes = page.Run(r.answers, r.act);
        EXPECT_TRUE(Holds(boxes, r.boxes)) << Joined(boxes);
        EXPECT_EQ(r.list, page.W().List());
        // Columns reads the list view's two columns, so the shown rows must match the page's list.
        EXPECT_EQ(r.list, page.W().Columns());
        EXPECT_EQ(r.selected, page.W().SelectedIndex());
        EXPECT_EQ(r.shown, page.W().Boxes());
    }
}

// What a scheme holds comes back byte for byte: shown, validated, modified in its
// origin alone and saved with the window.
TEST(ProverbsPageTest, TextsComeBackByteForByte) {
    // Texts with a lone carriage return, tabs, XML's special characters, a CR LF pair, and a text
    // and origin of 450 and 250 characters.
    const Proverbs texts = {{"a\r b", "lone CR"}, {"tab\there", "tab\tinside"}, {"<&'\">", "<&'\">"},
                            {std::string(450, 'w'), std::string(250, 'o')}, {"line\r\nbreak", "stored break"}};
    ProverbsWindow w({{"P", texts}}, "P");
    TMainForm* form = w.Open();
    Proverbs modified;
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        SCOPED_TRACE(i);
        // Selecting puts the proverb in the two boxes, and Boxes must return it unchanged.
        w.Select(i);
        EXPECT_EQ(texts[i], w.Boxes());
        // Only texts with no line feed go through the validation check below.
        if (texts[i].first.find('\n') == std::string::npos) {
            std::string text, origin;
            testsupport::DialogAnswerer answerer({"OK"});
            // The proverb itself is listed: only the duplicate hint stands in the way.
            EXPECT_FALSE(form->Page<TProverbsPage>()->ValidateProverbFields(text, origin));
            // A single box: the duplicate hint. It comes back because the proverb shown is already
            // listed.
            EXPECT_EQ(1u, answerer.Count());
            // Validation still passes back the boxes' contents exactly as stored.
            EXPECT_EQ(texts[i], (proverbstest::Proverb{text, origin}));
        }
        // Only the origin is typed over, so Modify must keep the text byte for byte.
        ProverbsWindow::TypeOver(form->Page<TProverbsPage>()->PvbOriginMemo, "new origin");
        form->Page<TProverbsPage>()->PvbModifyBtn->Click();
        modified.emplace_back(texts[i].first, "new origin");
        EXPECT_EQ(modified.back(), w.List()[static_cast<size_t>(i)]);
    }
    // Saving with the window writes every modified proverb, and SchemeOf reads them back.
    form->SaveAndExitBtn->Click();
    EXPECT_TRUE(w.Window().Ended());
    EXPECT_EQ(modified, w.SchemeOf("P"));
}

// A text far over the boxes' limits (a megabyte, a file not written by the page)
// leaves the window responsive: each box shows the first of it up to its limit, the
// row says it is cut, and the texts go back whole unless the user types into their
// box, where the typing rules then hold.
TEST(ProverbsPageTest, ALongTextShowsCutAndGoesBackWhole) {
    std::string text(1 << 20, 'p'), origin(300000, 'o');
    // The CR is at index limit-1 and the LF at index limit, so cutting at the limit would split
    // the pair. The text box therefore shows limit-1 characters.
    text.replace(kProverbTextLimit - 1, 2, "\r\n");  // a line break across the cut stays whole
    const Proverbs stored = {{text, origin}, {"Short one.", "Here"}};
    {
        ProverbsWindow w({{"P", stored}}, "P");
        TMainForm* form = w.Open();
        ASSERT_EQ(0, w.SelectedIndex());
        // For each box: its limit, the whole stored string, and how many characters the control
        // shows.
        const struct {
            classlib::TMemo* memo;
            int limit;
            const std::string& whole;
            size_t shown;
        } boxes[] = {{form->Page<TProverbsPage>()->PvbTextMemo, kProverbTextLimit, text, kProverbTextLimit - 1u},
                     {form->Page<TProverbsPage>()->PvbOriginMemo, kProverbOriginLimit, origin, kProverbOriginLimit}};
        for (const auto& b : boxes) {
            SCOPED_TRACE(b.limit);
            // The control itself holds only the shown part.
            EXPECT_EQ(static_cast<int>(b.shown), GetWindowTextLengthA(b.memo->Handle()));
            EXPECT_TRUE(b.memo->ShowsCut());
            // Text() returns the whole stored string, not just what the control shows.
            EXPECT_TRUE(b.memo->Text() == b.whole);
        }
        // The row names the full length, 1 << 20 = 1048576, and then shows the same limit-1
        // characters as the box.
        EXPECT_EQ("[1048576 characters, cut] " + text.substr(0, kProverbTextLimit - 1),
                  form->Page<TProverbsPage>()->PvbListView->Items()[0]->Caption());
        // The origin has no line break near its limit, so it is cut at exactly the limit.
        EXPECT_EQ("[300000 characters, cut] " + origin.substr(0, kProverbOriginLimit),
                  form->Page<TProverbsPage>()->PvbListView->Items()[0]->SubItem(0));
        EXPECT_EQ("Short one.", form->Page<TProverbsPage>()->PvbListView->Items()[1]->Caption());

        // Its origin typed over: the text stays whole.
        ProverbsWindow::TypeOver(form->Page<TProverbsPage>()->PvbOriginMemo, "Typed origin");
        // Only the origin box was typed into, so the 1 MiB text goes back whole.
        form->Page<TProverbsPage>()->PvbModifyBtn->Click();
        EXPECT_TRUE(w.List()[0] == (proverbstest::Proverb{text, "Typed origin"}));
        // The text box still shows its cut state, since nothing was typed into it.
        EXPECT_TRUE(form->Page<TProverbsPage>()->PvbTextMemo->ShowsCut());
        form->SaveAndExitBtn->Click();
        ASSERT_TRUE(w.Window().Ended());
        // The saved scheme keeps the whole text, the typed origin and the short proverb unchanged.
        EXPECT_TRUE(w.SchemeOf("P") == (Proverbs{{text, "Typed origin"}, stored[1]}));
    }

    // Typed into, the box holds what the user sees and no more than the limit.
    ProverbsWindow again({{"P", stored}}, "P");
    TMainForm* form = again.Open();
    classlib::TMemo* memo = form->Page<TProverbsPage>()->PvbTextMemo;
    // The caret moves to the end of what the box shows, so the typing lands after the shown part.
    memo->Select(GetWindowTextLengthA(memo->Handle()), 0);
    ProverbsWindow::Type(memo, "xyz");
    // Typing ends the cut state: from now on the box holds only what it shows.
    EXPECT_FALSE(memo->ShowsCut());
    const std::string typed = memo->Text();
    // The control's limit keeps the typed text at or under kProverbTextLimit characters.
    EXPECT_LE(typed.size(), static_cast<size_t>(kProverbTextLimit));
    EXPECT_EQ(text.substr(0, kProverbTextLimit - 1), typed.substr(0, kProverbTextLimit - 1));
    form->Page<TProverbsPage>()->PvbModifyBtn->Click();
    // Modify takes the typed text, and the untouched origin still goes back whole.
    EXPECT_TRUE(again.List()[0] == (proverbstest::Proverb{typed, origin}));
}

// The tab as the window carries it: captions, hints, limits, the editing boxes and
// the two alignment groups with their pressed buttons.
TEST(ProverbsPageTest, TheTabsControls) {
    // A default window, where only the controls themselves are checked.
    ProverbsWindow w;
    TMainForm* f = w.Open();
    const std::pair<const classlib::TControl*, const char*> hints[] = {
        {f->Page<TProverbsPage>()->PvbSchemeCB, "Click to select a proverb scheme"},
        {f->Page<TProverbsPage>()->PvbUpBtn, "Move selected item up"},
        {f->Page<TProverbsPage>()->PvbDownBtn, "Move selected item down"},
        {f->Page<TProverbsPage>()->PvbRemoveBtn, "Remove selected proverb"},
        {f->Page<TProverbsPage>()->PvbResetBtn, "Reset for adding new proverb"},
        {f->Page<TProverbsPage>()->PvbAddBtn, "Add proverb to the list"},
        {f->Page<TProverbsPage>()->PvbModifyBtn, "Confirm modification to selected proverb"},
        {f->Page<TProverbsPage>()->PvbTextAlignLeftBtn, "LeftJustify"},
        {f->Page<TProverbsPage>()->PvbTextAlignCenterBtn, "Center"},
        {f->Page<TProverbsPage>()->PvbTextAlignRightBtn, "RightJustify"},
        {f->Page<TProverbsPage>()->PvbTextFontBtn, "Font"},
        {f->Page<TProverbsPage>()->PvbOriginAlignLeftBtn, "LeftJustify"},
        {f->Page<TProverbsPage>()->PvbOriginAlignCenterBtn, "Center"},
        {f->Page<TProverbsPage>()->PvbOriginAlignRightBtn, "RightJustify"},
        {f->Page<TProverbsPage>()->PvbOriginFontBtn, "Font"}};
    // Each control's hint must match the text paired with it.
    for (const auto& h : hints) EXPECT_EQ(h.second, h.first->Hint());
    const std::pair<const classlib::TControl*, const char*> captions[] = {
        {f->Page<TProverbsPage>()->PvbSchemeNewBtn, "&New"},
        {f->Page<TProverbsPage>()->PvbSchemeSaveBtn, "Sa&ve"},
        {f->Page<TProverbsPage>()->PvbSchemeDeleteBtn, "&Delete"},
        {f->Page<TProverbsPage>()->PvbRemoveBtn, "&Remove"},
        {f->Page<TProverbsPage>()->PvbRemoveAllBtn, "All"},
        {f->Page<TProverbsPage>()->PvbResetBtn, "Re&set"},
        {f->Page<TProverbsPage>()->PvbAddBtn, "&Add"},
        {f->Page<TProverbsPage>()->PvbModifyBtn, "&Modify"}};
    // An ampersand in a caption marks its accelerator letter.
    for (const auto& c : captions) EXPECT_EQ(c.second, c.first->Caption());
    // The list view's two columns are proverb text and origin.
    EXPECT_EQ("Proverb text", f->Page<TProverbsPage>()->PvbListView->Column(0)->Caption());
    EXPECT_EQ("Origin", f->Page<TProverbsPage>()->PvbListView->Column(1)->Caption());
    // For each memo: its length limit, its alignment, and its group of left, center and right
    // buttons, with the index of the one pressed.
    const struct {
        classlib::TMemo* memo;
        int limit;
        classlib::TAlignment alignment;
        classlib::TSpeedButton* group[3];
        int pressed;
    } boxes[] = {{f->Page<TProverbsPage>()->PvbTextMemo,
                  400,
                  classlib::taCenter,
                  {f->Page<TProverbsPage>()->PvbTextAlignLeftBtn, f->Page<TProverbsPage>()->PvbTextAlignCenterBtn,
                   f->Page<TProverbsPage>()->PvbTextAlignRightBtn},
                  1},
                 {f->Page<TProverbsPage>()->PvbOriginMemo,
                  200,
                  classlib::taRightJustify,
                  {f->Page<TProverbsPage>()->PvbOriginAlignLeftBtn, f->Page<TProverbsPage>()->PvbOriginAlignCenterBtn,
                   f->Page<TProverbsPage>()->PvbOriginAlignRightBtn},
                  2}};
    // Both memos scroll vertically, take no returns, keep line breaks as they are, and have a
    // silver background.
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.limit);
        EXPECT_EQ(b.limit, b.memo->MaxLength());
        EXPECT_EQ(classlib::ssVertical, b.memo->ScrollBars());
        EXPECT_FALSE(b.memo->WantReturns());
        EXPECT_FALSE(b.memo->NormalizesLineBreaks());
        EXPECT_EQ(classlib::clSilver, b.memo->Color());
        EXPECT_EQ(b.alignment, b.memo->Alignment());
        for (int i = 0; i < 3; ++i) {
            // Each button's Tag is its place in the group: 0 for left, 1 for center, 2 for right.
            EXPECT_EQ(i, b.group[i]->Tag);
            // The three buttons share one nonzero group index, and only the button matching the
            // memo's alignment is down.
            EXPECT_EQ(b.group[0]->GroupIndex(), b.group[i]->GroupIndex());
            EXPECT_NE(0, b.group[i]->GroupIndex());
            EXPECT_EQ(i == b.pressed, b.group[i]->Down());
        }
    }
    // The two groups differ, so pressing a button in one group never releases a button in the
    // other.
    EXPECT_NE(f->Page<TProverbsPage>()->PvbTextAlignLeftBtn->GroupIndex(),
              f->Page<TProverbsPage>()->PvbOriginAlignLeftBtn->GroupIndex());
}

// The tab made after an opening without its controls: that opening tells of the
// scheme as the window's own load tells of it (a scheme read once: a file changed
// after the window read it is not read again), stores the scheme name the box would
// store, and the tab made then shows what the tab made at once shows, asking nothing.
TEST(ProverbsPageTest, ATabMadeAfterTheOpeningShowsWhatTheOpeningRead) {
    // A scheme file that does not load, written over P in the last row.
    const std::string broken = "<ProverbSet Version=\"2\" />";
    const struct {
        const char* what;
        proverbstest::Schemes schemes;
        const char* named;  // the options' SchemeName
        bool breakP;        // P does not load
        bool rewriteP;      // P changes once the window read it
        const char* shown;
        Proverbs list;
        std::vector<std::string> boxes;
        const char* stored;
    } rows[] = {
        {"the scheme named", {{"P", kP}}, "P", false, true, "P", kP, {}, "P"},
        {"named in another letter case", {{"P", kP}}, "p", false, true, "P", kP, {}, "P"},
        {"a scheme not there: the first", {{"P", kP}}, "Gone", false, false, "P", kP, {}, "P"},
        {"no scheme at all", {}, "Gone", false, false, "", {}, {}, "(NoName)"},
        {"a scheme that does not load", {{"P", kP}}, "P", true, false, "P", {},
         {"Error: The scheme \"P\" could not be loaded from"}, "P"},
    };
    // This reads the proverb held in each item's Data, so it shows what the view carries and not
    // what the page's list says.
    const auto listOf = [](const classlib::TListView* view) {
        Proverbs out;
        for (int i = 0; i < view->Items().Count(); ++i) {
            const auto* record = static_cast<const CProverbRec*>(view->Items()[i]->Data());
            out.emplace_back(record->Text, record->Origin);
        }
        return out;
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row builds a fresh window from its schemes and the name it lists as current.
        ProverbsWindow w(r.schemes, r.named);
        if (r.breakP) {
            ASSERT_TRUE(w.Install().Write("proverbs\\P.pbs", broken));
        }
        TMainForm* form;
        {
            testsupport::DialogAnswerer answerer({"OK"});
            // Opening the window loads the tab at once, and any load error is shown here.
            form = w.Open();
            EXPECT_TRUE(Holds(Boxes(answerer), r.boxes)) << Joined(Boxes(answerer));
        }
        // Rewriting P after the window has read it checks that the later tab reuses that read and
        // does not read the file again.
        if (r.rewriteP) w.WriteScheme("P", kN);
        form->Files.CurrentProverbOptions.SchemeName = r.named;  // as the window read it
        // A page constructed on the form without its controls. Load runs first, and Make builds
        // the controls afterwards.
        TProverbsPage later(*form);
        {
            testsupport::DialogAnswerer answerer({"OK"});
            // Load must show the same boxes as the opening did, for example the load error for the
            // broken P.
            later.Load();
            w.Window().Pump(30);
            EXPECT_TRUE(Holds(Boxes(answerer), r.boxes)) << Joined(Boxes(answerer));
        }
        // Load alone builds no controls.
        EXPECT_FALSE(later.Made());
        // Load stores the name as the box would: "p" becomes "P", "Gone" becomes the first scheme
        // "P", and with no scheme at all it becomes "(NoName)".
        EXPECT_EQ(r.stored, form->Files.CurrentProverbOptions.SchemeName);
        auto* sheet = new classlib::TTabSheet(form->ProverbsPageControl);
        {
            testsupport::DialogAnswerer answerer({"OK"});
            // Making the controls asks nothing. It shows what Load already read.
            later.Make(sheet);
            w.Window().Pump(30);
            EXPECT_EQ(0u, answerer.Count()) << Joined(Boxes(answerer));
        }
        EXPECT_EQ(r.shown, later.PvbSchemeCB->Text());
        // The later tab must match the tab made at opening, both in scheme text and in the list.
        EXPECT_EQ(form->Page<TProverbsPage>()->PvbSchemeCB->Text(), later.PvbSchemeCB->Text());
        EXPECT_EQ(r.list, listOf(later.PvbListView));
        EXPECT_EQ(listOf(form->Page<TProverbsPage>()->PvbListView), listOf(later.PvbListView));
        // Storing from either page must leave the same scheme name.
        later.Store();
        EXPECT_EQ(r.stored, form->Files.CurrentProverbOptions.SchemeName);
        form->Page<TProverbsPage>()->StoreProverbOptions();
        EXPECT_EQ(r.stored, form->Files.CurrentProverbOptions.SchemeName);
        // The controls go before the page that handles them.
        later.PvbListView->OnChange = nullptr;
        // Both handlers are cleared before the sheet is freed, so freeing the view calls nothing
        // on the page.
        later.PvbListView->OnSelectItem = nullptr;
        // The sheet is freed while later is still in scope; later itself ends with this pass of
        // the loop.
        classlib::Free(sheet);
    }
}
