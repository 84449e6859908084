#include "Existingfiles.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>

#include "Changeschedule.h"

namespace {

// Below this many names a thread's start costs more than it saves.
const int kNamesPerThread = 512;
const unsigned kMostThreads = 4;
// The threads take runs of names by turns: each gets its share of a list whose
// missing files (the slow looks: two calls) stand together, and no two write
// beside each other.
const int kRun = 256;

}  // namespace

std::vector<std::string> FindExistingFiles(int count, const std::function<const std::string&(int index)>& nameAt,
                                           const std::string& installFolder) {
    count = std::max(count, 0);
    std::vector<std::string> found(static_cast<size_t>(count));
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const int threads = static_cast<int>(
        std::min({kMostThreads, cores, static_cast<unsigned>(count / kNamesPerThread + 1)}));
    const auto share = [&](int turn) {
        for (int run = turn * kRun; run < count; run += threads * kRun)
            for (int i = run; i < std::min(run + kRun, count); ++i) {
                std::string file;
                if (FindExistingOrInInstallFolder(nameAt(i), installFolder, file))
                    found[static_cast<size_t>(i)] = std::move(file);
            }
    };
    std::vector<std::exception_ptr> failures(static_cast<size_t>(threads));
    const auto guarded = [&](int turn) {
        try {
            share(turn);
        } catch (...) {
            failures[static_cast<size_t>(turn)] = std::current_exception();
        }
    };
    std::vector<std::thread> workers;
    std::vector<int> ownTurns{0};
    for (int turn = 1; turn < threads; ++turn) {
        try {
            workers.emplace_back(guarded, turn);
        } catch (const std::system_error&) {
            ownTurns.push_back(turn);  // no thread to be had: this one looks
        }
    }
    for (int turn : ownTurns) guarded(turn);
    for (std::thread& w : workers) w.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    return found;
}
