// The Images page's options: shown in and read from the controls of both tabs
// (scheme box, style and background colour on "Images"; sequence, frequency, glass
// pane with its thickness, default image folder and grey on "Image Options"), the
// number checks, the glass-pane and grey previews, the folder dialog and Reset to
// default. Nothing here writes a file.
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "Builtinpictures.h"
#include "Dialogs.h"
#include "Files.h"
#include "Graphutils.h"
#include "Main.h"
#include "Pagecontrols.h"
#include "Prjenv.h"
#include "Wallpaperstyleex.h"
#include "Zelvocfghelper.h"

using classlib::TObject;

namespace {

// Kept for the process's life: the folder the folder dialog starts in.
std::string browseStartFolder;

// The longest folder path the dialog's callback hands on (MAX_PATH with its end).
constexpr size_t kMaxFolderPath = MAX_PATH - 1;

classlib::TSpeedButton* SideButton(classlib::TControl* parent, int left, int top, bool previous) {
    auto* button = Placed(new classlib::TSpeedButton(parent), left, top, 22, 22);
    classlib::TBitmap glyph;
    builtinpictures::DrawSideArrowGlyph(glyph, previous);
    button->SetGlyph(glyph);
    button->SetHint("Click to select a glass pane");
    return button;
}

struct CoTaskFree {
    void operator()(void* p) const { CoTaskMemFree(p); }
};

}  // namespace

void TMainForm::CreateImageOptionsTab() {
    const classlib::TStage stage("CreateImageOptionsTab");
    classlib::TTabSheet* tab = ImageOptionsTabSheet;

    ImgOptChgOdrRG = Placed(new classlib::TRadioGroup(tab), 8, 4, 150, 66);
    ImgOptChgOdrRG->SetCaption("Change &Sequence: ");
    ImgOptChgOdrRG->SetItems({"Sequential", "Random"});
    ImgOptChgOdrRG->SetHint("Change sequence of wallpaper images");

    TFrequencyGroup frequency;
    frequency.Make(tab, classlib::Bounds(8, 74, 322, 92), "Change frequency of wallpaper images", 999, "");
    ImgOptChgFreqGB = frequency.Group;
    ImgOptStartupRB = frequency.StartupRB;
    ImgOptPeriodicalRB = frequency.PeriodicalRB;
    ImgOptPeriodicalUnitCountEdit = frequency.CountEdit;
    ImgOptPeriodicalUnitCountUD = frequency.CountUD;
    ImgOptPeriodicalDateUnitCB = frequency.PeriodUnitCB;
    ImgOptSpecifiedDayRB = frequency.SpecifiedDayRB;
    ImgOptSpecifiedDayDateUnitCB = frequency.DayUnitCB;
    ImgOptSpecifiedDaySpecifiedDayEdit = frequency.DayEdit;
    ImgOptSpecifiedDaySpecifiedDayUD = frequency.DayUD;

    ImgOptAdditionalGB = MakeGroup(tab, 8, 170, 322, 50, "&Additional options: ");
    MakeLabel(ImgOptAdditionalGB, 10, 22, "Default image folder:");
    ImgOptDefaultImageFolderEdit = Placed(new classlib::TEdit(ImgOptAdditionalGB), 118, 18, 168, 21);
    ImgOptDefaultImageFolderEdit->SetReadOnly(true);
    ImgOptBrowseDefaultImageFolderBtn = Placed(new classlib::TBitBtn(ImgOptAdditionalGB), 290, 17, 24, 23);
    ImgOptBrowseDefaultImageFolderBtn->SetCaption("...");

    ImgOptImageEffectsGB = MakeGroup(tab, 8, 224, 322, 78, "Image &Effects: ");
    ImgOptImageEffectsPreviewImage =
        Placed(new classlib::TImage(ImgOptImageEffectsGB), 10, 16, builtinpictures::kEffectSampleWidth,
               builtinpictures::kEffectSampleHeight);
    ImgOptImageEffectsPreviewImage->SetStretch(true);
    ImgOptGrayScaleCB = Placed(new classlib::TCheckBox(ImgOptImageEffectsGB), 76, 36, 120, 17);
    ImgOptGrayScaleCB->SetCaption("Gray scale");

    ImgOptResetToDefaultBtn = Placed(new classlib::TBitBtn(tab), 8, 310, 130, 25);
    ImgOptResetToDefaultBtn->SetCaption("&Reset to default");
    ImgOptResetToDefaultBtn->SetHint("Reset all image options to default");

    ImgOptGlassPaneGB = MakeGroup(tab, 338, 4, 196, 298, "&Glass pane overlay: ");
    ImgOptGlassPanePageControl = MakeSubPageControl(ImgOptGlassPaneGB, {"GlassPane", "Preview"});
    ImgOptGlassPanePageControl->SetBounds(8, 16, 180, 156);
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
    MakeLabel(ImgOptGlassPaneGB, 10, 178, "Glass pane:");
    ImgOptGlassPanePreviousBtn = SideButton(ImgOptGlassPaneGB, 8, 194, true);
    ImgOptGlassPaneCB = Placed(new classlib::TComboBox(ImgOptGlassPaneGB), 32, 194, 132, 200);
    ImgOptGlassPaneCB->SetHint("Click to select a glass pane");
    ImgOptGlassPaneNextBtn = SideButton(ImgOptGlassPaneGB, 166, 194, false);
    MakeLabel(ImgOptGlassPaneGB, 10, 228, "Thickness:");
    ImgOptAlphaTB = Placed(new classlib::TTrackBar(ImgOptGlassPaneGB), 4, 244, 150, 40);
    ImgOptAlphaTB->SetRange(0, 255);
    ImgOptAlphaTB->SetPageSize(20);
    ImgOptAlphaTB->SetFrequency(20);
    ImgOptAlphaTB->SetHint("Thickness of glass pane");
    ImgOptAlphaPositionLabel = MakeLabel(ImgOptGlassPaneGB, 158, 252, "0");

    auto bind = [this](void (TMainForm::*handler)(TObject*)) {
        return [this, handler](TObject* sender) { (this->*handler)(sender); };
    };
    for (classlib::TRadioButton* rb : {ImgOptStartupRB, ImgOptPeriodicalRB, ImgOptSpecifiedDayRB})
        rb->OnClick = bind(&TMainForm::ImgOptChgFreqRBsClick);
    ImgOptPeriodicalUnitCountEdit->OnExit = bind(&TMainForm::ImgOptPeriodicalUnitCountEditExit);
    ImgOptSpecifiedDayDateUnitCB->OnChange = bind(&TMainForm::ImgOptSpecifiedDayDateUnitCBChange);
    ImgOptSpecifiedDaySpecifiedDayEdit->OnExit = bind(&TMainForm::ImgOptSpecifiedDaySpecifiedDayEditExit);
    ImgOptGlassPaneCB->OnChange = bind(&TMainForm::ImgOptGlassPaneCBChange);
    ImgOptGlassPanePreviousBtn->OnClick = bind(&TMainForm::ImgOptGlassPanePreviousBtnClick);
    ImgOptGlassPaneNextBtn->OnClick = bind(&TMainForm::ImgOptGlassPaneNextBtnClick);
    ImgOptAlphaTB->OnChange = bind(&TMainForm::ImgOptAlphaTBChange);
    ImgOptGrayScaleCB->OnClick = bind(&TMainForm::ImgOptImageEffectsCBClick);
    ImgOptBrowseDefaultImageFolderBtn->OnClick = bind(&TMainForm::ImgOptBrowseDefaultImageFolderBtnClick);
    ImgOptResetToDefaultBtn->OnClick = bind(&TMainForm::ImgOptResetToDefaultBtnClick);
}

void TMainForm::ResetImageOptionsRunState() { browseStartFolder.clear(); }

TFrequencyGroup TMainForm::ImageFrequencyControls() const {
    TFrequencyGroup c;
    c.Group = ImgOptChgFreqGB;
    c.StartupRB = ImgOptStartupRB;
    c.PeriodicalRB = ImgOptPeriodicalRB;
    c.SpecifiedDayRB = ImgOptSpecifiedDayRB;
    c.CountEdit = ImgOptPeriodicalUnitCountEdit;
    c.CountUD = ImgOptPeriodicalUnitCountUD;
    c.PeriodUnitCB = ImgOptPeriodicalDateUnitCB;
    c.DayUnitCB = ImgOptSpecifiedDayDateUnitCB;
    c.DayEdit = ImgOptSpecifiedDaySpecifiedDayEdit;
    c.DayUD = ImgOptSpecifiedDaySpecifiedDayUD;
    return c;
}

void TMainForm::LoadImageOptions() { ShowImageOptions(false); }

void TMainForm::ShowImageOptions(bool keepList) {
    const classlib::TStage stage("ShowImageOptions");
    ShowImageOptionsHeld(keepList);
    // The wallpaper preview in the style shown, once: the fills above pump messages,
    // and a question of the preview answered there must not come again.
    UpdateImagePreview();
}

void TMainForm::ShowImageOptionsHeld(bool keepList) {
    const ScopedFlag held(ImagePreviewHeld, true);
    const CImageOptions& o = Files.CurrentImageOptions;
    const CPrjEnv& env = CPrjEnv::GetInstance();
    if (keepList)
        ImageSchemes->FillKeepingList(o.SchemeName);
    else
        ImageSchemes->Fill(o.SchemeName);

    switch (o.WallpaperStyle.Value) {
    case CWallpaperStyleEx::wsCenter: ImgWSCenterRB->SetChecked(true); break;
    case CWallpaperStyleEx::wsTile: ImgWSTileRB->SetChecked(true); break;
    case CWallpaperStyleEx::wsStretch: ImgWSStretchRB->SetChecked(true); break;
    case CWallpaperStyleEx::wsBestFit: ImgWSBestFitRB->SetChecked(true); break;
    default: ImgWSAutoRB->SetChecked(true); break;
    }
    ImgBkgColorPanel->SetColor(o.BkgColor);
    ImgOptDefaultImageFolderEdit->SetText(o.DefaultImageFolder);
    ImgOptChgOdrRG->SetItemIndex(static_cast<int>(o.ChangeOrder.Value));
    ImgOptGrayScaleCB->SetChecked(o.EnableGrayScale);
    ImgOptImageEffectsCBClick(nullptr);  // also when the box kept its state

    // The change handling once, whether or not the position moved.
    {
        classlib::TNotifyEvent handler = std::exchange(ImgOptAlphaTB->OnChange, nullptr);
        ImgOptAlphaTB->SetPosition(o.Alpha);
        ImgOptAlphaTB->OnChange = std::move(handler);
    }
    ImgOptAlphaTBChange(nullptr);
    FillComboWithFiles(ImgOptGlassPaneCB, env.GetGlassPaneExt(), o.GlassPaneName, true, env.GetGlassPaneFolder());

    ImageFrequencyControls().Show(o.ChangeFrequency, o.ChangeFrequency.SpecifiedDay.DayCount);
}

void TMainForm::StoreImageOptions() {
    CImageOptions& o = Files.CurrentImageOptions;
    o.SchemeName = ImgSchemeCB->Count() > 0 && !ImgSchemeCB->Text().empty() ? ImgSchemeCB->Text() : "(NoName)";
    o.WallpaperStyle.Value = ChosenWallpaperStyle();
    o.BkgColor = ImgBkgColorPanel->Color();
    o.ChangeOrder.Value = static_cast<std::uint32_t>(std::max(ImgOptChgOdrRG->ItemIndex(), 0));
    o.DefaultImageFolder = ImgOptDefaultImageFolderEdit->Text();
    o.EnableGrayScale = ImgOptGrayScaleCB->Checked();
    const int alpha = ImgOptAlphaTB->Position();
    if (alpha >= 0 && alpha <= 255) o.Alpha = alpha;
    o.GlassPaneName = ImgOptGlassPaneCB->Text().empty() ? "(None)" : ImgOptGlassPaneCB->Text();
    ImageFrequencyControls().Read(o.ChangeFrequency);
}

// --- Change frequency.

void TMainForm::ImgOptChgFreqRBsClick(TObject*) { ImageFrequencyControls().Enable(); }

void TMainForm::ImgOptPeriodicalUnitCountEditExit(TObject*) {
    ImageFrequencyControls().CheckCount(Files.CurrentImageOptions.ChangeFrequency.TimePeriod.Amount);
}

void TMainForm::ImgOptSpecifiedDayDateUnitCBChange(TObject*) {
    ImageFrequencyControls().DayUnitChanged(Files.CurrentImageOptions.ChangeFrequency.SpecifiedDay.DayCount);
}

void TMainForm::ImgOptSpecifiedDaySpecifiedDayEditExit(TObject*) {
    ImageFrequencyControls().CheckDay(Files.CurrentImageOptions.ChangeFrequency.SpecifiedDay.DayCount);
}

// --- Glass pane and grey.

void TMainForm::UpdateGlassPanePreview() {
    const classlib::TStage stage("UpdateGlassPanePreview");
    if (!GlassPaneWorkBitmap || !GlassPaneSampleBitmap) return;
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

void TMainForm::ImgOptGlassPaneCBChange(TObject*) { UpdateGlassPanePreview(); }

void TMainForm::ImgOptGlassPanePreviousBtnClick(TObject*) {
    if (StepComboItem(ImgOptGlassPaneCB, false)) ImgOptGlassPaneCBChange(nullptr);
}

void TMainForm::ImgOptGlassPaneNextBtnClick(TObject*) {
    if (StepComboItem(ImgOptGlassPaneCB, true)) ImgOptGlassPaneCBChange(nullptr);
}

void TMainForm::ImgOptAlphaTBChange(TObject*) {
    ImgOptAlphaPositionLabel->SetCaption(std::to_string(ImgOptAlphaTB->Position()));
    UpdateGlassPanePreview();
    ImgOptGlassPanePageControl->SetActivePageIndex(1);
}

void TMainForm::ImgOptImageEffectsCBClick(TObject*) {
    const classlib::TStage stage("ImgOptImageEffectsCBClick");
    if (!EffectSampleBitmap) return;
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

void TMainForm::ImgOptBrowseDefaultImageFolderBtnClick(TObject*) {
    browseStartFolder = ImgOptDefaultImageFolderEdit->Text();
    BROWSEINFOA browse{};
    browse.hwndOwner = Handle();
    browse.lpszTitle = "Browse for image folder.";
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
    browse.lpfn = BrowseFolderCallback;
    browse.lParam = reinterpret_cast<LPARAM>(browseStartFolder.c_str());
    std::unique_ptr<ITEMIDLIST, CoTaskFree> chosen;
    {
        // The dialog disables its owner, this window; modal to the thread's other
        // windows too, as a box is.
        classlib::TaskWindowsDisabler disabled(browse.hwndOwner);
        chosen.reset(SHBrowseForFolderA(&browse));
    }
    char path[MAX_PATH] = "";
    if (!chosen || !SHGetPathFromIDListA(chosen.get(), path) || !path[0]) return;
    ImgOptDefaultImageFolderEdit->SetText(classlib::IncludeTrailingBackslash(path));
}

// --- Reset to default.

void TMainForm::ImgOptResetToDefaultBtnClick(TObject*) {
    if (!ConfirmResetToDefault("Are you sure to reset all image options to default?")) return;
    Files.CurrentImageOptions.Assign(Files.DefaultImageOptions);
    // The list shown is kept when its scheme stays, and saved when it goes.
    ShowImageOptions(true);
}
