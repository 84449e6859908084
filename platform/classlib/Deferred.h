#pragma once
// TDeferredCalls: work that must not run inside the message now being handled (a
// box opened from a list's notification, an item deleted while the list tells of
// it) runs after it, from a message posted to a window of its own, in the order
// posted. Work still waiting when the object goes is dropped with it.
#include <deque>
#include <functional>

#include "Component.h"
#include "ObjectWindow.h"

namespace classlib {

class TDeferredCalls : public TComponent, private MessageTarget {
public:
    explicit TDeferredCalls(TComponent* owner);

    void Post(std::function<void()> work);
    int Pending() const { return static_cast<int>(queue_.size()); }

private:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    ObjectWindow window_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace classlib
