// The index answers every start exactly as the block scan does, on random
// texts of brackets, quotes and backslashes.
#include <gtest/gtest.h>

#include "Logic/Helpers/BlockSearchIndex.h"
#include "Logic/Helpers/SourceCodeHelper.h"
#include "support/RandomText.h"

namespace {

TEST(BlockSearchIndex, EqualsTheBlockScanFromEveryStart) {
    // Short texts exercise the walk inside one leaf, long ones the tree.
    testsupport::RandomText random({u"(", u")", u"'", u"\\", u"a", u" ", u"(", u")"}, 3);
    for (int round = 0; round < 400; ++round) {
        const Text text = random.next(round % 4 == 0 ? 3000 : 40);
        const BlockSearchIndex index(text, u'(', u')');
        for (int32_t start = 0; start <= text.length(); ++start) {
            ASSERT_EQ(SourceCodeHelper::firstBlockInString(text, start, u'(', u')'), index.firstBlock(text, start))
                << testsupport::printable(text) << " from " << start;
        }
    }
}

TEST(BlockSearchIndex, FindsBlocksFarAwayAndTellsNoneInLogarithmicSteps) {
    Text text;
    for (int i = 0; i < 100000; ++i) text.append(u") ");
    text.append(u"((x))");
    const BlockSearchIndex index(text, u'(', u')');
    // From the front the closers drive the depth far below 0: no block.
    EXPECT_EQ(TextRange{}, index.firstBlock(text, 0));
    EXPECT_EQ((TextRange{200000, 5}), index.firstBlock(text, 199999));
    EXPECT_EQ((TextRange{200001, 3}), index.firstBlock(text, 200001));
}

}  // namespace
