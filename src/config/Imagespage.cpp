/*
 * Builds and runs the Images tab: a scheme box with New, Save and Delete, a list of wallpaper
 * images, a preview drawn on a monitor picture, five wallpaper style buttons and a background
 * colour, plus Apply and Clear buttons that send commands through the host. Create makes the
 * controls from PageLayout, binds the handlers and attaches the scheme controller, whose callbacks
 * move images between the current image set and the list view. Show loads the options while
 * previewHeld_ holds back drawing, and Shown draws the preview afterwards. The file-level state,
 * shared by every page object for the process's life, remembers one-time messages, the add folder
 * and the last drawn preview; ResetRunState clears it.
 */
#include "Imagespage.h"

#include <algorithm>
#include <utility>

#include "Builtinpictures.h"
#include "Changeschedule.h"
#include "Columntexts.h"
#include "Commandobject.h"
#include "Deferred.h"
#include "Dialogs.h"
#include "Existingfiles.h"
#include "Files.h"
#include "Fittedpicture.h"
#include "Forms.h"
#include "Imageset.h"
#include "Listkeeper.h"
#include "Nameindex.h"
#include "Optionbindings.h"
#include "Pagecontrols.h"
#include "Pagelayout.h"
#include "Prjenv.h"
#include "Screen.h"
#include "Stagelog.h"
#include "Strings.h"
#include "Threadshare.h"
#include "Wallpaperstyleex.h"
#include "Xgraphics.h"
#include "Zelvocfghelper.h"

using classlib::TObject;

namespace {

// Pairs of "description|pattern" for the open dialog. The first pair accepts the same seven
// extensions that IsSupportedImageFile accepts. The last pair lets any file be picked, so
// ImgAddBtnClick filters the picked files again.
const char kImageFilter[] =
    "All supported image (*.bmp;*.jpg;*.jpeg)|*.bmp;*.jpg;*.jpeg;*.wmf;*.gif;*.emf;*.pcx|Bitmaps (*.bmp)|*.bmp|"
    "JPEGs (*.jpg;*.jpeg)|*.jpg;*.jpeg|GIFs (*.gif)|*.gif|Meta files (*.wmf,*.emf)|*.wmf;*.emf|PCXs (*.pcx)|*.pcx|"
    "All (*.*)|*.*";

// What a preview was last drawn from.
struct PreviewKey {
    std::string file;
    classlib::TColor color = 0;
    std::uint32_t style = CWallpaperStyleEx::wsCenter;
    // Two keys are equal only when the file, the colour and the style all match, so changing any
    // one of them forces a redraw.
    bool operator==(const PreviewKey& o) const { return file == o.file && color == o.color && style == o.style; }
};

// Kept for the process's life (put back by ResetRunState).
struct ImagesRunState {
    std::string previousScheme;  // the scheme the list came from
    // Set on the first missing-image warning, so LoadImageList warns once per process until
    // ResetRunState.
    bool missingWarningShown = false;
    // Makes ImgSchemeNewBtnClick use the flashing hint only the first time; later new schemes get
    // a message box.
    bool newSchemeHintShown = false;
    TRecordList::TRunState list;  // the remembered index and the Remove reminder
    // Until this is set, ImgAddBtnClick starts from the host's default image folder; after that it
    // starts from the folder last picked.
    bool addFolderSet = false;
    std::string lastAddFolder;
    PreviewKey shown;     // UpdateImagePreview's last drawn triple
    PreviewKey rendered;  // RenderWallpaperPreview's; its file is what the source bitmap holds
    // Compared by pointer only; it is cleared when the deferred question runs, so the same record
    // can be asked about again after that.
    const void* questionPending = nullptr;  // the record a preview question waits for
};
// The single instance behind the per-process flags; ResetRunState replaces it with a
// default-constructed value.
ImagesRunState state;

// A null item gives null. Any other item's Data is taken as a CImageRec, which holds because items
// are only added through ImageListManager with CImageRec records.
CImageRec* RecordOf(const classlib::TListItem* item) {
    return item ? static_cast<CImageRec*>(item->Data()) : nullptr;
}

using P = TImagesPage;
using O = CImageOptions;
using Layout = TPageLayout<P>;

// Each style button is 72 by 17 pixels at the given position in its parent.
classlib::TRadioButton* StyleButton(classlib::TControl* parent, int left, int top, const char* caption) {
    auto* button = Placed(new classlib::TRadioButton(parent), left, top, 72, 17);
    button->SetCaption(caption);
    return button;
}

// A layout row that makes the button inside the style group box. The lambda captures by value
// because it runs later, when the layout is made.
Layout::Row Style(classlib::TRadioButton* P::*slot, int left, int top, const char* caption) {
    return Layout::Custom<classlib::TRadioButton>(slot, Layout::In(&P::ImgWallpaperStyleGB),
                                                  [=](classlib::TControl* to) { return StyleButton(to, left, top, caption); });
}

// The tab's controls in their tab order.
const Layout& PageLayout() {
    // Built once on first use and shared by every page. The rows are made in this order, so a
    // parent, such as the style group, comes before the buttons placed in it.
    static const Layout layout{
        Layout::Label(nullptr, Layout::Sheet(), 8, 12, "Sche&me:"),
        Layout::Combo(&P::ImgSchemeCB, Layout::Sheet(), {58, 8, 140, 200}, {},
                      &P::ImgSchemeCBChange),
        Layout::Button(&P::ImgSchemeNewBtn, Layout::Sheet(), 204, 7, 50, "&New", "",
                       &P::ImgSchemeNewBtnClick),
        Layout::Button(&P::ImgSchemeSaveBtn, Layout::Sheet(), 256, 7, 50, "Sa&ve", "",
                       &P::ImgSchemeSaveBtnClick),
        Layout::Button(&P::ImgSchemeDeleteBtn, Layout::Sheet(), 308, 7, 52, "&Delete", "",
                       &P::ImgSchemeDeleteBtnClick),
        Layout::Custom<classlib::TListView>(&P::ImgListView, Layout::Sheet(),
                                            [](classlib::TControl* to) {
                                                auto* view = MakeRecordList(to, classlib::Bounds(8, 36, 352, 270),
                                                                            {{"Name", 140}, {"Type", 40}, {"Location", -1}});
                                                // Keeps each column at least 20 pixels wide.
                                                view->SetMinColumnWidth(20);
                                                return view;
                                            }),
        // The preview lies on the monitor's screen.
        Layout::Custom<classlib::TImage>(&P::ImgPreviewMonitorImage, Layout::Sheet(),
                                         [](classlib::TControl* to) {
                                             auto* image = Placed(new classlib::TImage(to), 366, 6,
                                                                  builtinpictures::kMonitorWidth,
                                                                  builtinpictures::kMonitorHeight);
                                             // The monitor outline is drawn into a local bitmap
                                             // and handed to the image. Transparency lets the
                                             // sheet show where the picture is transparent.
                                             classlib::TBitmap monitor;
                                             builtinpictures::DrawMonitor(monitor);
                                             image->SetPicture(monitor);
                                             image->SetTransparent(true);
                                             return image;
                                         }),
        Layout::Custom<classlib::TImage>(&P::PreviewImage, Layout::Sheet(),
                                         [](classlib::TControl* to) {
                                             // Placed at the monitor picture's origin (366, 6)
                                             // plus the screen offsets, so it covers the drawn
                                             // screen. It is stretched to that area and stays
                                             // hidden until a preview is drawn.
                                             auto* image = Placed(new classlib::TImage(to),
                                                                  366 + builtinpictures::kMonitorScreenLeft,
                                                                  6 + builtinpictures::kMonitorScreenTop,
                                                                  builtinpictures::kMonitorScreenWidth,
                                                                  builtinpictures::kMonitorScreenHeight);
                                             image->SetStretch(true);
                                             image->SetVisible(false);
                                             return image;
                                         }),
        Layout::Button(&P::ImgApplyWallpaperBtn, Layout::Sheet(), 368, 160, 80, "App&ly",
                       "Set selected image as desktop wallpaper", &P::ImgApplyWallpaperBtnClick),
        Layout::Button(&P::ImgClearWallpaperBtn, Layout::Sheet(), 454, 160, 80, "&Clear",
                       "Clear desktop wallpaper", &P::ImgClearWallpaperBtnClick),
        Layout::Group(&P::ImgWallpaperStyleGB, Layout::Sheet(), {368, 190, 166, 80}, "Wallpaper &Style: "),
        Style(&P::ImgWSCenterRB, 10, 18, "Center"),
        Style(&P::ImgWSTileRB, 10, 37, "Tile"),
        Style(&P::ImgWSStretchRB, 10, 56, "Stretch"),
        Style(&P::ImgWSBestFitRB, 88, 18, "Best Fit"),
        Style(&P::ImgWSAutoRB, 88, 37, "Auto"),
        Layout::Label(nullptr, Layout::Sheet(), 368, 282, "BkgColor:"),
        Layout::ColorPanel(&P::ImgBkgColorPanel, Layout::Sheet(), {430, 278, 104, 22},
                           &P::ImgBkgColorPanelClick),
        Layout::Arrow(&P::ImgUpBtn, Layout::Sheet(), 8, 312, true, "Move selected item up",
                      &P::ImgUpBtnClick),
        Layout::Arrow(&P::ImgDownBtn, Layout::Sheet(), 36, 312, false, "Move selected item down",
                      &P::ImgDownBtnClick),
        Layout::Button(&P::ImgRemoveBtn, Layout::Sheet(), 156, 312, 70, "&Remove",
                       "Remove selected image in the list", &P::ImgRemoveBtnClick),
        Layout::Button(&P::ImgRemoveAllBtn, Layout::Sheet(), 228, 312, 40, "All", "",
                       &P::ImgRemoveAllBtnClick),
        Layout::Button(&P::ImgAddBtn, Layout::Sheet(), 270, 312, 90, "&Add...", "Add images to list",
                       &P::ImgAddBtnClick),
    };
    return layout;
}

}  // namespace

// Upper-cases the extension before comparing. For example, "a.Jpeg" gives ".JPEG" and matches,
// "a.png" gives ".PNG" and fails, and a name with no extension gives an empty text and fails.
bool IsSupportedImageFile(const std::string& fileName) {
    const std::string ext = classlib::AnsiUpperCase(classlib::ExtractFileExt(fileName));
    for (const char* supported : {".BMP", ".JPG", ".JPEG", ".GIF", ".WMF", ".EMF", ".PCX"})
        if (ext == supported) return true;
    return false;
}

// The scheme controller is made here from SchemePage. Its callbacks capture this and check
// ImgListView, because the controls do not exist until Create.
TImagesPage::TImagesPage(IPageHost& host)
    : TSettingsPage(host), ImageSchemes(std::make_unique<CSchemeController>(host, SchemePage())) {}

TImagesPage::~TImagesPage() = default;

// The tab's part of the image options but the scheme (the scheme box's).
const P::Bindings& TImagesPage::Table() {
    // Built once. The five radio buttons map to the WallpaperStyle values, and the colour panel
    // maps to BkgColor.
    static const Bindings table =
        Bindings()
            .Choice({{&P::ImgWSCenterRB, CWallpaperStyleEx::wsCenter},
                     {&P::ImgWSTileRB, CWallpaperStyleEx::wsTile},
                     {&P::ImgWSStretchRB, CWallpaperStyleEx::wsStretch},
                     {&P::ImgWSBestFitRB, CWallpaperStyleEx::wsBestFit},
                     {&P::ImgWSAutoRB, CWallpaperStyleEx::wsAuto}},
                    &O::WallpaperStyle)
            .Color(&P::ImgBkgColorPanel, &O::BkgColor);
    return table;
}

// Before the page is made, the rows are given without a page, so they describe the bindings with
// no controls.
std::vector<TBoundRow> TImagesPage::BoundRows() const { return Table().Rows(Made() ? this : nullptr); }

void TImagesPage::Create(classlib::TTabSheet* tab) {
    // Names the step while the controls are made.
    const classlib::TStage stage("CreateImagesPage");
    PageLayout().Make(*this, tab);
    ImgWSAutoRB->SetChecked(true);  // as designed, before any handler is bound
    ImgBkgColorPanel->SetColor(classlib::clNavy);
    ImgBkgColorPanel->SetHint("Background color for wallpaper images");
    // All five buttons share one handler, so any style change redraws the preview.
    for (classlib::TRadioButton* rb : {ImgWSCenterRB, ImgWSTileRB, ImgWSStretchRB, ImgWSBestFitRB, ImgWSAutoRB})
        rb->OnClick = Layout::Bound(*this, &TImagesPage::ImgWallpaperStyleRadioBtnsClick);
    // The list view's events are forwarded to the member handlers, which pass them on to the
    // record list.
    ImgListView->OnSelectItem = [this](TObject* sender, classlib::TListItem* item, bool selected) {
        ImgListViewSelectItem(sender, item, selected);
    };
    ImgListView->OnChange = [this](TObject* sender, classlib::TListItem* item, classlib::TItemChange change) {
        ImgListViewChange(sender, item, change);
    };
    ImgListView->OnKeyUp = [this](TObject* sender, WORD& key, classlib::TShiftState shift) {
        ImgListViewKeyUp(sender, key, shift);
    };
    // The record list owns selection, Remove, Up and Down. Its callbacks redraw the preview on
    // selection, mark the set as touched on a change, and hide the preview when the list empties.
    // state.list carries the remembered index and the one-time Remove reminder across page
    // objects.
    TRecordList::TUse use;
    use.SelectFirstHint = "Hint:\nPlease select an image in the list!";
    use.RemoveQuestion = "Remove current selected image from the list?\n\n(This reminder will show only once)";
    use.ShowSelected = [this] { UpdateImagePreview(); };
    use.Changed = [this] { Files.ImageSetTouched = true; };
    use.Emptied = [this] { PreviewImage->SetVisible(false); };
    ImageRecords.reset(new TRecordList(Host, ImgListView, state.list, std::move(use)));
    ImageListManager = new kx::vcl::ListViewManager<CImageRec>(ImgListView);

    // Owned by the host window. ofNoChangeDir keeps the process's current folder fixed while the
    // dialog runs.
    ImageOpenDialog = new classlib::TOpenDialog(&Host.Window());
    ImageOpenDialog->Filter = kImageFilter;
    // The current folder stays the install folder, against which relative scheme
    // entries resolve.
    ImageOpenDialog->Options = classlib::ofHideReadOnly | classlib::ofAllowMultiSelect | classlib::ofEnableSizing |
                               classlib::ofNoChangeDir;

    PreviewCanvasBitmap.reset(new classlib::TBitmap());

    // Attached last, because the controller's FillList and StoreList reach ImgListView, which now
    // exists.
    ImageSchemes->Attach(ImgSchemeCB);
}

// Describes the image schemes to the controller: where they are, how a scheme's file is named, and
// the set they fill. FillList returns how many set entries did not reach the list. For example, a
// set of 10 with 2 missing files gives 10 - 8 = 2; it gives 0 when there is no list yet.
CSchemePage TImagesPage::SchemePage() {
    const CPrjEnv& env = CPrjEnv::GetInstance();
    CSchemePage schemes;
    schemes.Folder = env.GetImageSchemeFolder();
    schemes.Ext = env.GetImageSchemeExt();
    schemes.File = &CPrjEnv::GetImageSchemeFile;
    schemes.Noun = "image";
    schemes.Set = &Files.CurrentImageSet;
    schemes.ClearSet = [this] { Files.CurrentImageSet.Clear(); };
    // Before the page is made the set stands for the list.
    schemes.FillList = [this] {
        if (!ImgListView) return 0;
        LoadImageList();
        return Files.CurrentImageSet.Count() - ImgListView->Items().Count();
    };
    schemes.StoreList = [this] {
        if (ImgListView) StoreImageList();
    };
    schemes.Touched = &Files.ImageSetTouched;
    schemes.Previous = &state.previousScheme;
    return schemes;
}

void TImagesPage::ResetRunState() { state = ImagesRunState(); }

// True only when the controls exist and their sheet is the one being shown.
bool TImagesPage::Showing() const { return Made() && SheetShowing(Sheet()); }

// --- The options' part of this tab.

void TImagesPage::Show() { LoadImageOptions(); }

void TImagesPage::Read() { StoreImageOptions(); }

void TImagesPage::ReadList() { StoreImageList(); }

// Without controls, the scheme box is filled in its unmade form, the stored name becomes what that
// box would store, and Mend holds the options to the rows' rules. With controls, the options are
// reloaded inside the filling scope and the preview is redrawn after it.
void TImagesPage::OptionsReset() {
    CImageOptions& o = Files.CurrentImageOptions;
    if (!Made()) {
        ImageSchemes->FillUnmade(o.SchemeName);
        o.SchemeName = StoredSchemeName(state.previousScheme);
        return Table().Mend(*this, o);
    }
    {
        const TFilling filling(*this);
        LoadImageOptions();
    }
    UpdateImagePreview();
}

void TImagesPage::LoadImageOptions() {
    const classlib::TStage stage("ShowImageOptions");
    // The preview is drawn when the tab shows, once: the fills pump messages, and a
    // question of the preview answered there must not come again.
    const ScopedFlag held(previewHeld_, true);
    const CImageOptions& o = Files.CurrentImageOptions;
    // std::exchange returns the old flag and sets it, so first is true for exactly one call per
    // page object.
    const bool first = !std::exchange(shownOnce_, true);
    if (first && openedUnmade_)
        // Opened without controls: the box as that opening listed it, the list from the set.
        ImageSchemes->FillFromSet(o.SchemeName);
    else if (first)
        // At the opening the set holds the scheme the files' read found: not read again.
        ImageSchemes->Open(o.SchemeName);
    else
        ImageSchemes->Fill(o.SchemeName);
    Table().Show(*this, o);
}

void TImagesPage::StoreImageOptions() {
    CImageOptions& o = Files.CurrentImageOptions;
    // An empty box stores the empty text, which StoredSchemeName turns into "(NoName)".
    o.SchemeName = StoredSchemeName(ImgSchemeCB->Count() > 0 ? ImgSchemeCB->Text() : std::string());
    Table().Read(*this, o);
}

// "" gives "(NoName)"; any other name, such as "Nature", is returned unchanged.
std::string TImagesPage::StoredSchemeName(const std::string& shown) { return shown.empty() ? "(NoName)" : shown; }

// Opens the scheme without controls and records that, so the first LoadImageOptions fills the box
// from the set instead of opening it again.
void TImagesPage::LoadUnmade() {
    CImageOptions& o = Files.CurrentImageOptions;
    ImageSchemes->Open(o.SchemeName);
    openedUnmade_ = true;
    // What the box would show is what it would store.
    o.SchemeName = StoredSchemeName(state.previousScheme);
    Table().Mend(*this, o);
}

void TImagesPage::Shown() { UpdateImagePreview(); }

// --- The list.

void TImagesPage::LoadImageList() {
    // Clears the list, then rebuilds it from the current set with each name resolved against the
    // install folder.
    const classlib::TStage stage("LoadImageList");
    {
        // The hold ends with this scope, so the clear completes before the new items are added.
        HeldChange held(ImgListView);
        ImgListView->Items().Clear();
    }
    const CImageSet& set = Files.CurrentImageSet;
    std::vector<std::string> batch = FindExistingFiles(
        set.Count(), [&set](int i) -> const std::string& { return set.ItemAt(i)->ImageFileName; },
        CPrjEnv::GetInstance().GetInstallFolder());
    bool missing = false;
    // Repeats go on to AddImageFiles, which leaves them out with its box.
    batch.erase(std::remove_if(batch.begin(), batch.end(),
                               [&missing](const std::string& candidate) {
                                   if (candidate.empty()) missing = true;
                                   return candidate.empty() || !IsSupportedImageFile(candidate);
                               }),
                batch.end());
    // Warns at most once per process, however many loads drop files.
    if (missing && !state.missingWarningShown) {
        state.missingWarningShown = true;
        MessageBeep(MB_ICONINFORMATION);
        classlib::MessageDlg("One or more wallpaper images are missing, they are removed from the list.",
                             classlib::mtWarning, {classlib::mbOK}, 0);
    }
    AddImageFiles(std::move(batch));
    // An emptied list shows no preview of what it held.
    if (ImgListView->Items().Count() == 0) UpdateImagePreview();
}

// Rebuilds the set from the list in its shown order, copying each record. Items with no record or
// an empty name are skipped.
void TImagesPage::StoreImageList() {
    Files.CurrentImageSet.Clear();
    for (int i = 0; i < ImgListView->Items().Count(); ++i) {
        const CImageRec* record = RecordOf(ImgListView->Items()[i]);
        if (record && !record->ImageFileName.empty())
            Files.CurrentImageSet.AddOwned(std::make_unique<CImageRec>(*record));
    }
}

// Appends records for the files that are neither listed nor repeated in the batch, reports any
// duplicates once, and then selects the last item.
void TImagesPage::AddImageFiles(std::vector<std::string> files) {
    const classlib::TStage stage("AddImageFiles");
    if (files.empty()) return;
    bool duplicate = false;
    {
        HeldChange held(ImgListView);
        classlib::TListItemsUpdate update(ImgListView->Items());
        // What the list holds, and what this batch added: each name is looked up once,
        // by the hash of its sort key. The index points at the names of the items'
        // records.
        std::vector<const std::string*> listedNames;
        for (int i = 0; i < ImgListView->Items().Count(); ++i)
            if (const CImageRec* record = RecordOf(ImgListView->Items()[i]))
                listedNames.push_back(&record->ImageFileName);
        // Splits the hash array: slots below listedCount hold the listed names and the rest hold
        // the batch. For example, with 3 listed and 2 files, the array has 5 slots and files[0]
        // hashes into slot 3.
        const int listedCount = static_cast<int>(listedNames.size());
        // The full names here (the system's path rule waits on one lock for every
        // thread), then the keys' hashes, each entry's costly part, on a few threads.
        for (std::string& file : files) file = classlib::ExpandFileName(file);
        std::vector<std::size_t> hashes(listedNames.size() + files.size());
        // Each task writes only its own slot, so the threads share the vector without a lock.
        ShareAmongThreads(static_cast<int>(hashes.size()), [&](int i) {
            hashes[static_cast<size_t>(i)] = CNameIndex::KeyHash(
                i < listedCount ? *listedNames[static_cast<size_t>(i)] : files[static_cast<size_t>(i - listedCount)]);
        });
        // Starts with the listed names only. The batch names are added one by one below, so a
        // repeat within the batch is caught too.
        CNameIndex listed;
        listed.Reserve(hashes.size());
        for (int i = 0; i < listedCount; ++i)
            listed.Add(*listedNames[static_cast<size_t>(i)], hashes[static_cast<size_t>(i)]);
        for (size_t i = 0; i < files.size(); ++i) {
            // Each name moves into its record: a long batch does not stand beside the
            // list it becomes.
            std::unique_ptr<CImageRec> record(new CImageRec());
            record->ImageFileName = std::move(files[i]);
            // A false Add means the name is already listed or appeared earlier in this batch. The
            // record is then freed when the unique_ptr goes out of scope.
            if (!listed.Add(record->ImageFileName, hashes[static_cast<size_t>(listedCount) + i])) {
                duplicate = true;
                continue;
            }
            ImageListManager->AddItem(record.get());
            // The list item now owns the record, so the unique_ptr gives it up.
            record.release();  // the item's now
        }
        // One message for the whole batch, however many duplicates it had.
        if (duplicate) {
            MessageBeep(MB_ICONQUESTION);
            classlib::MessageDlg("Find duplicate images, they are not added.", classlib::mtInformation,
                                 {classlib::mbOK}, 0);
        }
        const int count = ImgListView->Items().Count();
        // Selects and remembers the last item, even when the whole batch was duplicates.
        if (count > 0) {
            ImgListView->Items()[count - 1]->SetSelected(true);
            state.list.RememberedIndex = count - 1;
        }
    }
}

// Marks the set as touched only when the count changed, so a batch of duplicates leaves it
// untouched.
void TImagesPage::AddUserImageFiles(const std::vector<std::string>& files) {
    const int before = ImgListView->Items().Count();
    AddImageFiles(files);
    if (ImgListView->Items().Count() != before) Files.ImageSetTouched = true;
}

// --- Schemes.

void TImagesPage::ImgSchemeCBChange(TObject* sender) { ImageSchemes->Change(sender); }

void TImagesPage::ImgSchemeNewBtnClick(TObject*) {
    const std::string name = ImageSchemes->New();
    // Gives a hint only for a created scheme while the tab shows an empty list.
    if (name.empty() || !Showing() || ImgListView->Items().Count() > 0) return;
    const std::string text = "New image scheme \"" + name +
                             "\" was created.\n\nPress \"Add\" button to add images to the list of this scheme.\n";
    // The first time a flashing hint points at Add; later times use a message box and move focus
    // to Add.
    if (!state.newSchemeHintShown) {
        state.newSchemeHintShown = true;
        Host.ShowHintAndFlash(ImgAddBtn, text);
        return;
    }
    MessageBeep(MB_OK);
    classlib::MessageDlg(text, classlib::mtInformation, {classlib::mbOK}, 0);
    ImgAddBtn->SetFocus();
}

void TImagesPage::ImgSchemeSaveBtnClick(TObject*) { ImageSchemes->SaveAs(); }

// Tells the controller whether the list holds any images.
void TImagesPage::ImgSchemeDeleteBtnClick(TObject*) { ImageSchemes->Delete(ImgListView->Items().Count() > 0); }

// --- Selection.

void TImagesPage::ImgListViewSelectItem(TObject*, classlib::TListItem* item, bool selected) {
    ImageRecords->SelectItem(item, selected);
}

void TImagesPage::ImgListViewChange(TObject*, classlib::TListItem*, classlib::TItemChange) { ImageRecords->Change(); }

void TImagesPage::ImgListViewKeyUp(TObject*, WORD& key, classlib::TShiftState) {
    // Enter applies the selection as wallpaper, Insert opens Add, and Delete removes the selected
    // item.
    switch (key) {
    case VK_RETURN: ImgApplyWallpaperBtnClick(ImgListView); break;
    case VK_INSERT: ImgAddBtnClick(ImgListView); break;
    case VK_DELETE: ImgRemoveBtnClick(ImgListView); break;
    default: break;
    }
}

// --- Remove, Remove all, Up, Down, Add.

void TImagesPage::ImgRemoveBtnClick(TObject*) { ImageRecords->Remove(); }

void TImagesPage::ImgRemoveAllBtnClick(TObject*) {
    // Does nothing on an empty list and clears it only after a Yes.
    if (ImgListView->Items().Count() == 0) return;
    MessageBeep(MB_ICONQUESTION);
    if (classlib::MessageDlg("Are you sure to remove all images from the list?", classlib::mtWarning,
                             {classlib::mbYes, classlib::mbCancel}, 0) != classlib::mrYes)
        return;
    HeldChange held(ImgListView);
    ImgListView->Items().Clear();
    ImgListView->ClearSelection();
    Files.ImageSetTouched = true;
    PreviewImage->SetVisible(false);
}

void TImagesPage::ImgUpBtnClick(TObject*) { ImageRecords->Up(); }

void TImagesPage::ImgDownBtnClick(TObject*) { ImageRecords->Down(); }

void TImagesPage::ImgAddBtnClick(TObject*) {
    // The host's default folder is read only on the first Add in the process.
    if (!state.addFolderSet) {
        state.addFolderSet = true;
        state.lastAddFolder = Host.DefaultImageFolderShown();
    }
    ImageOpenDialog->InitialDir = state.lastAddFolder;
    ImageOpenDialog->FileName.clear();
    try {
        if (!ImageOpenDialog->Execute()) return;
    } catch (const classlib::EOpenDialogError& e) {
        ShowErrorMessage(e.Message());
        return;
    }
    // The folder of the dialog's FileName becomes the next starting folder.
    state.lastAddFolder = classlib::ExtractFilePath(ImageOpenDialog->FileName);
    std::vector<std::string> images;
    // Files picked through the "All" filter that are not supported images are dropped here.
    for (const std::string& file : ImageOpenDialog->Files())
        if (IsSupportedImageFile(file)) images.push_back(file);
    AddUserImageFiles(images);
}

// --- Preview.

std::uint32_t TImagesPage::ChosenWallpaperStyle() const {
    if (ImgWSCenterRB->Checked()) return CWallpaperStyleEx::wsCenter;
    if (ImgWSTileRB->Checked()) return CWallpaperStyleEx::wsTile;
    if (ImgWSStretchRB->Checked()) return CWallpaperStyleEx::wsStretch;
    if (ImgWSBestFitRB->Checked()) return CWallpaperStyleEx::wsBestFit;
    // Also the result when no button is checked.
    return CWallpaperStyleEx::wsAuto;
}

void TImagesPage::RemoveMissingImage(const void* record, const std::string& question, UINT beep) {
    // A second call for a record that is already waiting does nothing.
    if (state.questionPending == record) return;  // asked once
    state.questionPending = record;
    // Not inside the list's notification: a box there, and a Remove, would run
    // while the list is still telling of the item.
    Host.Deferred().Post([this, record, question, beep] {
        state.questionPending = nullptr;
        const classlib::TListItem* selected = ImgListView->Selected();
        // If the selection moved to another item before the job ran, nothing is asked.
        if (!selected || selected->Data() != record) return;
        MessageBeep(beep);
        // Yes removes the selected item; No only hides the preview.
        if (classlib::MessageDlg(question, classlib::mtConfirmation, {classlib::mbYes, classlib::mbNo}, 0) ==
            classlib::mrYes)
            ImgRemoveBtnClick(nullptr);
        else
            PreviewImage->SetVisible(false);
    });
}

void TImagesPage::UpdateImagePreview() {
    // Drawn, and its questions asked, only for the tab shown, and once its fill ended.
    if (previewHeld_ || !Host.IsReady() || !Showing()) return;
    // No selection hides the preview.
    const CImageRec* record = RecordOf(ImgListView->Selected());
    if (!record) {
        PreviewImage->SetVisible(false);
        return;
    }
    PreviewKey wanted{record->ImageFileName, ImgBkgColorPanel->Color(), ChosenWallpaperStyle()};
    // A name that does not exist as given is tried against the install folder.
    wanted.file = ExistingOrInInstallFolder(wanted.file, CPrjEnv::GetInstance().GetInstallFolder());
    if (!classlib::FileExists(wanted.file)) {
        PreviewImage->SetVisible(false);
        RemoveMissingImage(record, "Image file not exists or invalid file name.\nRemove from list?", MB_ICONQUESTION);
        return;
    }
    // The same file, colour and style as last time: the drawn picture is reused and only shown.
    if (wanted == state.shown) {
        PreviewImage->SetVisible(true);
        return;
    }
    // On a false result, visibility and state.shown stay as they were.
    if (!RenderWallpaperPreview(wanted.file, wanted.color, wanted.style)) return;
    PreviewImage->SetVisible(true);
    state.shown = wanted;
}

bool TImagesPage::RenderWallpaperPreview(const std::string& file, classlib::TColor color, std::uint32_t style) {
    const classlib::TStage stage("RenderWallpaperPreview", file);
    const PreviewKey wanted{file, color, style};
    // Returns false with no canvas bitmap, or when this exact triple was already composed.
    if (!PreviewCanvasBitmap || wanted == state.rendered) return false;
    // Composed at the preview's own size, the style decided on the desktop's: the
    // picture is decoded no larger than the preview shows it.
    const SIZE desktop{classlib::Screen->DesktopWidth(), classlib::Screen->DesktopHeight()};
    const SIZE shown{PreviewImage->Width(), PreviewImage->Height()};
    bitmap32::TBitmap32 frame;
    std::string reason;
    // The picture is fitted at the preview's size using the chosen style, the colour and the
    // desktop's size, and comes back in frame.
    if (!FitPictureFile(file, bitmap32::Color32(color), style, desktop, shown, frame, reason, false)) {
        // Clearing the file makes the next try with the same triple compose again instead of
        // matching the cache.
        state.rendered.file.clear();
        PreviewImage->SetVisible(false);
        if (const CImageRec* record = RecordOf(ImgListView->Selected()))
            RemoveMissingImage(record, "Load image error, remove this item from list?", MB_ICONINFORMATION);
        return false;
    }
    // The composed frame is copied into the canvas bitmap, and the image's old picture is cleared
    // before the new one is set.
    frame.AssignTo(*PreviewCanvasBitmap);
    PreviewImage->ClearPicture();
    PreviewImage->SetPicture(*PreviewCanvasBitmap);
    state.rendered = wanted;
    return true;
}

void TImagesPage::ImgWallpaperStyleRadioBtnsClick(TObject*) { UpdateImagePreview(); }

void TImagesPage::ImgBkgColorPanelClick(TObject*) {
    // Ends when ChooseControlColor returns false.
    if (!ChooseControlColor(ImgBkgColorPanel)) return;
    // Under Tile and Stretch the picture covers the background.
    if (ImgWSAutoRB->Checked() || ImgWSCenterRB->Checked() || ImgWSBestFitRB->Checked()) UpdateImagePreview();
}

// --- Apply and Clear.

void TImagesPage::ImgApplyWallpaperBtnClick(TObject*) {
    const CImageRec* record = RecordOf(ImgListView->Selected());
    // Applies only when an item is selected and its preview is shown, which means the file was
    // found and drawn.
    if (!record || !PreviewImage->Visible()) return;
    // The style names sent in the command's STYLE parameter; no checked button gives "Auto", as in
    // ChosenWallpaperStyle.
    const char* style = ImgWSCenterRB->Checked()    ? "Center"
                        : ImgWSTileRB->Checked()    ? "Tile"
                        : ImgWSStretchRB->Checked() ? "Stretch"
                        : ImgWSBestFitRB->Checked() ? "Bestfit"
                                                    : "Auto";
    CStringMap parameters;
    parameters.SetValue("IMAGE", record->ImageFileName);
    parameters.SetValue("STYLE", style);
    // The colour is sent as hex text, next to the file name exactly as the record holds it.
    parameters.SetValue("BKGCOLOR", ColorToHexStr(ImgBkgColorPanel->Color()));
    CCommandObject command;
    command.SetCommand("SetWallpaper");
    command.Parameters.Assign(parameters);
    // The page only builds the command; the host's launcher runs it.
    Host.RunLauncherCommand(command);
}

void TImagesPage::ImgClearWallpaperBtnClick(TObject*) {
    // A command with no parameters, also run by the host's launcher.
    CCommandObject command;
    command.SetCommand("ClearWallpaper");
    Host.RunLauncherCommand(command);
}
