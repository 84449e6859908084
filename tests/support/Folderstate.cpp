/*
 * Walks a folder tree recursively into an ordered map from relative path to file bytes, then
 * compares two such snapshots path by path.
 */
#include "Folderstate.h"

#include <windows.h>

#include "Files.h"

namespace testsupport {

namespace {
// Recursion is depth first, and relative is either empty or ends in a backslash, so keys come out
// as "sub\file"; a folder that cannot be listed adds nothing below it.
void ReadInto(const std::string& root, const std::string& relative, FolderState& state) {
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((root + relative + "*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = fd.cFileName;
        if (name == "." || name == "..") continue;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // operator[] inserts the folder's key with empty bytes, so an empty folder still
            // shows.
            state[relative + name + "\\"];
            ReadInto(root, relative + name + "\\", state);
        } else {
            try {
                state[relative + name] = classlib::ReadFileBytes(root + relative + name);
            } catch (...) {
                // An unreadable file still gets an entry, so it is not reported as removed.
                state[relative + name] = "(unreadable)";
            }
        }
    } while (FindNextFileA(h, &fd));
    FindClose(h);
}
}  // namespace

FolderState ReadFolderState(const std::string& folder) {
    FolderState state;
    ReadInto(classlib::IncludeTrailingBackslash(folder), "", state);
    return state;
}

// Both maps are ordered, so removed and changed lines come sorted by path, followed by the added
// ones.
std::string DescribeChanges(const FolderState& before, const FolderState& after) {
    std::string changes;
    for (const auto& entry : before) {
        auto it = after.find(entry.first);
        if (it == after.end())
            changes += "removed: " + entry.first + "\n";
        else if (it->second != entry.second)
            changes += "changed: " + entry.first + "\n";
    }
    for (const auto& entry : after)
        if (!before.count(entry.first)) changes += "added: " + entry.first + "\n";
    return changes;
}

}  // namespace testsupport
