// Fuzz target: the input bytes are one source file.
#include <cstddef>
#include <cstdint>

#include "FuzzRun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzrun::checkRun({std::string_view(reinterpret_cast<const char*>(data), size)});
    return 0;
}
