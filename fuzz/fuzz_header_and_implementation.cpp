// Fuzz target: the input bytes are a header and an implementation file, so
// that models of one class or protocol from two files are merged.
//
// The two files are separated by the first split line; without one the bytes
// are halved, so that any input still makes two files. Both orders are run,
// as the scan may list either file first.
#include <cstddef>
#include <cstdint>

#include "FuzzRun.h"

namespace {

constexpr std::string_view kSplitLine = "\n//--- split ---\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find(kSplitLine);
    std::string_view header, implementation;
    if (split == std::string_view::npos) {
        header = bytes.substr(0, size / 2);
        implementation = bytes.substr(size / 2);
    } else {
        header = bytes.substr(0, split);
        implementation = bytes.substr(split + kSplitLine.size());
    }
    fuzzrun::checkRun({header, implementation});
    fuzzrun::checkRun({implementation, header});
    return 0;
}
