#include "Listkeeper.h"

#include <algorithm>

#include "Deferred.h"

void KeepListSelection(classlib::TListView* view, int& remembered, classlib::TDeferredCalls& deferred) {
    if (const classlib::TListItem* selected = view->Selected()) {
        remembered = selected->Index();
        return;
    }
    if (view->Items().Count() == 0) return;
    // Not inside the notification: a selection moving on passes through none, and a
    // deleted item is told of while it is still there.
    deferred.Post([view, &remembered] {
        const int count = view->Items().Count();
        if (view->Selected() || count == 0) return;
        view->Items()[std::max(0, std::min(remembered, count - 1))]->SetSelected(true);
    });
}
