/*
 * Make and Load show the copies while a TFilling holds off Store, then Read the controls back into
 * the copies. Store and StoreList do nothing until a sheet is attached, and Load on an unmade page
 * delegates to LoadUnmade.
 */
#include "Settingspage.h"

#include "ComCtrls.h"
#include "Stagelog.h"

void TSettingsPage::Make(classlib::TTabSheet* sheet) {
    if (Made() || !sheet) return;
    const classlib::TStage stage("MakePage");
    // Painted once, made and filled.
    const classlib::THeldRedraw held(sheet);
    {
        const TFilling filling(*this);
        Create(sheet);
        sheet_ = sheet;
        Show();
    }
    Read();
}

void TSettingsPage::Load() {
    if (!Made()) return LoadUnmade();
    {
        const TFilling filling(*this);
        Show();
    }
    Read();
}

void TSettingsPage::Store() {
    if (Made() && !storeHeld_) Read();
}

void TSettingsPage::StoreList() {
    if (Made()) ReadList();
}
