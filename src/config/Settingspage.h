#pragma once
// TSettingsPage: one page (or one tab of a page) of the settings window. The window
// makes every page object at its start but a page's controls only when it is first
// turned to, as a property sheet does; until then the page's part of the copies
// stays exactly as loaded.
//
// A page's life: Load (the window's LoadAll, the copies just read) and Store (its
// SaveAll) may come before the page is made. A page that is made shows the copies in
// its controls at once; one not made does at Load only what belongs to the window's
// opening (the boxes about what was read), and shows the copies when it is made.
#include <vector>

#include "Boundrow.h"
#include "Pagehost.h"

namespace classlib {
class TTabSheet;
}  // namespace classlib

class TSettingsPage {
public:
    explicit TSettingsPage(IPageHost& host) : Host(host), Files(host.SettingsFiles()) {}
    virtual ~TSettingsPage() = default;
    TSettingsPage(const TSettingsPage&) = delete;
    TSettingsPage& operator=(const TSettingsPage&) = delete;

    bool Made() const { return sheet_ != nullptr; }
    classlib::TTabSheet* Sheet() const { return sheet_; }
    // Makes the controls on the sheet and shows the copies in them; once.
    void Make(classlib::TTabSheet* sheet);
    // The copies were (re)read: a made page shows them.
    void Load();
    // A made page reads its controls back into the copies; one never made leaves them.
    void Store();
    // The page has just been turned to (it is made): previews wanted only while the
    // page shows are drawn here.
    virtual void Shown() {}
    // The state a page's unit keeps for the process's life, back at its start
    // (tests); a page with such state hides this with its own.
    static void ResetRunState() {}
    // Tests: the rows of the page's binding table, each with the option member it
    // binds and (the page made) a user's change of its control.
    virtual std::vector<TBoundRow> BoundRows() const { return {}; }

protected:
    // Makes the controls, with their handlers, on the sheet.
    virtual void Create(classlib::TTabSheet* sheet) = 0;
    // The copies into the controls.
    virtual void Show() = 0;
    // The controls into the copies.
    virtual void Read() = 0;
    // Load of a page not made yet: the checks whose boxes come with the window's
    // opening. Nothing by default.
    virtual void LoadUnmade() {}

    IPageHost& Host;
    // The copies of the files, the host's.
    TSettingsFiles& Files;

private:
    classlib::TTabSheet* sheet_ = nullptr;
};
