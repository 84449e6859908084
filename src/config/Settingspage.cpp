#include "Settingspage.h"

#include "Stagelog.h"

void TSettingsPage::Make(classlib::TTabSheet* sheet) {
    if (Made() || !sheet) return;
    const classlib::TStage stage("MakePage");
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
