#include "Commandlauncher.h"

#include "Commandlist.h"
#include "Strings.h"

TCommandLauncherForm::TCommandLauncherForm(classlib::TComponent* owner)
    : classlib::TForm(owner, "TCommandLauncherForm") {
    SetCaption("Command Launcher");
    SetBorderStyle(classlib::bsSingle);
    SetBorderIcons(0);
    SetClientSize(312, 73);
}

void TCommandLauncherForm::RunCommands(const CCommandList& list) {
    for (int i = 0; i < list.Count(); ++i) {
        const CCommandObject& command = *list.ItemAt(i);
        const auto is = [&](const char* name) { return classlib::AnsiCompareText(command.Command, name) == 0; };
        if (is("ClearWallpaper"))
            ClearWallpaper();
        else if (is("SetWallpaper"))
            SetWallpaper(command.Parameters);
        else if (is("ChangePreview"))
            ChangePreview();
        else if (is("ChangeNow"))
            ChangeNow();
    }
}

void TCommandLauncherForm::ClearWallpaper() {}
void TCommandLauncherForm::SetWallpaper(const CStringMap&) {}
void TCommandLauncherForm::ChangePreview() {}
void TCommandLauncherForm::ChangeNow() {}
