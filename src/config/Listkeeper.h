#pragma once
// What the settings window's record lists share while their items change: the change
// handling held back, and the selection kept.
#include <utility>

#include "ListView.h"

namespace classlib {
class TDeferredCalls;
}

// The list's change handling held back for a while; back in any case.
class HeldChange {
public:
    explicit HeldChange(classlib::TListView* view) : view_(view), handler_(std::exchange(view->OnChange, nullptr)) {}
    ~HeldChange() {
        if (!view_->OnChange) view_->OnChange = std::move(handler_);
    }
    HeldChange(const HeldChange&) = delete;
    HeldChange& operator=(const HeldChange&) = delete;

private:
    classlib::TListView* view_;
    classlib::TLVChangeEvent handler_;
};

// The change handler's selection keeper: a selected item's index is remembered; a
// list with items but no selection gets the remembered one back (held within the
// list) once the message being handled is done. remembered lives as long as the
// process (a page's run-long state).
void KeepListSelection(classlib::TListView* view, int& remembered, classlib::TDeferredCalls& deferred);
