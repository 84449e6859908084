// A list's steps shared among threads: each entry's step runs once, whatever the
// list's length against the threads' runs, every step is done when the call returns,
// and a step's exception comes back to the caller.
#include "Threadshare.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

TEST(ShareAmongThreads, EachEntryOnceAndAllDoneOnReturn) {
    for (int count : {0, 1, 255, 256, 257, 511, 512, 513, 1024, 1025, 4 * 256 + 1, 20000, 100001}) {
        std::unique_ptr<std::atomic<int>[]> calls(new std::atomic<int>[static_cast<size_t>(count) + 1]);
        for (int i = 0; i <= count; ++i) calls[static_cast<size_t>(i)] = 0;
        ShareAmongThreads(count, [&](int i) {
            // Out of range lands in the last slot, which must stay untouched.
            calls[static_cast<size_t>(i >= 0 && i < count ? i : count)]++;
        });
        int wrong = 0;
        for (int i = 0; i < count; ++i) wrong += calls[static_cast<size_t>(i)] != 1;
        EXPECT_EQ(0, wrong) << count;
        EXPECT_EQ(0, calls[static_cast<size_t>(count)]) << count;
    }
    ShareAmongThreads(-5, [](int) { ADD_FAILURE() << "a negative count has no entries"; });
}

TEST(ShareAmongThreads, AStepsExceptionComesBackOnceTheThreadsEnded) {
    for (int count : {10, 5000, 50000}) {
        std::atomic<int> running{0};
        EXPECT_THROW(ShareAmongThreads(count,
                                       [&](int i) {
                                           ++running;
                                           if (i == count - 3) {
                                               --running;
                                               throw std::runtime_error("no entry");
                                           }
                                           --running;
                                       }),
                     std::runtime_error)
            << count;
        EXPECT_EQ(0, running.load()) << count;
    }
}
