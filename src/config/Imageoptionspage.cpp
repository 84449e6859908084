#include "Imageoptionspage.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "Builtinpictures.h"
#include "Changefrequency.h"
#include "Dialogs.h"
#include "Filelist.h"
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
#include "Timeunit.h"
#include "Zelvocfghelper.h"

using classlib::TObject;

namespace {

// Kept for the process's life: the folder the folder dialog starts in.
std::string browseStartFolder;

// The longest folder path the dialog's callback hands on (MAX_PATH with its end).
constexpr size_t kMaxFolderPath = MAX_PATH - 1;

struct CoTaskFree {
    void operator()(void* p) const { CoTaskMemFree(p); }
};

// The change count's box holds 1..999.
constexpr int kMaxChangeCount = 999;

using Page = TImageOptionsPage;
using Layout = TPageLayout<Page>;
using Bindings = TOptionBindings<Page, CImageOptions>;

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
Layout::Row PlacedIn(T* Page::*slot, Layout::Parent parent, TPlace place) {
    return Layout::Custom<T>(slot, std::move(parent), [place](classlib::TControl* to) {
        return Placed(new T(to), place.left, place.top, place.width, place.height);
    });
}

// The tab's controls in their tab order; what needs more than its row is set in Create.
const Layout& PageLayout() {
    static const Layout layout{
        Layout::Custom<classlib::TRadioGroup>(&Page::ImgOptChgOdrRG, Layout::Sheet(),
                                              [](classlib::TControl* to) {
                                                  auto* group = Placed(new classlib::TRadioGroup(to), 8, 4, 150, 66);
                                                  group->SetCaption("Change &Sequence: ");
                                                  group->SetItems({"Sequential", "Random"});
                                                  group->SetHint("Change sequence of wallpaper images");
                                                  return group;
                                              }),
        Layout::Row{[](Page& p, classlib::TControl* sheet) {
            p.ImgOptChgFreq.Make(sheet, classlib::Bounds(8, 74, 322, 92), "Change frequency of wallpaper images",
                                 kMaxChangeCount, "");
        }},
        Layout::Group(&Page::ImgOptGlassPaneGB, Layout::Sheet(), {338, 4, 196, 298}, "&Glass pane overlay: "),
        Layout::Custom<classlib::TPageControl>(&Page::ImgOptGlassPanePageControl, Layout::In(&Page::ImgOptGlassPaneGB),
                                               [](classlib::TControl* to) {
                                                   auto* pages = MakeSubPageControl(to, {"GlassPane", "Preview"});
                                                   pages->SetBounds(8, 16, 180, 156);
                                                   return pages;
                                               }),
        Layout::Label(nullptr, Layout::In(&Page::ImgOptGlassPaneGB), 10, 178, "Glass pane:"),
        Layout::Custom<classlib::TSpeedButton>(&Page::ImgOptGlassPanePreviousBtn, Layout::In(&Page::ImgOptGlassPaneGB),
                                               [](classlib::TControl* to) { return SideButton(to, 8, 194, true); }),
        PlacedIn(&Page::ImgOptGlassPaneCB, Layout::In(&Page::ImgOptGlassPaneGB), {32, 194, 132, 200}),
        Layout::Custom<classlib::TSpeedButton>(&Page::ImgOptGlassPaneNextBtn, Layout::In(&Page::ImgOptGlassPaneGB),
                                               [](classlib::TControl* to) { return SideButton(to, 166, 194, false); }),
        Layout::Label(nullptr, Layout::In(&Page::ImgOptGlassPaneGB), 10, 228, "Thickness:"),
        PlacedIn(&Page::ImgOptAlphaTB, Layout::In(&Page::ImgOptGlassPaneGB), {4, 244, 150, 40}),
        Layout::Label(&Page::ImgOptAlphaPositionLabel, Layout::In(&Page::ImgOptGlassPaneGB), 158, 252, "0"),
        Layout::Group(&Page::ImgOptAdditionalGB, Layout::Sheet(), {8, 170, 322, 50}, "&Additional options: "),
        Layout::Label(nullptr, Layout::In(&Page::ImgOptAdditionalGB), 10, 22, "Default image folder:"),
        PlacedIn(&Page::ImgOptDefaultImageFolderEdit, Layout::In(&Page::ImgOptAdditionalGB), {118, 18, 168, 21}),
        PlacedIn(&Page::ImgOptBrowseDefaultImageFolderBtn, Layout::In(&Page::ImgOptAdditionalGB), {290, 17, 24, 23}),
        Layout::Group(&Page::ImgOptImageEffectsGB, Layout::Sheet(), {8, 224, 322, 78}, "Image &Effects: "),
        PlacedIn(&Page::ImgOptImageEffectsPreviewImage, Layout::In(&Page::ImgOptImageEffectsGB),
                 {10, 16, builtinpictures::kEffectSampleWidth, builtinpictures::kEffectSampleHeight}),
        PlacedIn(&Page::ImgOptGrayScaleCB, Layout::In(&Page::ImgOptImageEffectsGB), {76, 36, 120, 17}),
        PlacedIn(&Page::ImgOptResetToDefaultBtn, Layout::Sheet(), {8, 310, 130, 25}),
    };
    return layout;
}

// The tab's members of the image options, in the order they are shown (a control's
// handler runs as it is shown: the grey and thickness previews, the pane's fill).
const Bindings& Binding() {
    static const Bindings bindings = [] {
        Bindings b;
        b.Custom([](Page& p, const CImageOptions& o) { p.ImgOptDefaultImageFolderEdit->SetText(o.DefaultImageFolder); },
                 [](const Page& p, CImageOptions& o) { o.DefaultImageFolder = p.ImgOptDefaultImageFolderEdit->Text(); });
        b.Radio(&Page::ImgOptChgOdrRG,
                Bindings::Field<int>{[](const CImageOptions& o) { return static_cast<int>(o.ChangeOrder.Value); },
                                     [](CImageOptions& o, int v) {
                                         o.ChangeOrder.Value = static_cast<std::uint32_t>(std::max(v, 0));
                                     }});
        b.Custom(
            [](Page& p, const CImageOptions& o) {
                p.ImgOptGrayScaleCB->SetChecked(o.EnableGrayScale);
                p.ImgOptImageEffectsCBClick(nullptr);  // also when the box kept its state
            },
            [](const Page& p, CImageOptions& o) { o.EnableGrayScale = p.ImgOptGrayScaleCB->Checked(); });
        b.Custom(
            [](Page& p, const CImageOptions& o) {
                // The change handling once, whether or not the position moved.
                classlib::TNotifyEvent handler = std::exchange(p.ImgOptAlphaTB->OnChange, nullptr);
                p.ImgOptAlphaTB->SetPosition(o.Alpha);
                p.ImgOptAlphaTB->OnChange = std::move(handler);
                p.ImgOptAlphaTBChange(nullptr);
            },
            [](const Page& p, CImageOptions& o) {
                const int alpha = p.ImgOptAlphaTB->Position();
                if (alpha >= 0 && alpha <= 255) o.Alpha = alpha;
            });
        b.Custom(
            [](Page& p, const CImageOptions& o) { p.FillGlassPaneBox(o.GlassPaneName); },
            [](const Page& p, CImageOptions& o) {
                o.GlassPaneName = p.ImgOptGlassPaneCB->Text().empty() ? "(None)" : p.ImgOptGlassPaneCB->Text();
            });
        b.Custom(
            [](Page& p, const CImageOptions& o) {
                p.ImgOptChgFreq.Show(o.ChangeFrequency, o.ChangeFrequency.SpecifiedDay.DayCount);
            },
            [](const Page& p, CImageOptions& o) { p.ImgOptChgFreq.Read(o.ChangeFrequency); });
        return b;
    }();
    return bindings;
}

}  // namespace

TImageOptionsPage::TImageOptionsPage(IPageHost& host) : TSettingsPage(host) {}

TImageOptionsPage::~TImageOptionsPage() = default;

void TImageOptionsPage::Create(classlib::TTabSheet* tab) {
    const classlib::TStage stage("CreateImageOptionsTab");
    PageLayout().Make(*this, tab);
    ImgOptDefaultImageFolderEdit->SetReadOnly(true);
    ImgOptBrowseDefaultImageFolderBtn->SetCaption("...");
    ImgOptImageEffectsPreviewImage->SetStretch(true);
    ImgOptGrayScaleCB->SetCaption("Gray scale");
    ImgOptResetToDefaultBtn->SetCaption("&Reset to default");
    ImgOptResetToDefaultBtn->SetHint("Reset all image options to default");

    ImgOptGlassPaneTabSheet = ImgOptGlassPanePageControl->Pages(0);
    ImgOptGlassPanePreviewTabSheet = ImgOptGlassPanePageControl->Pages(1);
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
    ImgOptGlassPanePreviewImage =
        Placed(new classlib::TImage(ImgOptGlassPanePreviewTabSheet),
               std::max(0, (sheetWidth - builtinpictures::kGlassPaneSampleWidth) / 2),
               std::max(0, (sheetHeight - builtinpictures::kGlassPaneSampleHeight) / 2),
               builtinpictures::kGlassPaneSampleWidth, builtinpictures::kGlassPaneSampleHeight);
    ImgOptGlassPaneCB->SetHint("Click to select a glass pane");
    ImgOptAlphaTB->SetRange(0, 255);
    ImgOptAlphaTB->SetPageSize(20);
    ImgOptAlphaTB->SetFrequency(20);
    ImgOptAlphaTB->SetHint("Thickness of glass pane");

    for (classlib::TRadioButton* rb : {ImgOptChgFreq.StartupRB, ImgOptChgFreq.PeriodicalRB, ImgOptChgFreq.SpecifiedDayRB})
        rb->OnClick = Layout::Bound(*this, &Page::ImgOptChgFreqRBsClick);
    ImgOptChgFreq.CountEdit->OnExit = Layout::Bound(*this, &Page::ImgOptPeriodicalUnitCountEditExit);
    ImgOptChgFreq.DayUnitCB->OnChange = Layout::Bound(*this, &Page::ImgOptSpecifiedDayDateUnitCBChange);
    ImgOptChgFreq.DayEdit->OnExit = Layout::Bound(*this, &Page::ImgOptSpecifiedDaySpecifiedDayEditExit);
    ImgOptGlassPaneCB->OnChange = Layout::Bound(*this, &Page::ImgOptGlassPaneCBChange);
    ImgOptGlassPanePreviousBtn->OnClick = Layout::Bound(*this, &Page::ImgOptGlassPanePreviousBtnClick);
    ImgOptGlassPaneNextBtn->OnClick = Layout::Bound(*this, &Page::ImgOptGlassPaneNextBtnClick);
    ImgOptAlphaTB->OnChange = Layout::Bound(*this, &Page::ImgOptAlphaTBChange);
    ImgOptGrayScaleCB->OnClick = Layout::Bound(*this, &Page::ImgOptImageEffectsCBClick);
    ImgOptBrowseDefaultImageFolderBtn->OnClick = Layout::Bound(*this, &Page::ImgOptBrowseDefaultImageFolderBtnClick);
    ImgOptResetToDefaultBtn->OnClick = Layout::Bound(*this, &Page::ImgOptResetToDefaultBtnClick);

    for (auto* bitmap : {&EffectSampleBitmap, &GlassPaneWorkBitmap, &GlassPaneSampleBitmap})
        bitmap->reset(new classlib::TBitmap());
    builtinpictures::DrawEffectSample(*EffectSampleBitmap);
    builtinpictures::DrawGlassPaneSample(*GlassPaneSampleBitmap);
}

void TImageOptionsPage::ResetRunState() { browseStartFolder.clear(); }

void TImageOptionsPage::Show() {
    LoadImageOptions();
    // The pane picture first, as the window opens on it; the thickness's handler
    // turned to the preview.
    ImgOptGlassPanePageControl->SetActivePageIndex(0);
}

void TImageOptionsPage::Read() { StoreImageOptions(); }

void TImageOptionsPage::LoadUnmade() {
    const classlib::TStage stage("LoadImageOptionsUnmade");
    CImageOptions& o = Files.CurrentImageOptions;
    o.Alpha = std::clamp(o.Alpha, 0, 255);  // the track bar's range
    // The pane box selects the name as listed (any letter case), else "(None)".
    std::string pane = "(None)";
    if (!o.GlassPaneName.empty() && !classlib::AnsiSameText(o.GlassPaneName, pane)) {
        const CPrjEnv& env = CPrjEnv::GetInstance();
        ForEachFileWithExt(env.GetGlassPaneFolder(), env.GetGlassPaneExt(), [&](const std::string& name) {
            if (pane == "(None)" && classlib::AnsiSameText(name, o.GlassPaneName)) pane = name;
        });
    }
    o.GlassPaneName = pane;
    // The schedule as the group shows and reads it back.
    const CChangeFrequency& shown = o.ChangeFrequency;
    CChangeFrequency read;
    read.Type = shown.Type == CChangeFrequency::cfPeriodical || shown.Type == CChangeFrequency::cfSpecifiedDay
                    ? shown.Type
                    : CChangeFrequency::cfStartup;
    read.TimePeriod.Amount = std::clamp(shown.TimePeriod.Amount, 1, kMaxChangeCount);
    const std::uint32_t unit = shown.TimePeriod.Unit.Value;
    read.TimePeriod.Unit.Value = unit == CTimeUnit::tuWeek || unit == CTimeUnit::tuMonth ? unit : CTimeUnit::tuDay;
    const bool month = shown.SpecifiedDay.Unit.Value == CTimeUnit::tuMonth;
    read.SpecifiedDay.Unit.Value = month ? CTimeUnit::tuMonth : CTimeUnit::tuWeek;
    read.SpecifiedDay.DayCount = std::clamp(shown.SpecifiedDay.DayCount, 1, month ? 30 : 7);
    o.ChangeFrequency.Assign(read);
}

void TImageOptionsPage::LoadImageOptions() {
    const classlib::TStage stage("ShowImageOptionsTab");
    // The previews wait: they are drawn when the tab shows.
    const ScopedFlag filling(filling_, true);
    Binding().Show(*this, Files.CurrentImageOptions);
}

void TImageOptionsPage::FillGlassPaneBox(const std::string& name) {
    const CPrjEnv& env = CPrjEnv::GetInstance();
    Host.FillComboWithFiles(ImgOptGlassPaneCB, env.GetGlassPaneExt(), name, true, env.GetGlassPaneFolder());
}

void TImageOptionsPage::StoreImageOptions() { Binding().Read(*this, Files.CurrentImageOptions); }

bool TImageOptionsPage::PreviewsWanted() const { return Made() && !filling_ && SheetShowing(Sheet()); }

void TImageOptionsPage::Shown() {
    ImgOptImageEffectsCBClick(nullptr);
    UpdateGlassPanePreview();
}

// --- Change frequency.

void TImageOptionsPage::ImgOptChgFreqRBsClick(TObject*) { ImgOptChgFreq.Enable(); }

void TImageOptionsPage::ImgOptPeriodicalUnitCountEditExit(TObject*) {
    ImgOptChgFreq.CheckCount(Files.CurrentImageOptions.ChangeFrequency.TimePeriod.Amount);
}

void TImageOptionsPage::ImgOptSpecifiedDayDateUnitCBChange(TObject*) {
    ImgOptChgFreq.DayUnitChanged(Files.CurrentImageOptions.ChangeFrequency.SpecifiedDay.DayCount);
}

void TImageOptionsPage::ImgOptSpecifiedDaySpecifiedDayEditExit(TObject*) {
    ImgOptChgFreq.CheckDay(Files.CurrentImageOptions.ChangeFrequency.SpecifiedDay.DayCount);
}

// --- Glass pane and grey.

void TImageOptionsPage::UpdateGlassPanePreview() {
    // Drawn for the tab shown only: its pane is decoded and blended then.
    if (!PreviewsWanted()) return;
    const classlib::TStage stage("UpdateGlassPanePreview");
    classlib::TBitmap& pane = *GlassPaneWorkBitmap;
    const std::string name = ImgOptGlassPaneCB->Count() > 0 ? ImgOptGlassPaneCB->Text() : std::string();
    const CPrjEnv& env = CPrjEnv::GetInstance();
    // A pane that does not load counts as none.
    if (name.empty() || name == "(None)" ||
        !kx::graph::CGraphUtils::GetInstance().LoadImageFile(env.GetGlassPaneFolder() + name + env.GetGlassPaneExt(),
                                                             pane, false))
        pane.SetSize(0, 0);
    ImgOptGlassPaneImage->ClearPicture();
    ImgOptGlassPanePreviewImage->SetPicture(*GlassPaneSampleBitmap);
    if (pane.Empty()) return;
    ImgOptGlassPaneImage->SetPicture(pane);
    classlib::TBitmap blend;
    kx::graph::CGraphUtils::GetInstance().BlendIntensityMask(*GlassPaneSampleBitmap, pane, blend,
                                                             ImgOptAlphaTB->Position());
    ImgOptGlassPanePreviewImage->SetPicture(blend);
}

void TImageOptionsPage::ImgOptGlassPaneCBChange(TObject*) { UpdateGlassPanePreview(); }

void TImageOptionsPage::ImgOptGlassPanePreviousBtnClick(TObject*) {
    if (StepComboItem(ImgOptGlassPaneCB, false)) ImgOptGlassPaneCBChange(nullptr);
}

void TImageOptionsPage::ImgOptGlassPaneNextBtnClick(TObject*) {
    if (StepComboItem(ImgOptGlassPaneCB, true)) ImgOptGlassPaneCBChange(nullptr);
}

void TImageOptionsPage::ImgOptAlphaTBChange(TObject*) {
    ImgOptAlphaPositionLabel->SetCaption(std::to_string(ImgOptAlphaTB->Position()));
    UpdateGlassPanePreview();
    ImgOptGlassPanePageControl->SetActivePageIndex(1);
}

void TImageOptionsPage::ImgOptImageEffectsCBClick(TObject*) {
    if (!PreviewsWanted()) return;
    const classlib::TStage stage("ImgOptImageEffectsCBClick");
    classlib::TBitmap picture;
    picture.Assign(*EffectSampleBitmap);
    if (ImgOptGrayScaleCB->Checked()) kx::graph::CGraphUtils::GetInstance().ToGrayscale(picture, picture);
    ImgOptImageEffectsPreviewImage->SetPicture(picture);
}

// --- Default image folder.

int CALLBACK BrowseFolderCallback(HWND window, UINT message, LPARAM lParam, LPARAM data) {
    char path[MAX_PATH] = "";
    switch (message) {
    case BFFM_INITIALIZED: {
        const char* start = reinterpret_cast<const char*>(data);
        // A longer text could not be a folder the dialog selects.
        if (start && std::strlen(start) <= kMaxFolderPath) std::strcpy(path, start);
        if (!path[0] || !classlib::DirectoryExists(path)) GetCurrentDirectoryA(sizeof path, path);
        SendMessageA(window, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path));
        // The system puts it at the screen's corner, away from the window it serves.
        classlib::PlaceOverWindow(window, GetWindow(window, GW_OWNER));
        break;
    }
    case BFFM_SELCHANGED:
        if (SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(lParam), path))
            SendMessageA(window, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(path));
        break;
    default:
        break;
    }
    return 0;
}

void TImageOptionsPage::ImgOptBrowseDefaultImageFolderBtnClick(TObject*) {
    browseStartFolder = ImgOptDefaultImageFolderEdit->Text();
    BROWSEINFOA browse{};
    browse.hwndOwner = Host.Window().Handle();
    browse.lpszTitle = "Browse for image folder.";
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
    if (!chosen || !SHGetPathFromIDListA(chosen.get(), path) || !path[0]) return;
    ImgOptDefaultImageFolderEdit->SetText(classlib::IncludeTrailingBackslash(path));
}

// --- Reset to default.

void TImageOptionsPage::ImgOptResetToDefaultBtnClick(TObject*) {
    if (!ConfirmResetToDefault("Are you sure to reset all image options to default?")) return;
    Files.CurrentImageOptions.Assign(Files.DefaultImageOptions);
    // The "Images" tab's part first, as the page is filled: the scheme "Default" (or
    // the first) loaded as the program's change, so the list's unsaved edits go and
    // no scheme file is written; the style and colour.
    Host.ImageOptionsReset();
    LoadImageOptions();
    if (PreviewsWanted()) Shown();
}
