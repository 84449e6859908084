#pragma once
// kx::win::CShellUtils: special-folder paths and minimising every window through the
// shell. A singleton, made on first use and destroyed when the program ends; its
// creation initialises COM on the calling (main) thread.
#include <windows.h>

#include <string>

namespace kx {
namespace win {

class CShellUtils {
public:
    static CShellUtils& GetInstance();

    // The folder of a CSIDL_ identifier ending in "\", or "" when the shell has none.
    std::string GetSpecialFolderPath(int folder) const;
    // False only when the shell application object cannot be created.
    bool MinimizeAllWindows() const;

    virtual ~CShellUtils();

private:
    CShellUtils();
    bool comInitialized_ = false;
};

}  // namespace win
}  // namespace kx
