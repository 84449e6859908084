#pragma once
// Shortcut files for tests: reading one back through the shell, and the start-up
// shortcut "Zelvo! changer.lnk" in the Startup folders of the test prefix, put in
// the state a test wants and back as it was afterwards.
#include <string>

namespace testsupport {

struct ShortcutFields {
    std::string path, folder, description;
    int show = 0;
};
// Reads a shortcut file through IShellLinkA (COM must be initialised).
bool ReadShortcut(const std::string& file, ShortcutFields& fields);

// The user's and the common Startup folders of the running prefix, ending in "\".
std::string UserStartupFolder();
std::string CommonStartupFolder();

// Moves the shortcuts of both Startup folders aside and, with present, writes one
// into the user's folder (a plain file: the check only looks for its name). The
// destructor removes what the test left there and puts the old ones back.
class StartupShortcutState {
public:
    explicit StartupShortcutState(bool present);
    ~StartupShortcutState();
    StartupShortcutState(const StartupShortcutState&) = delete;
    StartupShortcutState& operator=(const StartupShortcutState&) = delete;

    std::string UserLink() const { return user_ + kName; }
    std::string CommonLink() const { return common_ + kName; }

    static constexpr const char* kName = "Zelvo! changer.lnk";

private:
    std::string user_, common_;
    bool userMoved_ = false, commonMoved_ = false;
};

}  // namespace testsupport
