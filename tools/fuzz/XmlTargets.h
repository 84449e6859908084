#pragma once
// Loader targets for the suite's XML files: one line in AllTargets() each, e.g.
//   XmlLoaderTarget<CImageSet>("image-scheme", XmlSeeds<CImageSet>({"config\\Default.ims"})),
// The input is written to a file and loaded with LoadFromXMLFile, as the programs
// load it; a refusal carries the object's error text. An accepted file is saved,
// the saved file loaded into a fresh object and saved again: both saved files must
// be the same, or the round trip is a finding.
#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Files.h"
#include "Targets.h"

namespace fuzz {

// A file of this worker's own in the temporary folder.
inline std::string ScratchFile(const std::string& name) {
    char folder[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + "zelvo-fuzz-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

inline bool WriteScratch(const std::string& file, const std::string& bytes) {
    HANDLE h = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD done = 0;
    const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) && done == bytes.size();
    CloseHandle(h);
    return ok;
}

// The saved form of an object, "" when it cannot be saved (with the reason in why).
template <class T>
std::string SavedForm(T& object, const std::string& file, std::string& why) {
    if (!object.SaveToXMLFile(file)) {
        why = "save failed: " + object.ErrMsg.Text;
        return std::string();
    }
    try {
        return classlib::ReadFileBytes(file);
    } catch (const std::exception& e) {
        why = e.what();
        return std::string();
    }
}

// Seeds: the class's defaults as saved, an object that fill changed from its
// defaults as saved (when given), and the data folder's files given by their paths
// below it.
template <class T>
std::function<std::vector<Seed>(const std::string&)> XmlSeeds(std::vector<std::string> dataFiles = {},
                                                                std::function<void(T&)> fill = nullptr) {
    return [dataFiles, fill](const std::string& dataFolder) {
        std::vector<Seed> seeds;
        T defaults;
        std::string why;
        const std::string saved = SavedForm(defaults, ScratchFile("seed.xml"), why);
        if (!saved.empty()) seeds.push_back({"defaults", saved});
        if (fill) {
            T filled;
            fill(filled);
            const std::string made = SavedForm(filled, ScratchFile("seed.xml"), why);
            if (!made.empty()) seeds.push_back({"changed", made});
        }
        for (const std::string& f : dataFiles)
            if (!dataFolder.empty() && classlib::FileExists(dataFolder + f))
                seeds.push_back({f, classlib::ReadFileBytes(dataFolder + f)});
        return seeds;
    };
}

template <class T>
Target XmlLoaderTarget(const std::string& name, std::function<std::vector<Seed>(const std::string&)> seeds) {
    Target t;
    t.name = name;
    t.form = InputForm::Xml;
    t.seeds = std::move(seeds);
    const std::string input = ScratchFile(name + ".xml"), again = ScratchFile(name + "-again.xml");
    t.run = [input](const std::string& bytes, long long) {
        Outcome outcome;
        T object;
        if (!WriteScratch(input, bytes)) {
            outcome.kind = Outcome::Refused;
            outcome.text = "the input could not be written";
        } else if (!object.LoadFromXMLFile(input)) {
            outcome.kind = Outcome::Refused;
            outcome.text = object.ErrMsg.Text;
        }
        return outcome;
    };
    t.roundTrip = [input, again](const std::string&) -> std::string {
        T first, second;
        if (!first.LoadFromXMLFile(input)) return "the input no longer loads: " + first.ErrMsg.Text;
        std::string why;
        const std::string saved = SavedForm(first, again, why);
        if (!why.empty()) return why;
        if (!second.LoadFromXMLFile(again)) return "the saved file does not load: " + second.ErrMsg.Text;
        const std::string savedAgain = SavedForm(second, again, why);
        if (!why.empty()) return why;
        return saved == savedAgain ? std::string() : "saved again, the file differs";
    };
    return t;
}

}  // namespace fuzz
