#pragma once
// What the Images page's tests share: the settings window on an install folder with
// pictures of known sizes and colours in images\ and the image schemes each test
// asks for, and readers of the list, the scheme box and the scheme files.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Bmpfile.h"
#include "ComCtrls.h"
#include "Files.h"
#include "ImageFixtures.h"
#include "Imageoptions.h"
#include "Imageset.h"
#include "Main.h"
#include "Imagespage.h"
#include "Pagetests.h"
#include "Settingswindow.h"

namespace imagestest {

using Schemes = std::map<std::string, std::vector<std::string>>;

// The pictures every install folder of these tests holds (COLORREF colours).
struct Picture {
    const char* name;
    int width, height;
    COLORREF color;
};
constexpr Picture kPictures[] = {
    {"red.bmp", 400, 300, RGB(220, 30, 30)},
    {"green.jpg", 64, 64, RGB(30, 200, 40)},
    {"blue.bmp", 640, 256, RGB(40, 60, 230)},
};

class ImagesWindow {
public:
    // schemes: name -> files as the scheme file names them ("images\red.bmp", say);
    // current: the options' SchemeName ("" leaves the default options file out).
    explicit ImagesWindow(const Schemes& schemes = {}, const std::string& current = "", bool addImagesHint = false)
        : window_(true, addImagesHint) {
        const testsupport::TempInstallFolder& install = window_.Install();
        for (const Picture& p : kPictures) {
            const std::string file = std::string("images\\") + p.name;
            if (classlib::ExtractFileExt(p.name) == ".bmp") {
                install.Write(file, testsupport::BmpBytes(p.width, p.height, p.color));
            } else {
                std::vector<std::uint8_t> samples;
                for (int i = 0; i < p.width * p.height; ++i)
                    samples.insert(samples.end(), {GetRValue(p.color), GetGValue(p.color), GetBValue(p.color)});
                install.Write(file, testsupport::EncodeJpeg(p.width, p.height, 3, samples));
            }
        }
        for (const auto& s : schemes) WriteScheme(s.first, s.second);
        if (!current.empty()) {
            CImageOptions options;
            options.SchemeName = current;
            options.SaveToXMLFile(install.Config() + "ImgOpts.xml");
        }
    }

    TMainForm* Open() { return form_ = window_.Open(); }
    testsupport::SettingsWindow& Window() { return window_; }
    const testsupport::TempInstallFolder& Install() const { return window_.Install(); }

    // A picture's full path, as the list holds it.
    std::string Image(const std::string& name) const { return Install().Images() + name; }
    std::vector<std::string> Images(const std::vector<std::string>& names) const {
        std::vector<std::string> out;
        for (const std::string& n : names) out.push_back(Image(n));
        return out;
    }
    std::string SchemeFile(const std::string& name) const { return Install().Config() + name + ".ims"; }
    void WriteScheme(const std::string& name, const std::vector<std::string>& files) const {
        CImageSet set;
        for (const std::string& f : files) set.Add(CImageRec(f));
        set.SaveToXMLFile(SchemeFile(name));
    }
    // The files a scheme file names, in order.
    std::vector<std::string> SchemeOf(const std::string& name) const {
        CImageSet set;
        std::vector<std::string> out;
        if (!set.LoadFromXMLFile(SchemeFile(name))) return {"(does not load)"};
        for (int i = 0; i < set.Count(); ++i) out.push_back(set.ItemAt(i)->ImageFileName);
        return out;
    }

    std::vector<std::string> ListFiles() const {
        std::vector<std::string> out;
        for (int i = 0; i < form_->Page<TImagesPage>()->ImgListView->Items().Count(); ++i)
            out.push_back(
                static_cast<CImageRec*>(form_->Page<TImagesPage>()->ImgListView->Items()[i]->Data())->ImageFileName);
        return out;
    }
    int SelectedIndex() const {
        const classlib::TListItem* item = form_->Page<TImagesPage>()->ImgListView->Selected();
        return item ? item->Index() : -1;
    }
    // The scheme box's entries, sorted.
    std::vector<std::string> SchemeItems() const {
        return pagetests::SortedItems(form_->Page<TImagesPage>()->ImgSchemeCB);
    }
    // Picks a scheme as the user does.
    void ChooseScheme(const std::string& name) const {
        pagetests::ChooseItem(form_->Page<TImagesPage>()->ImgSchemeCB, name);
    }

private:
    testsupport::SettingsWindow window_;
    TMainForm* form_ = nullptr;
};

}  // namespace imagestest
