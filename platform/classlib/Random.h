#pragma once
// The process's pseudo-random generator (values 0 to 32767): one generator for the
// whole process, seeded once before its first value from the system's random source
// mixed with the performance counter, the process and thread ids and the time, so
// that every choice draws on one stream and programs started in the same second
// draw different ones. A seam lets tests put a source of their own in its place.
#include <functional>

namespace classlib {

// The next value, 0 to 32767. Safe from any thread.
int RandomValue();
// Starts the generator again from a fixed seed: the same values follow each time.
void SeedRandom(unsigned seed);

// Replaces the generator (nullptr restores it); seeding then does nothing.
void SetRandomSourceForTesting(std::function<int()> source);

}  // namespace classlib
