#pragma once
// Work over many items on several threads, each thread taking the next item that no thread has
// taken yet. A thread takes long to start (tens of microseconds, more on a virtual machine) and
// items differ in cost: a thread gets to work as soon as it runs, and one that starts late or
// meets costly items simply takes fewer, where a fixed share each would wait for the last thread
// to finish its own. The work of an item must touch only that item's own results and give the
// same whichever thread does it, so the results stored by index are the same for any number of
// threads.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <optional>
#include <thread>
#include <vector>

namespace skyhop {

// Hands out the items 0 … count − 1, each once, to whoever asks first.
class ItemTaker {
public:
    explicit ItemTaker(std::size_t count) : count_(count) {}
    // The next item, or nothing when all are taken.
    std::optional<std::size_t> next() {
        const std::size_t i = next_.fetch_add(1, std::memory_order_relaxed);
        if (i >= count_) return std::nullopt;
        return i;
    }

private:
    const std::size_t count_;
    std::atomic<std::size_t> next_{0};
};

// Calls share(thread, taker) on threadsAsked threads (0: one per core), never more threads than
// items; thread 0 … threads − 1 names the thread (0 is the calling one, last to start) for state
// of its own, and each share takes items from the one taker until none is left. An exception
// that leaves a share on a started thread ends the program, as from any std::thread.
template <class Share>
void forEachTaken(std::size_t count, std::size_t threadsAsked, const Share& share) {
    const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
    const std::size_t threads = std::clamp<std::size_t>(threadsAsked == 0 ? cores : threadsAsked, 1,
                                                        std::max<std::size_t>(count, 1));
    ItemTaker taker(count);
    std::vector<std::thread> started;
    started.reserve(threads - 1);
    for (std::size_t t = 1; t < threads; ++t)
        started.emplace_back([&share, &taker, t] { share(t, taker); });
    share(0, taker);
    for (std::thread& thread : started) thread.join();
}

// forEachTaken for work that keeps no state of its own per thread: work(i) for every item.
template <class Work>
void forEachItem(std::size_t count, std::size_t threadsAsked, const Work& work) {
    forEachTaken(count, threadsAsked, [&work](std::size_t, ItemTaker& taker) {
        while (const std::optional<std::size_t> i = taker.next()) work(*i);
    });
}

}  // namespace skyhop
