/*
 * Counts the cores open to this process, preferring its affinity mask.
 */
#include "Logic/Helpers/OrderedParallelMap.h"

#include <sched.h>

namespace OrderedParallelMap {

unsigned usableCoreCount() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof(cores), &cores) == 0) {
        const int count = CPU_COUNT(&cores);
        if (count > 0) return static_cast<unsigned>(count);
    }
    // hardware_concurrency() may return 0 when the count is unknown.
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace OrderedParallelMap
