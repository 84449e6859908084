// The Proverbs page: its two tabs and the proverb list. The list, the schemes and the
// proverb options are filled and stored here.
#include "Main.h"

void TMainForm::CreateProverbsPage() {
    ProverbsPageControl = MakeSubPageControl(TabSheet_Proverbs, {"Proverbs", "Proverb Options"});
    ProverbsTabSheet = ProverbsPageControl->Pages(0);
    ProverbOptionsTabSheet = ProverbsPageControl->Pages(1);

    PvbListView = new classlib::TListView(ProverbsTabSheet);
    PvbListView->SetBounds(8, 36, 528, 150);
    PvbListView->AddColumn("Proverb text", -1);
    PvbListView->AddColumn("Origin", 70);
}

// Until the page is built the options and the scheme are written back as loaded.
void TMainForm::LoadProverbOptions() {}
void TMainForm::StoreProverbOptions() {}
void TMainForm::StoreProverbList() {}
