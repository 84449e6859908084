#pragma once
// One step for each entry of a long list, shared among a few threads: under Wine a
// file look or a locale's sort key costs about as much as everything else an entry
// of a list takes, and the entries do not depend on each other.
#include <functional>

// Calls each(i) once for every i from 0 to count - 1, on up to four threads (the
// calling one among them; a list below 512 entries on the calling thread alone), and
// returns when every call has returned. each is called from several threads at once:
// it may only read what the threads share and write what belongs to its own i. An
// exception of a call ends its thread's share and comes back to the caller (one of
// them, when several throw) once every thread has ended.
void ShareAmongThreads(int count, const std::function<void(int index)>& each);
