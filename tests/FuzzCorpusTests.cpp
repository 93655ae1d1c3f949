// The fuzz targets' work over every input kept in the repository: the seed
// corpus and the inputs that once made a target fail. Runs in the normal
// build, so that a fault found by fuzzing stays fixed without clang. The
// second of the two runs locates the annotations, which changes no text.

#include <dirent.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../fuzz/FuzzRun.h"
#include "support/TemporaryFolder.h"

namespace {

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> paths;
    if (DIR* listing = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(listing)) {
            if (entry->d_name[0] != '.') paths.push_back(folder + "/" + entry->d_name);
        }
        ::closedir(listing);
    }
    return paths;
}

TEST(FuzzCorpus, EveryKeptInputRunsTheSameTwiceAndLocatesItsWarnings) {
    const std::string fuzzFolder = std::string(KELP_SOURCE_DIR) + "/fuzz/corpus";
    size_t count = 0;
    for (const std::string& path : filesIn(fuzzFolder + "/fuzz_source_file")) {
        SCOPED_TRACE(path);
        const std::string bytes = testsupport::readFileBytes(path);
        EXPECT_EQ(fuzzrun::generatedTexts({bytes}, false), fuzzrun::generatedTexts({bytes}, true));
        ++count;
    }
    for (const std::string& path : filesIn(fuzzFolder + "/fuzz_header_and_implementation")) {
        SCOPED_TRACE(path);
        const std::string bytes = testsupport::readFileBytes(path);
        const auto [header, implementation] = fuzzrun::splitHeaderAndImplementation(bytes);
        EXPECT_EQ(fuzzrun::generatedTexts({header, implementation}, false),
                  fuzzrun::generatedTexts({header, implementation}, true));
        EXPECT_EQ(fuzzrun::generatedTexts({implementation, header}, false),
                  fuzzrun::generatedTexts({implementation, header}, true));
        ++count;
    }
    EXPECT_GT(count, 10u);
    // The seeds are real-looking sources: they reach generation.
    const Text seedTexts =
        fuzzrun::generatedTexts({testsupport::readFileBytes(fuzzFolder + "/fuzz_source_file/class-property.h")}, false);
    EXPECT_NE(seedTexts.indexOf(u"attr1.key = @\"full_name\";"), -1);
}

}  // namespace
