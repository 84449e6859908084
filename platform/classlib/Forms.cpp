/*
 * Implements TForm, the top-level window of the class library. FrameStyles turns the border style
 * and icons into window styles for both creation and later changes. Showing applies the requested
 * position; closing goes through OnClose and then hides, minimises, frees or ends the application.
 * ShowModal runs Application's message loop until modalResult_ is set; ModalShowing sets modal_
 * for the duration and undoes the disabling when it ends. The focus helpers remember the focused
 * child across deactivation and move focus for accelerator keys and Ctrl+Tab page turns.
 */
#include "Forms.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application.h"
#include "ComCtrls.h"
#include "Exceptions.h"

namespace classlib {

namespace {

void FrameStyles(TFormBorderStyle border, TBorderIcons icons, DWORD& style, DWORD& exStyle) {
    style = WS_CLIPCHILDREN;
    exStyle = WS_EX_CONTROLPARENT;
    // Minimise and maximise boxes are possible only for bsSingle and bsSizeable.
    bool minMax = true;
    switch (border) {
    case bsNone: style |= WS_POPUP; minMax = false; break;
    case bsSingle: style |= WS_CAPTION | WS_BORDER; break;
    case bsSizeable: style |= WS_CAPTION | WS_THICKFRAME; break;
    case bsDialog: style |= WS_CAPTION; exStyle |= WS_EX_DLGMODALFRAME; minMax = false; break;
    case bsToolWindow: style |= WS_CAPTION; exStyle |= WS_EX_TOOLWINDOW; minMax = false; break;
    case bsSizeToolWin:
        style |= WS_CAPTION | WS_THICKFRAME;
        exStyle |= WS_EX_TOOLWINDOW;
        minMax = false;
        break;
    }
    // A borderless form gets no system menu. Without the system menu there are no minimise or
    // maximise boxes either.
    if (border != bsNone && (icons & biSystemMenu)) {
        style |= WS_SYSMENU;
        if (minMax && (icons & biMinimize)) style |= WS_MINIMIZEBOX;
        if (minMax && (icons & biMaximize)) style |= WS_MAXIMIZEBOX;
    }
}

// A modal showing, ended however its message loop is left: the other windows are
// enabled again before the form hides, so that one of them takes the activation.
class ModalShowing {
public:
    ModalShowing(TForm& form, bool& modal) : form_(form), modal_(modal), disabled_(form.Handle()) {
        // modal_ stays true until the destructor, so Close knows a modal loop is running.
        modal_ = true;
    }
    ModalShowing(const ModalShowing&) = delete;
    ModalShowing& operator=(const ModalShowing&) = delete;
    ~ModalShowing() {
        modal_ = false;
        disabled_.Restore();
        form_.Hide();
    }

private:
    TForm& form_;
    bool& modal_;
    TaskWindowsDisabler disabled_;
};

// The letter after the caption's single "&" ("&&" shows one), upper case; 0 for none.
char AcceleratorOf(const std::string& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        // A doubled "&" is skipped as a literal ampersand. E.g. "&&Save &As" yields 'A'.
        if (caption[i + 1] != '&') {
            char letter[2] = {caption[i + 1], '\0'};
            CharUpperBuffA(letter, 1);  // in the system code page, as the key came
            return letter[0];
        }
        ++i;
    }
    return 0;
}

void InTabOrder(TControl* control, std::vector<TControl*>& out) {
    for (int i = 0; i < control->ControlCount(); ++i) {
        // Depth-first, each control comes before its own children, which gives the order the
        // search below walks.
        out.push_back(control->Controls(i));
        InTabOrder(control->Controls(i), out);
    }
}

// Shown on the screen and enabled, with every parent.
bool Usable(const TControl* control) {
    for (const TControl* c = control; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

bool TakesFocus(const TControl* control) {
    HWND w = control->Handle();
    return w && (GetWindowLongPtrA(w, GWL_STYLE) & WS_TABSTOP) && IsWindowVisible(w) && IsWindowEnabled(w);
}

}  // namespace

bool TForm::FocusByAccelerator(char key) {
    // Wrapping the key as "&key" upper-cases it exactly as captions are upper-cased.
    const char wanted = AcceleratorOf(std::string("&") + key);
    if (!wanted) return false;
    std::vector<TControl*> order;
    InTabOrder(this, order);
    const size_t n = order.size();
    // The focused control, or the one holding the focused window (a combo box's edit).
    size_t focused = n;
    // GetFocus is walked up its parents until a listed control is found; focused stays n when none
    // is.
    for (HWND w = GetFocus(); w && w != Handle() && focused == n; w = GetParent(w))
        focused = static_cast<size_t>(std::find(order.begin(), order.end(), TControl::FromHandle(w)) - order.begin());
    for (size_t step = 1; step <= n; ++step) {
        // The search starts just after the focused control and wraps around. E.g. with n = 5 and
        // focused = 3 it visits 4, 0, 1, 2, 3; with nothing focused it visits 0 to 4.
        const size_t i = (focused == n ? step - 1 : focused + step) % n;
        TControl* c = order[i];
        const bool label = c->AcceleratorFocusesNext();
        if (!label && !TakesFocus(c)) continue;
        if (AcceleratorOf(c->Caption()) != wanted || !Usable(c)) continue;
        // A matching control that takes focus itself is left to the system's dialog handling, so
        // false is returned.
        if (!label) return false;  // the dialog manager's
        // A label's accelerator focuses the next usable tab stop after it. This search does not
        // wrap.
        for (size_t j = i + 1; j < n; ++j) {
            if (!TakesFocus(order[j]) || !Usable(order[j])) continue;
            order[j]->SetFocus();
            return true;
        }
    }
    return false;
}

TForm::TForm(TComponent* owner, const std::string& windowClass) : TControl(owner, nullptr) {
    RegisterWindowClass(windowClass);
    DWORD style, exStyle;
    FrameStyles(borderStyle_, borderIcons_, style, exStyle);
    CreateHandle(windowClass.c_str(), style, exStyle, 100, 100, 320, 240);
}

TForm::TForm(TComponent* owner, const std::string& windowClass, NeverShown) : TControl(owner, nullptr) {
    // Called before CreateHandle makes the window.
    SetMessageOnly();
    RegisterWindowClass(windowClass);
    DWORD style, exStyle;
    FrameStyles(borderStyle_, borderIcons_, style, exStyle);
    CreateHandle(windowClass.c_str(), style, exStyle, 100, 100, 320, 240);
}

// Application is told on every destruction, so it can drop the form from its records.
TForm::~TForm() { Application->FormDestroyed(this); }

HWND TForm::HintWindow() {
    // The tooltip window is made on first use, after registering the common-control classes it
    // needs, and is owned by the form.
    if (!hints_.Handle()) {
        INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES};
        InitCommonControlsEx(&icc);
        hints_.Create(hintTarget_, TOOLTIPS_CLASSA, "", WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, WS_EX_TOPMOST,
                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr);
        // Hints of several lines break at their line feeds.
        SendMessageA(hints_.Handle(), TTM_SETMAXTIPWIDTH, 0, 400);
    }
    return hints_.Handle();
}

// The class library reports an exception of these handlers and goes on.
void TForm::AfterConstruction() {
    if (!OnCreate) return;
    try {
        OnCreate(this);
    } catch (...) {
        ReportHandlerException();
    }
}

void TForm::BeforeDestruction() {
    // destroyFired_ makes OnDestroy fire at most once, however often this is called.
    if (destroyFired_ || !OnDestroy) return;
    destroyFired_ = true;
    try {
        OnDestroy(this);
    } catch (...) {
        ReportHandlerException();
    }
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    ApplyFrame();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    ApplyFrame();
}

void TForm::ApplyFrame() {
    // The client size is saved so that a frame change resizes the outer window rather than the
    // client area.
    const int w = ClientWidth(), h = ClientHeight();
    DWORD style, exStyle;
    FrameStyles(borderStyle_, borderIcons_, style, exStyle);
    const LONG_PTR old = GetWindowLongPtrA(Handle(), GWL_STYLE);
    // Visibility, disabled, minimised and maximised state carry over from the current styles; so
    // does topmost below.
    style |= static_cast<DWORD>(old & (WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE));
    const LONG_PTR oldEx = GetWindowLongPtrA(Handle(), GWL_EXSTYLE);
    exStyle |= static_cast<DWORD>(oldEx & WS_EX_TOPMOST);
    SetWindowLongPtrA(Handle(), GWL_STYLE, static_cast<LONG_PTR>(style));
    SetWindowLongPtrA(Handle(), GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle));
    // SWP_FRAMECHANGED makes the system recompute the new frame before SetClientSize restores the
    // client size.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SetClientSize(w, h);
}

void TForm::SetFormStyle(TFormStyle style) {
    formStyle_ = style;
    // fsStayOnTop makes the form topmost; any other style removes topmost.
    SetWindowPos(Handle(), style == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm::ApplyPosition() {
    int x, y, w, h;
    // poScreenCenter centres on the primary screen; poDesktopCenter centres on the virtual screen
    // spanning all monitors, whose origin may be negative. E.g. a 1920 by 1080 screen and a 320 by
    // 240 form give (800, 420). Other positions leave the form where it is.
    if (position_ == poScreenCenter) {
        x = 0;
        y = 0;
        w = GetSystemMetrics(SM_CXSCREEN);
        h = GetSystemMetrics(SM_CYSCREEN);
    } else if (position_ == poDesktopCenter) {
        x = GetSystemMetrics(SM_XVIRTUALSCREEN);
        y = GetSystemMetrics(SM_YVIRTUALSCREEN);
        w = GetSystemMetrics(SM_CXVIRTUALSCREEN);
        h = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    } else {
        return;
    }
    SetBounds(x + (w - Width()) / 2, y + (h - Height()) / 2, Width(), Height());
}

void TForm::SetVisible(bool visible) {
    if (visible == Visible()) return;
    if (visible) {
        // The position is applied only when the form becomes visible.
        ApplyPosition();
        ShowWindow(Handle(), SW_SHOWNORMAL);
    } else {
        ShowWindow(Handle(), SW_HIDE);
    }
}

void TForm::Show() {
    SetVisible(true);
    BringToFront();
}

void TForm::BringToFront() {
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TForm::DoClose(TCloseAction& action) {
    if (OnClose) OnClose(this, action);
}

void TForm::Close() {
    if (modal_) {
        // A modal form only sets the result here; the loop in ShowModal then asks OnClose.
        modalResult_ = mrCancel;
        return;
    }
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    // Closing the main form always ends the application unless OnClose answered caNone.
    if (Application->MainForm() == this) {
        Hide();
        Application->Terminate();
        return;
    }
    switch (action) {
    case caHide: Hide(); break;
    case caMinimize: ShowWindow(Handle(), SW_MINIMIZE); break;
    case caFree: Release(); break;
    default: break;
    }
}

// Freeing is posted rather than done at once, so the form is destroyed only after the current
// message, possibly its own handler, has returned.
void TForm::Release() { PostMessageA(Handle(), CM_RELEASE, 0, 0); }

int TForm::ShowModal() {
    // The form must be hidden, enabled and not already modal.
    if (Visible() || !Enabled() || modal_)
        throw EInvalidOperation("Cannot make a visible window modal");
    HWND previous = GetActiveWindow();
    modalResult_ = mrNone;
    {
        ModalShowing showing(*this, modal_);
        Show();
        for (;;) {
            Application->HandleMessage();
            // Termination forces mrCancel. OnClose is still asked, but it cannot keep the loop
            // running.
            if (Application->Terminated()) modalResult_ = mrCancel;
            if (modalResult_ == mrNone) continue;
            TCloseAction action = caHide;
            DoClose(action);
            if (action != caNone || Application->Terminated()) break;
            // OnClose vetoed with caNone: the result is cleared and the loop goes on.
            modalResult_ = mrNone;
        }
    }
    if (previous && IsWindow(previous) && previous != Handle()) SetActiveWindow(previous);
    return modalResult_;
}

HWND TForm::FirstFocusable() const {
    const HWND first = GetNextDlgTabItem(Handle(), nullptr, FALSE);
    // Falls back to the form itself when it has no focusable tab stop among its children.
    return CanFocusWindow(first) && IsChild(Handle(), first) ? first : Handle();
}

void TForm::RestoreFocus() {
    // The control left may have gone hidden or disabled meanwhile (its page turned, a
    // box's handler).
    HWND target = lastFocus_;
    // Otherwise the first tab stop gets the focus.
    if (!target || !IsChild(Handle(), target) || !CanFocusWindow(target)) target = FirstFocusable();
    ::SetFocus(target);
}

void TForm::FocusWindow(HWND window) {
    if (!window || !IsChild(Handle(), window)) return;
    // An inactive form only remembers the window; RestoreFocus focuses it on the next activation.
    if (Active())
        ::SetFocus(window);
    else
        lastFocus_ = window;
}

bool TForm::TurnTabByKey(WPARAM key) {
    // Only Ctrl+Tab, Ctrl+PageDown and Ctrl+PageUp qualify; GetKeyState is negative while a key is
    // held. Shift with Tab, or PageUp, turns backwards.
    if (GetKeyState(VK_CONTROL) >= 0 || (key != VK_TAB && key != VK_NEXT && key != VK_PRIOR)) return false;
    const bool forward = key == VK_TAB ? GetKeyState(VK_SHIFT) >= 0 : key == VK_NEXT;
    // The nearest page control holding the focus that can turn takes the key; outer ones are tried
    // next.
    for (HWND w = GetFocus(); w && w != Handle() && IsChild(Handle(), w); w = GetParent(w))
        if (auto* pages = dynamic_cast<TPageControl*>(TControl::FromHandle(w)))
            if (pages->PickNextTab(forward)) return true;
    return false;
}

HWND TForm::KeyWindow(HWND target) {
    // A target that can take focus, or the form itself, receives the key as is.
    if (target == Handle() || CanFocusWindow(target)) return target;
    HWND focus = GetFocus();
    // If focus lies outside the form or on a window that cannot take it, focus first moves to the
    // first tab stop.
    if (focus != Handle() && (!IsChild(Handle(), focus) || !CanFocusWindow(focus))) {
        ::SetFocus(FirstFocusable());
        focus = GetFocus();
    }
    return focus ? focus : Handle();
}

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        Close();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            // The focused child is remembered on deactivation so that activation can restore it.
            if (focus && IsChild(Handle(), focus)) lastFocus_ = focus;
            return 0;
        }
        // A nonzero HIWORD means the form is minimised, and then focus is left alone.
        if (!HIWORD(wParam)) RestoreFocus();  // not while minimised
        if (OnActivate) OnActivate(this);
        return 0;
    case CM_RELEASE:
        Free(this);
        return 0;
    default:
        return TControl::WndProc(message, wParam, lParam);
    }
}

TForm* GetParentForm(TControl* control) {
    while (control && control->Parent()) control = control->Parent();
    return dynamic_cast<TForm*>(control);
}

}  // namespace classlib
