#include "Listkeeper.h"

#include <algorithm>

#include "Deferred.h"
#include "Dialogs.h"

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

bool RemoveSelectedListItem(classlib::TListView* view, bool& reminderShown, const std::string& question) {
    classlib::TListItem* selected = view->Selected();
    if (!selected) return false;
    if (!reminderShown) {
        reminderShown = true;
        MessageBeep(MB_ICONQUESTION);
        if (classlib::MessageDlg(question, classlib::mtWarning, {classlib::mbYes, classlib::mbCancel}, 0) !=
            classlib::mrYes)
            return false;
    }
    HeldChange held(view);
    const int index = selected->Index();
    view->Items().Delete(index);
    const int count = view->Items().Count();
    if (count > 0) view->Items()[std::min(index, count - 1)]->SetSelected(true);
    return true;
}

void DeselectOthers(classlib::TListView* view, const classlib::TListItem* item) {
    // Only the selected ones are asked: a long list is not walked per selection.
    for (classlib::TListItem* other : view->SelectedItems())
        if (other != item) other->SetSelected(false);
}
