// The Proverbs page's options: the "Proverb Options" tab, the position hint shared
// with the Calendar page, and the window's font dialog. Nothing here writes a file.
#include <windows.h>

#include "Builtinpictures.h"
#include "Dialogs.h"
#include "Main.h"
#include "Pagecontrols.h"

using classlib::TObject;

namespace {

constexpr int kPositionGroupIndex = 1;
// The places as the buttons' tags count them, when no button is down.
constexpr int kNoProverbPosition = 2, kNoCalendarPosition = 8;

}  // namespace

void TMainForm::CreateProverbOptionsTab() {
    classlib::TTabSheet* tab = ProverbOptionsTabSheet;
    FontDialog = new classlib::TFontDialog(this);

    PvbOptPositionGB = MakeGroup(tab, 122, 4, 88, 104, "&Position: ");
    PvbOptPositionGB->SetHint("Position of proverb on wallpaper image");
    classlib::TSpeedButton** positions[9] = {&PvbOptPosLTBtn, &PvbOptPosTCBtn, &PvbOptPosRTBtn,
                                             &PvbOptPosLCBtn, &PvbOptPosCBtn,  &PvbOptPosRCBtn,
                                             &PvbOptPosLBBtn, &PvbOptPosBCBtn, &PvbOptPosRBBtn};
    for (int tag = 0; tag < 9; ++tag) {
        auto* button = Placed(new classlib::TSpeedButton(PvbOptPositionGB), 8 + (tag % 3) * 24,
                              20 + (tag / 3) * 26, 24, 24);
        button->SetGroupIndex(kPositionGroupIndex);
        button->Tag = tag;
        button->SetHint("Position of proverb on wallpaper image");
        classlib::TBitmap glyph;
        builtinpictures::DrawPositionGlyph(glyph, tag);
        button->SetGlyph(glyph);
        button->OnClick = [this](TObject* sender) { PvbOptPosBtnsClick(sender); };
        *positions[tag] = button;
    }
    PvbOptPosRTBtn->SetDown(true);
}

// --- Position.

void TMainForm::PvbOptPosBtnsClick(TObject* sender) { PvbAndCalPositionConfilictCheck(sender); }

void TMainForm::PvbAndCalPositionConfilictCheck(TObject*) {
    const int proverb = classlib::DownButtonTag(PvbOptPosLTBtn, kNoProverbPosition);
    const int calendar = classlib::DownButtonTag(CldOptPosLTBtn, kNoCalendarPosition);
    if (proverb != calendar) return;
    if (!OptEnableWallpaperProverbRenderCB || !OptEnableWallpaperProverbRenderCB->Checked()) return;
    if (!OptEnableWallpaperCalendarRenderCB || !OptEnableWallpaperCalendarRenderCB->Checked()) return;
    MessageBeep(MB_ICONINFORMATION);
    classlib::MessageDlg("Position conflict between proverb and calendar.\n\nPlease choose another position.",
                         classlib::mtInformation, {classlib::mbOK}, 0);
}
