// The About page: what it shows, and its web address and support button opening
// the system's web and mail handlers (here a recorder).
#include <gtest/gtest.h>

#include "Main.h"
#include "Mouse.h"
#include "Prjenv.h"
#include "Processes.h"
#include "Registryguard.h"
#include "Settingswindow.h"

TEST(AboutPageTest, ShowsTheProductAndOpensItsAddresses) {
    testsupport::SettingsWindow window;
    TMainForm* form = window.Open();
    form->SpeedButton3->Click();
    EXPECT_EQ("About", form->TitlePanel->Caption());
    EXPECT_EQ("Zelvo!", form->AbtProductLabel->Caption());
    EXPECT_EQ("wallpaper changer", form->AbtSubtitleLabel->Caption());
    EXPECT_EQ("3.1 Build 0118", form->Label_VersionDetail->Caption());
    EXPECT_EQ(CPrjEnv::GetInstance().GetWebSiteAddress(), form->Label_WebsiteAddress->Caption());
    EXPECT_EQ(classlib::clBlue, form->Label_WebsiteAddress->Font().Color);
    EXPECT_EQ(classlib::crHandPoint, form->Label_WebsiteAddress->Cursor());
    EXPECT_EQ("Visit our website", form->Label_WebsiteAddress->Hint());
    EXPECT_EQ("Support  ", form->AbtSupportBtn->Caption());
    EXPECT_EQ("Email for tech support", form->AbtSupportBtn->Hint());

    testsupport::ScratchDir dir;
    testsupport::ScopedEnvironment record(testsupport::kRecorderFileVariable, dir.File("opened.txt"));
    const std::string handler = testsupport::Quote(testsupport::RecorderPath()) + " \"%1\"";
    testsupport::SavedRegistryValue http(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", "");
    testsupport::SavedRegistryValue mailto(HKEY_CLASSES_ROOT, "mailto\\shell\\open\\command", "");
    http.SetString(handler);
    mailto.SetString(handler);
    auto recorded = [&] {
        try {
            return dir.Read("opened.txt");
        } catch (...) {
            return std::string();
        }
    };
    testsupport::ClickOn(form->Label_WebsiteAddress);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !recorded().empty(); }, 10000));
    EXPECT_NE(std::string::npos, recorded().find(CPrjEnv::GetInstance().GetWebSiteAddress())) << recorded();
    EXPECT_EQ(classlib::clBlue, form->Label_WebsiteAddress->Font().Color);  // after its blinking

    const size_t before = recorded().size();
    testsupport::ClickOn(form->AbtSupportBtn);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return recorded().size() > before; }, 10000));
    EXPECT_NE(std::string::npos, recorded().find("mailto:" + CPrjEnv::GetInstance().GetSupportMailAddress()))
        << recorded();
}
