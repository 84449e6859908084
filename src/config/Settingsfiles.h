#pragma once
// TSettingsFiles: what the settings window edits, one copy of every file it shows
// (the option files, the current image and proverb schemes, the mail accounts), with
// the guard that keeps files that did not load. Reading and writing them all, in
// their fixed order, is here; the pages edit the copies in between.
#include <string>
#include <vector>

#include "Calendaroptions.h"
#include "Emailacntset.h"
#include "Emailchkoptions.h"
#include "Fileguard.h"
#include "Imageoptions.h"
#include "Imageset.h"
#include "Proverboptions.h"
#include "Proverbset.h"
#include "Zelvooptions.h"

struct TSettingsFiles {
    CImageSet CurrentImageSet;
    CImageOptions CurrentImageOptions, DefaultImageOptions;
    CProverbSet CurrentProverbSet;
    CProverbOptions CurrentProverbOptions, DefaultProverbOptions;
    CCalendarOptions CurrentCalendarOptions, DefaultCalendarOptions;
    CEmailAcntSet CurrentAccountSet;
    CEmailChkOptions CurrentEmailChkOptions, DefaultEmailChkOptions;
    CZelvoOptions CurrentProgramOptions, DefaultProgramOptions;
    // Files that exist but did not load, and their backups (every page loads and
    // saves through it).
    CFileGuard FileGuard;
    // Whether the user changed the image or proverb list since its scheme was
    // loaded: a scheme file that did not load is written only then.
    bool ImageSetTouched = false;
    bool ProverbSetTouched = false;

    // Reads every file into the copies: the image options, then the scheme they
    // name, the proverb options and their scheme, the calendar options, the accounts,
    // the mail check options, the program options. A file that exists but does not
    // load is noted in FileGuard; missing files leave the defaults.
    void ReadAll();
    // Writes every file it can in the same order (making "config\" and "proverbs\"
    // when missing); returns a line for each file or folder that could not be
    // written, with its reason (empty when all were).
    std::vector<std::string> WriteAll();
};
