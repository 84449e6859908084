#include "Shellutils.h"

#include <shldisp.h>
#include <shlobj.h>

#include <memory>

#include "Xfiles.h"

namespace kx {
namespace win {

namespace {
const CLSID kShellApplication = {0x13709620, 0xC279, 0x11CE, {0xA4, 0x9E, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const IID kShellDispatch = {0xD8F015C0, 0xC278, 0x11CE, {0xA4, 0x9E, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

std::unique_ptr<CShellUtils>& Holder() {
    static std::unique_ptr<CShellUtils> holder;
    return holder;
}
}  // namespace

CShellUtils* CShellUtils::GetInstance() {
    auto& holder = Holder();
    if (!holder) holder.reset(new CShellUtils());
    return holder.get();
}

CShellUtils::CShellUtils() : comInitialized_(SUCCEEDED(CoInitialize(nullptr))) {}

CShellUtils::~CShellUtils() {
    if (comInitialized_) CoUninitialize();
    CoFreeUnusedLibraries();
}

std::string CShellUtils::GetSpecialFolderPath(int folder) const {
    std::string result;
    IMalloc* allocator = nullptr;
    if (FAILED(SHGetMalloc(&allocator)) || !allocator) return result;
    LPITEMIDLIST items = nullptr;
    if (SUCCEEDED(SHGetSpecialFolderLocation(nullptr, folder, &items)) && items) {
        char path[MAX_PATH] = {};
        if (SHGetPathFromIDListA(items, path)) result = PathWithSlash(path);
    }
    if (items) allocator->Free(items);
    allocator->Release();
    return result;
}

bool CShellUtils::MinimizeAllWindows() const {
    // Ask for the interface whose method is called: calling it through a plain
    // IDispatch pointer would use the wrong table.
    IShellDispatch* shell = nullptr;
    if (FAILED(CoCreateInstance(kShellApplication, nullptr, CLSCTX_SERVER, kShellDispatch,
                                reinterpret_cast<void**>(&shell))) ||
        !shell)
        return false;
    shell->MinimizeAll();
    shell->Release();
    return true;
}

}  // namespace win
}  // namespace kx
