/*
 * Reads and writes every settings copy through FileGuard in one fixed order. A scheme file is
 * included only when its options' SchemeName passes IsValidSchemeName, so an invalid name neither
 * reads nor writes any scheme file. WriteAll does not stop at a failure: it tries each folder and
 * file and collects one line for each one that fails.
 */
#include "Settingsfiles.h"

#include "Prjenv.h"
#include "Schemename.h"
#include "Stagelog.h"
#include "Files.h"

namespace {

// A file of the window, written through the guard.
struct SavedFile {
    AXMLSerializable& object;
    std::string path;
    // Options files always pass true; each scheme set passes its own touched flag, which
    // FileGuard.Save receives.
    bool touched;
};

}  // namespace

void TSettingsFiles::ReadAll() {
    const classlib::TStage stage("ReadAll");
    const CPrjEnv& env = CPrjEnv::GetInstance();
    // The image options load before the image scheme because the scheme file's path is built from
    // CurrentImageOptions.SchemeName; the proverb pair keeps the same order.
    FileGuard.Load(CurrentImageOptions, env.GetImageOptionsFile(), CFileGuard::fkOption);
    // A scheme name is a file name only when it names a plain file in its folder.
    if (IsValidSchemeName(CurrentImageOptions.SchemeName))
        FileGuard.Load(CurrentImageSet,
                       env.GetImageSchemeFile(CurrentImageOptions.SchemeName),
                       CFileGuard::fkScheme);
    FileGuard.Load(CurrentProverbOptions, env.GetProverbOptionsFile(), CFileGuard::fkOption);
    if (IsValidSchemeName(CurrentProverbOptions.SchemeName))
        FileGuard.Load(CurrentProverbSet,
                       env.GetProverbSchemeFile(CurrentProverbOptions.SchemeName),
                       CFileGuard::fkScheme);
    FileGuard.Load(CurrentCalendarOptions, env.GetCalendarOptionsFile(), CFileGuard::fkOption);
    FileGuard.Load(CurrentAccountSet, env.GetEmailAccountsFile(), CFileGuard::fkOption);
    FileGuard.Load(CurrentEmailChkOptions, env.GetEmailCheckOptionsFile(), CFileGuard::fkOption);
    FileGuard.Load(CurrentProgramOptions, env.GetZelvoOptionsFile(), CFileGuard::fkOption);
}

std::vector<std::string> TSettingsFiles::WriteAll() {
    const CPrjEnv& env = CPrjEnv::GetInstance();
    std::vector<std::string> failures;
    // A folder that cannot be made is recorded, but the file writes are still attempted, and each
    // of those then reports its own error.
    for (const std::string& folder : {env.GetConfigFolder(), env.GetProverbSchemeFolder()})
        if (!classlib::ForceDirectories(folder)) failures.push_back(folder + "\n    The folder could not be made.");
    // The list is built in the same order as ReadAll, so the failures come back in reading order.
    std::vector<SavedFile> files{{CurrentImageOptions, env.GetImageOptionsFile(), true}};
    if (IsValidSchemeName(CurrentImageOptions.SchemeName))
        files.push_back({CurrentImageSet,
                         env.GetImageSchemeFile(CurrentImageOptions.SchemeName),
                         ImageSetTouched});
    files.push_back({CurrentProverbOptions, env.GetProverbOptionsFile(), true});
    if (IsValidSchemeName(CurrentProverbOptions.SchemeName))
        files.push_back({CurrentProverbSet,
                         env.GetProverbSchemeFile(CurrentProverbOptions.SchemeName),
                         ProverbSetTouched});
    files.push_back({CurrentCalendarOptions, env.GetCalendarOptionsFile(), true});
    files.push_back({CurrentAccountSet, env.GetEmailAccountsFile(), true});
    files.push_back({CurrentEmailChkOptions, env.GetEmailCheckOptionsFile(), true});
    files.push_back({CurrentProgramOptions, env.GetZelvoOptionsFile(), true});
    for (const SavedFile& file : files) {
        std::string error;
        // On failure, Save fills error. The line holds the path and then the reason on an indented
        // second line, for example "path\n    reason".
        if (!FileGuard.Save(file.object, file.path, error, file.touched))
            failures.push_back(file.path + "\n    " + error);
    }
    // An empty vector means every folder was made and every file was written.
    return failures;
}
