// The start-up changer's form: the launcher's command line it builds.
#include "Changenow.h"

#include <gtest/gtest.h>

#include "Prjenv.h"

TEST(ChangeNowForm, LauncherCommandLineQuotesTheProgramAndNamesTheBareFile) {
    // The launcher is expected beside the module, as zelvocfg.exe in the same folder with its full
    // path in quotes, while the command file is passed as a bare name.
    CPrjEnv::SetModuleFileNameForTesting("C:\\Apps\\Wall\\zelvo.exe");
    EXPECT_EQ(TChangeNowForm::LauncherCommandLine(), "\"C:\\Apps\\Wall\\zelvocfg.exe\" -f zelvocmd.xml");
    // An install path with blanks shows why the quotes are needed: without them the launcher's
    // path would split at the first blank.
    CPrjEnv::SetModuleFileNameForTesting("C:\\Program Files\\Zelvo Suite\\zelvo.exe");
    EXPECT_EQ(TChangeNowForm::LauncherCommandLine(),
              "\"C:\\Program Files\\Zelvo Suite\\zelvocfg.exe\" -f zelvocmd.xml");
    CPrjEnv::SetModuleFileNameForTesting("");
}
