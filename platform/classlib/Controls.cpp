/*
 * Implements the base control. A windowed control owns a window made by CreateHandle and routed to
 * WndProc; a graphic control has no window, and it paints and takes clicks through its parent's
 * window. The parent's WndProc hands scroll, command, notify, draw-item and color messages to the
 * child's ParentNotify, and feeds mouse messages to the graphic children and to the form's tooltip
 * window. Font, color and show-hint settings pass down to the children that follow their parent.
 * The order of controls_ is the tab order, applied as the windows' z-order. OnExit runs from a
 * posted CM_EXIT after the focus leaves, or earlier, before a click elsewhere in the same
 * top-level window.
 */
#include "Controls.h"

#include <commctrl.h>

#include <algorithm>

#include "Exceptions.h"
#include "Forms.h"

namespace classlib {

namespace {

// The controls whose CM_EXIT is posted and has not run, of this thread's windows.
std::vector<TControl*>& PendingExits() {
    // thread_local because each thread has its own windows and posted messages.
    thread_local std::vector<TControl*> pending;
    return pending;
}

int NextControlId() {
    // Clear of IDOK..IDNO, which the dialog manager sends for Enter and Esc.
    static int next = 1000;
    // One counter for all controls: ids are never reused.
    return next++;
}

}  // namespace

GdiObject<HFONT> CreateFontHandle(const TFont& font) {
    // A width of 0 lets the font mapper choose the width for the given height.
    HFONT f = CreateFontA(font.Height(), 0, 0, 0, font.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL,
                          font.Style.Contains(fsItalic), font.Style.Contains(fsUnderline),
                          font.Style.Contains(fsStrikeOut), font.Charset, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          font.Pitch == fpFixed      ? FIXED_PITCH
                          : font.Pitch == fpVariable ? VARIABLE_PITCH
                                                     : DEFAULT_PITCH,
                          font.Name.c_str());
    // A failure throws rather than returning a null handle.
    if (!f) throw EOutOfResources("Out of system resources");
    return GdiObject<HFONT>(f);
}

bool CanFocusWindow(HWND window) {
    if (!window || !IsWindow(window)) return false;
    // Walks up through the parents: every child window up to the top-level one must be visible and
    // enabled, while the top-level window's own state is not checked.
    for (HWND w = window;; w = GetParent(w)) {
        const LONG_PTR style = GetWindowLongPtrA(w, GWL_STYLE);
        if (!(style & WS_CHILD)) return true;  // the top-level window's state is its activation's
        if (!(style & WS_VISIBLE) || (style & WS_DISABLED)) return false;
    }
}

// A new control copies its parent's font and color and becomes the parent's last child, so
// creation order is tab order.
TControl::TControl(TComponent* owner, TControl* parent) : TComponent(owner), parent_(parent) {
    if (parent_) {
        font_ = parent_->font_;
        color_ = parent_->color_;
        parent_->controls_.push_back(this);
    }
}

TControl::~TControl() {
    // Children first: their windows go before this one.
    DestroyComponents();
    // Leaves the pending list so that RunExitBeforeClick never reaches a freed control.
    if (exitPending_) {
        auto& pending = PendingExits();
        pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
    }
    // The tool names this control's window or bounds, so it must go before they do.
    RemoveHint();
    if (IsGraphic() && parent_) {
        // The parent drops its pressed and hover pointers to this control, and the area it covered
        // is repainted.
        parent_->GraphicGone(this);
        if (visible_) Invalidate();
    }
    window_.Destroy();
    if (parent_) {
        auto& list = parent_->controls_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

HWND TControl::ShowingWindow() const {
    // A graphic control shows on its nearest windowed ancestor; the result is null when there is
    // none.
    if (!graphic_) return Handle();
    return parent_ ? parent_->ShowingWindow() : nullptr;
}

TControl* TControl::FromHandle(HWND window) {
    // The cast gives null for a window that does not belong to a TControl.
    return dynamic_cast<TControl*>(ObjectWindow::TargetOf(window));
}

void TControl::CreateHandle(const char* className, DWORD style, DWORD exStyle, int left, int top,
                            int width, int height) {
    // With no parent, the window is top-level, or message-only when messageOnly_ is set. Only
    // child windows get an id.
    HWND parentWindow = parent_ ? parent_->Handle() : messageOnly_ ? HWND_MESSAGE : nullptr;
    if (parent_) style |= WS_CHILD | WS_CLIPSIBLINGS;
    HMENU id = parent_ ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextControlId())) : nullptr;
    RemoveHint();  // a tool names the window that goes
    window_.Create(*this, className, caption_.c_str(), style, exStyle, left, top, width, height, parentWindow, id);
    // The font handle needs the window to exist before WM_SETFONT can be sent, and it is kept in
    // fontHandle_ for as long as the window uses it.
    fontHandle_ = CreateFontHandle(font_);
    SendMessageA(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle_.get()), FALSE);
    if (parent_) parent_->PlaceInTabOrder(this);
    UpdateHint();
}

void TControl::RunExit() {
    // Clearing the mark first means a CM_EXIT still in the queue finds nothing to do.
    if (exitPending_) {
        exitPending_ = false;
        auto& pending = PendingExits();
        pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
    }
    // inExit_ blocks a nested OnExit of the same control while its handler runs, and Reset clears
    // the flag even when the handler throws.
    if (!OnExit || inExit_) return;
    inExit_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inExit_};
    OnExit(this);
}

// Runs the first pending exit of another control in the same top-level window. The result says
// whether the click may go on: false when the focus is still inside the control that was left, for
// example because its OnExit focused it again. With nothing pending, the result is true.
bool TControl::RunExitBeforeClick() {
    const HWND root = GetAncestor(Handle(), GA_ROOT);
    for (TControl* left : PendingExits()) {
        if (left == this || GetAncestor(left->Handle(), GA_ROOT) != root) continue;
        // The exit may free its control (a form closed from its box): ask the window after.
        const HWND leftWindow = left->Handle();
        // The loop returns right after this call, so the list that RunExit erases from is never
        // stepped on.
        left->RunExit();
        TControl* still = FromHandle(leftWindow);
        return !(still && still->ContainsFocus());
    }
    return true;
}

LRESULT TControl::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return window_.Default(message, wParam, lParam);
}

LRESULT TControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The tooltip window sees each mouse message before the control handles it.
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) RelayToHint(message, wParam, lParam);
    TControl* child = nullptr;
    switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
        child = FromHandle(reinterpret_cast<HWND>(lParam));
        break;
    case WM_KILLFOCUS: {
        // Only a move to another control of the same form counts as leaving: not a
        // box that opens, nor another program; nor a move the handler itself makes.
        const HWND to = reinterpret_cast<HWND>(wParam);
        // exitPending_ also keeps a second focus loss from posting a second CM_EXIT before the
        // first has run.
        if (OnExit && !inExit_ && !exitPending_ && to && GetAncestor(to, GA_ROOT) == GetAncestor(Handle(), GA_ROOT)) {
            exitPending_ = true;
            PendingExits().push_back(this);
            PostMessageA(Handle(), CM_EXIT, 0, 0);
        }
        break;
    }
    case WM_CLOSE:
        // A control is freed by its owner, never closed: the default would destroy its
        // window under it (a multi-line edit sends its parent WM_CLOSE on Esc, and any
        // program may send one).
        if (GetWindowLongPtrA(Handle(), GWL_STYLE) & WS_CHILD) return 0;
        break;
    case CM_EXIT:
        // Not when a click ran it already.
        if (exitPending_) RunExit();
        return 0;
    case WM_PAINT:
        // A subclassed system window paints itself. A window of this library's own class paints
        // its content, then its graphic children on top, in list order.
        if (window_.Subclassed()) break;
        {
            PaintDc paint(Handle());
            PaintWindow(paint.get());
            PaintGraphicControls(paint.get());
        }
        return 0;
    case WM_PRINTCLIENT:
        if (window_.Subclassed()) break;
        {
            const HDC dc = reinterpret_cast<HDC>(wParam);
            RECT r;
            GetClientRect(Handle(), &r);
            // A print request comes with no WM_ERASEBKGND, so the background is filled here.
            FillBackground(dc, r);
            PaintWindow(dc);
            PaintGraphicControls(dc);
        }
        return 0;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == Handle() && LOWORD(lParam) == HTCLIENT) {
            POINT at;
            GetCursorPos(&at);
            ScreenToClient(Handle(), &at);
            const TControl* over = GraphicAt(at, false);
            // A graphic child's own cursor wins over this control's. Only crHandPoint is set here;
            // any other cursor falls through to the default handling.
            const TCursor cursor = over && over->cursor_ != crDefault ? over->cursor_ : cursor_;
            if (cursor == crHandPoint) {
                ::SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
                return TRUE;
            }
        }
        break;
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (GraphicMouse(message, wParam, lParam)) return 0;
        break;
    case WM_COMMAND:
        child = FromHandle(reinterpret_cast<HWND>(lParam));
        break;
    case WM_NOTIFY:
        child = FromHandle(reinterpret_cast<NMHDR*>(lParam)->hwndFrom);
        break;
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        if (item->CtlType != ODT_MENU) child = FromHandle(item->hwndItem);
        break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        child = FromHandle(reinterpret_cast<HWND>(lParam));
        break;
    case WM_ERASEBKGND: {
        if (window_.Subclassed()) break;  // a system class paints its own background
        RECT r;
        GetClientRect(Handle(), &r);
        FillBackground(reinterpret_cast<HDC>(wParam), r);
        // Returning 1 tells the system the background is erased.
        return 1;
    }
    default:
        break;
    }
    // Only a direct child is asked, so a window whose parent_ is another control is left to the
    // default handling.
    if (child && child->parent_ == this) {
        LRESULT result = 0;
        if (child->ParentNotify(message, wParam, lParam, result)) return result;
    }
    return DefaultProc(message, wParam, lParam);
}

bool TControl::ParentNotify(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // Called on the child, so the child's own font color and color_ apply. The returned brush is
    // the cached one, and it stays owned by the control.
    if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, ColorToRGB(font_.Color));
        SetBkColor(dc, ColorToRGB(color_));
        result = reinterpret_cast<LRESULT>(ColorBrush());
        return true;
    }
    return false;
}

HBRUSH TControl::ColorBrush() {
    // The brush is made once and kept until a color change resets it.
    if (!brush_) {
        HBRUSH b = CreateSolidBrush(ColorToRGB(color_));
        if (!b) throw EOutOfResources("Out of system resources");
        brush_.reset(b);
    }
    return brush_.get();
}

void TControl::FillBackground(HDC dc, const RECT& rect) { FillRect(dc, &rect, ColorBrush()); }

void TControl::PaintWindow(HDC) {}

void TControl::PaintGraphicControls(HDC dc) {
    for (TControl* c : controls_) {
        if (!c->IsGraphic() || !c->visible_) continue;
        // The DC is saved and clipped to each child's bounds, so no child draws outside itself or
        // leaves its DC changes for the next.
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, c->bounds_.left, c->bounds_.top, c->bounds_.right, c->bounds_.bottom);
        static_cast<TGraphicControl*>(c)->Paint(dc, c->bounds_);
        RestoreDC(dc, saved);
    }
}

TGraphicControl* TControl::GraphicAt(POINT point, bool enabledOnly) const {
    // Searched from the back because later children paint last and lie on top, so the topmost one
    // under the point wins.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* c = *it;
        if (c->IsGraphic() && c->visible_ && (c->enabled_ || !enabledOnly) && PtInRect(&c->bounds_, point))
            return static_cast<TGraphicControl*>(c);
    }
    return nullptr;
}

// Clicks on graphic children: pressed while the button is down on one, clicked when
// it comes up over the same one; the one under the mouse is hot.
bool TControl::GraphicMouse(UINT message, WPARAM, LPARAM lParam) {
    // The casts to short keep coordinates negative when a captured mouse is left or above the
    // window.
    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
    case WM_MOUSEMOVE: {
        TGraphicControl* over = GraphicAt(at, true);
        if (over != hover_) {
            TGraphicControl* old = hover_;
            hover_ = over;
            if (old) old->Invalidate();
            if (over) {
                over->Invalidate();
                // Asks for WM_MOUSELEAVE, so the hot control loses its state when the mouse leaves
                // the window.
                TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
                TrackMouseEvent(&track);
            }
        }
        // While a press is held, mouse moves are swallowed.
        return pressed_ != nullptr;
    }
    case WM_MOUSELEAVE:
        if (hover_) {
            TGraphicControl* old = hover_;
            hover_ = nullptr;
            old->Invalidate();
        }
        return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        TGraphicControl* target = GraphicAt(at, true);
        if (!target) return false;
        pressed_ = target;
        SetCapture(Handle());
        target->Invalidate();
        return true;
    }
    case WM_LBUTTONUP: {
        TGraphicControl* target = pressed_;
        if (!target) return false;
        pressed_ = nullptr;
        if (GetCapture() == Handle()) ReleaseCapture();
        target->Invalidate();
        // A click fires only when the button comes up over the same enabled control it went down
        // on.
        if (GraphicAt(at, true) == target) target->Click();
        return true;
    }
    case WM_CAPTURECHANGED:
        // Losing the capture to another window cancels the press without a click.
        if (pressed_ && reinterpret_cast<HWND>(lParam) != Handle()) {
            TGraphicControl* target = pressed_;
            pressed_ = nullptr;
            target->Invalidate();
        }
        return false;
    default:
        return false;
    }
}

void TControl::GraphicGone(TControl* child) {
    if (pressed_ == child) pressed_ = nullptr;
    if (hover_ == child) hover_ = nullptr;
}

int TControl::Left() const {
    if (IsGraphic()) return bounds_.left;
    RECT r;
    GetWindowRect(Handle(), &r);
    // The window rectangle is mapped into the parent's client coordinates; a top-level control
    // reports screen coordinates.
    if (parent_) MapWindowPoints(HWND_DESKTOP, parent_->Handle(), reinterpret_cast<POINT*>(&r), 2);
    return r.left;
}

int TControl::Top() const {
    if (IsGraphic()) return bounds_.top;
    RECT r;
    GetWindowRect(Handle(), &r);
    if (parent_) MapWindowPoints(HWND_DESKTOP, parent_->Handle(), reinterpret_cast<POINT*>(&r), 2);
    return r.top;
}

int TControl::Width() const {
    if (IsGraphic()) return bounds_.right - bounds_.left;
    RECT r;
    GetWindowRect(Handle(), &r);
    return r.right - r.left;
}

int TControl::Height() const {
    if (IsGraphic()) return bounds_.bottom - bounds_.top;
    RECT r;
    GetWindowRect(Handle(), &r);
    return r.bottom - r.top;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (IsGraphic()) {
        Invalidate();
        // Negative sizes become 0. The old and new areas are both invalidated, and the hint's
        // rectangle follows.
        bounds_ = RECT{left, top, left + std::max(width, 0), top + std::max(height, 0)};
        Invalidate();
        UpdateHint();
        return;
    }
    SetWindowPos(Handle(), nullptr, left, top, std::max(width, 0), std::max(height, 0),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

int TControl::ClientWidth() const {
    if (IsGraphic()) return Width();
    RECT r;
    GetClientRect(Handle(), &r);
    return r.right;
}

int TControl::ClientHeight() const {
    if (IsGraphic()) return Height();
    RECT r;
    GetClientRect(Handle(), &r);
    return r.bottom;
}

void TControl::SetClientSize(int width, int height) {
    if (IsGraphic()) return SetBounds(Left(), Top(), width, height);
    RECT r{0, 0, width, height};
    // AdjustWindowRectEx grows the client size by the frame of the current styles, with no menu,
    // to give the outer size to set.
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_EXSTYLE)));
    SetWindowPos(Handle(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TControl::Visible() const {
    if (IsGraphic()) return visible_;
    return (GetWindowLongPtrA(Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void TControl::SetVisible(bool visible) {
    if (visible == Visible()) return;
    if (IsGraphic()) {
        if (!visible && parent_) parent_->GraphicGone(this);
        Invalidate();
        visible_ = visible;
        Invalidate();
        return;
    }
    // Read before the window hides, since hiding it moves the focus away.
    const bool hadFocus = !visible && ContainsFocus();
    // SW_SHOWNA shows the window without activating it.
    ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE);
    if (hadFocus) PassFocusOn();
}

bool TControl::Enabled() const {
    if (IsGraphic()) return enabled_;
    return (GetWindowLongPtrA(Handle(), GWL_STYLE) & WS_DISABLED) == 0;
}

void TControl::SetEnabled(bool enabled) {
    if (IsGraphic()) {
        if (enabled_ == enabled) return;
        enabled_ = enabled;
        Invalidate();
        return;
    }
    const bool hadFocus = !enabled && ContainsFocus();
    EnableWindow(Handle(), enabled);
    if (hadFocus) PassFocusOn();
}

void TControl::SetCaption(const std::string& caption) {
    caption_ = caption;
    if (Handle()) SetWindowTextA(Handle(), caption_.c_str());
    FontChanged();
    Invalidate();  // a window of our own class draws its caption itself
}

void TControl::SetFont(const TFont& font) {
    parentFont_ = false;
    ApplyFont(font);
}

void TControl::ApplyFont(const TFont& font) {
    // The new font is compared with the current one given the new font's color: when only the
    // color differs, no font handle is made.
    TFont colourOnly = font_;
    colourOnly.Color = font.Color;
    const bool onlyColour = colourOnly == font;
    font_ = font;
    if (!onlyColour) {
        if (Handle()) {
            // The new handle is made and sent before it replaces fontHandle_.
            GdiObject<HFONT> f = CreateFontHandle(font_);
            SendMessageA(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(f.get()), FALSE);
            fontHandle_ = std::move(f);
        }
        FontChanged();
    }
    // Children that follow their parent's font get it in turn, down the tree.
    for (TControl* c : controls_)
        if (c->parentFont_) c->ApplyFont(font_);
    Invalidate();
}

void TControl::FontChanged() {}

void TControl::SetColor(TColor color) {
    parentColor_ = false;
    ApplyParentColor(color);
}

void TControl::ApplyParentColor(TColor color) {
    color_ = color;
    // Dropping the brush makes the next ColorBrush create one in the new color.
    brush_.reset();
    for (TControl* c : controls_)
        if (c->parentColor_) c->ApplyParentColor(color);
    Invalidate();
}

void TControl::Invalidate() {
    if (!IsGraphic()) {
        InvalidateRect(Handle(), nullptr, TRUE);
        return;
    }
    // A graphic control invalidates only its bounds on the window that shows it.
    if (const HWND shown = ShowingWindow()) InvalidateRect(shown, &bounds_, TRUE);
}

void TControl::Update() { UpdateWindow(ShowingWindow()); }

void TControl::Repaint() {
    if (IsGraphic()) {
        if (const HWND shown = ShowingWindow())
            RedrawWindow(shown, &bounds_, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        return;
    }
    RedrawWindow(Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void TControl::SetFocus() {
    if (CanFocus()) ::SetFocus(Handle());
}

bool TControl::Focused() const { return Handle() && GetFocus() == Handle(); }

bool TControl::CanFocus() const { return CanFocusWindow(Handle()); }

bool TControl::ContainsFocus() const {
    const HWND focus = GetFocus();
    // True for the control's own window or any window below it.
    return Handle() && focus && (focus == Handle() || IsChild(Handle(), focus));
}

bool TControl::SelectFirst() {
    if (!CanFocus()) return false;
    // The dialog manager's own first stop, so that Tab goes on from there.
    const HWND first = GetNextDlgTabItem(Handle(), nullptr, FALSE);
    if (!first || first == Handle() || !IsChild(Handle(), first) || !CanFocusWindow(first)) return false;
    if (TForm* form = GetParentForm(this))
        form->FocusWindow(first);
    else
        ::SetFocus(first);
    return true;
}

void TControl::PassFocusOn() {
    TForm* form = GetParentForm(this);
    if (!form || form == this) return;
    // The next tab stop after this control in its form. When there is none usable, or it lies
    // inside this control, the form itself takes the focus.
    HWND next = GetNextDlgTabItem(form->Handle(), Handle(), FALSE);
    if (!CanFocusWindow(next) || next == Handle() || IsChild(Handle(), next)) next = form->Handle();
    ::SetFocus(next);
}

void TControl::SetHint(const std::string& hint) {
    hint_ = hint;
    UpdateHint();
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    parentShowHint_ = false;
    UpdateHint();
}

void TControl::SetParentShowHint(bool parentShowHint) {
    parentShowHint_ = parentShowHint;
    UpdateHint();
}

bool TControl::EffectiveShowHint() const {
    // Follows the parent chain while parentShowHint_ is set. With A's showHint_ false, and its
    // child B following A, B shows no hint whatever its own showHint_ holds.
    return parentShowHint_ && parent_ ? parent_->EffectiveShowHint() : showHint_;
}

HWND TControl::HintWindowFor() const {
    TForm* form = GetParentForm(const_cast<TControl*>(this));
    return form ? form->HintWindow() : nullptr;
}

namespace {
// The tool of a control: its window, or its bounds on its parent's window.
TOOLINFOA ToolOf(const TControl& control, HWND shown, const RECT& bounds) {
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    // A windowed control is a tool identified by its window handle and registered on its parent
    // (or on itself when it has no parent). A graphic control is identified by its address and
    // given its bounds on the showing window.
    if (control.Handle()) {
        tool.uFlags = TTF_IDISHWND;
        tool.hwnd = GetParent(control.Handle()) ? GetParent(control.Handle()) : control.Handle();
        tool.uId = reinterpret_cast<UINT_PTR>(control.Handle());
    } else {
        tool.hwnd = shown;
        tool.uId = reinterpret_cast<UINT_PTR>(&control);
        tool.rect = bounds;
    }
    return tool;
}
}  // namespace

void TControl::UpdateHint() {
    // Children first, since their wanted state depends on this control's show-hint setting.
    for (TControl* c : controls_) c->UpdateHint();
    const HWND shown = ShowingWindow();
    const bool wanted = shown && !hint_.empty() && EffectiveShowHint() && GetParentForm(this);
    if (!wanted) {
        RemoveHint();
        return;
    }
    const HWND tips = HintWindowFor();
    // Without a tooltip window, nothing is registered and hintTool_ stays as it was.
    if (!tips) return;
    TOOLINFOA tool = ToolOf(*this, shown, bounds_);
    tool.lpszText = const_cast<char*>(hint_.c_str());
    if (hintTool_) {
        SendMessageA(tips, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
        // A graphic tool's rectangle is updated too, since its bounds may have moved.
        if (!Handle()) SendMessageA(tips, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
    } else {
        hintTool_ = SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
    }
}

void TControl::RemoveHint() {
    if (!hintTool_) return;
    hintTool_ = false;
    if (const HWND tips = HintWindowFor()) {
        // The same tool info is rebuilt so the tooltip can find the tool to delete.
        TOOLINFOA tool = ToolOf(*this, ShowingWindow(), bounds_);
        SendMessageA(tips, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

bool TControl::HintActive() const {
    const HWND tips = hintTool_ ? HintWindowFor() : nullptr;
    if (!tips) return false;
    TOOLINFOA tool = ToolOf(*this, ShowingWindow(), bounds_);
    // Asks the tooltip window whether it knows the tool.
    return SendMessageA(tips, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
}

// The pop-up window learns of the mouse from the windows themselves.
void TControl::RelayToHint(UINT message, WPARAM wParam, LPARAM lParam) {
    TForm* form = GetParentForm(this);
    const HWND tips = form ? form->ExistingHintWindow() : nullptr;
    // Nothing is relayed when the form has no tooltip window.
    if (!tips) return;
    MSG msg{Handle(), message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    GetCursorPos(&msg.pt);
    SendMessageA(tips, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

TControl* TControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount()) return nullptr;
    return controls_[static_cast<size_t>(index)];
}

int TControl::TabOrder() const {
    if (!parent_) return -1;
    const auto& list = parent_->controls_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TControl::SetTabOrder(int order) {
    if (!parent_) return;
    auto& list = parent_->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The index is clamped after this control is removed: with 5 siblings, SetTabOrder(99) becomes
    // 4, the end of the list.
    order = std::max(0, std::min(order, static_cast<int>(list.size())));
    list.insert(list.begin() + order, this);
    parent_->ApplyTabOrder();
}

void TControl::ApplyTabOrder() {
    // The dialog manager walks siblings in window order.
    HWND previous = HWND_TOP;
    for (TControl* c : controls_) {
        if (!c->Handle()) continue;
        // Each window is placed right after the one before it, the first at the top; graphic
        // children have no window and are skipped.
        SetWindowPos(c->Handle(), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = c->Handle();
    }
}

void TControl::PlaceInTabOrder(const TControl* child) {
    // A window is made below its siblings: one made after every sibling that has a
    // window, right below the last of them, is in its place already (a page of 40
    // controls then costs 40 moves, not 800).
    HWND previous = nullptr;
    bool found = false;
    for (const TControl* c : controls_) {
        if (!c->Handle()) continue;
        if (c == child) {
            found = true;
        } else if (found) {
            previous = nullptr;  // a later sibling has a window: the order is set again
            found = false;
            break;
        } else {
            previous = c->Handle();
        }
    }
    const HWND window = child->Handle();
    // Already in place when the window is the last sibling and right after the last windowed
    // sibling before it in the list.
    if (found && !GetWindow(window, GW_HWNDNEXT) && GetWindow(window, GW_HWNDPREV) == previous) return;
    ApplyTabOrder();
}

TGraphicControl::TGraphicControl(TControl* parent) : TControl(parent, parent) {
    graphic_ = true;
    // A graphic control starts 65 by 17 at the parent's origin.
    bounds_ = RECT{0, 0, 65, 17};
}

RECT TGraphicControl::BoundsRect() const { return bounds_; }

void TGraphicControl::Click() {
    if (OnClick) OnClick(this);
}

// The pressed and hot states are kept by the parent, so they are read from there.
bool TGraphicControl::Pressed() const { return Parent() && Parent()->pressed_ == this; }

bool TGraphicControl::Hot() const { return Parent() && Parent()->hover_ == this; }

THeldRedraw::THeldRedraw(const TControl* control) {
    const HWND window = control ? control->Handle() : nullptr;
    // Nothing is held for a null control, a control with no window, or a hidden window.
    if (!window || !IsWindowVisible(window)) return;
    SendMessageA(window, WM_SETREDRAW, FALSE, 0);
    window_ = window;
}

THeldRedraw::~THeldRedraw() {
    // The window may have been destroyed meanwhile; when it exists, drawing is turned back on and
    // the whole window is redrawn.
    if (!window_ || !IsWindow(window_)) return;
    SendMessageA(window_, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(window_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

TaskWindowsDisabler::TaskWindowsDisabler(HWND keep) {
    std::pair<TaskWindowsDisabler*, HWND> context(this, keep);
    // Disables each visible, enabled top-level window of this thread except keep, and records it
    // so that Restore turns back on only those it turned off.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM p) -> BOOL {
            auto* c = reinterpret_cast<std::pair<TaskWindowsDisabler*, HWND>*>(p);
            if (w != c->second && IsWindowVisible(w) && IsWindowEnabled(w)) {
                EnableWindow(w, FALSE);
                c->first->windows_.push_back(w);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&context));
}

void TaskWindowsDisabler::Restore() {
    // Windows destroyed meanwhile are skipped.
    for (HWND w : windows_)
        if (IsWindow(w)) EnableWindow(w, TRUE);
    windows_.clear();
}

}  // namespace classlib
