// Answers SourceCodeHelper::firstBlockInString(text, start, opener, closer) for
// many starts over one text in logarithmic time each.
//
// The block search scans to the end of the text whenever it finds no complete
// block, and a parser that asks again from a little further on (an attribute
// keyword without a parameter list, repeated) would scan the same tail again
// and again: quadratic. The search is a small automaton over the code units
// (outside a character literal, inside one, inside one after a backslash) with
// a depth that only openers and closers outside literals change, so the effect
// of a stretch of text is a function of the state it is entered in: the state
// it leaves in, its depth change, and the highest and lowest depth reached
// inside it. A segment tree over blocks of code units holds those functions;
// the first point where the depth reaches 1 (the block's opener) and the first
// point after it where the depth falls back to 0 (its closer) are found by
// descending the tree. The index keeps no reference to the text: every query
// is given the very text (unchanged) that the index was built from.
#pragma once

#include <cstdint>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/Helpers/TextRange.h"

class BlockSearchIndex {
public:
    BlockSearchIndex(const Text& text, char16_t opener, char16_t closer);

    // The same range as SourceCodeHelper::firstBlockInString(text, start, opener, closer).
    TextRange firstBlock(const Text& text, int32_t start) const;

private:
    enum State : uint8_t { Outside = 0, Inside = 1, InsideEscaped = 2 };
    static constexpr int kStates = 3;
    static constexpr int32_t kLeafUnits = 256;

    // The effect of a stretch of text entered in one state.
    struct Effect {
        int32_t sum = 0;
        int32_t highest = INT32_MIN / 2;
        int32_t lowest = INT32_MAX / 2;
        uint8_t exitState = 0;
    };
    struct Node {
        Effect effect[kStates];
    };

    // Walks units [from, to) from (state, depth); returns the first position
    // after which the depth is >= target (seekHigh) or <= target, or -1, with
    // state and depth advanced past what was walked.
    int32_t walk(const char16_t* units, int32_t from, int32_t to, uint8_t& state, int32_t& depth, bool seekHigh, int32_t target) const;
    int32_t find(const char16_t* units, int32_t from, uint8_t state, int32_t depth, bool seekHigh, int32_t target) const;
    int32_t findInTree(const char16_t* units, size_t node, int32_t low, int32_t high, int32_t fromLeaf, uint8_t& state, int32_t& depth,
                       bool seekHigh, int32_t target) const;

    int32_t _length;
    char16_t _opener;
    char16_t _closer;
    int32_t _leafCount;
    int32_t _treeLeaves;  // a power of two >= _leafCount
    std::vector<Node> _tree;
};
