#pragma once
// kx::win::CWallpaperUtils: sets a bitmap file as the desktop wallpaper (copied to
// "Wallpaper.BMP" in the Windows folder, set through the system, with the Active
// Desktop as the second route) and clears it. A singleton.
#include <windows.h>

#include <string>

#include "Wallpaperstyle.h"

namespace kx {
namespace win {

class CWallpaperUtils {
public:
    static CWallpaperUtils& GetInstance();

    // Copies the file onto the target and sets it in the given style (AUTO is
    // resolved on the source first). False on any failure; nothing is shown.
    bool SetWallpaper(const std::string& imagePath, CWallpaperStyle style);
    // STRETCH, CENTER or TILE by the share of the screen that a ".bmp" file covers;
    // false, style untouched, for any other file or one that does not load.
    bool GetAutoStyle(const std::string& imagePath, CWallpaperStyle& style);
    // Sets an empty wallpaper; the file and the style values stay.
    bool ClearWallpaper();

    // The Windows folder ending in "\", and the file every set writes.
    const std::string& WindowsFolder() const { return windowsFolder_; }
    std::string TargetPath() const { return windowsFolder_ + "Wallpaper.BMP"; }

    // The system call that sets the wallpaper file (SystemParametersInfoA); tests put
    // a failing one in its place to reach the Active Desktop route. Null restores it.
    using SystemWallpaperCall = BOOL (*)(const char* path);
    static void SetSystemWallpaperCallForTesting(SystemWallpaperCall call);

    virtual ~CWallpaperUtils() = default;

private:
    CWallpaperUtils();
    bool SetByActiveDesktop(const std::string& target, const CWallpaperStyle& style);

    std::string windowsFolder_;
};

// The AUTO rule on areas: more than 0.6 of the screen STRETCH, more than 0.25 CENTER,
// else TILE. The ratio is taken in single precision, so exactly 3/5 counts as more
// than 0.6. False, style untouched, when the screen area is not positive.
bool AutoStyleForArea(long long imageArea, long long screenArea, CWallpaperStyle& style);

}  // namespace win
}  // namespace kx
