#pragma once
// Writing a file so that a failure never costs the old one: the bytes go to a
// temporary file beside the target, which then replaces the target. A program
// killed while it writes leaves its temporary behind; the next save in that folder
// removes such leftovers, but never the temporary of a save still running.
#include <windows.h>

#include <string>

namespace safewrite {

// How long a save keeps trying to replace a target that another program holds open.
constexpr DWORD kReplaceRetryMs = 2000;

// The waits between tries at a file that another program holds (a reader, an indexer,
// a backup, a virus scanner, an editor): from 1 ms, doubling up to 250 ms, about
// kReplaceRetryMs in all, so that a hold of a moment is waited for and one that lasts
// is given up on soon. The saves and the loads of the suite's files wait alike.
class THeldFileWait {
public:
    // Waits before the next try; false, without waiting, once the time is used up.
    bool Next();

private:
    DWORD waited_ = 0, wait_ = 1;
};

// A write that the system reports as done but that took fewer bytes than asked.
constexpr DWORD kShortWrite = 0x20000001;
// A folder where the file belongs: it is never replaced.
constexpr DWORD kTargetIsFolder = 0x20000002;

// ERROR_SUCCESS, or the code of the step that failed (the target is then as it was).
// A target held open by another program is waited for, up to kReplaceRetryMs.
DWORD WriteFileSafely(const std::string& fileName, const std::string& bytes);

// The reason for a failed write, never empty.
std::string WriteFailureText(DWORD code);

// A temporary's name: "~zx", the writing process's id in eight hexadecimal digits,
// "-", four hexadecimal digits and ".tmp".
std::string TemporaryName(DWORD processId, unsigned sequence);
// True for a name of that form, with the process id it holds.
bool IsTemporaryName(const std::string& name, DWORD& processId);

// Removes the temporaries in the folder (ending in a backslash) that are older than
// the given time and whose writer has ended (or whose process id now belongs to a
// process started after they were written). Leftovers that cannot be removed stay.
void RemoveStaleTemporaries(const std::string& folder, const FILETIME& olderThan);

}  // namespace safewrite
