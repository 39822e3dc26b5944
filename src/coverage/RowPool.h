#pragma once
// The rows of a grid shared out over threads: each thread takes the next row not yet taken, so
// fast and slow rows balance; the work writes each row's results to slots of its own, so the
// order in which rows are done never shows.

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace skyhop {

// Number of threads for a request (≤ 0: every hardware thread), at most one per row.
inline int rowThreads(int requested, int rows) {
    const int n = requested > 0 ? requested : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(n, 1, std::max(rows, 1));
}

// Calls a copy of work, one per thread (for its scratch state), with every row 0 … rows − 1
// once.
template <class Work>
void forEachRow(int rows, int threads, const Work& work) {
    std::atomic<int> nextRow{0};
    const auto run = [&] {
        Work mine = work;
        for (int row = nextRow++; row < rows; row = nextRow++) mine(row);
    };
    const int n = rowThreads(threads, rows);
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(n - 1));
    for (int t = 1; t < n; ++t) pool.emplace_back(run);
    run();
    for (std::thread& thread : pool) thread.join();
}

}  // namespace skyhop
