#pragma once
// CImageOptions: how wallpaper images are chosen and composed ("ImgOpts.xml").
#include <string>

#include "Changefrequency.h"
#include "Changeorder.h"
#include "Colors.h"
#include "Tableserializable.h"
#include "Wallpaperstyleex.h"

class CImageOptions : public ATableSerializable<CImageOptions> {
public:
    std::string SchemeName;
    CWallpaperStyleEx WallpaperStyle;
    classlib::TColor BkgColor = 0;
    CChangeOrder ChangeOrder;
    std::string DefaultImageFolder;
    bool EnableGrayScale = false;
    std::string GlassPaneName;  // "(None)" or empty: no pane
    int Alpha = 0;              // master alpha of the glass pane
    CChangeFrequency ChangeFrequency;

    static constexpr const char* kDefaultSchemeName = "Default";
    static constexpr const char* kDefaultGlassPaneName = "Rnd - Navy";
    static constexpr classlib::TColor kDefaultBkgColor = 0x00C08000;
    static constexpr int kDefaultAlpha = 80;

    CImageOptions();  // the defaults

    // The running program's own folder followed by "images\".
    static std::string GetDefaultImageFolder();
    // STARTUP, a period of 1 DAY, WEEK 1.
    static void DefaultChangeFrequency(CChangeFrequency& schedule);

    // The member table: names, kinds, defaults and order in the file.
    static const xmlmembers::Members<CImageOptions>& Table();
};

// Made once, in the class's own unit.
extern template class ATableSerializable<CImageOptions>;
