/*
 * Defines the image options' member table, its defaults and the two computed defaults the table
 * names.
 */
#include "Imageoptions.h"

#include "CommandLine.h"
#include "Files.h"
#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "ImageOptions";
}  // namespace

const Members<CImageOptions>& CImageOptions::Table() {
    // Built once, on the first call; the order of members here is their order in the file, and the
    // folder default is passed as a function rather than as a fixed text.
    static const Members<CImageOptions> t = Members<CImageOptions>(kElement, VersionRule::One)
        .Text("SchemeName", &CImageOptions::SchemeName, CImageOptions::kDefaultSchemeName)
        .Enumeration("WallpaperStyle", &CImageOptions::WallpaperStyle, CWallpaperStyleEx::wsAuto)
        .Colour("BkgColor", &CImageOptions::BkgColor, CImageOptions::kDefaultBkgColor)
        .Enumeration("ChangeOrder", &CImageOptions::ChangeOrder, CChangeOrder::coSequential)
        .Text("DefaultImageFolder", &CImageOptions::DefaultImageFolder,
              [] { return CImageOptions::GetDefaultImageFolder(); })
        .Boolean("EnableGrayScale", &CImageOptions::EnableGrayScale, false)
        .Text("GlassPaneName", &CImageOptions::GlassPaneName, CImageOptions::kDefaultGlassPaneName)
        .Integer("Alpha", &CImageOptions::Alpha, CImageOptions::kDefaultAlpha)
        .Embedded<CChangeFrequency>("ChangeFrequency", &CImageOptions::ChangeFrequency,
                                    CImageOptions::DefaultChangeFrequency);
    return t;
}

template class ATableSerializable<CImageOptions>;

// Each instance starts from ResetToDefault.
CImageOptions::CImageOptions() { ResetToDefault(); }

std::string CImageOptions::GetDefaultImageFolder() {
    // Built from the running module's folder, so the default follows wherever the program runs
    // from.
    return classlib::ExtractFilePath(classlib::ModuleFileName()) + "images\\";
}

void CImageOptions::DefaultChangeFrequency(CChangeFrequency& schedule) {
    schedule.SetDailyDefault(CChangeFrequency::cfStartup);
}
