#pragma once
// What a folder tree holds, file by file, to tell what a program run changed.
#include <map>
#include <string>

namespace testsupport {

// Relative path ("config\ImgOpts.xml") to bytes; folders are listed as "name\" with
// no bytes, so that a made or removed folder shows too.
using FolderState = std::map<std::string, std::string>;

FolderState ReadFolderState(const std::string& folder);
// "" when equal, else one line per path that was added, removed or changed.
std::string DescribeChanges(const FolderState& before, const FolderState& after);

}  // namespace testsupport
