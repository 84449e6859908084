// Plays another program that reads a file while the suite saves it: reads the file
// again and again as the suite's loaders read it, until told to stop.
//   file_reader [--foreign] FILE EVENTS RESULT FORM...
// With --foreign it opens the file as a program that knows nothing of the suite
// may (others may read and write, not rename or delete it).
// Opens the events EVENTS-ready (set after its first read) and EVENTS-stop (ends
// the loop); each read counts as whole when it equals one of the FORM files' bytes.
// Writes "whole N", "torn N", "failed N" and the first failure's text, one line
// each, to RESULT.
#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Files.h"
#include "Handles.h"

namespace {

std::string ReadForeign(const std::string& file) {
    classlib::FileHandle handle(CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle) throw std::runtime_error("open failed: error " + std::to_string(GetLastError()));
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(handle.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    return bytes;
}

}  // namespace

int main() {
    const bool foreign = classlib::ParamStr(1) == "--foreign";
    const int first = foreign ? 2 : 1;
    if (classlib::ParamCount() < first + 3) return 2;
    const std::string file = classlib::ParamStr(first), events = classlib::ParamStr(first + 1),
                      result = classlib::ParamStr(first + 2);
    std::vector<std::string> forms;
    for (int i = first + 3; i <= classlib::ParamCount(); ++i)
        forms.push_back(classlib::ReadFileBytes(classlib::ParamStr(i)));
    classlib::KernelHandle ready(OpenEventA(EVENT_MODIFY_STATE, FALSE, (events + "-ready").c_str()));
    classlib::KernelHandle stop(OpenEventA(SYNCHRONIZE, FALSE, (events + "-stop").c_str()));
    if (!ready || !stop) return 3;
    long long whole = 0, torn = 0, failed = 0;
    std::string firstFailure;
    do {
        try {
            const std::string bytes = foreign ? ReadForeign(file) : classlib::ReadFileBytes(file);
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
