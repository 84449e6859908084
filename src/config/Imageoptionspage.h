#pragma once
// TImageOptionsPage: the Images page's "Image Options" tab: the change sequence and
// frequency, the glass pane with its thickness, the default image folder and the
// grey effect, with the number checks, the glass-pane and grey previews, the folder
// dialog and Reset to default. It shows and stores these members of the image
// options; the scheme name, the style and the background colour are the "Images"
// tab's. Nothing here writes a file.
#include <windows.h>

#include <memory>
#include <string>

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Folderbox.h"
#include "Frequencycontrols.h"
#include "Graphics.h"
#include "RadioButton.h"
#include "Settingspage.h"
#include "StdCtrls.h"
#include "TrackBar.h"

class CImageOptions;
template <class Page, class Options>
class TOptionBindings;

class TImageOptionsPage : public TSettingsPage {
public:
    explicit TImageOptionsPage(IPageHost& host);
    ~TImageOptionsPage() override;

    classlib::TRadioGroup* ImgOptChgOdrRG = nullptr;
    // The change frequency group, 1..999 a count.
    TFrequencyGroup Frequency;
    classlib::TGroupBox* ImgOptGlassPaneGB = nullptr;
    classlib::TPageControl* ImgOptGlassPanePageControl = nullptr;
    classlib::TTabSheet *ImgOptGlassPaneTabSheet = nullptr, *ImgOptGlassPanePreviewTabSheet = nullptr;
    classlib::TPanel* ImgOptGlassPaneNonePanel = nullptr;  // "(None)", under the pane picture
    classlib::TImage *ImgOptGlassPaneImage = nullptr, *ImgOptGlassPanePreviewImage = nullptr;
    classlib::TComboBox* ImgOptGlassPaneCB = nullptr;
    classlib::TSpeedButton *ImgOptGlassPanePreviousBtn = nullptr, *ImgOptGlassPaneNextBtn = nullptr;
    classlib::TTrackBar* ImgOptAlphaTB = nullptr;
    classlib::TLabel* ImgOptAlphaPositionLabel = nullptr;
    classlib::TGroupBox* ImgOptAdditionalGB = nullptr;
    classlib::TEdit* ImgOptDefaultImageFolderEdit = nullptr;
    classlib::TBitBtn* ImgOptBrowseDefaultImageFolderBtn = nullptr;
    classlib::TGroupBox* ImgOptImageEffectsGB = nullptr;
    classlib::TImage* ImgOptImageEffectsPreviewImage = nullptr;
    classlib::TCheckBox* ImgOptGrayScaleCB = nullptr;
    classlib::TBitBtn* ImgOptResetToDefaultBtn = nullptr;

    // The previews' bitmaps: the built-in samples, made with the page, and the glass
    // pane last loaded.
    std::unique_ptr<classlib::TBitmap> EffectSampleBitmap, GlassPaneWorkBitmap, GlassPaneSampleBitmap;

    void LoadImageOptions();
    void StoreImageOptions();
    // Shows the chosen glass pane and its blend over the sample (while the tab shows).
    void UpdateGlassPanePreview();
    void Shown() override;
    // The glass panes' box: "(None)", then the pane folder's pictures.
    TFolderBox GlassPanes;

    void ImgOptGlassPaneCBChange(classlib::TObject* sender);
    void ImgOptGlassPanePreviousBtnClick(classlib::TObject* sender);
    void ImgOptGlassPaneNextBtnClick(classlib::TObject* sender);
    void ImgOptAlphaTBChange(classlib::TObject* sender);
    void ImgOptImageEffectsCBClick(classlib::TObject* sender);
    void ImgOptBrowseDefaultImageFolderBtnClick(classlib::TObject* sender);
    void ImgOptResetToDefaultBtnClick(classlib::TObject* sender);

    // The state kept for the process's life, back at its start (tests).
    static void ResetRunState();

    using Bindings = TOptionBindings<TImageOptionsPage, CImageOptions>;
    // The tab's members of the image options and their controls, in the order shown.
    static const Bindings& Table();
    std::vector<TBoundRow> BoundRows() const override;

protected:
    void Create(classlib::TTabSheet* sheet) override;
    void Show() override;
    void Read() override;
    // Not made: its part of the copies held to its rows' rules.
    void LoadUnmade() override;

private:
    bool PreviewsWanted() const;
    // On while the page is filled: the previews are drawn when it shows.
    bool filling_ = false;
};

// The folder dialog's callback: once ready it selects the folder named by data (a
// text of at most 259 characters that names an existing folder), else the current
// folder; each selection shows its path as the status line.
int CALLBACK BrowseFolderCallback(HWND window, UINT message, LPARAM lParam, LPARAM data);
