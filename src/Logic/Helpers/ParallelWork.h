// Running independent pieces of work on several threads.
//
// The run parses files and writes generated files on as many threads as it may
// use; everything whose order matters (merging models, folding protocols into
// classes) stays on the calling thread. These helpers only spread work whose
// pieces touch nothing in common.
#pragma once

#include <cstddef>
#include <functional>

class ParallelWork final {
public:
    ParallelWork() = delete;

    // The number of cores this process may run on (its CPU affinity, so a run
    // pinned to one core uses one thread); at least 1.
    static unsigned usableCoreCount();

    // Calls work(i) for every i below count, spread over up to threadCount
    // threads; with one thread (or one piece) on the calling thread, in order.
    // Returns when every call has returned.
    static void forEachIndex(size_t count, unsigned threadCount, const std::function<void(size_t)>& work);
};
