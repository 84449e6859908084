#pragma once
// The process's pseudo-random generator (values 0 to 32767). A seam lets tests put
// a source of their own in its place.
#include <functional>

namespace classlib {

void SeedRandom(unsigned seed);
// Seeds with the current time in seconds, as every random choice of the suite does.
void SeedRandomWithTime();
int RandomValue();

// Replaces the generator (nullptr restores it); seeding then does nothing.
void SetRandomSourceForTesting(std::function<int()> source);

}  // namespace classlib
