// The Images page, "Images" tab: the image scheme box and its actions, the image
// list (added by dialog or by drop, removed, reordered), the preview of the selected
// image as it would lie on the desktop in the chosen style and background colour,
// and Apply and Clear, which run the launcher in this process.
#include "Main.h"

#include <algorithm>
#include <utility>

#include "Builtinpictures.h"
#include "Changeschedule.h"
#include "Commandobject.h"
#include "Dialogs.h"
#include "DroppedFiles.h"
#include "Files.h"
#include "Graphutils.h"
#include "Listkeeper.h"
#include "Nameindex.h"
#include "Pagecontrols.h"
#include "Prjenv.h"
#include "Screen.h"
#include "Strings.h"
#include "Wallpaperlayout.h"
#include "Wallpaperstyleex.h"
#include "Xgraphics.h"
#include "Zelvocfghelper.h"

using classlib::TObject;

namespace {

const char kImageFilter[] =
    "All supported image (*.bmp;*.jpg;*.jpeg)|*.bmp;*.jpg;*.jpeg;*.wmf;*.gif;*.emf;*.pcx|Bitmaps (*.bmp)|*.bmp|"
    "JPEGs (*.jpg;*.jpeg)|*.jpg;*.jpeg|GIFs (*.gif)|*.gif|Meta files (*.wmf,*.emf)|*.wmf;*.emf|PCXs (*.pcx)|*.pcx|"
    "All (*.*)|*.*";

// What a preview was last drawn from.
struct PreviewKey {
    std::string file;
    classlib::TColor color = 0;
    std::uint32_t style = CWallpaperStyleEx::wsCenter;
    bool operator==(const PreviewKey& o) const { return file == o.file && color == o.color && style == o.style; }
};

// Kept for the process's life (put back by ResetRunStateForTesting).
struct ImagesRunState {
    std::string previousScheme;  // the scheme the list came from
    bool missingWarningShown = false;
    bool newSchemeHintShown = false;
    bool removeReminderShown = false;
    int rememberedIndex = -1;
    bool addFolderSet = false;
    std::string lastAddFolder;
    PreviewKey shown;     // UpdateImagePreview's last drawn triple
    PreviewKey rendered;  // RenderWallpaperPreview's; its file is what the source bitmap holds
    const void* questionPending = nullptr;  // the record a preview question waits for
};
ImagesRunState state;

CImageRec* RecordOf(const classlib::TListItem* item) {
    return item ? static_cast<CImageRec*>(item->Data()) : nullptr;
}

}  // namespace

bool IsSupportedImageFile(const std::string& fileName) {
    const std::string ext = classlib::AnsiUpperCase(classlib::ExtractFileExt(fileName));
    for (const char* supported : {".BMP", ".JPG", ".JPEG", ".GIF", ".WMF", ".EMF", ".PCX"})
        if (ext == supported) return true;
    return false;
}

void TMainForm::CreateImagesPage() {
    const classlib::TStage stage("CreateImagesPage");
    classlib::TTabSheet* tab = ImagesTabSheet;

    MakeLabel(tab, 8, 12, "Sche&me:");
    ImgSchemeCB = Placed(new classlib::TComboBox(tab), 58, 8, 140, 200);
    ImgSchemeNewBtn = MakeButton(tab, 204, 7, 50, "&New", "");
    ImgSchemeSaveBtn = MakeButton(tab, 256, 7, 50, "Sa&ve", "");
    ImgSchemeDeleteBtn = MakeButton(tab, 308, 7, 52, "&Delete", "");

    ImgListView = MakeRecordList(tab, classlib::Bounds(8, 36, 352, 270),
                                 {{"Name", 140}, {"Type", 40}, {"Location", -1}});
    ImgListView->SetMinColumnWidth(20);
    ImgUpBtn = MakeArrowButton(tab, 8, 312, true, "Move selected item up");
    ImgDownBtn = MakeArrowButton(tab, 36, 312, false, "Move selected item down");
    ImgRemoveBtn = MakeButton(tab, 156, 312, 70, "&Remove", "Remove selected image in the list");
    ImgRemoveAllBtn = MakeButton(tab, 228, 312, 40, "All", "");
    ImgAddBtn = MakeButton(tab, 270, 312, 90, "&Add...", "Add images to list");

    // The preview lies on the monitor's screen.
    ImgPreviewMonitorImage =
        Placed(new classlib::TImage(tab), 366, 6, builtinpictures::kMonitorWidth, builtinpictures::kMonitorHeight);
    classlib::TBitmap monitor;
    builtinpictures::DrawMonitor(monitor);
    ImgPreviewMonitorImage->SetPicture(monitor);
    ImgPreviewMonitorImage->SetTransparent(true);
    PreviewImage = Placed(new classlib::TImage(tab), 366 + builtinpictures::kMonitorScreenLeft,
                          6 + builtinpictures::kMonitorScreenTop, builtinpictures::kMonitorScreenWidth,
                          builtinpictures::kMonitorScreenHeight);
    PreviewImage->SetStretch(true);
    PreviewImage->SetVisible(false);
    ImgApplyWallpaperBtn = MakeButton(tab, 368, 160, 80, "App&ly", "Set selected image as desktop wallpaper");
    ImgClearWallpaperBtn = MakeButton(tab, 454, 160, 80, "&Clear", "Clear desktop wallpaper");

    ImgWallpaperStyleGB = MakeGroup(tab, 368, 190, 166, 80, "Wallpaper &Style: ");
    const struct {
        classlib::TRadioButton** button;
        const char* caption;
        int left, top;
    } styles[] = {{&ImgWSCenterRB, "Center", 10, 18},   {&ImgWSTileRB, "Tile", 10, 37},
                  {&ImgWSStretchRB, "Stretch", 10, 56}, {&ImgWSBestFitRB, "Best Fit", 88, 18},
                  {&ImgWSAutoRB, "Auto", 88, 37}};
    for (const auto& s : styles) {
        *s.button = Placed(new classlib::TRadioButton(ImgWallpaperStyleGB), s.left, s.top, 72, 17);
        (*s.button)->SetCaption(s.caption);
    }
    ImgWSAutoRB->SetChecked(true);  // as designed, before any handler is bound
    MakeLabel(tab, 368, 282, "BkgColor:");
    ImgBkgColorPanel = Placed(new classlib::TPanel(tab), 430, 278, 104, 22);
    ImgBkgColorPanel->SetBevelOuter(classlib::bvLowered);
    ImgBkgColorPanel->SetCursor(classlib::crHandPoint);
    ImgBkgColorPanel->SetColor(classlib::clNavy);
    ImgBkgColorPanel->SetHint("Background color for wallpaper images");

    ImageOpenDialog = new classlib::TOpenDialog(this);
    ImageOpenDialog->Filter = kImageFilter;
    // The current folder stays the install folder, against which relative scheme
    // entries resolve.
    ImageOpenDialog->Options = classlib::ofHideReadOnly | classlib::ofAllowMultiSelect | classlib::ofEnableSizing |
                               classlib::ofNoChangeDir;

    auto bind = [this](void (TMainForm::*handler)(TObject*)) {
        return [this, handler](TObject* sender) { (this->*handler)(sender); };
    };
    ImgSchemeCB->OnChange = bind(&TMainForm::ImgSchemeCBChange);
    ImgSchemeNewBtn->OnClick = bind(&TMainForm::ImgSchemeNewBtnClick);
    ImgSchemeSaveBtn->OnClick = bind(&TMainForm::ImgSchemeSaveBtnClick);
    ImgSchemeDeleteBtn->OnClick = bind(&TMainForm::ImgSchemeDeleteBtnClick);
    ImgListView->OnSelectItem = [this](TObject* sender, classlib::TListItem* item, bool selected) {
        ImgListViewSelectItem(sender, item, selected);
    };
    ImgListView->OnChange = [this](TObject* sender, classlib::TListItem* item, classlib::TItemChange change) {
        ImgListViewChange(sender, item, change);
    };
    ImgListView->OnKeyUp = [this](TObject* sender, WORD& key, classlib::TShiftState shift) {
        ImgListViewKeyUp(sender, key, shift);
    };
    for (classlib::TRadioButton* rb : {ImgWSCenterRB, ImgWSTileRB, ImgWSStretchRB, ImgWSBestFitRB, ImgWSAutoRB})
        rb->OnClick = bind(&TMainForm::ImgWallpaperStyleRadioBtnsClick);
    ImgBkgColorPanel->OnClick = bind(&TMainForm::ImgBkgColorPanelClick);
    ImgUpBtn->OnClick = bind(&TMainForm::ImgUpBtnClick);
    ImgDownBtn->OnClick = bind(&TMainForm::ImgDownBtnClick);
    ImgRemoveBtn->OnClick = bind(&TMainForm::ImgRemoveBtnClick);
    ImgRemoveAllBtn->OnClick = bind(&TMainForm::ImgRemoveAllBtnClick);
    ImgAddBtn->OnClick = bind(&TMainForm::ImgAddBtnClick);
    ImgApplyWallpaperBtn->OnClick = bind(&TMainForm::ImgApplyWallpaperBtnClick);
    ImgClearWallpaperBtn->OnClick = bind(&TMainForm::ImgClearWallpaperBtnClick);

    const CPrjEnv& env = CPrjEnv::GetInstance();
    CSchemePage schemes;
    schemes.Combo = ImgSchemeCB;
    schemes.Folder = env.GetImageSchemeFolder();
    schemes.Ext = env.GetImageSchemeExt();
    schemes.File = &CPrjEnv::GetImageSchemeFile;
    schemes.Noun = "image";
    schemes.Set = &Files.CurrentImageSet;
    schemes.ClearSet = [this] { Files.CurrentImageSet.Clear(); };
    schemes.FillList = [this] {
        LoadImageList();
        return Files.CurrentImageSet.Count() - ImgListView->Items().Count();
    };
    schemes.StoreList = [this] { StoreImageList(); };
    schemes.Touched = &Files.ImageSetTouched;
    schemes.Previous = &state.previousScheme;
    ImageSchemes.reset(new CSchemeController(*this, std::move(schemes)));

    CreateImageOptionsTab();
}

void TMainForm::ResetImagesRunState() { state = ImagesRunState(); }

// --- The list.

void TMainForm::LoadImageList() {
    const classlib::TStage stage("LoadImageList");
    {
        HeldChange held(ImgListView);
        ImgListView->Items().Clear();
    }
    const std::string installFolder = CPrjEnv::GetInstance().GetInstallFolder();
    std::vector<std::string> batch;
    bool missing = false;
    for (int i = 0; i < Files.CurrentImageSet.Count(); ++i) {
        std::string candidate;
        if (!FindExistingOrInInstallFolder(Files.CurrentImageSet.ItemAt(i)->ImageFileName, installFolder, candidate)) {
            missing = true;
            continue;
        }
        // Repeats go on to AddImageFiles, which leaves them out with its box.
        if (IsSupportedImageFile(candidate)) batch.push_back(candidate);
    }
    if (missing && !state.missingWarningShown) {
        state.missingWarningShown = true;
        MessageBeep(MB_ICONINFORMATION);
        classlib::MessageDlg("One or more wallpaper images are missing, they are removed from the list.",
                             classlib::mtWarning, {classlib::mbOK}, 0);
    }
    AddImageFiles(batch);
    // An emptied list shows no preview of what it held.
    if (ImgListView->Items().Count() == 0) UpdateImagePreview();
}

void TMainForm::StoreImageList() {
    Files.CurrentImageSet.Clear();
    for (int i = 0; i < ImgListView->Items().Count(); ++i) {
        const CImageRec* record = RecordOf(ImgListView->Items()[i]);
        if (record && !record->ImageFileName.empty()) Files.CurrentImageSet.AddOwned(std::make_unique<CImageRec>(*record));
    }
}

void TMainForm::AddImageFiles(const std::vector<std::string>& files) {
    const classlib::TStage stage("AddImageFiles");
    if (files.empty()) return;
    bool duplicate = false;
    {
        HeldChange held(ImgListView);
        classlib::TListItemsUpdate update(ImgListView->Items());
        // What the list holds, and what this batch added: each name is looked up once.
        CNameIndex listed;
        for (int i = 0; i < ImgListView->Items().Count(); ++i)
            if (const CImageRec* record = RecordOf(ImgListView->Items()[i])) listed.Add(record->ImageFileName);
        for (const std::string& file : files) {
            const std::string name = classlib::ExpandFileName(file);
            if (!listed.Add(name))
                duplicate = true;
            else
                ImageListManager->AddItem(new CImageRec(name));
        }
        if (duplicate) {
            MessageBeep(MB_ICONQUESTION);
            classlib::MessageDlg("Find duplicate images, they are not added.", classlib::mtInformation,
                                 {classlib::mbOK}, 0);
        }
        const int count = ImgListView->Items().Count();
        if (count > 0) {
            ImgListView->Items()[count - 1]->SetSelected(true);
            state.rememberedIndex = count - 1;
        }
    }
}

void TMainForm::OnDropFiles(HDROP drop) {
    struct Finish {
        HDROP drop;
        ~Finish() { DragFinish(drop); }
    } finish{drop};
    std::vector<std::string> images;
    for (std::string& name : classlib::DroppedFileNames(drop)) {
        if (name.empty() || classlib::DirectoryExists(name) || !IsSupportedImageFile(name)) continue;
        images.push_back(std::move(name));
    }
    const int before = ImgListView->Items().Count();
    AddImageFiles(images);
    if (ImgListView->Items().Count() != before) Files.ImageSetTouched = true;
}

// --- Schemes.

void TMainForm::ImgSchemeCBChange(TObject* sender) { ImageSchemes->Change(sender); }

void TMainForm::ImgSchemeNewBtnClick(TObject*) {
    const std::string name = ImageSchemes->New();
    if (name.empty() || MainPageControl->ActivePageIndex() != 0 || ImgListView->Items().Count() > 0) return;
    const std::string text = "New image scheme \"" + name +
                             "\" was created.\n\nPress \"Add\" button to add images to the list of this scheme.\n";
    if (!state.newSchemeHintShown) {
        state.newSchemeHintShown = true;
        ShowHintAndFlash(ImgAddBtn, text);
        return;
    }
    MessageBeep(MB_OK);
    classlib::MessageDlg(text, classlib::mtInformation, {classlib::mbOK}, 0);
    ImgAddBtn->SetFocus();
}

void TMainForm::ImgSchemeSaveBtnClick(TObject*) { ImageSchemes->SaveAs(); }

void TMainForm::ImgSchemeDeleteBtnClick(TObject*) { ImageSchemes->Delete(ImgListView->Items().Count() > 0); }

// --- Selection.

void TMainForm::ImgListViewSelectItem(TObject*, classlib::TListItem* item, bool selected) {
    if (!selected) return;
    DeselectOthers(ImgListView, item);
    UpdateImagePreview();
}

void TMainForm::ImgListViewChange(TObject*, classlib::TListItem*, classlib::TItemChange) {
    KeepListSelection(ImgListView, state.rememberedIndex, *DeferredCalls);
}

void TMainForm::ImgListViewKeyUp(TObject*, WORD& key, classlib::TShiftState) {
    switch (key) {
    case VK_RETURN: ImgApplyWallpaperBtnClick(ImgListView); break;
    case VK_INSERT: ImgAddBtnClick(ImgListView); break;
    case VK_DELETE: ImgRemoveBtnClick(ImgListView); break;
    default: break;
    }
}

// --- Remove, Remove all, Up, Down, Add.

void TMainForm::ImgRemoveBtnClick(TObject*) {
    if (!ImgListView->Selected()) {
        ShowSelectionHint("Hint:\nPlease select an image in the list!");
        return;
    }
    if (!RemoveSelectedListItem(ImgListView, state.removeReminderShown,
                                "Remove current selected image from the list?\n\n(This reminder will show only once)"))
        return;
    Files.ImageSetTouched = true;
    if (ImgListView->Items().Count() == 0) PreviewImage->SetVisible(false);
}

void TMainForm::ImgRemoveAllBtnClick(TObject*) {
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

void TMainForm::ImgUpBtnClick(TObject*) {
    if (!ImgListView->Selected()) return ShowSelectionHint("Hint:\nPlease select an image in the list!");
    if (MoveListItemUp(ImgListView)) Files.ImageSetTouched = true;
}

void TMainForm::ImgDownBtnClick(TObject*) {
    if (!ImgListView->Selected()) return ShowSelectionHint("Hint:\nPlease select an image in the list!");
    if (MoveListItemDown(ImgListView)) Files.ImageSetTouched = true;
}

void TMainForm::ImgAddBtnClick(TObject*) {
    if (!state.addFolderSet) {
        state.addFolderSet = true;
        state.lastAddFolder = ImgOptDefaultImageFolderEdit->Text();
    }
    ImageOpenDialog->InitialDir = state.lastAddFolder;
    ImageOpenDialog->FileName.clear();
    try {
        if (!ImageOpenDialog->Execute()) return;
    } catch (const classlib::EOpenDialogError& e) {
        ShowErrorMessage(e.Message());
        return;
    }
    state.lastAddFolder = classlib::ExtractFilePath(ImageOpenDialog->FileName);
    std::vector<std::string> images;
    for (const std::string& file : ImageOpenDialog->Files())
        if (IsSupportedImageFile(file)) images.push_back(file);
    const int before = ImgListView->Items().Count();
    AddImageFiles(images);
    if (ImgListView->Items().Count() != before) Files.ImageSetTouched = true;
}

// --- Preview.

std::uint32_t TMainForm::ChosenWallpaperStyle() const {
    if (ImgWSCenterRB->Checked()) return CWallpaperStyleEx::wsCenter;
    if (ImgWSTileRB->Checked()) return CWallpaperStyleEx::wsTile;
    if (ImgWSStretchRB->Checked()) return CWallpaperStyleEx::wsStretch;
    if (ImgWSBestFitRB->Checked()) return CWallpaperStyleEx::wsBestFit;
    return CWallpaperStyleEx::wsAuto;
}

void TMainForm::RemoveMissingImage(const void* record, const std::string& question, UINT beep) {
    if (state.questionPending == record) return;  // asked once
    state.questionPending = record;
    // Not inside the list's notification: a box there, and a Remove, would run
    // while the list is still telling of the item.
    DeferredCalls->Post([this, record, question, beep] {
        state.questionPending = nullptr;
        const classlib::TListItem* selected = ImgListView->Selected();
        if (!selected || selected->Data() != record) return;
        MessageBeep(beep);
        if (classlib::MessageDlg(question, classlib::mtConfirmation, {classlib::mbYes, classlib::mbNo}, 0) ==
            classlib::mrYes)
            ImgRemoveBtnClick(nullptr);
        else
            PreviewImage->SetVisible(false);
    });
}

void TMainForm::UpdateImagePreview() {
    if (ImagePreviewHeld) return;
    const CImageRec* record = RecordOf(ImgListView->Selected());
    if (!record) {
        PreviewImage->SetVisible(false);
        return;
    }
    PreviewKey wanted{record->ImageFileName, ImgBkgColorPanel->Color(), ChosenWallpaperStyle()};
    wanted.file = ExistingOrInInstallFolder(wanted.file, CPrjEnv::GetInstance().GetInstallFolder());
    if (!classlib::FileExists(wanted.file)) {
        PreviewImage->SetVisible(false);
        RemoveMissingImage(record, "Image file not exists or invalid file name.\nRemove from list?", MB_ICONQUESTION);
        return;
    }
    if (wanted == state.shown) {
        PreviewImage->SetVisible(true);
        return;
    }
    if (!RenderWallpaperPreview(wanted.file, wanted.color, wanted.style)) return;
    PreviewImage->SetVisible(true);
    state.shown = wanted;
}

bool TMainForm::RenderWallpaperPreview(const std::string& file, classlib::TColor color, std::uint32_t style) {
    const classlib::TStage stage("RenderWallpaperPreview", file);
    const PreviewKey wanted{file, color, style};
    if (!PreviewSourceBitmap || !PreviewCanvasBitmap || wanted == state.rendered) return false;
    if (file != state.rendered.file) {
        if (!kx::graph::CGraphUtils::GetInstance().LoadImageFile(file, *PreviewSourceBitmap, false)) {
            // The source no longer holds a known file.
            state.rendered.file.clear();
            PreviewImage->SetVisible(false);
            if (const CImageRec* record = RecordOf(ImgListView->Selected()))
                RemoveMissingImage(record, "Load image error, remove this item from list?", MB_ICONINFORMATION);
            return false;
        }
        state.rendered.file = file;
    }
    const int width = classlib::Screen->DesktopWidth(), height = classlib::Screen->DesktopHeight();
    PreviewCanvasBitmap->SetSize(width, height);
    classlib::TCanvas& canvas = PreviewCanvasBitmap->Canvas();
    canvas.Brush.Color = color;
    canvas.Brush.Style = classlib::bsSolid;
    canvas.FillRect(classlib::Rect(0, 0, width, height));
    CWallpaperLayout layout;
    if (LayoutWallpaper(PreviewSourceBitmap->Width(), PreviewSourceBitmap->Height(), width, height, style, layout))
        DrawWallpaperLayout(*PreviewCanvasBitmap, *PreviewSourceBitmap, layout);
    PreviewImage->ClearPicture();
    PreviewImage->SetPicture(*PreviewCanvasBitmap);
    state.rendered.color = color;
    state.rendered.style = style;
    return true;
}

void TMainForm::ImgWallpaperStyleRadioBtnsClick(TObject*) { UpdateImagePreview(); }

void TMainForm::ImgBkgColorPanelClick(TObject*) {
    if (!ChooseControlColor(ImgBkgColorPanel)) return;
    // Under Tile and Stretch the picture covers the background.
    if (ImgWSAutoRB->Checked() || ImgWSCenterRB->Checked() || ImgWSBestFitRB->Checked()) UpdateImagePreview();
}

// --- Apply and Clear.

void TMainForm::ImgApplyWallpaperBtnClick(TObject*) {
    const CImageRec* record = RecordOf(ImgListView->Selected());
    if (!record || !PreviewImage->Visible()) return;
    const char* style = ImgWSCenterRB->Checked()    ? "Center"
                        : ImgWSTileRB->Checked()    ? "Tile"
                        : ImgWSStretchRB->Checked() ? "Stretch"
                        : ImgWSBestFitRB->Checked() ? "Bestfit"
                                                    : "Auto";
    CStringMap parameters;
    parameters.SetValue("IMAGE", record->ImageFileName);
    parameters.SetValue("STYLE", style);
    parameters.SetValue("BKGCOLOR", ColorToHexStr(ImgBkgColorPanel->Color()));
    CCommandObject command;
    command.SetCommand("SetWallpaper");
    command.Parameters.Assign(parameters);
    RunLauncherCommand(command);
}

void TMainForm::ImgClearWallpaperBtnClick(TObject*) {
    CCommandObject command;
    command.SetCommand("ClearWallpaper");
    RunLauncherCommand(command);
}
