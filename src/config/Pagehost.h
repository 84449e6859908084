#pragma once
// IPageHost: what a page of the settings window may ask of the window that holds it.
// Pages know the window only through this, never through its class, so that no page
// depends on the window or on another page; what one page needs of another goes
// through here too, and the window answers from the copies of the files alone, every
// made page's options stored into them first.
#include <string>
#include <vector>

#include "Settingsfiles.h"

class CCommandObject;
class TSettingsPage;

namespace classlib {
class TBitBtn;
class TComboBox;
class TDeferredCalls;
class TFontDialog;
class TForm;
class TListView;
class TObject;
}  // namespace classlib

class IPageHost {
public:
    // The copies of the files the pages edit.
    virtual TSettingsFiles& SettingsFiles() = 0;
    // Off while the first load runs (a page's fill then reports nothing).
    virtual bool IsReady() const = 0;
    // The window itself (a parent for boxes, its hint switch).
    virtual classlib::TForm& Window() = 0;
    // Work run after the message being handled.
    virtual classlib::TDeferredCalls& Deferred() = 0;
    // The window's one font dialog.
    virtual classlib::TFontDialog& WindowFontDialog() = 0;

    // Runs a one-command list through a launcher form in this process.
    virtual void RunLauncherCommand(const CCommandObject& command) = 0;
    // An information box, then the button's caption flashes red three times.
    virtual void ShowHintAndFlash(classlib::TBitBtn* button, const std::string& text) = 0;
    // The please-select-first hint; the first three calls of a run show nothing.
    virtual void ShowSelectionHint(const std::string& text) = 0;
    // Fills the combo with the names (without extension) of the files of one
    // extension in the folder, "(None)" first when asked, selects name (or the first
    // item) and runs the combo's change handler once with no sender. With
    // withFolders, folders named so are listed too; with listed, those names stand
    // for the folder's (as a listing of it gave them), which is not read again.
    virtual void FillComboWithFiles(classlib::TComboBox* combo, const std::string& ext, const std::string& name,
                                    bool addNone, const std::string& folder, bool withFolders = false,
                                    const std::vector<std::string>* listed = nullptr) = 0;

    // The record list's rows in the window's alternating colours (its custom drawing).
    virtual void ColourRows(classlib::TListView* view) = 0;

    // --- Between pages (answered from the copies, every made page stored first).

    // The Proverbs page's two tabs, and the Calendar page's position buttons.
    // The position hint: the proverb's and the calendar's places are the same while
    // both the proverb and the calendar are drawn on the wallpaper. Raised by the
    // eighteen position buttons' clicks only; it changes nothing.
    virtual void PvbAndCalPositionConfilictCheck(classlib::TObject* sender) = 0;
    // The proverb's look (the fonts and alignments of the text boxes on the
    // "Proverbs" tab) as it stands, into options.
    virtual void ShownProverbLook(CProverbOptions& options) = 0;
    // The Options page.
    // Windows XP and Server 2003: the Options page's desktop options stay locked.
    virtual bool DesktopOptionsAreUnavailable() const = 0;
    // The Images page's two tabs (TImagesPage, TImageOptionsPage).
    // The default image folder of the "Image Options" tab: where the first Add of a
    // run starts.
    virtual std::string DefaultImageFolderShown() = 0;
    // Reset to default on a tab of a tabbed page: the page's other tabs show their
    // part of the options again (the "Images" and "Proverbs" tabs their scheme, loaded
    // as the program's change: the list's unsaved edits go and nothing is written).
    virtual void OptionsReset(TSettingsPage& page) = 0;

protected:
    ~IPageHost() = default;
};
