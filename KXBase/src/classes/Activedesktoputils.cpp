/*
 * Holds one shell Active Desktop object for the process, behind COM that it initialises itself.
 * GetInstance keeps the object only when CoInitialize succeeds. CreateActiveDesktop then makes the
 * IActiveDesktop on first need and hands back the same one afterwards, and the destructor undoes
 * both in reverse order.
 */
#include "Activedesktoputils.h"

// IActiveDesktop is declared only together with the internet types it uses.
#include <wininet.h>
#include <shlobj.h>

#include "Keptinstance.h"

namespace kx {
namespace win {

namespace {
const CLSID kActiveDesktopClass = {0x75048700, 0xEF1F, 0x11D0, {0x98, 0x88, 0x00, 0x60, 0x97, 0xDE, 0xAC, 0xF9}};
const IID kActiveDesktopInterface = {0xF490EB00, 0x1240, 0x11D1, {0x98, 0x88, 0x00, 0x60, 0x97, 0xDE, 0xAC, 0xF9}};
}  // namespace

CActiveDesktopUtils* CActiveDesktopUtils::GetInstance() {
    return KeptInstance<CActiveDesktopUtils>([] {
        std::unique_ptr<CActiveDesktopUtils> made(new CActiveDesktopUtils());
        // A failed set-up destroys the object here, and because comInitialized_ is false its
        // destructor skips CoUninitialize.
        return made->InitializeCom() ? std::move(made) : nullptr;
    });
}

bool CActiveDesktopUtils::InitializeCom() {
    // S_FALSE (already initialised on this thread) still needs its CoUninitialize.
    comInitialized_ = SUCCEEDED(CoInitialize(nullptr));
    return comInitialized_;
}

bool CActiveDesktopUtils::CreateActiveDesktop() {
    if (!activeDesktop_) {
        classlib::ComPtr<IActiveDesktop> created;
        const HRESULT hr = CoCreateInstance(kActiveDesktopClass, nullptr, CLSCTX_INPROC_SERVER,
                                            kActiveDesktopInterface, created.put_void());
        if (FAILED(hr)) return false;
        activeDesktop_ = std::move(created);
    }
    return static_cast<bool>(activeDesktop_);
}

void CActiveDesktopUtils::ReleaseActiveDesktop() { activeDesktop_.reset(); }

// The interface is released first, while COM is still initialised on this thread, and only then
// are unused libraries freed and COM uninitialised.
CActiveDesktopUtils::~CActiveDesktopUtils() {
    ReleaseActiveDesktop();
    CoFreeUnusedLibraries();
    if (comInitialized_) CoUninitialize();
}

}  // namespace win
}  // namespace kx
