/*
 * Checks that InOrderMap runs jobs with a bounded number outstanding, yet hands each result to its
 * continuation on the calling thread in the order of the Add calls. Finish hands over what Add has
 * not. The second test fixes which continuations run when a job, a continuation or the caller's
 * own code throws.
 */
#include "platform/files/inordermap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using platform::InOrderMap;

// Jobs that finish in another order than they were added: each sleeps a little, the later
// ones of every ten least.
int SlowJob(int i) {
    // Job 0 sleeps 450 microseconds, job 8 sleeps 50 and job 9 not at all; job 10 starts again at
    // 450.
    std::this_thread::sleep_for(std::chrono::microseconds(50 * (9 - i % 10)));
    return i * i;
}

TEST(InOrderMap, HandsResultsOverInOrderOnTheCallingThreadWithBoundedJobsOut) {
    for (size_t inFlight : {size_t{1}, size_t{3}, size_t{16}}) {
        SCOPED_TRACE(inFlight);
        // Counts jobs that have started but whose continuation has not run. A finished job still
        // waiting for its turn therefore counts towards the bound.
        std::atomic<int> out{0};
        std::atomic<int> mostOut{0};
        std::vector<int> results;
        const auto caller = std::this_thread::get_id();
        {
            InOrderMap<int> map(inFlight);
            for (int i = 0; i < 100; ++i) {
                map.Add(
                    [i, &out, &mostOut] {
                        int now = ++out;
                        int most = mostOut.load();
                        // Raises the maximum without a lock. A failed exchange reloads most, so if
                        // this job saw 3 against 2 and another thread stored 4 meanwhile, the loop
                        // ends and 4 stays.
                        while (now > most && !mostOut.compare_exchange_weak(most, now)) {
                        }
                        return SlowJob(i);
                    },
                    [&](int result) {
                        EXPECT_EQ(std::this_thread::get_id(), caller);
                        --out;
                        results.push_back(result);
                    });
            }
            // Needed before results is compared: the last jobs may still be running or waiting
            // when the loop ends.
            map.Finish();
        }
        std::vector<int> expected;
        for (int i = 0; i < 100; ++i) expected.push_back(i * i);
        EXPECT_EQ(results, expected);
        EXPECT_LE(mostOut.load(), static_cast<int>(inFlight));
    }
}

// A type of its own, so that EXPECT_THROW accepts only the exception thrown here.
struct Stop : std::runtime_error {
    Stop() : std::runtime_error("stop") {}
};

// Where an exception arises decides which continuations still run: those a one-by-one loop
// would have run before it.
TEST(InOrderMap, AnExceptionEndsTheContinuationsWhereALoopWouldHaveEnded) {
    const struct {
        const char* where;
        bool jobThrows;           // job 5 throws instead of its continuation
        bool continuationThrows;  // continuation 5 throws
        bool callerThrows;        // the caller's own code throws after adding job 9
        // A throwing continuation is in its own list because it records itself first, so 5 is
        // there; a throwing job 5 has no result to hand over. When the caller throws, Finish is
        // skipped, and what Add has not handed over is left to the map's destruction.
        std::vector<int> ran;
    } cases[] = {
        {"job", true, false, false, {0, 1, 2, 3, 4}},
        {"continuation", false, true, false, {0, 1, 2, 3, 4, 5}},
        {"caller", false, false, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        std::vector<int> ran;
        EXPECT_THROW(
            {
                InOrderMap<int> map(4);
                for (int i = 0; i < 10; ++i) {
                    // The job number is copied because the job may run after the loop has moved
                    // on. The case and the list are declared outside the map's block and outlive
                    // it.
                    map.Add(
                        [i, &c] {
                            // The exception may surface from a later Add or from Finish; both are
                            // inside the checked block, so either is accepted.
                            if (c.jobThrows && i == 5) throw Stop();
                            return SlowJob(i);
                        },
                        [i, &c, &ran](int) {
                            ran.push_back(i);
                            if (c.continuationThrows && i == 5) throw Stop();
                        });
                }
                if (c.callerThrows) throw Stop();
                map.Finish();
            },
            Stop);
        EXPECT_EQ(ran, c.ran);
    }
}

}  // namespace
