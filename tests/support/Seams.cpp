/*
 * Installs test replacements for the class library's clock and random source, and resets the
 * global application object; each destructor undoes its change by clearing the seam or resetting
 * again. The values the installed lambdas read live in shared_ptrs, so the lambda and the owning
 * object see the same clock value and the same call count.
 */
#include "Seams.h"

#include <windows.h>

#include "Application.h"
#include "Random.h"
#include "Strings.h"

namespace testsupport {

ScopedClock::ScopedClock(classlib::TDateTime now) : now_(std::make_shared<classlib::TDateTime>(now)) {
    // The lambda keeps its own reference to the shared value, so Set and Advance on this object
    // move the time the library reads.
    auto value = now_;
    classlib::SetClockForTesting([value] { return *value; });
}

ScopedClock::~ScopedClock() { classlib::SetClockForTesting(nullptr); }

ScopedRandomSource::ScopedRandomSource(std::vector<int> values) : calls_(std::make_shared<int>(0)) {
    auto calls = calls_;
    auto list = std::make_shared<std::vector<int>>(std::move(values));
    classlib::SetRandomSourceForTesting([calls, list] {
        // The call count doubles as the index: with values {3, 5}, the draws give 3, 5, 3, 5, and
        // an empty list gives 0 on every draw.
        const int i = (*calls)++;
        return list->empty() ? 0 : (*list)[static_cast<size_t>(i) % list->size()];
    });
}

ScopedRandomSource::ScopedRandomSource(std::function<int()> source) : calls_(std::make_shared<int>(0)) {
    auto calls = calls_;
    classlib::SetRandomSourceForTesting([calls, source] {
        ++*calls;
        return source();
    });
}

ScopedRandomSource::~ScopedRandomSource() { classlib::SetRandomSourceForTesting(nullptr); }

// The title is read before the reset so that the destructor can put it back.
ScopedApplication::ScopedApplication() : title_(classlib::Application->Title()) {
    classlib::Application->ResetForTesting();
}

ScopedApplication::~ScopedApplication() {
    classlib::Application->ResetForTesting();
    classlib::Application->SetTitle(title_);
}

std::string UniqueTitle(const std::string& prefix) {
    static unsigned counter = 0;
    // Process id plus a per-process counter keeps titles apart between tests and between processes
    // running at once.
    return prefix + "-" + classlib::IntToStr(GetCurrentProcessId()) + "-" + classlib::IntToStr(++counter);
}

}  // namespace testsupport
