// The eight-at-a-time searches against one-unit-at-a-time loops, on random
// buffers of every length and offset around the eight-unit steps, with units
// on both sides of each boundary the searches test.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Logic/Helpers/UnitSearch.h"

namespace {

// Order and count matter: the test below draws its first searched unit from the first eight
// entries and the others from all 26.
const char16_t k_units[] = {u'a',  u'"',  u'\'', u'[',  u'{',  u'/',  u'#',  0x09,   0x0A,   0x0B,
                            0x0C,  0x0D,  0x0E,  0x84,  0x85,  0x86,  0x2027, 0x2028, 0x2029, 0x202A,
                            0xD800, 0xDFFF, 0xFFFF, 0x8000, 0x7FFF, 0};

std::vector<char16_t> randomUnits(std::mt19937& engine, size_t length) {
    std::uniform_int_distribution<size_t> pick(0, sizeof k_units / sizeof k_units[0] - 1);
    std::vector<char16_t> units(length);
    // About one unit in three comes from the table. The filler x is not in it, so it never matches
    // a searched unit and leaves gaps between hits.
    for (char16_t& unit : units) unit = engine() % 3 == 0 ? k_units[pick(engine)] : u'x';
    return units;
}

}  // namespace

TEST(UnitSearch, EqualsPlainLoops) {
    std::mt19937 engine(5);
    for (int round = 0; round < 20000; ++round) {
        const std::vector<char16_t> units = randomUnits(engine, engine() % 70);
        const char16_t* begin = units.data();
        const char16_t* end = begin + units.size();
        // The offset may equal the length, which also tests an empty range.
        const size_t offset = units.empty() ? 0 : engine() % (units.size() + 1);
        const char16_t* from = begin + offset;
        const char16_t a = k_units[engine() % 8];
        // These draws may repeat a or one another, so the searches must cope with equal arguments.
        const char16_t b = k_units[engine() % 26];
        const char16_t c = k_units[engine() % 26];
        const char16_t d = k_units[engine() % 26];

        const char16_t* expected = from;
        while (expected < end && *expected != a && *expected != b && *expected != c && *expected != d) ++expected;
        ASSERT_EQ(UnitSearch::findFirstOf(from, end, a, b, c, d), expected);

        // This loop relies on the tested predicate itself, so it only proves that the search
        // agrees with it; the next test checks the predicate against a fixed list.
        expected = from;
        while (expected < end && !UnitSearch::isLineTerminator(*expected)) ++expected;
        ASSERT_EQ(UnitSearch::findLineTerminator(from, end), expected);

        size_t count = 0;
        // When a equals b or c, the weight is 1, as a is tested first; when b equals c, a hit
        // still counts 2, not 4.
        for (const char16_t* unit = from; unit < end; ++unit) count += *unit == a ? 1 : (*unit == b || *unit == c) ? 2 : 0;
        ASSERT_EQ(UnitSearch::weightedCount(from, end, a, b, c), count);
    }
}

TEST(UnitSearch, LineTerminatorsAreThoseOfIcuDot) {
    // The counter is wider than char16_t, which would wrap to 0 after 0xFFFF and never end the
    // loop.
    for (char32_t unit = 0; unit < 0x10000; ++unit) {
        const bool terminator = unit == 0x0A || unit == 0x0B || unit == 0x0C || unit == 0x0D || unit == 0x85 ||
                                unit == 0x2028 || unit == 0x2029;
        EXPECT_EQ(UnitSearch::isLineTerminator(static_cast<char16_t>(unit)), terminator) << unsigned(unit);
    }
}

TEST(UnitSearch, CountsPastSixteenBitLanes) {
    // More hits than a 16-bit lane holds, so the per-lane sums must be flushed.
    std::vector<char16_t> units(size_t{8} * 0x12000, u'"');
    // With eight lanes, each takes 0x12000 = 73728 hits, more than the 65535 that 16 bits hold;
    // the total is 589824.
    EXPECT_EQ(UnitSearch::weightedCount(units.data(), units.data() + units.size(), u'"', u'[', u'{'), units.size());
    std::fill(units.begin(), units.end(), u'[');
    // At weight 2 a lane's sum grows twice as fast, so it must be flushed after half as many
    // units.
    EXPECT_EQ(UnitSearch::weightedCount(units.data(), units.data() + units.size(), u'"', u'[', u'{'), 2 * units.size());
}
