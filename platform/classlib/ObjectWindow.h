#pragma once
// The one way from a window of the class library to its object. Every window the
// library makes (controls, forms, the application window, timers) is an ObjectWindow
// made for a MessageTarget: a window of a class of our own (RegisterWindowClass) is
// bound to it in WM_NCCREATE, a window of a system class (BUTTON, EDIT, a common
// control) is subclassed and bound as soon as it exists. From then on its messages
// reach the target's WndProc through one window procedure, which shows an exception
// of the target with ReportHandlerException and lets the window go on. The window
// is destroyed with its ObjectWindow.
#include <windows.h>

#include <string>

namespace classlib {

// Handles the messages of one window.
class MessageTarget {
public:
    virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;

protected:
    ~MessageTarget() = default;
};

// What a window class of our own gives its windows before their object does
// anything: the class styles, the brush that erases them (none: the object
// erases) and the arrow cursor (off: the object sets the cursor itself).
struct TWindowClassLook {
    UINT Style = CS_DBLCLKS;
    HBRUSH Background = nullptr;
    bool ArrowCursor = true;
};

// Registers a window class of our own whose windows reach their object (by default
// double clicks on, the arrow cursor); once per name, the first look holding.
// Raises EOutOfResources, with the system's reason, when refused.
void RegisterWindowClass(const std::string& className, const TWindowClassLook& look = TWindowClassLook());

class ObjectWindow {
public:
    ObjectWindow() = default;
    ObjectWindow(const ObjectWindow&) = delete;
    ObjectWindow& operator=(const ObjectWindow&) = delete;
    ~ObjectWindow() { Destroy(); }

    // Makes the window whose messages go to target; a window made before goes first.
    // Raises EOutOfResources "Error creating window <class>", followed by the
    // system's reason when it gives one.
    void Create(MessageTarget& target, const char* className, const char* caption, DWORD style,
                DWORD exStyle, int left, int top, int width, int height, HWND parent, HMENU menu);
    // The object lets go of the window, then the window is destroyed: its last
    // messages reach only its class.
    void Destroy();

    HWND Handle() const { return handle_; }
    // A system class's window: its own procedure comes after the target's.
    bool Subclassed() const { return previous_ != nullptr; }
    // What the window's class does with a message (DefWindowProcA for ours).
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) const;

    // The target of a window made here, or null.
    static MessageTarget* TargetOf(HWND window);

private:
    friend void RegisterWindowClass(const std::string& className, const TWindowClassLook& look);
    static LRESULT CALLBACK Entry(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static ObjectWindow* BoundTo(HWND window);
    void Bind(HWND window);
    void Forget();

    MessageTarget* target_ = nullptr;
    HWND handle_ = nullptr;
    WNDPROC previous_ = nullptr;
};

}  // namespace classlib
