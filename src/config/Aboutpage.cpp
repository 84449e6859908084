// The About page: the product's name, version and web address, and a button that
// opens a new mail to the support address.
#include "Builtinpictures.h"
#include "Functions.h"
#include "Main.h"
#include "Prjenv.h"

using classlib::TObject;

namespace {
classlib::TFont ArialFont(int pixels, classlib::TFontStyles style, classlib::TColor color) {
    classlib::TFont font;
    font.Name = "Arial";
    font.SetHeight(-pixels);
    font.Style = style;
    font.Color = color;
    return font;
}

void PlaceLabel(classlib::TLabel* label, int left, int top) {
    label->SetBounds(left, top, label->Width(), label->Height());
}
}  // namespace

void TMainForm::CreateAboutPage() {
    const classlib::TStage stage("CreateAboutPage");
    classlib::TTabSheet* page = TabSheet_About;
    const int width = page->ClientWidth();

    AbtTitlePanel = new classlib::TPanel(page);
    AbtTitlePanel->SetBounds((width - 300) / 2, 56, 300, 80);
    AbtTitlePanel->SetBevelOuter(classlib::bvLowered);
    AbtProductLabel = new classlib::TLabel(AbtTitlePanel);
    AbtProductLabel->SetFont(ArialFont(27, {classlib::fsBold, classlib::fsItalic}, classlib::clNavy));
    AbtProductLabel->SetCaption("Zelvo!");
    PlaceLabel(AbtProductLabel, (300 - AbtProductLabel->Width()) / 2, 10);
    AbtSubtitleLabel = new classlib::TLabel(AbtTitlePanel);
    AbtSubtitleLabel->SetFont(ArialFont(13, {classlib::fsBold}, classlib::clNavy));
    AbtSubtitleLabel->SetCaption("wallpaper changer");
    PlaceLabel(AbtSubtitleLabel, (300 - AbtSubtitleLabel->Width()) / 2, 14 + AbtProductLabel->Height());
    AbtTitlePanel->SetEnabled(false);

    const int left = (width - 300) / 2 + 30;
    Label_Version = new classlib::TLabel(page);
    classlib::TFont bold = Label_Version->Font();
    bold.Style.Include(classlib::fsBold);
    Label_Version->SetFont(bold);
    Label_Version->SetCaption("Version:");
    PlaceLabel(Label_Version, left, 170);
    Label_VersionDetail = new classlib::TLabel(page);
    Label_VersionDetail->SetCaption("3.1 Build 0118");
    PlaceLabel(Label_VersionDetail, left + Label_Version->Width() + 8, 170);

    Label_WebsiteAddress = new classlib::TLabel(page);
    classlib::TFont link = Label_WebsiteAddress->Font();
    link.Color = classlib::clBlue;
    Label_WebsiteAddress->SetFont(link);
    Label_WebsiteAddress->SetCaption(CPrjEnv::GetInstance().GetWebSiteAddress());
    Label_WebsiteAddress->SetCursor(classlib::crHandPoint);
    Label_WebsiteAddress->SetHint("Visit our website");
    PlaceLabel(Label_WebsiteAddress, left, 196);

    AbtSupportBtn = new classlib::TSpeedButton(page);
    AbtSupportBtn->SetBounds(left - 4, 222, 110, 40);
    AbtSupportBtn->SetFlat(true);
    AbtSupportBtn->SetCaption("Support  ");
    AbtSupportBtn->SetHint("Email for tech support");
    classlib::TBitmap glyph;
    builtinpictures::DrawPageGlyph(glyph, 3);
    AbtSupportBtn->SetGlyph(glyph);

    Label_WebsiteAddress->OnClick = [this](TObject* sender) { Label_WebsiteAddressClick(sender); };
    AbtSupportBtn->OnClick = [this](TObject* sender) { AbtSupportBtnClick(sender); };
}

void TMainForm::Label_WebsiteAddressClick(TObject*) {
    for (classlib::TColor colour : {classlib::clBlue, classlib::clWhite, classlib::clBlue, classlib::clWhite,
                                    classlib::clBlue}) {
        classlib::TFont font = Label_WebsiteAddress->Font();
        font.Color = colour;
        Label_WebsiteAddress->SetFont(font);
        Label_WebsiteAddress->Repaint();
        Wait(80);
    }
    OpenURL(CPrjEnv::GetInstance().GetWebSiteAddress(), nullptr);
}

void TMainForm::AbtSupportBtnClick(TObject*) {
    OpenMailTo("mailto:" + CPrjEnv::GetInstance().GetSupportMailAddress(), nullptr);
}
