// Running one function over many items on several threads, with the results
// handed back in the order of the items.
//
// A run parses its files and builds its generated texts this way: every item
// is independent, but what is done with the results (merging models, listing
// files) must happen in item order to give the same output on any number of
// threads. `run` calls produce(state, i) for every i below count on up to
// threadCount threads and consume(i, result) on the calling thread, for i in
// order, as soon as result i is ready. The calling thread produces too while
// the result it must hand on next is not ready, so the map keeps exactly
// threadCount threads busy, and it is woken only when it has nothing left to
// produce and must wait. With one thread (or one item) everything happens on
// the calling thread, in order, with no thread made.
//
// Each thread owns one WorkerState, made on that thread and dropped when the
// run ends: scratch memory that a thread reuses from one item to the next
// (buffers that would otherwise be fresh pages from the system for every
// item) lives there, never in globals. This is the one place where the
// generator makes threads.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace OrderedParallelMap {

// The number of cores this process may run on (its CPU affinity, so a run
// pinned to one core uses one thread); at least 1.
unsigned usableCoreCount();

template <class WorkerState, class Produce, class Consume>
void run(size_t count, unsigned threadCount, Produce&& produce, Consume&& consume) {
    using Result = std::decay_t<std::invoke_result_t<Produce&, WorkerState&, size_t>>;
    const size_t threads = std::min<size_t>(std::max(1u, threadCount), count);
    if (threads <= 1) {
        WorkerState state{};
        for (size_t index = 0; index < count; ++index) consume(index, produce(state, index));
        return;
    }

    std::vector<std::optional<Result>> slots(count);
    std::mutex slotsMutex;
    std::condition_variable slotFilled;
    bool consumerWaits = false;
    std::atomic<size_t> nextItem{0};
    // Produces the next item not yet taken; false when none is left.
    const auto produceNext = [&](WorkerState& state) {
        const size_t index = nextItem++;
        if (index >= count) return false;
        Result result = produce(state, index);
        bool wake = false;
        {
            std::lock_guard<std::mutex> lock(slotsMutex);
            slots[index].emplace(std::move(result));
            wake = consumerWaits;
        }
        if (wake) slotFilled.notify_one();
        return true;
    };

    std::vector<std::thread> workers;
    workers.reserve(threads - 1);
    for (size_t worker = 1; worker < threads; ++worker) {
        workers.emplace_back([&] {
            WorkerState state{};
            while (produceNext(state)) {
            }
        });
    }

    WorkerState ownState{};
    for (size_t index = 0; index < count; ++index) {
        std::optional<Result> result;
        while (!result.has_value()) {
            {
                std::unique_lock<std::mutex> lock(slotsMutex);
                if (!slots[index].has_value() && nextItem.load() >= count) {
                    // Nothing left to produce here: wait for the item's producer.
                    consumerWaits = true;
                    slotFilled.wait(lock, [&] { return slots[index].has_value(); });
                    consumerWaits = false;
                }
                if (slots[index].has_value()) {
                    result.swap(slots[index]);
                    break;
                }
            }
            produceNext(ownState);
        }
        consume(index, std::move(*result));
    }
    for (std::thread& worker : workers) worker.join();
}

}  // namespace OrderedParallelMap
