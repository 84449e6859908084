#pragma once
// TForm: a top-level window of its own window class with the class library's form
// behaviour: border style and icons, stay-on-top, placement when shown, closing with
// its OnClose action, and modal showing that ends when ModalResult is set.
//
// A derived form creates its controls in its constructor and binds its handlers
// there; OnCreate fires once the whole object exists (Create<T>, Application->CreateForm),
// OnDestroy before its destructors run (Free, an owner, Owned<T>).
#include <functional>
#include <string>

#include "Controls.h"

namespace classlib {

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = unsigned;  // TBorderIcon flags
enum TFormStyle { fsNormal, fsStayOnTop };
// poScreenCenter: centred on the primary screen; poDesktopCenter: on the virtual
// desktop of all monitors. Applied each time the form is shown.
enum TPosition { poDesigned, poScreenCenter, poDesktopCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;

class TForm : public TControl {
public:
    explicit TForm(TComponent* owner, const std::string& windowClass = "TForm");
    // A form that is never shown, only used to lay out (text in its edit controls, say):
    // a message-only window, which under Wine spares the display's window (some 10 ms
    // to make, more to free).
    struct NeverShown {};
    TForm(TComponent* owner, const std::string& windowClass, NeverShown);
    ~TForm() override;

    void AfterConstruction() override;   // fires OnCreate
    void BeforeDestruction() override;   // fires OnDestroy

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);  // keeps the client size
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);      // keeps the client size
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }

    void SetVisible(bool visible) override;
    void Show();         // visible and in front
    void Hide() { SetVisible(false); }
    void BringToFront();
    bool Active() const { return GetActiveWindow() == Handle(); }

    // Asks OnClose (default action caHide): the main form ends the application, a
    // modal form ends its ShowModal with mrCancel, other forms hide, minimise or free
    // themselves as the action says.
    void Close();
    // Frees the form once the messages now queued are handled.
    void Release();

    // Shows the form, disables the other windows of the thread and handles messages
    // until ModalResult is set (or the application terminates: mrCancel); returns it.
    int ShowModal();
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }
    bool Modal() const { return modal_; }

    // Alt+letter (WM_SYSCHAR): searching from the control after the focused one in
    // tab order, round, the first shown and enabled control whose caption has that
    // accelerator takes it. A label or group frame gives the focus to the first
    // control after it that takes the focus, and the key is used (true); the first
    // being a window with a caption of its own (a button, a check box), false: the
    // dialog manager finds it in the same order and acts as for any dialog.
    bool FocusByAccelerator(char key);

    // Gives the focus to a window of the form now when the form is active, else when
    // it is next activated (no activation is taken from another window).
    void FocusWindow(HWND window);
    // The window a key queued for target goes to: target when it can have the focus.
    // Else the focus, which first moves to the form's first control that takes it if
    // it cannot be where it is either (the form itself when nothing can): a key is
    // never handled from a hidden or disabled window, whatever put the focus there.
    HWND KeyWindow(HWND target);
    // Ctrl+Tab and Ctrl+PageDown (with Shift, or Ctrl+PageUp, backwards) turn the tabs
    // of the innermost page control with tabs that holds the focus, as the user's pick
    // of the next tab does; true when the key turned one.
    bool TurnTabByKey(WPARAM key);

    // The pop-up window of its controls' hints, made on first use; ExistingHintWindow
    // does not make it.
    HWND HintWindow();
    HWND ExistingHintWindow() const { return hints_.Handle(); }

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnActivate;
    TCloseEvent OnClose;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The hint pop-up: a system window that only needs its class's own behaviour.
    class THintTarget : public MessageTarget {
    public:
        explicit THintTarget(ObjectWindow& window) : window_(window) {}
        LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            return window_.Default(message, wParam, lParam);
        }

    private:
        ObjectWindow& window_;
    };

    void ApplyFrame();
    void ApplyPosition();
    void DoClose(TCloseAction& action);
    void RestoreFocus();
    HWND FirstFocusable() const;

    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TFormStyle formStyle_ = fsNormal;
    TPosition position_ = poDesigned;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool destroyFired_ = false;
    HWND lastFocus_ = nullptr;
    ObjectWindow hints_;
    THintTarget hintTarget_{hints_};
};

// The form that holds the control, or null.
TForm* GetParentForm(TControl* control);

}  // namespace classlib
