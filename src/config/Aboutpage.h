#pragma once
// TAboutPage: the About page. The product's name, version and web address, and a
// button that opens a new mail to the support address. It edits nothing.
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Settingspage.h"
#include "StdCtrls.h"

class TAboutPage : public TSettingsPage {
public:
    explicit TAboutPage(IPageHost& host) : TSettingsPage(host) {}

    // --- Controls (made with the page).
    classlib::TPanel* AbtTitlePanel = nullptr;
    classlib::TLabel *AbtProductLabel = nullptr, *AbtSubtitleLabel = nullptr, *Label_Version = nullptr,
                    *Label_VersionDetail = nullptr, *Label_WebsiteAddress = nullptr;
    classlib::TSpeedButton* AbtSupportBtn = nullptr;

    // --- Handlers.
    void Label_WebsiteAddressClick(classlib::TObject* sender);
    void AbtSupportBtnClick(classlib::TObject* sender);

protected:
    void Create(classlib::TTabSheet* sheet) override;
    void Show() override {}
    void Read() override {}
};
