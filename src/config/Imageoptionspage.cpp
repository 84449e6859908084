/*
 * Builds and runs the image options tab: change order, frequency, glass pane choice with its
 * picture and blended preview, grey-scale preview, default folder browse and reset. PageLayout
 * makes the controls in tab order from one static table, and Create finishes what the rows cannot
 * set, builds the pane's two sub-pages and binds the handlers. Table ties each control to a member
 * of CImageOptions, so Show, Read and Mend move values between Files.CurrentImageOptions and the
 * controls, or mend the options when the page was never made. Previews are drawn only while the
 * tab shows and no fill runs; Shown draws them afterwards.
 */
#include "Imageoptionspage.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "Builtinpictures.h"
#include "Dialogs.h"
#include "Files.h"
#include "Forms.h"
#include "Graphutils.h"
#include "Imageoptions.h"
#include "Optionbindings.h"
#include "Pagecontrols.h"
#include "Pagelayout.h"
#include "Prjenv.h"
#include "Stagelog.h"
#include "Strings.h"
#include "Zelvocfghelper.h"

using classlib::TObject;

namespace {

// Kept for the process's life: the folder the folder dialog starts in.
std::string browseStartFolder;

// The longest folder path the dialog's callback hands on (MAX_PATH with its end).
constexpr size_t kMaxFolderPath = MAX_PATH - 1;

// Deleter that frees the folder dialog's item list with the COM task allocator on every path out
// of the handler.
struct CoTaskFree {
    void operator()(void* p) const { CoTaskMemFree(p); }
};

// The change count's box holds 1..999.
constexpr int kMaxChangeCount = 999;

using P = TImageOptionsPage;
using O = CImageOptions;
using Layout = TPageLayout<P>;

// A 22-pixel square button carrying a drawn arrow glyph; previous picks the arrow's direction.
classlib::TSpeedButton* SideButton(classlib::TControl* parent, int left, int top, bool previous) {
    auto* button = Placed(new classlib::TSpeedButton(parent), left, top, 22, 22);
    classlib::TBitmap glyph;
    builtinpictures::DrawSideArrowGlyph(glyph, previous);
    button->SetGlyph(glyph);
    button->SetHint("Click to select a glass pane");
    return button;
}

// Made by a Custom row and placed in the group: a control of a kind the rows do not know.
template <class T>
Layout::Row PlacedIn(T* P::*slot, Layout::Parent parent, TPlace place) {
    // place is captured by value because the factory runs later, when the layout makes the page,
    // after this call has returned.
    return Layout::Custom<T>(slot, std::move(parent), [place](classlib::TControl* to) {
        return Placed(new T(to), place.left, place.top, place.width, place.height);
    });
}

// The tab's controls in their tab order; what needs more than its row is set in Create.
const Layout& PageLayout() {
    // Built once and shared. Rows reach the page through pointers to members, so the table holds
    // no page state and serves any page instance.
    static const Layout layout{
        Layout::Radio(&P::ImgOptChgOdrRG, Layout::Sheet(), {8, 4, 150, 66}, "Change &Sequence: ",
                      P::Table().Items(&P::ImgOptChgOdrRG), "Change sequence of wallpaper images"),
        Layout::Frequency(&P::Frequency, Layout::Sheet(), {8, 74, 322, 92}, "Change frequency of wallpaper images"),
        Layout::Group(&P::ImgOptGlassPaneGB, Layout::Sheet(), {338, 4, 196, 298}, "&Glass pane overlay: "),
        Layout::Custom<classlib::TPageControl>(&P::ImgOptGlassPanePageControl, Layout::In(&P::ImgOptGlassPaneGB),
                                               [](classlib::TControl* to) {
                                                   // Two sub-pages, the pane picture at index 0 and the
                                                   // blended preview at index 1. Create and the
                                                   // handlers switch between them by these indices.
                                                   auto* pages = MakeSubPageControl(to, {"GlassPane", "Preview"});
                                                   pages->SetBounds(8, 16, 180, 156);
                                                   return pages;
                                               }),
        Layout::Label(nullptr, Layout::In(&P::ImgOptGlassPaneGB), 10, 178, "Glass pane:"),
        Layout::Custom<classlib::TSpeedButton>(&P::ImgOptGlassPanePreviousBtn, Layout::In(&P::ImgOptGlassPaneGB),
                                               [](classlib::TControl* to) { return SideButton(to, 8, 194, true); }),
        PlacedIn(&P::ImgOptGlassPaneCB, Layout::In(&P::ImgOptGlassPaneGB), {32, 194, 132, 200}),
        Layout::Custom<classlib::TSpeedButton>(&P::ImgOptGlassPaneNextBtn, Layout::In(&P::ImgOptGlassPaneGB),
                                               [](classlib::TControl* to) { return SideButton(to, 166, 194, false); }),
        Layout::Label(nullptr, Layout::In(&P::ImgOptGlassPaneGB), 10, 228, "Thickness:"),
        PlacedIn(&P::ImgOptAlphaTB, Layout::In(&P::ImgOptGlassPaneGB), {4, 244, 150, 40}),
        Layout::Label(&P::ImgOptAlphaPositionLabel, Layout::In(&P::ImgOptGlassPaneGB), 158, 252, "0"),
        Layout::Group(&P::ImgOptAdditionalGB, Layout::Sheet(), {8, 170, 322, 50}, "&Additional options: "),
        Layout::Label(nullptr, Layout::In(&P::ImgOptAdditionalGB), 10, 22, "Default image folder:"),
        PlacedIn(&P::ImgOptDefaultImageFolderEdit, Layout::In(&P::ImgOptAdditionalGB), {118, 18, 168, 21}),
        PlacedIn(&P::ImgOptBrowseDefaultImageFolderBtn, Layout::In(&P::ImgOptAdditionalGB), {290, 17, 24, 23}),
        Layout::Group(&P::ImgOptImageEffectsGB, Layout::Sheet(), {8, 224, 322, 78}, "Image &Effects: "),
        PlacedIn(&P::ImgOptImageEffectsPreviewImage, Layout::In(&P::ImgOptImageEffectsGB),
                 {10, 16, builtinpictures::kEffectSampleWidth, builtinpictures::kEffectSampleHeight}),
        PlacedIn(&P::ImgOptGrayScaleCB, Layout::In(&P::ImgOptImageEffectsGB), {76, 36, 120, 17}),
        PlacedIn(&P::ImgOptResetToDefaultBtn, Layout::Sheet(), {8, 310, 130, 25}),
    };
    return layout;
}

}  // namespace

TImageOptionsPage::TImageOptionsPage(IPageHost& host)
    : TSettingsPage(host),
      Frequency(kMaxChangeCount, "", Files.CurrentImageOptions.ChangeFrequency),
      GlassPanes(CPrjEnv::GetInstance().GetGlassPaneFolder(), CPrjEnv::GetInstance().GetGlassPaneExt(), true) {}

// The tab's members of the image options, in the order they are shown (a control's
// handler runs as it is shown: the grey and thickness previews, the pane's fill).
const P::Bindings& TImageOptionsPage::Table() {
    // Built once on first use. The binding order is the show order, so the grey and thickness
    // steps run their previews before the pane is filled.
    static const Bindings table = [] {
        Bindings b;
        // The folder lives in a read-only edit that only the browse button changes, so the test
        // change clicks that button as a folder change.
        b.Custom(
             Bindings::PathOf(&O::DefaultImageFolder),
             [](P& p, const O& o) { p.ImgOptDefaultImageFolderEdit->SetText(o.DefaultImageFolder); },
             [](const P& p, O& o) { o.DefaultImageFolder = p.ImgOptDefaultImageFolderEdit->Text(); }, nullptr,
             [](const P& p) { return ClickedChange(p.ImgOptBrowseDefaultImageFolderBtn, TUserChange::udFolder); })
            .Radio(&P::ImgOptChgOdrRG, &O::ChangeOrder, {"Sequential", "Random"}, CChangeOrder::coSequential)
            .Check(&P::ImgOptGrayScaleCB, &O::EnableGrayScale)
            .Then([](P& p) { p.ImgOptImageEffectsCBClick(nullptr); })  // also when the box kept its state
            .Track(&P::ImgOptAlphaTB, &O::Alpha, 0, 255)
            .Then([](P& p) { p.ImgOptAlphaTBChange(nullptr); })  // also when the position stayed
            // A pane that is not in its folder is "(None)", as the box selects it.
            .Custom(
                Bindings::PathOf(&O::GlassPaneName),
                [](P& p, const O& o) { p.GlassPanes.Fill(p.Host, p.ImgOptGlassPaneCB, o.GlassPaneName); },
                [](const P& p, O& o) {
                    // An empty box text reads as "(None)", the same name the mend below and
                    // UpdateGlassPanePreview take as no pane.
                    o.GlassPaneName = p.ImgOptGlassPaneCB->Text().empty() ? "(None)" : p.ImgOptGlassPaneCB->Text();
                },
                [](P& p, O& o) { o.GlassPaneName = p.GlassPanes.Selects(o.GlassPaneName); },
                [](const P& p) { return NextItemChange(p.ImgOptGlassPaneCB); })
            .Frequency(&P::Frequency, &O::ChangeFrequency);
        return b;
    }();
    return table;
}

// The rows get the page only once its controls exist; before that they get null.
std::vector<TBoundRow> TImageOptionsPage::BoundRows() const { return Table().Rows(Made() ? this : nullptr); }

TImageOptionsPage::~TImageOptionsPage() = default;

void TImageOptionsPage::Create(classlib::TTabSheet* tab) {
    const classlib::TStage stage("CreateImageOptionsTab");
    PageLayout().Make(*this, tab);
    // The folder can be chosen only through the browse button.
    ImgOptDefaultImageFolderEdit->SetReadOnly(true);
    ImgOptBrowseDefaultImageFolderBtn->SetCaption("...");
    ImgOptImageEffectsPreviewImage->SetStretch(true);
    ImgOptGrayScaleCB->SetCaption("Gray scale");
    ImgOptResetToDefaultBtn->SetCaption("&Reset to default");
    ImgOptResetToDefaultBtn->SetHint("Reset all image options to default");

    // Sheet order follows the names given to MakeSubPageControl: "GlassPane" first, "Preview"
    // second.
    ImgOptGlassPaneTabSheet = ImgOptGlassPanePageControl->Pages(0);
    ImgOptGlassPanePreviewTabSheet = ImgOptGlassPanePageControl->Pages(1);
    // A lowered panel captioned "(None)" fills the first sheet, and the pane picture is placed
    // inside it with a 1-pixel margin on each side.
    ImgOptGlassPaneNonePanel = Placed(new classlib::TPanel(ImgOptGlassPaneTabSheet), 0, 0,
                                      ImgOptGlassPaneTabSheet->ClientWidth(), ImgOptGlassPaneTabSheet->ClientHeight());
    ImgOptGlassPaneNonePanel->SetBevelOuter(classlib::bvLowered);
    ImgOptGlassPaneNonePanel->SetCaption("(None)");
    ImgOptGlassPaneImage = Placed(new classlib::TImage(ImgOptGlassPaneNonePanel), 1, 1,
                                  ImgOptGlassPaneNonePanel->ClientWidth() - 2,
                                  ImgOptGlassPaneNonePanel->ClientHeight() - 2);
    ImgOptGlassPaneImage->SetStretch(true);
    const int sheetWidth = ImgOptGlassPanePreviewTabSheet->ClientWidth();
    const int sheetHeight = ImgOptGlassPanePreviewTabSheet->ClientHeight();
    // Centred on the preview sheet. std::max keeps the left and top at 0 when the sample is larger
    // than the sheet: a 170-wide sheet and a 100-wide sample give a left of 35, a 90-wide sheet
    // gives 0 instead of -5.
    ImgOptGlassPanePreviewImage =
        Placed(new classlib::TImage(ImgOptGlassPanePreviewTabSheet),
               std::max(0, (sheetWidth - builtinpictures::kGlassPaneSampleWidth) / 2),
               std::max(0, (sheetHeight - builtinpictures::kGlassPaneSampleHeight) / 2),
               builtinpictures::kGlassPaneSampleWidth, builtinpictures::kGlassPaneSampleHeight);
    ImgOptGlassPaneCB->SetHint("Click to select a glass pane");
    // Page steps and ticks every 20 across 0..255, so the ticks fall at 0, 20, ..., 240.
    ImgOptAlphaTB->SetPageSize(20);
    ImgOptAlphaTB->SetFrequency(20);
    ImgOptAlphaTB->SetHint("Thickness of glass pane");

    ImgOptGlassPaneCB->OnChange = Layout::Bound(*this, &P::ImgOptGlassPaneCBChange);
    ImgOptGlassPanePreviousBtn->OnClick = Layout::Bound(*this, &P::ImgOptGlassPanePreviousBtnClick);
    ImgOptGlassPaneNextBtn->OnClick = Layout::Bound(*this, &P::ImgOptGlassPaneNextBtnClick);
    ImgOptAlphaTB->OnChange = Layout::Bound(*this, &P::ImgOptAlphaTBChange);
    ImgOptGrayScaleCB->OnClick = Layout::Bound(*this, &P::ImgOptImageEffectsCBClick);
    ImgOptBrowseDefaultImageFolderBtn->OnClick = Layout::Bound(*this, &P::ImgOptBrowseDefaultImageFolderBtnClick);
    ImgOptResetToDefaultBtn->OnClick = Layout::Bound(*this, &P::ImgOptResetToDefaultBtnClick);

    // The bitmaps are made after the controls, and the two samples are drawn once here.
    // UpdateGlassPanePreview reuses the work bitmap for each pane it loads.
    for (auto* bitmap : {&EffectSampleBitmap, &GlassPaneWorkBitmap, &GlassPaneSampleBitmap})
        bitmap->reset(new classlib::TBitmap());
    builtinpictures::DrawEffectSample(*EffectSampleBitmap);
    builtinpictures::DrawGlassPaneSample(*GlassPaneSampleBitmap);
}

// Forgets the folder the browse dialog last started from, which otherwise lasts for the process's
// life.
void TImageOptionsPage::ResetRunState() { browseStartFolder.clear(); }

void TImageOptionsPage::Show() {
    LoadImageOptions();
    // The pane picture first, as the window opens on it; the thickness's handler
    // turned to the preview.
    ImgOptGlassPanePageControl->SetActivePageIndex(0);
}

void TImageOptionsPage::Read() { StoreImageOptions(); }

// For a page never made: the options are mended in place to what the controls would show, without
// making them. A glass pane missing from its folder becomes "(None)".
void TImageOptionsPage::LoadUnmade() { Table().Mend(*this, Files.CurrentImageOptions); }

void TImageOptionsPage::LoadImageOptions() {
    const classlib::TStage stage("ShowImageOptionsTab");
    // The previews wait: they are drawn when the tab shows.
    const ScopedFlag filling(filling_, true);
    Table().Show(*this, Files.CurrentImageOptions);
}

void TImageOptionsPage::StoreImageOptions() { Table().Read(*this, Files.CurrentImageOptions); }

// True only for a made page, outside a fill, with its sheet on screen. Every preview handler
// returns early otherwise, so Shown has to draw them later.
bool TImageOptionsPage::PreviewsWanted() const { return Made() && !filling_ && SheetShowing(Sheet()); }

// Draws both previews that were skipped while the tab was filled or hidden.
void TImageOptionsPage::Shown() {
    ImgOptImageEffectsCBClick(nullptr);
    UpdateGlassPanePreview();
}

// --- Glass pane and grey.

void TImageOptionsPage::UpdateGlassPanePreview() {
    // Drawn for the tab shown only: its pane is decoded and blended then.
    if (!PreviewsWanted()) return;
    const classlib::TStage stage("UpdateGlassPanePreview");
    classlib::TBitmap& pane = *GlassPaneWorkBitmap;
    // With an empty list the box's text is not used, so the pane counts as none.
    const std::string name = ImgOptGlassPaneCB->Count() > 0 ? ImgOptGlassPaneCB->Text() : std::string();
    const CPrjEnv& env = CPrjEnv::GetInstance();
    // A pane that does not load counts as none.
    if (name.empty() || name == "(None)" ||
        !kx::graph::CGraphUtils::GetInstance().LoadImageFile(env.GetGlassPaneFolder() + name + env.GetGlassPaneExt(),
                                                             pane, false))
        pane.SetSize(0, 0);
    // The picture is cleared and the preview reset to the bare sample first, so with no pane both
    // show the plain state.
    ImgOptGlassPaneImage->ClearPicture();
    ImgOptGlassPanePreviewImage->SetPicture(*GlassPaneSampleBitmap);
    // An empty bitmap marks no pane, and the return leaves the cleared picture and the plain
    // sample in place.
    if (pane.Empty()) return;
    ImgOptGlassPaneImage->SetPicture(pane);
    classlib::TBitmap blend;
    // The thickness track bar's position, 0..255, is the blend's amount over the sample.
    kx::graph::CGraphUtils::GetInstance().BlendIntensityMask(*GlassPaneSampleBitmap, pane, blend,
                                                             ImgOptAlphaTB->Position());
    ImgOptGlassPanePreviewImage->SetPicture(blend);
}

void TImageOptionsPage::ImgOptGlassPaneCBChange(TObject*) { UpdateGlassPanePreview(); }

void TImageOptionsPage::ImgOptGlassPanePreviousBtnClick(TObject*) {
    // Redrawn only when StepComboItem reports that the selection moved.
    if (StepComboItem(ImgOptGlassPaneCB, false)) ImgOptGlassPaneCBChange(nullptr);
}

void TImageOptionsPage::ImgOptGlassPaneNextBtnClick(TObject*) {
    if (StepComboItem(ImgOptGlassPaneCB, true)) ImgOptGlassPaneCBChange(nullptr);
}

void TImageOptionsPage::ImgOptAlphaTBChange(TObject*) {
    // The label shows the position as digits, such as 128.
    ImgOptAlphaPositionLabel->SetCaption(std::to_string(ImgOptAlphaTB->Position()));
    UpdateGlassPanePreview();
    // The preview page comes forward on every thickness change, including when the table's step
    // runs this during a fill. Show then turns back to page 0.
    ImgOptGlassPanePageControl->SetActivePageIndex(1);
}

void TImageOptionsPage::ImgOptImageEffectsCBClick(TObject*) {
    if (!PreviewsWanted()) return;
    const classlib::TStage stage("ImgOptImageEffectsCBClick");
    classlib::TBitmap picture;
    // Starts from a fresh copy of the sample on each click, so clearing the box brings the colour
    // back. The copy is both source and destination of ToGrayscale.
    picture.Assign(*EffectSampleBitmap);
    if (ImgOptGrayScaleCB->Checked()) kx::graph::CGraphUtils::GetInstance().ToGrayscale(picture, picture);
    ImgOptImageEffectsPreviewImage->SetPicture(picture);
}

// --- Default image folder.

int CALLBACK BrowseFolderCallback(HWND window, UINT message, LPARAM lParam, LPARAM data) {
    // Receives the dialog's notifications; data is the BROWSEINFOA lParam, here
    // browseStartFolder's text.
    char path[MAX_PATH] = "";
    switch (message) {
    case BFFM_INITIALIZED: {
        const char* start = reinterpret_cast<const char*>(data);
        // A longer text could not be a folder the dialog selects.
        if (start && std::strlen(start) <= kMaxFolderPath) std::strcpy(path, start);
        // An empty, too long or missing start folder falls back to the process's current
        // directory.
        if (!path[0] || !classlib::DirectoryExists(path)) GetCurrentDirectoryA(sizeof path, path);
        // TRUE marks the LPARAM as a path string rather than an item id list.
        SendMessageA(window, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path));
        // The system puts it at the screen's corner, away from the window it serves.
        classlib::PlaceOverWindow(window, GetWindow(window, GW_OWNER));
        break;
    }
    case BFFM_SELCHANGED:
        // Puts the full path of each newly selected item in the status line that BIF_STATUSTEXT
        // provides. An item with no file system path leaves the line as it was.
        if (SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(lParam), path))
            SendMessageA(window, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(path));
        break;
    default:
        break;
    }
    // Zero is the return these notifications expect.
    return 0;
}

void TImageOptionsPage::ImgOptBrowseDefaultImageFolderBtnClick(TObject*) {
    // Stored in the namespace-level string, so the pointer handed to the callback stays valid for
    // the whole dialog.
    browseStartFolder = ImgOptDefaultImageFolderEdit->Text();
    BROWSEINFOA browse{};
    browse.hwndOwner = Host.Window().Handle();
    browse.lpszTitle = "Browse for image folder.";
    // Only file system folders can be confirmed, and the dialog gets the status line the callback
    // writes to.
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
    browse.lpfn = BrowseFolderCallback;
    browse.lParam = reinterpret_cast<LPARAM>(browseStartFolder.c_str());
    std::unique_ptr<ITEMIDLIST, CoTaskFree> chosen;
    {
        // The dialog disables its owner, the window; modal to the thread's other
        // windows too, as a box is.
        classlib::TaskWindowsDisabler disabled(browse.hwndOwner);
        chosen.reset(SHBrowseForFolderA(&browse));
    }
    char path[MAX_PATH] = "";
    // A cancel gives null. A selection with no file system path also leaves the edit unchanged.
    if (!chosen || !SHGetPathFromIDListA(chosen.get(), path) || !path[0]) return;
    // A trailing backslash is added: C:\Pics becomes C:\Pics\.
    ImgOptDefaultImageFolderEdit->SetText(classlib::IncludeTrailingBackslash(path));
}

// --- Reset to default.

void TImageOptionsPage::ImgOptResetToDefaultBtnClick(TObject*) {
    // Nothing changes unless the user confirms.
    if (!ConfirmResetToDefault("Are you sure to reset all image options to default?")) return;
    {
        // The defaults are copied and shown inside this scope. The previews are drawn once after
        // it, and only if PreviewsWanted allows.
        const TFilling filling(*this);
        // The defaults overwrite the current options before the host's reset and the load, so both
        // see the default values.
        Files.CurrentImageOptions.Assign(Files.DefaultImageOptions);
        // The "Images" tab's part first, as the page is filled: the scheme "Default"
        // (or the first) loaded as the program's change, so the list's unsaved edits
        // go and no scheme file is written; the style and colour.
        Host.OptionsReset(*this);
        LoadImageOptions();
    }
    // Previews skipped during the fill are drawn here; otherwise they would keep showing the
    // options from before the reset.
    if (PreviewsWanted()) Shown();
}
