// TMemo: line breaks made CR LF, the control's lines (the last empty one not
// counted), real word wrapping at the control's usable width, alignment changes.
#include "Memo.h"

#include <gtest/gtest.h>

#include <string>

#include "Forms.h"
#include "Graphics.h"
#include "Seams.h"

using namespace classlib;

namespace {

TFont ProverbFont() {
    TFont f;
    f.Name = "Comic Sans MS";
    f.Size = 16;
    f.Style = {fsBold};
    return f;
}

std::string Joined(const std::vector<std::string>& lines, const std::string& separator = "") {
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i) s += (i ? separator : "") + lines[i];
    return s;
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
