#pragma once
// Starting the helper programs that lie beside the test program.
#include <windows.h>

#include <string>

namespace testsupport {

// Full path of a program in the test program's folder.
std::string HelperPath(const std::string& fileName);
// Runs the command line and waits for its end; the exit code, or -1 when it could not
// be started or did not end within the time.
long RunAndWait(const std::string& commandLine, DWORD timeoutMs = 60000);
// Waits until the file exists and can be read whole; its bytes, or "" on time-out.
std::string WaitForFile(const std::string& path, DWORD timeoutMs = 60000);

}  // namespace testsupport
