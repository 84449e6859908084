#pragma once
// TSettingsPage: one page (or one tab of a page) of the settings window. The window
// makes every page object at its start but a page's controls only when it is first
// turned to, as a property sheet does.
//
// The copies of the files (TSettingsFiles) are the one store of the pending edits:
// every page and every question between pages reads them. A page's part of them is
// always what the page stores: at the window's load a made page shows the copies and
// reads them back, and a page not made brings them to what it would store through
// its binding table's rules, without controls (LoadUnmade); a made page shows later
// edits in its controls and reads them into the copies whenever it is asked to store
// (before every question between pages, and at a save). So the file written is the
// same whether or not a page was looked at. A page's record list is the working copy
// of its set until a save or a scheme action stores it (StoreList).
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
    // The copies were just read: a made page shows them and stores them back; one not
    // made brings its part of them to what it would store.
    void Load();
    // A made page reads its controls into the copies (not while it shows them).
    void Store();
    // A made page's record list into its set (a save).
    void StoreList();
    // The page has just been turned to (it is made): previews wanted only while the
    // page shows are drawn here.
    virtual void Shown() {}
    // Reset to default on another tab of the same page reset the options this page
    // shows part of: it shows its part again (or, not made, takes it).
    virtual void OptionsReset() {}
    // The window found the desktop options unavailable after its load: a page that
    // shows them takes the lock.
    virtual void DesktopOptionsLocked() {}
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
    // The controls into the copies (the options; the list stays the working copy).
    virtual void Read() = 0;
    // The page's record list into its set.
    virtual void ReadList() {}
    // Load of a page not made: its part of the copies brought to what it would store
    // (its binding table's rules, its scheme box's choice), and what its load does
    // beyond its controls (the window's hint switch, the scheme's boxes).
    virtual void LoadUnmade() {}

    // While it lives, the page is being filled: it stores nothing (its controls are
    // half filled, and a fill lets messages through, which may ask a question between
    // pages). The window's loads hold one; so does a page's Reset to default.
    class TFilling {
    public:
        explicit TFilling(TSettingsPage& page) : flag_(page.storeHeld_), was_(page.storeHeld_) { flag_ = true; }
        ~TFilling() { flag_ = was_; }
        TFilling(const TFilling&) = delete;
        TFilling& operator=(const TFilling&) = delete;

    private:
        bool& flag_;
        bool was_;
    };

    IPageHost& Host;
    // The copies of the files, the host's.
    TSettingsFiles& Files;

private:
    classlib::TTabSheet* sheet_ = nullptr;
    bool storeHeld_ = false;
};
