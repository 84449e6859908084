#pragma once
// Reading and answering the modal boxes a program shows: finds visible top-level
// dialogs (of this process or another), reads caption, texts, buttons and icon, and
// presses a button as a click would. Used in process by DialogAnswerer and from
// outside by the dialog_answerer helper program. In this process the labels of the
// class library's forms, which have no window, are read from their objects.
#include <windows.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct DialogInfo {
    HWND window = nullptr;
    DWORD processId = 0;
    std::string windowClass;
    std::string caption;
    std::vector<std::string> texts;    // static texts (labels), in window order
    std::string text;                  // texts joined by "\n"
    std::vector<std::string> buttons;  // captions as written, e.g. "&Yes"
    std::vector<int> buttonIds;
    HICON icon = nullptr;              // of an icon control, if any
    HWND owner = nullptr;              // as first seen
    RECT rect{};                       // on the screen, as first seen
    std::string pressed;               // caption pressed (accelerators stripped); "" when closed
    std::string typed;                 // the text typed into its edit before, if any
};

// "&Yes" -> "Yes", "&&" -> "&".
std::string StripAccelerators(const std::string& caption);

struct DialogFilter {
    DWORD processId = GetCurrentProcessId();  // 0: any process
    std::string windowClass = "#32770";       // "": any class (forms shown modally, say)
    std::string caption;                      // "": any caption
};

// Visible top-level windows that match the filter.
std::vector<HWND> FindDialogs(const DialogFilter& filter);
DialogInfo ReadDialog(HWND dialog);
// Presses the button whose caption, accelerators stripped, equals button (ignoring
// case); with "" or no such button the dialog is closed as by its close box. Returns
// the caption pressed ("" when closed).
std::string PressButton(const DialogInfo& dialog, const std::string& button);

// How to answer a dialog: press a button (by its caption, as PressButton), after
// typing a text into one of its edits when asked.
struct DialogAnswer {
    DialogAnswer(const char* button) : Button(button) {}
    DialogAnswer(std::string button) : Button(std::move(button)) {}
    // Types text first into the edit whose control id is editId (or into the edit of
    // the combo box of that id), with 0 into the dialog's first visible edit.
    static DialogAnswer Typing(std::string text, std::string button, int editId = 0);
    // Presses the button only once one of the dialog's texts holds text (a dialog
    // that gets ready after it shows: a folder dialog selecting its start, say); up
    // to 5 s.
    static DialogAnswer WhenShowing(std::string text, std::string button);
    // Fills controls in order, then presses the button. A typed field replaces the
    // text of the edit of control Id (or of that combo box's own edit) key by key, as
    // a user types (dialogs that read their combo boxes' edits as they change: the
    // font dialog); a chosen field selects the item of that text in combo box Id and
    // tells the dialog as a user's choice does.
    struct Field {
        int Id = 0;
        std::string Text;
        bool Choose = false;
    };
    static Field TypedInto(int id, std::string text);
    static Field Chosen(int comboId, std::string item);
    static DialogAnswer Filling(std::vector<Field> fields, std::string button);

    std::string Button;
    std::vector<Field> Fields;
    bool Types = false;
    std::string Text;
    int EditId = 0;
    std::string WaitFor;
};

// Answers one dialog: types as asked (WM_SETTEXT, waiting for the dialog's thread),
// then presses the button. Returns the caption pressed ("" when closed).
std::string AnswerDialog(const DialogInfo& dialog, const DialogAnswer& answer);

// Watches on a thread of its own and answers each matching dialog as it appears: the
// n-th with answers[n], the last answer repeating.
class DialogAnswerer {
public:
    explicit DialogAnswerer(std::vector<DialogAnswer> answers = {"OK"}, DialogFilter filter = {});
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    std::vector<DialogInfo> Dialogs() const;
    size_t Count() const;
    // Waits (without handling this thread's messages) until count dialogs were answered.
    bool WaitFor(size_t count, DWORD timeoutMs = 10000) const;

private:
    void Watch();
    std::vector<DialogAnswer> answers_;
    DialogFilter filter_;
    mutable std::mutex mutex_;
    std::vector<DialogInfo> dialogs_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The one-line-per-field record form the helper program writes (fields escaped;
// a parsed record carries caption, class, text, buttons and pressed).
std::string FormatDialogRecord(const DialogInfo& dialog);
std::vector<DialogInfo> ParseDialogRecords(const std::string& text);

}  // namespace testsupport
