#include "Imageoptions.h"

#include "CommandLine.h"
#include "Files.h"
#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "ImageOptions";

const Members<CImageOptions>& Table() {
    static const Members<CImageOptions> t = Members<CImageOptions>()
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
}  // namespace

CImageOptions::CImageOptions() { ResetToDefault(); }

void CImageOptions::ResetToDefault() { Table().ResetToDefaults(*this); }

void CImageOptions::Assign(const CImageOptions& other) {
    if (&other == this) return;
    SchemeName = other.SchemeName;
    WallpaperStyle.Value = other.WallpaperStyle.Value;
    BkgColor = other.BkgColor;
    ChangeOrder.Value = other.ChangeOrder.Value;
    DefaultImageFolder = other.DefaultImageFolder;
    EnableGrayScale = other.EnableGrayScale;
    GlassPaneName = other.GlassPaneName;
    Alpha = other.Alpha;
    ChangeFrequency.Assign(other.ChangeFrequency);
}

std::string CImageOptions::GetDefaultImageFolder() {
    return classlib::ExtractFilePath(classlib::ModuleFileName()) + "images\\";
}

void CImageOptions::DefaultChangeFrequency(CChangeFrequency& schedule) {
    schedule.SetDailyDefault(CChangeFrequency::cfStartup);
}

bool CImageOptions::LoadFromXMLElement(const TiXmlElement* element) {
    return Table().LoadElement(element, kElement, VersionRule::One, *this, ErrMsg);
}

void CImageOptions::SaveToXMLElement(TiXmlElement* node) const {
    Table().SaveElement(*this, node, kElement, VersionRule::One);
}
