// The scheme box and its actions, driven through the Images page: a user's switch
// saves the list it leaves, a program change does not; New, Save as and Delete with
// their questions; files that cannot be written or read; names that are refused;
// Reset to default of the image and the proverb options, which loads as the program.
#include "Schemecontroller.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

#include "DialogWatch.h"
#include "Folderstate.h"
#include "Imagespagefixture.h"
#include "Pagetests.h"
#include "Processes.h"
#include "Proverboptions.h"
#include "Proverbset.h"
#include "ScratchDir.h"
#include "Imageoptionspage.h"
#include "Imagespage.h"
#include "Proverboptionspage.h"
#include "Proverbspage.h"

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

namespace {

// Reset to default of the image options and of the proverb options: what differs
// between the two tabs. Entries are named alike on both: an image scheme's entry is
// the picture in images\, a proverb scheme's the proverb's text (origin "o").
enum class ResetTab { Images, Proverbs, ProverbsListNotMade };

const char kBroken[] = "(does not load)";

struct ResetKind {
    bool images;
    std::string Folder() const { return images ? "config\\" : "proverbs\\"; }
    std::string Ext() const { return images ? ".ims" : ".pbs"; }
    std::string OptionsFile() const { return std::string("config\\") + (images ? "ImgOpts.xml" : "PvbOpts.xml"); }
    std::string SchemeFile(const std::string& name) const { return Folder() + name + Ext(); }

    // A scheme file as a hand edit leaves it, without the writer's line breaks, so
    // that any rewrite shows in its bytes.
    void WriteScheme(const ImagesWindow& w, const std::string& name, const std::vector<std::string>& entries) const {
        std::string bytes;
        if (entries == std::vector<std::string>{kBroken}) {
            bytes = images ? "<ImageSet Version=\"2\"></ImageSet>" : "<ProverbSet Version=\"2\"></ProverbSet>";
        } else {
            CImageSet imageSet;
            CProverbSet proverbSet;
            for (const std::string& e : entries) {
                imageSet.Add(CImageRec("images\\" + e));
                CProverbRec proverb;
                proverb.Text = e;
                proverb.Origin = "o";
                proverbSet.Add(proverb);
            }
            const std::string printed = images ? imageSet.SaveToXMLString() : proverbSet.SaveToXMLString();
            bool indent = false;  // the line breaks and the blanks after them go
            for (const char c : printed) {
                if (c == '\r' || c == '\n') {
                    indent = true;
                } else if (!indent || c != ' ') {
                    indent = false;
                    bytes += c;
                }
            }
        }
        ASSERT_TRUE(w.Install().Write(SchemeFile(name), bytes));
    }
    void WriteOptions(const ImagesWindow& w, const std::string& scheme) const {
        CImageOptions imageOptions;
        CProverbOptions proverbOptions;
        imageOptions.SchemeName = proverbOptions.SchemeName = scheme;
        ASSERT_TRUE(images ? imageOptions.SaveToXMLFile(w.Install().File(OptionsFile()))
                           : proverbOptions.SaveToXMLFile(w.Install().File(OptionsFile())));
    }
    // The defaults as the options file holds them, naming the scheme.
    std::string DefaultOptions(const std::string& scheme) const {
        CImageOptions imageOptions;
        CProverbOptions proverbOptions;
        imageOptions.SchemeName = proverbOptions.SchemeName = scheme;
        imageOptions.GlassPaneName = "(None)";  // the default pane is not in glasspanes\ here
        return images ? imageOptions.SaveToXMLString() : proverbOptions.SaveToXMLString();
    }
    std::string SavedOptions(const ImagesWindow& w) const {
        CImageOptions imageOptions;
        CProverbOptions proverbOptions;
        const std::string file = w.Install().File(OptionsFile());
        if (images) return imageOptions.LoadFromXMLFile(file) ? imageOptions.SaveToXMLString() : kBroken;
        return proverbOptions.LoadFromXMLFile(file) ? proverbOptions.SaveToXMLString() : kBroken;
    }

    // The entries as the list holds them.
    std::vector<std::string> Listed(const ImagesWindow& w, const std::vector<std::string>& entries) const {
        return images ? w.Images(entries) : entries;
    }
    std::vector<std::string> List(TMainForm* f) const {
        classlib::TListView* view = images ? f->Page<TImagesPage>()->ImgListView : f->Page<TProverbsPage>()->PvbListView;
        std::vector<std::string> out;
        for (int i = 0; i < view->Items().Count(); ++i) {
            const void* data = view->Items()[i]->Data();
            out.push_back(images ? static_cast<const CImageRec*>(data)->ImageFileName
                                 : static_cast<const CProverbRec*>(data)->Text);
        }
        return out;
    }
    // What a scheme file holds, as the list would.
    std::vector<std::string> Saved(const ImagesWindow& w, const std::string& name) const {
        const std::string file = w.Install().File(SchemeFile(name));
        std::vector<std::string> out;
        if (images) {
            CImageSet set;
            if (!set.LoadFromXMLFile(file)) return {kBroken};
            for (int i = 0; i < set.Count(); ++i) out.push_back(set.ItemAt(i)->ImageFileName);
        } else {
            CProverbSet set;
            if (!set.LoadFromXMLFile(file)) return {kBroken};
            for (int i = 0; i < set.Count(); ++i) out.push_back(set.ItemAt(i)->Text);
        }
        return out;
    }
    classlib::TComboBox* Box(TMainForm* f) const {
        return images ? f->Page<TImagesPage>()->ImgSchemeCB : f->Page<TProverbsPage>()->PvbSchemeCB;
    }
    bool Touched(TMainForm* f) const { return images ? f->Files.ImageSetTouched : f->Files.ProverbSetTouched; }
    // An edit of the list as the user makes it: a picture or a proverb added.
    void Edit(TMainForm* f, const ImagesWindow& w) const {
        if (images) {
            f->Page<TImagesPage>()->AddUserImageFiles({w.Image("blue.bmp")});
            return;
        }
        f->Page<TProverbsPage>()->PvbTextMemo->SetText("blue.bmp");
        f->Page<TProverbsPage>()->PvbOriginMemo->SetText("o");
        f->Page<TProverbsPage>()->PvbAddBtn->Click();
    }
    classlib::TButton* ResetButton(TMainForm* f) const {
        return images ? static_cast<classlib::TButton*>(f->Page<TImageOptionsPage>()->ImgOptResetToDefaultBtn)
                      : static_cast<classlib::TButton*>(f->Page<TProverbOptionsPage>()->PvbOptResetToDefaultBtn);
    }
    std::string Question() const {
        return std::string("Are you sure to reset all ") + (images ? "image" : "proverb") + " options to default?";
    }
    // The scheme files of the kind (their backups too) but one.
    testsupport::FolderState SchemeFiles(const testsupport::FolderState& all, const std::string& but) const {
        testsupport::FolderState out;
        for (const auto& file : all)
            if (file.first.rfind(Folder(), 0) == 0 && file.first.find(Ext()) != std::string::npos && file.first != but)
                out.insert(file);
        return out;
    }
};

struct ResetRow {
    const char* what;
    std::map<std::string, std::vector<std::string>> schemes;  // entries, or kBroken
    const char* shown;  // the options' scheme ("": no options file)
    const char* after;  // the box after the reset
    std::vector<std::string> list;
    const char* box;  // a box after the question, in part ("": none)
};

// One reset: the window opened on the row's files, the list edited or not, Reset to
// default answered Yes, then Cancel or Save & Exit.
void ResetAndClose(ResetTab tab, const ResetRow& r, bool edited, bool save) {
    const ResetKind kind{tab == ResetTab::Images};
    ImagesWindow w;
    for (const auto& s : r.schemes) kind.WriteScheme(w, s.first, s.second);
    if (*r.shown) kind.WriteOptions(w, r.shown);
    const testsupport::FolderState before = w.Window().State();
    TMainForm* f = w.Open();
    const int page = kind.images ? 0 : 1;
    if (tab == ResetTab::ProverbsListNotMade) {
        f->ProverbsPageControl->SetActivePageIndex(1);  // the tab the page opens on
        w.Window().TurnTo(page);
        ASSERT_FALSE(f->Page<TProverbsPage>()->Made());
    } else {
        w.Window().TurnTo(page, 0);
        ASSERT_EQ(r.shown, kind.Box(f)->Text());
        if (edited) {
            kind.Edit(f, w);
            ASSERT_TRUE(kind.Touched(f));
        }
        w.Window().TurnTo(page, 1);
    }
    {
        testsupport::DialogAnswerer answerer({"Yes", "OK"});
        kind.ResetButton(f)->Click();
        w.Window().Pump(30);
        std::vector<std::string> wanted{kind.Question()};
        if (*r.box) wanted.push_back(r.box);
        EXPECT_TRUE(Holds(Boxes(answerer), wanted)) << Joined(Boxes(answerer));
        EXPECT_FALSE(kind.Touched(f));
        if (tab == ResetTab::ProverbsListNotMade && save) {
            EXPECT_FALSE(f->Page<TProverbsPage>()->Made());  // saved from the copies alone
        } else {
            // What the first tab shows (made now when it was not), with no box again.
            w.Window().TurnTo(page, 0);
            EXPECT_EQ(r.after, kind.Box(f)->Text());
            EXPECT_EQ(kind.Listed(w, r.list), kind.List(f));
        }
        EXPECT_EQ(wanted.size(), answerer.Count());
    }
    if (!save) {
        f->CancelBtn->Click();
        ASSERT_TRUE(w.Window().Ended());
        EXPECT_EQ("", testsupport::DescribeChanges(before, w.Window().State()));
        return;
    }
    f->SaveAndExitBtn->Click();
    ASSERT_TRUE(w.Window().Ended());
    const std::string stored = *r.after ? r.after : "(NoName)";
    EXPECT_EQ(kind.DefaultOptions(stored), kind.SavedOptions(w));
    // Every other scheme file as before; the one shown holds its list, or, when it did
    // not load, stays as it was.
    const std::string shownFile = kind.SchemeFile(stored);
    const testsupport::FolderState now = w.Window().State();
    EXPECT_EQ("", testsupport::DescribeChanges(kind.SchemeFiles(before, shownFile), kind.SchemeFiles(now, shownFile)));
    const auto scheme = r.schemes.find(stored);
    if (scheme != r.schemes.end() && scheme->second == std::vector<std::string>{kBroken}) {
        EXPECT_EQ(before.at(shownFile), now.at(shownFile));
    } else {
        EXPECT_EQ(kind.Listed(w, r.list), kind.Saved(w, stored));
    }
}

}  // namespace

// Reset to default on the image options' or the proverb options' tab loads the scheme
// "Default" (the first scheme without it) as the program's change: the list shows
// that scheme as its file holds it, the list's unsaved edits go, and nothing is
// written: after Cancel every file is as before. A later Save & Exit writes the
// default options naming the scheme shown and that scheme's list, and no other
// scheme file; a "Default" that does not load gives its box and an empty list, and
// is kept as it is. The Proverbs tab may not be made yet when the options tab resets.
TEST(SchemeControllerTest, ResetToDefaultWritesNothing) {
    const std::map<std::string, std::vector<std::string>> both = {{"Default", {"green.jpg"}}, {"Beta", {"red.bmp"}}};
    const ResetRow rows[] = {
        {"Beta shown", both, "Beta", "Default", {"green.jpg"}, ""},
        {"Default shown", both, "Default", "Default", {"green.jpg"}, ""},
        {"no Default: the first scheme, as its file holds it", {{"Beta", {"red.bmp"}}}, "Beta", "Beta", {"red.bmp"},
         ""},
        {"Default does not load", {{"Default", {kBroken}}, {"Beta", {"red.bmp"}}}, "Beta", "Default", {},
         "Error: The scheme \"Default\" could not be loaded from\n"},
        {"no scheme at all", {}, "", "", {}, ""},
    };
    const std::pair<ResetTab, const char*> tabs[] = {
        {ResetTab::Images, "image options"},
        {ResetTab::Proverbs, "proverb options"},
        {ResetTab::ProverbsListNotMade, "proverb options, the Proverbs tab not made"},
    };
    for (const auto& tab : tabs)
        for (const ResetRow& r : rows)
            for (const bool edited : {false, true})
                for (const bool save : {false, true}) {
                    if (edited && tab.first == ResetTab::ProverbsListNotMade) continue;  // no list to edit
                    SCOPED_TRACE(std::string(tab.second) + ", " + r.what + (edited ? ", list edited" : "") +
                                 (save ? ", then Save & Exit" : ", then Cancel"));
                    ResetAndClose(tab.first, r, edited, save);
                }
}
