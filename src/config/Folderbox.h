#pragma once
// TFolderBox: the names a drop-down list of one kind of file in a folder (schemes,
// glass panes, sounds) holds, as the window's fill (TMainForm::FillComboWithFiles)
// gives them: "(None)" first when asked, then the folder's files in its order. The
// names listed to find what a fill would select are kept for the next fill, which
// uses them up: so a page brought to what it would store without its controls, at
// the window's opening, shows the names that opening saw when it is made later.
#include <string>
#include <vector>

class IPageHost;

namespace classlib {
class TComboBox;
}  // namespace classlib

class TFolderBox {
public:
    TFolderBox(std::string folder, std::string ext, bool addNone, bool withFolders = false);

    const std::string& Folder() const { return folder_; }
    const std::string& Ext() const { return ext_; }
    // Lists the folder now and keeps the names for the next fill.
    void List();
    // The entry a fill would select for name: the first equal to it in any letter
    // case, else the first; "" for a box that would be empty. Lists the folder unless
    // a listing is kept.
    std::string Selects(const std::string& name);
    // Fills the combo selecting name, its change run once with no sender: with the
    // names kept, which this uses up, else from the folder now.
    void Fill(IPageHost& host, classlib::TComboBox* combo, const std::string& name);

private:
    std::string folder_, ext_;
    bool addNone_, withFolders_;
    std::vector<std::string> names_;
    bool kept_ = false;
};
