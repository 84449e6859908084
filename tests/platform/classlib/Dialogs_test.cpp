#include "Dialogs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Application.h"
#include "DialogWatch.h"
#include "Forms.h"
#include "LongText.h"
#include "Seams.h"

using namespace classlib;
using namespace testsupport;

namespace {

std::vector<std::string> Stripped(const std::vector<std::string>& captions) {
    std::vector<std::string> out;
    for (const auto& c : captions) out.push_back(StripAccelerators(c));
    return out;
}

struct DialogCase {
    TMsgDlgType type;
    TMsgDlgButtons buttons;
    std::string press;  // "" closes the box as its close box does
    const char* caption;
    LPCSTR icon;
    std::vector<std::string> shown;
    int result;
};

}  // namespace

// Each kind has its caption and system icon (shown through MB_USERICON-style icon
// control, not a sounding system box), its buttons in the class library's order,
// and gives the modal result of the button pressed; Esc and the close box give the
// result of Cancel, else No, else OK.
TEST(MessageDlgTest, KindsButtonsAndResults) {
    ScopedApplication app;
    const DialogCase cases[] = {
        {mtError, {mbOK}, "OK", "Error", IDI_HAND, {"OK"}, mrOk},
        {mtWarning, {mbYes, mbNo}, "No", "Warning", IDI_EXCLAMATION, {"Yes", "No"}, mrNo},
        {mtInformation, {mbOK}, "", "Information", IDI_ASTERISK, {"OK"}, mrOk},
        {mtConfirmation, {mbNo, mbYes}, "Yes", "Confirm", IDI_QUESTION, {"Yes", "No"}, mrYes},
        {mtConfirmation, {mbYes, mbCancel}, "Cancel", "Confirm", IDI_QUESTION, {"Yes", "Cancel"}, mrCancel},
        {mtConfirmation, {mbYes, mbCancel}, "", "Confirm", IDI_QUESTION, {"Yes", "Cancel"}, mrCancel},
        {mtWarning, {mbYes, mbNo}, "", "Warning", IDI_EXCLAMATION, {"Yes", "No"}, mrNo},
        {mtConfirmation, {mbYes, mbNo, mbCancel}, "", "Confirm", IDI_QUESTION, {"Yes", "No", "Cancel"}, mrCancel},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.caption + (" pressing '" + c.press + "'"));
        DialogAnswerer answerer({c.press});
        const int result = MessageDlg("Line one.\nLine two", c.type, c.buttons, 0);
        ASSERT_EQ(1u, answerer.Count());
        const DialogInfo d = answerer.Dialogs()[0];
        EXPECT_EQ("#32770", d.windowClass);
        EXPECT_EQ(c.caption, d.caption);
        EXPECT_EQ("Line one.\nLine two", d.text);
        EXPECT_EQ(c.shown, Stripped(d.buttons));
        EXPECT_EQ(LoadIconA(nullptr, c.icon), d.icon);
        EXPECT_EQ(c.result, result);
    }
}

TEST(MessageDlgTest, EnterPressesTheDefaultButton) {
    ScopedApplication app;
    // OK is the default where present, else Yes.
    const std::pair<TMsgDlgButtons, int> cases[] = {{{mbOK, mbCancel}, mrOk}, {{mbYes, mbNo}, mrYes}};
    for (const auto& c : cases) {
        std::atomic<bool> stop{false};
        std::thread enter([&stop] {
            while (!stop) {
                auto found = FindDialogs(DialogFilter{});
                if (!found.empty()) {
                    HWND focus = GetDlgItem(found[0], mrOk) ? GetDlgItem(found[0], mrOk) : GetDlgItem(found[0], mrYes);
                    PostMessageA(focus, WM_KEYDOWN, VK_RETURN, 0);
                    PostMessageA(focus, WM_KEYUP, VK_RETURN, 0);
                    return;
                }
                Sleep(20);
            }
        });
        const int result = MessageDlg("Enter?", mtConfirmation, c.first, 0);
        stop = true;
        enter.join();
        EXPECT_EQ(c.second, result);
    }
}

// A box ended by the program's quit answers as Esc does, never as its default: the
// main form closed while it shows (another program's WM_CLOSE), or a quit posted
// inside its loop. The quit goes on to the loop around the box, with its exit code.
TEST(MessageDlgTest, TheProgramsQuitEndsABoxAsItsEscAndGoesOn) {
    const struct {
        const char* what;
        TMsgDlgButtons buttons;
        int result;
    } boxes[] = {{"Yes and No", {mbYes, mbNo}, mrNo},
                 {"OK and Cancel", {mbOK, mbCancel}, mrCancel},
                 {"Yes, No and Cancel", {mbYes, mbNo, mbCancel}, mrCancel}};
    for (const auto& box : boxes) {
        {
            SCOPED_TRACE(std::string(box.what) + ": the main form closed by another thread");
            ScopedApplication app;
            TForm* main = Application->CreateForm<TForm>();
            main->Show();
            const HWND mainWindow = main->Handle();
            std::thread closer([mainWindow] {
                for (int i = 0; i < 500 && FindDialogs(DialogFilter{}).empty(); ++i) Sleep(20);
                PostMessageA(mainWindow, WM_CLOSE, 0, 0);
            });
            const int result = MessageDlg("Do you wish to add the shortcut?", mtWarning, box.buttons, 0);
            closer.join();
            EXPECT_EQ(box.result, result);
            EXPECT_TRUE(FindDialogs(DialogFilter{}).empty());
            EXPECT_TRUE(Application->QuitPosted());
            Application->ProcessMessages();
            EXPECT_TRUE(Application->Terminated());
        }
        {
            SCOPED_TRACE(std::string(box.what) + ": a quit posted from a timer");
            ScopedApplication app;
            const UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
                KillTimer(nullptr, id);
                PostQuitMessage(3);
            });
            ASSERT_NE(0u, timer);
            const int result = MessageDlg("Do you wish to add the shortcut?", mtWarning, box.buttons, 0);
            EXPECT_EQ(box.result, result);
            MSG msg{};
            ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
            EXPECT_EQ(3u, msg.wParam);
        }
    }
}

// A box's text may come from outside (a name in a file, an argument, an error's
// reason) and be megabytes long, which the system lays out in minutes: a box shows
// the first part of such a text, cut where an edit box cuts, and "..." after it.
// Texts up to the bound show whole.
TEST(MessageDlgTest, AHugeTextIsShownCut) {
    ScopedApplication app;
    std::string words;
    while (words.size() < 1000000) words += "wallpaper proverb\r\n";
    std::string limitWithBreak(kBoxTextLimit - 1, 'x');
    limitWithBreak += "\r\nafter";
    const struct {
        const char* name;
        std::string text, shown;
    } cases[] = {
        {"short", "Line one.\nLine two", "Line one.\nLine two"},
        {"at the bound", std::string(kBoxTextLimit, 'a'), std::string(kBoxTextLimit, 'a')},
        {"one over", std::string(kBoxTextLimit + 1, 'a'), std::string(kBoxTextLimit, 'a') + "..."},
        {"a line break at the cut", limitWithBreak, std::string(kBoxTextLimit - 1, 'x') + "..."},
        {"words of 1 MB", words, TLongText::Part(words, kBoxTextLimit) + "..."},
        {"one word of 10 MB", std::string(10000000, 'w'), std::string(kBoxTextLimit, 'w') + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogAnswerer answerer({"OK"});
        EXPECT_EQ(mrOk, MessageDlg(c.text, mtError, {mbOK}, 0));
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ(c.shown, answerer.Dialogs()[0].text);
    }
}

// The input box: its caption, prompt and starting text; what is typed comes back on
// OK, nothing on Cancel or the close box.
TEST(InputQueryTest, TypedTextOnOkOnly) {
    ScopedApplication app;
    const struct {
        DialogAnswer answer;
        bool ok;
        const char* value;
    } rows[] = {
        {DialogAnswer::Typing("  My scheme ", "OK"), true, "  My scheme "},
        {DialogAnswer::Typing("", "OK"), true, ""},
        {DialogAnswer::Typing("dropped", "Cancel"), false, "Scheme3"},
        {"", false, "Scheme3"},  // the close box
        {"OK", true, "Scheme3"},  // the starting text as it was
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.answer.Text + "/" + r.answer.Button);
        DialogAnswerer answerer({r.answer});
        std::string value = "Scheme3";
        EXPECT_EQ(r.ok, InputQuery("Create new image scheme...", "Enter scheme name below:", value));
        EXPECT_EQ(r.value, value);
        ASSERT_EQ(1u, answerer.Count());
        const DialogInfo box = answerer.Dialogs()[0];
        EXPECT_EQ("Create new image scheme...", box.caption);
        EXPECT_EQ("Enter scheme name below:", box.text);
        EXPECT_EQ((std::vector<std::string>{"OK", "Cancel"}), Stripped(box.buttons));
    }
}

namespace {

// The font dialog's own controls: the face, style and size combo boxes, and the
// colour box.
constexpr int kFaceCombo = 0x470, kSizeCombo = 0x472, kColorCombo = 0x473;

TFont StartFont() {
    TFont font;
    font.Name = "Liberation Sans";
    font.Size = 12;
    font.Style = {fsBold, fsUnderline};
    font.Color = clBlue;
    return font;
}

}  // namespace

// What the dialog starts with comes back on OK unchanged; what is typed and chosen
// comes back as such (any size: none is refused); Cancel and the close box leave the
// font.
TEST(FontDialogTest, ChosenFontOnOkOnly) {
    ScopedApplication app;
    TFont serif = StartFont();
    serif.Name = "Liberation Serif";
    serif.Size = 20;
    serif.Color = clRed;
    TFont huge = StartFont();
    huge.Size = 5000;
    const struct {
        const char* name;
        DialogAnswer answer;
        bool ok;
        TFont expected;
    } rows[] = {
        {"unchanged", "OK", true, StartFont()},
        {"typed and chosen",
         DialogAnswer::Filling({DialogAnswer::TypedInto(kFaceCombo, "Liberation Serif"),
                                DialogAnswer::TypedInto(kSizeCombo, "20"), DialogAnswer::Chosen(kColorCombo, "Red")},
                               "OK"),
         true, serif},
        {"a huge size", DialogAnswer::Filling({DialogAnswer::TypedInto(kSizeCombo, "5000")}, "OK"), true, huge},
        {"cancelled", DialogAnswer::Filling({DialogAnswer::TypedInto(kSizeCombo, "30")}, "Cancel"), false,
         StartFont()},
        {"closed", "", false, StartFont()},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        DialogAnswerer answerer({r.answer});
        TFontDialog dialog(nullptr);
        dialog.Font = StartFont();
        EXPECT_EQ(r.ok, dialog.Execute());
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ(r.expected.Name, dialog.Font.Name);
        EXPECT_EQ(r.expected.Size, dialog.Font.Size);
        EXPECT_TRUE(r.expected.Style == dialog.Font.Style);
        EXPECT_EQ(r.expected.Color, dialog.Font.Color);
    }
}

// The two forms at 96 dpi: the em height is negative, a cell height counts as the em
// height, the weight from bold up is bold, the colour stands beside the logical font.
TEST(FontDialogTest, LogicalFontForms) {
    TFont font = StartFont();
    font.Style = {fsItalic, fsStrikeOut};
    font.Pitch = fpFixed;
    const LOGFONTA lf = TFontDialog::ToLogFont(font);
    EXPECT_EQ(-16, lf.lfHeight);
    EXPECT_EQ(FW_NORMAL, lf.lfWeight);
    EXPECT_TRUE(lf.lfItalic && lf.lfStrikeOut && !lf.lfUnderline);
    EXPECT_STREQ("Liberation Sans", lf.lfFaceName);
    EXPECT_TRUE(font == TFontDialog::FromLogFont(lf, ColorToRGB(font.Color)));

    const struct {
        LONG height, weight;
        int size;
        bool bold;
    } rows[] = {
        {-27, FW_NORMAL, 20, false}, {27, FW_BOLD, 20, true}, {-6667, FW_HEAVY, 5000, true}, {-11, FW_SEMIBOLD, 8, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.height);
        LOGFONTA in = lf;
        in.lfHeight = r.height;
        in.lfWeight = r.weight;
        const TFont out = TFontDialog::FromLogFont(in, RGB(1, 2, 3));
        EXPECT_EQ(r.size, out.Size);
        EXPECT_EQ(r.bold, out.Style.Contains(fsBold));
        EXPECT_EQ(static_cast<TColor>(0x030201), out.Color);
    }
}
