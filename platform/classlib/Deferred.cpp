/*
 * Runs queued work after the message now being handled. Post adds the work to a deque and posts
 * one private message to a message-only window. Each such message runs the oldest queued item, so
 * items run in the order they were posted.
 */
#include "Deferred.h"

#include <utility>

#include "Exceptions.h"

namespace classlib {

namespace {
const char kClass[] = "TDeferredCalls";
// The message is in the WM_APP range, which is private to this program, so it cannot clash with
// system messages.
constexpr UINT CM_RUNDEFERRED = WM_APP + 0x3F10;
}  // namespace

TDeferredCalls::TDeferredCalls(TComponent* owner) : TComponent(owner) {
    RegisterWindowClass(kClass);
    window_.Create(*this, kClass, "", 0, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr);
}

void TDeferredCalls::Post(std::function<void()> work) {
    queue_.push_back(std::move(work));
    if (!PostMessageA(window_.Handle(), CM_RUNDEFERRED, 0, 0)) {
        // A failed post leaves no message for this item, so it is removed here rather than run
        // later by another item's message.
        queue_.pop_back();
        throw EOutOfResources("Cannot post a message to run later");
    }
}

LRESULT TDeferredCalls::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != CM_RUNDEFERRED) return window_.Default(message, wParam, lParam);
    // One message a piece of work; taken off first, so that it may post again.
    if (queue_.empty()) return 0;
    std::function<void()> work = std::move(queue_.front());
    queue_.pop_front();
    if (work) work();
    return 0;
}

}  // namespace classlib
