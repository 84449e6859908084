#pragma once
// The seed files of the fuzz harness: small files of every form the readers know,
// made here (with the libraries' own encoders and GDI's metafile recorders), and
// the suite's default data.
#include <string>
#include <vector>

namespace fuzz {

struct Seed {
    std::string name;
    std::string bytes;
};

// dataFolder: the suite's data folder (with its trailing backslash), or "" for none.
std::vector<Seed> JpegSeeds(const std::string& dataFolder);
std::vector<Seed> BmpSeeds(const std::string& dataFolder);
std::vector<Seed> PcxSeeds(const std::string& dataFolder);
std::vector<Seed> GifSeeds(const std::string& dataFolder);
std::vector<Seed> EmfSeeds(const std::string& dataFolder);
std::vector<Seed> WmfSeeds(const std::string& dataFolder);

// Every file of the folder whose name ends in the extension (any case), as seeds.
std::vector<Seed> FolderSeeds(const std::string& folder, const std::string& extension);

}  // namespace fuzz
