// The scheme box and its actions, driven through the Images page: a user's switch
// saves the list it leaves, a program change does not; New, Save as and Delete with
// their questions; files that cannot be written or read; names that are refused.
#include "Schemecontroller.h"

#include <gtest/gtest.h>

#include <functional>

#include "DialogWatch.h"
#include "Imagespagefixture.h"
#include "Pagetests.h"
#include "Processes.h"
#include "ScratchDir.h"
#include "Imagespage.h"

using imagestest::ImagesWindow;
using pagetests::Boxes;
using pagetests::Holds;
using pagetests::Joined;
using testsupport::DialogAnswer;

namespace {

const std::vector<std::string> kP = {"images\\red.bmp", "images\\green.jpg"};
const std::vector<std::string> kN = {"images\\blue.bmp"};
const char kAsBefore[] = "=";  // a scheme file's bytes as written before the window opened
const char kAbsent[] = "-";

}  // namespace

TEST(SchemeControllerTest, SchemeActions) {
    using Act = std::function<void(TMainForm*, ImagesWindow&)>;
    const auto addBlue = [](TMainForm* f, ImagesWindow& w) {
        f->Page<TImagesPage>()->AddImageFiles({w.Image("blue.bmp")});
    };
    const struct {
        const char* what;
        std::vector<DialogAnswer> answers;
        Act act;
        std::vector<std::string> boxes;  // caption and text of each box, in part
        const char* selected;
        std::vector<std::string> items;
        std::vector<std::string> list;  // pictures by name
        std::map<std::string, std::vector<std::string>> files;  // pictures by name, or kAsBefore, kAbsent
    } rows[] = {
        {"a user's switch saves the list left and loads the one chosen",
         {"OK"},
         [&](TMainForm* f, ImagesWindow& w) { addBlue(f, w), w.ChooseScheme("N"); },
         {},
         "N",
         {"N", "P"},
         {"blue.bmp"},
         {{"P", {"red.bmp", "green.jpg", "blue.bmp"}}, {"N", {kAsBefore}}}},
        {"a program change only loads",
         {"OK"},
         [&](TMainForm* f, ImagesWindow& w) {
             addBlue(f, w);
             f->Page<TImagesPage>()->ImgSchemeCB->SetItemIndex(f->Page<TImagesPage>()->ImgSchemeCB->IndexOf("N"));
             f->Page<TImagesPage>()->ImgSchemeCBChange(nullptr);
         },
         {},
         "N",
         {"N", "P"},
         {"blue.bmp"},
         {{"P", {kAsBefore}}, {"N", {kAsBefore}}}},
        {"New saves the list, writes the new empty scheme and shows it, with its hint",
         {DialogAnswer::Typing(" Fresh ", "OK"), "OK"},
         [](TMainForm* f, ImagesWindow&) { f->Page<TImagesPage>()->ImgSchemeNewBtn->Click(); },
         {"Create new image scheme...: Enter scheme name below:",
          "Information: New image scheme \"Fresh\" was created.\n\nPress \"Add\" button"},
         "Fresh",
         {"Fresh", "N", "P"},
         {},
         {{"P", {"red.bmp", "green.jpg"}}, {"Fresh", {}}, {"N", {kAsBefore}}}},
        {"New with an existing name in other letter case switches to it",
         {DialogAnswer::Typing("n", "OK"), "OK"},
         [](TMainForm* f, ImagesWindow&) { f->Page<TImagesPage>()->ImgSchemeNewBtn->Click(); },
         {"Enter scheme name below:", "Information: Scheme already exists!"},
         "N",
         {"N", "P"},
         {"blue.bmp"},
         {{"P", {"red.bmp", "green.jpg"}}, {"N", {kAsBefore}}}},
        {"New proposes \"Scheme\" and the number of schemes",
         {"OK", "OK"},
         [](TMainForm* f, ImagesWindow&) { f->Page<TImagesPage>()->ImgSchemeNewBtn->Click(); },
         {"Enter scheme name below:", "New image scheme \"Scheme2\" was created."},
         "Scheme2",
         {"N", "P", "Scheme2"},
         {},
         {{"Scheme2", {}}}},
        {"New refuses names that are no plain file names, and empty ones",
         {DialogAnswer::Typing("..\\..\\x", "OK"), "OK", DialogAnswer::Typing("a\\b", "OK"), "OK",
          DialogAnswer::Typing("CON", "OK"), "OK", DialogAnswer::Typing("   ", "OK"), "OK", "Cancel"},
         [](TMainForm* f, ImagesWindow&) { f->Page<TImagesPage>()->ImgSchemeNewBtn->Click(); },
         {"Enter", "Error: Invalid scheme name!\nPlease try again.", "Enter", "Error: Invalid scheme name!", "Enter",
          "Error: Invalid scheme name!", "Enter", "Error: Invalid scheme name!", "Enter"},
         "P",
         {"N", "P"},
         {"red.bmp", "green.jpg"},
         {{"P", {kAsBefore}}, {"N", {kAsBefore}}, {"x", {kAbsent}}, {"b", {kAbsent}}}},
        {"Save as over an existing scheme asks, writes it and leaves the scheme shown before",
         {DialogAnswer::Typing("N", "OK"), "Yes"},
         [&](TMainForm* f, ImagesWindow& w) { addBlue(f, w), f->Page<TImagesPage>()->ImgSchemeSaveBtn->Click(); },
         {"Save current image scheme as...: Enter scheme name below:", "Warning: Scheme already exists, overwrite?"},
         "N",
         {"N", "P"},
         {"red.bmp", "green.jpg", "blue.bmp"},
         {{"P", {kAsBefore}}, {"N", {"red.bmp", "green.jpg", "blue.bmp"}}}},
        {"Save as over an existing scheme, Cancel: nothing",
         {DialogAnswer::Typing("N", "OK"), "Cancel"},
         [&](TMainForm* f, ImagesWindow& w) { addBlue(f, w), f->Page<TImagesPage>()->ImgSchemeSaveBtn->Click(); },
         {"Enter scheme name below:", "overwrite?"},
         "P",
         {"N", "P"},
         {"red.bmp", "green.jpg", "blue.bmp"},
         {{"P", {kAsBefore}}, {"N", {kAsBefore}}}},
        {"Save as a new name",
         {DialogAnswer::Typing("Copy", "OK")},
         [](TMainForm* f, ImagesWindow&) { f->Page<TImagesPage>()->ImgSchemeSaveBtn->Click(); },
         {"Save current image scheme as...: Enter scheme name below:"},
         "Copy",
         {"Copy", "N", "P"},
         {"red.bmp", "green.jpg"},
         {{"P", {kAsBefore}}, {"Copy", {"red.bmp", "green.jpg"}}}},
        {"a target held open: Save as shows its path and stays",
         {DialogAnswer::Typing("N", "OK"), "Yes", "OK"},
         [&](TMainForm* f, ImagesWindow& w) {
             classlib::FileHandle held(CreateFileA(w.SchemeFile("N").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                                                   nullptr));
             f->Page<TImagesPage>()->ImgSchemeSaveBtn->Click();
         },
         {"Enter", "overwrite?", "Error: The scheme \"N\" could not be saved to\n"},
         "P",
         {"N", "P"},
         {"red.bmp", "green.jpg"},
         {{"P", {kAsBefore}}, {"N", {kAsBefore}}}},
        {"a target held open: a user's switch shows its path, stays on the scheme and keeps the list",
         {"OK"},
         [&](TMainForm* f, ImagesWindow& w) {
             addBlue(f, w);
             classlib::FileHandle held(CreateFileA(w.SchemeFile("P").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                                                   nullptr));
             w.ChooseScheme("N");
         },
         {"Error: The scheme \"P\" could not be saved to\n"},
         "P",
         {"N", "P"},
         {"red.bmp", "green.jpg", "blue.bmp"},
         {{"P", {kAsBefore}}, {"N", {kAsBefore}}}},
        {"a target held open: New writes nothing, shows its path and no hint",
         {DialogAnswer::Typing("Fresh", "OK"), "OK"},
         [&](TMainForm* f, ImagesWindow& w) {
             classlib::FileHandle held(CreateFileA(w.SchemeFile("P").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                                                   nullptr));
             f->Page<TImagesPage>()->ImgSchemeNewBtn->Click();
         },
         {"Enter", "Error: The scheme \"P\" could not be saved to\n"},
         "P",
         {"N", "P"},
         {"red.bmp", "green.jpg"},
         {{"P", {kAsBefore}}, {"Fresh", {kAbsent}}}},
    };
    ImagesWindow w({{"P", kP}, {"N", kN}}, "P");
    const std::string p = w.Install().Read("config\\P.ims"), n = w.Install().Read("config\\N.ims");
    TMainForm* form = w.Open();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row from the same start: the two scheme files as written, P shown as
        // the window's load shows it.
        for (const std::string& name : w.SchemeItems()) DeleteFileA(w.SchemeFile(name).c_str());
        ASSERT_TRUE(w.Install().Write("config\\P.ims", p) && w.Install().Write("config\\N.ims", n));
        form->Files.CurrentImageOptions.SchemeName = "P";
        form->Page<TImagesPage>()->LoadImageOptions();
        ASSERT_EQ(w.Images({"red.bmp", "green.jpg"}), w.ListFiles());
        testsupport::DialogAnswerer answerer(r.answers);
        r.act(form, w);
        w.Window().Pump(30);
        EXPECT_TRUE(Holds(Boxes(answerer), r.boxes)) << Joined(Boxes(answerer));
        EXPECT_EQ(r.selected, form->Page<TImagesPage>()->ImgSchemeCB->Text());
        EXPECT_EQ(r.items, w.SchemeItems());
        EXPECT_EQ(w.Images(r.list), w.ListFiles());
        for (const auto& f : r.files) {
            SCOPED_TRACE(f.first);
            const std::string file = "config\\" + f.first + ".ims";
            if (f.second == std::vector<std::string>{kAbsent})
                EXPECT_FALSE(w.Install().Exists(file));
            else if (f.second == std::vector<std::string>{kAsBefore})
                EXPECT_EQ(f.first == "P" ? p : n, w.Install().Read(file));
            else
                EXPECT_EQ(w.Images(f.second), w.SchemeOf(f.first));
        }
    }
}

// Delete asks only for a list with items, deletes the file and shows the scheme
// before it (the first when it was the first); the list left is not saved.
TEST(SchemeControllerTest, DeleteShowsTheSchemeBefore) {
    ImagesWindow w({{"A", kP}, {"B", kN}, {"C", {}}}, "A");
    TMainForm* form = w.Open();
    const std::vector<std::string> order = [&] {
        std::vector<std::string> o;
        for (int i = 0; i < form->Page<TImagesPage>()->ImgSchemeCB->Count(); ++i)
            o.push_back(form->Page<TImagesPage>()->ImgSchemeCB->Item(i));
        return o;
    }();
    // The last entry first: the one before it shows; then the first: the new first.
    for (const std::string& gone : {order[2], order[0]}) {
        SCOPED_TRACE(gone);
        w.ChooseScheme(gone);
        const bool items = !w.ListFiles().empty();
        std::vector<std::string> left;
        for (const std::string& s : order)
            if (s != gone && w.Install().Exists("config\\" + s + ".ims")) left.push_back(s);
        const std::string expected = gone == order[2] ? order[1] : left.front();
        {
            testsupport::DialogAnswerer cancel({"Cancel"});
            form->Page<TImagesPage>()->ImgSchemeDeleteBtn->Click();
            EXPECT_EQ(items ? 1u : 0u, cancel.Count());
        }
        if (items) {
            EXPECT_TRUE(w.Install().Exists("config\\" + gone + ".ims"));  // Cancel kept it
            testsupport::DialogAnswerer yes({"Yes"});
            form->Page<TImagesPage>()->ImgSchemeDeleteBtn->Click();
            ASSERT_EQ(1u, yes.Count());
            EXPECT_EQ("Delete current image scheme \"" + gone + "\"?", yes.Dialogs()[0].text);
        }
        EXPECT_FALSE(w.Install().Exists("config\\" + gone + ".ims"));
        EXPECT_EQ(expected, form->Page<TImagesPage>()->ImgSchemeCB->Text());
        EXPECT_EQ(w.SchemeOf(expected).size(), w.ListFiles().size());
    }
}

// A scheme file that does not load: its error, no list of another scheme under its
// name, and the file itself untouched by switches and saves until its list changes.
TEST(SchemeControllerTest, ASchemeThatDoesNotLoadIsShownEmptyAndKept) {
    ImagesWindow w({{"P", kP}}, "P");
    const std::string newer = "<ImageSet Version=\"2\"><ImageRec ImageFileName=\"images\\red.bmp\" /></ImageSet>";
    ASSERT_TRUE(w.Install().Write("config\\N.ims", newer));
    TMainForm* form = w.Open();
    {
        testsupport::DialogAnswerer answerer({"OK"});
        w.ChooseScheme("N");
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ("Error", answerer.Dialogs()[0].caption);
        // Its name, its file and why.
        EXPECT_EQ("The scheme \"N\" could not be loaded from\n" + w.SchemeFile("N") + "\n\nCan't load XML of version: 2",
                  answerer.Dialogs()[0].text);
    }
    EXPECT_TRUE(w.ListFiles().empty());
    EXPECT_EQ(w.Images({"red.bmp", "green.jpg"}), w.SchemeOf("P"));  // the switch saved P
    w.ChooseScheme("P");
    EXPECT_EQ(newer, w.Install().Read("config\\N.ims"));  // left untouched
    EXPECT_EQ(2u, w.ListFiles().size());
    // Back on it and saved with the window: still untouched, with no copy.
    {
        testsupport::DialogAnswerer answerer({"OK"});
        w.ChooseScheme("N");
        form->SaveAndExitBtn->Click();
        EXPECT_EQ(1u, answerer.Count());
    }
    EXPECT_TRUE(w.Window().Ended());
    EXPECT_EQ(newer, w.Install().Read("config\\N.ims"));
    EXPECT_FALSE(w.Install().Exists("config\\N.ims.bak"));
}

// An install folder without config\ (the programs and images\ only): New and Save as
// make the folder as Save & Exit does, and a list that belongs to no scheme yet
// becomes the new scheme's; where the folder cannot be made (a file has its name) the
// save fails with its path and reason, and the list and the box stay as they were.
// A user's switch makes a folder gone under the window too.
TEST(SchemeControllerTest, SchemeActionsMakeTheFolderAndKeepTheListWhenTheyFail) {
    const struct {
        const char* what;
        bool fileInThePlace;  // a file named "config" where the folder should be
        bool saveAs;          // else New
        std::vector<std::string> boxes;
        const char* selected;
        const char* written;  // the scheme file holding the list, or ""
    } rows[] = {
        {"New", false, false, {"Create new image scheme...: Enter scheme name below:"}, "Mine", "Mine"},
        {"Save as", false, true, {"Save current image scheme as...: Enter scheme name below:"}, "Mine", "Mine"},
        {"New where the folder cannot be made", true, false,
         {"Enter scheme name below:", "Error: The scheme \"Mine\" could not be saved to\n"}, "", ""},
        {"Save as where the folder cannot be made", true, true,
         {"Enter scheme name below:", "Error: The scheme \"Mine\" could not be saved to\n"}, "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        ImagesWindow w;
        testsupport::RemoveTree(w.Install().Config());
        if (r.fileInThePlace) {
            ASSERT_TRUE(w.Install().Write("config", "a file"));
        }
        TMainForm* form = w.Open();
        form->Page<TImagesPage>()->AddImageFiles({w.Image("red.bmp"), w.Image("green.jpg")});
        form->Files.ImageSetTouched = true;
        testsupport::DialogAnswerer answerer({DialogAnswer::Typing("Mine", "OK"), "OK"});
        (r.saveAs ? form->Page<TImagesPage>()->ImgSchemeSaveBtn : form->Page<TImagesPage>()->ImgSchemeNewBtn)->Click();
        w.Window().Pump(30);
        const auto boxes = Boxes(answerer);
        EXPECT_TRUE(Holds(boxes, r.boxes)) << Joined(boxes);
        if (r.fileInThePlace) {
            EXPECT_NE(std::string::npos, boxes.back().find(w.SchemeFile("Mine"))) << boxes.back();
            EXPECT_NE(std::string::npos, boxes.back().find("could not be made")) << boxes.back();
            EXPECT_EQ("a file", w.Install().Read("config"));
        }
        EXPECT_EQ(r.selected, form->Page<TImagesPage>()->ImgSchemeCB->Text());
        EXPECT_EQ(w.Images({"red.bmp", "green.jpg"}), w.ListFiles());
        if (*r.written) {
            EXPECT_EQ(w.Images({"red.bmp", "green.jpg"}), w.SchemeOf(r.written));
        }
    }
    {
        SCOPED_TRACE("a user's switch after the folder went");
        ImagesWindow w({{"P", kP}, {"N", kN}}, "P");
        TMainForm* form = w.Open();
        testsupport::RemoveTree(w.Install().Config());
        form->Page<TImagesPage>()->AddImageFiles({w.Image("blue.bmp")});
        form->Files.ImageSetTouched = true;
        testsupport::DialogAnswerer answerer({"OK"});
        w.ChooseScheme("N");
        w.Window().Pump(30);
        // P is written; N, gone with the folder, cannot load.
        EXPECT_EQ(w.Images({"red.bmp", "green.jpg", "blue.bmp"}), w.SchemeOf("P"));
        const auto boxes = Boxes(answerer);
        EXPECT_TRUE(Holds(boxes, {"Error: The scheme \"N\" could not be loaded from\n" + w.SchemeFile("N")}))
            << Joined(boxes);
    }
}
