#pragma once
// kx::win::CActiveDesktopUtils: the shell's Active Desktop object, the second route
// for setting the wallpaper. A singleton that exists only while COM could be
// initialised on the main thread.
#include <windows.h>

#include "Handles.h"

struct IActiveDesktop;

namespace kx {
namespace win {

class CActiveDesktopUtils {
public:
    // The instance, or null when COM cannot be initialised (tried again next call).
    static CActiveDesktopUtils* GetInstance();

    // True when an IActiveDesktop is held, creating it first when none is.
    bool CreateActiveDesktop();
    void ReleaseActiveDesktop();
    IActiveDesktop* ActiveDesktop() const { return activeDesktop_.get(); }

    virtual ~CActiveDesktopUtils();

private:
    CActiveDesktopUtils() = default;
    bool InitializeCom();

    classlib::ComPtr<IActiveDesktop> activeDesktop_;
    bool comInitialized_ = false;
};

}  // namespace win
}  // namespace kx
