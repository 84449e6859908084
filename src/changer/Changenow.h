#pragma once
// The start-up changer's form: made hidden and never shown. It hands one
// "ChangeNow" request to the command launcher through a command file.
#include <string>

#include "Forms.h"

class TChangeNowForm : public classlib::TForm {
public:
    explicit TChangeNowForm(classlib::TComponent* owner);

    // Writes the command file into the install folder and starts the launcher on it
    // at idle priority, without waiting. True only when the process was created. A
    // command file that cannot be written raises EFCreateError "Cannot create file %s"
    // (with the save's reason when it has one) and starts nothing.
    bool RequestChangeNow();

    // The launcher's command line: the quoted program path, " -f " and the bare name
    // of the command file.
    static std::string LauncherCommandLine();
};
