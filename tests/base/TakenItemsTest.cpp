#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <set>
#include <vector>

#include "base/TakenItems.h"

namespace skyhop {
namespace {

struct Spread {
    std::size_t items;
    std::size_t threadsAsked;
    std::size_t threadsUsed;  // at most
};

TEST(TakenItems, EveryItemOnceOnDistinctThreads) {
    for (const Spread c : {Spread{0, 4, 1}, Spread{1, 4, 1}, Spread{24, 1, 1}, Spread{24, 6, 6},
                           Spread{5, 8, 5}, Spread{24, 0, 24}}) {
        std::vector<std::atomic<int>> done(c.items);
        std::mutex mutex;
        std::set<std::size_t> threads;
        forEachTaken(c.items, c.threadsAsked, [&](std::size_t thread, ItemTaker& taker) {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                EXPECT_TRUE(threads.insert(thread).second) << "thread " << thread << " twice";
            }
            while (const std::optional<std::size_t> i = taker.next()) ++done[*i];
        });
        for (std::size_t i = 0; i < c.items; ++i)
            EXPECT_EQ(done[i].load(), 1) << c.items << " items, item " << i;
        EXPECT_LE(threads.size(), c.threadsUsed) << c.items << " items";
        EXPECT_TRUE(threads.count(0)) << "the calling thread takes a share";
        for (const std::size_t t : threads) EXPECT_LT(t, std::max<std::size_t>(threads.size(), 1));
    }
}

}  // namespace
}  // namespace skyhop
