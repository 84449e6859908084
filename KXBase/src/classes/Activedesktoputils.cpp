#include "Activedesktoputils.h"

// IActiveDesktop is declared only together with the internet types it uses.
#include <wininet.h>
#include <shlobj.h>

namespace kx {
namespace win {

namespace {
const CLSID kActiveDesktopClass = {0x75048700, 0xEF1F, 0x11D0, {0x98, 0x88, 0x00, 0x60, 0x97, 0xDE, 0xAC, 0xF9}};
const IID kActiveDesktopInterface = {0xF490EB00, 0x1240, 0x11D1, {0x98, 0x88, 0x00, 0x60, 0x97, 0xDE, 0xAC, 0xF9}};

std::unique_ptr<CActiveDesktopUtils>& Holder() {
    static std::unique_ptr<CActiveDesktopUtils> holder;
    return holder;
}
}  // namespace

CActiveDesktopUtils* CActiveDesktopUtils::GetInstance() {
    auto& holder = Holder();
    if (!holder) {
        std::unique_ptr<CActiveDesktopUtils> created(new CActiveDesktopUtils());
        if (created->InitializeCom()) holder = std::move(created);
    }
    return holder.get();
}

bool CActiveDesktopUtils::InitializeCom() {
    // S_FALSE (already initialised on this thread) still needs its CoUninitialize.
    comInitialized_ = SUCCEEDED(CoInitialize(nullptr));
    return comInitialized_;
}

bool CActiveDesktopUtils::CreateActiveDesktop() {
    if (!activeDesktop_) {
        IActiveDesktop* created = nullptr;
        const HRESULT hr = CoCreateInstance(kActiveDesktopClass, nullptr, CLSCTX_INPROC_SERVER,
                                            kActiveDesktopInterface, reinterpret_cast<void**>(&created));
        if (FAILED(hr)) return false;
        activeDesktop_ = created;
    }
    return activeDesktop_ != nullptr;
}

void CActiveDesktopUtils::ReleaseActiveDesktop() {
    if (activeDesktop_) activeDesktop_->Release();
    activeDesktop_ = nullptr;
}

CActiveDesktopUtils::~CActiveDesktopUtils() {
    ReleaseActiveDesktop();
    CoFreeUnusedLibraries();
    if (comInitialized_) CoUninitialize();
}

}  // namespace win
}  // namespace kx
