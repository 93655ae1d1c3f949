#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Logic/Helpers/UnitFinder.h"

// Queries jump forward by random steps, into the cached block, past it and to
// the very end, as the scanners' queries do; every answer must be the plain
// search's.
TEST(UnitFinder, EqualsPlainSearchForForwardQueries) {
    std::mt19937 engine(9);
    const char16_t alphabet[] = {u'x', u'[', u']', u'\'', 0xFFFF, 0x8000, 0};
    for (int round = 0; round < 5000; ++round) {
        std::vector<char16_t> units(engine() % 100);
        for (char16_t& unit : units) unit = alphabet[engine() % 7];
        UnitFinder finder(units.data(), units.size(), u'[', u']', u'\'');
        for (size_t from = 0; from <= units.size(); from += 1 + engine() % 12) {
            size_t expected = from;
            while (expected < units.size() && units[expected] != u'[' && units[expected] != u']' &&
                   units[expected] != u'\'') {
                ++expected;
            }
            ASSERT_EQ(finder.next(from), expected) << "round " << round << " from " << from;
            if (engine() % 2 == 0 && expected < units.size()) from = expected;
        }
    }
}
