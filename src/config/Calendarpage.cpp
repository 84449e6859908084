// The Calendar page: the calendar's place, font, colours and effect with a preview.
#include "Main.h"

void TMainForm::CreateCalendarPage() {}

// Until the page is built the options are written back as loaded.
void TMainForm::LoadCalendarOptions() {}
void TMainForm::StoreCalendarOptions() {}
