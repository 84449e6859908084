#pragma once
// TOptionsPage: the Options page. Which steps the launcher runs, its progress
// window, two preferences of this window, the desktop icon options with their small
// preview and Apply Now!, and the screen saver's wait time and transitions. It edits
// CurrentProgramOptions; nothing here writes a file.
#include "Buttons.h"
#include "CheckLst.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Settingspage.h"
#include "StdCtrls.h"

class CZelvoOptions;
template <class Page, class Options>
class TOptionBindings;

class TOptionsPage : public TSettingsPage {
public:
    explicit TOptionsPage(IPageHost& host) : TSettingsPage(host) {}

    // --- Controls (made with the page).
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

    // CurrentProgramOptions into the controls; each box raises its handler as its
    // state changes, so the enabling, the preview and the hint switch follow.
    void LoadProgramOptions();
    void StoreProgramOptions();
    // The desktop-options lock of Windows XP and Server 2003: the boxes set as the
    // launcher must see them there, everything of the desktop options disabled.
    void ApplyDesktopOptionsLock();
    // The window found the desktop options unavailable: the lock on the controls of
    // a made page, on the copies in any case.
    void DesktopOptionsLocked() override;

    // --- Handlers.
    void OptEnableWallpaperChangerCBClick(classlib::TObject* sender);
    void OptEnableDesktopOptionsCBClick(classlib::TObject* sender);
    void OptHideAllIconsCBClick(classlib::TObject* sender);
    void OptIconTextColorPanelsClick(classlib::TObject* sender);
    void OptTransparentIconTextCBClick(classlib::TObject* sender);
    void OptDesktopOptionsApplyNowBtnClick(classlib::TObject* sender);
    void OptScrWaitTimeEditExit(classlib::TObject* sender);
    void OptMiscShowFlyHintCBClick(classlib::TObject* sender);
    void OptResetToDefaultBtnClick(classlib::TObject* sender);

    using Bindings = TOptionBindings<TOptionsPage, CZelvoOptions>;
    // The page's options and their controls, with the desktop-options lock.
    static const Bindings& Table();
    std::vector<TBoundRow> BoundRows() const override;

protected:
    void Create(classlib::TTabSheet* sheet) override;
    void Show() override { LoadProgramOptions(); }
    void Read() override { StoreProgramOptions(); }
    // Not made: the copies held to the table's rules, and the window's hint switch.
    void LoadUnmade() override;

private:
    // The enabling, the lock and the preview's visibility as the boxes now stand
    // (no box changes state).
    void ApplyProgramOptionsEnabling();
    // The preview's captions in the panels' colours, centred under their icons.
    void UpdateDesktopPreviewLabels();
};
