#include "Main.h"

TMainForm::TMainForm(classlib::TComponent* owner) : classlib::TForm(owner, "TMainForm") {
    SetCaption("Zelvo! config");
    SetPosition(classlib::poScreenCenter);
    SetClientSize(600, 450);
}
