#pragma once
// The application object: the process's hidden top-level window that carries the
// title (so that another process finds it with FindWindowA and, by restoring or
// activating it, brings up the main form), the main form, the message loop and the
// display of exceptions that reach the top level.
#include <windows.h>

#include <exception>
#include <string>
#include <utility>

#include "Component.h"
#include "Exceptions.h"
#include "Forms.h"
#include "ObjectWindow.h"

namespace classlib {

class TApplication : public TComponent, private MessageTarget {
public:
    TApplication();
    ~TApplication() override;

    // Makes the application window (it is also made on first use).
    void Initialize();
    HWND Handle();

    // The text of the application window; at start the program's file name without extension.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);

    // A form owned by the application, built as T(this, args...); the first one made
    // becomes the main form (already while its OnCreate runs).
    template <typename T, typename... Args>
    T* CreateForm(Args&&... args) {
        T* form = new T(this, std::forward<Args>(args)...);
        if (!mainForm_) mainForm_ = form;
        form->AfterConstruction();
        return form;
    }
    TForm* MainForm() const { return mainForm_; }
    bool ShowMainForm = true;

    // Shows the main form and handles messages until the application terminates
    // (closing the main form terminates it). Without a main form it returns at once;
    // with the quit already posted it shows nothing.
    void Run();
    // Handles every message waiting in the thread's queue, then returns.
    void ProcessMessages();
    // Handles one message, waiting for one when none is queued.
    void HandleMessage();
    // Ends the message loop: posts the quit message, which sets Terminated when handled.
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Whether the quit is posted and not yet handled (a box it ended posts it again):
    // work that would follow it can stop.
    bool QuitPosted() const;

    // The exception display: the message in a modal error box captioned with the title.
    // A full stop is added when the last character's code is above that of '.': after
    // a letter, a digit, '?' or ':', but not after '.', '!', ',' or ')'.
    void ShowException(const Exception& e);
    // Shows a caught exception; anything that is not a classlib::Exception is shown as
    // one with the text "Unhandled exception.".
    void HandleException(std::exception_ptr e = std::current_exception());
    // The class-library exception that HandleException shows for e.
    static Exception AsClassLibException(std::exception_ptr e);

    // Tests only: frees the forms, forgets the main form and a pending termination.
    void ResetForTesting();

    // Called by ~TForm.
    void FormDestroyed(TForm* form);

private:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool ProcessMessage();
    void BringUpMainForm(bool showHidden);

    ObjectWindow window_;
    std::string title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool shownPending_ = false;
};

// The process's application object.
extern TApplication* const Application;

// Inside a catch block: shows the exception being handled with
// Application->HandleException and drops anything the display itself raises. Every
// place where an event handler's exception must not go further (the window
// procedure, a form's OnCreate and OnDestroy) calls it, and the program goes on.
void ReportHandlerException() noexcept;

}  // namespace classlib
