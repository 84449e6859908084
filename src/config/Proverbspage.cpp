// The Proverbs page: its two tabs and the proverb list. The list, the schemes and the
// proverb options are filled and stored here.
#include "Main.h"

#include "Canvas.h"

void TMainForm::CreateProverbsPage() {
    ProverbsPageControl = MakeSubPageControl(TabSheet_Proverbs, {"Proverbs", "Proverb Options"});
    ProverbsTabSheet = ProverbsPageControl->Pages(0);
    ProverbOptionsTabSheet = ProverbsPageControl->Pages(1);

    PvbListView = MakeRecordList(ProverbsTabSheet, classlib::Bounds(8, 36, 528, 150),
                                 {{"Proverb text", -1}, {"Origin", 70}});
    CreateProverbOptionsTab();
}

// Until the page is built the options and the scheme are written back as loaded.
void TMainForm::LoadProverbOptions() {}
void TMainForm::StoreProverbOptions() {}
void TMainForm::StoreProverbList() {}
