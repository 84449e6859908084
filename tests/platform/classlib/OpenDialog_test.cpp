// The file dialog: the names it hands back, the files typed into the real dialog in
// their order, the current folder kept, Cancel.
#include "OpenDialog.h"

#include <gtest/gtest.h>

#include "DialogWatch.h"
#include "Files.h"
#include "ScratchDir.h"
#include "Seams.h"

using namespace classlib;

// The buffer holds either one full path followed by two NULs, or a folder, then each name, each
// ended by a NUL, then a closing NUL. Each name is joined to the folder with a backslash only
// where the folder lacks one, so "C:\" and "a.gif" give "C:\a.gif". A buffer of only NULs gives no
// names.
TEST(OpenDialogTest, NamesOfOneOrSeveralFiles) {
    // The lengths are given to std::string explicitly because the literals hold NULs, which would
    // otherwise end each string at the first one.
    const struct {
        std::string buffer;
        std::vector<std::string> files;
    } rows[] = {
        {std::string("C:\\pics\\a.jpg\0\0", 15), {"C:\\pics\\a.jpg"}},
        {std::string("C:\\pics\0two.jpg\0one.bmp\0\0", 25), {"C:\\pics\\two.jpg", "C:\\pics\\one.bmp"}},
        {std::string("C:\\\0a.gif\0b.gif\0\0", 17), {"C:\\a.gif", "C:\\b.gif"}},
        {std::string("\0\0", 2), {}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.files, TOpenDialog::ParseFileNames(r.buffer.data(), r.buffer.size())) << r.buffer.size();
}

// Each row answers the real dialog once, by typing into it and pressing a button, or by pressing
// Cancel. Quoted names come back in the order typed, not sorted, and FileName is the first of
// them.
TEST(OpenDialogTest, ChosenFilesInTypedOrderAndTheFolderKept) {
    testsupport::ScopedApplication app;
    testsupport::ScratchDir dir;
    for (const char* name : {"one.bmp", "two.jpg"}) dir.Write(name, "x");
    const std::string before = GetCurrentDir();
    const struct {
        testsupport::DialogAnswer answer;
        TOpenOptions options;
        bool chosen;
        std::vector<std::string> files;
    } rows[] = {
        {testsupport::DialogAnswer::Typing("\"two.jpg\" \"one.bmp\"", "Open"),
         ofAllowMultiSelect | ofNoChangeDir | ofHideReadOnly, true, {dir.File("two.jpg"), dir.File("one.bmp")}},
        {testsupport::DialogAnswer::Typing("one.bmp", "Open"), ofAllowMultiSelect | ofNoChangeDir, true,
         {dir.File("one.bmp")}},
        {testsupport::DialogAnswer::Typing("two.jpg", "Open"), ofNoChangeDir, true, {dir.File("two.jpg")}},
        {"Cancel", ofAllowMultiSelect | ofNoChangeDir, false, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.answer.Text + " " + r.answer.Button);
        TOpenDialog dialog(nullptr);
        dialog.Filter = "JPEGs (*.jpg)|*.jpg|All (*.*)|*.*";
        dialog.FilterIndex = 2;
        dialog.InitialDir = dir.Path();
        dialog.Options = r.options;
        testsupport::DialogAnswerer answerer({r.answer});
        EXPECT_EQ(r.chosen, dialog.Execute());
        EXPECT_EQ(1u, answerer.Count());
        if (r.chosen) {
            EXPECT_EQ(r.files, dialog.Files());
            EXPECT_EQ(r.files.front(), dialog.FileName);
        }
        // Every row sets ofNoChangeDir, so the process's current folder must be the same after
        // each Execute as it was before the first.
        EXPECT_EQ(before, GetCurrentDir());
    }
}

// More names than the room for them: refused as a whole, never a cut list.
TEST(OpenDialogTest, ASelectionTooLargeIsRefused) {
    testsupport::ScopedApplication app;
    testsupport::ScratchDir dir;
    std::string typed;
    // Each quoted name is over thirty characters, and the loop runs until the text is at least
    // twice kNameBufferSize, so the selected names cannot fit the dialog's name buffer. Adding the
    // running size to 100000 keeps every name distinct.
    while (typed.size() < 2 * TOpenDialog::kNameBufferSize)
        typed += "\"a picture with a long name " + std::to_string(100000 + typed.size()) + ".jpg\" ";
    TOpenDialog dialog(nullptr);
    dialog.InitialDir = dir.Path();
    dialog.Options = ofAllowMultiSelect | ofNoChangeDir | ofHideReadOnly;
    testsupport::DialogAnswerer answerer({testsupport::DialogAnswer::Typing(typed, "Open")});
    EXPECT_THROW(dialog.Execute(), EOpenDialogError);
    // After the refusal, Files is empty rather than holding the names that did fit.
    EXPECT_TRUE(dialog.Files().empty());
    EXPECT_EQ(1u, answerer.Count());
}
