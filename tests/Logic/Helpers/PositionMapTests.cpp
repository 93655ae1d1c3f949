// A map kept through passes that copy, delete, fold and mask must answer, for
// every position, what following each unit through every pass by hand gives.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Logic/Helpers/PositionMap.h"

namespace {

// One pass over an input whose every unit's origin is known: it writes runs
// of copied units, skips stretches, writes one unit for a stretch (a fold)
// or a marker of several units for one (a mask), and records its runs.
struct Pass {
    std::vector<int32_t> outputOrigins;
    PositionMap::Runs runs;
};

Pass randomPass(const std::vector<int32_t>& inputOrigins, std::mt19937& random) {
    Pass pass;
    std::uniform_int_distribution<int> choice(0, 9);
    std::uniform_int_distribution<int32_t> stretch(1, 6);
    int32_t in = 0;
    const int32_t length = static_cast<int32_t>(inputOrigins.size());
    while (in < length) {
        const int32_t take = std::min(stretch(random), length - in);
        const int32_t out = static_cast<int32_t>(pass.outputOrigins.size());
        switch (choice(random)) {
            case 0:  // deleted
                break;
            case 1:  // folded to one unit standing where the stretch began
                pass.runs.copied(out, in);
                pass.outputOrigins.push_back(inputOrigins[size_t(in)]);
                break;
            case 2: {  // masked behind a marker of a few units
                pass.runs.standsFor(out, in);
                for (int32_t k = stretch(random); k > 0; --k) pass.outputOrigins.push_back(inputOrigins[size_t(in)]);
                break;
            }
            default:  // copied
                pass.runs.copied(out, in);
                for (int32_t k = 0; k < take; ++k) pass.outputOrigins.push_back(inputOrigins[size_t(in) + size_t(k)]);
                break;
        }
        in += take;
    }
    return pass;
}

}  // namespace

TEST(PositionMap, ComposedPassesAnswerAsEveryUnitFollowedByHand) {
    std::mt19937 random(4711);
    for (int round = 0; round < 2000; ++round) {
        std::vector<int32_t> origins(size_t(std::uniform_int_distribution<int>(1, 60)(random)));
        for (size_t index = 0; index < origins.size(); ++index) origins[index] = static_cast<int32_t>(index);
        PositionMap map = PositionMap::identity();
        for (int passes = std::uniform_int_distribution<int>(1, 5)(random); passes > 0 && !origins.empty(); --passes) {
            Pass pass = randomPass(origins, random);
            map = map.composedWith(pass.runs);
            origins = std::move(pass.outputOrigins);
            for (size_t position = 0; position < origins.size(); ++position) {
                ASSERT_EQ(map.originOf(static_cast<int32_t>(position)), origins[position])
                    << "round " << round << " position " << position;
            }
            // A stretch taken as a text of its own keeps its origins.
            if (!origins.empty()) {
                const int32_t start = std::uniform_int_distribution<int32_t>(0, int32_t(origins.size()) - 1)(random);
                const int32_t length = std::uniform_int_distribution<int32_t>(1, int32_t(origins.size()) - start)(random);
                const PositionMap slice = map.sliceFrom(start);
                for (int32_t position = 0; position < length; ++position) {
                    ASSERT_EQ(slice.originOf(position), origins[size_t(start + position)]) << "round " << round;
                }
            }
        }
    }
}

TEST(PositionMap, IdentityAndEmptyRuns) {
    const PositionMap identity = PositionMap::identity();
    EXPECT_EQ(identity.originOf(0), 0);
    EXPECT_EQ(identity.originOf(1234), 1234);
    EXPECT_EQ(identity.composedWith(PositionMap::Runs()).originOf(7), 7);
}
