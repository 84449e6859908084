#pragma once
// kx::win::CDesktopCtrl: the desktop's program-manager window and its icon list
// view: showing and hiding them and colouring the icon texts. A singleton that is
// kept only once all three desktop windows were found; their handles are then used
// for the rest of the program's life.
#include <windows.h>

#include "Colors.h"

namespace kx {
namespace win {

class CDesktopCtrl {
public:
    // The instance, or null while the desktop windows are not all there (the next
    // call searches again).
    static CDesktopCtrl* GetInstance();

    void ShowProgman(bool show);
    void ShowIcons(bool show);
    // Colours reach the list view as they are (red in the low byte, as COLORREF).
    void SetIconTextColor(classlib::TColor color);
    void SetIconTextBkColor(classlib::TColor color);
    // CLR_NONE when transparent, else the system's desktop colour.
    void SetIconTextTransparent(bool transparent);

    HWND ProgmanWindow() const { return progman_; }
    HWND ShellViewWindow() const { return shellView_; }
    HWND IconListView() const { return listView_; }

    virtual ~CDesktopCtrl() = default;

private:
    CDesktopCtrl() = default;
    bool FindDesktopWindows();
    void RedrawIcons();

    HWND progman_ = nullptr;
    HWND shellView_ = nullptr;
    HWND listView_ = nullptr;
};

}  // namespace win
}  // namespace kx
