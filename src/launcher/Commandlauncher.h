#pragma once
// The command launcher's window: it carries out a command list command by command.
#include "Forms.h"
#include "StdCtrls.h"
#include "ComCtrls.h"

class CCommandList;
class CStringMap;

class TCommandLauncherForm : public classlib::TForm {
public:
    explicit TCommandLauncherForm(classlib::TComponent* owner);

    void RunCommands(const CCommandList& list);

    void ClearWallpaper();
    void SetWallpaper(const CStringMap& parameters);
    void ChangePreview();
    void ChangeNow();
};
