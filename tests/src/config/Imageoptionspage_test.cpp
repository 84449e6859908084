// The Images page's options: shown in the controls and stored back, the number
// boxes, the glass pane's blend and the grey preview (by the formulas, with slack),
// the pane buttons, the folder dialog answered in process, and Reset to default.
#include "Main.h"
#include "Imageoptionspage.h"
#include "Imagespage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "DialogWatch.h"
#include "Files.h"
#include "Imagespagefixture.h"
#include "Processes.h"

using imagestest::ImagesWindow;

namespace {

// A flat JPEG pane of one grey level.
void WritePane(const testsupport::TempInstallFolder& install, const std::string& name, std::uint8_t level) {
    const std::vector<std::uint8_t> samples(64 * 48 * 3, level);
    install.Write("glasspanes\\" + name + ".jpg", testsupport::EncodeJpeg(64, 48, 3, samples));
}

CImageOptions EveryMemberChanged(const testsupport::TempInstallFolder& install) {
    CImageOptions o;
    o.SchemeName = "P";
    o.WallpaperStyle.Value = CWallpaperStyleEx::wsTile;
    o.BkgColor = 0x00123456;
    o.ChangeOrder.Value = CChangeOrder::coRandom;
    o.DefaultImageFolder = install.File("pictures\\");
    o.EnableGrayScale = true;
    o.GlassPaneName = "Black";
    o.Alpha = 200;
    o.ChangeFrequency.Type = CChangeFrequency::cfSpecifiedDay;
    o.ChangeFrequency.TimePeriod.Assign(CTimePeriod(45, CTimeUnit::tuMonth));
    o.ChangeFrequency.SpecifiedDay.Assign(CSpecifiedDay(CTimeUnit::tuWeek, 6));
    return o;
}

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

}  // namespace

TEST(ImageOptionsPageTest, OptionsShownAndStored) {
    ImagesWindow w(imagestest::Schemes{{"P", {"images\\red.bmp"}}});
    WritePane(w.Install(), "Black", 0);
    CImageOptions stored = EveryMemberChanged(w.Install());
    ASSERT_TRUE(stored.SaveToXMLFile(w.Install().Config() + "ImgOpts.xml"));
    TMainForm* form = w.Open();
    w.Window().TurnTo(0, 1);  // the "Image Options" tab, made as it is first turned to
    EXPECT_EQ("P", form->Page<TImagesPage>()->ImgSchemeCB->Text());
    EXPECT_TRUE(form->Page<TImagesPage>()->ImgWSTileRB->Checked());
    EXPECT_EQ(0x00123456, form->Page<TImagesPage>()->ImgBkgColorPanel->Color());
    EXPECT_EQ(1, form->Page<TImageOptionsPage>()->ImgOptChgOdrRG->ItemIndex());
    EXPECT_EQ(stored.DefaultImageFolder, form->Page<TImageOptionsPage>()->ImgOptDefaultImageFolderEdit->Text());
    EXPECT_TRUE(form->Page<TImageOptionsPage>()->ImgOptGrayScaleCB->Checked());
    EXPECT_EQ(200, form->Page<TImageOptionsPage>()->ImgOptAlphaTB->Position());
    EXPECT_EQ("200", form->Page<TImageOptionsPage>()->ImgOptAlphaPositionLabel->Caption());
    EXPECT_EQ("Black", form->Page<TImageOptionsPage>()->ImgOptGlassPaneCB->Text());
    EXPECT_EQ("(None)", form->Page<TImageOptionsPage>()->ImgOptGlassPaneCB->Item(0));
    EXPECT_TRUE(form->Page<TImageOptionsPage>()->Frequency.SpecifiedDayRB->Checked());
    EXPECT_EQ(45, form->Page<TImageOptionsPage>()->Frequency.CountUD->Position());
    EXPECT_EQ("Month", form->Page<TImageOptionsPage>()->Frequency.PeriodUnitCB->Text());
    EXPECT_EQ("Week", form->Page<TImageOptionsPage>()->Frequency.DayUnitCB->Text());
    EXPECT_EQ(6, form->Page<TImageOptionsPage>()->Frequency.DayUD->Position());
    EXPECT_TRUE(form->Page<TImageOptionsPage>()->Frequency.DayEdit->Enabled());
    EXPECT_FALSE(form->Page<TImageOptionsPage>()->Frequency.CountEdit->Enabled());
    form->Files.CurrentImageOptions.ResetToDefault();
    form->Page<TImagesPage>()->StoreImageOptions();
    form->Page<TImageOptionsPage>()->StoreImageOptions();
    EXPECT_EQ(stored.SaveToXMLString(), form->Files.CurrentImageOptions.SaveToXMLString());
}

// Without a scheme the name stored is "(NoName)"; a stored day 31 under Month shows
// and stores as 30; the count box holds 1..999 and brings the stored amount back for
// a text that is no number.
TEST(ImageOptionsPageTest, NoSchemeAndTheNumberBoxes) {
    ImagesWindow w;
    CImageOptions options;
    options.ChangeFrequency.Type = CChangeFrequency::cfPeriodical;
    options.ChangeFrequency.TimePeriod.Amount = 12;
    options.ChangeFrequency.SpecifiedDay.Assign(CSpecifiedDay(CTimeUnit::tuMonth, 31));
    ASSERT_TRUE(options.SaveToXMLFile(w.Install().Config() + "ImgOpts.xml"));
    TMainForm* form = w.Open();
    w.Window().TurnTo(0, 1);  // the "Image Options" tab, made as it is first turned to
    EXPECT_EQ(30, form->Page<TImageOptionsPage>()->Frequency.DayUD->Position());
    EXPECT_EQ("30", form->Page<TImageOptionsPage>()->Frequency.DayEdit->Text());
    const struct {
        const char* typed;
        const char* shown;
        bool error;
    } rows[] = {{"0", "1", false}, {"1500", "999", false}, {"abc", "12", true}, {"77", "77", false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        form->Page<TImageOptionsPage>()->Frequency.CountEdit->SetFocus();
        SetWindowTextA(form->Page<TImageOptionsPage>()->Frequency.CountEdit->Handle(),
                       r.typed);  // past its 3 characters
        testsupport::DialogAnswerer answerer({"OK"});
        form->Page<TImageOptionsPage>()->ImgOptGrayScaleCB->SetFocus();  // leaving the box
        w.Window().Pump(100);
        EXPECT_EQ(r.error ? 1u : 0u, answerer.Count());
        EXPECT_EQ(r.shown, form->Page<TImageOptionsPage>()->Frequency.CountEdit->Text());
        EXPECT_EQ(r.error, form->Page<TImageOptionsPage>()->Frequency.CountEdit->Focused());
    }
    form->Page<TImagesPage>()->StoreImageOptions();
    form->Page<TImageOptionsPage>()->StoreImageOptions();
    EXPECT_EQ("(NoName)", form->Files.CurrentImageOptions.SchemeName);
    EXPECT_EQ(77, form->Files.CurrentImageOptions.ChangeFrequency.TimePeriod.Amount);
    EXPECT_EQ(30, form->Files.CurrentImageOptions.ChangeFrequency.SpecifiedDay.DayCount);
    EXPECT_EQ(CTimeUnit::tuMonth, form->Files.CurrentImageOptions.ChangeFrequency.SpecifiedDay.Unit.Value);
}

// The glass pane laid over the sample as the launcher lays it over the wallpaper: a
// white pane leaves the sample, a black one darkens it by the thickness; "(None)"
// shows the bare sample and the "(None)" panel.
TEST(ImageOptionsPageTest, GlassPanePreview) {
    ImagesWindow w;
    WritePane(w.Install(), "White", 255);
    WritePane(w.Install(), "Black", 0);
    TMainForm* form = w.Open();
    w.Window().TurnTo(0, 1);  // the "Image Options" tab, made as it is first turned to
    const classlib::TBitmap& sample = *form->Page<TImageOptionsPage>()->GlassPaneSampleBitmap;
    const struct {
        const char* pane;
        int alpha;
        double kept;  // the share of the sample left in each channel
    } rows[] = {{"White", 255, 1.0}, {"Black", 128, 1.0 - 128 / 255.0}, {"Black", 255, 0.0}, {"Black", 0, 1.0},
                {"(None)", 200, 1.0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.pane) + " " + std::to_string(r.alpha));
        form->Page<TImageOptionsPage>()->ImgOptGlassPanePageControl->SetActivePageIndex(0);
        form->Page<TImageOptionsPage>()->ImgOptGlassPaneCB->SetItemIndex(
            form->Page<TImageOptionsPage>()->ImgOptGlassPaneCB->IndexOf(r.pane));
        form->Page<TImageOptionsPage>()->ImgOptGlassPaneCBChange(form->Page<TImageOptionsPage>()->ImgOptGlassPaneCB);
        form->Page<TImageOptionsPage>()->ImgOptAlphaTB->SetPosition(r.alpha);
        form->Page<TImageOptionsPage>()->ImgOptAlphaTBChange(
            form->Page<TImageOptionsPage>()->ImgOptAlphaTB);  // also when the position stayed
        EXPECT_EQ(
            1, form->Page<TImageOptionsPage>()->ImgOptGlassPanePageControl->ActivePageIndex());  // turned to "Preview"
        EXPECT_EQ(std::to_string(r.alpha), form->Page<TImageOptionsPage>()->ImgOptAlphaPositionLabel->Caption());
        const classlib::TBitmap& shown = form->Page<TImageOptionsPage>()->ImgOptGlassPanePreviewImage->Picture();
        ASSERT_EQ(sample.Width(), shown.Width());
        ASSERT_EQ(sample.Height(), shown.Height());
        int worst = 0;
        for (int y = 0; y < sample.Height(); y += 7)
            for (int x = 0; x < sample.Width(); x += 7)
                for (int shift : {0, 8, 16}) {
                    const double expected = Channel(sample.Pixel32(x, y), shift) * r.kept;
                    worst = std::max(worst, static_cast<int>(std::abs(Channel(shown.Pixel32(x, y), shift) - expected) + 0.5));
                }
        EXPECT_LE(worst, 2);
        EXPECT_EQ(std::string(r.pane) == "(None)",
                  form->Page<TImageOptionsPage>()->ImgOptGlassPaneImage->Picture().Empty());
    }
    EXPECT_EQ("(None)", form->Page<TImageOptionsPage>()->ImgOptGlassPaneNonePanel->Caption());
    form->Page<TImagesPage>()->StoreImageOptions();
    form->Page<TImageOptionsPage>()->StoreImageOptions();
    EXPECT_EQ("(None)", form->Files.CurrentImageOptions.GlassPaneName);

    // Previous before the first is the last, Next after the last the first.
    classlib::TComboBox* box = form->Page<TImageOptionsPage>()->ImgOptGlassPaneCB;
    const int last = box->Count() - 1;
    box->SetItemIndex(0);
    form->Page<TImageOptionsPage>()->ImgOptGlassPanePreviousBtn->Click();
    EXPECT_EQ(last, box->ItemIndex());
    form->Page<TImageOptionsPage>()->ImgOptGlassPaneNextBtn->Click();
    EXPECT_EQ(0, box->ItemIndex());
    form->Page<TImageOptionsPage>()->ImgOptGlassPaneNextBtn->Click();
    EXPECT_EQ(1, box->ItemIndex());
    EXPECT_FALSE(form->Page<TImageOptionsPage>()->ImgOptGlassPaneImage->Picture().Empty());  // a pane, shown
}

TEST(ImageOptionsPageTest, GreyPreview) {
    ImagesWindow w;
    TMainForm* form = w.Open();
    w.Window().TurnTo(0, 1);  // the "Image Options" tab, made as it is first turned to
    for (bool grey : {true, false}) {
        SCOPED_TRACE(grey);
        form->Page<TImageOptionsPage>()->ImgOptGrayScaleCB->SetChecked(grey);
        const classlib::TBitmap& shown = form->Page<TImageOptionsPage>()->ImgOptImageEffectsPreviewImage->Picture();
        const classlib::TBitmap& sample = *form->Page<TImageOptionsPage>()->EffectSampleBitmap;
        ASSERT_EQ(sample.Width(), shown.Width());
        int coloured = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x) {
                const std::uint32_t p = shown.Pixel32(x, y);
                coloured += Channel(p, 0) != Channel(p, 8) || Channel(p, 8) != Channel(p, 16);
                if (!grey) { EXPECT_EQ(sample.Pixel32(x, y), p); }
            }
        EXPECT_EQ(grey, coloured == 0);
    }
}

// The folder dialog starts at the edit's folder (the current folder when that is
// none), and OK puts the chosen folder into the edit with its backslash.
TEST(ImageOptionsPageTest, TheFolderDialog) {
    ImagesWindow w;
    TMainForm* form = w.Open();
    w.Window().TurnTo(0, 1);  // the "Image Options" tab, made as it is first turned to
    const std::string images = w.Install().Images(), current = classlib::IncludeTrailingBackslash(classlib::GetCurrentDir());
    const struct {
        std::string edit;
        const char* answer;
        std::string after;
    } rows[] = {
        // First, as Wine's first folder dialog of a process fills its tree too late
        // for the start to be selected: Cancel leaves the edit.
        {images, "Cancel", images},
        {w.Install().File("no such folder"), "OK", current},
        {images.substr(0, images.size() - 1), "OK", images},
        {w.Install().Path() + std::string(300, 'x'), "OK", current},  // longer than a path may be
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.edit.substr(0, 80) + " " + r.answer);
        form->Page<TImageOptionsPage>()->ImgOptDefaultImageFolderEdit->SetText(r.edit);
        // OK once the dialog shows its start as the status line.
        const std::string start = r.after.substr(0, r.after.size() - 1);
        testsupport::DialogAnswerer answerer({std::string(r.answer) == "OK"
                                                  ? testsupport::DialogAnswer::WhenShowing(start, r.answer)
                                                  : testsupport::DialogAnswer(r.answer)});
        form->Page<TImageOptionsPage>()->ImgOptBrowseDefaultImageFolderBtn->Click();
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_NE(std::string::npos, answerer.Dialogs()[0].text.find("Browse for image folder."));
        EXPECT_TRUE(classlib::SameText(r.after, form->Page<TImageOptionsPage>()->ImgOptDefaultImageFolderEdit->Text()))
            << form->Page<TImageOptionsPage>()->ImgOptDefaultImageFolderEdit->Text();
        EXPECT_TRUE(form->Enabled());
    }
}

// The folder dialog is owned by the settings window and stands over it, wherever the
// window is (the system would put it at the screen's top-left corner).
TEST(ImageOptionsPageTest, TheFolderDialogStandsOverTheWindow) {
    ImagesWindow w;
    TMainForm* form = w.Open();
    w.Window().TurnTo(0, 1);  // the "Image Options" tab, made as it is first turned to
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const POINT places[] = {{screenWidth - form->Width() - 10, screenHeight - form->Height() - 40}, {60, 40}};
    for (const POINT& place : places) {
        SCOPED_TRACE(std::to_string(place.x) + "," + std::to_string(place.y));
        form->SetBounds(place.x, place.y, form->Width(), form->Height());
        testsupport::DialogAnswerer answerer({"Cancel"});
        form->Page<TImageOptionsPage>()->ImgOptBrowseDefaultImageFolderBtn->Click();
        ASSERT_EQ(1u, answerer.Count());
        const testsupport::DialogInfo& dialog = answerer.Dialogs()[0];
        EXPECT_EQ(form->Handle(), dialog.owner);
        RECT window{};
        GetWindowRect(form->Handle(), &window);
        const RECT& box = dialog.rect;
        // Centred on the window, up to the screen's edge.
        const int width = box.right - box.left, height = box.bottom - box.top;
        const int left = std::max(0L, std::min<long>((window.left + window.right - width) / 2, screenWidth - width));
        const int top = std::max(0L, std::min<long>((window.top + window.bottom - height) / 2, screenHeight - height));
        EXPECT_NEAR(left, box.left, 2);
        EXPECT_NEAR(top, box.top, 2);
        EXPECT_TRUE(form->Enabled());
    }
}

// Reset to default asks, takes the defaults and shows the scheme "Default" (the
// first one without it) loaded from its file: a list edited and not saved goes, and
// the scheme left is not written (SchemeControllerTest.ResetToDefaultWritesNothing
// holds the table over both tabs).
TEST(ImageOptionsPageTest, ResetToDefault) {
    const struct {
        imagestest::Schemes schemes;
        const char* current;
        const char* answer;
        const char* after;
        std::vector<std::string> list;  // by picture name
    } rows[] = {
        {{{"Default", {"images\\green.jpg"}}, {"Other", {"images\\red.bmp"}}}, "Other", "Yes", "Default", {"green.jpg"}},
        {{{"Only", {"images\\red.bmp"}}}, "Only", "Yes", "Only", {"red.bmp"}},
        {{{"Default", {"images\\green.jpg"}}, {"Other", {"images\\red.bmp"}}}, "Other", "Cancel", "Other",
         {"red.bmp", "blue.bmp"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.current) + " " + r.answer);
        ImagesWindow w(r.schemes, r.current);
        TMainForm* form = w.Open();
        w.Window().TurnTo(0, 1);  // the "Image Options" tab, made as it is first turned to
        form->Page<TImagesPage>()->ImgWSTileRB->SetChecked(true);
        form->Page<TImagesPage>()->ImgBkgColorPanel->SetColor(0x800000);
        form->Page<TImagesPage>()->AddImageFiles({w.Image("blue.bmp")});  // not saved yet
        const std::string before = w.Install().Read(std::string("config\\") + r.current + ".ims");
        testsupport::DialogAnswerer answerer({r.answer});
        form->Page<TImageOptionsPage>()->ImgOptResetToDefaultBtn->Click();
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ("Are you sure to reset all image options to default?", answerer.Dialogs()[0].text);
        EXPECT_EQ(r.after, form->Page<TImagesPage>()->ImgSchemeCB->Text());
        EXPECT_EQ(w.Images(r.list), w.ListFiles());
        const bool reset = std::string(r.answer) == "Yes";
        EXPECT_EQ(reset, form->Page<TImagesPage>()->ImgWSAutoRB->Checked());
        EXPECT_EQ(reset ? CImageOptions::kDefaultBkgColor : 0x800000, form->Page<TImagesPage>()->ImgBkgColorPanel->Color());
        EXPECT_EQ(before, w.Install().Read(std::string("config\\") + r.current + ".ims"));
    }
}
