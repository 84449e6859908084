#pragma once
// CEmailChkOptions: how the launcher checks mail and what it does when mail has
// arrived ("EmlChkOpts.xml").
#include <string>

#include "Emailchkmethod.h"
#include "Tableserializable.h"

class CEmailChkOptions : public ATableSerializable<CEmailChkOptions> {
public:
    int TimeOut = 60;  // seconds
    CEmailChkMethod CheckMethod;
    std::string SpecifiedProgram;
    std::string SoundName;  // a ".wav" of that name in the sound folder
    bool EnableLaunchDefaultEmailClient = true;
    bool EnableLaunchSpecifiedProgram = false;
    bool EnablePlaySound = true;
    bool EnablePopupMessageDialog = false;

    static constexpr int kDefaultTimeOut = 60;
    static constexpr const char* kDefaultSoundName = "YouHaveMail";

    CEmailChkOptions();  // the defaults

    // The member table: names, kinds, defaults and order in the file.
    static const xmlmembers::Members<CEmailChkOptions>& Table();
};

// Made once, in the class's own unit.
extern template class ATableSerializable<CEmailChkOptions>;
