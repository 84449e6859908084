#pragma once
// TControl: the base of every visible element. A windowed control is a real window
// (ObjectWindow) whose messages reach the control's WndProc, whether its class is one
// of our own or a system class; a graphic control (TGraphicControl) has no window and
// is painted, hit-tested for clicks and given its cursor and hint by its parent, in
// the order the children were made. Children are created with their parent, which
// is also their owner, and take the parent's font and colour until they are given
// their own. A parent hands the notifications that Windows sends it about a child
// (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_CTLCOLOR*, WM_HSCROLL, WM_VSCROLL) to that
// child's ParentNotify.
//
// Hints: a control shows its Hint as a pop-up when its effective ShowHint is on (its
// own, or with ParentShowHint its parent's, up to the form); the form keeps the
// pop-up window. OnExit fires from a message posted after the control lost the focus
// to another control of its form, never nested in itself; a push button's click runs
// the exit still waiting on its form first (RunExitBeforeClick).
#include <windows.h>

#include <string>
#include <vector>

#include "Colors.h"
#include "Component.h"
#include "Font.h"
#include "Handles.h"
#include "ObjectWindow.h"

namespace classlib {

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = IDOK, mrCancel = IDCANCEL, mrAbort = IDABORT,
                       mrRetry = IDRETRY, mrIgnore = IDIGNORE, mrYes = IDYES, mrNo = IDNO;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Private messages of the class library's windows.
constexpr UINT CM_RELEASE = WM_APP + 0x3F00;      // a form frees itself
constexpr UINT CM_APPACTIVATED = WM_APP + 0x3F01; // the application window was activated
constexpr UINT CM_APPSHOWN = WM_APP + 0x3F02;     // the application window was shown
constexpr UINT CM_EXIT = WM_APP + 0x3F03;         // the focus left a control: its OnExit
constexpr UINT CM_ENTER = WM_APP + 0x3F04;        // the focus came to an edit box: its OnEnter

enum TCursor { crDefault, crArrow, crHandPoint };

// A GDI font made from the font data (height at 96 dpi, styles, character set).
GdiObject<HFONT> CreateFontHandle(const TFont& font);

// Whether a window can have the focus: it and each parent up to its top-level window
// are shown and enabled. The dialog manager, asked to find an accelerator from a
// window that cannot, never comes back.
bool CanFocusWindow(HWND window);

class TGraphicControl;

class TControl : public TComponent, public MessageTarget {
public:
    ~TControl() override;

    // Null for a graphic control.
    HWND Handle() const { return window_.Handle(); }
    TControl* Parent() const { return parent_; }
    // A graphic control draws on its parent's window and has none of its own.
    bool IsGraphic() const { return graphic_; }
    // The nearest window that shows the control: its own, else its parent's.
    HWND ShowingWindow() const;
    // The object of a window made by this library, or null.
    static TControl* FromHandle(HWND window);

    // Position in the parent's client area (on the screen for top-level windows);
    // width and height of the whole window.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int width, int height);

    bool Visible() const;  // the control's own flag, whatever its parent shows
    virtual void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    const std::string& Caption() const { return caption_; }
    virtual void SetCaption(const std::string& caption);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);  // this control keeps its own font from now on
    bool ParentFont() const { return parentFont_; }
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // Whether the colour is still the parent's (no SetColor yet).
    bool ParentColor() const { return parentColor_; }

    void Invalidate();
    void Update();   // paints what is invalid, now
    void Repaint();  // invalidates and paints at once, children included; needs no message loop

    // The focus goes only to a control that can have it: a window shown and enabled
    // with every parent up to its form (not one on a hidden page, say); else nothing.
    void SetFocus();
    bool Focused() const;
    bool CanFocus() const;
    // Whether the focus is on this control or a window inside it.
    bool ContainsFocus() const;
    // Gives the focus to the first control inside that takes it, in tab order (the
    // order Tab walks); on a form that is not active, the form gives it that focus
    // when it is activated. False when none inside takes the focus.
    bool SelectFirst();

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);  // ParentShowHint goes off
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool parentShowHint);
    // Whether the hint would pop up now: effectively shown, not empty, on a form.
    bool HintActive() const;

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor) { cursor_ = cursor; }

    TNotifyEvent OnExit;

    // Whether the accelerator of the caption ("&V") moves the focus to the control
    // after this one in tab order, as a dialog's static text does: labels and group
    // frames, which the dialog manager cannot find (no window, or not a system class).
    virtual bool AcceleratorFocusesNext() const { return false; }

    // Children in tab order (which is also their order on the screen).
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const;
    int TabOrder() const;
    void SetTabOrder(int order);

protected:
    // A child control of parent (its owner too), or a top-level window when parent is null.
    TControl(TComponent* owner, TControl* parent);

    // Makes the control's window (a child of the parent's) with the caption and font;
    // a window made before goes first. className is a system class or one registered
    // with RegisterWindowClass.
    void CreateHandle(const char* className, DWORD style, DWORD exStyle, int left, int top,
                      int width, int height);
    // A top-level window made after this is message-only: it can never be shown and
    // costs no window of the display (for a form that only lays out text).
    void SetMessageOnly() { messageOnly_ = true; }

    // The control's own messages; call TControl::WndProc for the rest.
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // What the window's class does with a message.
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);
    // A click of this control runs first the OnExit still posted for the control of
    // its form the focus just left, as a mouse click gets it (the button takes the
    // focus at button-down, the exit runs before button-up); a keyboard accelerator
    // or BM_CLICK presses and releases inside one call, before the posted exit.
    // False when that exit kept the focus on its control: the click goes no further.
    bool RunExitBeforeClick();
    // A notification about this control that its parent received; true when handled.
    virtual bool ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Font or caption changed: e.g. the size of an auto-sized control follows.
    virtual void FontChanged();
    HBRUSH ColorBrush();
    void FillBackground(HDC dc, const RECT& rect);
    // A window of our own class paints itself here, after its background and before
    // its graphic children (also for WM_PRINTCLIENT).
    virtual void PaintWindow(HDC dc);
    // Paints the window's graphic children in their order.
    void PaintGraphicControls(HDC dc);
    // The graphic child under a point of the client area, visible and (when asked)
    // enabled; the last made first.
    TGraphicControl* GraphicAt(POINT point, bool enabledOnly) const;

private:
    friend class TGraphicControl;
    friend class TPageControl;  // moves the focus off the pages it hides
    void ApplyFont(const TFont& font);
    void ApplyParentColor(TColor color);
    void ApplyTabOrder();
    // The focus, inside this control that can no longer have it (hidden or disabled)
    // or left on a page hidden for this one, goes on to the next control of the form
    // after this one that takes it, else to the form.
    void PassFocusOn();
    void PlaceInTabOrder(const TControl* child);  // a window just made for child
    bool GraphicMouse(UINT message, WPARAM wParam, LPARAM lParam);
    void GraphicGone(TControl* child);
    bool EffectiveShowHint() const;
    void UpdateHint();
    void RemoveHint();
    HWND HintWindowFor() const;
    void RelayToHint(UINT message, WPARAM wParam, LPARAM lParam);

    ObjectWindow window_;
    TControl* parent_;
    std::vector<TControl*> controls_;
    std::string caption_;
    TFont font_;
    bool parentFont_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    GdiObject<HFONT> fontHandle_;
    GdiObject<HBRUSH> brush_;
    std::string hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    bool hintTool_ = false;  // registered with the form's pop-up window
    TCursor cursor_ = crDefault;
    bool inExit_ = false;
    bool exitPending_ = false;  // a CM_EXIT is posted and has not run
    void RunExit();
    bool messageOnly_ = false;
    // A graphic control's own state; a windowed control keeps these in its window.
    bool graphic_ = false;
    RECT bounds_{0, 0, 0, 0};
    bool visible_ = true;
    bool enabled_ = true;
    // Of a parent: the graphic child pressed, and the one under the mouse.
    TGraphicControl* pressed_ = nullptr;
    TGraphicControl* hover_ = nullptr;
};

// A control without a window of its own (labels, pictures, speed buttons): its
// parent, a window of our own class, paints it at its bounds, hands it the clicks
// inside them and shows its cursor and hint.
class TGraphicControl : public TControl {
public:
    // The bounds in the parent's client area.
    RECT BoundsRect() const;

    // Mouse button pressed and released inside; raises OnClick.
    virtual void Click();
    TNotifyEvent OnClick;

protected:
    explicit TGraphicControl(TControl* parent);
    // Draws the control with its top-left corner at the bounds' (the parent's DC).
    virtual void Paint(HDC dc, const RECT& bounds) = 0;
    bool Pressed() const;  // the mouse button went down on it and is still held
    bool Hot() const;      // the mouse is over it

private:
    friend class TControl;
};

// A shown window's painting held back while controls are made and filled in it: a
// system control paints itself at once on many changes (a button's caption, a box's
// scroll bar) where it can be seen, and a window seen half made is painted twice. On
// destruction the window and everything in it is painted once, whole. A window not
// shown is left alone (giving its redraw back would show it).
class THeldRedraw {
public:
    explicit THeldRedraw(const TControl* control);
    ~THeldRedraw();
    THeldRedraw(const THeldRedraw&) = delete;
    THeldRedraw& operator=(const THeldRedraw&) = delete;

private:
    HWND window_ = nullptr;
};

// Windows of this thread disabled for a modal window, enabled again on destruction.
class TaskWindowsDisabler {
public:
    explicit TaskWindowsDisabler(HWND keep);
    ~TaskWindowsDisabler() { Restore(); }
    TaskWindowsDisabler(const TaskWindowsDisabler&) = delete;
    TaskWindowsDisabler& operator=(const TaskWindowsDisabler&) = delete;
    void Restore();

private:
    std::vector<HWND> windows_;
};

}  // namespace classlib
