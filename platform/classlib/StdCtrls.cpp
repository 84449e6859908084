#include "StdCtrls.h"

#include <algorithm>
#include <utility>

#include "Forms.h"
#include "Strings.h"

namespace classlib {

namespace {
// Text in the control's font on a DC, restoring what it held.
class FontOnDc {
public:
    FontOnDc(HDC dc, const TFont& font) : font_(CreateFontHandle(font)), selected_(dc, font_.get()) {}

private:
    GdiObject<HFONT> font_;
    SelectedObject selected_;
};
}  // namespace

TLabel::TLabel(TControl* parent) : TGraphicControl(parent) { FontChanged(); }

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FontChanged();
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Invalidate();
}

void TLabel::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    FontChanged();
    Invalidate();
}

void TLabel::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Invalidate();
}

UINT TLabel::TextFormat() const {
    UINT format = DT_EXPANDTABS | (wordWrap_ ? DT_WORDBREAK : DT_SINGLELINE);
    if (alignment_ == taCenter) format |= DT_CENTER;
    if (alignment_ == taRightJustify) format |= DT_RIGHT;
    return format;
}

void TLabel::FontChanged() {
    if (!autoSize_) return;
    // An empty label keeps the height of one line.
    const std::string text = Caption().empty() ? " " : Caption();
    WindowDc screen(nullptr);
    FontOnDc font(screen.get(), Font());
    RECT r{0, 0, wordWrap_ ? Width() : 0, 0};
    DrawTextA(screen.get(), text.c_str(), -1, &r, DT_CALCRECT | (TextFormat() & ~(DT_CENTER | DT_RIGHT)));
    // Hinted glyphs may draw a few per cent wider than the text measures (Wine: 135
    // pixels for 131); the room keeps the last character whole.
    if (!wordWrap_) r.right += (r.right + 31) / 32;
    SetBounds(Left(), Top(), wordWrap_ ? Width() : r.right, r.bottom);
}

void TLabel::Paint(HDC dc, const RECT& bounds) {
    if (!transparent_) FillBackground(dc, bounds);
    FontOnDc font(dc, Font());
    SetBkMode(dc, TRANSPARENT);
    RECT r = bounds;
    if (!Enabled()) {
        // Engraved: a light copy one pixel down and right under a grey one.
        RECT light = r;
        OffsetRect(&light, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawTextA(dc, Caption().c_str(), -1, &light, TextFormat());
        SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
    } else {
        SetTextColor(dc, ColorToRGB(Font().Color));
    }
    DrawTextA(dc, Caption().c_str(), -1, &r, TextFormat());
}

TButton::TButton(TControl* parent) : TButton(parent, BS_PUSHBUTTON) {}

TButton::TButton(TControl* parent, DWORD style) : TControl(parent, parent) {
    CreateHandle("BUTTON", WS_VISIBLE | WS_TABSTOP | style, 0, 0, 0, 75, 25);
}

void TButton::Click() {
    if (modalResult_ != mrNone)
        if (TForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
    if (OnClick) OnClick(this);
}

bool TButton::ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        if (RunExitBeforeClick()) Click();
        result = 0;
        return true;
    }
    return TControl::ParentNotify(message, wParam, lParam, result);
}

TCheckBox::TCheckBox(TControl* parent) : TControl(parent, parent) {
    CreateHandle("BUTTON", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 0, 0, 97, 17);
}

bool TCheckBox::Checked() const { return SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void TCheckBox::SetChecked(bool checked) {
    if (checked == Checked()) return;
    SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (OnClick) OnClick(this);
}

bool TCheckBox::ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        if (OnClick) OnClick(this);
        result = 0;
        return true;
    }
    return TControl::ParentNotify(message, wParam, lParam, result);
}

TGroupBox::TGroupBox(TControl* parent) : TControl(parent, parent) {
    RegisterWindowClass("TGroupBox");
    CreateHandle("TGroupBox", WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, 0, 0, 185, 105);
}

void TGroupBox::SetGroupEnabled(bool enabled) {
    SetEnabled(enabled);
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (auto* box = dynamic_cast<TGroupBox*>(c))
            box->SetGroupEnabled(enabled);
        else
            c->SetEnabled(enabled);
    }
    Invalidate();
}

void TGroupBox::PaintWindow(HDC dc) {
    FontOnDc font(dc, Font());
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    RECT frame{0, metrics.tmHeight / 2, ClientWidth(), ClientHeight()};
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    if (Caption().empty()) return;
    RECT text{8, 0, ClientWidth() - 8, metrics.tmHeight};
    DrawTextA(dc, Caption().c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE);
    RECT back{text.left - 2, text.top, text.right + 2, text.bottom};
    FillBackground(dc, back);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Enabled() ? ColorToRGB(Font().Color) : GetSysColor(COLOR_GRAYTEXT));
    DrawTextA(dc, Caption().c_str(), -1, &text, DT_SINGLELINE);
}

TEdit::TEdit(TControl* parent) : TControl(parent, parent) {
    CreateHandle("EDIT", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 0, 0, 121, 21);
}

// The box's own messages to its window: sent directly on the window's own thread,
// inside whatever message the thread is handling, so that InSendMessageEx, which
// tells of that outer message, cannot tell them from another thread's.
class TEdit::OwnCall {
public:
    explicit OwnCall(const TEdit& edit) : flag_(edit.ownCall_), was_(flag_) { flag_ = true; }
    ~OwnCall() { flag_ = was_; }
    OwnCall(const OwnCall&) = delete;
    OwnCall& operator=(const OwnCall&) = delete;

private:
    bool& flag_;
    const bool was_;
};

std::string TEdit::Text() const {
    if (ShowsCut()) return long_.Whole();
    const OwnCall own(*this);
    const int length = GetWindowTextLengthA(Handle());
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(Handle(), &text[0], length + 1)));
    return text;
}

void TEdit::SetText(const std::string& text) {
    TLongText shown;
    const std::string part = shown.Show(text, maxLength_);
    settingText_ = true;
    // A password lives in the window alone, not in a caption copy as well.
    if (passwordChar_)
        SetWindowTextA(Handle(), part.c_str());
    else
        SetCaption(part);
    settingText_ = false;
    long_ = std::move(shown);
    SetModified(false);
}

void TEdit::SetMaxLength(int length) {
    maxLength_ = std::max(length, 0);
    SendMessageA(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
}

bool TEdit::ReadOnly() const { return (GetWindowLongPtrA(Handle(), GWL_STYLE) & ES_READONLY) != 0; }

void TEdit::SetReadOnly(bool readOnly) { SendMessageA(Handle(), EM_SETREADONLY, readOnly, 0); }

void TEdit::SetPasswordChar(char c) {
    passwordChar_ = c;
    const OwnCall own(*this);
    SendMessageA(Handle(), EM_SETPASSWORDCHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 0);
    InvalidateRect(Handle(), nullptr, TRUE);
}

bool TEdit::Modified() const { return SendMessageA(Handle(), EM_GETMODIFY, 0, 0) != 0; }

void TEdit::SetModified(bool modified) { SendMessageA(Handle(), EM_SETMODIFY, modified, 0); }

void TEdit::SelectAll() { SendMessageA(Handle(), EM_SETSEL, 0, -1); }

// The system's password box still copies through some of these (the keys copy
// directly, past a WM_COPY guard), so each is refused here.
bool TEdit::RefusesCopy(UINT message, WPARAM wParam) const {
    if (!passwordChar_) return false;
    switch (message) {
    case WM_COPY:
    case WM_CUT:
    case WM_CONTEXTMENU:
        return true;
    case WM_KEYDOWN:
        return (wParam == VK_INSERT && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_SHIFT) >= 0) ||
               (wParam == VK_DELETE && GetKeyState(VK_SHIFT) < 0);
    case WM_CHAR:
        return wParam == 0x03 || wParam == 0x18;  // Ctrl+C, Ctrl+X
    default:
        return false;
    }
}

// A message sent from another thread (of this process or another) is being handled
// when InSendMessageEx says so, and it is not one of the box's own (OwnCall). The
// mask changes only through SetPasswordChar: a posted EM_SETPASSWORDCHAR, which any
// program may post, cannot be told from the box's own by InSendMessageEx.
bool TEdit::RefusesOtherThread(UINT message) const {
    if (!passwordChar_ || ownCall_) return false;
    switch (message) {
    case EM_SETPASSWORDCHAR:
        return true;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case EM_GETLINE:
        return InSendMessageEx(nullptr) != ISMEX_NOSEND;
    default:
        return false;
    }
}

LRESULT TEdit::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (RefusesCopy(message, wParam)) return 0;
    if (RefusesOtherThread(message)) {
        if (message == WM_GETTEXT && wParam > 0 && lParam) *reinterpret_cast<char*>(lParam) = '\0';
        return 0;
    }
    switch (message) {
    case WM_SETFOCUS: {
        // As OnExit: only a move from another control of the same form counts, and
        // the handler runs from a posted message, never while the form goes.
        const HWND from = reinterpret_cast<HWND>(wParam);
        if (OnEnter && from && GetAncestor(from, GA_ROOT) == GetAncestor(Handle(), GA_ROOT))
            PostMessageA(Handle(), CM_ENTER, 0, 0);
        break;
    }
    case CM_ENTER:
        if (OnEnter && GetFocus() == Handle()) OnEnter(this);
        return 0;
    default:
        break;
    }
    return TControl::WndProc(message, wParam, lParam);
}

bool TEdit::ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
        // The user's typing: the box's own text counts from now on.
        if (!settingText_ && long_.Cut() && Modified()) long_.Drop();
        if (OnChange) OnChange(this);
        result = 0;
        return true;
    }
    return TControl::ParentNotify(message, wParam, lParam, result);
}

TComboBox::TComboBox(TControl* parent) : TControl(parent, parent) {
    // The height is the dropped-down list's.
    CreateHandle("COMBOBOX", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 0, 0, 145, 200);
}

void TComboBox::Clear() { SendMessageA(Handle(), CB_RESETCONTENT, 0, 0); }

int TComboBox::Add(const std::string& item) {
    return static_cast<int>(SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str())));
}

int TComboBox::Count() const { return static_cast<int>(SendMessageA(Handle(), CB_GETCOUNT, 0, 0)); }

std::string TComboBox::Item(int index) const {
    const LRESULT length = SendMessageA(Handle(), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR) return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT copied =
        SendMessageA(Handle(), CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(copied == CB_ERR ? 0 : static_cast<size_t>(copied));
    return text;
}

int TComboBox::IndexOf(const std::string& item) const {
    for (int i = 0; i < Count(); ++i)
        if (AnsiSameText(Item(i), item)) return i;
    return -1;
}

int TComboBox::ItemIndex() const { return static_cast<int>(SendMessageA(Handle(), CB_GETCURSEL, 0, 0)); }

void TComboBox::SetItemIndex(int index) { SendMessageA(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

std::string TComboBox::Text() const { return Item(ItemIndex()); }

bool TComboBox::ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
        if (OnChange) OnChange(this);
        result = 0;
        return true;
    }
    return TControl::ParentNotify(message, wParam, lParam, result);
}

}  // namespace classlib
