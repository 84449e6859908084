/*
 * Describes a window's controls as text lines. Walk visits the child windows depth first in the
 * order Windows keeps them, and GraphicChildren adds the class library's windowless controls after
 * each window's own line. Each line is built from the window's class, text, style, place and font,
 * plus class-specific state from ClassState and the library object's state when one exists.
 * DescribeSnapshotChanges compares two such line lists position by position.
 */
#include "Controlsnapshot.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <typeinfo>

#include "Buttons.h"
#include "CheckLst.h"
#include "Controls.h"
#include "ExtCtrls.h"
#include "Graphics.h"

namespace testsupport {

std::string ListViewItemText(HWND view, int row, int column) {
    char text[1024] = "";
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(view, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

namespace {

std::string WindowText(HWND window) {
    // The length reported may be larger than the text copied, so the string is cut at the first
    // null afterwards.
    const int length = static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(strlen(text.c_str()));
    return text;
}

std::string ClassOf(HWND window) {
    char name[128] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string Place(const RECT& rect) {
    return "at(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
           std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top) + ")";
}

// The window's rectangle in the root's client area.
RECT PlaceIn(HWND root, HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    // The rectangle's two corners are mapped together from screen coordinates into the root's
    // client coordinates.
    MapWindowPoints(HWND_DESKTOP, root, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string FontOf(HWND window) {
    const auto font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    LOGFONTA log{};
    // A window with no font, or a font that cannot be read, shows as " font()" so that lines still
    // line up.
    if (!font || !GetObjectA(font, sizeof log, &log)) return " font()";
    return std::string(" font(") + log.lfFaceName + "," + std::to_string(log.lfHeight) + "," +
           std::to_string(log.lfWeight) + (log.lfItalic ? ",i" : "") + (log.lfUnderline ? ",u" : "") +
           (log.lfStrikeOut ? ",s" : "") + ")";
}

// FNV-1a over the bitmap's pixels as 32-bit rows, with its size.
std::string PixelsOf(HBITMAP bitmap) {
    BITMAP info{};
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) return "none";
    BITMAPINFO header{};
    header.bmiHeader.biSize = sizeof header.bmiHeader;
    header.bmiHeader.biWidth = info.bmWidth;
    // A negative height asks GetDIBits for top-down rows, so the first row in the buffer is the
    // picture's top row.
    header.bmiHeader.biHeight = -info.bmHeight;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(info.bmWidth) * static_cast<size_t>(info.bmHeight));
    const HDC screen = GetDC(nullptr);
    // An empty bitmap is never read, so rows is 0. GetDIBits also returns 0 when it fails, and
    // that shows in the text.
    const int rows = pixels.empty() ? 0
                                    : GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.data(),
                                                &header, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    std::uint64_t hash = 1469598103934665603ull;
    // The top byte of each 32-bit pixel is masked off, so only the colour is hashed. The text is
    // "width x height : rows copied : hash".
    for (std::uint32_t pixel : pixels) hash = (hash ^ (pixel & 0x00FFFFFFu)) * 1099511628211ull;
    return std::to_string(info.bmWidth) + "x" + std::to_string(info.bmHeight) + ":" + std::to_string(rows) + ":" +
           std::to_string(hash);
}

std::string ListViewRows(HWND view) {
    const HWND header = reinterpret_cast<HWND>(SendMessageA(view, LVM_GETHEADER, 0, 0));
    // A view without a header control is treated as having one column.
    const int columns = header ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 1;
    const int count = static_cast<int>(SendMessageA(view, LVM_GETITEMCOUNT, 0, 0));
    std::string out = " columns(" + std::to_string(columns) + ") rows(" + std::to_string(count) + ") top(" +
                      std::to_string(SendMessageA(view, LVM_GETTOPINDEX, 0, 0)) + ")";
    // A row's mark means something only in a view with check boxes: elsewhere Wine's
    // answer for an owner-data view leaves the state image as its own stack held it.
    const bool marks = (SendMessageA(view, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_CHECKBOXES) != 0;
    for (int row = 0; row < count; ++row) {
        const auto state = static_cast<UINT>(
            SendMessageA(view, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED | LVIS_STATEIMAGEMASK));
        out += " [" + std::string(state & LVIS_SELECTED ? "sel," : "") +
               (marks ? "mark" + std::to_string((state & LVIS_STATEIMAGEMASK) >> 12) : std::string("nomark"));
        for (int column = 0; column < columns; ++column) out += "|" + ListViewItemText(view, row, column);
        out += "]";
    }
    return out;
}

// Reads a combo box's or list box's items with whichever set of messages the caller passes, then
// appends the current selection (-1 when nothing is chosen).
std::string Items(HWND window, UINT countMessage, UINT lengthMessage, UINT textMessage, UINT selectionMessage) {
    const int count = static_cast<int>(SendMessageA(window, countMessage, 0, 0));
    std::string out = " items(";
    for (int i = 0; i < count; ++i) {
        const auto length = SendMessageA(window, lengthMessage, static_cast<WPARAM>(i), 0);
        // A negative length (an error answer) is clamped to zero; one more byte is kept for the
        // terminator.
        std::string text(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
        SendMessageA(window, textMessage, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&text[0]));
        text.resize(strlen(text.c_str()));
        out += (i ? "|" : "") + text;
    }
    return out + ") chosen(" + std::to_string(SendMessageA(window, selectionMessage, 0, 0)) + ")";
}

// What the window's class shows beyond its text.
std::string ClassState(HWND window, const std::string& kind) {
    if (kind == "Button") {
        const auto type = static_cast<UINT>(GetWindowLongA(window, GWL_STYLE)) & BS_TYPEMASK;
        // Push buttons, default push buttons, group boxes and owner-drawn buttons report no check
        // state; check boxes and radio buttons report check(n).
        if (type == BS_GROUPBOX || type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW)
            return "";
        return " check(" + std::to_string(SendMessageA(window, BM_GETCHECK, 0, 0)) + ")";
    }
    if (kind == "ComboBox") return Items(window, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_GETCURSEL);
    if (kind == "ListBox") return Items(window, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_GETCURSEL);
    if (kind == WC_LISTVIEWA) return ListViewRows(window);
    if (kind == UPDOWN_CLASSA) {
        int low = 0, high = 0;
        // UDM_GETRANGE32 writes both ends of the range through the two pointers.
        SendMessageA(window, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
        return " pos(" + std::to_string(SendMessageA(window, UDM_GETPOS32, 0, 0)) + ") range(" +
               std::to_string(low) + ".." + std::to_string(high) + ")";
    }
    if (kind == TRACKBAR_CLASSA)
        return " pos(" + std::to_string(SendMessageA(window, TBM_GETPOS, 0, 0)) + ") range(" +
               std::to_string(SendMessageA(window, TBM_GETRANGEMIN, 0, 0)) + ".." +
               std::to_string(SendMessageA(window, TBM_GETRANGEMAX, 0, 0)) + ")";
    if (kind == WC_TABCONTROLA)
        return " tabs(" + std::to_string(SendMessageA(window, TCM_GETITEMCOUNT, 0, 0)) + ") chosen(" +
               std::to_string(SendMessageA(window, TCM_GETCURSEL, 0, 0)) + ")";
    if (kind == WC_EDITA)
        return " limit(" + std::to_string(SendMessageA(window, EM_GETLIMITTEXT, 0, 0)) + ")";
    return "";
}

// What the class library keeps of a control of its own beyond the window: its colour,
// a check list's marks.
std::string LibraryFont(const classlib::TControl* control) {
    const classlib::TFont& font = control->Font();
    std::string styles;
    // The four styles become one digit each in the order bold, italic, underline, strike-out; bold
    // alone gives "1000".
    for (auto style : {classlib::fsBold, classlib::fsItalic, classlib::fsUnderline, classlib::fsStrikeOut})
        styles += font.Style.Contains(style) ? '1' : '0';
    return " textfont(" + font.Name + "," + std::to_string(font.Height()) + "," + styles + "," +
           std::to_string(font.Color) + ")";
}

std::string LibraryState(const classlib::TControl* control) {
    std::string out = " color(" + std::to_string(control->Color()) + ")" + LibraryFont(control);
    // Only check list boxes add marks: one digit per item, using the item count that the window
    // reports.
    if (const auto* list = dynamic_cast<const classlib::TCheckListBox*>(control)) {
        out += " marks(";
        const int count = static_cast<int>(SendMessageA(list->Handle(), LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) out += list->Checked(i) ? '1' : '0';
        out += ")";
    }
    return out;
}

std::string GraphicLine(const std::string& path, const classlib::TControl* control) {
    // Callers pass only controls whose IsGraphic is true, so the downcast is used without a check.
    const auto* graphic = static_cast<const classlib::TGraphicControl*>(control);
    std::string line = path + " " + typeid(*control).name() + " \"" + control->Caption() + "\"" +
                       (control->Visible() ? " visible" : " hidden") + (control->Enabled() ? " enabled" : " disabled") +
                       " " + Place(graphic->BoundsRect()) + " color(" + std::to_string(control->Color()) + ")" +
                       LibraryFont(control);
    if (const auto* button = dynamic_cast<const classlib::TSpeedButton*>(control))
        line += std::string(button->Down() ? " down" : " up");
    if (const auto* image = dynamic_cast<const classlib::TImage*>(control)) {
        // An image's own bitmap is preferred; when it has none, the picture's handle is hashed
        // instead.
        const HBITMAP bitmap = image->Bitmap() ? image->Bitmap() : image->Picture().Handle();
        line += " pixels(" + PixelsOf(bitmap) + ")";
    }
    return line;
}

void GraphicChildren(const classlib::TControl* control, const std::string& path, std::vector<std::string>& lines) {
    if (!control) return;
    // Windowless controls are numbered among themselves, skipping windowed siblings: the first two
    // under window "2" are "2.g0" and "2.g1", and under the root they are "g0" and "g1".
    const std::string prefix = path.empty() ? "g" : path + ".g";
    for (int i = 0, graphic = 0; i < control->ControlCount(); ++i)
        if (control->Controls(i)->IsGraphic())
            lines.push_back(GraphicLine(prefix + std::to_string(graphic++), control->Controls(i)));
}

void Walk(HWND root, HWND parent, const std::string& path, std::vector<std::string>& lines) {
    int index = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT), ++index) {
        // Index counts every child, hidden ones too, so paths such as "2.0.5" follow z-order
        // positions.
        const std::string at = path.empty() ? std::to_string(index) : path + "." + std::to_string(index);
        const std::string kind = ClassOf(child);
        const auto style = static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE));
        std::string line = at + " " + kind + " \"" + WindowText(child) + "\"" +
                           (style & WS_VISIBLE ? " visible" : " hidden") +
                           (style & WS_DISABLED ? " disabled" : " enabled") + " " + Place(PlaceIn(root, child)) +
                           FontOf(child) + ClassState(child, kind);
        // Windows that belong to no class library object get no library state and no windowless
        // children.
        const classlib::TControl* control = classlib::TControl::FromHandle(child);
        if (control) line += LibraryState(control);
        lines.push_back(line);
        // A window's windowless children are listed before its child windows, which are then
        // walked recursively.
        GraphicChildren(control, at, lines);
        Walk(root, child, at, lines);
    }
}

}  // namespace

std::vector<std::string> SnapshotControls(HWND root) {
    std::vector<std::string> lines;
    // The root itself gets no line: its windowless controls come first, then every descendant
    // window.
    GraphicChildren(classlib::TControl::FromHandle(root), "", lines);
    Walk(root, root, "", lines);
    return lines;
}

std::string DescribeSnapshotChanges(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    std::string out;
    int shown = 0;
    const size_t rows = std::max(expected.size(), actual.size());
    // Lines are compared at equal positions, so one extra line shifts everything after it and
    // shows as many changes. At most 40 differing positions are shown.
    for (size_t i = 0; i < rows && shown < 40; ++i) {
        const std::string* e = i < expected.size() ? &expected[i] : nullptr;
        const std::string* a = i < actual.size() ? &actual[i] : nullptr;
        if (e && a && *e == *a) continue;
        out += "expected: " + (e ? *e : std::string("(none)")) + "\n  actual: " + (a ? *a : std::string("(none)")) +
               "\n";
        ++shown;
    }
    // A count line is added whenever the lengths differ, even when the first 40 shown rows already
    // reveal it.
    if (expected.size() != actual.size())
        out += std::to_string(expected.size()) + " controls expected, " + std::to_string(actual.size()) + " found\n";
    return out;
}

}  // namespace testsupport
