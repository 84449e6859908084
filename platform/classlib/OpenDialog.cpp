/*
 * Shows the system's open-file dialog and turns its result into FileName, Files and FilterIndex.
 * Execute turns the Filter text and the starting name into the buffers GetOpenFileNameA reads,
 * maps Options onto its flags, and turns any failure other than a cancel into EOpenDialogError. A
 * multi-select result goes through ParseFileNames. Files is cleared at the start of every Execute,
 * so a cancel or a failure leaves it empty.
 */
#include "OpenDialog.h"

#include <windows.h>
#include <commdlg.h>

#include <algorithm>

#include "Strings.h"

namespace classlib {

namespace {
// Shared by both ways a selection can overflow: the system reporting FNERR_BUFFERTOOSMALL, and a
// list that fills the buffer without its closing pair of NULs.
const char kTooManyFiles[] = "Too many files were chosen at once; please choose fewer files.";
}  // namespace

std::vector<std::string> TOpenDialog::ParseFileNames(const char* buffer, size_t size) {
    std::vector<std::string> parts;
    size_t at = 0;
    // Splits at each NUL until an empty name (the closing pair) or the buffer's end. Example:
    // "C:\dir\0a.txt\0b.txt\0\0" gives {C:\dir, a.txt, b.txt} and then {C:\dir\a.txt,
    // C:\dir\b.txt}; "C:\dir\a.txt\0\0" gives one part, returned as it is.
    while (at < size && buffer[at]) {
        const size_t end = std::find(buffer + at, buffer + size, '\0') - buffer;
        parts.emplace_back(buffer + at, end - at);
        at = end + 1;
    }
    if (parts.size() <= 1) return parts;
    std::string folder = parts.front();
    // A folder that already ends in a backslash, such as the drive root "C:\", gets none added.
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    std::vector<std::string> files;
    for (size_t i = 1; i < parts.size(); ++i) files.push_back(folder + parts[i]);
    return files;
}

bool TOpenDialog::Execute() {
    files_.clear();
    // "Description|Pattern|..." becomes the pairs of NUL-ended texts the dialog reads.
    std::string filter = Filter;
    std::replace(filter.begin(), filter.end(), '|', '\0');
    filter.append(2, '\0');
    // At least kNameBufferSize, and always two more than the starting name, so that its text is
    // followed by the NULs the dialog reads as its end.
    std::vector<char> names(std::max(kNameBufferSize, FileName.size() + 2), '\0');
    std::copy(FileName.begin(), FileName.end(), names.begin());

    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = GetActiveWindow();
    ofn.lpstrFilter = Filter.empty() ? nullptr : filter.c_str();
    // A negative index becomes 0 rather than wrapping to a huge DWORD.
    ofn.nFilterIndex = static_cast<DWORD>(std::max(FilterIndex, 0));
    ofn.lpstrFile = names.data();
    ofn.nMaxFile = static_cast<DWORD>(names.size());
    ofn.lpstrInitialDir = InitialDir.empty() ? nullptr : InitialDir.c_str();
    ofn.lpstrTitle = Title.empty() ? nullptr : Title.c_str();
    ofn.Flags = OFN_EXPLORER;
    if (Options & ofHideReadOnly) ofn.Flags |= OFN_HIDEREADONLY;
    if (Options & ofAllowMultiSelect) ofn.Flags |= OFN_ALLOWMULTISELECT;
    if (Options & ofEnableSizing) ofn.Flags |= OFN_ENABLESIZING;
    if (Options & ofNoChangeDir) ofn.Flags |= OFN_NOCHANGEDIR;
    if (Options & ofFileMustExist) ofn.Flags |= OFN_FILEMUSTEXIST;
    if (Options & ofPathMustExist) ofn.Flags |= OFN_PATHMUSTEXIST;

    if (!GetOpenFileNameA(&ofn)) {
        const DWORD error = CommDlgExtendedError();
        if (error == 0) return false;  // cancelled
        if (error == FNERR_BUFFERTOOSMALL)
            throw EOpenDialogError(kTooManyFiles);
        throw EOpenDialogError(Format("The file dialog could not be shown (error %lu).", static_cast<unsigned long>(error)));
    }
    // Wine cuts a selection that does not fit (the last name too) instead of failing:
    // the names then run to the buffer's end without their closing pair of NULs.
    const std::string end(2, '\0');
    if ((Options & ofAllowMultiSelect) && std::search(names.begin(), names.end(), end.begin(), end.end()) == names.end())
        throw EOpenDialogError(kTooManyFiles);
    FilterIndex = static_cast<int>(ofn.nFilterIndex);
    // Single-select: the path runs to the first NUL.
    files_ = (Options & ofAllowMultiSelect) ? ParseFileNames(names.data(), names.size())
                                            : std::vector<std::string>{std::string(names.data())};
    FileName = files_.empty() ? std::string() : files_.front();
    return !files_.empty();
}

}  // namespace classlib
