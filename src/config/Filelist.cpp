#include "Filelist.h"

#include <windows.h>

#include "Files.h"
#include "Strings.h"

void ForEachFileWithExt(const std::string& folder, const std::string& ext,
                        const std::function<void(const std::string& name)>& found) {
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA((folder + "*" + ext).c_str(), &data);
    if (search == INVALID_HANDLE_VALUE) return;
    struct Closer {
        HANDLE h;
        ~Closer() { FindClose(h); }
    } closer{search};
    do {
        const std::string name = data.cFileName;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (!classlib::AnsiSameText(classlib::ExtractFileExt(name), ext)) continue;
        found(classlib::ChangeFileExt(name, ""));
    } while (FindNextFileA(search, &data));
}
