/*
 * Builds message boxes and an input box from empty dialog templates made in memory; their
 * procedures create, measure and place the controls on WM_INITDIALOG. ShowModalBox and InputQuery
 * fill a state struct on their stack and hand it to RunDialog. RunDialog pushes a ModalRun onto a
 * thread-local stack, hooks WM_GETMESSAGE and runs the dialog through ModalProc. ModalProc binds
 * the new dialog to the top run and forwards messages to the real procedure, giving it the state
 * as WM_INITDIALOG's lParam. The hook turns a WM_QUIT taken inside the modal loop into ending the
 * innermost box, and RunDialog posts the quit again afterwards. The colour and font dialogs wrap
 * the system's common dialogs, with LOGFONTA and TFont conversions.
 */
#include "Dialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Application.h"
#include "FontHandle.h"
#include "LongText.h"

namespace classlib {

namespace {

// Control identifiers as the system's own message box has them.
constexpr int kIconId = 20;
constexpr int kTextId = 0xFFFF;

// Pairs a button of the set with its control identifier, which is also the dialog's result, and
// with its caption.
struct ButtonSpec {
    TMsgDlgBtn button;
    int id;
    const char* caption;
};
// The table's order is the left-to-right order of the buttons, and ShowModalBox's first and last
// fallbacks depend on it. InputQuery takes entries 2 and 3 (OK and Cancel) by index.
const ButtonSpec kButtons[] = {
    {mbYes, IDYES, "&Yes"}, {mbNo, IDNO, "&No"}, {mbOK, IDOK, "OK"}, {mbCancel, IDCANCEL, "Cancel"}};

// Lives on ShowModalBox's stack for the dialog's whole life; the procedures reach it through
// DWLP_USER. The font member holds the font the controls are given, so that font outlasts them.
struct BoxState {
    std::string caption, text;
    LPCSTR icon;
    std::vector<const ButtonSpec*> buttons;
    int defaultId, cancelId;
    bool prefixes;
    GdiObject<HFONT> font;
};

// The font of message boxes, as the system's settings name it (null when unknown).
GdiObject<HFONT> MessageFont() {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    // On failure the font is empty, and callers fall back to DEFAULT_GUI_FONT.
    if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return GdiObject<HFONT>();
    return GdiObject<HFONT>(CreateFontIndirectA(&metrics.lfMessageFont));
}

// Sizes the dialog's frame around a client area and centres it on the screen.
void PlaceDialog(HWND dialog, int clientWidth, int clientHeight) {
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_EXSTYLE)));
    const int w = frame.right - frame.left, h = frame.bottom - frame.top;
    // Centres the whole frame: for a screen 1920 wide and a frame 400 wide, the left edge is
    // (1920-400)/2 = 760.
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND CreateChild(HWND dialog, const char* cls, const char* text, DWORD style, int id, HFONT font) {
    HWND w = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, dialog,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                             nullptr);
    // No redraw is needed here: every child starts at zero size and is placed afterwards.
    if (w) SendMessageA(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return w;
}

void InitBox(HWND dialog, BoxState& s) {
    s.font = MessageFont();
    HFONT font = s.font ? s.font.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SetWindowTextA(dialog, s.caption.c_str());

    // Measure the text and the button captions in the dialog's font.
    const UINT noPrefix = s.prefixes ? 0 : DT_NOPREFIX;
    // DT_CALCRECT with DT_WORDBREAK wraps the text at this width and extends bottom to the text's
    // height. The width is half the screen, but never below 100.
    RECT text{0, 0, std::max(GetSystemMetrics(SM_CXSCREEN) / 2, 100), 0};
    int buttonWidth = 75;
    {
        WindowDc dc(dialog);
        SelectedObject selected(dc.get(), font);
        // An empty text is measured as one blank, so the label still gets one line's height.
        DrawTextA(dc.get(), s.text.empty() ? " " : s.text.c_str(), -1, &text,
                  DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | noPrefix);
        for (const ButtonSpec* b : s.buttons) {
            RECT r{0, 0, 0, 0};
            DrawTextA(dc.get(), b->caption, -1, &r, DT_CALCRECT | DT_SINGLELINE);
            // Every button gets the widest caption plus 16 pixels of padding, and never less than
            // 75.
            buttonWidth = std::max(buttonWidth, static_cast<int>(r.right) + 16);
        }
    }

    const int margin = 12, iconSize = s.icon ? GetSystemMetrics(SM_CXICON) : 0;
    const int iconGap = s.icon ? 12 : 0, buttonHeight = 25, buttonGap = 8;
    const int textLeft = margin + iconSize + iconGap;
    const int bodyHeight = std::max(iconSize, static_cast<int>(text.bottom));
    // Centres the text against the icon. With a 32-pixel icon and 16-pixel text, textTop = 12 +
    // (32-16)/2 = 20.
    const int textTop = margin + (bodyHeight - text.bottom) / 2;
    // Two buttons 75 wide give 2*(75+8) - 8 = 158.
    const int buttonsWidth = static_cast<int>(s.buttons.size()) * (buttonWidth + buttonGap) - buttonGap;
    // The wider of the text row and the button row decides the width. For example, text 300 wide
    // beside a 32-pixel icon needs 12+32+12+300+12 = 368, against 158+24 = 182 for the buttons.
    const int clientWidth = std::max(textLeft + static_cast<int>(text.right) + margin, buttonsWidth + 2 * margin);
    const int buttonTop = margin + bodyHeight + 16;
    const int clientHeight = buttonTop + buttonHeight + margin;

    if (s.icon) {
        HWND icon = CreateChild(dialog, "STATIC", "", SS_ICON, kIconId, font);
        SendMessageA(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconA(nullptr, s.icon)), 0);
        SetWindowPos(icon, nullptr, margin, margin, iconSize, iconSize, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    HWND label = CreateChild(dialog, "STATIC", s.text.c_str(), SS_LEFT | (s.prefixes ? 0 : SS_NOPREFIX),
                             kTextId, font);
    SetWindowPos(label, nullptr, textLeft, textTop, text.right, text.bottom, SWP_NOZORDER | SWP_NOACTIVATE);

    // Centres the button row: (368-158)/2 = 105 in the example above.
    int x = (clientWidth - buttonsWidth) / 2;
    HWND focus = nullptr;
    for (const ButtonSpec* b : s.buttons) {
        const bool isDefault = b->id == s.defaultId;
        HWND button = CreateChild(dialog, "BUTTON", b->caption,
                                  WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), b->id, font);
        SetWindowPos(button, nullptr, x, buttonTop, buttonWidth, buttonHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        if (isDefault) focus = button;
        x += buttonWidth + buttonGap;
    }
    // With DM_SETDEFID, Enter gives the default button's identifier even while the focus is not on
    // a push button.
    SendMessageA(dialog, DM_SETDEFID, static_cast<WPARAM>(s.defaultId), 0);

    PlaceDialog(dialog, clientWidth, clientHeight);
    // The procedure set the focus itself, which is why WM_INITDIALOG returns FALSE.
    if (focus) SetFocus(focus);
}

INT_PTR CALLBACK BoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        if (message == WM_INITDIALOG) {
            // Before WM_INITDIALOG the stored value is still 0, so earlier messages find no state;
            // the null check below covers them.
            SetWindowLongPtrA(dialog, DWLP_USER, lParam);
            InitBox(dialog, *reinterpret_cast<BoxState*>(lParam));
            return FALSE;  // the focus is set
        }
        auto* s = reinterpret_cast<BoxState*>(GetWindowLongPtrA(dialog, DWLP_USER));
        if (s && message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
            const int id = LOWORD(wParam);
            // A click on one of the box's own buttons ends the box with that button's identifier,
            // which is its result.
            for (const ButtonSpec* b : s->buttons) {
                if (b->id == id) {
                    EndDialog(dialog, id);
                    return TRUE;
                }
            }
            if (id == IDCANCEL) {  // Esc or the close box without a Cancel button
                EndDialog(dialog, s->cancelId);
                return TRUE;
            }
        }
    } catch (...) {
        // Exceptions must not leave the dialog callback, so the box closes with mrNone instead.
        EndDialog(dialog, mrNone);
    }
    return FALSE;
}

// Prefers the active window, then the main form, then the application's window. A hidden candidate
// is skipped.
HWND BoxOwner() {
    HWND active = GetActiveWindow();
    if (active && IsWindowVisible(active)) return active;
    TForm* main = Application->MainForm();
    if (main && IsWindowVisible(main->Handle())) return main->Handle();
    return Application->Handle();
}

// A box open on this thread. The program's quit (PostQuitMessage: the main form
// closed, say by another program's WM_CLOSE) taken from the queue inside a box's
// modal loop ends the innermost box as its cancel would, and is posted again when
// the box is gone, for the loop around it.
struct ModalRun {
    DLGPROC procedure;
    LPARAM state;
    // The result RunDialog gives when a quit ended the box.
    INT_PTR onQuit;
    // Null until ModalProc receives the box's first message.
    HWND dialog = nullptr;
    bool quit = false;
    // The wParam of the WM_QUIT, passed back to PostQuitMessage later.
    WPARAM exitCode = 0;
};

std::vector<ModalRun*>& ModalRuns() {
    // Per thread, because boxes nest on the thread that runs them, and the hook and procedure run
    // on that thread too.
    thread_local std::vector<ModalRun*> runs;
    return runs;
}

INT_PTR CALLBACK ModalProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& runs = ModalRuns();
    ModalRun* run = nullptr;
    // Searches from the innermost box outward and matches by window. Messages to an outer box
    // while an inner one runs then still reach the outer box's procedure.
    for (auto it = runs.rbegin(); it != runs.rend() && !run; ++it)
        if ((*it)->dialog == dialog) run = *it;
    // The dialog handle is unknown until the box's first message arrives. That first message from
    // an unmatched window, while the top run has no dialog yet, claims the top run.
    if (!run && !runs.empty() && !runs.back()->dialog) {  // the box being made
        run = runs.back();
        run->dialog = dialog;
    }
    if (!run) return FALSE;
    // The dialog was created with lParam 0, so the run's state is passed in its place.
    if (message == WM_INITDIALOG) lParam = run->state;
    return run->procedure(dialog, message, wParam, lParam);
}

LRESULT CALLBACK QuitHook(int code, WPARAM wParam, LPARAM lParam) {
    auto* msg = reinterpret_cast<MSG*>(lParam);
    auto& runs = ModalRuns();
    // Only removed messages are handled: a peek that leaves WM_QUIT in the queue would see it
    // again. A quit is handled only once the innermost box exists.
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == WM_QUIT && !runs.empty() &&
        runs.back()->dialog) {
        ModalRun& run = *runs.back();
        // Only the first quit's code is kept; later quits during the same box are swallowed as
        // well.
        if (!run.quit) {
            run.quit = true;
            run.exitCode = msg->wParam;
            EndDialog(run.dialog, run.onQuit);
        }
        // The dialog manager's loop would take it for a button's answer, or lose it.
        msg->message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Runs an empty dialog made in memory modally over the box owner; its procedure
// makes and places the controls when it opens. onQuit is the result when the
// program's quit ends it.
INT_PTR RunDialog(DLGPROC procedure, LPARAM state, INT_PTR onQuit) {
    // A zero cdit means no controls. The zero words after the header give no menu, the standard
    // dialog class and an empty title.
    alignas(DWORD) WORD tmpl[16] = {};
    auto* dlg = reinterpret_cast<DLGTEMPLATE*>(tmpl);
    dlg->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    HWND owner = BoxOwner();
    TaskWindowsDisabler disabled(owner);  // the dialog disables its owner itself
    ModalRun run{procedure, state, onQuit};
    ModalRuns().push_back(&run);
    // The hook watches only this thread. If it cannot be set, the box still runs, but a quit is
    // not caught.
    const HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, QuitHook, nullptr, GetCurrentThreadId());
    // lParam is 0 because ModalProc supplies the state itself.
    const INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), dlg, owner, ModalProc, 0);
    if (hook) UnhookWindowsHookEx(hook);
    // Popping only after the dialog has ended keeps the stack matching the nesting of boxes.
    ModalRuns().pop_back();
    disabled.Restore();
    if (run.quit) {
        // Posted after the owner is re-enabled, so the loop around the box receives the quit.
        PostQuitMessage(static_cast<int>(run.exitCode));
        return onQuit;
    }
    return result;
}

constexpr int kInputEditId = 100;

struct InputState {
    std::string caption, prompt, value;
    GdiObject<HFONT> font;
};

void InitInputBox(HWND dialog, InputState& s) {
    s.font = MessageFont();
    HFONT font = s.font ? s.font.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SetWindowTextA(dialog, s.caption.c_str());
    RECT prompt{0, 0, std::max(GetSystemMetrics(SM_CXSCREEN) / 2, 100), 0};
    TEXTMETRICA metrics{};
    {
        WindowDc dc(dialog);
        SelectedObject selected(dc.get(), font);
        DrawTextA(dc.get(), s.prompt.empty() ? " " : s.prompt.c_str(), -1, &prompt,
                  DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
        GetTextMetricsA(dc.get(), &metrics);
    }
    const int margin = 12, buttonWidth = 75, buttonHeight = 25, gap = 8;
    // The width leaves room for both buttons, their gap and 100 more pixels: at least 258.
    const int width = std::max(static_cast<int>(prompt.right), 2 * buttonWidth + gap + 100);
    // The edit is one text line tall plus 8 pixels for its border.
    const int editTop = margin + prompt.bottom + 6, editHeight = metrics.tmHeight + 8;
    const int buttonTop = editTop + editHeight + 14;
    HWND label = CreateChild(dialog, "STATIC", s.prompt.c_str(), SS_LEFT, kTextId, font);
    SetWindowPos(label, nullptr, margin, margin, prompt.right, prompt.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    HWND edit = CreateChild(dialog, "EDIT", s.value.c_str(), WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
                            kInputEditId, font);
    SetWindowPos(edit, nullptr, margin, editTop, width, editHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    // Right-aligns OK and Cancel under the edit: their row ends at margin + width.
    int x = margin + width - 2 * buttonWidth - gap;
    for (const ButtonSpec* b : {&kButtons[2], &kButtons[3]}) {  // OK, Cancel
        HWND button = CreateChild(dialog, "BUTTON", b->caption,
                                  WS_TABSTOP | (b->id == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), b->id, font);
        SetWindowPos(button, nullptr, x, buttonTop, buttonWidth, buttonHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        x += buttonWidth + gap;
    }
    SendMessageA(dialog, DM_SETDEFID, IDOK, 0);
    PlaceDialog(dialog, width + 2 * margin, buttonTop + buttonHeight + margin);
    SetFocus(edit);
    // Selects the whole value, so typing replaces it.
    SendMessageA(edit, EM_SETSEL, 0, -1);
}

INT_PTR CALLBACK InputProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        if (message == WM_INITDIALOG) {
            SetWindowLongPtrA(dialog, DWLP_USER, lParam);
            InitInputBox(dialog, *reinterpret_cast<InputState*>(lParam));
            return FALSE;  // the focus is set
        }
        auto* s = reinterpret_cast<InputState*>(GetWindowLongPtrA(dialog, DWLP_USER));
        if (s && message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
            const int id = LOWORD(wParam);
            if (id == IDOK) {
                HWND edit = GetDlgItem(dialog, kInputEditId);
                const int length = GetWindowTextLengthA(edit);
                // One extra character for the terminator; the resize keeps only the characters
                // copied. For "abc", length is 3, the buffer is 4 and the string ends at 3.
                std::string text(static_cast<size_t>(length) + 1, '\0');
                text.resize(static_cast<size_t>(GetWindowTextA(edit, &text[0], length + 1)));
                // The value is written only on OK, so Cancel leaves the caller's text unchanged.
                s->value = text;
            }
            if (id == IDOK || id == IDCANCEL) {
                EndDialog(dialog, id);
                return TRUE;
            }
        }
    } catch (...) {
        // An exception ends the box as Cancel, so InputQuery gives false.
        EndDialog(dialog, IDCANCEL);
    }
    return FALSE;
}

}  // namespace

const char* MessageDlgCaption(TMsgDlgType type) {
    switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    }
    // A value outside the four kinds gives an empty caption, and below, no icon.
    return "";
}

LPCSTR MessageDlgIcon(TMsgDlgType type) {
    switch (type) {
    case mtWarning: return IDI_EXCLAMATION;
    case mtError: return IDI_HAND;
    case mtInformation: return IDI_ASTERISK;
    case mtConfirmation: return IDI_QUESTION;
    }
    return nullptr;
}

int MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int) {
    // The help context is ignored. Prefixes are on, so "&&" shows as "&".
    return ShowModalBox(MessageDlgCaption(type), message, MessageDlgIcon(type), buttons, true);
}

void PlaceOverWindow(HWND dialog, HWND over) {
    RECT box{}, target{};
    if (!dialog || !over || !GetWindowRect(dialog, &box) || !GetWindowRect(over, &target)) return;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoA(MonitorFromWindow(over, MONITOR_DEFAULTTONEAREST), &monitor)) return;
    const RECT& work = monitor.rcWork;
    const int w = box.right - box.left, h = box.bottom - box.top;
    // The centre of the box is placed on the centre of the target window.
    int left = (target.left + target.right - w) / 2, top = (target.top + target.bottom - h) / 2;
    // Inside the work area; its top-left corner wins when the dialog is larger.
    left = std::max<int>(work.left, std::min<int>(left, work.right - w));
    top = std::max<int>(work.top, std::min<int>(top, work.bottom - h));
    SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int ShowModalBox(const std::string& caption, const std::string& text, LPCSTR systemIcon,
                 TMsgDlgButtons buttons, bool prefixes) {
    // An empty set shows a single OK button.
    if (buttons.Empty()) buttons = {mbOK};
    BoxState s;
    s.caption = caption;
    s.text = text.size() > static_cast<size_t>(kBoxTextLimit) ? TLongText::Part(text, kBoxTextLimit) + "..." : text;
    s.icon = systemIcon;
    s.prefixes = prefixes;
    // Buttons are taken in table order, not in the order the caller listed them.
    for (const ButtonSpec& b : kButtons)
        if (buttons.Contains(b.button)) s.buttons.push_back(&b);
    // For {mbYes, mbNo}, the default is IDYES, and Esc or the close box gives IDNO.
    s.defaultId = buttons.Contains(mbOK) ? IDOK : buttons.Contains(mbYes) ? IDYES : s.buttons.front()->id;
    s.cancelId = buttons.Contains(mbCancel) ? IDCANCEL
                 : buttons.Contains(mbNo)   ? IDNO
                 : buttons.Contains(mbOK)   ? IDOK
                                            : s.buttons.back()->id;

    // The cancel result also serves as the result when a quit ends the box.
    const INT_PTR result = RunDialog(BoxProc, reinterpret_cast<LPARAM>(&s), s.cancelId);
    // A result of 0 or below, as from a dialog that could not be made, becomes mrNone.
    return result > 0 ? static_cast<int>(result) : mrNone;
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    InputState s;
    s.caption = caption;
    s.prompt = prompt;
    s.value = value;
    // A quit also gives IDCANCEL, so it counts as Cancel here.
    if (RunDialog(InputProc, reinterpret_cast<LPARAM>(&s), IDCANCEL) != IDOK) return false;
    value = s.value;
    return true;
}

bool TColorDialog::Execute() {
    // Static, so the custom colours are shared by every TColorDialog and kept for the program's
    // life.
    static COLORREF custom[16] = {};
    CHOOSECOLORA choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = GetActiveWindow();
    choose.rgbResult = ColorToRGB(Color);
    choose.lpCustColors = custom;
    choose.Flags = CC_RGBINIT | CC_ANYCOLOR;
    if (!ChooseColorA(&choose)) return false;
    // Keeps only the low 24 bits, which hold red, green and blue.
    Color = static_cast<TColor>(choose.rgbResult & 0xFFFFFF);
    return true;
}

LOGFONTA TFontDialog::ToLogFont(const TFont& font) { return FontToLogFont(font); }

TFont TFontDialog::FromLogFont(const LOGFONTA& logFont, COLORREF color) {
    TFont font;
    // One character longer than the face name and zero-filled, so a name that fills all
    // LF_FACESIZE characters is still terminated.
    char name[LF_FACESIZE + 1] = "";
    std::copy(logFont.lfFaceName, logFont.lfFaceName + LF_FACESIZE, name);
    font.Name = name;
    if (logFont.lfHeight != 0)
        font.SetHeight(-std::abs(logFont.lfHeight));  // a cell height counts as the em height
    font.Style = TFontStyles();
    // Only FW_BOLD (700) and heavier count as bold; a semibold weight of 600 does not.
    if (logFont.lfWeight >= FW_BOLD) font.Style.Include(fsBold);
    if (logFont.lfItalic) font.Style.Include(fsItalic);
    if (logFont.lfUnderline) font.Style.Include(fsUnderline);
    if (logFont.lfStrikeOut) font.Style.Include(fsStrikeOut);
    font.Color = static_cast<TColor>(color & 0xFFFFFF);
    font.Charset = logFont.lfCharSet;
    // The low two bits hold the pitch; DEFAULT_PITCH and the unused value 3 both give fpDefault.
    switch (logFont.lfPitchAndFamily & 3) {
        case VARIABLE_PITCH: font.Pitch = fpVariable; break;
        case FIXED_PITCH: font.Pitch = fpFixed; break;
        default: font.Pitch = fpDefault; break;
    }
    return font;
}

bool TFontDialog::Execute() {
    LOGFONTA logFont = ToLogFont(Font);
    CHOOSEFONTA choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = GetActiveWindow();
    choose.lpLogFont = &logFont;
    choose.rgbColors = ColorToRGB(Font.Color);
    // No CF_LIMITSIZE: the dialog takes any size the user types.
    choose.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    if (!ChooseFontA(&choose)) return false;
    // With CF_EFFECTS the chosen colour comes back in rgbColors, not in the logical font.
    Font = FromLogFont(logFont, choose.rgbColors);
    return true;
}

}  // namespace classlib
