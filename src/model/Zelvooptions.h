#pragma once
// CZelvoOptions: the program-wide switches of the suite: the launcher's steps,
// the desktop icon options, the progress window, two settings-window preferences
// and the screen saver's wait time and transition switches ("ZelvoOpts.xml").
#include <string>

#include "Colors.h"
#include "Tableserializable.h"
#include "Timeperiod.h"

class CZelvoOptions : public ATableSerializable<CZelvoOptions> {
public:
    bool EnableWallpaperChanger = true;
    bool EnableProverbRender = true;
    bool EnableCalendarRender = true;
    bool EnableEmailChecker = true;
    bool EnableDesktopOptions = true;
    bool HideDesktopIcons = false;
    bool EnableDesktop = true;
    classlib::TColor IconTextForColor = classlib::clWhite;
    classlib::TColor IconTextBkgColor = kDefaultIconTextBkgColor;
    bool TransparentIconText = true;
    bool HideChangerOnRun = true;
    bool HideWhenCheckEmail = true;
    bool MinimizeAllWhenPreview = true;
    bool ShowFlyHint = true;
    CTimePeriod ScrWaitTime;
    // One digit per screen-saver transition, transition 0 last (COnOffSwitchSet).
    std::string ScrTransitionEffectSwitches;

    static constexpr classlib::TColor kDefaultIconTextBkgColor = 0x00C08000;
    static constexpr int kDefaultScrWaitSeconds = 8;
    static constexpr const char* kDefaultScrTransitionEffectSwitches = "111111111111111";

    CZelvoOptions();  // the defaults

    // 8 SECOND.
    static void DefaultScrWaitTime(CTimePeriod& period);

    // The member table: names, kinds, defaults and order in the file.
    static const xmlmembers::Members<CZelvoOptions>& Table();
};

// Made once, in the class's own unit.
extern template class ATableSerializable<CZelvoOptions>;
