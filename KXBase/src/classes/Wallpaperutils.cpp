#include "Wallpaperutils.h"

#include <wininet.h>
#include <shlobj.h>

#include <memory>

#include "Activedesktoputils.h"
#include "Exceptions.h"
#include "Files.h"
#include "Graphics.h"
#include "Registry.h"
#include "String16.h"
#include "Strings.h"
#include "Xfiles.h"

namespace kx {
namespace win {

namespace {
std::unique_ptr<CWallpaperUtils>& Holder() {
    static std::unique_ptr<CWallpaperUtils> holder;
    return holder;
}

BOOL SystemSetWallpaper(const char* path) {
    return SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, const_cast<char*>(path),
                                 SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

CWallpaperUtils::SystemWallpaperCall g_systemCall = SystemSetWallpaper;
}  // namespace

void CWallpaperUtils::SetSystemWallpaperCallForTesting(SystemWallpaperCall call) {
    g_systemCall = call ? call : SystemSetWallpaper;
}

CWallpaperUtils* CWallpaperUtils::GetInstance() {
    auto& holder = Holder();
    if (!holder) holder.reset(new CWallpaperUtils());
    return holder.get();
}

CWallpaperUtils::CWallpaperUtils() {
    windowsFolder_ = GetWindowsPath();
    if (windowsFolder_.empty()) windowsFolder_ = "C:\\WINDOWS\\";
}

bool AutoStyleForArea(long long imageArea, long long screenArea, CWallpaperStyle& style) {
    if (screenArea <= 0) return false;
    const float ratio = static_cast<float>(static_cast<double>(imageArea) / static_cast<double>(screenArea));
    if (static_cast<double>(ratio) > 0.6)
        style.Value = CWallpaperStyle::wsStretch;
    else if (static_cast<double>(ratio) > 0.25)
        style.Value = CWallpaperStyle::wsCenter;
    else
        style.Value = CWallpaperStyle::wsTile;
    return true;
}

bool CWallpaperUtils::SetWallpaper(const std::string& imagePath, CWallpaperStyle style) {
    const std::string target = TargetPath();
    // AUTO is settled on the source, so that a file it cannot measure never
    // replaces the bitmap the desktop shows.
    if (style.Value == CWallpaperStyle::wsAuto && !GetAutoStyle(imagePath, style)) return false;
    // Paths compare as the file system compares them; a copy onto itself fails.
    if (!classlib::AnsiSameText(imagePath, target) &&
        !CopyFileA(imagePath.c_str(), target.c_str(), FALSE))
        return false;

    {
        classlib::TRegistry registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        registry.OpenKey("\\Control Panel\\desktop\\", false);
        try {
            registry.WriteString("TileWallpaper", style.Value == CWallpaperStyle::wsTile ? "1" : "0");
            registry.WriteString("WallpaperStyle", style.Value == CWallpaperStyle::wsStretch ? "2" : "0");
        } catch (const classlib::ERegistryException&) {
            return false;  // the style asked for could not be stored
        }
        if (g_systemCall(target.c_str())) return true;
    }
    return SetByActiveDesktop(target, style);
}

bool CWallpaperUtils::SetByActiveDesktop(const std::string& target, const CWallpaperStyle& style) {
    CActiveDesktopUtils* utils = CActiveDesktopUtils::GetInstance();
    if (!utils || !utils->CreateActiveDesktop()) return false;
    IActiveDesktop* desktop = utils->ActiveDesktop();
    {
        const common::String16 widePath(target);
        desktop->SetWallpaper(widePath.c_str(), 0);
    }
    WALLPAPEROPT options = {};
    options.dwSize = sizeof options;
    options.dwStyle = style.Value == CWallpaperStyle::wsTile      ? WPSTYLE_TILE
                      : style.Value == CWallpaperStyle::wsStretch ? WPSTYLE_STRETCH
                                                                  : WPSTYLE_CENTER;
    desktop->SetWallpaperOptions(&options, 0);
    return SUCCEEDED(desktop->ApplyChanges(AD_APPLY_SAVE | AD_APPLY_REFRESH));
}

bool CWallpaperUtils::GetAutoStyle(const std::string& imagePath, CWallpaperStyle& style) {
    if (classlib::UpperCase(classlib::ExtractFileExt(imagePath)) != ".BMP") return false;
    try {
        classlib::TBitmap bitmap;
        bitmap.LoadFromFile(imagePath);
        const long long imageArea = static_cast<long long>(bitmap.Width()) * bitmap.Height();
        const long long screenArea =
            static_cast<long long>(GetSystemMetrics(SM_CXSCREEN)) * GetSystemMetrics(SM_CYSCREEN);
        return AutoStyleForArea(imageArea, screenArea, style);
    } catch (const std::exception&) {
        return false;  // unreadable, not a bitmap, or too large to hold
    }
}

bool CWallpaperUtils::ClearWallpaper() {
    return g_systemCall("") != 0;
}

}  // namespace win
}  // namespace kx
