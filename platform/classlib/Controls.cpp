#include "Controls.h"

#include <algorithm>

#include "Exceptions.h"

namespace classlib {

namespace {

int NextControlId() {
    // Clear of IDOK..IDNO, which the dialog manager sends for Enter and Esc.
    static int next = 1000;
    return next++;
}

}  // namespace

GdiObject<HFONT> CreateFontHandle(const TFont& font) {
    HFONT f = CreateFontA(font.Height(), 0, 0, 0, font.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL,
                          font.Style.Contains(fsItalic), font.Style.Contains(fsUnderline),
                          font.Style.Contains(fsStrikeOut), font.Charset, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          font.Pitch == fpFixed      ? FIXED_PITCH
                          : font.Pitch == fpVariable ? VARIABLE_PITCH
                                                     : DEFAULT_PITCH,
                          font.Name.c_str());
    if (!f) throw EOutOfResources("Out of system resources");
    return GdiObject<HFONT>(f);
}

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
    window_.Destroy();
    if (parent_) {
        auto& list = parent_->controls_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

TControl* TControl::FromHandle(HWND window) {
    return dynamic_cast<TControl*>(ObjectWindow::TargetOf(window));
}

void TControl::CreateHandle(const char* className, DWORD style, DWORD exStyle, int left, int top,
                            int width, int height) {
    HWND parentWindow = parent_ ? parent_->Handle() : nullptr;
    if (parent_) style |= WS_CHILD | WS_CLIPSIBLINGS;
    HMENU id = parent_ ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextControlId())) : nullptr;
    window_.Create(*this, className, caption_.c_str(), style, exStyle, left, top, width, height, parentWindow, id);
    fontHandle_ = CreateFontHandle(font_);
    SendMessageA(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle_.get()), FALSE);
    if (parent_) parent_->ApplyTabOrder();
}

LRESULT TControl::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return window_.Default(message, wParam, lParam);
}

LRESULT TControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    TControl* child = nullptr;
    switch (message) {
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
        return 1;
    }
    default:
        break;
    }
    if (child && child->parent_ == this) {
        LRESULT result = 0;
        if (child->ParentNotify(message, wParam, lParam, result)) return result;
    }
    return DefaultProc(message, wParam, lParam);
}

bool TControl::ParentNotify(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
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
    if (!brush_) {
        HBRUSH b = CreateSolidBrush(ColorToRGB(color_));
        if (!b) throw EOutOfResources("Out of system resources");
        brush_.reset(b);
    }
    return brush_.get();
}

void TControl::FillBackground(HDC dc, const RECT& rect) { FillRect(dc, &rect, ColorBrush()); }

int TControl::Left() const {
    RECT r;
    GetWindowRect(Handle(), &r);
    if (parent_) MapWindowPoints(HWND_DESKTOP, parent_->Handle(), reinterpret_cast<POINT*>(&r), 2);
    return r.left;
}

int TControl::Top() const {
    RECT r;
    GetWindowRect(Handle(), &r);
    if (parent_) MapWindowPoints(HWND_DESKTOP, parent_->Handle(), reinterpret_cast<POINT*>(&r), 2);
    return r.top;
}

int TControl::Width() const {
    RECT r;
    GetWindowRect(Handle(), &r);
    return r.right - r.left;
}

int TControl::Height() const {
    RECT r;
    GetWindowRect(Handle(), &r);
    return r.bottom - r.top;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    SetWindowPos(Handle(), nullptr, left, top, std::max(width, 0), std::max(height, 0),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

int TControl::ClientWidth() const {
    RECT r;
    GetClientRect(Handle(), &r);
    return r.right;
}

int TControl::ClientHeight() const {
    RECT r;
    GetClientRect(Handle(), &r);
    return r.bottom;
}

void TControl::SetClientSize(int width, int height) {
    RECT r{0, 0, width, height};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_EXSTYLE)));
    SetWindowPos(Handle(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TControl::Visible() const { return (GetWindowLongPtrA(Handle(), GWL_STYLE) & WS_VISIBLE) != 0; }

void TControl::SetVisible(bool visible) {
    if (visible != Visible()) ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE);
}

bool TControl::Enabled() const { return (GetWindowLongPtrA(Handle(), GWL_STYLE) & WS_DISABLED) == 0; }

void TControl::SetEnabled(bool enabled) { EnableWindow(Handle(), enabled); }

void TControl::SetCaption(const std::string& caption) {
    caption_ = caption;
    SetWindowTextA(Handle(), caption_.c_str());
    FontChanged();
}

void TControl::SetFont(const TFont& font) {
    parentFont_ = false;
    ApplyFont(font);
}

void TControl::ApplyFont(const TFont& font) {
    TFont colourOnly = font_;
    colourOnly.Color = font.Color;
    const bool onlyColour = colourOnly == font;
    font_ = font;
    if (!onlyColour) {
        GdiObject<HFONT> f = CreateFontHandle(font_);
        SendMessageA(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(f.get()), FALSE);
        fontHandle_ = std::move(f);
        FontChanged();
    }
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
    brush_.reset();
    for (TControl* c : controls_)
        if (c->parentColor_) c->ApplyParentColor(color);
    Invalidate();
}

void TControl::Invalidate() { InvalidateRect(Handle(), nullptr, TRUE); }

void TControl::Update() { UpdateWindow(Handle()); }

void TControl::Repaint() {
    RedrawWindow(Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void TControl::SetFocus() { ::SetFocus(Handle()); }

bool TControl::Focused() const { return GetFocus() == Handle(); }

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
    order = std::max(0, std::min(order, static_cast<int>(list.size())));
    list.insert(list.begin() + order, this);
    parent_->ApplyTabOrder();
}

void TControl::ApplyTabOrder() {
    // The dialog manager walks siblings in window order.
    HWND previous = HWND_TOP;
    for (TControl* c : controls_) {
        if (!c->Handle()) continue;
        SetWindowPos(c->Handle(), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = c->Handle();
    }
}

TaskWindowsDisabler::TaskWindowsDisabler(HWND keep) {
    std::pair<TaskWindowsDisabler*, HWND> context(this, keep);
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
    for (HWND w : windows_)
        if (IsWindow(w)) EnableWindow(w, TRUE);
    windows_.clear();
}

}  // namespace classlib
