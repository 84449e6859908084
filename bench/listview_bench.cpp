// The class library's list view at size, in process: what filling, sorting,
// painting and emptying a report view of N image entries costs, beside the other
// steps each entry of the settings window's image list takes (the file's check, its
// full name, its sort key and its column texts), to tell whether the control is
// the cost of a long list.
//   listview_bench [--sizes 1000,10000,100000] [--folder DIR]
// DIR holds pictures p0.bmp ... (settingslists_bench's bench\pics\) for the file
// checks; without it the names are made up and the file check finds none.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Files.h"
#include "Forms.h"
#include "ListView.h"
#include "Strings.h"

namespace {

// Milliseconds since the steady clock's epoch, as a double; only the difference between two
// readings means anything.
double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The time includes everything run does, so stages that end with Settle count the painting and
// message handling they cause.
double Timed(const std::function<void()>& run) {
    const double start = Now();
    run();
    return Now() - start;
}

// Everything the window's thread was told is done, painting included.
void Settle(HWND window) {
    // UpdateWindow paints any pending update region at once; the loop then drains every queued
    // message of this thread, so posted work finishes before the timer stops.
    UpdateWindow(window);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

struct Entry {
    std::string name, caption, ext, dir;
};

// A linear congruential generator seeded with 7 picks each name's number in [0, count), and the
// index i is appended, so names are unique but come in shuffled order, which gives the caption
// sort real work.
std::vector<Entry> Entries(int count, const std::string& folder) {
    std::vector<Entry> entries;
    unsigned seed = 7;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        Entry e;
        e.name = folder + "p" + std::to_string((seed >> 8) % static_cast<unsigned>(count)) + "_" + std::to_string(i) +
                 ".bmp";
        e.caption = classlib::ChangeFileExt(classlib::ExtractFileName(e.name), "");
        e.ext = "BMP";
        e.dir = classlib::ExtractFileDir(e.name);
        entries.push_back(std::move(e));
    }
    return entries;
}

void Run(int count, const std::string& folder) {
    // Without --folder the entries live under a made-up folder.
    const std::vector<Entry> entries = Entries(count, folder.empty() ? "C:\\Pictures\\Holidays\\" : folder);
    std::printf("%7d entries:", count);

    // The steps beside the control, per entry.
    int found = 0;
    // With a folder it checks p0.bmp up to p<count-1>.bmp there rather than the entries' own
    // names; found counts the hits.
    const double exists = Timed([&] {
        for (int i = 0; i < count; ++i)
            if (classlib::FileExists(folder.empty() ? entries[static_cast<size_t>(i)].name
                                                    : folder + "p" + std::to_string(i) + ".bmp"))
                ++found;
    });
    const double expand = Timed([&] {
        for (const Entry& e : entries) classlib::ExpandFileName(e.name);
    });
    const double keys = Timed([&] {
        for (const Entry& e : entries) classlib::AnsiCompareTextKey(e.name);
    });
    const double texts = Timed([&] {
        for (const Entry& e : entries) {
            classlib::ChangeFileExt(classlib::ExtractFileName(e.name), "");
            // substr(1) drops the leading dot of the extension, which every name here has, since
            // each ends in .bmp.
            classlib::AnsiUpperCase(classlib::ExtractFileExt(e.name).substr(1));
            classlib::ExtractFileDir(e.name);
        }
    });
    std::printf(" exists=%.0f (%d found) expand=%.0f key=%.0f texts=%.0f", exists, found, expand, keys, texts);

    classlib::TForm form(nullptr);
    form.SetBounds(0, 0, 420, 360);
    auto* view = new classlib::TListView(&form);
    view->SetBounds(8, 8, 352, 270);
    view->SetMinColumnWidth(20);
    view->AddColumn("Image", -1);
    view->AddColumn("Type", 40);
    view->AddColumn("Folder", 140);
    // Compares captions without regard to case; the sort stage relies on this comparison.
    view->OnCompare = [](classlib::TObject*, classlib::TListItem* a, classlib::TListItem* b, int, int& compare) {
        compare = classlib::AnsiCompareText(a->Caption(), b->Caption());
    };
    form.Show();
    // Settling after Show keeps the window's creation and first paint out of the fill time.
    Settle(form.Handle());

    // The class library's view as the manager fills it: one insert and two texts.
    const double fill = Timed([&] {
        {
            // The inner braces end the update before Settle, so whatever its end sets off is
            // drained and counted inside fill.
            classlib::TListItemsUpdate update(view->Items());
            for (const Entry& e : entries) view->Items().Add(e.caption, {e.ext, e.dir}, nullptr, 0);
        }
        Settle(form.Handle());
    });
    const double select = Timed([&] {
        // count is at least 1, because main calls Run only for sizes above zero.
        view->Items()[count - 1]->SetSelected(true);
        Settle(form.Handle());
    });
    const double sort = Timed([&] {
        view->CustomSort(0);
        Settle(form.Handle());
    });
    const double clear = Timed([&] {
        view->Items().Clear();
        Settle(form.Handle());
    });
    std::printf(" | view: fill=%.0f select_last=%.0f sort=%.0f clear=%.0f", fill, select, sort, clear);

    // The bare control: inserts of the caption only, then of callback texts.
    HWND bare = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 8, 8, 352, 270,
                                form.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    // Three untitled columns, 100 pixels wide each.
    for (int c = 0; c < 3; ++c) {
        LVCOLUMNA column{};
        column.mask = LVCF_WIDTH;
        column.cx = 100;
        SendMessageA(bare, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&column));
    }
    const auto bareFill = [&](bool callback) {
        return Timed([&] {
            // Redraw is off during the inserts; turning it back on and invalidating forces one
            // full repaint, which Settle drains inside the timing.
            SendMessageA(bare, WM_SETREDRAW, FALSE, 0);
            for (int i = 0; i < count; ++i) {
                LVITEMA item{};
                item.mask = LVIF_TEXT | LVIF_PARAM;
                item.iItem = i;
                // With the callback marker the control keeps no text and asks its parent for it
                // when it needs to paint a row.
                item.pszText = callback ? LPSTR_TEXTCALLBACKA
                                        : const_cast<char*>(entries[static_cast<size_t>(i)].caption.c_str());
                item.lParam = i;
                SendMessageA(bare, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
            }
            SendMessageA(bare, WM_SETREDRAW, TRUE, 0);
            InvalidateRect(bare, nullptr, TRUE);
            Settle(form.Handle());
        });
    };
    // The caption run, the clear and the callback run share one control in this order, so the
    // callback inserts start from an empty view.
    const double bareCaption = bareFill(false);
    const double bareClear = Timed([&] {
        SendMessageA(bare, LVM_DELETEALLITEMS, 0, 0);
        Settle(form.Handle());
    });
    const double bareCallback = bareFill(true);
    DestroyWindow(bare);
    std::printf(" | bare: insert=%.0f clear=%.0f insert_callback=%.0f", bareCaption, bareClear, bareCallback);

    // Owner data: the control holds a count only.
    HWND owner = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                                 WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, 8, 8, 352, 270, form.Handle(),
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    for (int c = 0; c < 3; ++c) {
        LVCOLUMNA column{};
        column.mask = LVCF_WIDTH;
        column.cx = 100;
        SendMessageA(owner, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&column));
    }
    const double ownerFill = Timed([&] {
        // With LVS_OWNERDATA the control stores only this count and asks for the visible rows when
        // it paints, so the time does not grow with stored text.
        SendMessageA(owner, LVM_SETITEMCOUNT, count, 0);
        Settle(form.Handle());
    });
    const double ownerClear = Timed([&] {
        SendMessageA(owner, LVM_SETITEMCOUNT, 0, 0);
        Settle(form.Handle());
    });
    DestroyWindow(owner);
    std::printf(" | owner data: count=%.0f clear=%.0f\n", ownerFill, ownerClear);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::string sizes = "1000,10000,100000", folder;
    // Arguments are read as flag and value pairs; an unknown flag skips its value, and a last lone
    // argument is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--sizes") sizes = argv[i + 1];
        else if (arg == "--folder") folder = argv[i + 1];
    }
    // A path starting with '/' gets backslashes and a Z: drive, so "/home/x/pics" becomes
    // "Z:\home\x\pics", and the next line makes it "Z:\home\x\pics\".
    if (!folder.empty() && folder[0] == '/') {
        std::replace(folder.begin(), folder.end(), '/', '\\');
        folder = "Z:" + folder;
    }
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    // Registers the list view window class that the bare and owner-data controls are created from.
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    std::printf("times in ms\n");
    size_t from = 0;
    // find gives npos after the last comma, which min clamps to the end; "500,,x" runs only 500,
    // since the empty and non-numeric pieces give 0 and are skipped.
    while (from < sizes.size()) {
        const size_t comma = std::min(sizes.find(',', from), sizes.size());
        const int n = std::atoi(sizes.substr(from, comma - from).c_str());
        if (n > 0) Run(n, folder);
        from = comma + 1;
    }
    return 0;
}
