// Work posted to run later runs after the message being handled, in its order, and
// goes with its object when that goes first.
#include "Deferred.h"

#include <gtest/gtest.h>

#include "Application.h"
#include "Seams.h"

using namespace classlib;

TEST(DeferredCallsTest, RunsAfterTheCurrentMessageInOrder) {
    testsupport::ScopedApplication app;
    Owned<TDeferredCalls> calls = MakeOwned<TDeferredCalls>(nullptr);
    std::string ran;
    calls->Post([&] {
        ran += "a";
        calls->Post([&] { ran += "c"; });  // posted while running: after what waits already
    });
    calls->Post([&] { ran += "b"; });
    EXPECT_EQ("", ran);
    EXPECT_EQ(2, calls->Pending());
    Application->ProcessMessages();
    EXPECT_EQ("abc", ran);
    EXPECT_EQ(0, calls->Pending());

    calls->Post([&] { ran += "never"; });
    calls.reset();
    Application->ProcessMessages();
    EXPECT_EQ("abc", ran);
}
