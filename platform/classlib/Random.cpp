#include "Random.h"

#include <windows.h>
#include <ntsecapi.h>

#include <cstdint>
#include <ctime>
#include <mutex>
#include <random>

namespace classlib {

namespace {

// What makes this process's stream its own. The system's random source alone would
// do; the counter, ids and time are mixed in as well so that a failing source still
// leaves processes started together apart.
std::mt19937 SeededForThisProcess() {
    std::uint32_t system[4] = {};
    if (!RtlGenRandom(system, sizeof system))
        for (auto& word : system) word = 0;
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    const auto count = static_cast<std::uint64_t>(counter.QuadPart);
    const auto now = static_cast<std::uint64_t>(std::time(nullptr));
    std::seed_seq seed{system[0],
                       system[1],
                       system[2],
                       system[3],
                       static_cast<std::uint32_t>(count),
                       static_cast<std::uint32_t>(count >> 32),
                       static_cast<std::uint32_t>(GetCurrentProcessId()),
                       static_cast<std::uint32_t>(GetCurrentThreadId()),
                       static_cast<std::uint32_t>(now),
                       static_cast<std::uint32_t>(now >> 32),
                       static_cast<std::uint32_t>(GetTickCount64())};
    return std::mt19937(seed);
}

struct Generator {
    std::mutex mutex;  // the saver's paint thread draws too
    std::mt19937 engine = SeededForThisProcess();
    std::function<int()> source;
};

Generator& TheGenerator() {
    static Generator generator;
    return generator;
}

}  // namespace

void SetRandomSourceForTesting(std::function<int()> source) {
    Generator& g = TheGenerator();
    const std::lock_guard<std::mutex> lock(g.mutex);
    g.source = std::move(source);
}

void SeedRandom(unsigned seed) {
    Generator& g = TheGenerator();
    const std::lock_guard<std::mutex> lock(g.mutex);
    if (!g.source) g.engine.seed(seed);
}

int RandomValue() {
    Generator& g = TheGenerator();
    const std::lock_guard<std::mutex> lock(g.mutex);
    if (g.source) return g.source();
    // The top bits: the best of a Mersenne twister's word.
    return static_cast<int>(g.engine() >> 17);
}

}  // namespace classlib
