#pragma once
// TControl: the base of every visible element, each one a real window (ObjectWindow)
// whose messages reach the control's WndProc, whether its class is one of our own or
// a system class. Children are created with their parent, which is also their owner,
// and take the parent's font and colour until they are given their own. A parent
// hands the notifications that Windows sends it about a child (WM_COMMAND,
// WM_NOTIFY, WM_DRAWITEM, WM_CTLCOLOR*) to that child's ParentNotify.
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

// A GDI font made from the font data (height at 96 dpi, styles, character set).
GdiObject<HFONT> CreateFontHandle(const TFont& font);

class TControl : public TComponent, public MessageTarget {
public:
    ~TControl() override;

    HWND Handle() const { return window_.Handle(); }
    TControl* Parent() const { return parent_; }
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

    void Invalidate();
    void Update();   // paints what is invalid, now
    void Repaint();  // invalidates and paints at once, children included; needs no message loop

    void SetFocus();
    bool Focused() const;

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

    // The control's own messages; call TControl::WndProc for the rest.
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // What the window's class does with a message.
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);
    // A notification about this control that its parent received; true when handled.
    virtual bool ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Font or caption changed: e.g. the size of an auto-sized control follows.
    virtual void FontChanged();
    HBRUSH ColorBrush();
    void FillBackground(HDC dc, const RECT& rect);

private:
    void ApplyFont(const TFont& font);
    void ApplyParentColor(TColor color);
    void ApplyTabOrder();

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
