#pragma once
// TOpenDialog: the system's dialog for choosing files to open (GetOpenFileNameA,
// explorer style). The filter is written "Description|Pattern|Description|Pattern";
// after Execute, FileName is the first file chosen and Files every file chosen, with
// its folder, in the order the dialog gives them.
#include <string>
#include <vector>

#include "Component.h"
#include "Exceptions.h"

namespace classlib {

// The dialog failed (not a cancel): too many files chosen for the names to be
// passed on, or the system refused it; the message tells which.
class EOpenDialogError : public Exception {
public:
    using Exception::Exception;
};

enum TOpenOption : unsigned {
    ofHideReadOnly = 1,      // no read-only box
    ofAllowMultiSelect = 2,  // several files at once
    ofEnableSizing = 4,      // the dialog can be resized
    ofNoChangeDir = 8,       // the process's current folder stays as it was
    ofFileMustExist = 16,
    ofPathMustExist = 32,
};
using TOpenOptions = unsigned;  // TOpenOption flags

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}

    std::string Filter;
    int FilterIndex = 1;      // 1-based, as the dialog counts
    std::string InitialDir;
    std::string Title;        // "" for the system's
    std::string FileName;     // in: the name the dialog starts with; out: the first file chosen
    TOpenOptions Options = ofHideReadOnly | ofEnableSizing;
    // The names' room: a larger selection is refused (EOpenDialogError), never cut.
    static constexpr size_t kNameBufferSize = 64 * 1024;

    const std::vector<std::string>& Files() const { return files_; }

    // Shows the dialog modally (owned by the active window); true when files were
    // chosen, false on Cancel. Raises EOpenDialogError when the dialog fails.
    bool Execute();

    // The file names a multi-select dialog hands back: "folder\0name\0...\0\0"
    // gives the folder joined with each name, a single "path\0\0" that path.
    static std::vector<std::string> ParseFileNames(const char* buffer, size_t size);

private:
    std::vector<std::string> files_;
};

}  // namespace classlib
