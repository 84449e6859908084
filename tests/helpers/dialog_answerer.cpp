// Answers the modal boxes of another process from outside:
//   dialog_answerer --out FILE [--pid N] [--caption TEXT] [--any-class]
//                   [[--type TEXT] --press CAPTION]... [--count N] [--timeout MS]
// Waits for visible dialogs ("#32770", or any top-level window with --any-class) of
// process N and/or with the caption TEXT, appends caption, class, text, buttons and
// the button pressed to FILE for each, and presses the next --press caption (the last
// repeating; none: OK), after typing the --type text before it into the dialog's
// first visible edit. Ends with 0 after --count dialogs (default 1), 1 on time-out
// (default 30000 ms), 2 on a bad command line.
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DialogWatch.h"
#include "Strings.h"

using namespace testsupport;

namespace {
bool Append(const std::string& file, const std::string& text) {
    HANDLE f = CreateFileA(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(f);
    return ok;
}
}  // namespace

int main() {
    DialogFilter filter;
    filter.processId = 0;
    std::string out;
    std::vector<DialogAnswer> answers;
    std::string typed;
    bool types = false;
    int count = 1, timeout = 30000;
    const int n = classlib::ParamCount();
    for (int i = 1; i <= n; ++i) {
        const std::string a = classlib::ParamStr(i);
        const bool hasValue = i < n;
        if (a == "--out" && hasValue) out = classlib::ParamStr(++i);
        else if (a == "--pid" && hasValue) filter.processId = static_cast<DWORD>(classlib::StrToIntDef(classlib::ParamStr(++i), 0));
        else if (a == "--caption" && hasValue) filter.caption = classlib::ParamStr(++i);
        else if (a == "--any-class") filter.windowClass.clear();
        else if (a == "--type" && hasValue) {
            typed = classlib::ParamStr(++i);
            types = true;
        } else if (a == "--press" && hasValue) {
            answers.push_back(types ? DialogAnswer::Typing(typed, classlib::ParamStr(++i)) : DialogAnswer(classlib::ParamStr(++i)));
            types = false;
        }
        else if (a == "--count" && hasValue) count = classlib::StrToIntDef(classlib::ParamStr(++i), 1);
        else if (a == "--timeout" && hasValue) timeout = classlib::StrToIntDef(classlib::ParamStr(++i), 30000);
        else return 2;
    }
    if (out.empty() || (!filter.processId && filter.caption.empty())) return 2;
    if (answers.empty()) answers.push_back("OK");

    std::set<HWND> answered;
    int done = 0;
    const DWORD start = GetTickCount();
    while (done < count) {
        if (GetTickCount() - start >= static_cast<DWORD>(timeout)) return 1;
        for (HWND w : FindDialogs(filter)) {
            if (answered.count(w) || done >= count) continue;
            answered.insert(w);
            DialogInfo info = ReadDialog(w);
            info.pressed = AnswerDialog(info, answers[std::min<size_t>(done, answers.size() - 1)]);
            Append(out, FormatDialogRecord(info));
            ++done;
        }
        Sleep(20);
    }
    return 0;
}
