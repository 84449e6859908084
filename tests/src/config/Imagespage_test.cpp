// The Images page's list and preview: filling from a scheme, adding by the real file
// dialog and by a drop, removing and moving with the selection after, the preview by
// regions and its redraw rules, its questions, Apply and Clear run for real, and the
// add-images hint.
#include "Main.h"
#include "Imageoptionspage.h"
#include "Imagespage.h"

#include <gtest/gtest.h>

#include <shellapi.h>
#include <shlobj.h>

#include <cstring>
#include <thread>

#include "Application.h"
#include "DialogWatch.h"
#include "Imagespagefixture.h"
#include "Keyboard.h"
#include "Launcherguards.h"
#include "Processes.h"
#include "Registryguard.h"
#include "Screen.h"

using imagestest::ImagesWindow;
using testsupport::DialogAnswer;

namespace {

// A drop of the names as the shell hands it over (DROPFILES with ANSI names).
HGLOBAL MakeDrop(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& n : names) list += n + '\0';
    list += '\0';
    HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + list.size());
    auto* files = static_cast<DROPFILES*>(GlobalLock(drop));
    files->pFiles = sizeof(DROPFILES);
    std::memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), list.data(), list.size());
    GlobalUnlock(drop);
    return drop;
}

void PressKey(classlib::TListView* view, WORD key) {
    view->SetFocus();
    PostMessageA(view->Handle(), WM_KEYDOWN, key, 1);
    PostMessageA(view->Handle(), WM_KEYUP, key, 1 | (3u << 30));
}

std::uint32_t Rgb32(COLORREF c) { return 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

// Within slack per channel (the JPEG picture and the stretching).
bool Near(std::uint32_t pixel, COLORREF c, int slack = 8) {
    const int d[] = {static_cast<int>((pixel >> 16) & 0xFF) - GetRValue(c),
                     static_cast<int>((pixel >> 8) & 0xFF) - GetGValue(c), static_cast<int>(pixel & 0xFF) - GetBValue(c)};
    for (int v : d)
        if (v > slack || v < -slack) return false;
    return true;
}

constexpr COLORREF kRed = RGB(220, 30, 30), kBlue = RGB(40, 60, 230), kNavy = RGB(0, 0, 128);

}  // namespace

TEST(ImagesPageTest, SupportedImageFilesByExtension) {
    const std::pair<const char*, bool> names[] = {
        {"a.bmp", true}, {"a.JPG", true},   {"C:\\x\\a.Jpeg", true}, {"a.gif", true}, {"a.wmf", true},
        {"a.EMF", true}, {"a.pcx", true},   {"a.dib", false},        {"a.tif", false}, {"a", false},
        {"a.jpg.txt", false}, {"jpg", false}, {"a.jpeg~", false}};
    for (const auto& n : names) EXPECT_EQ(n.second, IsSupportedImageFile(n.first)) << n.first;
}

// Filling from the scheme: each file once, repeats (in any letter case, relative and
// absolute names of one file) with one duplicate box, missing ones dropped with one
// warning a run, unsupported ones silently; what is stored names the files by full
// path, and a scheme whose list lost entries is kept as "<file>.bak" when it is
// written (here by the user's switch and by Save & Exit).
TEST(ImagesPageTest, FillingTheList) {
    ImagesWindow w({{"Cases", {"images\\red.bmp", "IMAGES\\RED.BMP", "images\\gone1.jpg", "images\\notes.txt",
                               "images\\gone2.bmp", "images\\green.jpg"}},
                    {"Other", {"images\\gone3.jpg", "images\\blue.bmp"}}},
                   "Cases");
    ASSERT_TRUE(w.Install().Write("images\\notes.txt", "text"));
    w.WriteScheme("Cases", {"images\\red.bmp", "IMAGES\\RED.BMP", "images\\gone1.jpg", "images\\notes.txt",
                            "images\\gone2.bmp", w.Image("green.jpg"), "images\\green.jpg"});
    const std::string cases = w.Install().Read("config\\Cases.ims"), other = w.Install().Read("config\\Other.ims");
    TMainForm* form;
    {
        testsupport::DialogAnswerer answerer({"OK"});
        form = w.Open();
        w.Window().Pump(100);
        const auto boxes = answerer.Dialogs();
        ASSERT_EQ(2u, boxes.size());  // each once: the list is filled once
        EXPECT_EQ("One or more wallpaper images are missing, they are removed from the list.", boxes[0].text);
        EXPECT_EQ("Warning", boxes[0].caption);
        EXPECT_EQ("Find duplicate images, they are not added.", boxes[1].text);
    }
    EXPECT_EQ(w.Images({"red.bmp", "green.jpg"}), w.ListFiles());
    EXPECT_EQ(1, w.SelectedIndex());  // the last
    {
        testsupport::DialogAnswerer answerer({"OK"});
        w.ChooseScheme("Other");
        EXPECT_EQ(0u, answerer.Count());  // a missing file again: no second warning
    }
    EXPECT_EQ(w.Images({"blue.bmp"}), w.ListFiles());
    EXPECT_EQ(w.Images({"red.bmp", "green.jpg"}), w.SchemeOf("Cases"));  // stored by full path
    EXPECT_EQ(cases, w.Install().Read("config\\Cases.ims.bak"));
    form->SaveAndExitBtn->Click();
    EXPECT_EQ(w.Images({"blue.bmp"}), w.SchemeOf("Other"));
    EXPECT_EQ(other, w.Install().Read("config\\Other.ims.bak"));
}

// Whatever left a scheme's entries out at load (a missing picture, a repeat, an
// unsupported type), the file is kept as "<file>.bak" before Save & Exit writes the
// shorter list, touched or not; a list that lost nothing (relative names become
// full paths) gets no copy.
TEST(ImagesPageTest, ASchemeThatLostEntriesAtLoadIsKeptAsBak) {
    const struct {
        const char* what;
        std::vector<std::string> entries;
        std::vector<std::string> boxes;
        bool bak;
    } rows[] = {
        {"a missing picture", {"images\\red.bmp", "images\\gone.jpg"},
         {"One or more wallpaper images are missing"}, true},
        {"repeats", {"images\\red.bmp", "IMAGES\\RED.BMP", "images\\red.bmp"},
         {"Find duplicate images, they are not added."}, true},
        {"an unsupported type", {"images\\red.bmp", "images\\notes.txt"}, {}, true},
        {"nothing lost", {"images\\red.bmp", "images\\green.jpg"}, {}, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        ImagesWindow w({{"S", r.entries}}, "S");
        ASSERT_TRUE(w.Install().Write("images\\notes.txt", "text"));
        const std::string old = w.Install().Read("config\\S.ims");
        TMainForm* form;
        {
            testsupport::DialogAnswerer answerer({"OK"});
            form = w.Open();
            w.Window().Pump(100);
            EXPECT_TRUE(pagetests::Holds(pagetests::Boxes(answerer), r.boxes))
                << pagetests::Joined(pagetests::Boxes(answerer));
        }
        form->SaveAndExitBtn->Click();
        ASSERT_TRUE(w.Window().Ended());
        EXPECT_EQ(r.bak, w.Install().Exists("config\\S.ims.bak"));
        if (r.bak) {
            EXPECT_EQ(old, w.Install().Read("config\\S.ims.bak"));
        }
        EXPECT_EQ(w.Images(r.bak ? std::vector<std::string>{"red.bmp"} : std::vector<std::string>{"red.bmp", "green.jpg"}),
                  w.SchemeOf("S"));
    }
}

// At start the list is filled and its preview drawn once: a picture that does not
// load asks once, and after Yes the one-time reminder comes once.
TEST(ImagesPageTest, AtStartEachQuestionComesOnce) {
    const char kBroken[] = "Load image error, remove this item from list?";
    const struct {
        std::vector<DialogAnswer> answers;
        std::vector<std::string> boxes;
        std::vector<std::string> list;
    } rows[] = {
        {{"No"}, {kBroken}, {"red.bmp", "broken.jpg"}},
        {{"Yes", "Yes"}, {kBroken, "Remove current selected image from the list?"}, {"red.bmp"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.answers[0].Button);
        // The broken picture is the last, and so the one selected.
        ImagesWindow w({{"P", {"images\\red.bmp", "images\\broken.jpg"}}}, "P");
        ASSERT_TRUE(w.Install().Write("images\\broken.jpg", "no JPEG at all"));
        // A glass pane: its box's fill lets messages through while the page loads.
        ASSERT_TRUE(w.Install().Write("glasspanes\\Pane.jpg", w.Install().Read("images\\green.jpg")));
        testsupport::DialogAnswerer answerer(r.answers);
        w.Open();
        ASSERT_TRUE(testsupport::PumpUntil([&] { return answerer.Count() >= r.boxes.size(); }, 5000));
        w.Window().Pump(300);
        const auto boxes = pagetests::Boxes(answerer);
        EXPECT_TRUE(pagetests::Holds(boxes, r.boxes)) << pagetests::Joined(boxes);
        EXPECT_EQ(w.Images(r.list), w.ListFiles());
    }
}

// Add: the real dialog, typed into; the files in the dialog's order, unsupported ones
// left out, a duplicate reported once; the current folder stays; the next Add starts
// where the last one took its files.
TEST(ImagesPageTest, AddByTheFileDialog) {
    ImagesWindow w({{"P", {"images\\red.bmp"}}}, "P");
    ASSERT_TRUE(w.Install().Write("images\\notes.txt", "text"));
    TMainForm* form = w.Open();
    const std::string folder = classlib::GetCurrentDir();
    w.Window().TurnTo(0, 1);
    form->Page<TImageOptionsPage>()->ImgOptDefaultImageFolderEdit->SetText(w.Install().Images());
    w.Window().TurnTo(0, 0);
    {
        testsupport::DialogAnswerer answerer(
            {DialogAnswer::Typing("\"green.jpg\" \"notes.txt\" \"red.bmp\" \"blue.bmp\"", "Open"), "OK"});
        form->Page<TImagesPage>()->ImgAddBtn->Click();
        ASSERT_EQ(2u, answerer.Count());
        EXPECT_EQ("Find duplicate images, they are not added.", answerer.Dialogs()[1].text);
    }
    EXPECT_EQ(w.Images({"red.bmp", "green.jpg", "blue.bmp"}), w.ListFiles());
    EXPECT_EQ(2, w.SelectedIndex());
    EXPECT_EQ(folder, classlib::GetCurrentDir());
    EXPECT_TRUE(form->Files.ImageSetTouched);
    // The folder edit no longer moves the start; Insert in the list opens the dialog too.
    form->Page<TImageOptionsPage>()->ImgOptDefaultImageFolderEdit->SetText(w.Install().Config());
    {
        testsupport::DialogAnswerer answerer({"Cancel"});
        PressKey(form->Page<TImagesPage>()->ImgListView, VK_INSERT);
        ASSERT_TRUE(testsupport::PumpUntil([&] { return answerer.Count() == 1; }, 5000));
    }
    EXPECT_EQ(w.Install().Images(), form->Page<TImagesPage>()->ImageOpenDialog->InitialDir);
    EXPECT_EQ(3u, w.ListFiles().size());
}

// Files dropped on another page: only images, in drop order, every name whole; a
// folder named like an image and a text file are left out.
TEST(ImagesPageTest, DroppedFiles) {
    ImagesWindow w({{"P", {"images\\red.bmp"}}}, "P");
    ASSERT_TRUE(w.Install().Write("images\\notes.txt", "text"));
    ASSERT_TRUE(CreateDirectoryA(w.Image("x.jpg").c_str(), nullptr));
    TMainForm* form = w.Open();
    form->PageImagesBtnClick(form->SpeedButton2);  // the Options page
    const std::string longName = w.Install().Path() + std::string(300 - w.Install().Path().size() - 4, 'n') + ".jpg";
    ASSERT_EQ(300u, longName.size());
    HGLOBAL drop = MakeDrop({w.Image("notes.txt"), w.Image("x.jpg"), longName, w.Image("green.jpg"), w.Image("blue.bmp")});
    PostMessageA(form->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    w.Window().Pump(50);
    EXPECT_EQ((std::vector<std::string>{w.Image("red.bmp"), longName, w.Image("green.jpg"), w.Image("blue.bmp")}),
              w.ListFiles());
    EXPECT_EQ(0u, GlobalSize(drop));  // released
    EXPECT_TRUE(form->Files.ImageSetTouched);
}

// Remove, Up, Down and the keys, with the selection after each; the reminder once;
// the selection hint silent three times in a run.
TEST(ImagesPageTest, RemovingAndMoving) {
    ImagesWindow w({{"P", {"images\\red.bmp", "images\\green.jpg", "images\\blue.bmp"}}, {"E", {}}}, "E");
    TMainForm* form = w.Open();
    ASSERT_TRUE(w.ListFiles().empty());
    {
        testsupport::DialogAnswerer answerer({"OK"});
        form->Page<TImagesPage>()->ImgUpBtn->Click();
        form->Page<TImagesPage>()->ImgDownBtn->Click();
        form->Page<TImagesPage>()->ImgRemoveBtn->Click();
        EXPECT_EQ(0u, answerer.Count());
        form->Page<TImagesPage>()->ImgRemoveBtn->Click();
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ("Hint:\nPlease select an image in the list!", answerer.Dialogs()[0].text);
        form->Page<TImagesPage>()->ImgRemoveAllBtn->Click();  // an empty list: no question
        EXPECT_EQ(1u, answerer.Count());
    }
    w.ChooseScheme("P");
    form->Files.ImageSetTouched = false;
    const struct {
        const char* what;
        std::function<void()> act;
        std::vector<DialogAnswer> answers;
        size_t boxes;
        std::vector<std::string> list;
        int selected;
    } steps[] = {
        {"the reminder answered Cancel", [&] { form->Page<TImagesPage>()->ImgRemoveBtn->Click(); }, {"Cancel"}, 1,
         {"red.bmp", "green.jpg", "blue.bmp"}, 2},
        {"a middle item: the next takes its place, no second reminder",
         [&] {
             form->Page<TImagesPage>()->ImgListView->Items()[1]->SetSelected(true);
             form->Page<TImagesPage>()->ImgRemoveBtn->Click();
         },
         {"OK"}, 0, {"red.bmp", "blue.bmp"}, 1},
        {"up", [&] { form->Page<TImagesPage>()->ImgUpBtn->Click(); }, {"OK"}, 0, {"blue.bmp", "red.bmp"}, 0},
        {"up at the top", [&] { form->Page<TImagesPage>()->ImgUpBtn->Click(); }, {"OK"}, 0, {"blue.bmp", "red.bmp"}, 0},
        {"down", [&] { form->Page<TImagesPage>()->ImgDownBtn->Click(); }, {"OK"}, 0, {"red.bmp", "blue.bmp"}, 1},
        {"down at the bottom", [&] { form->Page<TImagesPage>()->ImgDownBtn->Click(); }, {"OK"}, 0, {"red.bmp", "blue.bmp"}, 1},
        {"the Delete key, the last item", [&] { PressKey(form->Page<TImagesPage>()->ImgListView, VK_DELETE); }, {"OK"}, 0, {"red.bmp"}, 0},
        {"the only item", [&] { form->Page<TImagesPage>()->ImgRemoveBtn->Click(); }, {"OK"}, 0, {}, -1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        testsupport::DialogAnswerer answerer(s.answers);
        s.act();
        w.Window().Pump(30);
        EXPECT_EQ(s.boxes, answerer.Count());
        EXPECT_EQ(w.Images(s.list), w.ListFiles());
        EXPECT_EQ(s.selected, w.SelectedIndex());
        EXPECT_EQ(!s.list.empty(), form->Page<TImagesPage>()->PreviewImage->Visible());
    }
    EXPECT_TRUE(form->Files.ImageSetTouched);
    // Remove all asks; Cancel keeps, Yes empties.
    w.ChooseScheme("E");  // saves the emptied list into P
    w.WriteScheme("P", {"images\\red.bmp", "images\\green.jpg"});
    w.ChooseScheme("P");
    for (const char* answer : {"Cancel", "Yes"}) {
        testsupport::DialogAnswerer answerer({answer});
        form->Page<TImagesPage>()->ImgRemoveAllBtn->Click();
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ("Are you sure to remove all images from the list?", answerer.Dialogs()[0].text);
    }
    EXPECT_TRUE(w.ListFiles().empty());
    EXPECT_FALSE(form->Page<TImagesPage>()->PreviewImage->Visible());
}

// A list with items keeps one selected: after the user's deselection, and after an
// item goes while the list tells of it (the keeper runs after the notification).
TEST(ImagesPageTest, TheSelectionComesBack) {
    ImagesWindow w({{"P", {"images\\red.bmp", "images\\green.jpg", "images\\blue.bmp"}}}, "P");
    TMainForm* form = w.Open();
    form->Page<TImagesPage>()->ImgListView->Items()[1]->SetSelected(true);
    form->Page<TImagesPage>()->ImgListView->ClearSelection();
    EXPECT_EQ(-1, w.SelectedIndex());
    w.Window().Pump(30);
    EXPECT_EQ(1, w.SelectedIndex());
    form->Page<TImagesPage>()->ImgListView->Items().Delete(1);
    w.Window().Pump(30);
    EXPECT_EQ(w.Images({"red.bmp", "blue.bmp"}), w.ListFiles());
    EXPECT_EQ(1, w.SelectedIndex());
}

// The preview: the picture placed by the style over the colour as on the desktop
// (by regions), composed at PreviewImage's size and shown there; the same file,
// colour and style draw nothing again, nor does a colour under Tile or Stretch.
TEST(ImagesPageTest, PreviewByStyleAndColour) {
    ImagesWindow w({{"P", {"images\\red.bmp", "images\\blue.bmp", "images\\halves.bmp"}}}, "P");
    classlib::TBitmap halves(100, 80);
    halves.Canvas().Brush.Color = 0x00FFFF;  // yellow
    halves.Canvas().FillRect(classlib::Rect(0, 0, 50, 80));
    halves.Canvas().Brush.Color = 0xFFFF00;  // cyan
    halves.Canvas().FillRect(classlib::Rect(50, 0, 100, 80));
    halves.SaveToFile(w.Image("halves.bmp"));
    TMainForm* form = w.Open();
    const int W = classlib::Screen->DesktopWidth(), H = classlib::Screen->DesktopHeight();
    const int fw = form->Page<TImagesPage>()->PreviewImage->Width(),
              fh = form->Page<TImagesPage>()->PreviewImage->Height();
    // Three of the preview's pixels in desktop pixels: how far inside or outside a
    // region a point is taken, so that the scaling's rounding does not matter.
    const int dx = 3 * W / fw + 1, dy = 3 * H / fh + 1;
    form->Page<TImagesPage>()->ImgBkgColorPanel->SetColor(0x800000);  // navy
    // The preview's pixel that shows the desktop's point x, y.
    auto pixel = [&](int x, int y) {
        return form->Page<TImagesPage>()->PreviewCanvasBitmap->Pixel32(x * fw / W, y * fh / H);
    };
    auto choose = [&](int item, classlib::TRadioButton* style) {
        style->SetChecked(true);
        form->Page<TImagesPage>()->ImgListView->Items()[item]->SetSelected(true);
        form->Page<TImagesPage>()->UpdateImagePreview();
    };

    choose(0, form->Page<TImagesPage>()->ImgWSCenterRB);  // red, 400 x 300
    ASSERT_EQ(fw, form->Page<TImagesPage>()->PreviewCanvasBitmap->Width());
    ASSERT_EQ(fh, form->Page<TImagesPage>()->PreviewCanvasBitmap->Height());
    EXPECT_TRUE(form->Page<TImagesPage>()->PreviewImage->Visible());
    EXPECT_EQ(fw, form->Page<TImagesPage>()->PreviewImage->Picture().Width());
    const int left = (W - 400) / 2, top = (H - 300) / 2;
    for (const POINT p : {POINT{left + dx, top + dy}, POINT{left + 400 - dx, top + 300 - dy}, POINT{W / 2, H / 2}})
        EXPECT_TRUE(Near(pixel(p.x, p.y), kRed)) << p.x << "," << p.y;
    for (const POINT p : {POINT{left - dx, top + 10}, POINT{left + 10, top - dy}, POINT{left + 400 + dx, top + 10},
                          POINT{5, 5}})
        EXPECT_TRUE(Near(pixel(p.x, p.y), kNavy, 0)) << p.x << "," << p.y;

    choose(1, form->Page<TImagesPage>()->ImgWSBestFitRB);  // blue, 640 x 256: the width fills
    const double s = std::max(640.0 / W, 256.0 / H);
    const int height = static_cast<int>(256 / s), band = (H - height) / 2;
    EXPECT_TRUE(Near(pixel(W / 2, band - dy), kNavy, 0));
    EXPECT_TRUE(Near(pixel(3, band + dy), kBlue));
    EXPECT_TRUE(Near(pixel(W - 3, band + height - dy), kBlue));
    EXPECT_TRUE(Near(pixel(W / 2, band + height + dy), kNavy, 0));

    choose(0, form->Page<TImagesPage>()->ImgWSStretchRB);
    for (const POINT p : {POINT{0, 0}, POINT{W - 1, H - 1}, POINT{W / 2, 3}}) EXPECT_TRUE(Near(pixel(p.x, p.y), kRed));

    // Yellow and cyan halves, 100 x 80 on the desktop, from the top left.
    choose(2, form->Page<TImagesPage>()->ImgWSTileRB);
    for (int copy = 0; copy < 3; ++copy) {
        EXPECT_TRUE(Near(pixel(100 * copy + 25, 80 * copy + 40), RGB(255, 255, 0), 0)) << copy;
        EXPECT_TRUE(Near(pixel(100 * copy + 75, 80 * copy + 40), RGB(0, 255, 255), 0)) << copy;
    }

    // A mark on the drawn bitmap tells whether it was drawn again.
    auto mark = [&] { form->Page<TImagesPage>()->PreviewCanvasBitmap->Canvas().SetPixel(fw - 1, 0, 0x00FF00); };
    auto redrawn = [&] {
        return form->Page<TImagesPage>()->PreviewCanvasBitmap->Pixel32(fw - 1, 0) != Rgb32(RGB(0, 255, 0));
    };
    mark();
    form->Page<TImagesPage>()->UpdateImagePreview();  // the same triple
    EXPECT_FALSE(redrawn());
    // A colour chosen in the colour dialog (its red box typed, another each time):
    // drawn again under Center only.
    int red = 40;
    for (classlib::TRadioButton* style :
         {form->Page<TImagesPage>()->ImgWSTileRB, form->Page<TImagesPage>()->ImgWSStretchRB,
          form->Page<TImagesPage>()->ImgWSCenterRB}) {
        SCOPED_TRACE(style->Caption());
        style->SetChecked(true);
        mark();
        testsupport::DialogAnswerer answerer({DialogAnswer::Typing(std::to_string(red += 50), "OK", 0x2C2)});
        form->Page<TImagesPage>()->ImgBkgColorPanelClick(form->Page<TImagesPage>()->ImgBkgColorPanel);
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ(style == form->Page<TImagesPage>()->ImgWSCenterRB, redrawn());
    }
}

// The preview's questions come after the notification that showed them: a file gone
// since the list was filled, and one that does not load.
TEST(ImagesPageTest, PreviewOfAMissingOrBrokenFileAsksToRemoveIt) {
    ImagesWindow w({{"P", {"images\\red.bmp", "images\\broken.jpg", "images\\blue.bmp"}}}, "P");
    ASSERT_TRUE(w.Install().Write("images\\broken.jpg", "no JPEG at all"));
    TMainForm* form = w.Open();
    ASSERT_TRUE(DeleteFileA(w.Image("blue.bmp").c_str()));
    const char kMissing[] = "Image file not exists or invalid file name.\nRemove from list?";
    const char kBroken[] = "Load image error, remove this item from list?";
    const struct {
        int item;
        std::vector<DialogAnswer> answers;
        std::vector<std::string> texts;
        std::vector<std::string> list;
        bool shown;  // the preview afterwards
    } rows[] = {
        {2, {"No"}, {kMissing}, {"red.bmp", "broken.jpg", "blue.bmp"}, false},
        {1, {"No"}, {kBroken}, {"red.bmp", "broken.jpg", "blue.bmp"}, false},
        // Removed (the reminder comes once); the missing one that takes its place asks in turn.
        {1, {"Yes", "Yes", "No"}, {kBroken, "Remove current selected image", kMissing}, {"red.bmp", "blue.bmp"}, false},
        {1, {"Yes"}, {kMissing}, {"red.bmp"}, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.texts[0] + " " + r.answers[0].Button);
        form->Page<TImagesPage>()->ImgListView->Items()[0]->SetSelected(true);  // a good picture first
        w.Window().Pump(10);
        EXPECT_TRUE(form->Page<TImagesPage>()->PreviewImage->Visible());
        testsupport::DialogAnswerer answerer(r.answers);
        form->Page<TImagesPage>()->ImgListView->Items()[r.item]->SetSelected(true);
        EXPECT_FALSE(form->Page<TImagesPage>()->PreviewImage->Visible());
        EXPECT_EQ(0u, answerer.Count());  // not inside the list's notification
        ASSERT_TRUE(testsupport::PumpUntil([&] { return answerer.Count() == r.texts.size(); }, 5000));
        w.Window().Pump(30);
        EXPECT_EQ(r.texts.size(), answerer.Count());
        for (size_t i = 0; i < r.texts.size(); ++i)
            EXPECT_EQ(0u, answerer.Dialogs()[i].text.find(r.texts[i])) << answerer.Dialogs()[i].text;
        EXPECT_EQ(w.Images(r.list), w.ListFiles());
        EXPECT_EQ(r.shown, form->Page<TImagesPage>()->PreviewImage->Visible());
    }
}

// Apply runs "SetWallpaper" in this process with the list's file, the style and the
// colour (Enter in the list does it too); Clear clears the wallpaper.
TEST(ImagesPageTest, ApplyAndClearSetTheWallpaper) {
    launchertest::LauncherStateGuard launcherState;
    launchertest::WallpaperGuard wallpaper;
    ImagesWindow w({{"P", {"images\\blue.bmp"}}}, "P");
    TMainForm* form = w.Open();
    const testsupport::FolderState before = w.Window().State();
    classlib::DeleteFile(wallpaper.Target());
    form->Page<TImagesPage>()->ImgWSBestFitRB->SetChecked(true);
    form->Page<TImagesPage>()->ImgBkgColorPanel->SetColor(0x800000);
    form->Page<TImagesPage>()->UpdateImagePreview();
    PressKey(form->Page<TImagesPage>()->ImgListView, VK_RETURN);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return classlib::FileExists(wallpaper.Target()); }, 20000));
    EXPECT_TRUE(classlib::SameText(wallpaper.Target(), testsupport::ReadRegistryString(
                                                           HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper")));
    classlib::TBitmap set;
    set.LoadFromFile(wallpaper.Target());
    const int W = classlib::Screen->DesktopWidth(), H = classlib::Screen->DesktopHeight();
    ASSERT_EQ(W, set.Width());
    ASSERT_EQ(H, set.Height());
    const int height = static_cast<int>(256 / std::max(640.0 / W, 256.0 / H)), band = (H - height) / 2;
    EXPECT_TRUE(Near(set.Pixel32(W / 2, band / 2), kNavy, 0));
    EXPECT_TRUE(Near(set.Pixel32(W / 2, H / 2), kBlue));
    EXPECT_TRUE(Near(set.Pixel32(5, H - band / 2), kNavy, 0));
    EXPECT_EQ("", testsupport::DescribeChanges(before, w.Window().State()));  // nothing saved

    form->Page<TImagesPage>()->ImgClearWallpaperBtn->Click();
    EXPECT_EQ("", testsupport::ReadRegistryString(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper"));
}

// The Delete key asks whether to remove the image; Enter answers the question, and
// its release, which comes to the list once the box is gone, applies no wallpaper.
// Real keys, as the user gives them; Up, pressed last, shows the list handled all
// before it.
TEST(ImagesPageTest, TheEnterThatAnswersTheRemoveQuestionAppliesNothing) {
    launchertest::LauncherStateGuard launcherState;
    launchertest::WallpaperGuard wallpaper;
    ImagesWindow w({{"P", {"images\\red.bmp", "images\\green.jpg", "images\\blue.bmp"}}}, "P");
    TMainForm* form = w.Open();
    w.Window().TurnTo(0, 0);
    classlib::DeleteFile(wallpaper.Target());
    const std::string registered =
        testsupport::ReadRegistryString(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper");
    classlib::TListView* list = form->Page<TImagesPage>()->ImgListView;
    list->Items()[1]->SetSelected(true);
    SetForegroundWindow(form->Handle());
    ASSERT_TRUE(testsupport::PumpUntil([&] { return GetForegroundWindow() == form->Handle(); }, 5000));
    list->SetFocus();
    std::string asked;
    std::thread user([&asked] {
        for (int i = 0; i < 1500; ++i) {
            for (HWND box : testsupport::FindDialogs({})) {
                if (GetForegroundWindow() != box) continue;
                asked = testsupport::ReadDialog(box).text;
                testsupport::SendKey(VK_RETURN);
                return;
            }
            Sleep(10);
        }
    });
    testsupport::SendKey(VK_DELETE);
    const bool removed = testsupport::PumpUntil([&] { return w.ListFiles() == w.Images({"red.bmp", "blue.bmp"}); }, 15000);
    user.join();
    ASSERT_TRUE(removed);
    EXPECT_EQ("Remove current selected image from the list?\n\n(This reminder will show only once)", asked);
    ASSERT_EQ(1, w.SelectedIndex());
    testsupport::SendKey(VK_UP);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return w.SelectedIndex() == 0; }, 10000));
    EXPECT_FALSE(classlib::FileExists(wallpaper.Target()));
    EXPECT_EQ(registered, testsupport::ReadRegistryString(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper"));
}

// The add-images hint: once a run, on the Images page with an empty list; which
// button it names depends on whether a scheme exists.
TEST(ImagesPageTest, TheAddImagesHint) {
    const char kHow[] = "\nHint:\nWhen you add a wallpaper image to Zelvo, it only records the\n"
                        "absolute path and filename to your source image.\n";
    const struct {
        imagestest::Schemes schemes;
        const char* current;
        std::string text;  // "": no hint
    } rows[] = {
        {{{"E", {}}}, "E", std::string("Press \"Add\" button to add wallpaper images to current scheme.\n") + kHow},
        {{}, "", std::string("Press \"New\" button to create a new image scheme and then add\nwallpaper images to "
                             "this scheme.\n") + kHow},
        {{{"P", {"images\\red.bmp"}}}, "P", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.current);
        ImagesWindow w(r.schemes, r.current, true);
        testsupport::DialogAnswerer answerer({"OK"});
        TMainForm* form = w.Open();
        w.Window().Pump(100);
        ASSERT_EQ(r.text.empty() ? 0u : 1u, answerer.Count());
        if (!r.text.empty()) { EXPECT_EQ(r.text, answerer.Dialogs()[0].text); }
        // Activated again: never a second one.
        SetActiveWindow(classlib::Application->Handle());
        SetActiveWindow(form->Handle());
        w.Window().Pump(100);
        EXPECT_EQ(r.text.empty() ? 0u : 1u, answerer.Count());
    }
}

// A scheme of 10,000 pictures shows every entry in order and is saved back byte for
// byte. One that repeats every tenth file in other letter case (left out silently)
// and every tenth in its relative form (left out with the duplicate box) shows each
// file once, first place kept, and is saved so. A long batch added to it then leaves
// out, with one box, what the list holds and what the batch repeats.
TEST(ImagesPageTest, TenThousandEntries) {
    ImagesWindow w({}, "All");
    const std::string bmp = testsupport::BmpBytes(1, 1);
    ASSERT_TRUE(CreateDirectoryA((w.Install().Images() + "bulk").c_str(), nullptr));
    std::vector<std::string> files, repeats, once;
    for (int i = 0; i < 10000; ++i) {
        const std::string relative = "images\\bulk\\p" + std::to_string(i) + ".bmp";
        ASSERT_TRUE(w.Install().Write(relative, bmp));
        files.push_back(w.Install().Path() + relative);
    }
    for (int i = 0; i < 10000; ++i) {
        if (i % 10 == 9) {
            repeats.push_back(classlib::AnsiUpperCase(files[static_cast<size_t>(i - 5)]));
        } else if (i % 10 == 8) {
            repeats.push_back("images\\bulk\\p" + std::to_string(i - 3) + ".bmp");
        } else {
            repeats.push_back(files[static_cast<size_t>(i)]);
            once.push_back(files[static_cast<size_t>(i)]);
        }
    }
    w.WriteScheme("All", files);
    w.WriteScheme("Repeats", repeats);
    const std::string saved = w.Install().Read("config\\All.ims");
    ASSERT_FALSE(saved.empty());

    TMainForm* form;
    {
        testsupport::DialogAnswerer answerer({"OK"});
        form = w.Open();
        EXPECT_EQ(0u, answerer.Count());
    }
    EXPECT_EQ(files, w.ListFiles());
    EXPECT_EQ(9999, w.SelectedIndex());
    {
        testsupport::DialogAnswerer answerer({"OK"});
        w.ChooseScheme("Repeats");  // the list left is saved first
        ASSERT_GE(answerer.Count(), 1u);
        for (const auto& box : answerer.Dialogs()) EXPECT_EQ("Find duplicate images, they are not added.", box.text);
    }
    EXPECT_EQ(once, w.ListFiles());
    EXPECT_EQ(saved, w.Install().Read("config\\All.ims"));
    // A batch onto the long list: names listed already (in another letter case, or
    // not yet a full path), names new to it, each also repeated in the batch; the list
    // and the batch both long enough for their names' keys to be shared among threads.
    std::vector<std::string> batch, expected = once;
    for (int i = 0; i < 10000; i += 10) {
        batch.push_back(classlib::AnsiUpperCase(files[static_cast<size_t>(i)]));
        batch.push_back(w.Install().Path() + "images\\bulk\\..\\bulk\\p" + std::to_string(i + 1) + ".bmp");
        batch.push_back(files[static_cast<size_t>(i + 8)]);  // left out of "Repeats"
        batch.push_back(classlib::AnsiUpperCase(files[static_cast<size_t>(i + 8)]));
        expected.push_back(files[static_cast<size_t>(i + 8)]);
    }
    {
        testsupport::DialogAnswerer answerer({"OK"});
        form->Page<TImagesPage>()->AddImageFiles(batch);
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ("Find duplicate images, they are not added.", answerer.Dialogs()[0].text);
    }
    EXPECT_EQ(expected, w.ListFiles());
    EXPECT_EQ(static_cast<int>(expected.size()) - 1, w.SelectedIndex());
    form->Files.ImageSetTouched = true;
    form->SaveAndExitBtn->Click();
    EXPECT_EQ(expected, w.SchemeOf("Repeats"));
}
