// The files a long list of image names stands for are the ones each name's own
// look finds, in the list's order, whether the looks run on one thread or several.
#include "Existingfiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Changeschedule.h"
#include "ScratchDir.h"

namespace {

// The current folder for a scope, against which relative names resolve.
class ScopedCurrentDir {
public:
    explicit ScopedCurrentDir(const std::string& dir) {
        char before[MAX_PATH * 2] = "";
        GetCurrentDirectoryA(sizeof before, before);
        before_ = before;
        SetCurrentDirectoryA(dir.c_str());
    }
    ~ScopedCurrentDir() { SetCurrentDirectoryA(before_.c_str()); }

private:
    std::string before_;
};

}  // namespace

TEST(ExistingFiles, EachNameFindsWhatItsOwnLookFinds) {
    testsupport::ScratchDir install, current;
    install.Write("inst.bmp", "picture");
    current.Write("here.bmp", "picture");
    current.Write("both.bmp", "picture");
    install.Write("both.bmp", "picture");
    ASSERT_TRUE(CreateDirectoryA(install.File("folder.bmp").c_str(), nullptr));
    const ScopedCurrentDir inCurrent(current.Path());
    const struct {
        const char* what;
        std::string name;
        std::string found;
    } cases[] = {
        {"a full name", install.File("inst.bmp"), install.File("inst.bmp")},
        {"in the current folder", "here.bmp", "here.bmp"},
        {"in the install folder", "inst.bmp", install.File("inst.bmp")},
        {"in both: the current folder's", "both.bmp", "both.bmp"},
        {"letter case", "HERE.BMP", "HERE.BMP"},
        {"missing", "gone.bmp", ""},
        {"a folder in its place", "folder.bmp", ""},
        {"a full name missing", install.File("gone.bmp"), ""},
        {"no name", "", ""},
    };
    const int kinds = static_cast<int>(sizeof cases / sizeof *cases);
    // One of each alone, then long lists that several threads share, in runs of
    // one kind and mixed.
    for (int count : {1, kinds, 3000, 20000}) {
        std::vector<int> kindAt;
        for (int i = 0; i < count; ++i) kindAt.push_back(count == 1 ? 0 : count == 3000 ? (i / 700) % kinds : i % kinds);
        const auto names = [&](int i) -> const std::string& { return cases[kindAt[static_cast<size_t>(i)]].name; };
        const std::vector<std::string> found = FindExistingFiles(count, names, install.Path());
        ASSERT_EQ(static_cast<size_t>(count), found.size());
        for (int i = 0; i < count; ++i) {
            const auto& c = cases[kindAt[static_cast<size_t>(i)]];
            ASSERT_EQ(c.found, found[static_cast<size_t>(i)]) << c.what << " at " << i << " of " << count;
            std::string single;
            EXPECT_EQ(!c.found.empty(), FindExistingOrInInstallFolder(c.name, install.Path(), single)) << c.what;
        }
    }
    EXPECT_TRUE(FindExistingFiles(0, [&](int) -> const std::string& { return cases[0].name; }, install.Path()).empty());
}

TEST(ExistingFiles, AFailedLookComesBackToTheCaller) {
    const std::string name = "x.bmp";
    for (int count : {10, 5000}) {
        const auto throwing = [&](int i) -> const std::string& {
            if (i == count - 3) throw std::runtime_error("no name");
            return name;
        };
        EXPECT_THROW(FindExistingFiles(count, throwing, "C:\\"), std::runtime_error) << count;
    }
}
