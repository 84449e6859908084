// Listing the files of one extension.
#include "Filelist.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <vector>

#include "ScratchDir.h"

TEST(FileList, OnlyRegularFilesOfTheirOwnExtension) {
    testsupport::ScratchDir dir;
    // "c.imsx" matches "*.ims" by its short name (C~...~.IMS) under Wine.
    for (const char* name : {"a.ims", "B.IMS", "x.y.ims", "c.imsx", "g.ims~", "d.ims.bak", "e.txt", "ims"})
        dir.Write(name, "x");
    ASSERT_TRUE(CreateDirectoryA(dir.File("folder.ims").c_str(), nullptr));
    std::vector<std::string> names;
    // Names come back without the extension: case is ignored ("B.IMS" gives "B"), only the last
    // extension counts ("x.y.ims" gives "x.y"), and folders and longer extensions are skipped.
    ForEachFileWithExt(dir.Path(), ".ims", [&](const std::string& n) { names.push_back(n); });
    // Sorting by byte puts "B" before "a".
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"B", "a", "x.y"}), names);

    names.clear();
    // A folder that does not exist gives no names.
    ForEachFileWithExt(dir.File("missing\\"), ".ims", [&](const std::string& n) { names.push_back(n); });
    EXPECT_TRUE(names.empty());
}
