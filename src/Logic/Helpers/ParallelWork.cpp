/*
 * Spreads indexed work over threads that draw their next index from one shared counter, with the
 * calling thread drawing too.
 */
#include "Logic/Helpers/ParallelWork.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

unsigned ParallelWork::usableCoreCount() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof(cores), &cores) == 0) {
        const int count = CPU_COUNT(&cores);
        if (count > 0) return static_cast<unsigned>(count);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

void ParallelWork::forEachIndex(size_t count, unsigned threadCount, const std::function<void(size_t)>& work) {
    const size_t workerCount = std::min<size_t>(threadCount, count);
    // A threadCount of 0 also lands here and runs everything on the calling thread.
    if (workerCount <= 1) {
        for (size_t index = 0; index < count; ++index) work(index);
        return;
    }
    std::atomic<size_t> next{0};
    // Each index goes to exactly one thread, so a slow piece holds up only its own.
    auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::thread> workers;
    workers.reserve(workerCount - 1);
    for (size_t i = 1; i < workerCount; ++i) workers.emplace_back(drain);
    drain();
    // The threads use `next` and `work` by reference, so they must end before this frame does.
    for (std::thread& worker : workers) worker.join();
}
