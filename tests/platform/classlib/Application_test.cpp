/*
 * Drives the class library's application object through its hidden application window, its main
 * form, its exception dialogs and its message loop. Tests that reach the window from outside start
 * window_raiser.exe as a separate process with the application title and an action. They then pump
 * messages with PumpUntil until that process has exited with 0 and the windows are in the expected
 * state, so this process keeps answering while it waits. Each test holds a ScopedApplication for
 * its whole body, and DialogAnswerer records the message boxes that HandleException and a throwing
 * handler bring up.
 */
#include "Application.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "DialogWatch.h"
#include "ExtCtrls.h"
#include "Processes.h"
#include "Seams.h"
#include "StdCtrls.h"

using namespace classlib;
using namespace testsupport;

namespace {

// Runs window_raiser.exe to completion with the quoted title and an action word and returns its
// exit code; the quotes keep the title one argument even if it holds spaces.
int Raise(const std::string& title, const std::string& action) {
    return RunProgram(Quote(ProgramPath("window_raiser.exe")) + " " + Quote(title) + " " + action);
}

}  // namespace

TEST(ApplicationTest, TitleIsFoundByAnotherProcess) {
    ScopedApplication app;
    const std::string title = UniqueTitle("ZelvoTitle");
    Application->SetTitle(title);
    EXPECT_EQ(title, Application->Title());
    EXPECT_EQ(0, Raise(title, "find"));
    // The title found from outside belongs to the application window, and that window stays
    // hidden.
    EXPECT_FALSE(IsWindowVisible(Application->Handle()));
    Application->SetTitle(title + "-renamed");
    // After the rename the old title no longer names a window, and the raiser's exit code is then
    // 2 rather than 0.
    EXPECT_EQ(2, Raise(title, "find"));
}

// Restoring the hidden application window from outside shows the main form; the
// application window itself stays hidden.
TEST(ApplicationTest, RestoreFromOutsideShowsTheMainForm) {
    ScopedApplication app;
    const std::string title = UniqueTitle("ZelvoRestore");
    Application->SetTitle(title);
    TForm* main = Application->CreateForm<TForm>();
    // Each action starts from a hidden main form, so the second action cannot pass on what the
    // first one did.
    for (const char* action : {"sysrestore", "restore"}) {
        SCOPED_TRACE(action);
        main->Hide();
        ChildProcess raiser = ChildProcess::Start(Quote(ProgramPath("window_raiser.exe")) + " " + Quote(title) +
                                                  " " + action);
        ASSERT_TRUE(raiser.Started());
        // The raiser is started rather than run to completion, so this thread keeps handling
        // messages while it waits; the condition is polled until it holds or the limit of 10000
        // runs out.
        EXPECT_TRUE(PumpUntil(
            [&] {
                return raiser.ExitCode() == 0 && main->Visible() && !IsWindowVisible(Application->Handle());
            },
            10000));
    }
}

// What a second instance does (minimised: restore; else bring to top, then make it
// the foreground window) brings up the minimised main form.
TEST(ApplicationTest, ActivationFromOutsideRestoresTheMainForm) {
    ScopedApplication app;
    const std::string title = UniqueTitle("ZelvoActivate");
    Application->SetTitle(title);
    TForm* main = Application->CreateForm<TForm>();
    main->Show();
    // The form is minimised through the window directly, and messages are handled so that IsIconic
    // is true before the raiser looks.
    ShowWindow(main->Handle(), SW_MINIMIZE);
    Application->ProcessMessages();
    ASSERT_TRUE(IsIconic(main->Handle()));
    ChildProcess raiser = ChildProcess::Start(Quote(ProgramPath("window_raiser.exe")) + " " + Quote(title) + " activate");
    EXPECT_TRUE(PumpUntil(
        [&] {
            return raiser.ExitCode() == 0 && !IsIconic(main->Handle()) && GetForegroundWindow() == main->Handle();
        },
        10000));
    // Restoring and activating go to the main form; the application window is still not shown.
    EXPECT_FALSE(IsWindowVisible(Application->Handle()));
}

// Activated from outside while a box asks before the main form has first shown (a
// second instance started during the start-up question): the box takes the
// activation, not the hidden application window, so that the keyboard reaches it.
TEST(ApplicationTest, ActivationFromOutsideGoesToABoxShownBeforeTheMainForm) {
    ScopedApplication app;
    const std::string title = UniqueTitle("ZelvoAskFirst");
    Application->SetTitle(title);
    TForm* main = Application->CreateForm<TForm>();
    Owned<TForm> box = MakeOwned<TForm>(nullptr);
    // SW_SHOWNA shows the box without activating it, and the assertion below makes sure any
    // activation that follows can only come from the raiser.
    ShowWindow(box->Handle(), SW_SHOWNA);
    Application->ProcessMessages();
    ASSERT_FALSE(main->Visible());
    ASSERT_NE(box->Handle(), GetActiveWindow());
    ChildProcess raiser = ChildProcess::Start(Quote(ProgramPath("window_raiser.exe")) + " " + Quote(title) + " activate");
    EXPECT_TRUE(PumpUntil(
        [&] { return raiser.ExitCode() == 0 && GetActiveWindow() == box->Handle(); }, 10000))
        << "active: " << GetActiveWindow() << ", the application window " << Application->Handle();
    EXPECT_FALSE(main->Visible());
    EXPECT_FALSE(IsWindowVisible(Application->Handle()));
}

TEST(ApplicationTest, ExceptionDisplay) {
    ScopedApplication app;
    Application->SetTitle("ZelvoExceptions");
    // Each case pairs a thrown value with the text its dialog must show. Standard exceptions, and
    // values that are no exceptions at all such as 42, get one fixed text. The class library's own
    // exceptions show their message, with a full stop added after the file path but not after
    // "Done!".
    struct Case {
        std::exception_ptr e;
        std::string shown;
    } cases[] = {
        {std::make_exception_ptr(std::runtime_error("boom")), "Unhandled exception."},
        {std::make_exception_ptr(42), "Unhandled exception."},
        {std::make_exception_ptr(EFOpenError("Cannot open file C:\\A&B\\x.xml")), "Cannot open file C:\\A&B\\x.xml."},
        {std::make_exception_ptr(Exception("Done!")), "Done!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The answerer is made anew in each pass, so the single dialog counted is the one this
        // case raised.
        DialogAnswerer answerer;
        Application->HandleException(c.e);
        ASSERT_EQ(1u, answerer.Count());
        const DialogInfo d = answerer.Dialogs()[0];
        EXPECT_EQ("ZelvoExceptions", d.caption);
        EXPECT_EQ(c.shown, d.text);
        EXPECT_EQ(std::vector<std::string>{"OK"}, d.buttons);
        // Every box carries the application title, a lone OK button and the system hand icon.
        EXPECT_EQ(LoadIconA(nullptr, IDI_HAND), d.icon);
    }
    // AsClassLibException on its own gives a std::logic_error the same fixed message.
    EXPECT_EQ("Unhandled exception.",
              TApplication::AsClassLibException(std::make_exception_ptr(std::logic_error("x"))).Message());
}

// An exception of an event handler is shown by the application and the window goes on.
TEST(ApplicationTest, HandlerExceptionIsShownAndTheFormGoesOn) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* button = new TButton(form.get());
    int clicks = 0;
    button->OnClick = [&](TObject*) {
        ++clicks;
        throw std::runtime_error("not shown as such");
    };
    form->Show();
    DialogAnswerer answerer;
    // Both clicks reach the handler and each throw becomes its own dialog, so the first exception
    // left the button and the form working.
    SendMessageA(button->Handle(), BM_CLICK, 0, 0);
    SendMessageA(button->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(2, clicks);
    ASSERT_EQ(2u, answerer.Count());
    EXPECT_EQ("Unhandled exception.", answerer.Dialogs()[1].text);
    EXPECT_TRUE(IsWindow(form->Handle()));
}

// Run shows the main form and handles messages (timers fire) until the main form closes.
TEST(ApplicationTest, RunEndsWhenTheMainFormCloses) {
    ScopedApplication app;
    TForm* main = Application->CreateForm<TForm>();
    auto* timer = new TTimer(main);
    timer->SetInterval(30);
    int ticks = 0;
    bool shownWhileRunning = false;
    // The timer fires every 30 and closes the main form on the third tick. shownWhileRunning
    // records whether Run had shown the form, since the test never shows it itself.
    timer->OnTimer = [&](TObject* sender) {
        EXPECT_EQ(timer, sender);
        shownWhileRunning = main->Visible();
        if (++ticks == 3) main->Close();
    };
    auto* watchdog = new TTimer(main);
    watchdog->SetInterval(20000);
    // The watchdog ends Run only if the main form never closes, so a failing test stops rather
    // than hangs.
    watchdog->OnTimer = [&](TObject*) { Application->Terminate(); };
    Application->Run();
    EXPECT_EQ(3, ticks);
    EXPECT_TRUE(shownWhileRunning);
    // Run ended by the main form closing still reports Terminated.
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(main->Visible());
}
