#pragma once
// CSchemeController: the scheme box of a list page and its actions, one
// implementation for the image and the proverb schemes. The page gives its box, its
// folder and extension, its set and its own steps (empty the set, fill the list from
// the set, store the list into the set), the run-long name of the scheme shown and
// its touched flag; the controller switches, creates, saves and deletes the scheme
// files through the window's file guard.
//
// Beyond the plain actions: the scheme folder is made before a scheme file is
// written; a scheme file that cannot be written or deleted gives an error box with
// its path and leaves the box on the scheme shown, with its list; a scheme file that
// does not load (a folder in its place too) gives its path and error (no beep) and an
// empty set and list, so that its old records never reach another scheme's file; a
// list that left entries of its file out has the file noted, so that the next write
// keeps the old one as "<file>.bak"; New on a list that belongs to no scheme yet
// gives that list to the new scheme; every typed name passes the scheme-name check.
#include <functional>
#include <string>

#include "Folderbox.h"
#include "Prjenv.h"

class AXMLSerializable;
class IPageHost;

namespace classlib {
class TComboBox;
class TObject;
}  // namespace classlib

struct CSchemePage {
    classlib::TComboBox* Combo = nullptr;
    std::string Folder;  // ends in "\"
    std::string Ext;     // ".ims"
    // A scheme's file by its name (CPrjEnv's, for the page's kind of scheme).
    std::string (CPrjEnv::*File)(const std::string& name) const = nullptr;
    std::string Noun;    // "image": the texts name "image scheme"
    // New refuses "(None)" as a name (Save as takes it).
    bool RefuseNoneOnNew = false;
    AXMLSerializable* Set = nullptr;
    std::function<void()> ClearSet, StoreList;
    // Fills the list from the set; the number of the set's records the list left out.
    std::function<int()> FillList;
    // Whether the user changed the list since its scheme loaded (the guard writes a
    // file that did not load only then); cleared by every load.
    bool* Touched = nullptr;
    // The scheme the list came from, kept by the page for the process's life.
    std::string* Previous = nullptr;
};

class CSchemeController {
public:
    // page.Combo may be nullptr for a page whose controls are not made yet: then only
    // FillUnmade and Open serve, until the box is attached.
    CSchemeController(IPageHost& host, CSchemePage page);
    // The page's box, made.
    void Attach(classlib::TComboBox* combo) { page_.Combo = combo; }

    // The scheme change: with a sender (the user's) the list goes into the file of
    // the scheme left before the chosen one loads; without one it only loads. False
    // when the scheme left could not be saved (the box then shows it again).
    bool Change(classlib::TObject* sender);
    // Fills the box from the folder selecting name (the first when absent); the
    // change then runs as the program's: the scheme selected loads, the list's
    // unsaved edits go and nothing is written (the options' load and their Reset to
    // default).
    void Fill(const std::string& name);
    // The fill at the window's opening: the set holds the file of the scheme name as
    // the window's read of every file left it (a failure noted by the guard), so the
    // change takes it as read, with its error box, rather than reading it again. With
    // no box, as FillUnmade.
    void Open(const std::string& name);
    // Fill for a page not made yet: the entry the box would select, then the change
    // the box would run, the set standing for the list; the names the box would hold
    // are kept for its first fill.
    void FillUnmade(const std::string& name);
    // Fill for a page made after its scheme was opened without a box: the box takes
    // the names that fill saw, and the scheme the set holds is not read again, its
    // list is filled from the set; as if the box had been made at the opening.
    void FillFromSet(const std::string& name);

    // New: asks the name; an existing one (any letter case) is switched to; else the
    // list is saved, the new empty scheme written and shown (a list of no scheme
    // becomes the new scheme's). The new name, or "".
    std::string New();
    // Save as: asks the name (and whether to overwrite), writes the list there and
    // shows it.
    void SaveAs();
    // Delete: asks first when the list has items, deletes the file and shows the
    // scheme before it (the first when none).
    void Delete(bool listHasItems);

    std::string FileOf(const std::string& name) const { return (CPrjEnv::GetInstance().*page_.File)(name); }

private:
    // The input box until the name passes (trimmed, a plain file name, not "(None)"
    // when refused); false on Cancel.
    bool AskName(const std::string& title, bool refuseNone, std::string& name) const;
    // The set into a scheme's file through the guard; false after the error box.
    bool Save(const std::string& name, bool touched);
    void Load(const std::string& name);
    // Fills the list from the set loaded from the scheme's file (none for "").
    void FillListFrom(const std::string& name);
    void ShowScheme(const std::string& name) const;
    // The change to next (none: the box is empty); with saveLeft the list goes into
    // the file of the scheme left first. False when that save failed.
    bool Select(bool none, const std::string& next, bool saveLeft);
    // The entry the box would select for name, the folder listed now ("" with none
    // set when it would be empty).
    std::string WouldSelect(const std::string& name, bool& none);

    IPageHost& host_;
    CSchemePage page_;
    // The box's names: a folder that was changed while the page was not made shows,
    // when it is made, what the page's opening saw.
    TFolderBox names_;
    // The scheme file the opening read already (Open), taken by the next load of it.
    std::string readAlready_;
};
