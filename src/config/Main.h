#pragma once
// TMainForm: the settings window. It keeps one copy of every option file, of the
// current image and proverb schemes and of the mail accounts; its six pages edit
// these copies, and only Save & Exit and Save & Preview write them back (the scheme
// actions of the Images and Proverbs pages write their scheme files at once).
//
// The frame is in Main.cpp: page buttons, title, the tab controls of the tabbed
// pages, the bottom buttons, loading and saving everything, page switching and the
// routines the pages share through IPageHost. Each page has a unit of its own; a
// page object (AddPage) gets its controls when its page or tab is first turned to,
// the first page's first tab at once. Pages not yet page objects are made by their
// Create...Page member in the constructor.
#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Buttons.h"
#include "Calendaroptions.h"
#include "CheckLst.h"
#include "Columntexts.h"
#include "ComCtrls.h"
#include "Emailacntset.h"
#include "Emailchkoptions.h"
#include "ExtCtrls.h"
#include "Deferred.h"
#include "Dialogs.h"
#include "Fileguard.h"
#include "Forms.h"
#include "Frequencycontrols.h"
#include "Imageoptionspage.h"
#include "Imagespage.h"
#include "Graphics.h"
#include "Imageoptions.h"
#include "Imageset.h"
#include "ListView.h"
#include "Memo.h"
#include "Listviewmanager.h"
#include "MonthCalendar.h"
#include "Proverboptions.h"
#include "OpenDialog.h"
#include "Pagecontrols.h"
#include "Proverbset.h"
#include "RadioButton.h"
#include "Schemecontroller.h"
#include "Settingsfiles.h"
#include "Settingspage.h"
#include "Stagelog.h"
#include "StdCtrls.h"
#include "TrackBar.h"
#include "Zelvooptions.h"

class CCommandObject;

class TMainForm : public classlib::TForm, public IPageHost {
public:
    explicit TMainForm(classlib::TComponent* owner);
    ~TMainForm() override;

    // --- What the window edits: the copies of the files.
    TSettingsFiles Files;
    // Owned by their list views.
    kx::vcl::ListViewManager<CProverbRec>* ProverbListManager = nullptr;
    kx::vcl::ListViewManager<CEmailAcntRec>* AccountListManager = nullptr;
    // Work bitmaps of the previews, made empty here and freed by FormDestroy.
    std::unique_ptr<classlib::TBitmap> ProverbSampleBitmap, ProverbWorkBitmap, CalendarSampleBitmap,
        CalendarPictureBitmap, CalendarEffectBitmap, CalendarBlendBitmap;
    // Off while the first load runs (and while the mail check options are reset).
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
    // The pages with tabs: their page controls, made by the frame (Images, Proverbs, Mail).
    classlib::TPageControl *ImagesPageControl = nullptr, *ProverbsPageControl = nullptr, *EMChkPageControl = nullptr;
    classlib::TTabSheet *ImagesTabSheet = nullptr, *ImageOptionsTabSheet = nullptr;
    classlib::TTabSheet *ProverbsTabSheet = nullptr, *ProverbOptionsTabSheet = nullptr;
    classlib::TTabSheet *EMChkAccountsTabSheet = nullptr, *EMChkOptionsTabSheet = nullptr;
    classlib::TPanel* MainCtrlBtnPanel = nullptr;
    classlib::TLabel* MainCtrlProductLabel = nullptr;
    classlib::TBitBtn *CancelBtn = nullptr, *SaveAndPreviewBtn = nullptr, *SaveAndExitBtn = nullptr;

    // --- The Images page's two tabs.
    TImagesPage* ImagesPage = nullptr;
    TImageOptionsPage* ImageOptionsPage = nullptr;

    // --- Proverbs page.
    classlib::TComboBox* PvbSchemeCB = nullptr;
    classlib::TBitBtn *PvbSchemeNewBtn = nullptr, *PvbSchemeSaveBtn = nullptr, *PvbSchemeDeleteBtn = nullptr;
    classlib::TListView* PvbListView = nullptr;
    classlib::TSpeedButton *PvbUpBtn = nullptr, *PvbDownBtn = nullptr;
    classlib::TBitBtn *PvbRemoveBtn = nullptr, *PvbRemoveAllBtn = nullptr;
    classlib::TBitBtn *PvbResetBtn = nullptr, *PvbAddBtn = nullptr, *PvbModifyBtn = nullptr;
    classlib::TMemo *PvbTextMemo = nullptr, *PvbOriginMemo = nullptr;
    // One group each (tags 0 left, 1 centre, 2 right), beside their text box.
    classlib::TSpeedButton *PvbTextAlignLeftBtn = nullptr, *PvbTextAlignCenterBtn = nullptr,
                           *PvbTextAlignRightBtn = nullptr, *PvbTextFontBtn = nullptr;
    classlib::TSpeedButton *PvbOriginAlignLeftBtn = nullptr, *PvbOriginAlignCenterBtn = nullptr,
                           *PvbOriginAlignRightBtn = nullptr, *PvbOriginFontBtn = nullptr;
    // The proverb schemes' box and actions.
    std::unique_ptr<CSchemeController> ProverbSchemes;
    // --- Proverbs page: the "Proverb Options" tab, and the window's font dialog
    // (the Calendar page's font button uses it too).
    classlib::TFontDialog* FontDialog = nullptr;
    classlib::TRadioGroup* PvbOptChangeSequencyRG = nullptr;
    classlib::TGroupBox* PvbOptPositionGB = nullptr;
    // The proverb's place (tags 0..8, row by row), one group.
    classlib::TSpeedButton *PvbOptPosLTBtn = nullptr, *PvbOptPosTCBtn = nullptr, *PvbOptPosRTBtn = nullptr,
                           *PvbOptPosLCBtn = nullptr, *PvbOptPosCBtn = nullptr, *PvbOptPosRCBtn = nullptr,
                           *PvbOptPosLBBtn = nullptr, *PvbOptPosBCBtn = nullptr, *PvbOptPosRBBtn = nullptr;
    classlib::TRadioGroup* PvbOptEffectTypeRG = nullptr;
    classlib::TGroupBox* PvbOptShadowEffectGB = nullptr;
    classlib::TLabel *PvbOptShadowDistanceLabel = nullptr, *PvbOptShadowColorLabel = nullptr;
    classlib::TEdit* PvbOptShadowDistanceEdit = nullptr;
    classlib::TUpDown* PvbOptShadowDistanceUD = nullptr;
    classlib::TPanel* PvbOptShadowColorPanel = nullptr;
    classlib::TGroupBox* PvbOptChgFreqGB = nullptr;
    classlib::TRadioButton *PvbOptStartupRB = nullptr, *PvbOptPeriodicalRB = nullptr, *PvbOptSpecifiedDayRB = nullptr,
                           *PvbOptSameAsImgRB = nullptr;
    classlib::TEdit *PvbOptPeriodicalUnitCountEdit = nullptr, *PvbOptSpecifiedDaySpecifiedDayEdit = nullptr;
    classlib::TUpDown *PvbOptPeriodicalUnitCountUD = nullptr, *PvbOptSpecifiedDaySpecifiedDayUD = nullptr;
    classlib::TComboBox *PvbOptPeriodicalDateUnitCB = nullptr, *PvbOptSpecifiedDayDateUnitCB = nullptr;
    classlib::TGroupBox* PvbOptAdditionalGB = nullptr;
    classlib::TEdit *PvbOptRectWidthEdit = nullptr, *PvbOptMarginEdit = nullptr,
                    *PvbOptReservedBottomMarginEdit = nullptr;
    classlib::TUpDown *PvbOptRectWidthUD = nullptr, *PvbOptMarginUD = nullptr, *PvbOptReservedBottomMarginUD = nullptr;
    classlib::TCheckBox *PvbOptShowOriginCB = nullptr, *PvbOptAntiAliasCB = nullptr;
    classlib::TGroupBox* PvbOptPreviewGB = nullptr;
    classlib::TImage* PvbOptPreviewImage = nullptr;
    classlib::TBitBtn* PvbOptResetToDefaultBtn = nullptr;
    // On while LoadProverbOptions fills the page: a preview that fails then is not
    // reported.
    bool ShowingProverbOptions = false;
    // The preview's drawings so far (tests count them).
    int ProverbPreviewDraws = 0;

    // --- Calendar page.
    // The calendar's place (tags 0..8, row by row); the proverb page's conflict check
    // reads them, so they are declared before the page is made.
    classlib::TSpeedButton *CldOptPosLTBtn = nullptr, *CldOptPosTCBtn = nullptr, *CldOptPosRTBtn = nullptr,
                           *CldOptPosLCBtn = nullptr, *CldOptPosCBtn = nullptr, *CldOptPosRCBtn = nullptr,
                           *CldOptPosLBBtn = nullptr, *CldOptPosBCBtn = nullptr, *CldOptPosRBBtn = nullptr;
    classlib::TGroupBox *CldPositionGB = nullptr, *CldMarginGB = nullptr, *CldFontAndColorsGB = nullptr,
                        *CldShadowEffectOptGB = nullptr, *CldBlendEffectOptGB = nullptr, *CldEffectPreviewGB = nullptr;
    classlib::TBitBtn *CldTextFontBnt = nullptr, *CldResetToDefaultBtn = nullptr;
    // The text colour panel also carries the calendar's font (it shows no text).
    classlib::TPanel *CldTextColorPanel = nullptr, *CldTitleBkgColorPanel = nullptr, *CldTitleTextColorPanel = nullptr,
                     *CldBkgColorPanel = nullptr, *CldTrailingTextColorPanel = nullptr, *CldShadowColorPanel = nullptr;
    classlib::TCheckBox *CldWeekNumCB = nullptr, *CldShowTodayCB = nullptr, *CldShowTodayCircleCB = nullptr,
                        *CldBlendTransparencyCB = nullptr;
    classlib::TEdit *CldMarginToImageEdit = nullptr, *CldReservedBottomMarginEdit = nullptr,
                    *CldShadowDistanceEdit = nullptr;
    classlib::TUpDown *CldMarginToImageUD = nullptr, *CldReservedBottomMarginUD = nullptr,
                      *CldShadowDistanceUD = nullptr;
    classlib::TRadioGroup* CldEffectRG = nullptr;
    classlib::TLabel *CldShadowDistanceLabel = nullptr, *CldShadowColorLabel = nullptr, *CldBlendAlphaLabel = nullptr;
    classlib::TTrackBar* CldBlendAlphaTB = nullptr;
    classlib::TImage* CldPreviewImage = nullptr;
    // Hidden, just outside the preview group: it paints the preview's calendar.
    classlib::TMonthCalendar* MonthCalendar = nullptr;
    // Tests only: how many times the calendar preview was drawn.
    int CalendarPreviewsDrawn = 0;

    // --- Mail page.
    classlib::TListView* EMCListView = nullptr;
    classlib::TEdit *EMCPOP3ServerEdit = nullptr, *EMCUserIDEdit = nullptr, *EMCPasswordEdit = nullptr,
                    *EMCTitleEdit = nullptr, *EMCPortEdit = nullptr;
    classlib::TSpeedButton* EMCShowAdvancedOptionsBtn = nullptr;
    classlib::TGroupBox* EMCAdvancedOptionsGB = nullptr;
    classlib::TSpeedButton *EMCUpBtn = nullptr, *EMCDownBtn = nullptr;
    classlib::TBitBtn *EMCRemoveBtn = nullptr, *EMCResetBtn = nullptr, *EMCAddBtn = nullptr,
                      *EMCModifyBtn = nullptr;
    classlib::TGroupBox* EMCOptNetwordOptionsGB = nullptr;
    classlib::TEdit* EMCOptTimeOutEdit = nullptr;
    classlib::TUpDown* EMCOptTimeOutUD = nullptr;
    classlib::TRadioGroup* EMCOptMethodOfCheckGB = nullptr;
    classlib::TGroupBox* EMCOptActionsGB = nullptr;
    classlib::TCheckBox *EMCOptLaunchEmailClientCB = nullptr, *EMCOptLaunchSpecifiedProgramCB = nullptr,
                        *EMCOptPlaySoundCB = nullptr, *EMCOptPopUpMessageDialogCB = nullptr;
    classlib::TEdit* EMCOptSpecifiedProgramEdit = nullptr;
    classlib::TBitBtn* EMCOptBrowseSpecifiedProgramBtn = nullptr;
    classlib::TSpeedButton *EMCOptSoundPrevBtn = nullptr, *EMCOptSoundNextBtn = nullptr;
    classlib::TComboBox* EMCOptSoundCB = nullptr;
    classlib::TBitBtn *EMCOptPlaySoundBtn = nullptr, *EMCOptResetToDefaultBtn = nullptr;
    // The window's file dialog (the program to launch on mail arrival).
    classlib::TOpenDialog* OpenDialog = nullptr;

    // --- Options page.
    classlib::TGroupBox* OptEnableDisableGB = nullptr;
    classlib::TCheckBox *OptEnableWallpaperChangerCB = nullptr, *OptEnableWallpaperProverbRenderCB = nullptr,
                        *OptEnableWallpaperCalendarRenderCB = nullptr, *OptEnableEMailCheckerCB = nullptr,
                        *OptEnableDesktopOptionsCB = nullptr;
    classlib::TGroupBox* OptChgerOptionsGB = nullptr;
    classlib::TCheckBox *OptChangerHideOnRunCB = nullptr, *OptHideChangerWhenCheckEMailCB = nullptr;
    classlib::TGroupBox* OptMiscOptionsGB = nullptr;
    classlib::TCheckBox *OptMinimizeAllWhenPreviewCB = nullptr, *OptMiscShowFlyHintCB = nullptr;
    classlib::TGroupBox* OptDesktopOptionsGB = nullptr;
    classlib::TCheckBox *OptHideAllIconsCB = nullptr, *OptEnableDesktopCB = nullptr;
    classlib::TGroupBox* OptIconTextColorsGB = nullptr;
    classlib::TLabel *OptDesktopIconForColorTextLabel = nullptr, *OptDesktopIconBkgColorTextLabel = nullptr;
    classlib::TPanel *OptIconTxtForColorPanel = nullptr, *OptIconTxtBkgColorPanel = nullptr;
    classlib::TCheckBox* OptTransparentIconTextCB = nullptr;
    classlib::TLabel* OptTransparentNoteLabel = nullptr;
    classlib::TPanel* OptDesktopPreviewPanel = nullptr;
    classlib::TImage *OptDesktopBackImage = nullptr, *OptDesktopIconImage = nullptr;
    classlib::TLabel *OptDesktopMyDocumentLabel = nullptr, *OptDesktopMyComputerLabel = nullptr;
    classlib::TBitBtn* OptDesktopOptionsApplyNowBtn = nullptr;
    classlib::TGroupBox *ScreenSaverOptionsGB = nullptr, *OptScrImageOptionsGB = nullptr,
                        *OptScrTransitionsGB = nullptr;
    classlib::TEdit* OptScrWaitTimeEdit = nullptr;
    classlib::TUpDown* OptScrWaitTimeUD = nullptr;
    classlib::TComboBox* OptScrWaitTimeUnitCB = nullptr;
    classlib::TCheckListBox* OptScrTransitionCLB = nullptr;
    classlib::TBitBtn* OptResetToDefaultBtn = nullptr;

    // --- About page.
    classlib::TPanel* AbtTitlePanel = nullptr;
    classlib::TLabel *AbtProductLabel = nullptr, *AbtSubtitleLabel = nullptr, *Label_Version = nullptr,
                    *Label_VersionDetail = nullptr, *Label_WebsiteAddress = nullptr;
    classlib::TSpeedButton* AbtSupportBtn = nullptr;

    // --- The frame's members.
    // IPageHost.
    TSettingsFiles& SettingsFiles() override { return Files; }
    bool IsReady() const override { return Ready; }
    classlib::TForm& Window() override { return *this; }
    classlib::TDeferredCalls& Deferred() override { return *DeferredCalls; }
    classlib::TFontDialog& WindowFontDialog() override { return *FontDialog; }
    void ColourRows(classlib::TListView* view) override;
    // Between the Images page's tabs.
    std::string DefaultImageFolderShown() override;
    void ImageOptionsReset() override;

    // The sheet of a page (0..5, the page buttons' order) or of one of its tabs.
    classlib::TTabSheet* SheetOf(int page, int tab = 0) const;
    // The page objects, each on its sheet, in the order they were added.
    struct TPlacedPage {
        int page, tab;
        std::unique_ptr<TSettingsPage> object;
    };
    std::vector<TPlacedPage> Pages;
    // Adds the page object for a sheet. Its controls are made when the page is first
    // turned to (MakeShownPage), as a property sheet does; the first page's first tab,
    // which the window opens on, at once (with make off: by LoadAll, on the copies
    // just read).
    template <class P>
    P* AddPage(int page, int tab = 0, bool make = true) {
        auto object = std::make_unique<P>(static_cast<IPageHost&>(*this));
        P* added = object.get();
        Pages.push_back({page, tab, std::move(object)});
        if (make && ((page == 0 && tab == 0) || makePagesAtStart)) added->Make(SheetOf(page, tab));
        return added;
    }
    // The (first) page object of a sheet, or null (a page the window makes itself).
    TSettingsPage* PageOn(int page, int tab = 0) const;
    // The page (0..5) and tab now showing: makes its page object's controls if not
    // made yet and tells it that it is shown.
    void MakeShownPage();
    // Tests only: every page made at the window's start, as before pages were made
    // on their first turn (the windows made from now on).
    static void MakePagesAtStartForTesting(bool atStart) { makePagesAtStart = atStart; }
    // Reads every file into the members and fills every page. A file that exists but
    // does not load is noted in FileGuard; missing files leave the defaults.
    void LoadAll();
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
    // of the folder in the file's place).
    void FillComboWithFiles(classlib::TComboBox* combo, const std::string& ext, const std::string& name,
                            bool addNone, const std::string& folder, bool withFolders = false) override;

    // --- The Proverbs page's members.
    // Fills PvbListView with copies of the proverb set's records and selects the first.
    void LoadProverbList();
    // Reads both text boxes for Add and Modify: trimmed, line feeds made blanks; false
    // (after its box) for an empty text, a missing origin not accepted or a proverb
    // already listed.
    bool ValidateProverbFields(std::string& text, std::string& origin);
    // The selected proverb in the two text boxes, as stored and unmodified; else both empty.
    void ShowSelectedProverb();
    void ClearProverbFields();

    // --- The pages' load and store members, in LoadAll's and SaveAll's order.
    void LoadProverbOptions();
    void LoadCalendarOptions();
    void LoadEmailAccountList();
    void LoadEmailCheckOptions();
    void LoadProgramOptions();
    void StoreProverbOptions();
    void StoreProverbList();
    void StoreCalendarOptions();
    void StoreEmailAccountList();
    void StoreEmailCheckOptions();
    void StoreProgramOptions();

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

    void PvbSchemeCBChange(classlib::TObject* sender);
    void PvbSchemeNewBtnClick(classlib::TObject* sender);
    void PvbSchemeSaveAsBtnClick(classlib::TObject* sender);
    void PvbSchemeDeleteBtnClick(classlib::TObject* sender);
    void PvbListViewSelectItem(classlib::TObject* sender, classlib::TListItem* item, bool selected);
    void PvbListViewChange(classlib::TObject* sender, classlib::TListItem* item, classlib::TItemChange change);
    void PvbListViewKeyUp(classlib::TObject* sender, WORD& key, classlib::TShiftState shift);
    void PvbUpBtnClick(classlib::TObject* sender);
    void PvbDownBtnClick(classlib::TObject* sender);
    void PvbRemoveBtnClick(classlib::TObject* sender);
    void PvbRemoveAllBtnClick(classlib::TObject* sender);
    void PvbResetBtnClick(classlib::TObject* sender);
    void PvbAddBtnClick(classlib::TObject* sender);
    void PvbModifyBtnClick(classlib::TObject* sender);

    // --- The Calendar page's members and handlers.
    // The calendar with the page's settings at the centre of the sample desktop, by
    // the launcher renderer's own steps; a calendar that cannot be drawn leaves the
    // sample alone (with the error box when the user's change caused it).
    void RenderCalendarPreview();
    void CldTextFontBntClick(classlib::TObject* sender);
    void CldColorPanelsClick(classlib::TObject* sender);
    void CldEffectRGClick(classlib::TObject* sender);
    void CldShadowColorPanelClick(classlib::TObject* sender);
    void CldBlendAlphaTBChange(classlib::TObject* sender);
    void CldShowTodayCBClick_PreviewRefresh(classlib::TObject* sender);
    void CldShadowDistanceEditExit(classlib::TObject* sender);
    void CldMarginToImageEditExit(classlib::TObject* sender);
    void CldReservedBottomMarginEditExit(classlib::TObject* sender);
    void CldResetToDefaultBtnClick(classlib::TObject* sender);

    // --- The Mail page's members and handlers.
    void ClearEmailAccountFields();
    void ShowSelectedEmailAccount();
    // 0: the boxes hold a valid account; 1: the four text boxes are empty (nothing
    // shown); 2: an error was shown and the box at fault has the focus.
    int ValidateEmailAccountFields();
    void EMCListViewSelectItem(classlib::TObject* sender, classlib::TListItem* item, bool selected);
    void EMCListViewChange(classlib::TObject* sender, classlib::TListItem* item, classlib::TItemChange change);
    void EMCListViewKeyUp(classlib::TObject* sender, WORD& key, classlib::TShiftState shift);
    void EMCUpBtnClick(classlib::TObject* sender);
    void EMCDownBtnClick(classlib::TObject* sender);
    void EMCRemoveBtnClick(classlib::TObject* sender);
    void EMCResetBtnClick(classlib::TObject* sender);
    void EMCAddBtnClick(classlib::TObject* sender);
    void EMCModifyBtnClick(classlib::TObject* sender);
    void EMCShowAdvancedOptionsBtnClick(classlib::TObject* sender);
    void EMCTitleEditEnter(classlib::TObject* sender);
    void EMCPortEditExit(classlib::TObject* sender);
    void EMCOptTimeOutEditExit(classlib::TObject* sender);
    void EMCOptMethodOfCheckGBClick(classlib::TObject* sender);
    void EMCOptActionsEnableCheck(classlib::TObject* sender);
    void EMCOptBrowseSpecifiedProgramBtnClick(classlib::TObject* sender);
    void EMCOptPlaySoundBtnClick(classlib::TObject* sender);
    void EMCOptSoundPrevBtnClick(classlib::TObject* sender);
    void EMCOptSoundNextBtnClick(classlib::TObject* sender);
    void EMCOptSoundCBChange(classlib::TObject* sender);
    void EMCOptResetToDefaultBtnClick(classlib::TObject* sender);

    void OptEnableWallpaperChangerCBClick(classlib::TObject* sender);
    void OptEnableDesktopOptionsCBClick(classlib::TObject* sender);
    void OptHideAllIconsCBClick(classlib::TObject* sender);
    void OptIconTextColorPanelsClick(classlib::TObject* sender);
    void OptTransparentIconTextCBClick(classlib::TObject* sender);
    void OptDesktopOptionsApplyNowBtnClick(classlib::TObject* sender);
    void OptScrWaitTimeEditExit(classlib::TObject* sender);
    void OptMiscShowFlyHintCBClick(classlib::TObject* sender);
    void OptResetToDefaultBtnClick(classlib::TObject* sender);
    void Label_WebsiteAddressClick(classlib::TObject* sender);
    void AbtSupportBtnClick(classlib::TObject* sender);

    // --- The Proverbs page's options.
    // The position hint: the proverb's and the calendar's places (the first button
    // down of each group; 2 and 8 when none is, or the page has no buttons yet) are
    // the same while both are drawn on the wallpaper. Raised by the eighteen
    // position buttons' clicks only; it changes nothing.
    void PvbAndCalPositionConfilictCheck(classlib::TObject* sender);
    void PvbOptPosBtnsClick(classlib::TObject* sender);
    // Draws the sample proverb on the sample with the settings shown (the preview's
    // own width and taskbar margin). A drawing that fails leaves the plain sample and
    // raises to the handler of the user's action (never while the page is filled).
    void RenderProverbPreview();
    void PvbTextAlignLeftBtnClick(classlib::TObject* sender);
    void PvbTextAlignCenterBtnClick(classlib::TObject* sender);
    void PvbTextAlignRightBtnClick(classlib::TObject* sender);
    void PvbOriginAlignLeftBtnClick(classlib::TObject* sender);
    void PvbOriginAlignCenterBtnClick(classlib::TObject* sender);
    void PvbOriginAlignRightBtnClick(classlib::TObject* sender);
    void PvbTextFontBtnClick(classlib::TObject* sender);
    void PvbOriginFontBtnClick(classlib::TObject* sender);
    void ProverbsPageControlChange(classlib::TObject* sender);
    void PvbOptEffectTypeRGClick(classlib::TObject* sender);
    void PvbOptShadowDistanceEditExit(classlib::TObject* sender);
    void PvbOptPreviewRefreshFromUD(classlib::TObject* sender, classlib::TUDBtnType button);
    void PvbOptShadowColorPanelClick(classlib::TObject* sender);
    void PvbOptChgFreqRadioButtonEnabledCheck(classlib::TObject* sender);
    void PvbOptPeriodicalUnitCountEditExit(classlib::TObject* sender);
    void PvbOptSpecifiedDayDateUnitCBChange(classlib::TObject* sender);
    void PvbOptSpecifiedDaySpecifiedDayEditExit(classlib::TObject* sender);
    void PvbOptRectWidthEditExit(classlib::TObject* sender);
    void PvbOptMarginEditExit(classlib::TObject* sender);
    void PvbOptReservedBottomMarginEditExit(classlib::TObject* sender);
    void PvbOptEffectPreviewRefreshFromControl(classlib::TObject* sender);
    void PvbOptResetToDefaultBtnClick(classlib::TObject* sender);
    // Tests only: the preview's drawing raises (as when the renderer fails).
    static void FailProverbPreviewForTesting(bool fail);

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
    // The tab controls' OnChange: the frame's, then any a page set itself.
    void TakeSubPageControlChanges();
    void CreateProverbsPage();
    void CreateCalendarPage();
    void CreateMailPage();
    void CreateOptionsPage();
    void CreateAboutPage();
    void CreateProverbOptionsTab();
    // LoadProverbOptions; with keepList the scheme box is filled without loading the
    // list again unless the scheme changes (Reset to default).
    void ShowProverbOptions(bool keepList);
    TFrequencyGroup ProverbFrequencyControls() const;
    // The shadow's controls enabled exactly while "Shadowed" is chosen.
    void EnableShadowControls();
    // The text boxes' fonts and alignments: shown from the options, read into them.
    void ShowProverbLook(const CProverbOptions& options);
    void ReadProverbLook(CProverbOptions& options) const;
    // The pages' state kept for the process's life, back at its start.
    static void ResetProverbsRunState();
    static void ResetMailRunState();
    void ShowLoadWarnings();
    // The Options page's enabling, the desktop-options lock and the preview's
    // visibility as the boxes now stand (no box changes state).
    void ApplyProgramOptionsEnabling();
    void ApplyDesktopOptionsLock();
    void UpdateDesktopPreviewLabels();
    // The Calendar page: whether its preview waits (while the page is filled).
    bool CalendarPreviewHeld = false;
};

