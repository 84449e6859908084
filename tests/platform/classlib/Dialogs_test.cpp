#include "Dialogs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "DialogWatch.h"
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
