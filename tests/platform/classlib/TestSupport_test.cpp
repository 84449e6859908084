// The test support itself: the dialog watchers, the helper programs, the install
// folder fixture and the seams.
#include <gtest/gtest.h>

#include "Application.h"
#include "Buttons.h"
#include "DateTime.h"
#include "DialogWatch.h"
#include "Dialogs.h"
#include "Files.h"
#include "InstallFolder.h"
#include "Processes.h"
#include "Random.h"
#include "Seams.h"
#include "StdCtrls.h"
#include "Strings.h"

using namespace classlib;
using namespace testsupport;

TEST(DialogWatchTest, AnswersFromAnotherProcess) {
    ScopedApplication app;
    TempInstallFolder temp;
    const std::string out = temp.File("dialogs.txt");
    // The helper watches for this process's dialogs, presses No and then Yes, and writes one
    // record of each dialog to the file.
    ChildProcess answerer = ChildProcess::Start(
        Quote(ProgramPath("dialog_answerer.exe")) + " --pid " + IntToStr(GetCurrentProcessId()) + " --out " +
        Quote(out) + " --press No --press Yes --count 2 --timeout 20000");
    ASSERT_TRUE(answerer.Started());
    // The text's bar and line break are kept, and so are the buttons' accelerator marks in the
    // record below.
    EXPECT_EQ(mrNo, MessageDlg("First | one\nof two", mtConfirmation, {mbYes, mbNo}, 0));
    EXPECT_EQ(mrYes, MessageDlg("Second", mtWarning, {mbYes, mbNo}, 0));
    // The wait comes after both dialogs have closed, so both records are in the file before it is
    // read.
    ASSERT_TRUE(answerer.Wait(10000));
    EXPECT_EQ(0u, answerer.ExitCode());
    const auto records = ParseDialogRecords(temp.Read("dialogs.txt"));
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ("Confirm", records[0].caption);
    EXPECT_EQ("#32770", records[0].windowClass);
    EXPECT_EQ("First | one\nof two", records[0].text);
    EXPECT_EQ((std::vector<std::string>{"&Yes", "&No"}), records[0].buttons);
    EXPECT_EQ("No", records[0].pressed);
    EXPECT_EQ("Warning", records[1].caption);
    EXPECT_EQ("Yes", records[1].pressed);
}

TEST(DialogWatchTest, HelperEndsWithTimeOutWhenNoDialogComes) {
    TempInstallFolder temp;
    // Exit code 1 when the timeout passes with no matching dialog.
    EXPECT_EQ(1, RunProgram(Quote(ProgramPath("dialog_answerer.exe")) + " --caption NoSuchDialogAnywhere --out " +
                            Quote(temp.File("x.txt")) + " --timeout 300"));
    // Exit code 2 for a command line that gives only a button to press.
    EXPECT_EQ(2, RunProgram(Quote(ProgramPath("dialog_answerer.exe")) + " --press OK"));
}

// A class-library form shown modally is read and answered like a dialog.
TEST(DialogWatchTest, AnswersAModalForm) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    const std::string caption = UniqueTitle("Zelvo! Message");
    form->SetCaption(caption);
    auto* label = new TLabel(form.get());
    label->SetCaption("You have got email!");
    auto* close = new TBitBtn(form.get());
    close->SetKind(bkClose);
    close->SetTop(40);
    DialogFilter filter;
    // With the window class cleared, the filter matches by caption alone, so the form's own class
    // passes; the unique caption keeps out other windows.
    filter.windowClass.clear();
    filter.caption = caption;
    DialogAnswerer answerer({"Close"}, filter);
    // The close-kind button ends the modal loop with mrCancel, so that result shows that the
    // answerer pressed it.
    EXPECT_EQ(mrCancel, form->ShowModal());
    ASSERT_EQ(1u, answerer.Count());
    const DialogInfo d = answerer.Dialogs()[0];
    EXPECT_EQ("TForm", d.windowClass);
    EXPECT_EQ("You have got email!", d.text);
    EXPECT_EQ(std::vector<std::string>{"&Close"}, d.buttons);
    EXPECT_EQ("Close", d.pressed);
}

TEST(DialogWatchTest, TextForms) {
    const std::pair<const char*, const char*> accelerators[] = {
        {"&Yes", "Yes"}, {"Save && E&xit", "Save & Exit"}, {"OK", "OK"}, {"End&", "End"}};
    for (const auto& c : accelerators) EXPECT_EQ(c.second, StripAccelerators(c.first));

    DialogInfo d;
    d.caption = "Cap|tion\\";
    d.windowClass = "#32770";
    d.text = "a\r\nb|c";
    d.buttons = {"&Yes", "N|o"};
    d.pressed = "Yes";
    // Bars, backslashes and line breaks in the fields survive formatting and parsing, and an empty
    // record still parses as its own entry.
    const auto parsed = ParseDialogRecords(FormatDialogRecord(d) + FormatDialogRecord(DialogInfo{}));
    ASSERT_EQ(2u, parsed.size());
    EXPECT_EQ(d.caption, parsed[0].caption);
    EXPECT_EQ(d.text, parsed[0].text);
    EXPECT_EQ(d.buttons, parsed[0].buttons);
    EXPECT_EQ(d.pressed, parsed[0].pressed);
    EXPECT_TRUE(parsed[1].buttons.empty());
}

TEST(HelperProgramTest, InstanceHolderHoldsMutexAndWindow) {
    const std::string mutex = UniqueTitle("ZelvoTestMutex"), title = UniqueTitle("ZelvoTestHolder");
    {
        InstanceHolder holder(mutex, title);
        ASSERT_TRUE(holder.Ready());
        HANDLE m = CreateMutexA(nullptr, FALSE, mutex.c_str());
        // Opening an existing mutex sets ERROR_ALREADY_EXISTS, which shows that the holder owns
        // the name.
        EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS), GetLastError());
        CloseHandle(m);
        EXPECT_EQ(0, RunProgram(Quote(ProgramPath("window_raiser.exe")) + " " + Quote(title) + " activate"));
        // The raiser finds the holder's window by its title, and the holder logs the activation it
        // received.
        EXPECT_TRUE(holder.WaitForLog("activate"));
    }
    EXPECT_EQ(nullptr, FindWindowA(nullptr, title.c_str()));
    HANDLE m = CreateMutexA(nullptr, FALSE, mutex.c_str());
    // Once the holder is gone, both its window and its mutex name are free.
    EXPECT_NE(static_cast<DWORD>(ERROR_ALREADY_EXISTS), GetLastError());
    CloseHandle(m);
}

TEST(HelperProgramTest, RecorderAppendsItsCommandLine) {
    TempInstallFolder temp;
    const std::string file = temp.File("started.txt");
    const std::string first = Quote(RecorderPath()) + " -mail \"a b\"";
    {
        // The recorder takes its file from this variable here, and from the --record-to option
        // below once the variable is unset again.
        ScopedEnvironment env(kRecorderFileVariable, file);
        EXPECT_EQ(0, RunProgram(first));
    }
    const std::string second = Quote(RecorderPath()) + " --record-to=" + file + " x";
    EXPECT_EQ(0, RunProgram(second));
    // Each run appends its whole command line, quotes included, one per line.
    EXPECT_EQ(first + "\n" + second + "\n", temp.Read("started.txt"));
}

TEST(InstallFolderTest, FreshFoldersRemovedAfterwards) {
    std::string path;
    {
        TempInstallFolder a, b;
        path = a.Path();
        EXPECT_NE(a.Path(), b.Path());
        EXPECT_EQ('\\', path.back());
        for (const std::string& sub : {a.Config(), a.Proverbs(), a.Images(), a.GlassPanes(), a.Sound()})
            EXPECT_TRUE(DirectoryExists(sub)) << sub;
        ASSERT_TRUE(a.Write("config\\deep\\x.xml", "<x/>"));
        EXPECT_EQ("<x/>", a.Read("config\\deep\\x.xml"));
        // The read-only file checks that the folder is still removed afterwards.
        SetFileAttributesA(a.File("config\\deep\\x.xml").c_str(), FILE_ATTRIBUTE_READONLY);
        EXPECT_FALSE(a.CopyProgram("window_raiser.exe").empty());
        EXPECT_TRUE(a.Exists("window_raiser.exe"));
    }
    EXPECT_FALSE(DirectoryExists(path));
}

TEST(SeamsTest, ClockAndRandomSourceAreRestored) {
    const TDateTime fixed = EncodeDate(2003, 3, 12) + EncodeTime(8, 30, 0, 0);
    {
        ScopedClock clock(fixed);
        EXPECT_EQ(fixed, Now());
        // Now moves forward by exactly the amount advanced.
        clock.Advance(1.5);
        EXPECT_EQ(fixed + 1.5, Now());
    }
    // Once the scope ends, the real clock is back.
    EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
    {
        ScopedRandomSource random({5, 7});
        SeedRandom(3);  // does nothing to the source
        // The source hands out its values in turn and starts again after the last one; Calls
        // counts every draw.
        EXPECT_EQ(5, RandomValue());
        EXPECT_EQ(7, RandomValue());
        EXPECT_EQ(5, RandomValue());
        EXPECT_EQ(3, random.Calls());
    }
    // With the real source restored, the same seed repeats the same value.
    SeedRandom(1);
    const int a = RandomValue();
    SeedRandom(1);
    EXPECT_EQ(a, RandomValue());
}
