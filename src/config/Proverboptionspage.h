#pragma once
// TProverbOptionsPage: the Proverbs page's "Proverb Options" tab: change sequence and
// frequency, the proverb's place with the position hint shared with the Calendar
// page, effect and shadow, rectangle width, margins, the origin and anti-alias
// switches, the preview of a sample proverb drawn by the proverb renderer, and Reset
// to default. The look (fonts and alignments) is shown and stored by the "Proverbs"
// tab; the preview asks the window for it.
#include <memory>

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Frequencycontrols.h"
#include "Graphics.h"
#include "Proverboptions.h"
#include "RadioButton.h"
#include "Settingspage.h"
#include "StdCtrls.h"

template <class Page, class Options>
class TOptionBindings;

class TProverbOptionsPage : public TSettingsPage {
public:
    explicit TProverbOptionsPage(IPageHost& host);
    ~TProverbOptionsPage() override;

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
    // The change frequency group, 1..100 a count, "Change whenever image changes."
    // its fourth choice.
    TFrequencyGroup Frequency;
    classlib::TGroupBox* PvbOptAdditionalGB = nullptr;
    classlib::TEdit *PvbOptRectWidthEdit = nullptr, *PvbOptMarginEdit = nullptr,
                    *PvbOptReservedBottomMarginEdit = nullptr;
    classlib::TUpDown *PvbOptRectWidthUD = nullptr, *PvbOptMarginUD = nullptr, *PvbOptReservedBottomMarginUD = nullptr;
    classlib::TCheckBox *PvbOptShowOriginCB = nullptr, *PvbOptAntiAliasCB = nullptr;
    classlib::TGroupBox* PvbOptPreviewGB = nullptr;
    classlib::TImage* PvbOptPreviewImage = nullptr;
    classlib::TBitBtn* PvbOptResetToDefaultBtn = nullptr;
    // The preview's sample (made with the page) and the sample with the proverb drawn.
    std::unique_ptr<classlib::TBitmap> ProverbSampleBitmap, ProverbWorkBitmap;
    // On while LoadProverbOptions fills the page: the preview then waits for the
    // fill's end (its caller draws it).
    bool ShowingProverbOptions = false;
    // The preview's drawings so far (tests count them).
    int ProverbPreviewDraws = 0;

    // The options (all but the scheme and the look) into the controls and back.
    void LoadProverbOptions();
    void StoreProverbOptions();
    // Draws the sample proverb on the sample with the settings shown (the preview's
    // own width and taskbar margin), only while the page shows. A drawing that fails
    // leaves the plain sample and raises to the handler of the user's action (never
    // while the window loads).
    void RenderProverbPreview();
    // The page was turned to: the preview, with what the other tab shows now.
    void Shown() override;

    void PvbOptPosBtnsClick(classlib::TObject* sender);
    void PvbOptEffectTypeRGClick(classlib::TObject* sender);
    void PvbOptShadowDistanceEditExit(classlib::TObject* sender);
    void PvbOptPreviewRefreshFromUD(classlib::TObject* sender, classlib::TUDBtnType button);
    void PvbOptShadowColorPanelClick(classlib::TObject* sender);
    void PvbOptRectWidthEditExit(classlib::TObject* sender);
    void PvbOptMarginEditExit(classlib::TObject* sender);
    void PvbOptReservedBottomMarginEditExit(classlib::TObject* sender);
    void PvbOptEffectPreviewRefreshFromControl(classlib::TObject* sender);
    void PvbOptResetToDefaultBtnClick(classlib::TObject* sender);

    // Tests only: the preview's drawing raises (as when the renderer fails).
    static void FailProverbPreviewForTesting(bool fail);

    using Bindings = TOptionBindings<TProverbOptionsPage, CProverbOptions>;
    // The page's options and controls, in the order they are shown.
    static const Bindings& Table();
    std::vector<TBoundRow> BoundRows() const override;

protected:
    void Create(classlib::TTabSheet* sheet) override;
    void Show() override { LoadProverbOptions(); }
    void Read() override { StoreProverbOptions(); }
    // Not made: the copies held to the table's rules.
    void LoadUnmade() override;

private:
    // The shadow's controls enabled exactly while "Shadowed" is chosen.
    void EnableShadowControls();
    // The number box rule of the edit's binding row, with the stored options.
    void CheckNumber(const classlib::TEdit* edit);
};
