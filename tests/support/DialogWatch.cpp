/*
 * Finds visible top-level windows that match a process, class and caption filter, and reads their
 * caption, texts, icon and buttons. It answers them by typing text, filling fields and pressing a
 * named button. DialogAnswerer runs this loop on its own thread from construction to destruction,
 * answering each new window once with the next answer in its list and recording what it read under
 * a mutex. Records can be written as escaped key=value text and parsed back.
 */
#include "DialogWatch.h"

#include <chrono>
#include <sstream>

#include "StdCtrls.h"

namespace testsupport {

namespace {

std::string ClassOf(HWND w) {
    char name[256] = "";
    GetClassNameA(w, name, sizeof name);
    return name;
}

// WM_GETTEXT with a time-out: the window's thread may be busy.
std::string TextOf(HWND w) {
    DWORD_PTR length = 0;
    // With SMTO_ABORTIFHUNG and 2000 ms, a hung or slow window yields "" instead of blocking the
    // caller.
    if (!SendMessageTimeoutA(w, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return "";
    std::string text(length + 1, '\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(w, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]),
                             SMTO_ABORTIFHUNG, 2000, &copied))
        return "";
    // The copied count excludes the terminator, so the string keeps exactly the text.
    text.resize(copied);
    return text;
}

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
    // Sizes are compared first, so strings of different length never match even if a locale would
    // fold them equal.
    return a.size() == b.size() && CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, a.data(),
                                                  static_cast<int>(a.size()), b.data(),
                                                  static_cast<int>(b.size())) == CSTR_EQUAL;
}

// Each backslash, newline, carriage return and "|" gets a backslash. A record line then holds one
// field, and buttons can be joined with a bare "|".
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '|': out += "\\|"; break;
        default: out += c;
        }
    }
    return out;
}

// Splits at unescaped "|" (when split) and undoes the escapes.
std::vector<std::string> Unescape(const std::string& s, bool split) {
    // It starts with one empty part, so [0] exists even for "". "a\|b" stays one part, "a|b"; a
    // lone trailing backslash is kept as it is.
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            parts.back() += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else if (c == '|' && split) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// The captions of the visible labels of a control tree, in child order.
void AddLabelTexts(const classlib::TControl* control, std::vector<std::string>& texts) {
    if (!control) return;
    for (int i = 0; i < control->ControlCount(); ++i) {
        const classlib::TControl* child = control->Controls(i);
        // A hidden child is skipped together with everything below it.
        if (!child->Visible()) continue;
        if (dynamic_cast<const classlib::TLabel*>(child) && !child->Caption().empty())
            texts.push_back(child->Caption());
        AddLabelTexts(child, texts);
    }
}

}  // namespace

std::string StripAccelerators(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // A trailing "&" is dropped: "&File" gives "File" and "a&&b" gives "a&b".
            if (++i < caption.size()) out += caption[i];  // "&&" leaves one "&"
            continue;
        }
        out += caption[i];
    }
    return out;
}

std::vector<HWND> FindDialogs(const DialogFilter& filter) {
    struct Context {
        const DialogFilter* filter;
        std::vector<HWND> found;
    } context{&filter, {}};
    // Only top-level windows are visited. The callback always returns TRUE, so every window is
    // checked; a zero process id and empty class or caption match anything.
    EnumWindows(
        [](HWND w, LPARAM p) -> BOOL {
            auto* c = reinterpret_cast<Context*>(p);
            if (!IsWindowVisible(w)) return TRUE;
            DWORD pid = 0;
            GetWindowThreadProcessId(w, &pid);
            if (c->filter->processId && pid != c->filter->processId) return TRUE;
            if (!c->filter->windowClass.empty() && ClassOf(w) != c->filter->windowClass) return TRUE;
            if (!c->filter->caption.empty()) {
                char caption[512] = "";
                GetWindowTextA(w, caption, sizeof caption);  // the system's copy: never blocks
                // The caption must match exactly, case included.
                if (c->filter->caption != caption) return TRUE;
            }
            c->found.push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&context));
    return context.found;
}

DialogInfo ReadDialog(HWND dialog) {
    DialogInfo info;
    info.window = dialog;
    // Fills in the owning process id, which decides below whether label objects can be read.
    GetWindowThreadProcessId(dialog, &info.processId);
    info.windowClass = ClassOf(dialog);
    info.owner = GetWindow(dialog, GW_OWNER);
    GetWindowRect(dialog, &info.rect);
    char caption[512] = "";
    GetWindowTextA(dialog, caption, sizeof caption);
    info.caption = caption;
    EnumChildWindows(
        dialog,
        [](HWND w, LPARAM p) -> BOOL {
            auto* info = reinterpret_cast<DialogInfo*>(p);
            if (!IsWindowVisible(w)) return TRUE;
            const std::string cls = ClassOf(w);
            const LONG_PTR style = GetWindowLongPtrA(w, GWL_STYLE);
            if (SameTextIgnoringCase(cls, "Static")) {
                // Icon statics give the dialog's icon, and the last one found wins; other statics
                // add only non-empty texts. EnumChildWindows also reaches nested children.
                if ((style & SS_TYPEMASK) == SS_ICON) {
                    DWORD_PTR icon = 0;
                    SendMessageTimeoutA(w, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 2000, &icon);
                    info->icon = reinterpret_cast<HICON>(icon);
                } else {
                    std::string t = TextOf(w);
                    if (!t.empty()) info->texts.push_back(t);
                }
            } else if (SameTextIgnoringCase(cls, "Button")) {
                info->buttons.push_back(TextOf(w));
                // Every button's text is kept, even an empty one, so buttons and buttonIds stay
                // aligned by index.
                info->buttonIds.push_back(GetDlgCtrlID(w));
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&info));
    // Labels of this process's forms have no window: their objects tell.
    if (info.processId == GetCurrentProcessId()) AddLabelTexts(classlib::TControl::FromHandle(dialog), info.texts);
    // Texts are joined by newlines: {"Save?", "File"} gives "Save?\nFile".
    for (size_t i = 0; i < info.texts.size(); ++i) info.text += (i ? "\n" : "") + info.texts[i];
    return info;
}

std::string PressButton(const DialogInfo& dialog, const std::string& button) {
    // Captions are matched without accelerators and ignoring case, so "&Yes" matches "yes". An
    // empty name matches nothing.
    for (size_t i = 0; i < dialog.buttons.size() && !button.empty(); ++i) {
        const std::string caption = StripAccelerators(dialog.buttons[i]);
        if (!SameTextIgnoringCase(caption, button)) continue;
        HWND control = GetDlgItem(dialog.window, dialog.buttonIds[i]);
        if (!control) continue;
        // The notification a click sends to the button's parent.
        PostMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(dialog.buttonIds[i], BN_CLICKED),
                     reinterpret_cast<LPARAM>(control));
        return caption;
    }
    // With no matching button the dialog is asked to close, and "" is returned. Both paths post,
    // so they never wait for the dialog.
    PostMessageA(dialog.window, WM_SYSCOMMAND, SC_CLOSE, 0);
    return "";
}

DialogAnswer DialogAnswer::Typing(std::string text, std::string button, int editId) {
    DialogAnswer answer(std::move(button));
    answer.Types = true;
    answer.Text = std::move(text);
    answer.EditId = editId;
    return answer;
}

DialogAnswer DialogAnswer::WhenShowing(std::string text, std::string button) {
    DialogAnswer answer(std::move(button));
    answer.WaitFor = std::move(text);
    return answer;
}

DialogAnswer::Field DialogAnswer::TypedInto(int id, std::string text) {
    Field field;
    field.Id = id;
    field.Text = std::move(text);
    return field;
}

DialogAnswer::Field DialogAnswer::Chosen(int comboId, std::string item) {
    Field field = TypedInto(comboId, std::move(item));
    field.Choose = true;
    return field;
}

DialogAnswer DialogAnswer::Filling(std::vector<Field> fields, std::string button) {
    DialogAnswer answer(std::move(button));
    answer.Fields = std::move(fields);
    return answer;
}

namespace {

// The edit an answer types into, or null.
HWND EditOf(HWND dialog, int editId) {
    // With an id, this is that control, or a combo box's child Edit. Without one, it is the first
    // visible Edit found in enumeration order.
    if (editId) {
        HWND control = GetDlgItem(dialog, editId);
        if (control && !SameTextIgnoringCase(ClassOf(control), "Edit"))
            control = FindWindowExA(control, nullptr, "Edit", nullptr);  // a combo box's own edit
        return control;
    }
    struct Context {
        HWND found = nullptr;
    } context;
    EnumChildWindows(
        dialog,
        [](HWND w, LPARAM p) -> BOOL {
            if (!IsWindowVisible(w) || !SameTextIgnoringCase(ClassOf(w), "Edit")) return TRUE;
            reinterpret_cast<Context*>(p)->found = w;
            // Returning FALSE stops the enumeration at the first match.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&context));
    return context.found;
}

// Sent to the dialog's thread, which is busy in its modal loop; a hung one is left.
LRESULT SendToDialog(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 2000, &result);
    return static_cast<LRESULT>(result);
}

void FillField(HWND dialog, const DialogAnswer::Field& field) {
    if (field.Choose) {
        HWND combo = GetDlgItem(dialog, field.Id);
        if (!combo) return;
        const LRESULT index =
            SendToDialog(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(field.Text.c_str()));
        if (index == CB_ERR) return;
        SendToDialog(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        // CB_SETCURSEL tells nobody; a user's choice sends this.
        SendToDialog(dialog, WM_COMMAND, MAKEWPARAM(field.Id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
        return;
    }
    HWND edit = EditOf(dialog, field.Id);
    if (!edit) return;
    // A dialog may still be setting its fields from messages it posted itself (the
    // font dialog fills its size box after its first selection): typed again until
    // the text stays.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Selecting everything and clearing it empties the box; each character is then sent as
        // typed input, so the dialog's own change handling runs.
        SendToDialog(edit, EM_SETSEL, 0, -1);
        SendToDialog(edit, WM_CLEAR, 0, 0);
        for (unsigned char c : field.Text) SendToDialog(edit, WM_CHAR, c, 1);
        Sleep(100);
        char typed[256] = "";
        // After five attempts in which the text does not stay, the field is left as it is, without
        // notice.
        SendMessageTimeoutA(edit, WM_GETTEXT, sizeof typed, reinterpret_cast<LPARAM>(typed), SMTO_ABORTIFHUNG, 2000,
                            nullptr);
        if (field.Text == typed) return;
    }
}

}  // namespace

// Steps run in order: whole-text typing, then fields, then an optional wait of up to 5 s for a
// text to show, then the button press. The press happens even when the awaited text never
// appeared.
std::string AnswerDialog(const DialogInfo& dialog, const DialogAnswer& answer) {
    if (answer.Types) {
        HWND edit = EditOf(dialog.window, answer.EditId);
        DWORD_PTR done = 0;
        if (edit)
            SendMessageTimeoutA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(answer.Text.c_str()), SMTO_ABORTIFHUNG,
                                2000, &done);
    }
    for (const DialogAnswer::Field& field : answer.Fields) FillField(dialog.window, field);
    if (!answer.WaitFor.empty()) {
        const DWORD start = GetTickCount();
        while (ReadDialog(dialog.window).text.find(answer.WaitFor) == std::string::npos &&
               GetTickCount() - start < 5000)
            Sleep(20);
    }
    return PressButton(dialog, answer.Button);
}

DialogAnswerer::DialogAnswerer(std::vector<DialogAnswer> answers, DialogFilter filter)
    : answers_(std::move(answers)), filter_(std::move(filter)) {
    // An empty list answers every dialog by pressing "OK".
    if (answers_.empty()) answers_.push_back("OK");
    thread_ = std::thread([this] { Watch(); });
}

DialogAnswerer::~DialogAnswerer() {
    // Watch checks the flag between passes, so join waits for the current pass, including any
    // answer in progress, to finish.
    stop_ = true;
    thread_.join();
}

void DialogAnswerer::Watch() {
    std::set<HWND> answered;
    while (!stop_) {
        for (auto it = answered.begin(); it != answered.end();)
            it = IsWindow(*it) ? std::next(it) : answered.erase(it);
        for (HWND w : FindDialogs(filter_)) {
            if (answered.count(w)) continue;
            // Marked before answering, so a dialog that stays open is not answered a second time.
            answered.insert(w);
            DialogInfo info = ReadDialog(w);
            // The lock is held while answering, so Dialogs and Count wait up to the few seconds an
            // answer can take.
            std::lock_guard<std::mutex> lock(mutex_);
            // The nth dialog gets answers_[n], and later ones reuse the last answer: with answers
            // {A, B}, dialogs 0, 1 and 2 get A, B and B.
            const DialogAnswer& answer = answers_[std::min(dialogs_.size(), answers_.size() - 1)];
            if (answer.Types) info.typed = answer.Text;
            info.pressed = AnswerDialog(info, answer);
            dialogs_.push_back(info);
        }
        Sleep(20);
    }
}

std::vector<DialogInfo> DialogAnswerer::Dialogs() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return dialogs_;
}

size_t DialogAnswerer::Count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return dialogs_.size();
}

// Polls every 20 ms and returns false once the time is used up without reaching the count.
bool DialogAnswerer::WaitFor(size_t count, DWORD timeoutMs) const {
    const DWORD start = GetTickCount();
    while (Count() < count) {
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(20);
    }
    return true;
}

std::string FormatDialogRecord(const DialogInfo& dialog) {
    std::string buttons;
    // Buttons are escaped one by one and joined with a bare "|", which ParseDialogRecords splits
    // on; a blank line ends the record.
    for (size_t i = 0; i < dialog.buttons.size(); ++i) buttons += (i ? "|" : "") + Escape(dialog.buttons[i]);
    return "caption=" + Escape(dialog.caption) + "\nclass=" + Escape(dialog.windowClass) +
           "\ntext=" + Escape(dialog.text) + "\nbuttons=" + buttons + "\npressed=" + Escape(dialog.pressed) +
           "\n\n";
}

std::vector<DialogInfo> ParseDialogRecords(const std::string& text) {
    std::vector<DialogInfo> out;
    std::istringstream in(text);
    std::string line;
    bool open = false;
    while (std::getline(in, line)) {
        // A trailing carriage return is removed so CRLF text parses the same way.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            open = false;
            continue;
        }
        // Any non-empty line after a blank one opens a new record, even a line without "=". Only
        // the five keys are restored; other fields keep their defaults.
        if (!open) {
            out.emplace_back();
            open = true;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        DialogInfo& d = out.back();
        if (key == "caption") d.caption = Unescape(value, false)[0];
        else if (key == "class") d.windowClass = Unescape(value, false)[0];
        else if (key == "text") d.text = Unescape(value, false)[0];
        else if (key == "buttons") {
            // An empty value leaves no buttons, instead of the single empty part that Unescape
            // would give.
            if (!value.empty()) d.buttons = Unescape(value, true);
        } else if (key == "pressed") d.pressed = Unescape(value, false)[0];
    }
    return out;
}

}  // namespace testsupport
