/*
 * Wraps two shell services in a singleton whose construction initialises COM on the thread that
 * first calls GetInstance. Its destruction at program end uninitialises COM only if that
 * initialisation succeeded. GetSpecialFolderPath turns a folder identifier into an item list,
 * reads a path from it and frees the list with the shell allocator. MinimizeAllWindows creates the
 * shell application object for a single call.
 */
#include "Shellutils.h"

#include <shldisp.h>
#include <shlobj.h>

#include "Handles.h"
#include "Xfiles.h"

namespace kx {
namespace win {

namespace {
const CLSID kShellApplication = {0x13709620, 0xC279, 0x11CE, {0xA4, 0x9E, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const IID kShellDispatch = {0xD8F015C0, 0xC278, 0x11CE, {0xA4, 0x9E, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
}  // namespace

CShellUtils& CShellUtils::GetInstance() {
    static CShellUtils instance;
    return instance;
}

// CoInitialize also returns S_FALSE, which counts as success, when COM was already set up on this
// thread; each success must be matched by its own CoUninitialize.
CShellUtils::CShellUtils() : comInitialized_(SUCCEEDED(CoInitialize(nullptr))) {}

CShellUtils::~CShellUtils() {
    if (comInitialized_) CoUninitialize();
    CoFreeUnusedLibraries();
}

std::string CShellUtils::GetSpecialFolderPath(int folder) const {
    std::string result;
    classlib::ComPtr<IMalloc> allocator;
    if (FAILED(SHGetMalloc(allocator.put())) || !allocator) return result;
    LPITEMIDLIST items = nullptr;
    if (SUCCEEDED(SHGetSpecialFolderLocation(nullptr, folder, &items)) && items) {
        char path[MAX_PATH] = {};
        if (SHGetPathFromIDListA(items, path)) result = PathWithSlash(path);
    }
    // The list is freed whenever one was returned, even when no path could be read from it.
    if (items) allocator->Free(items);
    return result;
}

bool CShellUtils::MinimizeAllWindows() const {
    // Ask for the interface whose method is called: calling it through a plain
    // IDispatch pointer would use the wrong table.
    classlib::ComPtr<IShellDispatch> shell;
    if (FAILED(CoCreateInstance(kShellApplication, nullptr, CLSCTX_SERVER, kShellDispatch, shell.put_void())) ||
        !shell)
        return false;
    shell->MinimizeAll();
    return true;
}

}  // namespace win
}  // namespace kx
