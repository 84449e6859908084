/*
 * The settings window: it builds its frame (the page buttons, title, main page control, the tab
 * controls of tabbed pages and the bottom buttons), then places one page object per entry of the
 * page table, each on its sheet. FormCreate reads every file through LoadAll and makes the opening
 * page, while other pages are made when first shown through MakeShownPage. Every object in Pages
 * works on the copies in Files. Store and StoreList move the pages' controls into those copies
 * before WriteAll saves them. The window also routes dropped image files to the images page and
 * shows load warnings posted at creation.
 */
#include "Main.h"

#include <windows.h>

#include <cstdint>
#include <ctime>
#include <utility>

#include <algorithm>

#include "Aboutpage.h"
#include "Application.h"
#include "Builtinpictures.h"
#include "Calendarpage.h"
#include "Commandlauncher.h"
#include "Commandlist.h"
#include "Dialogs.h"
#include "Directories.h"
#include "DroppedFiles.h"
#include "Exceptions.h"
#include "Filelist.h"
#include "Files.h"
#include "Framelayout.h"
#include "Pagecontrols.h"
#include "Installsetup.h"
#include "Functions.h"
#include "Imageoptionspage.h"
#include "Imagespage.h"
#include "Mailpage.h"
#include "Optionspage.h"
#include "Proverboptionspage.h"
#include "Proverbspage.h"
#include "Prjenv.h"
#include "Schemename.h"
#include "Shellutils.h"
#include "Stagelog.h"
#include "Xgraphics.h"
#include "Zelvocfghelper.h"

using classlib::TObject;

namespace {

// The rows of the record lists alternate these two colours, the first row the first.
const char kEvenRowColor[] = "FFFAF5";
const char kOddRowColor[] = "F5FAFF";

// The height goes in negated, the Windows convention for a character height in pixels rather than
// a cell height.
classlib::TFont FontOf(const char* name, int pixels, classlib::TFontStyles style, classlib::TColor color) {
    classlib::TFont font;
    font.Name = name;
    font.SetHeight(-pixels);
    font.Style = style;
    font.Color = color;
    return font;
}

// Kept for the process's life: selection hints shown nothing so far (one count for
// every list), and whether the add-images hint was shown.
int silentSelectionHints = 0;
bool addImagesHintShown = false;

}  // namespace

namespace {

// The window's pages, named once: each page object's kind on its page (the page
// buttons' order) and, on a tabbed page, its tab's caption and the frame's member for
// the tab control, in the order the pages are made, loaded and stored.
struct TPageKind {
    // The main page's index, which is also its page button's index and the main page control's
    // sheet index.
    int page;
    const char* tab;  // nullptr: a page without tabs
    // A member pointer to the frame's tab control for this page; both entries of a tabbed page
    // name the same one.
    classlib::TPageControl* TMainForm::*tabs;
    std::unique_ptr<TSettingsPage> (*make)(IPageHost& host);
    // Clears the page class's process-life state, for ResetRunStateForTesting.
    void (*resetRunState)();
};

// The lambda captures nothing, so it converts to the plain function pointer in make; P must offer
// a static ResetRunState.
template <class P>
TPageKind Kind(int page, const char* tab = nullptr, classlib::TPageControl* TMainForm::*tabs = nullptr) {
    return {page, tab, tabs, [](IPageHost& host) -> std::unique_ptr<TSettingsPage> { return std::make_unique<P>(host); },
            &P::ResetRunState};
}

// Built once, on the first call. The order matters: a tab's index is its rank among its page's
// entries (the constructor's count and CreateFrame's captions both follow it), so "Image Options"
// is page 0, tab 1.
const std::vector<TPageKind>& PageKinds() {
    static const std::vector<TPageKind> kinds{
        Kind<TImagesPage>(0, "Images", &TMainForm::ImagesPageControl),
        Kind<TImageOptionsPage>(0, "Image Options", &TMainForm::ImagesPageControl),
        Kind<TProverbsPage>(1, "Proverbs", &TMainForm::ProverbsPageControl),
        Kind<TProverbOptionsPage>(1, "Proverb Options", &TMainForm::ProverbsPageControl),
        Kind<TCalendarPage>(2),
        Kind<TMailAccountsPage>(3, "EMail Accounts", &TMainForm::EMChkPageControl),
        Kind<TMailOptionsPage>(3, "EMail CHK Options", &TMainForm::EMChkPageControl),
        Kind<TOptionsPage>(4),
        Kind<TAboutPage>(5),
    };
    return kinds;
}

}  // namespace

// The frame is made before the pages are placed, so Place finds their sheets; the tab controls are
// wrapped only after every page is placed.
TMainForm::TMainForm(classlib::TComponent* owner) : classlib::TForm(owner, "TMainForm") {
    const classlib::TStage stage("TMainForm constructor");
    SetCaption("Zelvo! config");
    SetBorderStyle(classlib::bsSingle);
    SetBorderIcons(classlib::biSystemMenu | classlib::biMinimize);
    SetPosition(classlib::poScreenCenter);
    SetClientSize(framelayout::kClientWidth, framelayout::kClientHeight);
    SetShowHint(true);

    DeferredCalls = new classlib::TDeferredCalls(this);
    FontDialog = new classlib::TFontDialog(this);
    CreateFrame();
    // Each made once the files are read: the "Images" tab at once, as the first page.
    std::vector<int> tabs(framelayout::kPageCount, 0);
    for (const TPageKind& kind : PageKinds()) {
        // Counts per page: on page 3, "EMail Accounts" takes tab 0 and "EMail CHK Options" tab 1;
        // untabbed pages always get tab 0.
        const int tab = kind.tab ? tabs[static_cast<size_t>(kind.page)]++ : 0;
        Place(kind.page, tab, kind.make(*this));
    }
    TakeSubPageControlChanges();

    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnActivate = [this](TObject* sender) { FormActivate(sender); };
    OnClose = [this](TObject* sender, classlib::TCloseAction& action) { FormClose(sender, action); };
    OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
}

// The page objects are freed through the unique_ptrs in Pages.
TMainForm::~TMainForm() = default;

void TMainForm::CreateFrame() {
    const classlib::TStage stage("CreateFrame");
    using namespace framelayout;
    const int contentHeight = kClientHeight - kBottomStripHeight;

    MainPageBtnsPanel = new classlib::TPanel(this);
    MainPageBtnsPanel->SetBounds(0, 0, kPageButtonsPanelWidth, contentHeight);
    MainPageBtnsPanel->SetBevelOuter(classlib::bvNone);
    MainPageBtnsPanel->SetBevelInner(classlib::bvRaised);
    MainPageBtnsPanel->SetBorderSingle(true);
    // Indexed by page, so button page 1 is SpeedButton4; the numbers in the names don't follow the
    // pages.
    classlib::TSpeedButton** buttons[kPageCount] = {&SpeedButton1, &SpeedButton4, &SpeedButton6,
                                                    &SpeedButton5, &SpeedButton2, &SpeedButton3};
    for (int page = 0; page < kPageCount; ++page) {
        auto* button = new classlib::TSpeedButton(MainPageBtnsPanel);
        button->SetBounds(kPageButtonLeft, kPageButtonTop + page * kPageButtonHeight, kPageButtonWidth,
                          kPageButtonHeight);
        button->SetFlat(true);
        // A shared group index keeps one button down at a time, like radio buttons.
        button->SetGroupIndex(1);
        button->SetLayout(classlib::blGlyphTop);
        button->SetCaption(kPageButtonCaptions[page]);
        // The shared click handler reads the page to show from Tag.
        button->Tag = page;
        classlib::TBitmap glyph;
        builtinpictures::DrawPageGlyph(glyph, page);
        button->SetGlyph(glyph);
        button->OnClick = [this](TObject* sender) { PageImagesBtnClick(sender); };
        *buttons[page] = button;
    }
    // Matches the page the window opens on.
    SpeedButton1->SetDown(true);

    TitlePanel = new classlib::TPanel(this);
    TitlePanel->SetBounds(kPageButtonsPanelWidth, 0, kClientWidth - kPageButtonsPanelWidth, kTitleHeight);
    TitlePanel->SetColor(classlib::clGreen);
    TitlePanel->SetFont(FontOf("MS Sans Serif", 16, {classlib::fsBold}, classlib::clWhite));
    TitlePanel->SetAlignment(classlib::taLeftJustify);
    TitlePanel->SetBorderWidth(8);
    TitlePanel->SetCaption(kPageCaptions[0]);

    MainPageControl = new classlib::TPageControl(this);
    MainPageControl->SetShowTabs(false);
    MainPageControl->SetBounds(kPageButtonsPanelWidth, kTitleHeight, kClientWidth - kPageButtonsPanelWidth,
                               contentHeight - kTitleHeight);
    // In the page table's page order: Images 0, Proverbs 1, Calendar 2, EMail 3, Options 4, About
    // 5.
    classlib::TTabSheet** sheets[kPageCount] = {&TabSheet_Images,   &TabSheet_Proverbs, &TabSheet_Calendar,
                                                &TabSheet_EMailCHK, &TabSheet_Options,  &TabSheet_About};
    for (int page = 0; page < kPageCount; ++page) {
        *sheets[page] = new classlib::TTabSheet(MainPageControl);
        (*sheets[page])->SetCaption(kPageCaptions[page]);
    }

    // The tabs of the pages that have them, as the table of pages names them.
    for (const TPageKind& kind : PageKinds()) {
        // The second entry of a tabbed page finds the member the first one set and is skipped, so
        // each tab control is made once.
        if (!kind.tabs || this->*kind.tabs) continue;
        std::vector<std::string> captions;
        // Captions are taken in table order, so tab indices match the count in the constructor.
        for (const TPageKind& tab : PageKinds())
            if (tab.page == kind.page) captions.push_back(tab.tab);
        this->*kind.tabs = MakeSubPageControl(MainPageControl->Pages(kind.page), captions);
    }

    MainCtrlBtnPanel = new classlib::TPanel(this);
    MainCtrlBtnPanel->SetBounds(0, contentHeight, kClientWidth, kBottomStripHeight);
    MainCtrlBtnPanel->SetBevelOuter(classlib::bvLowered);
    MainCtrlBtnPanel->SetBevelEdges(classlib::beTop);
    MainCtrlProductLabel = new classlib::TLabel(MainCtrlBtnPanel);
    MainCtrlProductLabel->SetFont(FontOf("Arial", 21, {classlib::fsBold, classlib::fsItalic}, classlib::clWindowText));
    MainCtrlProductLabel->SetCaption("Zelvo!");
    MainCtrlProductLabel->SetBounds(12, (kBottomStripHeight - MainCtrlProductLabel->Height()) / 2,
                                    MainCtrlProductLabel->Width(), MainCtrlProductLabel->Height());
    MainCtrlProductLabel->SetEnabled(false);
    const struct {
        classlib::TBitBtn** button;
        const char* caption;
        const char* hint;
        void (TMainForm::*click)(TObject*);
    } bottom[] = {
        {&CancelBtn, "Cancel", "Discard changes and exit", &TMainForm::CancelBtnClick},
        {&SaveAndPreviewBtn, "Save && &Preview", "Save changes and preview", &TMainForm::SaveAndPreviewBtnClick},
        {&SaveAndExitBtn, "Save && E&xit", "Save changes and exit", &TMainForm::SaveAndExitBtnClick},
    };
    // Three 100-pixel buttons on a 108-pixel step: they start at width-328, width-220 and
    // width-112, so the last ends 12 pixels from the right edge.
    int left = kClientWidth - 3 * 108 - 4;
    for (const auto& b : bottom) {
        auto* button = new classlib::TBitBtn(MainCtrlBtnPanel);
        button->SetBounds(left, 7, 100, 25);
        button->SetCaption(b.caption);
        button->SetHint(b.hint);
        // The table is local to this function, so the member pointer is copied into the lambda
        // rather than read through b later.
        const auto click = b.click;
        button->OnClick = [this, click](TObject* sender) { (this->*click)(sender); };
        *b.button = button;
        left += 108;
    }
}

// Finds the page's tab control, if any, and its sheet. The sheet stays null when the page is out
// of range, when the tab is out of range, or when an untabbed page is given a tab other than 0.
void TMainForm::Place(int page, int tab, std::unique_ptr<TSettingsPage> object) {
    classlib::TPageControl* tabs = nullptr;
    for (const TPageKind& kind : PageKinds())
        if (kind.page == page && kind.tabs) tabs = this->*kind.tabs;
    classlib::TTabSheet* sheet = nullptr;
    if (page >= 0 && page < MainPageControl->PageCount()) {
        if (!tabs)
            sheet = tab == 0 ? MainPageControl->Pages(page) : nullptr;
        else if (tab >= 0 && tab < tabs->PageCount())
            sheet = tabs->Pages(tab);
    }
    Pages.push_back({page, tab, sheet, tabs, std::move(object)});
    // With makePagesAtStart, every page but the first is made here, before the files are read;
    // page 0's objects wait for LoadAll, which makes them on the copies just read.
    if (makePagesAtStart && page != 0) Pages.back().object->Make(sheet);
}

// Null when no page object was placed at that page and tab.
classlib::TTabSheet* TMainForm::SheetOf(int page, int tab) const {
    for (const TPlacedPage& placed : Pages)
        if (placed.page == page && placed.tab == tab) return placed.sheet;
    return nullptr;
}

void TMainForm::TakeSubPageControlChanges() {
    std::vector<classlib::TPageControl*> taken;
    for (const TPlacedPage& placed : Pages) {
        // Pages sharing a tab control would wrap it twice and run SubPageControlChange twice per
        // change, so each control is taken once.
        if (!placed.tabs || std::find(taken.begin(), taken.end(), placed.tabs) != taken.end()) continue;
        taken.push_back(placed.tabs);
        // The handler already set is moved into the new one and runs after SubPageControlChange.
        classlib::TNotifyEvent own = std::move(placed.tabs->OnChange);
        placed.tabs->OnChange = [this, own](TObject* sender) {
            SubPageControlChange(sender);
            if (own) own(sender);
        };
    }
}

// The first object placed at that page and tab, or null.
TSettingsPage* TMainForm::PageOn(int page, int tab) const {
    for (const TPlacedPage& placed : Pages)
        if (placed.page == page && placed.tab == tab) return placed.object.get();
    return nullptr;
}

// Every object on the active main page whose tab is the active one (or that has no tabs) is made
// and then told it is shown.
void TMainForm::MakeShownPage() {
    const int page = MainPageControl->ActivePageIndex();
    for (TPlacedPage& placed : Pages)
        if (placed.page == page && (!placed.tabs || placed.tabs->ActivePageIndex() == placed.tab)) {
            placed.object->Make(placed.sheet);
            placed.object->Shown();
        }
}

void TMainForm::FormCreate(TObject*) {
    const classlib::TStage stage("FormCreate");
    MainPageBtnsPanel->SetColor(HexStrToColor("99CCFF"));
    DragAcceptFiles(Handle(), TRUE);
    classlib::SetCurrentDir(CPrjEnv::GetInstance().GetInstallFolder());
    WriteInstallPath();
    CheckStartupShortcut();
    // Closed while the question showed: the quit is posted, nothing more opens.
    if (classlib::Application->QuitPosted()) return;

    // Ready is false for the whole of LoadAll and is set only once it returns.
    Ready = false;
    LoadAll();
    Ready = true;
    DesktopOptionsUnavailable = false;

    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (GetVersionExA(&version)) {
        if (version.dwPlatformId == VER_PLATFORM_WIN32s) {
            MessageBeep(MB_ICONWARNING);
            classlib::MessageDlg("This software can't run properly on Windows 3.1 or lower.\n", classlib::mtError,
                                 {classlib::mbOK}, 0);
            Close();
            return;
        }
        // NT 5.1 and 5.2 set the flag; 5.0 and every other major version leave it clear.
        if (version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion == 5 &&
            version.dwMinorVersion > 0)
            DesktopOptionsUnavailable = true;
    }
    // A page made later locks itself as it shows its options.
    // The lock holds on the copies, whether or not its page is made.
    if (DesktopOptionsUnavailable)
        for (const TPlacedPage& placed : Pages) placed.object->DesktopOptionsLocked();

    // Each tab control goes back to its first tab before page 0 is chosen, so MakeShownPage makes
    // only the "Images" tab.
    for (const TPlacedPage& placed : Pages)
        if (placed.tabs) placed.tabs->SetActivePageIndex(0);
    MainPageControl->SetActivePageIndex(0);
    // The page the window opens on is shown: its previews are drawn (their questions
    // after every page's load).
    MakeShownPage();
    // Posted rather than shown here, so the warning box comes through Dispatch once the window's
    // messages run.
    if (!Files.FileGuard.Noted(CFileGuard::fkOption).empty()) PostMessageA(Handle(), CM_SHOWLOADWARNINGS, 0, 0);
}

void TMainForm::FormActivate(TObject*) {
    classlib::StageMark("FormActivate");
    const TImagesPage* images = Page<TImagesPage>();
    // The hint shows once per process, only on page 0, with the images page made and its image
    // list empty.
    if (addImagesHintShown || MainPageControl->ActivePageIndex() != 0 || !images->Made() ||
        images->ImgListView->Items().Count() > 0)
        return;
    // Marked first: closing the box activates the window again.
    addImagesHintShown = true;
    const std::string how =
        "\nHint:\nWhen you add a wallpaper image to Zelvo, it only records the\nabsolute path and filename to your "
        "source image.\n";
    // With a scheme present the hint points to Add; with none it points to New.
    if (images->ImgSchemeCB->Count() > 0)
        ShowHintAndFlash(images->ImgAddBtn, "Press \"Add\" button to add wallpaper images to current scheme.\n" + how);
    else
        ShowHintAndFlash(images->ImgSchemeNewBtn,
                         "Press \"New\" button to create a new image scheme and then add\nwallpaper images to this "
                         "scheme.\n" + how);
}

// Undoes the DragAcceptFiles in FormCreate.
void TMainForm::FormClose(TObject*, classlib::TCloseAction&) { DragAcceptFiles(Handle(), FALSE); }

void TMainForm::FormDestroy(TObject*) {
}

void TMainForm::ShowLoadWarnings() {
    // Read again when the message arrives; if nothing is noted, nothing is shown.
    const auto noted = Files.FileGuard.Noted(CFileGuard::fkOption);
    if (noted.empty()) return;
    std::string text = "These option files could not be read; their pages show the default settings:\n";
    for (const auto& file : noted) text += "\n" + file.FileName + "\n    " + file.Error + "\n";
    text += "\nEach file is kept as \"<file>.bak\" before it is saved again.";
    MessageBeep(MB_ICONWARNING);
    classlib::MessageDlg(text, classlib::mtWarning, {classlib::mbOK}, 0);
}

void TMainForm::PageImagesBtnClick(TObject* sender) {
    const classlib::TStage stage("PageImagesBtnClick");
    auto* button = dynamic_cast<classlib::TSpeedButton*>(sender);
    // Rejects senders that aren't speed buttons and tags outside the main page control's range.
    if (!button || button->Tag < 0 || button->Tag >= MainPageControl->PageCount()) return;
    MainPageControl->SetActivePageIndex(button->Tag);
    // The title follows the shown sheet's caption.
    TitlePanel->SetCaption(MainPageControl->ActivePage()->Caption());
    MakeShownPage();
    // The buttons take no focus: it goes into the page shown, once made.
    MainPageControl->ActivePage()->SelectFirst();
}

void TMainForm::SubPageControlChange(TObject*) {
    const classlib::TStage stage("SubPageControlChange");
    MakeShownPage();
}

void TMainForm::CancelBtnClick(TObject*) { Close(); }

void TMainForm::SaveAndExitBtnClick(TObject*) {
    // The window closes only when nothing failed; on a failure SaveAll has shown the error and the
    // window stays.
    if (SaveAll().empty()) Close();
}

void TMainForm::SaveAndPreviewBtnClick(TObject*) {
    // Previews only after a save with no failures.
    if (!SaveAll().empty()) return;
    CCommandObject command;
    command.SetCommand("ChangePreview");
    RunLauncherCommand(command);
}

void TMainForm::LoadAll() {
    const classlib::TStage stage("LoadAll");
    Files.ReadAll();
    // The first page is made on the copies just read; its scheme box's fill fills the
    // image list too: once, so that its boxes come once. Its preview is drawn when
    // the window has loaded every page (MakeShownPage).
    for (TPlacedPage& placed : Pages) {
        TSettingsPage& page = *placed.object;
        const bool opensOn = placed.page == 0 && placed.tab == 0;
        // Every other page, made or not, is given Load instead; for the opening page, and for all
        // pages with makePagesAtStart, Make stands in for the load.
        if (!page.Made() && (opensOn || makePagesAtStart))
            page.Make(placed.sheet);
        else
            page.Load();
    }
}

void TMainForm::StorePages() {
    // Every page object, made or not, writes into the copies; the between-pages queries call this
    // first so the copies match the controls.
    for (const TPlacedPage& placed : Pages) placed.object->Store();
}

// Pages store their options, then their lists, and only then are the files written. Failures are
// shown together in one message and returned; an empty result means every file was saved.
std::vector<std::string> TMainForm::SaveAll() {
    StorePages();
    for (const TPlacedPage& placed : Pages) placed.object->StoreList();

    const std::vector<std::string> failures = Files.WriteAll();
    if (!failures.empty()) {
        std::string text = "These files could not be saved:\n";
        for (const std::string& failure : failures) text += "\n" + failure + "\n";
        ShowErrorMessage(text);
    }
    return failures;
}

void TMainForm::RunLauncherCommand(const CCommandObject& command) {
    CCommandList list;
    list.Add(command);
    // Freed whether or not the commands raise; an exception goes on to the handler's
    // report and the window stays.
    auto launcher = classlib::MakeOwned<TCommandLauncherForm>(classlib::Application);
    // The name is compared ignoring case; windows are minimized only for a preview, and only when
    // the program options ask for it.
    if (classlib::SameText(command.Command, "ChangePreview") && Files.CurrentProgramOptions.MinimizeAllWhenPreview)
        kx::win::CShellUtils::GetInstance().MinimizeAllWindows();
    launcher->RunCommands(list);
}

void TMainForm::ShowHintAndFlash(classlib::TBitBtn* button, const std::string& text) {
    MessageBeep(MB_OK);
    classlib::MessageDlg(text, classlib::mtInformation, {classlib::mbOK}, 0);
    button->SetFocus();
    // No input reaches the window while it pumps messages; enabled again in any case.
    SetEnabled(false);
    // The guard enables the window again even if Wait throws.
    struct EnableAgain {
        TMainForm* form;
        ~EnableAgain() { form->SetEnabled(true); }
    } enableAgain{this};
    const classlib::TFont normal = button->Font();
    classlib::TFont red = normal;
    red.Color = classlib::clRed;
    // Three red-and-normal cycles of 100 ms each: about 600 ms of flashing.
    for (int i = 0; i < 3; ++i) {
        button->SetFont(red);
        Wait(100);
        button->SetFont(normal);
        Wait(100);
    }
    SetEnabled(true);  // before the focus can return
    button->SetFocus();
}

void TMainForm::ShowSelectionHint(const std::string& text) {
    // The first three calls of the process show nothing; from the fourth on, every call shows its
    // box.
    if (silentSelectionHints < 3) {
        ++silentSelectionHints;
        return;
    }
    MessageBeep(MB_OK);
    classlib::MessageDlg(text, classlib::mtInformation, {classlib::mbOK}, 0);
}

void TMainForm::FillComboWithFiles(classlib::TComboBox* combo, const std::string& ext, const std::string& name,
                                   bool addNone, const std::string& folder, bool withFolders,
                                   const std::vector<std::string>* listed) {
    const classlib::TStage stage("FillComboWithFiles", folder);
    struct Reattach {
        classlib::TComboBox* combo;
        classlib::TNotifyEvent handler;
        ~Reattach() {
            // If the fill throws, the detached handler goes back, unless one was set meanwhile.
            if (!combo->OnChange) combo->OnChange = std::move(handler);
        }
    } reattach{combo, std::exchange(combo->OnChange, nullptr)};
    combo->Clear();
    if (addNone) combo->Add("(None)");
    const auto add = [combo](const std::string& file) {
        combo->Add(file);
        // Messages run after each item added, so the window keeps responding during a long fill.
        classlib::Application->ProcessMessages();
    };
    if (listed)
        for (const std::string& file : *listed) add(file);
    else
        ForEachFileWithExt(folder, ext, add, withFolders);
    if (combo->Count() > 0) {
        const int found = name.empty() ? -1 : combo->IndexOf(name);
        // The named item if present, else the first item (which is "(None)" when addNone is on);
        // an empty box gets no selection.
        combo->SetItemIndex(found >= 0 ? found : 0);
    }
    combo->OnChange = std::exchange(reattach.handler, nullptr);
    // Fired once after the fill, with a null sender, even when the box is empty.
    if (combo->OnChange) combo->OnChange(nullptr);
}

void TMainForm::ColourRows(classlib::TListView* view) {
    view->OnCustomDrawItem = [this](classlib::TListView* sender, classlib::TListItem* item,
                                    classlib::TCustomDrawState state, bool& defaultDraw) {
        ImgListViewCustomDrawItem(sender, item, state, defaultDraw);
    };
}

void TMainForm::ImgListViewCustomDrawItem(classlib::TListView* sender, classlib::TListItem* item,
                                          classlib::TCustomDrawState, bool&) {
    if (!item) return;
    // Only the brush is set; the default drawing then paints the row, so row 0 takes the even
    // colour, row 1 the odd colour, and so on.
    sender->Canvas().Brush.Color = HexStrToColor(item->Index() % 2 == 0 ? kEvenRowColor : kOddRowColor);
}

void TMainForm::ResetRunStateForTesting() {
    silentSelectionHints = 0;
    addImagesHintShown = false;
    // Each page class's process-life state is cleared too.
    for (const TPageKind& kind : PageKinds()) kind.resetRunState();
}

void TMainForm::SetAddImagesHintShownForTesting(bool shown) { addImagesHintShown = shown; }

// --- Between pages.

int TMainForm::ProverbPlace() {
    StorePages();
    return static_cast<int>(Files.CurrentProverbOptions.Position.Value);
}

int TMainForm::CalendarPlace() {
    StorePages();
    return static_cast<int>(Files.CurrentCalendarOptions.Position.Value);
}

bool TMainForm::ProverbAndCalendarRendered() {
    StorePages();
    const CZelvoOptions& o = Files.CurrentProgramOptions;
    return o.EnableProverbRender && o.EnableCalendarRender;
}

void TMainForm::PvbAndCalPositionConfilictCheck(TObject*) {
    // Warns only when both positions are equal and both renderings are on.
    if (ProverbPlace() != CalendarPlace() || !ProverbAndCalendarRendered()) return;
    MessageBeep(MB_ICONINFORMATION);
    classlib::MessageDlg("Position conflict between proverb and calendar.\n\nPlease choose another position.",
                         classlib::mtInformation, {classlib::mbOK}, 0);
}

void TMainForm::ShownProverbLook(CProverbOptions& options) {
    StorePages();
    const CProverbOptions& o = Files.CurrentProverbOptions;
    // Only the alignments and the fonts are copied; the caller's other options stay as they were.
    options.TextAlignment.Value = o.TextAlignment.Value;
    options.OriginAlignment.Value = o.OriginAlignment.Value;
    options.TextFont.Assign(o.TextFont);
    options.OriginFont.Assign(o.OriginFont);
}

std::string TMainForm::DefaultImageFolderShown() {
    StorePages();
    return Files.CurrentImageOptions.DefaultImageFolder;
}

void TMainForm::OptionsReset(TSettingsPage& page) {
    // Stays -1 if the page isn't placed, and then no other page is told.
    int on = -1;
    for (const TPlacedPage& placed : Pages)
        if (placed.object.get() == &page) on = placed.page;
    for (const TPlacedPage& placed : Pages)
        if (placed.page == on && placed.object.get() != &page) placed.object->OptionsReset();
}

LRESULT TMainForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) { return Dispatch(message, wParam, lParam); }

LRESULT TMainForm::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DROPFILES:
        // For this message wParam carries the drop handle; returning 0 marks it handled.
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    case CM_SHOWLOADWARNINGS:
        ShowLoadWarnings();
        return 0;
    default:
        return TForm::WndProc(message, wParam, lParam);
    }
}

void TMainForm::OnDropFiles(HDROP drop) {
    struct Finish {
        HDROP drop;
        // DragFinish runs however the function leaves, freeing the drop handle.
        ~Finish() { DragFinish(drop); }
    } finish{drop};
    std::vector<std::string> images;
    for (std::string& name : classlib::DroppedFileNames(drop)) {
        // Empty names, folders and files that aren't supported images are skipped.
        if (name.empty() || classlib::DirectoryExists(name) || !IsSupportedImageFile(name)) continue;
        images.push_back(std::move(name));
    }
    // Whatever page shows, the pictures go to the image list.
    TImagesPage* page = Page<TImagesPage>();
    // If the images page has never been made, the drop is ignored.
    if (page->Made()) page->AddUserImageFiles(images);
}
