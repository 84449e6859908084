/*
 * Binds CEmailChkOptions' fields to the EmailChkOptions element, in file order, with their
 * defaults. The timeout and sound name come from class constants and the method defaults to
 * CHECKACT. Launching the default mail client and playing the sound start on; the specified
 * program and the popup dialog start off.
 */
#include "Emailchkoptions.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "EmailChkOptions";
}  // namespace

const Members<CEmailChkOptions>& CEmailChkOptions::Table() {
    using E = CEmailChkOptions;
    // Uses VersionRule::One, as the calendar options do, unlike the nested effect elements.
    static const Members<E> t = Members<E>(kElement, VersionRule::One)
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

template class ATableSerializable<CEmailChkOptions>;

CEmailChkOptions::CEmailChkOptions() { ResetToDefault(); }
