#pragma once
// The files of one extension in a folder, as the scheme, glass-pane and sound boxes
// list them.
#include <functional>
#include <string>

// Calls found with each regular file of the folder (ending in "\") whose own
// extension is ext (".ims"; any letter case), named without that extension, in the
// order the file system gives them. A pattern "*.ims" also finds "c.imsx" by its
// short name, "g.ims~" and folders named "x.ims": those are left out, but for the
// folders when withFolders is set.
void ForEachFileWithExt(const std::string& folder, const std::string& ext,
                        const std::function<void(const std::string& name)>& found, bool withFolders = false);
