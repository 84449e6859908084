// A window class of our own takes the look it is registered with, its windows reach
// their target; a window or class that cannot be made says why.
#include "ObjectWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "Exceptions.h"

using classlib::ObjectWindow;
using classlib::TWindowClassLook;

namespace {

class CountingTarget : public classlib::MessageTarget {
public:
    explicit CountingTarget(ObjectWindow& window) : window_(window) {}
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        ++Messages;
        return window_.Default(message, wParam, lParam);
    }
    int Messages = 0;

private:
    ObjectWindow& window_;
};

}  // namespace

TEST(ObjectWindow, ClassLooksAndTheReasonOfAWindowNotMade) {
    TWindowClassLook black;
    black.Style = CS_HREDRAW | CS_VREDRAW;
    black.Background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    black.ArrowCursor = false;
    const struct {
        const char* name;
        TWindowClassLook look;
        bool cursor;
    } cases[] = {
        {"ZelvoTestPlainClass", TWindowClassLook(), true},  // double clicks, no brush, the arrow
        {"ZelvoTestBlackClass", black, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        classlib::RegisterWindowClass(c.name, c.look);
        classlib::RegisterWindowClass(c.name);  // once per name: the first look holds
        ObjectWindow window;
        CountingTarget target(window);
        window.Create(target, c.name, "", WS_POPUP, 0, 0, 0, 20, 10, nullptr, nullptr);
        const HWND handle = window.Handle();
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(ObjectWindow::TargetOf(handle), &target);
        EXPECT_GT(target.Messages, 0);
        EXPECT_EQ(GetClassLongPtrA(handle, GCL_STYLE), static_cast<ULONG_PTR>(c.look.Style));
        EXPECT_EQ(GetClassLongPtrA(handle, GCLP_HBRBACKGROUND), reinterpret_cast<ULONG_PTR>(c.look.Background));
        EXPECT_EQ(GetClassLongPtrA(handle, GCLP_HCURSOR) != 0, c.cursor);

        // A child of a window that is gone: the system's reason follows the class.
        HWND gone = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        DestroyWindow(gone);
        const std::string prefix = std::string("Error creating window ") + c.name + ": ";
        try {
            window.Create(target, c.name, "", WS_CHILD, 0, 0, 0, 20, 10, gone, nullptr);
            ADD_FAILURE() << "made under a window that is gone";
        } catch (const classlib::EOutOfResources& e) {
            EXPECT_EQ(e.Message().compare(0, prefix.size(), prefix), 0) << e.Message();
            EXPECT_GT(e.Message().size(), prefix.size()) << e.Message();
        }
        EXPECT_EQ(window.Handle(), nullptr);
    }
}
