// "EmlChkOpts.xml": a hostile file loaded into an object whose members were all
// changed.
#include "Emailchkoptions.h"

#include <gtest/gtest.h>

#include "Mutated.h"

using mutated::FontText;
using mutated::LoadedFromChanged;

namespace {

TEST(EmailChkOptions, HostileFile) {
    // The object starts from LoadedFromChanged's changed members, so each expectation shows
    // whether an element replaced a value or left it. A second TimeOut element and tags in other
    // letter cases are in the file too.
    const auto o = LoadedFromChanged<CEmailChkOptions>(
        "<TimeOut>5000</TimeOut><timeout>abc</timeout>"
        "<CheckMethod>sometimes</CheckMethod>"
        "<SpecifiedProgram>  C:\\Prog  Files\\x.exe  /a </SpecifiedProgram>"
        "<SoundName></SoundName>"
        "<EnableLaunchDefaultEmailClient>maybe</EnableLaunchDefaultEmailClient>"
        "<EnableLaunchSpecifiedProgram />"
        "<ENABLEPLAYSOUND>maybe</ENABLEPLAYSOUND>"
        "<EnablePopupMessageDialog>Yes</EnablePopupMessageDialog>"
        "<Version>2</Version>",
        "EmailChkOptions");
    EXPECT_EQ(o.TimeOut, 60);
    EXPECT_EQ(o.CheckMethod.Value, CEmailChkMethod::emNoCheckAct);
    // Spaces at the ends are trimmed and runs inside collapse to one: "  C:\\Prog  Files\\x.exe
    // /a " becomes "C:\\Prog Files\\x.exe /a".
    EXPECT_EQ(o.SpecifiedProgram, "C:\\Prog Files\\x.exe /a");
    EXPECT_EQ(o.SoundName, "YouHaveMail");
    EXPECT_TRUE(o.EnableLaunchDefaultEmailClient);
    EXPECT_FALSE(o.EnableLaunchSpecifiedProgram);
    EXPECT_TRUE(o.EnablePlaySound);
    EXPECT_FALSE(o.EnablePopupMessageDialog);

    // A second load shows that 0 and an empty program, when given, are kept, and that a lower-case
    // method word still reads.
    const auto p = LoadedFromChanged<CEmailChkOptions>(
        "<TimeOut>0</TimeOut><SpecifiedProgram></SpecifiedProgram><CheckMethod>checkact</CheckMethod>",
        "EmailChkOptions");
    EXPECT_EQ(p.TimeOut, 0);
    EXPECT_EQ(p.SpecifiedProgram, "");
    EXPECT_EQ(p.CheckMethod.Value, CEmailChkMethod::emCheckAct);
}

}  // namespace
