#include "Zelvooptions.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "ZelvoOptions";

const Members<CZelvoOptions>& Table() {
    using Z = CZelvoOptions;
    static const Members<Z> t = Members<Z>()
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
}  // namespace

CZelvoOptions::CZelvoOptions() { ResetToDefault(); }

void CZelvoOptions::ResetToDefault() { Table().ResetToDefaults(*this); }

void CZelvoOptions::Assign(const CZelvoOptions& other) {
    if (&other == this) return;
    EnableWallpaperChanger = other.EnableWallpaperChanger;
    EnableProverbRender = other.EnableProverbRender;
    EnableCalendarRender = other.EnableCalendarRender;
    EnableEmailChecker = other.EnableEmailChecker;
    EnableDesktopOptions = other.EnableDesktopOptions;
    HideDesktopIcons = other.HideDesktopIcons;
    EnableDesktop = other.EnableDesktop;
    IconTextForColor = other.IconTextForColor;
    IconTextBkgColor = other.IconTextBkgColor;
    TransparentIconText = other.TransparentIconText;
    HideChangerOnRun = other.HideChangerOnRun;
    HideWhenCheckEmail = other.HideWhenCheckEmail;
    MinimizeAllWhenPreview = other.MinimizeAllWhenPreview;
    ShowFlyHint = other.ShowFlyHint;
    ScrWaitTime.Assign(other.ScrWaitTime);
    ScrTransitionEffectSwitches = other.ScrTransitionEffectSwitches;
}

void CZelvoOptions::DefaultScrWaitTime(CTimePeriod& period) {
    period.Amount = kDefaultScrWaitSeconds;
    period.SetUnit(CTimeUnit::tuSecond);
}

bool CZelvoOptions::LoadFromXMLElement(const TiXmlElement* element) {
    return Table().LoadElement(element, kElement, VersionRule::One, *this, ErrMsg);
}

void CZelvoOptions::SaveToXMLElement(TiXmlElement* node) const {
    Table().SaveElement(*this, node, kElement, VersionRule::One);
}
