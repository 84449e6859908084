/*
 * Routes a window's messages to its MessageTarget through the single procedure Entry.
 * RegisterWindowClass records our class names in OwnClasses, and Create uses that set to choose
 * how to bind. A window of our own class is bound in WM_NCCREATE through its creation parameter,
 * and a system window is subclassed after it exists. The binding is a window property holding the
 * ObjectWindow, set by Bind and removed by Forget, which Destroy and WM_NCDESTROY call.
 */
#include "ObjectWindow.h"

#include <set>

#include "Application.h"
#include "Exceptions.h"
#include "OSError.h"

namespace classlib {

namespace {

// The property that maps a window to its ObjectWindow.
const char kBinding[] = "classlib.ObjectWindow";

std::set<std::string>& OwnClasses() {
    // As a function-local static, the set exists before the first registration, whatever the order
    // of static initialization.
    static std::set<std::string> classes;
    return classes;
}

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

// ": <the system's text>" for the last error, or "" when there is none to give.
std::string LastErrorReason() {
    const DWORD code = GetLastError();
    // Code 0 adds nothing, and a code with no system text adds "system error N".
    if (!code) return "";
    const std::string text = SystemErrorMessage(code);
    return ": " + (text.empty() ? "system error " + std::to_string(code) : text);
}

}  // namespace

void RegisterWindowClass(const std::string& className, const TWindowClassLook& look) {
    if (OwnClasses().count(className)) return;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = look.Style;
    wc.lpfnWndProc = &ObjectWindow::Entry;
    wc.hInstance = Instance();
    if (look.ArrowCursor) wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = look.Background;
    wc.lpszClassName = className.c_str();
    // The last error is cleared first so a stale code is not read as the reason.
    SetLastError(0);
    // A name already registered is accepted and recorded like a new one.
    if (!RegisterClassExA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw EOutOfResources("Cannot register window class " + className + LastErrorReason());
    OwnClasses().insert(className);
}

void ObjectWindow::Create(MessageTarget& target, const char* className, const char* caption, DWORD style,
                          DWORD exStyle, int left, int top, int width, int height, HWND parent, HMENU menu) {
    Destroy();
    target_ = &target;
    // A system class may read the creation parameter; only ours are handed this.
    const bool own = OwnClasses().count(className) != 0;
    SetLastError(0);
    HWND made = CreateWindowExA(exStyle, className, caption, style, left, top, width, height, parent, menu,
                                Instance(), own ? this : nullptr);
    if (!made) throw EOutOfResources(std::string("Error creating window ") + className + LastErrorReason());
    // A system window is created without the parameter, so its creation messages reach only its
    // class. Its procedure is then replaced by Entry, and the old one is kept in previous_ for
    // Default.
    if (!own) {
        previous_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(made, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ObjectWindow::Entry)));
        Bind(made);
    }
}

void ObjectWindow::Destroy() {
    if (!handle_) return;
    const HWND window = handle_;
    // The old procedure goes back and the property is removed before DestroyWindow, so the
    // destruction messages never reach the target.
    if (previous_) SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    Forget();
    DestroyWindow(window);
}

LRESULT ObjectWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) const {
    return previous_ ? CallWindowProcA(previous_, handle_, message, wParam, lParam)
                     : DefWindowProcA(handle_, message, wParam, lParam);
}

MessageTarget* ObjectWindow::TargetOf(HWND window) {
    // Another process's window may carry the property too, with its own address.
    DWORD process = 0;
    if (!window || !GetWindowThreadProcessId(window, &process) || process != GetCurrentProcessId())
        return nullptr;
    const ObjectWindow* bound = BoundTo(window);
    return bound ? bound->target_ : nullptr;
}

ObjectWindow* ObjectWindow::BoundTo(HWND window) {
    return window ? static_cast<ObjectWindow*>(GetPropA(window, kBinding)) : nullptr;
}

void ObjectWindow::Bind(HWND window) {
    handle_ = window;
    SetPropA(window, kBinding, this);
}

void ObjectWindow::Forget() {
    RemovePropA(handle_, kBinding);
    handle_ = nullptr;
    previous_ = nullptr;
}

LRESULT CALLBACK ObjectWindow::Entry(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ObjectWindow* self = BoundTo(window);
    if (!self && message == WM_NCCREATE) {
        // The creation parameter is the ObjectWindow that Create passed for our own classes; a
        // null one leaves the window unbound.
        self = static_cast<ObjectWindow*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
        if (self) self->Bind(window);
    }
    if (!self) return DefWindowProcA(window, message, wParam, lParam);
    LRESULT result = 0;
    try {
        // An exception from the target is reported, and the message is answered with 0.
        result = self->target_->WndProc(message, wParam, lParam);
    } catch (...) {
        ReportHandlerException();
    }
    // The window is gone; an object freed by its handler has let go of it already.
    if (message == WM_NCDESTROY && BoundTo(window) == self) self->Forget();
    return result;
}

}  // namespace classlib
