// Check boxes, drop-down lists and edit boxes: which changes raise their events; group
// boxes hiding what they hold; the password box's guard of its text.
#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Forms.h"
#include "Processes.h"
#include "Seams.h"

using namespace classlib;

TEST(StdCtrlsTest, CheckBoxClicksOnEveryChangeOfState) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* box = new TCheckBox(form.get());
    int clicks = 0;
    box->OnClick = [&](TObject* sender) {
        EXPECT_EQ(box, sender);
        ++clicks;
    };
    box->SetChecked(false);  // no change, no click
    EXPECT_EQ(0, clicks);
    box->SetChecked(true);
    EXPECT_EQ(1, clicks);
    SendMessageA(box->Handle(), BM_CLICK, 0, 0);  // as the user
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(2, clicks);
    box->SetEnabled(false);
    box->SetChecked(true);  // a disabled box still takes its state
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(3, clicks);
}

TEST(StdCtrlsTest, ComboBoxChangesOnlyByTheUser) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* combo = new TComboBox(form.get());
    std::vector<std::string> changes;
    combo->OnChange = [&](TObject*) { changes.push_back(combo->Text()); };
    for (const char* item : {"Second", "Minute"}) combo->Add(item);
    EXPECT_EQ(-1, combo->ItemIndex());
    EXPECT_EQ("", combo->Text());
    combo->SetItemIndex(1);
    EXPECT_EQ("Minute", combo->Text());
    EXPECT_EQ(1, combo->IndexOf("MINUTE"));
    EXPECT_EQ(-1, combo->IndexOf("Hour"));
    EXPECT_TRUE(changes.empty());
    // A pick in the list: the control selects and tells its parent.
    SendMessageA(combo->Handle(), CB_SETCURSEL, 0, 0);
    SendMessageA(form->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo->Handle()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo->Handle()));
    EXPECT_EQ(std::vector<std::string>{"Second"}, changes);
    combo->Clear();
    EXPECT_EQ(0, combo->Count());
}

TEST(StdCtrlsTest, EditLimitAndText) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* edit = new TEdit(form.get());
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    edit->SetText("12a");
    EXPECT_EQ("12a", edit->Text());
    EXPECT_EQ(1, changes);
    edit->SetMaxLength(2);
    EXPECT_EQ(2, static_cast<int>(SendMessageA(edit->Handle(), EM_GETLIMITTEXT, 0, 0)));
}

namespace {

bool PutOnClipboard(const std::string& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    const bool put = SetClipboardData(CF_TEXT, memory) != nullptr;
    CloseClipboard();
    return put;
}

std::string ClipboardText() {
    std::string text;
    if (!OpenClipboard(nullptr)) return "(not opened)";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// A key as the user presses it: the thread's key state holds the modifier.
void PressWith(HWND window, BYTE modifier, WPARAM key) {
    BYTE keys[256];
    GetKeyboardState(keys);
    const BYTE saved = keys[modifier];
    keys[modifier] = 0x80;
    SetKeyboardState(keys);
    SendMessageA(window, WM_KEYDOWN, key, 1);
    SendMessageA(window, WM_KEYUP, key, 1 | (3u << 30));
    keys[modifier] = saved;
    SetKeyboardState(keys);
}

}  // namespace

// The password box shows '*' and keeps its text off the clipboard by every route
// (a plain box copies by each, which shows the routes work); pasting and deleting
// still work there.
TEST(StdCtrlsTest, PasswordEditRefusesEveryCopy) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->Show();
    auto* password = new TEdit(form.get());
    password->SetPasswordChar('*');
    auto* plain = new TEdit(form.get());
    EXPECT_EQ('*', static_cast<char>(SendMessageA(password->Handle(), EM_GETPASSWORDCHAR, 0, 0)));
    const struct {
        const char* route;
        std::function<void(HWND)> copy;
        bool cuts;
    } routes[] = {
        {"WM_COPY", [](HWND e) { SendMessageA(e, WM_COPY, 0, 0); }, false},
        {"WM_CUT", [](HWND e) { SendMessageA(e, WM_CUT, 0, 0); }, true},
        {"Ctrl+Insert", [](HWND e) { PressWith(e, VK_CONTROL, VK_INSERT); }, false},
        {"Shift+Delete", [](HWND e) { PressWith(e, VK_SHIFT, VK_DELETE); }, true},
        {"Ctrl+C", [](HWND e) { SendMessageA(e, WM_CHAR, 0x03, 0); }, false},
        {"Ctrl+X", [](HWND e) { SendMessageA(e, WM_CHAR, 0x18, 0); }, true},
        {"WM_CONTEXTMENU", [](HWND e) { SendMessageA(e, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(e), -1); }, false},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        password->SetText("s3cret");
        password->SetFocus();
        password->SelectAll();
        ASSERT_TRUE(PutOnClipboard("marker"));
        r.copy(password->Handle());
        EXPECT_TRUE(ClipboardText() == "marker") << "the clipboard changed";  // never printing what it got
        EXPECT_TRUE(password->Text() == "s3cret");
    }
    // The plain box copies by the routes that need no menu, so the routes are real.
    for (const auto& r : routes) {
        if (std::string(r.route) == "WM_CONTEXTMENU") continue;
        SCOPED_TRACE(std::string("plain ") + r.route);
        plain->SetText("open");
        plain->SetFocus();
        plain->SelectAll();
        ASSERT_TRUE(PutOnClipboard("marker"));
        r.copy(plain->Handle());
        EXPECT_EQ("open", ClipboardText());
        EXPECT_EQ(r.cuts ? "" : "open", plain->Text());
    }
    // Shift+Insert pastes into the password box, Delete deletes there.
    password->SetText("");
    password->SetFocus();
    ASSERT_TRUE(PutOnClipboard("pasted"));
    PressWith(password->Handle(), VK_SHIFT, VK_INSERT);
    EXPECT_EQ("pasted", password->Text());
    password->SelectAll();
    SendMessageA(password->Handle(), WM_KEYDOWN, VK_DELETE, 1);
    EXPECT_EQ("", password->Text());
}

// A password box made while its thread handles a click that another thread sends,
// as a screen reader's BM_CLICK: the box's own masking and reads are its own, not
// the other thread's, so it is masked and reads its text; the other thread still
// gets nothing from it, and no message sent or posted takes the mask off.
TEST(StdCtrlsTest, PasswordBoxMadeInsideAnotherThreadsClickIsMasked) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->Show();
    auto* button = new TButton(form.get());
    TEdit* password = nullptr;
    std::string readInside;
    std::string seenFromThere;
    std::atomic<bool> read{false};
    const auto readFromThere = [&] {
        char text[64] = "";
        DWORD_PTR length = 99, copied = 0, unused = 0;
        PostMessageA(password->Handle(), EM_SETPASSWORDCHAR, 0, 0);
        SendMessageTimeoutA(password->Handle(), EM_SETPASSWORDCHAR, 0, 0, SMTO_NORMAL, 10000, &unused);
        SendMessageTimeoutA(password->Handle(), WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 10000, &length);
        SendMessageTimeoutA(password->Handle(), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                            10000, &copied);
        return "length=" + std::to_string(length) + " text=" + text;
    };
    button->OnClick = [&](TObject*) {
        password = new TEdit(form.get());
        password->SetPasswordChar('*');
        password->SetText("s3cret");
        readInside = password->Text();
    };
    std::thread other([&] {
        DWORD_PTR unused = 0;
        SendMessageTimeoutA(button->Handle(), BM_CLICK, 0, 0, SMTO_NORMAL, 10000, &unused);
        seenFromThere = readFromThere();
        read = true;
    });
    EXPECT_TRUE(testsupport::PumpUntil([&] { return read.load(); }, 20000));
    other.join();
    ASSERT_NE(nullptr, password);
    // A posted unmasking, from there or from here, is no call of the box's own.
    PostMessageA(password->Handle(), EM_SETPASSWORDCHAR, 0, 0);
    for (MSG m; PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE);) DispatchMessageA(&m);
    EXPECT_NE(0, GetWindowLongA(password->Handle(), GWL_STYLE) & ES_PASSWORD);
    EXPECT_EQ('*', static_cast<char>(SendMessageA(password->Handle(), EM_GETPASSWORDCHAR, 0, 0)));
    EXPECT_TRUE(readInside == "s3cret");
    EXPECT_EQ("length=0 text=", seenFromThere);
    EXPECT_EQ('*', static_cast<char>(SendMessageA(password->Handle(), EM_GETPASSWORDCHAR, 0, 0)));
    EXPECT_TRUE(password->Text() == "s3cret");
}

// Modified: set by typing, cleared by SetText and on request; OnEnter once the
// focus came from another control; SelectAll.
TEST(StdCtrlsTest, EditModifiedEnterAndSelectAll) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->Show();
    auto* edit = new TEdit(form.get());
    auto* other = new TEdit(form.get());
    int enters = 0;
    edit->OnEnter = [&](TObject* sender) {
        EXPECT_EQ(edit, sender);
        ++enters;
    };
    edit->SetText("abc");
    EXPECT_FALSE(edit->Modified());
    SendMessageA(edit->Handle(), WM_CHAR, 'd', 0);
    EXPECT_TRUE(edit->Modified());
    edit->SetText("abc");
    EXPECT_FALSE(edit->Modified());
    edit->SetModified(true);
    EXPECT_TRUE(edit->Modified());
    auto handle = [] {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    };
    other->SetFocus();
    handle();
    EXPECT_EQ(0, enters);
    edit->SetFocus();
    EXPECT_EQ(0, enters);  // after the message that brought the focus
    handle();
    EXPECT_EQ(1, enters);
    other->SetFocus();
    edit->SetFocus();
    other->SetFocus();
    handle();
    EXPECT_EQ(1, enters);  // gone again before it ran
    edit->SelectAll();
    DWORD start = 1, end = 0;
    SendMessageA(edit->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(0u, start);
    EXPECT_EQ(3u, end);
    // A stored text longer than the limit stays whole; typing is held to it.
    edit->SetMaxLength(4);
    edit->SetText("longer than four");
    EXPECT_EQ("longer than four", edit->Text());
    edit->SetText("abc");
    SendMessageA(edit->Handle(), EM_SETSEL, 3, 3);
    for (char c : std::string("xyz")) SendMessageA(edit->Handle(), WM_CHAR, static_cast<unsigned char>(c), 0);
    EXPECT_EQ("abcx", edit->Text());
}

// Hiding a group box hides what it holds (windowed and drawn by it), and showing it
// brings them back; the children keep their own flags throughout.
TEST(StdCtrlsTest, GroupBoxHidesWhatItHolds) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->Show();
    auto* group = new TGroupBox(form.get());
    group->SetBounds(0, 0, 120, 80);
    auto* edit = new TEdit(group);
    auto* label = new TLabel(group);
    label->SetCaption("label");
    auto* hidden = new TEdit(group);
    hidden->SetVisible(false);
    ASSERT_TRUE(IsWindowVisible(edit->Handle()));
    group->SetVisible(false);
    EXPECT_FALSE(group->Visible());
    EXPECT_FALSE(IsWindowVisible(group->Handle()));
    EXPECT_FALSE(IsWindowVisible(edit->Handle()));
    EXPECT_TRUE(edit->Visible());
    EXPECT_TRUE(label->Visible());
    group->SetVisible(true);
    EXPECT_TRUE(group->Visible());
    EXPECT_TRUE(IsWindowVisible(edit->Handle()));
    EXPECT_FALSE(IsWindowVisible(hidden->Handle()));  // hidden on its own, it stays so
    EXPECT_FALSE(hidden->Visible());
}
