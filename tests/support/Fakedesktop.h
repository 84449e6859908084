#pragma once
// Wine has no desktop windows ("Progman" and its icon list view): a stand-in tree of
// them (the fakedesktop helper) runs in a process of its own for a whole test
// program, registered as a test environment. The desktop object keeps the first
// windows it finds, so one tree serves every test of the program.
#include <gtest/gtest.h>

#include "Processes.h"

namespace kx {
namespace win {
class CDesktopCtrl;
}
}  // namespace kx

namespace testsupport {

class FakeDesktopEnvironment : public ::testing::Environment {
public:
    // The desktop object on the stand-in windows; null when they could not be made.
    static kx::win::CDesktopCtrl* Desktop() { return desktop_; }
    // Registers the environment once (call from a test file's namespace scope).
    static bool Register();

    void SetUp() override;
    void TearDown() override;

private:
    static kx::win::CDesktopCtrl* desktop_;
    ChildProcess child_;
};

}  // namespace testsupport
