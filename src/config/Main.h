#pragma once
// TMainForm: the settings window. It keeps one copy of every option file, of the
// current image and proverb schemes and of the mail accounts; its six pages edit
// these copies, and only Save & Exit and Save & Preview write them back (the scheme
// actions of the Images and Proverbs pages write their scheme files at once).
//
// The frame is in Main.cpp: page buttons, title, the tab controls of the tabbed
// pages, the bottom buttons, loading and saving everything, page switching and the
// routines the pages share through IPageHost. Each page has a unit of its own, and
// the frame names them once, in its table of pages (Main.cpp): a page object gets
// its controls when its page or tab is first turned to; the first page's first tab
// is made by LoadAll, on the copies just read.
#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <string>
#include <vector>

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Deferred.h"
#include "Dialogs.h"
#include "Forms.h"
#include "ListView.h"
#include "Settingsfiles.h"
#include "Settingspage.h"
#include "StdCtrls.h"

class CCommandObject;

class TMainForm : public classlib::TForm, public IPageHost {
public:
    explicit TMainForm(classlib::TComponent* owner);
    ~TMainForm() override;

    // --- What the window edits: the copies of the files.
    TSettingsFiles Files;
    // Off while the first load runs.
    bool Ready = false;
    // Windows XP and Server 2003 (NT 5.1, 5.2): the desktop options are locked.
    bool DesktopOptionsUnavailable = false;

    // --- The frame.
    classlib::TPanel* MainPageBtnsPanel = nullptr;
    classlib::TSpeedButton *SpeedButton1 = nullptr, *SpeedButton4 = nullptr, *SpeedButton6 = nullptr,
                           *SpeedButton5 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
    classlib::TPanel* TitlePanel = nullptr;
    classlib::TPageControl* MainPageControl = nullptr;
    classlib::TTabSheet *TabSheet_Images = nullptr, *TabSheet_Proverbs = nullptr, *TabSheet_Calendar = nullptr,
                        *TabSheet_EMailCHK = nullptr, *TabSheet_Options = nullptr, *TabSheet_About = nullptr;
    // The tab controls of the pages with tabs (Images, Proverbs, Mail).
    classlib::TPageControl *ImagesPageControl = nullptr, *ProverbsPageControl = nullptr, *EMChkPageControl = nullptr;
    classlib::TPanel* MainCtrlBtnPanel = nullptr;
    classlib::TLabel* MainCtrlProductLabel = nullptr;
    classlib::TBitBtn *CancelBtn = nullptr, *SaveAndPreviewBtn = nullptr, *SaveAndExitBtn = nullptr;
    // The window's font dialog (the Proverbs page's font buttons, the Calendar page's).
    classlib::TFontDialog* FontDialog = nullptr;

    // --- The pages.
    // One page object on each sheet: a page without tabs, or one tab of a page.
    struct TPlacedPage {
        int page, tab;                  // page 0..5 (the page buttons' order); its tab, else 0
        classlib::TTabSheet* sheet;     // where its controls go
        classlib::TPageControl* tabs;   // the tab control it is a tab of, or null
        std::unique_ptr<TSettingsPage> object;
    };
    // In the order of the table of pages: making, loading, storing and turning go
    // through them in this order.
    std::vector<TPlacedPage> Pages;
    // The page object of a kind (the first one), or null.
    template <class P>
    P* Page() const {
        for (const TPlacedPage& placed : Pages)
            if (auto* page = dynamic_cast<P*>(placed.object.get())) return page;
        return nullptr;
    }
    // The (first) page object of a sheet, or null.
    TSettingsPage* PageOn(int page, int tab = 0) const;
    // The sheet of a page (0..5, the page buttons' order) or of one of its tabs.
    classlib::TTabSheet* SheetOf(int page, int tab = 0) const;
    // Tests only: adds a page object for a sheet of the window, made when its page
    // or tab is first turned to.
    template <class P>
    P* AddPage(int page, int tab = 0) {
        auto object = std::make_unique<P>(static_cast<IPageHost&>(*this));
        P* added = object.get();
        Place(page, tab, std::move(object));
        return added;
    }
    // The page (0..5) and tab now showing: makes its page object's controls if not
    // made yet and tells it that it is shown.
    void MakeShownPage();
    // Tests only: every page made at the window's start, as before pages were made
    // on their first turn (the windows made from now on).
    static void MakePagesAtStartForTesting(bool atStart) { makePagesAtStart = atStart; }
    // Reads every file into the copies; each page brings its part of them to what it
    // stores (a made page shows them). A file that exists but does not load is noted
    // in FileGuard; missing files leave the defaults.
    void LoadAll();
    // Every made page's options into the copies (the lists stay the working copies).
    void StorePages();
    // Copies every page back and writes every file it can (making "config\" and
    // "proverbs\" when missing); returns a line for each file that could not be
    // written, with its reason (empty when all were).
    std::vector<std::string> SaveAll();
    // Runs a one-command list through a launcher form in this process.
    void RunLauncherCommand(const CCommandObject& command) override;
    // An information box, then the button's caption flashes red three times.
    void ShowHintAndFlash(classlib::TBitBtn* button, const std::string& text) override;
    // The please-select-first hint; the first three calls of a run show nothing.
    void ShowSelectionHint(const std::string& text) override;
    // Fills the combo with the names (without extension) of the files of one
    // extension in the folder, "(None)" first when asked, selects name (or the first
    // item) and runs the combo's change handler once with no sender. With
    // withFolders, folders named so are listed too (a scheme box: choosing one tells
    // of the folder in the file's place); with listed, those names stand for the
    // folder's, which is not read again.
    void FillComboWithFiles(classlib::TComboBox* combo, const std::string& ext, const std::string& name,
                            bool addNone, const std::string& folder, bool withFolders = false,
                            const std::vector<std::string>* listed = nullptr) override;

    // --- IPageHost.
    TSettingsFiles& SettingsFiles() override { return Files; }
    bool IsReady() const override { return Ready; }
    classlib::TForm& Window() override { return *this; }
    classlib::TDeferredCalls& Deferred() override { return *DeferredCalls; }
    classlib::TFontDialog& WindowFontDialog() override { return *FontDialog; }
    void ColourRows(classlib::TListView* view) override;
    // Between the pages: answered from the copies, every made page stored first.
    void PvbAndCalPositionConfilictCheck(classlib::TObject* sender) override;
    void ShownProverbLook(CProverbOptions& options) override;
    std::string DefaultImageFolderShown() override;
    void OptionsReset(TSettingsPage& page) override;
    bool DesktopOptionsAreUnavailable() const override { return DesktopOptionsUnavailable; }
    // What the position hint reads: the places of the proverb and of the calendar,
    // and whether both are drawn on the wallpaper.
    int ProverbPlace();
    int CalendarPlace();
    bool ProverbAndCalendarRendered();

    // --- Handlers (public, as the form binds them, so that tests drive them too).
    void FormCreate(classlib::TObject* sender);
    void FormClose(classlib::TObject* sender, classlib::TCloseAction& action);
    void FormDestroy(classlib::TObject* sender);
    void PageImagesBtnClick(classlib::TObject* sender);
    // A tab picked on one of the tabbed pages (Images, Proverbs, Mail).
    void SubPageControlChange(classlib::TObject* sender);
    void CancelBtnClick(classlib::TObject* sender);
    void SaveAndExitBtnClick(classlib::TObject* sender);
    void SaveAndPreviewBtnClick(classlib::TObject* sender);
    void ImgListViewCustomDrawItem(classlib::TListView* sender, classlib::TListItem* item,
                                   classlib::TCustomDrawState state, bool& defaultDraw);

    void FormActivate(classlib::TObject* sender);


    // Work run after the message being handled (the pages' keepers and questions
    // that must not run inside a list's notification). Owned by the form.
    classlib::TDeferredCalls* DeferredCalls = nullptr;

    // Tests only: the state kept for the process's life (counts and once-a-run
    // flags of the frame and the pages) back at its start.
    static void ResetRunStateForTesting();
    // Tests only: whether the add-images hint counts as shown in this run.
    static void SetAddImagesHintShownForTesting(bool shown);

    // Posted by FormCreate: the box listing the option files that did not load, once
    // the window shows.
    static constexpr UINT CM_SHOWLOADWARNINGS = WM_APP + 0x100;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Dropped files go to OnDropFiles, every other message to the form.
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void OnDropFiles(HDROP drop);

private:
    static inline bool makePagesAtStart = false;
    void CreateFrame();
    // Puts a page object on the sheet of a page and tab (made at once under the test
    // seam, but for the first page's tabs).
    void Place(int page, int tab, std::unique_ptr<TSettingsPage> object);
    // The tab controls' OnChange: the frame's, then any a page set itself.
    void TakeSubPageControlChanges();
    void ShowLoadWarnings();
};
