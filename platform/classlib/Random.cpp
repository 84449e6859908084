#include "Random.h"

#include <cstdlib>
#include <ctime>

namespace classlib {

namespace {
std::function<int()>& Source() {
    static std::function<int()> source;
    return source;
}
}  // namespace

void SetRandomSourceForTesting(std::function<int()> source) { Source() = std::move(source); }

void SeedRandom(unsigned seed) {
    if (!Source()) std::srand(seed);
}

void SeedRandomWithTime() { SeedRandom(static_cast<unsigned>(std::time(nullptr))); }

int RandomValue() { return Source() ? Source()() : (std::rand() & 0x7FFF); }

}  // namespace classlib
