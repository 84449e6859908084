#pragma once
// Temporary folders for tests: a fresh install folder with the suite's data folders,
// removed with everything in it when the fixture goes.
#include <string>

#include "ScratchDir.h"

namespace testsupport {

class TempInstallFolder {
public:
    TempInstallFolder();  // with config\, proverbs\, images\, glasspanes\ and sound\ inside
    TempInstallFolder(const TempInstallFolder&) = delete;
    TempInstallFolder& operator=(const TempInstallFolder&) = delete;

    const std::string& Path() const { return path_; }  // ends in a backslash
    std::string Config() const { return path_ + "config\\"; }
    std::string Proverbs() const { return path_ + "proverbs\\"; }
    std::string Images() const { return path_ + "images\\"; }
    std::string GlassPanes() const { return path_ + "glasspanes\\"; }
    std::string Sound() const { return path_ + "sound\\"; }
    std::string File(const std::string& relative) const { return path_ + relative; }

    // Writes bytes to a file below the folder, making its folders; false on failure.
    bool Write(const std::string& relative, const std::string& bytes) const;
    // The file's bytes; "" when it cannot be read.
    std::string Read(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    // Copies a program built beside the test program (zelvocfg.exe, say) into the
    // folder, which thus becomes its install folder; its new path ("" on failure).
    std::string CopyProgram(const std::string& fileName) const;

private:
    ScratchDir dir_;
    const std::string& path_ = dir_.Path();
};

}  // namespace testsupport
