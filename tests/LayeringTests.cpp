// The source folders stand on each other in one order, and no include runs
// from a lower layer to a higher one: records at the bottom know nothing of
// the processors above them, and a processor knows nothing of the driver
// that calls it. The test reads every source file's includes of the
// project's own headers and checks them against the order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layers from the bottom, each a list of path prefixes below src/; a
// file belongs to the layer of its longest matching prefix.
struct Layer {
    int level;
    std::vector<std::string> prefixes;
};

const std::vector<Layer>& layers() {
    static const std::vector<Layer> order = {
        {1, {"APIExtensions/"}},
        // The text helpers: source scan, code helper, file names and the
        // small scanning and threading aids.
        {2, {"Logic/Helpers/"}},
        // The records, with the attribute and marker containers they hold.
        {3,
         {"Logic/DataModels/", "Logic/DataContainers/AttributeModelsContainer", "Logic/DataContainers/MetaMarkersContainer",
          "Logic/DataContainers/MetaMarkersStorageAdapter", "Logic/DataContainers/MetaMarkersArena"}},
        // The run-wide containers and the merge helpers.
        {4, {"Logic/DataContainers/", "Logic/Helpers/ClassesModelHelper", "Logic/Helpers/ProtocolsModelHelper"}},
        {5, {"Logic/CodeTransformators/"}},
        {6, {"Logic/CodeParsers/"}},
        {7, {"Logic/CodeGenerators/"}},
        {8, {"Logic/"}},
        {9, {"Tools/"}},
        {10, {"main.cpp"}},
    };
    return order;
}

int levelOf(const std::string& relative) {
    int level = -1;
    size_t longest = 0;
    for (const Layer& layer : layers()) {
        for (const std::string& prefix : layer.prefixes) {
            if (relative.compare(0, prefix.size(), prefix) == 0 && prefix.size() > longest) {
                longest = prefix.size();
                level = layer.level;
            }
        }
    }
    return level;
}

// The name of a `#include "..."` line, spaces allowed around the "#". Written
// by hand: gcc 12's <regex> warns about its own internals under the
// sanitizers, and the warnings are errors in CI.
std::optional<std::string> quotedInclude(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return std::nullopt;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') return std::nullopt;
    const std::size_t end = line.find('"', at + 1);
    if (end == std::string::npos || end == at + 1) return std::nullopt;
    return line.substr(at + 1, end - at - 1);
}

}  // namespace

TEST(Layering, NoIncludeRunsFromALowerLayerToAHigherOne) {
    const fs::path source = fs::path(KELP_SOURCE_DIR) / "src";
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), source).generic_string();
        const int level = levelOf(relative);
        ASSERT_GT(level, 0) << relative << " belongs to no layer";
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            const std::optional<std::string> found = quotedInclude(line);
            if (!found) continue;
            const std::string& included = *found;
            ASSERT_TRUE(fs::exists(source / included)) << relative << ":" << number << " includes " << included;
            EXPECT_LE(levelOf(included), level) << relative << ":" << number << " (layer " << level << ") includes "
                                                << included << " (layer " << levelOf(included) << ")";
        }
    }
    EXPECT_GT(files, 50);
}

// The order itself, on files whose place it decides.
TEST(Layering, FilesBelongToTheirLayers) {
    const std::pair<const char*, int> cases[] = {
        {"APIExtensions/TextFile.h", 1},
        {"Logic/Helpers/SourceCodeHelper.h", 2},
        {"Logic/Helpers/GeneratedFileNames.h", 2},
        {"Logic/DataModels/ClassModel.h", 3},
        {"Logic/DataContainers/AttributeModelsContainer.h", 3},
        {"Logic/DataContainers/MetaMarkersContainer.h", 3},
        {"Logic/DataContainers/ClassModelsContainer.h", 4},
        {"Logic/Helpers/ClassesModelHelper.h", 4},
        {"Logic/CodeTransformators/UserSourceCodeConfigurator.h", 5},
        {"Logic/CodeParsers/HeaderSectionParser.h", 6},
        {"Logic/CodeGenerators/MainAttributesCodeGenerator.h", 7},
        {"Logic/SourceFilesProcessor.h", 8},
        {"Tools/CommandLineFrontEnd.h", 9},
    };
    for (const auto& [path, level] : cases) EXPECT_EQ(levelOf(path), level) << path;
}
