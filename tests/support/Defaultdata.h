#pragma once
// The suite's default data (the install folder's config\, proverbs\, images\,
// glasspanes\ and sound\ as shipped), for tests that need a real install folder.
#include <string>

namespace testsupport {

// The folder holding the shipped data, ending in a backslash.
std::string DefaultDataFolder();

// Copies the shipped data folders into the given install folder (which must
// exist); true when every file was copied.
bool InstallDefaultData(const std::string& installFolder);

// Copies a folder and everything below it; the target is created.
bool CopyTree(const std::string& from, const std::string& to);

}  // namespace testsupport
