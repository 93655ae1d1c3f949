// Places as editors and compilers name them: which units end a line, and
// that a column counts UTF-16 units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/Helpers/LineLocator.h"

TEST(LineLocator, LinesEndAtLfCrLfAndLoneCrOnly) {
    struct Case {
        std::u16string text;
        int32_t position;  // of the "x"
        int32_t line;
        int32_t column;
    };
    const std::vector<Case> cases = {
        {u"x", 0, 1, 1},
        {u"ab\nx", 3, 2, 1},
        {u"ab\r\nx", 4, 2, 1},
        {u"ab\rx", 3, 2, 1},
        {u"\r\r\n\n\rx", 5, 5, 1},
        {u"\t\tx", 2, 1, 3},
        {u"a\u2028b\u0085\u000B\u000Cx", 6, 1, 7},  // other terminators end no line
        {u"\U0001F600x", 2, 1, 3},  // a character outside the BMP is two units
        {u"a\n\t x", 4, 2, 3},
        {u"a\r\n", 3, 2, 1},  // at the end of the text
    };
    for (const Case& c : cases) {
        const Text text(c.text.data(), static_cast<int32_t>(c.text.size()));
        LineLocator lines(text);
        const LineLocator::Place place = lines.placeOf(c.position);
        EXPECT_EQ(place.line, c.line) << "case " << (&c - cases.data());
        EXPECT_EQ(place.column, c.column) << "case " << (&c - cases.data());
    }
}

// Places asked for in order count on from the last one; a place in front of
// it counts again from the start, with the same answer.
TEST(LineLocator, PlacesInAnyOrder) {
    const Text text(u"a\r\nbb\rccc\nd");
    const std::vector<std::pair<int32_t, LineLocator::Place>> places = {
        {0, {1, 1}}, {1, {1, 2}}, {2, {1, 3}}, {3, {2, 1}}, {5, {2, 3}}, {6, {3, 1}}, {9, {3, 4}}, {10, {4, 1}}};
    LineLocator forward(text);
    for (const auto& [position, place] : places) {
        const LineLocator::Place found = forward.placeOf(position);
        EXPECT_EQ(found.line, place.line) << position;
        EXPECT_EQ(found.column, place.column) << position;
    }
    for (auto entry = places.rbegin(); entry != places.rend(); ++entry) {
        const LineLocator::Place found = forward.placeOf(entry->first);
        EXPECT_EQ(found.line, entry->second.line) << entry->first;
        EXPECT_EQ(found.column, entry->second.column) << entry->first;
    }
}
