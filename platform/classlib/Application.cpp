#include "Application.h"

#include <commctrl.h>

#include "CommandLine.h"
#include "Dialogs.h"
#include "Files.h"
#include "Stagelog.h"

namespace classlib {

TApplication* const Application = new TApplication();  // lives until the process ends

void ReportHandlerException() noexcept {
    try {
        Application->HandleException(std::current_exception());
    } catch (...) {
    }
}

namespace {
const char kWindowClass[] = "TApplication";
}

TApplication::TApplication() : TComponent(nullptr) {
    title_ = ChangeFileExt(ExtractFileName(ModuleFileName()), "");
}

TApplication::~TApplication() { DestroyComponents(); }

void TApplication::Initialize() {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    Handle();
}

HWND TApplication::Handle() {
    if (!window_.Handle()) {
        RegisterWindowClass(kWindowClass);
        // Never shown: it only carries the title and hears other processes' requests.
        window_.Create(*this, kWindowClass, title_.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                       0, 0, 0, 0, 0, nullptr, nullptr);
    }
    return window_.Handle();
}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    SetWindowTextA(Handle(), title_.c_str());
}

LRESULT TApplication::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND self = window_.Handle();
    switch (message) {
    case WM_SYSCOMMAND:
        // Restoring the application from outside restores the main form instead.
        if ((wParam & 0xFFF0) == SC_RESTORE) {
            BringUpMainForm(true);
            return 0;
        }
        break;
    case WM_ACTIVATE:
        // Activated by another process (or as owner of a closed box): hand the
        // activation on to the main form once this activation is complete.
        if (LOWORD(wParam) != WA_INACTIVE) PostMessageA(self, CM_APPACTIVATED, 0, 0);
        return 0;
    case WM_WINDOWPOSCHANGED:
        if ((reinterpret_cast<WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) && !shownPending_) {
            shownPending_ = true;
            PostMessageA(self, CM_APPSHOWN, 0, 0);
        }
        break;
    case CM_APPACTIVATED:
        BringUpMainForm(false);
        return 0;
    case CM_APPSHOWN:
        shownPending_ = false;
        BringUpMainForm(true);
        SetWindowPos(self, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
        return 0;
    case WM_CLOSE:
        if (mainForm_) mainForm_->Close();
        return 0;
    default:
        break;
    }
    return window_.Default(message, wParam, lParam);
}

void TApplication::BringUpMainForm(bool showHidden) {
    if (!mainForm_) return;
    HWND main = mainForm_->Handle();
    if (IsIconic(main)) {
        ShowWindow(main, SW_RESTORE);
    } else if (!IsWindowVisible(main) && showHidden) {
        mainForm_->Show();
    }
    HWND target = main;
    if (!IsWindowVisible(main) || !IsWindowEnabled(main)) {
        // A modal window is up, or a box asks before the main form first shows: it
        // takes the activation, so that the keyboard reaches it.
        HWND box = nullptr;
        const DWORD thread = GetCurrentThreadId();
        for (HWND w = GetTopWindow(nullptr); w && !box; w = GetWindow(w, GW_HWNDNEXT)) {
            if (w != window_.Handle() && GetWindowThreadProcessId(w, nullptr) == thread && IsWindowVisible(w) &&
                IsWindowEnabled(w))
                box = w;
        }
        if (box) target = box;
        else if (!IsWindowVisible(main)) return;
    }
    SetForegroundWindow(target);
    SetActiveWindow(target);
}

bool TApplication::ProcessMessage() {
    MSG msg;
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    if (msg.message == WM_QUIT) {
        terminated_ = true;
        return true;
    }
    // Tab, Enter, Esc and accelerator keys inside forms go through the dialog manager.
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    auto* form = root ? dynamic_cast<TForm*>(TControl::FromHandle(root)) : nullptr;
    // A key for a window that cannot have the focus (on a hidden page, say) goes where
    // the focus can be: the dialog manager would look for its accelerator from there
    // and never come back.
    if (form && msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) msg.hwnd = form->KeyWindow(msg.hwnd);
    if (form && msg.message == WM_KEYDOWN && form->TurnTabByKey(msg.wParam)) return true;
    // Labels have no window for the dialog manager to find their accelerators on.
    if (form && msg.message == WM_SYSCHAR && form->FocusByAccelerator(static_cast<char>(msg.wParam))) return true;
    if (form && IsDialogMessageA(root, &msg)) return true;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    return true;
}

void TApplication::ProcessMessages() {
    while (ProcessMessage()) {
    }
}

void TApplication::HandleMessage() {
    if (!ProcessMessage()) WaitMessage();
}

void TApplication::Run() {
    if (!mainForm_) return;
    if (ShowMainForm && !QuitPosted()) { const TStage stage("Show"); mainForm_->Show(); }
    while (!terminated_) HandleMessage();
}

void TApplication::Terminate() { PostQuitMessage(0); }

bool TApplication::QuitPosted() const {
    MSG msg;
    return PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE | PM_NOYIELD) != FALSE;
}

void TApplication::ShowException(const Exception& e) {
    std::string text = e.Message();
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    ShowModalBox(title_.empty() ? "Error" : title_, text, IDI_HAND, {mbOK}, false);
}

Exception TApplication::AsClassLibException(std::exception_ptr e) {
    try {
        if (e) std::rethrow_exception(e);
    } catch (const Exception& x) {
        return x;
    } catch (...) {
    }
    return Exception("Unhandled exception.");
}

void TApplication::HandleException(std::exception_ptr e) {
    if (!e) return;
    ShowException(AsClassLibException(e));
}

void TApplication::ResetForTesting() {
    DestroyComponents();
    mainForm_ = nullptr;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    terminated_ = false;
}

void TApplication::FormDestroyed(TForm* form) {
    if (mainForm_ == form) mainForm_ = nullptr;
}

}  // namespace classlib
