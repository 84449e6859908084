/*
 * Tests the new-mail notification form: its designed appearance, its two bitmaps judged by
 * counting pixels that differ from a key colour, the timer handler that toggles the label between
 * red and black, and the modal path through ShowEMailNotifyDlg. A watch timer runs inside the
 * dialog's modal loop, samples the label and clicks Close. The check that the dialog is freed
 * looks at its owner's components. The last test sends the mailto command to a recorder process to
 * confirm that only the client button starts the mail client.
 */
#include "Emailnotifydlg.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "DialogWatch.h"
#include "Files.h"
#include "Processes.h"
#include "Registryguard.h"
#include "ScratchDir.h"

namespace {
// Matches only the notification form, by window class and caption.
testsupport::DialogFilter NotifyDialog() {
    testsupport::DialogFilter filter;
    filter.windowClass = "TEMailNotifyDlgForm";
    filter.caption = "Zelvo! Message";
    return filter;
}

// Pixels of a picture that are not its left-out colour (the bottom-left pixel's).
int DrawnPixels(HBITMAP bitmap, int& width, int& height) {
    // GetObjectA fills in the bitmap's size. The bitmap is selected into a memory DC so that
    // GetPixel can read it.
    BITMAP bm{};
    GetObjectA(bitmap, sizeof bm, &bm);
    width = bm.bmWidth;
    height = bm.bmHeight;
    classlib::MemoryDc dc(CreateCompatibleDC(nullptr));
    classlib::SelectedObject selected(dc.get(), bitmap);
    // The bottom-left pixel is taken as the key colour, and every pixel of another colour counts
    // as drawn.
    const COLORREF key = GetPixel(dc.get(), 0, height - 1);
    int drawn = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) drawn += GetPixel(dc.get(), x, y) != key;
    return drawn;
}
}  // namespace

TEST(EMailNotifyDlg, LooksAsDesigned) {
    auto dialog = classlib::MakeOwned<TEMailNotifyDlgForm>(nullptr);
    EXPECT_EQ("Zelvo! Message", dialog->Caption());
    EXPECT_EQ(310, dialog->ClientWidth());
    EXPECT_EQ(132, dialog->ClientHeight());
    EXPECT_EQ(classlib::bsDialog, dialog->BorderStyle());
    EXPECT_EQ(classlib::fsStayOnTop, dialog->FormStyle());
    EXPECT_EQ(classlib::poDesktopCenter, dialog->Position());

    EXPECT_EQ("You have got email!", dialog->MsgLabel->Caption());
    EXPECT_EQ(classlib::clRed, dialog->MsgLabel->Font().Color);
    EXPECT_EQ("MS Sans Serif", dialog->MsgLabel->Font().Name);
    EXPECT_EQ(-19, dialog->MsgLabel->Font().Height());
    EXPECT_EQ(classlib::taCenter, dialog->MsgLabel->Alignment());

    EXPECT_EQ("Launch default email client", dialog->LaunchEMailClientBtn->Caption());
    EXPECT_EQ(classlib::bkClose, dialog->CloseBtn->Kind());
    EXPECT_EQ(0, dialog->CloseBtn->TabOrder());
    EXPECT_LT(dialog->LaunchEMailClientBtn->Left(), dialog->CloseBtn->Left());
    EXPECT_GT(dialog->CloseBtn->Top() + dialog->CloseBtn->Height(), 100);
    EXPECT_FALSE(dialog->Timer->Enabled());
    EXPECT_EQ(500u, dialog->Timer->Interval());

    // Our own pictures, of the sizes given, drawn over a left-out colour.
    int width = 0, height = 0;
    const int picture = DrawnPixels(dialog->Image1->Bitmap(), width, height);
    EXPECT_EQ(40, width);
    EXPECT_EQ(58, height);
    // For 40 x 58 = 2320 pixels, more than 580 must be drawn, but not all of them, since some of
    // the key colour must remain for transparency.
    EXPECT_GT(picture, 40 * 58 / 4);
    EXPECT_LT(picture, 40 * 58);
    EXPECT_TRUE(dialog->Image1->Transparent());
    const int glyph = DrawnPixels(dialog->LaunchEMailClientBtn->Glyph(), width, height);
    EXPECT_EQ(16, width);
    EXPECT_EQ(16, height);
    EXPECT_GT(glyph, 50);
}

TEST(EMailNotifyDlg, TimerBlinksTheLabel) {
    auto dialog = classlib::MakeOwned<TEMailNotifyDlgForm>(nullptr);
    // The label starts red, and each call flips its colour.
    dialog->TimerTimer(nullptr);
    EXPECT_EQ(classlib::clBlack, dialog->MsgLabel->Font().Color);
    dialog->TimerTimer(nullptr);
    EXPECT_EQ(classlib::clRed, dialog->MsgLabel->Font().Color);
}

// Shown through ShowEMailNotifyDlg, the label alternates on the dialog's own timer
// until a button closes the dialog, which is then freed.
TEST(EMailNotifyDlg, ShownModallyItBlinksUntilClosed) {
    classlib::TComponent owner(nullptr);
    std::vector<classlib::TColor> colours;
    classlib::TTimer watch(nullptr);
    watch.SetInterval(50);
    // This runs inside the dialog's modal loop. The dialog is found as the owner's first
    // component, and each distinct colour change is recorded. After red, black, red it clicks
    // Close.
    watch.OnTimer = [&](classlib::TObject*) {
        auto* dialog = owner.ComponentCount() ? dynamic_cast<TEMailNotifyDlgForm*>(owner.Components(0)) : nullptr;
        if (!dialog || !dialog->Modal()) return;
        const classlib::TColor c = dialog->MsgLabel->Font().Color;
        if (colours.empty() || colours.back() != c) colours.push_back(c);
        if (colours.size() >= 3) dialog->CloseBtn->Click();
    };
    const ULONGLONG start = GetTickCount64();
    ShowEMailNotifyDlg(&owner);
    const ULONGLONG elapsed = GetTickCount64() - start;
    EXPECT_EQ((std::vector<classlib::TColor>{classlib::clRed, classlib::clBlack, classlib::clRed}), colours);
    // Reaching the third colour takes two toggles at the 500 ms interval, so at least about 900 ms
    // pass.
    EXPECT_GE(elapsed, 900u);  // two changes, half a second apart
    // The owner no longer holds the dialog, which shows it was freed when it closed.
    EXPECT_EQ(0, owner.ComponentCount());
}

TEST(EMailNotifyDlg, EachButtonClosesItAndTheClientButtonStartsTheMailClient) {
    testsupport::ScratchDir dir;
    const std::string out = dir.File("recorded.txt");
    testsupport::ScopedEnvironment recorderFile(testsupport::kRecorderFileVariable, out);
    testsupport::SavedRegistryValue mailto(HKEY_CLASSES_ROOT, "mailto\\shell\\open\\command", "");
    mailto.SetString("\"" + testsupport::RecorderPath() + "\" \"%1\"");

    // Each button is pressed in its own modal showing with no owner.
    for (const char* button : {"Close", "Launch default email client"}) {
        testsupport::DialogAnswerer answerer({button}, NotifyDialog());
        ShowEMailNotifyDlg(nullptr);
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ(button, answerer.Dialogs()[0].pressed);
    }
    std::string text;
    testsupport::PumpUntil([&] {
        text = classlib::FileExists(out) ? classlib::ReadFileBytes(out) : "";
        return !text.empty();
    }, 30000);
    // Only one recorder line appears, from the client button: Close starts nothing.
    EXPECT_EQ("\"" + testsupport::RecorderPath() + "\"\n", text);
}
