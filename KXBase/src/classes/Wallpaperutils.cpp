#include "Wallpaperutils.h"

#include <wininet.h>
#include <shlobj.h>

#include <string>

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
BOOL SystemSetWallpaper(const char* path) {
    return SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, const_cast<char*>(path),
                                 SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

CWallpaperUtils::SystemWallpaperCall g_systemCall = SystemSetWallpaper;
}  // namespace

void CWallpaperUtils::SetSystemWallpaperCallForTesting(SystemWallpaperCall call) {
    g_systemCall = call ? call : SystemSetWallpaper;
}

CWallpaperUtils& CWallpaperUtils::GetInstance() {
    static CWallpaperUtils instance;
    return instance;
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

namespace {

const char kDesktopKey[] = "\\Control Panel\\desktop\\";

// The desktop's two style values as they were before a set, put back when a later
// step fails.
class DesktopStyleValues {
public:
    explicit DesktopStyleValues(classlib::TRegistry& registry) : registry_(registry) {
        for (Saved& v : saved_) {
            v.existed = registry.ValueExists(v.name);
            try {
                if (v.existed) v.text = registry.ReadString(v.name);
            } catch (const classlib::ERegistryException&) {
                v.known = false;  // not a text: nothing this class could put back
            }
        }
    }

    // The style's values; false, with the old ones back, when either cannot be written.
    bool Write(const CWallpaperStyle& style) {
        try {
            registry_.WriteString(saved_[0].name, style.Value == CWallpaperStyle::wsTile ? "1" : "0");
            registry_.WriteString(saved_[1].name, style.Value == CWallpaperStyle::wsStretch ? "2" : "0");
        } catch (const classlib::ERegistryException&) {
            Restore();
            return false;
        }
        return true;
    }

    void Restore() {
        for (const Saved& v : saved_) {
            if (!v.known) continue;
            try {
                if (v.existed)
                    registry_.WriteString(v.name, v.text);
                else
                    registry_.DeleteValue(v.name);
            } catch (const classlib::ERegistryException&) {
                // The key refuses writes: what it holds is what it held.
            }
        }
    }

private:
    struct Saved {
        explicit Saved(const char* valueName) : name(valueName) {}
        const char* name;
        bool existed = false;
        bool known = true;
        std::string text;
    };
    classlib::TRegistry& registry_;
    Saved saved_[2] = {Saved("TileWallpaper"), Saved("WallpaperStyle")};
};

}  // namespace

bool CWallpaperUtils::SetWallpaper(const std::string& imagePath, CWallpaperStyle style) {
    const std::string target = TargetPath();
    // AUTO is settled on the source, so that a file it cannot measure never
    // replaces the bitmap the desktop shows.
    if (style.Value == CWallpaperStyle::wsAuto && !GetAutoStyle(imagePath, style)) return false;

    {
        classlib::TRegistry registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        registry.OpenKey(kDesktopKey, false);
        // The values first: they can be put back when the copy fails, the file
        // could not. A failed set leaves both as they were.
        DesktopStyleValues values(registry);
        if (!values.Write(style)) return false;
        // Paths compare as the file system compares them; a copy onto itself fails.
        if (!classlib::AnsiSameText(imagePath, target) && !CopyFileA(imagePath.c_str(), target.c_str(), FALSE)) {
            values.Restore();
            return false;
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
        if (FAILED(desktop->SetWallpaper(widePath.c_str(), 0))) return false;
    }
    WALLPAPEROPT options = {};
    options.dwSize = sizeof options;
    options.dwStyle = style.Value == CWallpaperStyle::wsTile      ? WPSTYLE_TILE
                      : style.Value == CWallpaperStyle::wsStretch ? WPSTYLE_STRETCH
                                                                  : WPSTYLE_CENTER;
    // Applying a wallpaper the object did not take, or in a style it refused, would
    // report a change that did not happen.
    if (FAILED(desktop->SetWallpaperOptions(&options, 0))) return false;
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
