/*
 * Wraps a multi-line EDIT control. MakeWindow builds it from the alignment, scroll-bar and limit
 * fields, and RemakeWindow builds it again when a style the control reads only at creation
 * changes. SetText passes the text through TLongText, so the box shows at most MaxLength
 * characters while long_ keeps the whole. Text returns that whole text until ParentNotify sees an
 * EN_CHANGE from typing and drops it. settingText_ marks the library's own changes so they are not
 * taken for typing, and Lines, LineCount and WrapWidth read the control's wrapped layout.
 */
#include "Memo.h"

#include <algorithm>
#include <utility>

namespace classlib {

TMemo::TMemo(TControl* parent) : TControl(parent, parent) { MakeWindow(0, 0, 185, 89, true); }

TMemo::TMemo(TControl* parent, TAlignment alignment, TScrollStyle scrollBars)
    : TControl(parent, parent), alignment_(alignment), scrollBars_(scrollBars) {
    MakeWindow(0, 0, 185, 89, true);
}

void TMemo::MakeWindow(int left, int top, int width, int height, bool visible) {
    // No ES_AUTOHSCROLL: the control wraps words at its width.
    DWORD style = WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL;
    if (visible) style |= WS_VISIBLE;
    if (scrollBars_ == ssVertical) style |= WS_VSCROLL;
    switch (alignment_) {
    case taLeftJustify: style |= ES_LEFT; break;
    case taCenter: style |= ES_CENTER; break;
    case taRightJustify: style |= ES_RIGHT; break;
    }
    CreateHandle("EDIT", style, WS_EX_CLIENTEDGE, left, top, width, height);
    // 0: no limit but the control's own, so a proverb is never cut.
    SendMessageA(Handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
}

void TMemo::RemakeWindow() {
    // State is read before MakeWindow replaces the window. WindowText is used rather than Text, so
    // a cut display stays cut while long_ still holds the whole.
    const std::string text = WindowText();
    const bool modified = Modified(), focused = Focused(), enabled = IsWindowEnabled(Handle()) != FALSE;
    DWORD start = 0, end = 0;
    SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const int left = Left(), top = Top(), width = Width(), height = Height();
    // The new window takes the old one's place in the tab order, its font and colour.
    MakeWindow(left, top, width, height, Visible());
    // The new window starts empty and enabled, so the text and then the disabled state are put
    // back. The modified flag is set after the text so the old value stands, and the selection
    // follows the text it indexes.
    SetWindowTextA(Handle(), text.c_str());
    if (!enabled) EnableWindow(Handle(), FALSE);
    SetModified(modified);
    SendMessageA(Handle(), EM_SETSEL, start, end);
    if (focused) SetFocus();
}

void TMemo::SetAlignment(TAlignment alignment) {
    // An unchanged value skips rebuilding the window.
    if (alignment == alignment_) return;
    alignment_ = alignment;
    RemakeWindow();
}

void TMemo::SetScrollBars(TScrollStyle scrollBars) {
    if (scrollBars == scrollBars_) return;
    scrollBars_ = scrollBars;
    RemakeWindow();
}

void TMemo::SetMaxLength(int length) {
    // A negative length becomes 0, leaving only the control's own limit. The limit binds what is
    // typed or pasted from now on; text already in the box stays.
    maxLength_ = std::max(length, 0);
    SendMessageA(Handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
}

bool TMemo::Modified() const { return SendMessageA(Handle(), EM_GETMODIFY, 0, 0) != 0; }

void TMemo::SetModified(bool modified) { SendMessageA(Handle(), EM_SETMODIFY, modified, 0); }

void TMemo::SelectAll() { Select(0, -1); }

int TMemo::SelStart() const {
    DWORD start = 0, end = 0;
    SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(start);
}

int TMemo::SelLength() const {
    DWORD start = 0, end = 0;
    SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Both ends come from one EM_GETSEL, so a selection from 3 to 7 gives 4.
    return static_cast<int>(end - start);
}

void TMemo::Select(int start, int length) {
    // A negative length sends -1 as the end, so the selection runs to the end of the text;
    // SelectAll uses this from 0.
    SendMessageA(Handle(), EM_SETSEL, static_cast<WPARAM>(start), length < 0 ? -1 : start + length);
}

LRESULT TMemo::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Enter comes as CR, Ctrl+Enter as LF.
    if (message == WM_CHAR && !wantReturns_ && (wParam == '\r' || wParam == '\n')) return 0;
    if (message == WM_GETDLGCODE) {
        // A multi-line edit asks for every key. It takes no tabs: Tab and Shift+Tab
        // move the focus on and Esc is the form's, as in any dialog; the edit itself
        // would tell its parent, a page and no dialog (Tab would stay, and Esc would
        // close the page's window).
        LRESULT code = TControl::WndProc(message, wParam, lParam);
        // lParam is the key message being asked about, and may be null when the caller asks in
        // general.
        const MSG* key = reinterpret_cast<const MSG*>(lParam);
        if (key && key->message == WM_KEYDOWN && (key->wParam == VK_TAB || key->wParam == VK_ESCAPE))
            code &= ~DLGC_WANTALLKEYS;
        return code;
    }
    return TControl::WndProc(message, wParam, lParam);
}

bool TMemo::ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // The user's typing: the box's own text counts from now on.
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE && !settingText_ && long_.Cut() && Modified())
        long_.Drop();
    // A colour of its own (a read-only or disabled edit asks as a static).
    if ((message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC) && !ParentColor()) {
        // The text is drawn in the font's colour on Color(), and the returned brush fills the rest
        // of the background.
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, ColorToRGB(Font().Color));
        SetBkColor(dc, ColorToRGB(Color()));
        result = reinterpret_cast<LRESULT>(ColorBrush());
        return true;
    }
    return TControl::ParentNotify(message, wParam, lParam, result);
}

std::string TMemo::NormalizeLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // A CR already followed by LF also consumes that LF, so "a\rb\nc\r\nd" becomes
            // "a\r\nb\r\nc\r\nd" with no pair doubled.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string TMemo::Text() const {
    if (ShowsCut()) return long_.Whole();
    return WindowText();
}

std::string TMemo::WindowText() const {
    const int length = GetWindowTextLengthA(Handle());
    // One byte more holds the terminator GetWindowTextA writes; the string is then cut to the
    // count actually copied, or 0 on failure.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const int got = GetWindowTextA(Handle(), &text[0], length + 1);
    text.resize(static_cast<size_t>(std::max(0, got)));
    return text;
}

void TMemo::SetText(const std::string& text) {
    // The cut state is built in a local and moved into long_ only once the caption is in place.
    // settingText_ stays raised meanwhile, so the EN_CHANGE this causes is not taken as typing.
    TLongText shown;
    const std::string part = shown.Show(normalizeLineBreaks_ ? NormalizeLineBreaks(text) : text, maxLength_);
    settingText_ = true;
    TControl::SetCaption(part);
    settingText_ = false;
    long_ = std::move(shown);
}

int TMemo::LineCount() const {
    // The control counts a final empty line: "a\r\n" gives 2 from the control and 1 after the
    // check, and an empty box gives 0.
    int count = static_cast<int>(SendMessageA(Handle(), EM_GETLINECOUNT, 0, 0));
    if (count > 0) {
        const LRESULT start = SendMessageA(Handle(), EM_LINEINDEX, static_cast<WPARAM>(count - 1), 0);
        if (start >= 0 && SendMessageA(Handle(), EM_LINELENGTH, static_cast<WPARAM>(start), 0) == 0) --count;
    }
    return count;
}

std::string TMemo::Line(int index) const {
    if (index < 0) return std::string();
    const LRESULT start = SendMessageA(Handle(), EM_LINEINDEX, static_cast<WPARAM>(index), 0);
    if (start < 0) return std::string();
    const int length = static_cast<int>(SendMessageA(Handle(), EM_LINELENGTH, static_cast<WPARAM>(start), 0));
    if (length <= 0) return std::string();
    // EM_GETLINE takes the buffer's size in its first word and writes no terminator.
    std::string line(std::max<size_t>(static_cast<size_t>(length), sizeof(WORD)), '\0');
    *reinterpret_cast<WORD*>(&line[0]) = static_cast<WORD>(std::min(length, 0xFFFF));
    const LRESULT got = SendMessageA(Handle(), EM_GETLINE, static_cast<WPARAM>(index),
                                     reinterpret_cast<LPARAM>(&line[0]));
    line.resize(static_cast<size_t>(std::max<LRESULT>(0, std::min<LRESULT>(got, length))));
    return line;
}

std::vector<std::string> TMemo::Lines() const {
    std::vector<std::string> lines;
    const int count = LineCount();
    lines.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) lines.push_back(Line(i));
    return lines;
}

int TMemo::WrapWidth() const {
    RECT r{};
    // EM_GETRECT gives the formatting rectangle inside border and margins, and its width is what
    // lines wrap at.
    SendMessageA(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
    return std::max(0, static_cast<int>(r.right - r.left));
}

}  // namespace classlib
