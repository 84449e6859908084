#include "Threadshare.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Below this many entries a thread's start costs more than it saves.
const int kEntriesPerThread = 512;
const unsigned kMostThreads = 4;
// The threads take runs of entries by turns: each gets its share of a list whose
// slow entries (a missing file's two looks, say) stand together, and no two write
// beside each other.
const int kRun = 256;

}  // namespace

void ShareAmongThreads(int count, const std::function<void(int index)>& each) {
    count = std::max(count, 0);
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const int threads = static_cast<int>(
        std::min({kMostThreads, cores, static_cast<unsigned>(count / kEntriesPerThread + 1)}));
    const auto share = [&](int turn) {
        for (int run = turn * kRun; run < count; run += threads * kRun)
            for (int i = run; i < std::min(run + kRun, count); ++i) each(i);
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
            ownTurns.push_back(turn);  // no thread to be had: this one takes the turn
        }
    }
    for (int turn : ownTurns) guarded(turn);
    for (std::thread& w : workers) w.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}
