/*
 * Tests window helpers against real windows built from form, panel, edit and button controls. They
 * cover depth-first search of child windows by class name, mapping a handle back to its control
 * object only within this process, finding the deepest visible window at a point, inverting focus
 * rectangles, and reading captions and class names. DebugOutputCatcher collects the
 * OutputDebugStringA traces that the search is expected to write. It does so through a vectored
 * exception handler whose static pointer leads to the one live catcher's list. Drawing is checked
 * on a DIB section whose pixels are read directly after GdiFlush.
 */
#include "Xwindows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Application.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Handles.h"
#include "Processes.h"
#include "Seams.h"
#include "StdCtrls.h"
#include "Strings.h"

using namespace classlib;

namespace {

// What this process sends to a debugger while it lives: OutputDebugStringA raises
// an exception that a vectored handler sees first, debugger or not.
class DebugOutputCatcher {
public:
    // The handler is registered first in the chain (argument 1). caught_ is static because the
    // callback gets no context, so only one catcher may live at a time.
    DebugOutputCatcher() : handler_(AddVectoredExceptionHandler(1, &Catch)) { caught_ = &texts_; }
    ~DebugOutputCatcher() {
        // The handler is removed before the pointer is cleared, so no later debug output reaches
        // this object's list.
        RemoveVectoredExceptionHandler(handler_);
        caught_ = nullptr;
    }
    DebugOutputCatcher(const DebugOutputCatcher&) = delete;
    DebugOutputCatcher& operator=(const DebugOutputCatcher&) = delete;
    const std::vector<std::string>& Texts() const { return texts_; }

private:
    // For DBG_PRINTEXCEPTION_C, the second parameter points at the ANSI text. Returning
    // EXCEPTION_CONTINUE_SEARCH lets the exception go on to its normal handling, so
    // OutputDebugStringA still completes.
    static LONG CALLBACK Catch(EXCEPTION_POINTERS* info) {
        const EXCEPTION_RECORD& r = *info->ExceptionRecord;
        if (caught_ && r.ExceptionCode == DBG_PRINTEXCEPTION_C && r.NumberParameters >= 2)
            caught_->push_back(reinterpret_cast<const char*>(r.ExceptionInformation[1]));
        return EXCEPTION_CONTINUE_SEARCH;
    }
    static std::vector<std::string>* caught_;
    std::vector<std::string> texts_;
    PVOID handler_;
};
std::vector<std::string>* DebugOutputCatcher::caught_ = nullptr;

// Lower-case hex without leading zeros, the form in which the traces are expected to print
// handles.
std::string Hex(HWND window) { return Format("%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(window))); }

}  // namespace

TEST(Xwindows, SearchChildByClassNameGoesDepthFirstIgnoringCase) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* first = new TPanel(form.get());
    auto* second = new TPanel(form.get());
    auto* inFirst = new TEdit(first);  // window class "Edit"
    new TEdit(form.get());             // the form's own, after the panels
    auto* inSecond = new TButton(second);

    // Started after the windows exist, so the recorded traces come from the searches below.
    DebugOutputCatcher traces;
    // Class names match without regard to case; a TPanel's window class is "TPanel". The form's
    // own Edit, created after the panels, loses to the one inside the first panel, because a
    // child's subtree is searched before the next sibling.
    const struct {
        const char* name;
        HWND found;
    } cases[] = {
        {"edit", inFirst->Handle()},  // inside the first panel, before the form's own later box
        {"EDIT", inFirst->Handle()},
        {"tpanel", first->Handle()},
        {"Button", inSecond->Handle()},
        {"ListBox", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(c.found, SearchChildByClassName(form->Handle(), c.name)) << c.name;
    // A search can also start below the form, from any parent window.
    EXPECT_EQ(inSecond->Handle(), SearchChildByClassName(second->Handle(), "button"));

    ASSERT_FALSE(traces.Texts().empty());
    // The first trace names the class of the window where the search starts, ended by CRLF.
    EXPECT_EQ("SearchChild: " + GetWindowClassName(form->Handle()) + "\r\n", traces.Texts().front());
    std::string all;
    for (const std::string& t : traces.Texts()) all += t;
    // The traces are joined so that these checks find the visit to the first panel and the final
    // match wherever they fall.
    EXPECT_NE(std::string::npos, all.find("EnumChildWindowProc: " + Hex(first->Handle()) + " TPanel\r\n"));
    EXPECT_NE(std::string::npos, all.find("Found ResultWnd window: " + Hex(inFirst->Handle()) + "\r\n"));
}

TEST(Xwindows, FindControlFindsOnlyControlsOfThisProcess) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* edit = new TEdit(form.get());
    // The one-argument form finds the form in this process.
    EXPECT_EQ(form.get(), FindControl(form->Handle()));
    EXPECT_EQ(edit, FindControl(edit->Handle(), GetCurrentProcessId()));
    EXPECT_TRUE(IsVclHandle(edit->Handle()));
    EXPECT_EQ(nullptr, FindControl(nullptr));
    // The desktop window has no control object.
    EXPECT_EQ(nullptr, FindControl(GetDesktopWindow()));

    // InstanceHolder keeps a window in another process; that process's id goes into other.
    testsupport::InstanceHolder holder("ZelvoXwindowsFindControl", testsupport::UniqueTitle("Xwindows holder"));
    ASSERT_TRUE(holder.Ready());
    HWND foreign = holder.Window();
    DWORD other = 0;
    GetWindowThreadProcessId(foreign, &other);
    // The foreign window carries what our form's window carries, addresses of ours.
    struct Copy {
        HWND to;
        int copied;
    } copy{foreign, 0};
    // Copies every string-named property of our form onto the foreign window. Atom-named ones
    // (IS_INTRESOURCE) are skipped because their name is no string pointer. copied counts only
    // those that read back equal.
    EnumPropsExA(
        form->Handle(),
        [](HWND, LPSTR name, HANDLE data, ULONG_PTR param) -> BOOL {
            auto& c = *reinterpret_cast<Copy*>(param);
            if (!IS_INTRESOURCE(name) && SetPropA(c.to, name, data) && GetPropA(c.to, name) == data) ++c.copied;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&copy));
    // At least one property must land, or the checks below would prove nothing.
    ASSERT_GT(copy.copied, 0);
    // Even carrying our properties, the foreign window is refused whether the process id given is
    // 0, its own or ours, so matching properties alone never make a window ours.
    for (DWORD process : {DWORD{0}, other, GetCurrentProcessId()}) {
        EXPECT_EQ(nullptr, FindControl(foreign, process)) << process;
        EXPECT_FALSE(IsVclHandle(foreign, process)) << process;
    }
    // Our window asked for as another process's.
    EXPECT_EQ(nullptr, FindControl(form->Handle(), other));
}

TEST(Xwindows, FindTopmostWindowTakesTheDeepestVisibleWindowButNotTheMainForm) {
    testsupport::ScopedApplication app;
    // CreateForm makes this the application's main form.
    TForm* form = Application->CreateForm<TForm>();  // the main form
    form->SetBounds(100, 100, 300, 200);
    form->Show();
    auto* panel = new TPanel(form);
    panel->SetBounds(10, 10, 200, 100);
    auto* button = new TButton(panel);
    button->SetBounds(20, 20, 80, 30);
    // Turns a point in a control's client area into screen coordinates, which FindTopmostWindow
    // takes.
    auto at = [](const TControl* c, int x, int y) {
        POINT p{x, y};
        ClientToScreen(c->Handle(), &p);
        return p;
    };
    // Searches go down from the given window. Starting at the form returns the form itself where
    // nothing lies above it. From the desktop, the path to the button runs through the main form,
    // so nothing is found.
    const struct {
        const char* what;
        HWND from;
        POINT point;
        HWND found;
    } cases[] = {
        {"button", form->Handle(), at(button, 5, 5), button->Handle()},
        {"button from the panel", panel->Handle(), at(button, 5, 5), button->Handle()},
        {"panel", form->Handle(), at(panel, 150, 80), panel->Handle()},
        {"form", form->Handle(), at(form, 250, 150), form->Handle()},
        {"the main form on the way", GetDesktopWindow(), at(button, 5, 5), nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(c.found, FindTopmostWindow(c.from, c.point)) << c.what;
    // A hidden window is skipped, so at a point over the hidden button the panel is the deepest
    // visible window.
    button->SetVisible(false);
    EXPECT_EQ(panel->Handle(), FindTopmostWindow(form->Handle(), at(panel, 25, 25)));
}

TEST(Xwindows, MyDrawFocusRectDrawsCountPlusOneNestedDottedRectangles) {
    constexpr int kWidth = 40, kHeight = 30;
    const RECT rect{5, 4, 35, 26};
    for (int count : {0, 2}) {
        SCOPED_TRACE(count);
        BITMAPINFO info{};
        // A top-down (negative height) 32-bit DIB, so pixel (x, y) sits at index y * kWidth + x of
        // bits.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        GdiObject<HBITMAP> bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        ASSERT_TRUE(bitmap);
        auto* pixels = static_cast<uint32_t*>(bits);
        // A white background; a changed pixel is any whose RGB is no longer white.
        std::fill(pixels, pixels + kWidth * kHeight, 0xFFFFFFu);
        MemoryDc dc(CreateCompatibleDC(nullptr));
        SelectedObject selected(dc.get(), bitmap.get());
        auto changed = [&](int x, int y) {
            // GDI may batch drawing, so it is flushed before the bits are read directly.
            GdiFlush();
            return (pixels[y * kWidth + x] & 0xFFFFFFu) != 0xFFFFFFu;
        };

        MyDrawFocusRect(dc.get(), rect, count);
        // count 0 draws one ring and count 2 draws three, each one pixel inside the last: ring 2
        // of {5, 4, 35, 26} is {7, 6, 33, 24}.
        for (int ring = 0; ring <= count; ++ring) {
            const RECT r{rect.left + ring, rect.top + ring, rect.right - ring, rect.bottom - ring};
            int top = 0, bottom = 0, left = 0, right = 0;
            for (int x = r.left; x < r.right; ++x) top += changed(x, r.top), bottom += changed(x, r.bottom - 1);
            for (int y = r.top; y < r.bottom; ++y) left += changed(r.left, y), right += changed(r.right - 1, y);
            // Dotted: every other pixel or so along each edge.
            const int across = r.right - r.left, down = r.bottom - r.top;
            // At least a third of each edge changes; for ring 0 that is 30 / 3 = 10 pixels of the
            // top row and 22 / 3 = 7 of the left column. The top must not change in every pixel,
            // or it would be solid.
            for (int edge : {top, bottom}) EXPECT_GE(edge, across / 3) << "ring " << ring;
            for (int edge : {left, right}) EXPECT_GE(edge, down / 3) << "ring " << ring;
            EXPECT_LT(top, across) << "ring " << ring;
        }
        // Nothing inside the innermost ring nor outside the rectangle.
        int stray = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // inside lies strictly within the innermost ring: past left + count and top +
                // count, and before right - 1 - count and bottom - 1 - count.
                const bool inside = x > rect.left + count && x < rect.right - 1 - count && y > rect.top + count &&
                                    y < rect.bottom - 1 - count;
                const bool outside = x < rect.left || x >= rect.right || y < rect.top || y >= rect.bottom;
                if ((inside || outside) && changed(x, y)) ++stray;
            }
        EXPECT_EQ(0, stray);
        // A focus rectangle inverts: the same again leaves the picture as it was.
        MyDrawFocusRect(dc.get(), rect, count);
        int left = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) left += changed(x, y);
        EXPECT_EQ(0, left);
    }
}

// The whole window, title and frame too: its outermost pixels change, and come back.
TEST(Xwindows, DrawWindowFocusRectFramesTheWholeWindow) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->SetBounds(100, 100, 200, 120);
    form->Show();
    form->Repaint();
    auto outline = [&] {
        // WholeWindow gives a DC over the window with its title and frame, so (0, 0) is the
        // window's outer corner.
        const WindowDc dc(form->Handle(), WindowDc::WholeWindow{});
        std::vector<COLORREF> pixels;
        // Samples the window's top row and left column.
        for (int x = 0; x < form->Width(); ++x) pixels.push_back(GetPixel(dc.get(), x, 0));
        for (int y = 0; y < form->Height(); ++y) pixels.push_back(GetPixel(dc.get(), 0, y));
        return pixels;
    };
    const std::vector<COLORREF> before = outline();
    DrawWindowFocusRect(form->Handle(), 0);
    const std::vector<COLORREF> drawn = outline();
    int changed = 0;
    for (size_t i = 0; i < before.size(); ++i) changed += before[i] != drawn[i];
    // At least a third of those sampled pixels must differ after one drawing.
    EXPECT_GE(changed, static_cast<int>(before.size()) / 3);
    DrawWindowFocusRect(form->Handle(), 0);
    EXPECT_EQ(before, outline());
}

TEST(Xwindows, CaptionAndClassNameStopAt255Characters) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->SetCaption("Zelvo caption");
    EXPECT_EQ("Zelvo caption", GetWindowCaption(form->Handle()));
    form->SetCaption(std::string(300, 'x'));
    // A 300-character caption comes back as its first 255 characters.
    EXPECT_EQ(std::string(255, 'x'), GetWindowCaption(form->Handle()));
    EXPECT_EQ("Edit", GetWindowClassName((new TEdit(form.get()))->Handle()));
    // A null handle gives empty strings.
    EXPECT_EQ("", GetWindowCaption(nullptr));
    EXPECT_EQ("", GetWindowClassName(nullptr));
}
