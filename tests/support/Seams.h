#pragma once
// Scoped test seams: a fixed clock, a scripted random source, and a clean application
// object. Each puts the real thing back when it goes (they do not nest).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DateTime.h"

namespace testsupport {

class ScopedClock {
public:
    explicit ScopedClock(classlib::TDateTime now);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

    void Set(classlib::TDateTime now) { *now_ = now; }
    void Advance(double days) { *now_ += days; }
    classlib::TDateTime Now() const { return *now_; }

private:
    std::shared_ptr<classlib::TDateTime> now_;
};

class ScopedRandomSource {
public:
    // The values in turn, starting again after the last.
    explicit ScopedRandomSource(std::vector<int> values);
    explicit ScopedRandomSource(std::function<int()> source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

    int Calls() const { return *calls_; }  // values drawn so far

private:
    std::shared_ptr<int> calls_;
};

// Frees the application's forms and forgets its main form and a pending termination
// when made and again when it goes; restores the title.
class ScopedApplication {
public:
    ScopedApplication();
    ~ScopedApplication();
    ScopedApplication(const ScopedApplication&) = delete;
    ScopedApplication& operator=(const ScopedApplication&) = delete;

private:
    std::string title_;
};

// A title no other window of the machine carries.
std::string UniqueTitle(const std::string& prefix);

}  // namespace testsupport
