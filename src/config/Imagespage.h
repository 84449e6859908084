#pragma once
// TImagesPage: the Images page's "Images" tab: the image scheme box and its actions,
// the image list (added by dialog or by drop, removed, reordered), the preview of
// the selected image as it would lie on the desktop in the chosen style and
// background colour, and Apply and Clear, which run the launcher in this process.
// Of the image options it shows and stores the scheme name, the style and the
// background colour; the "Image Options" tab shows the rest.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Buttons.h"
#include "Columntexts.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "ListView.h"
#include "Listviewmanager.h"
#include "OpenDialog.h"
#include "RadioButton.h"
#include "Recordlist.h"
#include "Schemecontroller.h"
#include "Settingspage.h"
#include "StdCtrls.h"

class CImageOptions;
class CImageRec;
template <class Page, class Options>
class TOptionBindings;

class TImagesPage : public TSettingsPage {
public:
    explicit TImagesPage(IPageHost& host);
    ~TImagesPage() override;

    classlib::TComboBox* ImgSchemeCB = nullptr;
    classlib::TBitBtn *ImgSchemeNewBtn = nullptr, *ImgSchemeSaveBtn = nullptr, *ImgSchemeDeleteBtn = nullptr;
    classlib::TListView* ImgListView = nullptr;
    classlib::TImage *ImgPreviewMonitorImage = nullptr, *PreviewImage = nullptr;
    classlib::TBitBtn *ImgApplyWallpaperBtn = nullptr, *ImgClearWallpaperBtn = nullptr;
    classlib::TGroupBox* ImgWallpaperStyleGB = nullptr;
    classlib::TRadioButton *ImgWSCenterRB = nullptr, *ImgWSTileRB = nullptr, *ImgWSStretchRB = nullptr,
                           *ImgWSBestFitRB = nullptr, *ImgWSAutoRB = nullptr;
    classlib::TPanel* ImgBkgColorPanel = nullptr;
    classlib::TSpeedButton *ImgUpBtn = nullptr, *ImgDownBtn = nullptr;
    classlib::TBitBtn *ImgRemoveBtn = nullptr, *ImgRemoveAllBtn = nullptr, *ImgAddBtn = nullptr;
    classlib::TOpenDialog* ImageOpenDialog = nullptr;
    // Owned by ImgListView.
    kx::vcl::ListViewManager<CImageRec>* ImageListManager = nullptr;
    // The image schemes' box and actions (its box attached when the page is made).
    std::unique_ptr<CSchemeController> ImageSchemes;
    // The list's select, change, up, down and remove steps.
    std::unique_ptr<TRecordList> ImageRecords;
    // The wallpaper preview's composition, at PreviewImage's size.
    std::unique_ptr<classlib::TBitmap> PreviewCanvasBitmap;

    // Fills ImgListView from the image set: each record's file (as named, else in the
    // install folder), supported and not yet listed; missing ones are dropped with one
    // warning a run, repeats with the duplicate box.
    void LoadImageList();
    // Rebuilds the image set from the list.
    void StoreImageList();
    // Appends the files (made absolute) to the list, skipping those listed (any letter
    // case) with one box a batch, and selects the last item.
    void AddImageFiles(std::vector<std::string> files);
    // The same for files the user chose or dropped: the list counts as changed when
    // any was added.
    void AddUserImageFiles(const std::vector<std::string>& files);
    // Draws the selected image's preview in the chosen style and colour, or hides it;
    // only while the tab shows (else when it is next turned to).
    void UpdateImagePreview();
    // Composes the preview of the file as the desktop would show it, at the preview's
    // size; true when it drew.
    bool RenderWallpaperPreview(const std::string& file, classlib::TColor color, std::uint32_t style);

    void LoadImageOptions();
    void StoreImageOptions();
    void Shown() override;
    // Reset to default of the image options: the scheme, style and colour shown
    // again; the scheme loads as the program's change, dropping the list's unsaved
    // edits, and nothing is written.
    void OptionsReset() override;

    void ImgSchemeCBChange(classlib::TObject* sender);
    void ImgSchemeNewBtnClick(classlib::TObject* sender);
    void ImgSchemeSaveBtnClick(classlib::TObject* sender);
    void ImgSchemeDeleteBtnClick(classlib::TObject* sender);
    void ImgListViewSelectItem(classlib::TObject* sender, classlib::TListItem* item, bool selected);
    void ImgListViewChange(classlib::TObject* sender, classlib::TListItem* item, classlib::TItemChange change);
    void ImgListViewKeyUp(classlib::TObject* sender, WORD& key, classlib::TShiftState shift);
    void ImgWallpaperStyleRadioBtnsClick(classlib::TObject* sender);
    void ImgBkgColorPanelClick(classlib::TObject* sender);
    void ImgUpBtnClick(classlib::TObject* sender);
    void ImgDownBtnClick(classlib::TObject* sender);
    void ImgRemoveBtnClick(classlib::TObject* sender);
    void ImgRemoveAllBtnClick(classlib::TObject* sender);
    void ImgAddBtnClick(classlib::TObject* sender);
    void ImgApplyWallpaperBtnClick(classlib::TObject* sender);
    void ImgClearWallpaperBtnClick(classlib::TObject* sender);

    // The state kept for the process's life, back at its start (tests).
    static void ResetRunState();

    using Bindings = TOptionBindings<TImagesPage, CImageOptions>;
    // The style and the background colour and their controls.
    static const Bindings& Table();
    std::vector<TBoundRow> BoundRows() const override;

protected:
    void Create(classlib::TTabSheet* sheet) override;
    void Show() override;
    void Read() override;
    void ReadList() override;
    void LoadUnmade() override;

private:
    std::uint32_t ChosenWallpaperStyle() const;
    // Whether the tab is the one the window shows.
    bool Showing() const;
    // Yes to the preview's question: Remove (with its reminder) for the item that
    // was selected when it was asked, if it still is.
    void RemoveMissingImage(const void* record, const std::string& question, UINT beep);
    // On while the page is filled: the preview waits for the end.
    bool previewHeld_ = false;
    CSchemePage SchemePage();
    // The name the box stores for the entry shown ("" for an empty box).
    static std::string StoredSchemeName(const std::string& shown);
    // The first show takes the scheme the files' read left in the set, or the one
    // opened without controls (openedUnmade_).
    bool shownOnce_ = false, openedUnmade_ = false;
};

// Whether a file may enter an image list, by its extension in any letter case (.BMP
// .JPG .JPEG .GIF .WMF .EMF .PCX; not .DIB, which the loader reads).
bool IsSupportedImageFile(const std::string& fileName);
