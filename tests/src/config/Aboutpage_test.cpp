// The About page: what it shows, and its web address and support button opening
// the system's web and mail handlers (here a recorder).
#include <gtest/gtest.h>

#include "Aboutpage.h"
#include "Main.h"
#include "Mouse.h"
#include "Prjenv.h"
#include "Processes.h"
#include "Registryguard.h"
#include "Settingswindow.h"

TEST(AboutPageTest, ShowsTheProductAndOpensItsAddresses) {
    testsupport::SettingsWindow window;
    TMainForm* form = window.Open();
    // The title check that follows confirms that this turn lands on the About page.
    window.TurnTo(5);
    EXPECT_EQ("About", form->TitlePanel->Caption());
    const TAboutPage* about = form->Page<TAboutPage>();
    EXPECT_EQ("Zelvo!", about->AbtProductLabel->Caption());
    EXPECT_EQ("wallpaper changer", about->AbtSubtitleLabel->Caption());
    EXPECT_EQ("3.1 Build 0118", about->Label_VersionDetail->Caption());
    EXPECT_EQ(CPrjEnv::GetInstance().GetWebSiteAddress(), about->Label_WebsiteAddress->Caption());
    EXPECT_EQ(classlib::clBlue, about->Label_WebsiteAddress->Font().Color);
    EXPECT_EQ(classlib::crHandPoint, about->Label_WebsiteAddress->Cursor());
    EXPECT_EQ("Visit our website", about->Label_WebsiteAddress->Hint());
    EXPECT_EQ("Support  ", about->AbtSupportBtn->Caption());
    EXPECT_EQ("Email for tech support", about->AbtSupportBtn->Hint());

    // The web address and support button both open through the shell's http and mailto open
    // commands, which here run the recorder with the address as its quoted argument; the recorder
    // writes into the file named by this environment variable.
    testsupport::ScratchDir dir;
    testsupport::ScopedEnvironment record(testsupport::kRecorderFileVariable, dir.File("opened.txt"));
    const std::string handler = testsupport::Quote(testsupport::RecorderPath()) + " \"%1\"";
    testsupport::SavedRegistryValue http(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", "");
    testsupport::SavedRegistryValue mailto(HKEY_CLASSES_ROOT, "mailto\\shell\\open\\command", "");
    http.SetString(handler);
    mailto.SetString(handler);
    // Reading throws until the recorder has created the file, so a throw counts as nothing
    // recorded yet.
    auto recorded = [&] {
        try {
            return dir.Read("opened.txt");
        } catch (...) {
            return std::string();
        }
    };
    testsupport::ClickOn(about->Label_WebsiteAddress);
    // The open runs in another process, so messages are pumped for up to 10 seconds until the
    // recorder has written something.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !recorded().empty(); }, 10000));
    EXPECT_NE(std::string::npos, recorded().find(CPrjEnv::GetInstance().GetWebSiteAddress())) << recorded();
    EXPECT_EQ(classlib::clBlue, about->Label_WebsiteAddress->Font().Color);  // after its blinking

    // The size is taken first so that only text added after the web address counts as the mailto
    // open.
    const size_t before = recorded().size();
    testsupport::ClickOn(about->AbtSupportBtn);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return recorded().size() > before; }, 10000));
    EXPECT_NE(std::string::npos, recorded().find("mailto:" + CPrjEnv::GetInstance().GetSupportMailAddress()))
        << recorded();
}
