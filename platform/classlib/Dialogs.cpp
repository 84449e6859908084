#include "Dialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "Application.h"

namespace classlib {

namespace {

// Control identifiers as the system's own message box has them.
constexpr int kIconId = 20;
constexpr int kTextId = 0xFFFF;

struct ButtonSpec {
    TMsgDlgBtn button;
    int id;
    const char* caption;
};
const ButtonSpec kButtons[] = {
    {mbYes, IDYES, "&Yes"}, {mbNo, IDNO, "&No"}, {mbOK, IDOK, "OK"}, {mbCancel, IDCANCEL, "Cancel"}};

struct BoxState {
    std::string caption, text;
    LPCSTR icon;
    std::vector<const ButtonSpec*> buttons;
    int defaultId, cancelId;
    bool prefixes;
    GdiObject<HFONT> font;
};

HWND CreateChild(HWND dialog, const char* cls, const char* text, DWORD style, int id, HFONT font) {
    HWND w = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, dialog,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                             nullptr);
    if (w) SendMessageA(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return w;
}

void InitBox(HWND dialog, BoxState& s) {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        s.font.reset(CreateFontIndirectA(&metrics.lfMessageFont));
    HFONT font = s.font ? s.font.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SetWindowTextA(dialog, s.caption.c_str());

    // Measure the text and the button captions in the dialog's font.
    const UINT noPrefix = s.prefixes ? 0 : DT_NOPREFIX;
    RECT text{0, 0, std::max(GetSystemMetrics(SM_CXSCREEN) / 2, 100), 0};
    int buttonWidth = 75;
    {
        WindowDc dc(dialog);
        SelectedObject selected(dc.get(), font);
        DrawTextA(dc.get(), s.text.empty() ? " " : s.text.c_str(), -1, &text,
                  DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | noPrefix);
        for (const ButtonSpec* b : s.buttons) {
            RECT r{0, 0, 0, 0};
            DrawTextA(dc.get(), b->caption, -1, &r, DT_CALCRECT | DT_SINGLELINE);
            buttonWidth = std::max(buttonWidth, static_cast<int>(r.right) + 16);
        }
    }

    const int margin = 12, iconSize = s.icon ? GetSystemMetrics(SM_CXICON) : 0;
    const int iconGap = s.icon ? 12 : 0, buttonHeight = 25, buttonGap = 8;
    const int textLeft = margin + iconSize + iconGap;
    const int bodyHeight = std::max(iconSize, static_cast<int>(text.bottom));
    const int textTop = margin + (bodyHeight - text.bottom) / 2;
    const int buttonsWidth = static_cast<int>(s.buttons.size()) * (buttonWidth + buttonGap) - buttonGap;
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
    SendMessageA(dialog, DM_SETDEFID, static_cast<WPARAM>(s.defaultId), 0);

    // Size the frame around the client area and centre it on the screen.
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_EXSTYLE)));
    const int w = frame.right - frame.left, h = frame.bottom - frame.top;
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    if (focus) SetFocus(focus);
}

INT_PTR CALLBACK BoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        if (message == WM_INITDIALOG) {
            SetWindowLongPtrA(dialog, DWLP_USER, lParam);
            InitBox(dialog, *reinterpret_cast<BoxState*>(lParam));
            return FALSE;  // the focus is set
        }
        auto* s = reinterpret_cast<BoxState*>(GetWindowLongPtrA(dialog, DWLP_USER));
        if (s && message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
            const int id = LOWORD(wParam);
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
        EndDialog(dialog, mrNone);
    }
    return FALSE;
}

HWND BoxOwner() {
    HWND active = GetActiveWindow();
    if (active && IsWindowVisible(active)) return active;
    TForm* main = Application->MainForm();
    if (main && IsWindowVisible(main->Handle())) return main->Handle();
    return Application->Handle();
}

}  // namespace

const char* MessageDlgCaption(TMsgDlgType type) {
    switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    }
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
    return ShowModalBox(MessageDlgCaption(type), message, MessageDlgIcon(type), buttons, true);
}

int ShowModalBox(const std::string& caption, const std::string& text, LPCSTR systemIcon,
                 TMsgDlgButtons buttons, bool prefixes) {
    if (buttons.Empty()) buttons = {mbOK};
    BoxState s;
    s.caption = caption;
    s.text = text;
    s.icon = systemIcon;
    s.prefixes = prefixes;
    for (const ButtonSpec& b : kButtons)
        if (buttons.Contains(b.button)) s.buttons.push_back(&b);
    s.defaultId = buttons.Contains(mbOK) ? IDOK : buttons.Contains(mbYes) ? IDYES : s.buttons.front()->id;
    s.cancelId = buttons.Contains(mbCancel) ? IDCANCEL
                 : buttons.Contains(mbNo)   ? IDNO
                 : buttons.Contains(mbOK)   ? IDOK
                                            : s.buttons.back()->id;

    // An empty dialog template: the controls are made and placed when it opens.
    alignas(DWORD) WORD tmpl[16] = {};
    auto* dlg = reinterpret_cast<DLGTEMPLATE*>(tmpl);
    dlg->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

    HWND owner = BoxOwner();
    TaskWindowsDisabler disabled(owner);  // the dialog disables its owner itself
    const INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), dlg, owner, BoxProc,
                                                   reinterpret_cast<LPARAM>(&s));
    disabled.Restore();
    return result > 0 ? static_cast<int>(result) : mrNone;
}

bool TColorDialog::Execute() {
    static COLORREF custom[16] = {};
    CHOOSECOLORA choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = GetActiveWindow();
    choose.rgbResult = ColorToRGB(Color);
    choose.lpCustColors = custom;
    choose.Flags = CC_RGBINIT | CC_ANYCOLOR;
    if (!ChooseColorA(&choose)) return false;
    Color = static_cast<TColor>(choose.rgbResult & 0xFFFFFF);
    return true;
}

}  // namespace classlib
