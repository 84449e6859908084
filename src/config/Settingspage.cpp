#include "Settingspage.h"

#include "ComCtrls.h"
#include "Stagelog.h"

void TSettingsPage::Make(classlib::TTabSheet* sheet) {
    if (Made() || !sheet) return;
    const classlib::TStage stage("MakePage");
    // Painted once, made and filled.
    const classlib::THeldRedraw held(sheet);
    Create(sheet);
    sheet_ = sheet;
    Show();
}

void TSettingsPage::Load() {
    if (Made())
        Show();
    else
        LoadUnmade();
}

void TSettingsPage::Store() {
    if (Made()) Read();
}
