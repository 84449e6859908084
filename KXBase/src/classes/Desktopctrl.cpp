/*
 * Finds the desktop's program-manager window, its shell view and the icon list view once, then
 * drives them with window calls and list-view messages. GetInstance keeps the object only when all
 * three handles were found, so the other methods use them without checking.
 */
#include "Desktopctrl.h"

#include <commctrl.h>

#include "Keptinstance.h"

namespace kx {
namespace win {

CDesktopCtrl* CDesktopCtrl::GetInstance() {
    return KeptInstance<CDesktopCtrl>([] {
        std::unique_ptr<CDesktopCtrl> made(new CDesktopCtrl());
        return made->FindDesktopWindows() ? std::move(made) : nullptr;
    });
}

bool CDesktopCtrl::FindDesktopWindows() {
    // An empty window name, not a null one: only untitled children match.
    progman_ = FindWindowA("Progman", "Program Manager");
    // Each search runs only when its parent was found, so a missing link leaves the later handles
    // null and the result false.
    if (progman_) shellView_ = FindWindowExA(progman_, nullptr, "SHELLDLL_DefView", "");
    if (shellView_) listView_ = FindWindowExA(shellView_, nullptr, "SysListView32", "");
    return progman_ && shellView_ && listView_;
}

void CDesktopCtrl::ShowProgman(bool show) { ShowWindow(progman_, show ? SW_SHOW : SW_HIDE); }

void CDesktopCtrl::ShowIcons(bool show) { ShowWindow(listView_, show ? SW_SHOW : SW_HIDE); }

void CDesktopCtrl::SetIconTextColor(classlib::TColor color) {
    SendMessageA(listView_, LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(static_cast<COLORREF>(color)));
    RedrawIcons();
}

void CDesktopCtrl::SetIconTextBkColor(classlib::TColor color) {
    SendMessageA(listView_, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(static_cast<COLORREF>(color)));
    RedrawIcons();
}

void CDesktopCtrl::SetIconTextTransparent(bool transparent) {
    // CLR_NONE as the text background lets the desktop show through behind each icon label.
    const COLORREF color = transparent ? CLR_NONE : GetSysColor(COLOR_BACKGROUND);
    SendMessageA(listView_, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(color));
    RedrawIcons();
}

void CDesktopCtrl::RedrawIcons() {
    // A colour change shows only once the items repaint, so every item is redrawn and UpdateWindow
    // paints at once instead of waiting for the next paint message.
    const LRESULT count = SendMessageA(listView_, LVM_GETITEMCOUNT, 0, 0);
    SendMessageA(listView_, LVM_REDRAWITEMS, 0, count);
    UpdateWindow(listView_);
}

}  // namespace win
}  // namespace kx
