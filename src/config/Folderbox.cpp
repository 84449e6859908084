/*
 * Lists a folder's files of one extension for a drop-down box and works out which entry a fill
 * would select. A listing made this way is kept and handed once to the host's fill, so the fill
 * shows the same names the selection was chosen from.
 */
#include "Folderbox.h"

#include <utility>

#include "Filelist.h"
#include "Pagehost.h"
#include "Strings.h"

TFolderBox::TFolderBox(std::string folder, std::string ext, bool addNone, bool withFolders)
    : folder_(std::move(folder)), ext_(std::move(ext)), addNone_(addNone), withFolders_(withFolders) {}

void TFolderBox::List() {
    names_.clear();
    ForEachFileWithExt(
        folder_, ext_, [this](const std::string& file) { names_.push_back(file); }, withFolders_);
    kept_ = true;
}

std::string TFolderBox::Selects(const std::string& name) {
    static const std::string none = "(None)";
    if (!kept_) List();
    // With addNone, "(None)" comes before the search, and a name found nowhere also falls back to
    // it. Without addNone, a missing name falls back to the first listed: "x" in a folder of a and
    // b gives "a".
    if (addNone_ && classlib::AnsiSameText(name, none)) return none;
    if (!name.empty())
        for (const std::string& listed : names_)
            if (classlib::AnsiSameText(listed, name)) return listed;
    if (addNone_) return none;
    return names_.empty() ? std::string() : names_.front();
}

void TFolderBox::Fill(IPageHost& host, classlib::TComboBox* combo, const std::string& name) {
    // Its own copy: the fill lets messages through, and one may list the folder again.
    const std::vector<std::string> names = std::exchange(names_, {});
    // Clearing kept_ means the next Selects lists the folder again instead of reading a listing
    // already given away.
    const bool kept = std::exchange(kept_, false);
    host.FillComboWithFiles(combo, ext_, name, addNone_, folder_, withFolders_, kept ? &names : nullptr);
}
