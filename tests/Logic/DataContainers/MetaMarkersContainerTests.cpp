/*
 * Checks the table that swaps source fragments for numbered markers and gives the fragments back.
 * Storing a fragment builds a marker from the prefix of its kind and the next number of that kind,
 * and the marker is then the key for lookup, either as a whole text or as a range inside a longer
 * one. Further tests cover recognising markers, sharing one table between records, and the scanner
 * that must agree with the regular expression. The last test covers the storage adapter, which
 * does the numbering for one prefix on a map it is given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Logic/DataContainers/MetaMarkersContainer.h"
#include "Logic/DataContainers/MetaMarkersStorageAdapter.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"
#include "support/RandomText.h"

namespace {

Text T(const char16_t* text) { return Text(text); }

}  // namespace

TEST(MetaMarkersContainer, NumbersEachKindSeparately) {
    MetaMarkersContainer table;
    // Numbers start at 0 for each kind. The array stored in between does not advance the string
    // counter, so the second string gets N1, while count adds up all kinds.
    EXPECT_EQ(table.addData(T(u"\"a\""), MetaMarkerDataTypeString), T(u"%__AGSP__N0%"));
    EXPECT_EQ(table.addData(T(u"[1]"), MetaMarkerDataTypeArray), T(u"%__AGAR__N0%"));
    EXPECT_EQ(table.addData(T(u"\"b\""), MetaMarkerDataTypeString), T(u"%__AGSP__N1%"));
    EXPECT_EQ(table.count(), 3u);
    EXPECT_EQ(table.addData(T(u"{}"), MetaMarkerDataTypeCode), T(u"%__AGCB__N0%"));
    EXPECT_EQ(table.addData(T(u"()"), MetaMarkerDataTypeParams), T(u"%__AGPB__N0%"));
    EXPECT_EQ(table.addData(T(u"/**/"), MetaMarkerDataTypeMultiLineComments), T(u"%__AGCML__N0%"));
    EXPECT_EQ(table.addData(T(u"//"), MetaMarkerDataTypeSingleLineComments), T(u"%__AGCSL__N0%"));
    EXPECT_EQ(table.dataForMetaMarker(T(u"%__AGSP__N1%")), T(u"\"b\""));
    EXPECT_EQ(table.dataForMetaMarker(T(u"%__AGCML__N0%")), T(u"/**/"));
}

TEST(MetaMarkersContainer, MultiDigitNumbers) {
    MetaMarkersContainer table;
    // These ten take N0 to N9, so the next marker is the first with two digits. The loop below
    // takes N11 to N99 and leaves N100 for the last addition.
    for (int i = 0; i < 10; ++i) table.addData(T(u"\"s\""), MetaMarkerDataTypeString);
    EXPECT_EQ(table.addData(T(u"\"s\""), MetaMarkerDataTypeString), T(u"%__AGSP__N10%"));
    for (int i = 11; i < 100; ++i) table.addData(T(u"\"s\""), MetaMarkerDataTypeString);
    EXPECT_EQ(table.addData(T(u"\"s\""), MetaMarkerDataTypeString), T(u"%__AGSP__N100%"));
    // The number is read back from a marker where it stands in a text.
    const Text text(u"a %__AGCML__N7% %__AGSP__N100%");
    // The arguments after the text are start and length. The first marker starts at 2 and is 13
    // characters long; after a space the second starts at 16 and is 14 long.
    EXPECT_EQ(MetaMarkersContainer::markerNumber(text, 2, 13), 7u);
    EXPECT_EQ(MetaMarkersContainer::markerNumber(text, 16, 14), 100u);
}

TEST(MetaMarkersContainer, EqualDataGetsTwoMarkers) {
    MetaMarkersContainer table;
    EXPECT_EQ(table.addData(T(u"\"a\""), 0), T(u"%__AGSP__N0%"));
    EXPECT_EQ(table.addData(T(u"\"a\""), 0), T(u"%__AGSP__N1%"));
    table.addData(T(u"\"b\""), 0);
    std::vector<Text> markers = table.metaMarkersForData(T(u"\"a\""));
    // Sorted first, so that the test does not depend on the order in which the markers are
    // returned.
    std::sort(markers.begin(), markers.end());
    EXPECT_EQ(markers, (std::vector<Text>{T(u"%__AGSP__N0%"), T(u"%__AGSP__N1%")}));
    EXPECT_TRUE(table.metaMarkersForData(T(u"\"c\"")).empty());
    EXPECT_TRUE(table.metaMarkersForData(std::nullopt).empty());
}

TEST(MetaMarkersContainer, KindsAboveFiveAndAbsentData) {
    MetaMarkersContainer table;
    // Kinds run from 0 to 5. An unknown kind yields an absent marker even when the data is absent
    // too, unlike absent data of a known kind, which yields an empty text.
    EXPECT_FALSE(table.addData(T(u"x"), 6).has_value());
    EXPECT_FALSE(table.addData(std::nullopt, 6).has_value());
    EXPECT_EQ(table.count(), 0u);
    // Absent data: the empty text, nothing stored, and the count stays.
    EXPECT_EQ(table.addData(std::nullopt, MetaMarkerDataTypeString), T(u""));
    EXPECT_EQ(table.count(), 0u);
    // The absent data before this used up no number, so the first real string still gets N0.
    EXPECT_EQ(table.addData(T(u"\"a\""), MetaMarkerDataTypeString), T(u"%__AGSP__N0%"));
    // Empty data is data.
    EXPECT_EQ(table.addData(T(u""), MetaMarkerDataTypeString), T(u"%__AGSP__N1%"));
    EXPECT_EQ(table.dataForMetaMarker(T(u"%__AGSP__N1%")), T(u""));
    EXPECT_FALSE(MetaMarkersContainer::dataPrefixForType(6).has_value());
    EXPECT_EQ(MetaMarkersContainer::dataPrefixForType(4), T(u"%__AGCML__N"));
}

TEST(MetaMarkersContainer, LookupIsExactAndByRange) {
    MetaMarkersContainer table;
    table.addData(T(u"\"a\""), 0);
    table.addData(T(u"\"b\""), 0);
    // A number that was never given out and a marker without its closing percent sign both miss,
    // because the whole marker is the key.
    EXPECT_FALSE(table.dataForMetaMarker(T(u"%__AGSP__N7%")).has_value());
    EXPECT_FALSE(table.dataForMetaMarker(T(u"%__AGSP__N1")).has_value());
    EXPECT_FALSE(table.dataForMetaMarker(OptionalText()).has_value());

    const Text line(u"x = @%__AGSP__N1%;");
    // The marker starts at 5, after the "@", and is 12 characters long. A length of 11 cuts off
    // the closing percent sign. A range that runs past the end of the text or starts below zero
    // gives an absent result.
    EXPECT_EQ(table.dataForMetaMarker(line, 5, 12), T(u"\"b\""));
    EXPECT_FALSE(table.dataForMetaMarker(line, 5, 11).has_value());
    EXPECT_FALSE(table.dataForMetaMarker(line, 10, 100).has_value());
    EXPECT_FALSE(table.dataForMetaMarker(line, -1, 3).has_value());
    ASSERT_NE(table.storedDataForMetaMarker(line, 5, 12), nullptr);
    EXPECT_EQ(*table.storedDataForMetaMarker(line, 5, 12), T(u"\"b\""));
}

TEST(MetaMarkersContainer, IsMetaMarkerTestsThePrefixOnly) {
    EXPECT_TRUE(MetaMarkersContainer::isMetaMarker(T(u"%__AGCB__N3%"), MetaMarkerDataTypeCode));
    // Neither a number nor a closing percent sign is required, so a true result does not mean that
    // the table holds such a marker.
    EXPECT_TRUE(MetaMarkersContainer::isMetaMarker(T(u"%__AGCB__Nxyz"), MetaMarkerDataTypeCode));
    EXPECT_FALSE(MetaMarkersContainer::isMetaMarker(T(u"%__AGCB__N3%"), MetaMarkerDataTypeMultiLineComments));
    EXPECT_FALSE(MetaMarkersContainer::isMetaMarker(T(u"x%__AGCB__N3%"), MetaMarkerDataTypeCode));
    // The letter N belongs to the prefix, so a text that stops just before it does not count.
    EXPECT_FALSE(MetaMarkersContainer::isMetaMarker(T(u"%__AGCB__"), MetaMarkerDataTypeCode));
    EXPECT_FALSE(MetaMarkersContainer::isMetaMarker(T(u"%__AGCB__N3%"), 6));
    EXPECT_FALSE(MetaMarkersContainer::isMetaMarker(OptionalText(), 2));
    // No prefix begins another one.
    EXPECT_FALSE(MetaMarkersContainer::isMetaMarker(T(u"%__AGCML__N0%"), MetaMarkerDataTypeSingleLineComments));
    const Text line(u"a %__AGCB__N0% b");
    EXPECT_TRUE(MetaMarkersContainer::isMetaMarker(line, 2, 12, MetaMarkerDataTypeCode));
    // The prefix is ten characters long. A range of five must fail even though the text behind it
    // would complete the prefix.
    EXPECT_FALSE(MetaMarkersContainer::isMetaMarker(line, 2, 5, MetaMarkerDataTypeCode));
}

// Long fragments are kept in the table's own storage; what a caller gets is
// its own copy and outlives the table.
TEST(MetaMarkersContainer, StoredFragmentsOutliveTheirTableWhenCopied) {
    const Text fragment(u"{ a long block of code that does not fit inline in a text, [x y] }");
    OptionalText copy;
    Text marker;
    {
        MetaMarkersContainer table;
        const Text* stored = table.storeData(fragment.getBuffer(), fragment.length(), MetaMarkerDataTypeCode);
        ASSERT_NE(stored, nullptr);
        // The returned pointer refers to a marker inside the table, so the text is copied before
        // the table goes out of scope.
        marker = *stored;
        EXPECT_EQ(marker, T(u"%__AGCB__N0%"));
        copy = table.dataForMetaMarker(marker);
        MetaMarkersMap copiedMap = table.dictionary();
        EXPECT_EQ(copiedMap.at(marker), fragment);
        EXPECT_EQ(table.storeData(u"x", 1, 6), nullptr);
    }
    EXPECT_EQ(copy, fragment);
    // Changing the copy after the table is gone shows that it does not depend on the table's
    // storage.
    copy->append(u"!");
    EXPECT_EQ(copy->length(), fragment.length() + 1);
}

TEST(MetaMarkersContainer, DictionaryIsLive) {
    MetaMarkersContainer table;
    // The reference is taken while the table is empty and must still show what is added later.
    MetaMarkersMap& map = table.dictionary();
    table.addData(T(u"[x]"), 1);
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at(T(u"%__AGAR__N0%")), T(u"[x]"));
}

TEST(MetaMarkersContainer, RecordsShareATableByReference) {
    PreprocessedSourceCode file;
    PreprocessedSourceCode scratch;
    EXPECT_FALSE(file.sourceCode.has_value());
    // After this assignment both records point to one table: a marker added through either can be
    // resolved through the other, and the count covers both additions.
    scratch.metaMarkers = file.metaMarkers;
    const Text marker = *scratch.metaMarkers->addData(T(u"\"z\""), 0);
    EXPECT_EQ(file.metaMarkers->dataForMetaMarker(marker), T(u"\"z\""));
    file.metaMarkers->addData(T(u"(1)"), 3);
    EXPECT_EQ(scratch.metaMarkers->count(), 2u);
}

TEST(MetaMarkersContainer, RegexIsBuiltOnceAndMatchesMarkers) {
    const icu::RegexPattern& pattern = MetaMarkersContainer::metaMarkersRegex();
    // Equal addresses show that later calls return the same compiled pattern.
    EXPECT_EQ(&pattern, &MetaMarkersContainer::metaMarkersRegex());
    EXPECT_EQ(pattern.pattern(), T(u"%__AG[A-Z]+__N[0-9]+%"));
}

// The scanner behind the expansion against the pattern it stands for.
TEST(MetaMarkersContainer, MarkerScannerEqualsRegex) {
    // Whole markers are mixed with pieces of them, so joined texts often hold a marker or nearly
    // one. For example "%__AG", "SP", "__N", "12" and "%" in a row form a valid marker.
    testsupport::RandomText random({u"%", u"%__AG", u"__N", u"_", u"A", u"SP", u"G", u"N", u"0", u"12", u"x",
                                    u"%__AGSP__N1%", u"%__AGCML__N", u" "},
                                   20240601);
    const icu::RegexPattern& pattern = MetaMarkersContainer::metaMarkersRegex();
    for (int round = 0; round < 20000; ++round) {
        const Text text = random.next(10);
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(text, status));
        ASSERT_TRUE(U_SUCCESS(status));
        for (int32_t start = 0; start <= text.length(); ++start) {
            // In every third round the end is drawn in by up to two characters, so that markers
            // get cut off by the limit. The inner minimum keeps the limit from falling below
            // start: with length 12 and start 11 it becomes 11, an empty region.
            const int32_t limit = text.length() - (round % 3 == 0 ? std::min<int32_t>(2, text.length() - start) : 0);
            matcher->region(start, limit, status);
            TextRange expected;
            // The matcher reports an exclusive end, which is turned into a length here. Without a
            // match expected keeps its default value, which the scanner must return as well.
            if (matcher->find(status)) expected = {matcher->start(status), matcher->end(status) - matcher->start(status)};
            ASSERT_TRUE(U_SUCCESS(status));
            EXPECT_EQ(MetaMarkersContainer::firstMetaMarkerInString(text, start, limit), expected)
                << testsupport::printable(text) << " from " << start << " to " << limit;
        }
    }
}

// Two adapters with one prefix on one map give the same markers; the second
// fragment stored under a marker replaces the first instead of being lost.
TEST(MetaMarkersStorageAdapter, RepeatedMarkerKeepsTheNewestFragment) {
    MetaMarkersMap map;
    MetaMarkersStorageAdapter first(map, T(u"%__X__N"));
    MetaMarkersStorageAdapter second(map, T(u"%__X__N"));
    EXPECT_EQ(first.addData(T(u"one")), T(u"%__X__N0%"));
    EXPECT_EQ(second.addData(T(u"two, long enough to live outside the stack buffer")), T(u"%__X__N0%"));
    // Both ways of storing share one counter per adapter, so this call continues with N1 after
    // addData took N0. The counter belongs to the adapter and not to the map, which is why the two
    // adapters collide.
    EXPECT_EQ(second.storeData(u"three", 5, /*asView=*/false), T(u"%__X__N1%"));
    EXPECT_EQ(first.storeData(u"four", 4, /*asView=*/false), T(u"%__X__N1%"));
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(T(u"%__X__N0%")), T(u"two, long enough to live outside the stack buffer"));
    EXPECT_EQ(map.at(T(u"%__X__N1%")), T(u"four"));
}
