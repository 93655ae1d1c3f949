/*
 * Checks an index that finds the first model of a name in a list it does not own. The list is
 * passed in with each query and may have changed since the last one, so the index has to notice
 * changes by itself. A plain search from the front serves as the measure.
 */
#include <gtest/gtest.h>

#include <random>

#include "Logic/DataContainers/ModelListIndex.h"
#include "Logic/Helpers/ProtocolsModelHelper.h"
#include "support/ModelBuilders.h"

using namespace TestModels;

namespace {

// One draw in six gives no name. The small pool makes repeated names common, so returning a later
// match would show up.
std::optional<std::string> randomName(std::mt19937& random) {
    static const char* const names[] = {"run:", "Run:", "run", "stop", "r"};
    const size_t pick = random() % 6;
    if (pick == 5) return std::nullopt;
    return std::string(names[pick]);
}

}  // namespace

// The index must answer what the walk from the front answers while the list is
// appended to behind its back, replaced wholesale, or shrunk.
TEST(ModelListIndex, AnswersLikeWalkUnderDirectChangesOfTheList) {
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::shared_ptr<MethodModel>> methods;
        ModelListIndex index;
        for (int step = 0; step < 40; ++step) {
            // Of twenty values, 14 append a method, one appends null, one removes the last entry,
            // one replaces the list and three leave it alone. On an empty list the removal value
            // falls through to the replacement.
            const unsigned change = random() % 20;
            if (change < 14) {
                methods.push_back(method(randomName(random), random() % 3));
            } else if (change < 15) {
                methods.push_back(nullptr);
            } else if (change < 16 && !methods.empty()) {
                methods.pop_back();
            } else if (change < 17) {
                std::vector<std::shared_ptr<MethodModel>> replacement;
                for (unsigned count = random() % 6; count > 0; --count) replacement.push_back(method(randomName(random), random() % 3));
                // The new list may have the old length and even reuse the old buffer, so neither
                // size nor address proves that the contents are unchanged.
                methods = replacement;
            }
            const auto name = optionalText(randomName(random));
            const uint64_t count = random() % 3;
            ASSERT_EQ(index.firstMatch(methods, name, count), ProtocolsModelHelper::findMethodByName(name, count, methods))
                << "round " << round << " step " << step;
        }
    }
}

TEST(ModelListIndex, FieldsAndPropertiesMatchByNameOnly) {
    std::vector<std::shared_ptr<PropertyModel>> properties{property("a"), property(std::nullopt), property("b"), property("a")};
    ModelListIndex index;
    // Entries 0 and 3 have the same name, and the earlier one must win.
    EXPECT_EQ(index.firstMatch(properties, text("a")), properties[0]);
    EXPECT_EQ(index.firstMatch(properties, text("b")), properties[2]);
    // Entry 1 has no name, yet an absent name must not find it.
    EXPECT_EQ(index.firstMatch(properties, std::nullopt), nullptr);
    EXPECT_EQ(index.firstMatch(properties, text("A")), nullptr);
}
