// The floor of the settings window's opening: a plain Windows program that makes,
// at start, child windows of the same kinds and counts as the settings window holds
// once every page is made, and shows them all. settingsopen_bench times its opening
// beside the settings window's, so that what the window does beyond making its
// controls shows. The counts are the window's own (the benchmark counts both).
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "Settingsfloor.h"

namespace {

const char kPanelClass[] = "ZelvoFloorPanel";

HWND Make(const char* cls, const std::string& text, DWORD style, DWORD exStyle, HWND parent, int x, int y, int w,
          int h) {
    return CreateWindowExA(exStyle, cls, text.c_str(), WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// A container as the class library's panels, group boxes and tab sheets are: its
// own class, clipping its children, painting its background.
LRESULT CALLBACK PanelProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(w, message, wParam, lParam);
}

LRESULT CALLBACK FormProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(w, message, wParam, lParam);
}

bool RegisterClasses(HINSTANCE instance) {
    WNDCLASSA panel{};
    panel.lpfnWndProc = PanelProc;
    panel.hInstance = instance;
    panel.hCursor = LoadCursor(nullptr, IDC_ARROW);
    panel.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    panel.lpszClassName = kPanelClass;
    WNDCLASSA form = panel;
    form.lpfnWndProc = FormProc;
    form.lpszClassName = "ZelvoFloorForm";
    return RegisterClassA(&panel) && RegisterClassA(&form);
}

// The containers in a grid over the client area; the other controls go into them in
// turn, each kind at the next free place of its container.
void MakeChildren(HWND form) {
    using namespace settingsfloor;
    const int columns = 8, rows = (kPanels + columns - 1) / columns;
    const int cellW = kClientWidth / columns, cellH = kClientHeight / rows;
    std::vector<HWND> panels;
    std::vector<int> used;
    for (int i = 0; i < kPanels; ++i) {
        panels.push_back(Make(kPanelClass, "", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, form, (i % columns) * cellW,
                              (i / columns) * cellH, cellW - 2, cellH - 2));
        used.push_back(0);
    }
    int next = 0;
    // The next container and a place of the given height in it.
    const auto place = [&](int height, HWND& parent, int& y) {
        const size_t at = static_cast<size_t>(next++ % kPanels);
        parent = panels[at];
        y = used[at] % (cellH - 8);
        used[at] += height + 2;
    };
    HWND parent = nullptr;
    int y = 0;
    std::vector<HWND> edits;
    for (int i = 0; i < kButtons; ++i) {
        place(17, parent, y);
        const DWORD kind = i % 3 == 0 ? BS_PUSHBUTTON : i % 3 == 1 ? BS_AUTOCHECKBOX : BS_AUTORADIOBUTTON;
        Make("BUTTON", "Button " + std::to_string(i), WS_TABSTOP | kind, 0, parent, 2, y, cellW - 8, 17);
    }
    for (int i = 0; i < kEdits; ++i) {
        place(21, parent, y);
        edits.push_back(Make("EDIT", std::to_string(i), WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, parent, 2, y,
                             cellW - 8, 21));
    }
    for (int i = 0; i < kComboBoxes; ++i) {
        place(21, parent, y);
        HWND combo = Make("COMBOBOX", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, parent, 2, y, cellW - 8, 200);
        for (const char* item : {"First", "Second", "Third"})
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        SendMessageA(combo, CB_SETCURSEL, 0, 0);
    }
    for (int i = 0; i < kListBoxes; ++i) {
        place(40, parent, y);
        Make("LISTBOX", "", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY, WS_EX_CLIENTEDGE, parent, 2, y, cellW - 8, 40);
    }
    for (int i = 0; i < kReportLists; ++i) {
        place(50, parent, y);
        HWND list = Make(WC_LISTVIEWA, "", WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                         WS_EX_CLIENTEDGE, parent, 2, y, cellW - 8, 50);
        SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        for (int c = 0; c < 2; ++c) {
            char caption[] = "Column";
            LVCOLUMNA column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.pszText = caption;
            column.cx = 40;
            SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
        }
    }
    for (int i = 0; i < kTabControls; ++i) {
        place(40, parent, y);
        // Wide enough for its two tabs (Wine's tabs are 54 pixels at least): tabs
        // wider than the control would bring a scrolling up-down the settings
        // window does not have.
        HWND tabs = Make(WC_TABCONTROLA, "", WS_TABSTOP | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, parent, 2, y, 120,
                         40);
        for (int t = 0; t < 2; ++t) {
            char caption[] = "Tab";
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            item.pszText = caption;
            SendMessageA(tabs, TCM_INSERTITEMA, static_cast<WPARAM>(t), reinterpret_cast<LPARAM>(&item));
        }
    }
    // The up-downs on edit boxes, as the settings window's number boxes are.
    for (int i = 0; i < kUpDowns; ++i) {
        HWND buddy = edits[static_cast<size_t>(i) % edits.size()];
        HWND updown = Make(UPDOWN_CLASSA, "", UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0,
                           GetParent(buddy), 0, 0, 16, 21);
        SendMessageA(updown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
        SendMessageA(updown, UDM_SETRANGE32, 0, 100);
    }
    for (int i = 0; i < kTrackBars; ++i) {
        place(30, parent, y);
        HWND track = Make(TRACKBAR_CLASSA, "", WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM, 0, parent, 2, y,
                          cellW - 8, 30);
        SendMessageA(track, TBM_SETRANGE, TRUE, MAKELPARAM(0, 255));
    }
    for (int i = 0; i < kMonthCalendars; ++i) {
        place(154, parent, y);
        Make(MONTHCAL_CLASSA, "", WS_TABSTOP, 0, parent, 2, y, 191, 154);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
    if (!RegisterClasses(instance)) return 1;
    RECT frame{0, 0, settingsfloor::kClientWidth, settingsfloor::kClientHeight};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    AdjustWindowRect(&frame, style, FALSE);
    HWND form = CreateWindowExA(WS_EX_CONTROLPARENT, "ZelvoFloorForm", settingsfloor::kTitle, style, CW_USEDEFAULT,
                                CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                instance, nullptr);
    if (!form) return 1;
    MakeChildren(form);
    ShowWindow(form, show);
    UpdateWindow(form);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(form, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
