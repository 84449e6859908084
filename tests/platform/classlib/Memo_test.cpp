// TMemo: line breaks made CR LF, the control's lines (the last empty one not
// counted), real word wrapping at the control's usable width, alignment changes.
#include "Memo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Application.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphics.h"
#include "Keyboard.h"
#include "Processes.h"
#include "Seams.h"
#include "StdCtrls.h"
#include "Texts.h"

using namespace classlib;

using testsupport::Joined;

namespace {

TFont ProverbFont() {
    TFont f;
    f.Name = "Comic Sans MS";
    f.Size = 16;
    f.Style = {fsBold};
    return f;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

TEST(MemoTest, LineBreaksBecomeCrLf) {
    struct Case { const char* in; const char* out; };
    for (Case c : {Case{"a\nb", "a\r\nb"}, Case{"a\rb", "a\r\nb"}, Case{"a\r\nb", "a\r\nb"},
                   Case{"\n\r", "\r\n\r\n"}, Case{"a\r\r\nb\n", "a\r\n\r\nb\r\n"}, Case{"", ""}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.out, TMemo::NormalizeLineBreaks(c.in));
    }
}

TEST(MemoTest, LinesOfTheControl) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* memo = new TMemo(form.get());
    memo->SetWidth(400);
    struct Case { const char* text; std::vector<std::string> lines; };
    for (const Case& c : {Case{"", {}}, Case{"One", {"One"}}, Case{"One\nTwo\rThree", {"One", "Two", "Three"}},
                          Case{"One\r\n\r\nTwo\r\n", {"One", "", "Two"}}}) {
        SCOPED_TRACE(c.text);
        memo->SetText(c.text);
        EXPECT_EQ(c.lines, memo->Lines());
        EXPECT_EQ(static_cast<int>(c.lines.size()), memo->LineCount());
        EXPECT_EQ(TMemo::NormalizeLineBreaks(c.text), memo->Text());
    }
    EXPECT_EQ("", memo->Line(7));
    EXPECT_EQ("", memo->Line(-1));
}

// The control breaks at its usable width: no line's text wider than it (blanks at a
// break may stand past the edge), nothing lost, narrower means more lines.
TEST(MemoTest, WrapsWordsAtItsUsableWidth) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* memo = new TMemo(form.get());
    memo->SetFont(ProverbFont());
    TBitmap measuring;
    measuring.Canvas().Font = ProverbFont();
    const std::string text =
        "A journey of a thousand miles begins with a single step, and the longest one with "
        "Supercalifragilisticexpialidocious words.";
    size_t previous = 0;
    for (int width : {440, 250, 120}) {
        SCOPED_TRACE(width);
        memo->SetWidth(width);
        memo->SetText(text);
        const int usable = memo->WrapWidth();
        EXPECT_GT(usable, width / 2);
        EXPECT_LT(usable, width);  // border and inner margins
        const std::vector<std::string> lines = memo->Lines();
        for (const std::string& line : lines) EXPECT_LE(measuring.Canvas().TextWidth(TrimRight(line)), usable) << line;
        EXPECT_EQ(text, Joined(lines));
        EXPECT_GT(lines.size(), previous);
        previous = lines.size();
    }
}

TEST(MemoTest, AlignmentRemakesTheControlKeepingItsState) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* memo = new TMemo(form.get());
    memo->SetBounds(5, 6, 300, 80);
    memo->SetFont(ProverbFont());
    memo->SetText("left\nand right");
    HWND before = memo->Handle();
    memo->SetAlignment(taRightJustify);
    EXPECT_NE(before, memo->Handle());
    EXPECT_FALSE(IsWindow(before));
    EXPECT_TRUE(GetWindowLongPtrA(memo->Handle(), GWL_STYLE) & ES_RIGHT);
    EXPECT_EQ(memo, TControl::FromHandle(memo->Handle()));
    EXPECT_EQ("left\r\nand right", memo->Text());
    EXPECT_EQ(5, memo->Left());
    EXPECT_EQ(300, memo->Width());
    EXPECT_EQ(ProverbFont(), memo->Font());
    EXPECT_EQ(1, form->ControlCount());
}

// The proverb's layout form: made never shown, with its memo aligned at once; the
// lines are those of a memo on a form that can be shown.
TEST(MemoTest, MadeAlignedAndWrappingAsUsualOnAFormNeverShown) {
    testsupport::ScopedApplication app;
    Owned<TForm> shown = MakeOwned<TForm>(nullptr);
    Owned<TForm> hidden = MakeOwned<TForm>(nullptr, "TForm", TForm::NeverShown{});
    // A message-only window: no window of the desktop.
    EXPECT_EQ(GetAncestor(shown->Handle(), GA_PARENT), GetDesktopWindow());
    EXPECT_NE(GetAncestor(hidden->Handle(), GA_PARENT), GetDesktopWindow());
    TMemo* memos[] = {new TMemo(shown.get(), taRightJustify), new TMemo(hidden.get(), taRightJustify)};
    const std::string text = "A journey of a thousand miles begins with a single step, and the longest one too.";
    for (TMemo* memo : memos) {
        EXPECT_TRUE(GetWindowLongPtrA(memo->Handle(), GWL_STYLE) & ES_RIGHT);
        EXPECT_EQ(taRightJustify, memo->Alignment());
        memo->SetFont(ProverbFont());
        memo->SetWidth(200);
        memo->SetText(text);
    }
    EXPECT_GT(memos[0]->Lines().size(), 1u);
    EXPECT_EQ(memos[0]->Lines(), memos[1]->Lines());
    EXPECT_EQ(memos[0]->WrapWidth(), memos[1]->WrapWidth());
}

namespace {

void Type(TMemo* memo, const std::string& text) { testsupport::TypeChars(memo->Handle(), text); }

bool Paste(TMemo* memo, const std::string& text) { return testsupport::PasteText(memo->Handle(), text); }

// An editing box as the settings window makes one.
TMemo* EditingMemo(TControl* parent, int maxLength) {
    auto* memo = new TMemo(parent, taCenter);
    memo->SetBounds(5, 6, 300, 60);
    memo->SetNormalizesLineBreaks(false);
    memo->SetWantReturns(false);
    memo->SetScrollBars(ssVertical);
    memo->SetMaxLength(maxLength);
    return memo;
}

}  // namespace

// The text goes in exactly as given and reads back byte for byte; setting it never
// counts as a change, typing does.
TEST(MemoTest, AnEditingBoxShowsTheTextAsGiven) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    TMemo* memo = EditingMemo(form.get(), 20);
    const std::string longer(30, 'x');
    for (const std::string& text : {std::string("a\r b"), std::string("a\nb"), std::string("a\r\r\nb"),
                                    std::string("tab\there <&'>"), longer}) {
        SCOPED_TRACE(text);
        memo->SetText(text);
        EXPECT_EQ(text, memo->Text());  // a stored text over the limit stays whole
        EXPECT_FALSE(memo->Modified());
    }
    memo->SetText("");
    Type(memo, "ab");
    EXPECT_TRUE(memo->Modified());
    memo->SetModified(false);
    EXPECT_FALSE(memo->Modified());
    memo->SetText("One two");
    memo->SelectAll();
    EXPECT_EQ(0, memo->SelStart());
    EXPECT_EQ(7, memo->SelLength());
}

// A stored text far over the limit (a megabyte) shows cut at the limit in an
// editing memo and in an edit box alike, and reads back whole until the user types;
// then the box's own text counts, held to the limit. The alignment's remaking keeps
// it so.
TEST(MemoTest, ATextOverTheLimitShowsCutAndReadsBackWholeUntilTyped) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    TMemo* memo = EditingMemo(form.get(), 20);
    auto* edit = new TEdit(form.get());
    edit->SetMaxLength(20);
    const std::string whole = std::string(1 << 20, 'm');
    struct Box {
        const char* name;
        HWND window;
        std::function<void(const std::string&)> set;
        std::function<std::string()> text;
        std::function<bool()> cut;
    } boxes[] = {
        {"memo", memo->Handle(), [&](const std::string& t) { memo->SetText(t); }, [&] { return memo->Text(); },
         [&] { return memo->ShowsCut(); }},
        {"edit", edit->Handle(), [&](const std::string& t) { edit->SetText(t); }, [&] { return edit->Text(); },
         [&] { return edit->ShowsCut(); }},
    };
    for (Box& b : boxes) {
        SCOPED_TRACE(b.name);
        b.set(whole);
        EXPECT_EQ(20, GetWindowTextLengthA(b.window));
        EXPECT_TRUE(b.cut());
        EXPECT_TRUE(b.text() == whole);
        if (b.window == memo->Handle()) {
            memo->SetAlignment(taRightJustify);
            b.window = memo->Handle();
            EXPECT_EQ(20, GetWindowTextLengthA(b.window));
            EXPECT_TRUE(b.text() == whole);
        }
        // Full: typing is refused; a character taken away makes room for one.
        SendMessageA(b.window, EM_SETSEL, 20, 20);
        testsupport::TypeChars(b.window, "\bxy");
        EXPECT_FALSE(b.cut());
        EXPECT_EQ(std::string(19, 'm') + "x", b.text());
        b.set("short");
        EXPECT_FALSE(b.cut());
        EXPECT_EQ("short", b.text());
    }
}

// Enter makes no new line, while pasted line breaks go in; typing and pasting stop
// at the limit.
TEST(MemoTest, EnterIsSwallowedAndTheLimitHoldsForTypingAndPasting) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    TMemo* memo = EditingMemo(form.get(), 20);
    Type(memo, "line1\r\n");
    Type(memo, "more");
    EXPECT_EQ("line1more", memo->Text());
    memo->Clear();
    ASSERT_TRUE(Paste(memo, "line1\r\nline2"));
    EXPECT_EQ("line1\r\nline2", memo->Text());
    EXPECT_TRUE(memo->Modified());
    const std::string thirty(30, 'y');
    struct Case {
        const char* how;
        std::function<void()> put;
    } cases[] = {{"typed", [&] { Type(memo, thirty); }}, {"pasted", [&] { ASSERT_TRUE(Paste(memo, thirty)); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        memo->Clear();
        c.put();
        EXPECT_EQ(std::string(20, 'y'), memo->Text());
    }
    // The renderer's memo keeps no limit and makes its breaks CR LF.
    auto* plain = new TMemo(form.get());
    Type(plain, thirty);
    EXPECT_EQ(thirty, plain->Text());
    plain->SetText("a\rb");
    EXPECT_EQ("a\r\nb", plain->Text());
}

// A new alignment makes the window again with everything the user had: text, font,
// colour, modified flag, limit, scroll bar, enabling, tab order, focus, selection.
TEST(MemoTest, AlignmentKeepsAnEditingBoxsState) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* before = new TEdit(form.get());
    TMemo* memo = EditingMemo(form.get(), 12);
    auto* after = new TEdit(form.get());
    memo->SetFont(ProverbFont());
    memo->SetColor(clSilver);
    form->Show();
    memo->SetText("a\r b");
    memo->SetFocus();
    Type(memo, "cd");
    memo->Select(1, 2);
    for (TAlignment alignment : {taRightJustify, taLeftJustify, taCenter}) {
        SCOPED_TRACE(alignment);
        HWND old = memo->Handle();
        memo->SetAlignment(alignment);
        EXPECT_NE(old, memo->Handle());
        const LONG_PTR style = GetWindowLongPtrA(memo->Handle(), GWL_STYLE);
        EXPECT_EQ(alignment == taRightJustify ? ES_RIGHT : alignment == taCenter ? ES_CENTER : ES_LEFT,
                  style & (ES_RIGHT | ES_CENTER));
        EXPECT_TRUE(style & WS_VSCROLL);
        EXPECT_EQ("cda\r b", memo->Text());
        EXPECT_TRUE(memo->Modified());
        EXPECT_EQ(1, memo->SelStart());
        EXPECT_EQ(2, memo->SelLength());
        EXPECT_TRUE(memo->Focused());
        EXPECT_EQ(ProverbFont(), memo->Font());
        EXPECT_EQ(clSilver, memo->Color());
        EXPECT_EQ(12, static_cast<int>(SendMessageA(memo->Handle(), EM_GETLIMITTEXT, 0, 0)));
        // Still between its neighbours for Tab.
        EXPECT_EQ(memo->Handle(), GetWindow(before->Handle(), GW_HWNDNEXT));
        EXPECT_EQ(after->Handle(), GetWindow(memo->Handle(), GW_HWNDNEXT));
    }
    memo->SetEnabled(false);
    memo->SetAlignment(taRightJustify);
    EXPECT_FALSE(IsWindowEnabled(memo->Handle()));
}

// Its own colour behind the text, in the font's colour.
TEST(MemoTest, AnEditingBoxPaintsInItsColours) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    TMemo* memo = EditingMemo(form.get(), 0);
    TFont font = memo->Font();
    font.Color = clNavy;
    memo->SetFont(font);
    memo->SetColor(clSilver);
    HDC dc = GetDC(memo->Handle());
    const LRESULT brush = SendMessageA(form->Handle(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                       reinterpret_cast<LPARAM>(memo->Handle()));
    EXPECT_EQ(ColorToRGB(clNavy), GetTextColor(dc));
    EXPECT_EQ(ColorToRGB(clSilver), GetBkColor(dc));
    LOGBRUSH logBrush{};
    ASSERT_NE(0, GetObjectA(reinterpret_cast<HBRUSH>(brush), sizeof logBrush, &logBrush));
    EXPECT_EQ(ColorToRGB(clSilver), logBrush.lbColor);
    ReleaseDC(memo->Handle(), dc);
}

// An editing box takes no tabs: Tab and Shift+Tab, as the keyboard gives them, move
// the focus on and back as from any control of the form, typing nothing; Esc is the
// form's (the box would tell its parent, a page, to close, and the page's window
// would go); Enter still makes no line.
TEST(MemoTest, TabLeavesTheBoxAndEscClosesNothing) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->SetClientSize(400, 200);
    auto* page = new TPanel(form.get());  // a parent of the library's own, as a page is
    page->SetBounds(0, 0, 400, 200);
    auto* before = new TEdit(page);
    before->SetBounds(310, 6, 80, 21);
    TMemo* memo = EditingMemo(page, 100);
    memo->SetText("text");
    auto* after = new TEdit(page);
    after->SetBounds(310, 40, 80, 21);
    form->Show();
    SetForegroundWindow(form->Handle());
    Application->ProcessMessages();
    auto press = [](WORD key, bool shift = false) {
        testsupport::SendKey(key, shift);
        Application->ProcessMessages();
    };
    memo->SetFocus();
    press(VK_TAB);
    EXPECT_TRUE(after->Focused());
    press(VK_TAB, true);
    EXPECT_TRUE(memo->Focused());
    press(VK_TAB, true);
    EXPECT_TRUE(before->Focused());
    press(VK_TAB);
    ASSERT_TRUE(memo->Focused());
    press(VK_ESCAPE);
    press(VK_RETURN);
    testsupport::PumpUntil([] { return false; }, 50);
    EXPECT_TRUE(IsWindow(page->Handle()));
    EXPECT_TRUE(IsWindow(memo->Handle()));
    EXPECT_TRUE(memo->Focused());
    EXPECT_EQ("text", memo->Text());
    EXPECT_FALSE(memo->Modified());
}
