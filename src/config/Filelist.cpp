/*
 * Lists a folder's files of one extension through the directory enumeration, drops what the
 * wildcard lets through by mistake, and hands each name to the caller without its extension.
 */
#include "Filelist.h"

#include <windows.h>

#include "Files.h"
#include "Stagelog.h"
#include "Strings.h"
#include "Xfiles.h"

void ForEachFileWithExt(const std::string& folder, const std::string& ext,
                        const std::function<void(const std::string& name)>& found, bool withFolders) {
    const classlib::TStage stage("ForEachFileWithExt", folder);
    EnumDirectoryFiles(folder, "*" + ext, 0, false, 0,
                       [&](const std::string& fileName, DWORD attributes, std::intptr_t, bool&) {
                           const std::string name = classlib::ExtractFileName(fileName);
                           // The "*.ims" pattern also matches short names and longer extensions,
                           // so the extension is checked again in full, in any letter case:
                           // "c.imsx" is dropped for ".ims", and a folder is kept only when
                           // withFolders is set.
                           if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !withFolders) return;
                           if (!classlib::AnsiSameText(classlib::ExtractFileExt(name), ext)) return;
                           found(classlib::ChangeFileExt(name, ""));
                       });
}
