// Fuzz target: the input bytes are a header and an implementation file, so
// that models of one class or protocol from two files are merged. Both orders
// are run, as the scan may list either file first.
#include <cstddef>
#include <cstdint>

#include "FuzzRun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [header, implementation] =
        fuzzrun::splitHeaderAndImplementation(std::string_view(reinterpret_cast<const char*>(data), size));
    fuzzrun::checkRun({header, implementation});
    fuzzrun::checkRun({implementation, header});
    return 0;
}
