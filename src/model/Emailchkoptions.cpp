#include "Emailchkoptions.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "EmailChkOptions";

const Members<CEmailChkOptions>& Table() {
    using E = CEmailChkOptions;
    static const Members<E> t = Members<E>()
        .Integer("TimeOut", &E::TimeOut, E::kDefaultTimeOut)
        .Enumeration("CheckMethod", &E::CheckMethod, CEmailChkMethod::emCheckAct)
        .Text("SpecifiedProgram", &E::SpecifiedProgram, "")
        .Text("SoundName", &E::SoundName, E::kDefaultSoundName)
        .Boolean("EnableLaunchDefaultEmailClient", &E::EnableLaunchDefaultEmailClient, true)
        .Boolean("EnableLaunchSpecifiedProgram", &E::EnableLaunchSpecifiedProgram, false)
        .Boolean("EnablePlaySound", &E::EnablePlaySound, true)
        .Boolean("EnablePopupMessageDialog", &E::EnablePopupMessageDialog, false);
    return t;
}
}  // namespace

CEmailChkOptions::CEmailChkOptions() { ResetToDefault(); }

void CEmailChkOptions::ResetToDefault() { Table().ResetToDefaults(*this); }

void CEmailChkOptions::Assign(const CEmailChkOptions& other) {
    if (&other == this) return;
    TimeOut = other.TimeOut;
    CheckMethod.Value = other.CheckMethod.Value;
    SpecifiedProgram = other.SpecifiedProgram;
    SoundName = other.SoundName;
    EnableLaunchDefaultEmailClient = other.EnableLaunchDefaultEmailClient;
    EnableLaunchSpecifiedProgram = other.EnableLaunchSpecifiedProgram;
    EnablePlaySound = other.EnablePlaySound;
    EnablePopupMessageDialog = other.EnablePopupMessageDialog;
}

bool CEmailChkOptions::LoadFromXMLElement(const TiXmlElement* element) {
    return Table().LoadElement(element, kElement, VersionRule::One, *this, ErrMsg);
}

void CEmailChkOptions::SaveToXMLElement(TiXmlElement* node) const {
    Table().SaveElement(*this, node, kElement, VersionRule::One);
}
