/*
 * Finds the first balanced bracket block after a given start without rereading the text between.
 * The constructor summarises each 256-unit leaf for every entry state and combines the summaries
 * upwards. firstBlock then calls find twice, once for the opener and once for its closer. find
 * walks the rest of the starting leaf, then findInTree skips stretches that cannot reach the
 * wanted depth and calls walk in a leaf that can. The constructor and walk must treat characters
 * alike, or the tree would skip leaves where walk would have stopped.
 */
#include "Logic/Helpers/BlockSearchIndex.h"

#include <algorithm>

BlockSearchIndex::BlockSearchIndex(const Text& text, char16_t opener, char16_t closer)
    : _length(text.length()), _opener(opener), _closer(closer) {
    const char16_t* units = text.getBuffer();
    _leafCount = (_length + kLeafUnits - 1) / kLeafUnits;
    // The root is node 1, the children of node n are 2n and 2n + 1, and leaf i sits at _treeLeaves
    // + i. A text of 600 units needs 3 leaves, rounded up to 4, so the array has 8 nodes and node
    // 7 is padding.
    _treeLeaves = 1;
    while (_treeLeaves < _leafCount) _treeLeaves *= 2;
    _tree.resize(size_t(2) * size_t(_treeLeaves));

    for (int32_t leaf = 0; leaf < _treeLeaves; ++leaf) {
        Node& node = _tree[size_t(_treeLeaves) + size_t(leaf)];
        for (uint8_t entry = 0; entry < kStates; ++entry) {
            Effect& effect = node.effect[entry];
            effect.exitState = entry;
            if (leaf >= _leafCount) continue;  // padding: changes nothing
            uint8_t state = entry;
            int32_t depth = 0;
            const int32_t end = std::min(_length, (leaf + 1) * kLeafUnits);
            for (int32_t i = leaf * kLeafUnits; i < end; ++i) {
                const char16_t unit = units[i];
                if (state == InsideEscaped) {
                    state = Inside;
                } else if (state == Inside) {
                    if (unit == u'\\') state = InsideEscaped;
                    else if (unit == u'\'') state = Outside;
                } else if (unit == u'\'') {
                    state = Inside;
                } else if (unit == opener) {
                    ++depth;
                } else if (unit == closer) {
                    --depth;
                }
                effect.highest = std::max(effect.highest, depth);
                effect.lowest = std::min(effect.lowest, depth);
            }
            effect.sum = depth;
            effect.exitState = state;
        }
    }
    // Runs downwards so that both children are complete before their parent is combined.
    for (size_t node = size_t(_treeLeaves) - 1; node >= 1; --node) {
        const Node& left = _tree[2 * node];
        const Node& right = _tree[2 * node + 1];
        for (uint8_t entry = 0; entry < kStates; ++entry) {
            const Effect& first = left.effect[entry];
            // The right half is entered in the state the left half leaves, and its depths count
            // from the left half's sum. For "((" followed by "))(" the sum is 2 - 1 = 1, the
            // highest max(2, 2 - 1) = 2 and the lowest min(1, 2 - 2) = 0.
            const Effect& second = right.effect[first.exitState];
            Effect& effect = _tree[node].effect[entry];
            effect.sum = first.sum + second.sum;
            effect.highest = std::max(first.highest, first.sum + second.highest);
            effect.lowest = std::min(first.lowest, first.sum + second.lowest);
            effect.exitState = second.exitState;
        }
    }
}

int32_t BlockSearchIndex::walk(const char16_t* units, int32_t from, int32_t to, uint8_t& state, int32_t& depth,
                               bool seekHigh, int32_t target) const {
    for (int32_t i = from; i < to; ++i) {
        const char16_t unit = units[i];
        if (state == InsideEscaped) {
            state = Inside;
        } else if (state == Inside) {
            if (unit == u'\\') state = InsideEscaped;
            else if (unit == u'\'') state = Outside;
        } else if (unit == u'\'') {
            state = Inside;
        } else if (unit == _opener) {
            if (++depth >= target && seekHigh) return i;
        } else if (unit == _closer) {
            if (--depth <= target && !seekHigh) return i;
        }
    }
    return -1;
}

int32_t BlockSearchIndex::findInTree(const char16_t* units, size_t node, int32_t low, int32_t high, int32_t fromLeaf,
                                     uint8_t& state, int32_t& depth, bool seekHigh, int32_t target) const {
    if (high <= fromLeaf || low >= _leafCount) return -1;
    const Effect& effect = _tree[node].effect[state];
    // The summary holds only for a stretch read from its first unit, so a node that begins before
    // fromLeaf has to be split.
    if (low >= fromLeaf) {
        const bool reached = seekHigh ? depth + effect.highest >= target : depth + effect.lowest <= target;
        if (!reached) {
            depth += effect.sum;
            state = effect.exitState;
            return -1;
        }
        if (high - low == 1) {
            const int32_t end = std::min(_length, high * kLeafUnits);
            return walk(units, low * kLeafUnits, end, state, depth, seekHigh, target);
        }
    }
    // The left half goes first because it advances state and depth to what the right half is
    // entered with.
    const int32_t middle = low + (high - low) / 2;
    const int32_t found = findInTree(units, 2 * node, low, middle, fromLeaf, state, depth, seekHigh, target);
    if (found >= 0) return found;
    return findInTree(units, 2 * node + 1, middle, high, fromLeaf, state, depth, seekHigh, target);
}

int32_t BlockSearchIndex::find(const char16_t* units, int32_t from, uint8_t state, int32_t depth, bool seekHigh,
                               int32_t target) const {
    if (from >= _length) return -1;
    // Summaries cover whole leaves, so a start inside one is walked to that leaf's end. From 300,
    // units 300 to 511 are walked and the tree takes over at leaf 2.
    const int32_t leaf = from / kLeafUnits;
    const int32_t leafEnd = std::min(_length, (leaf + 1) * kLeafUnits);
    const int32_t found = walk(units, from, leafEnd, state, depth, seekHigh, target);
    if (found >= 0) return found;
    return findInTree(units, 1, 0, _treeLeaves, leaf + 1, state, depth, seekHigh, target);
}

TextRange BlockSearchIndex::firstBlock(const Text& text, int32_t start) const {
    if (text.length() != _length) return {};
    const char16_t* units = text.getBuffer();
    if (start < 0) start = 0;
    const int32_t blockStart = find(units, start, Outside, 0, /*seekHigh=*/true, 1);
    if (blockStart < 0) return {};
    // Right after an opener the walk is outside any literal at depth 1.
    const int32_t blockEnd = find(units, blockStart + 1, Outside, 1, /*seekHigh=*/false, 0);
    // An opener that is never closed ends the search, even if a complete block lies inside it:
    // "((a)" falls back only to depth 1 and yields the default range.
    if (blockEnd < 0) return {};
    return {blockStart, blockEnd - blockStart + 1};
}
