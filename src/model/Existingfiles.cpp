#include "Existingfiles.h"

#include <algorithm>

#include "Files.h"
#include "Threadshare.h"

namespace {
enum Where : char { kNowhere, kAsNamed, kInInstallFolder };
}  // namespace

std::vector<std::string> FindExistingFiles(int count, const std::function<const std::string&(int index)>& nameAt,
                                           const std::string& installFolder) {
    count = std::max(count, 0);
    // The threads only look, as FindExistingOrInInstallFolder looks; the names are
    // made afterwards on this thread, since memory that several threads take from the
    // heap at once waits on its lock.
    std::vector<char> where(static_cast<size_t>(count), kNowhere);
    ShareAmongThreads(count, [&](int i) {
        const std::string& name = nameAt(i);
        if (classlib::FileExists(name))
            where[static_cast<size_t>(i)] = kAsNamed;
        else if (classlib::FileExists(installFolder + name))
            where[static_cast<size_t>(i)] = kInInstallFolder;
    });
    std::vector<std::string> found(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const char at = where[static_cast<size_t>(i)];
        if (at != kNowhere) found[static_cast<size_t>(i)] = at == kAsNamed ? nameAt(i) : installFolder + nameAt(i);
    }
    return found;
}
