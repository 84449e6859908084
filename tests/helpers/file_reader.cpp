// Plays another program that reads a file while the suite saves it: reads the file
// again and again as the suite's loaders read it, until told to stop.
//   file_reader FILE EVENTS RESULT FORM...
// Opens the events EVENTS-ready (set after its first read) and EVENTS-stop (ends
// the loop); each read counts as whole when it equals one of the FORM files' bytes.
// Writes "whole N", "torn N", "failed N" and the first failure's text, one line
// each, to RESULT.
#include <windows.h>

#include <string>
#include <vector>

#include "CommandLine.h"
#include "Files.h"
#include "Handles.h"

int main() {
    if (classlib::ParamCount() < 4) return 2;
    const std::string file = classlib::ParamStr(1), events = classlib::ParamStr(2), result = classlib::ParamStr(3);
    std::vector<std::string> forms;
    for (int i = 4; i <= classlib::ParamCount(); ++i) forms.push_back(classlib::ReadFileBytes(classlib::ParamStr(i)));
    classlib::KernelHandle ready(OpenEventA(EVENT_MODIFY_STATE, FALSE, (events + "-ready").c_str()));
    classlib::KernelHandle stop(OpenEventA(SYNCHRONIZE, FALSE, (events + "-stop").c_str()));
    if (!ready || !stop) return 3;
    long long whole = 0, torn = 0, failed = 0;
    std::string firstFailure;
    do {
        try {
            const std::string bytes = classlib::ReadFileBytes(file);
            bool known = false;
            for (const std::string& form : forms) known = known || bytes == form;
            ++(known ? whole : torn);
        } catch (const std::exception& e) {
            if (failed++ == 0) firstFailure = e.what();
        }
        if (whole + torn + failed == 1) SetEvent(ready.get());
    } while (WaitForSingleObject(stop.get(), 0) == WAIT_TIMEOUT);
    classlib::WriteFileBytes(result, "whole " + std::to_string(whole) + "\ntorn " + std::to_string(torn) +
                                         "\nfailed " + std::to_string(failed) + "\n" + firstFailure + "\n");
    return 0;
}
