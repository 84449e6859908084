#pragma once
// The default image and proverb schemes of a fresh install, written by the suite's
// own scheme classes so that they have exactly the file form the programs write.
#include <string>
#include <vector>

namespace mkdata {

// The images, each relative to the install folder ("images\\...").
bool WriteImageScheme(const std::vector<std::string>& images, const std::string& path, std::string& error);
// The default proverbs: well-known sayings, each with where it comes from.
bool WriteProverbScheme(const std::string& path, std::string& error);
int DefaultProverbCount();

}  // namespace mkdata
