/*
 * Gives CZelvoOptions its member table, with each member's element name, kind and default in file
 * order, built once as a local static on the first call to Table. It also makes the table-driven
 * base for this class in this unit, which the header's extern template declaration relies on.
 */
#include "Zelvooptions.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "ZelvoOptions";
}  // namespace

const Members<CZelvoOptions>& CZelvoOptions::Table() {
    using Z = CZelvoOptions;
    // Each default here matches the member's initializer in the header, so a default changed in
    // only one of the two places would make the two sources of defaults disagree.
    static const Members<Z> t = Members<Z>(kElement, VersionRule::One)
        .Boolean("EnableWallpaperChanger", &Z::EnableWallpaperChanger, true)
        .Boolean("EnableProverbRender", &Z::EnableProverbRender, true)
        .Boolean("EnableCalendarRender", &Z::EnableCalendarRender, true)
        .Boolean("EnableEmailChecker", &Z::EnableEmailChecker, true)
        .Boolean("EnableDesktopOptions", &Z::EnableDesktopOptions, true)
        .Boolean("HideDesktopIcons", &Z::HideDesktopIcons, false)
        .Boolean("EnableDesktop", &Z::EnableDesktop, true)
        .Colour("IconTextForColor", &Z::IconTextForColor, classlib::clWhite)
        .Colour("IconTextBkgColor", &Z::IconTextBkgColor, Z::kDefaultIconTextBkgColor)
        .Boolean("TransparentIconText", &Z::TransparentIconText, true)
        .Boolean("HideChangerOnRun", &Z::HideChangerOnRun, true)
        .Boolean("HideWhenCheckEmail", &Z::HideWhenCheckEmail, true)
        .Boolean("MinimizeAllWhenPreview", &Z::MinimizeAllWhenPreview, true)
        .Boolean("ShowFlyHint", &Z::ShowFlyHint, true)
        // The period's own element stands inside the ScrWaitTime child.
        .Wrapped<CTimePeriod>("ScrWaitTime", &Z::ScrWaitTime, Z::DefaultScrWaitTime)
        .Text("ScrTransitionEffectSwitches", &Z::ScrTransitionEffectSwitches,
              Z::kDefaultScrTransitionEffectSwitches);
    return t;
}

template class ATableSerializable<CZelvoOptions>;

CZelvoOptions::CZelvoOptions() { ResetToDefault(); }

// Handed to the table as ScrWaitTime's default: an amount of kDefaultScrWaitSeconds, 8, in
// seconds.
void CZelvoOptions::DefaultScrWaitTime(CTimePeriod& period) {
    period.Amount = kDefaultScrWaitSeconds;
    period.SetUnit(CTimeUnit::tuSecond);
}
