#include "Logic/CodeParsers/MethodParser.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Logic/CodeParsers/DeclarationScanner.h"
#include "Logic/CodeParsers/WorkBufferSearch.h"
#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/WorkCodeBuffer.h"

namespace {

// Removing parentheses, defined as: while the text holds a "(", replace every
// match of "\([^()]+\)" by nothing, then every match of "\(+\)" by nothing;
// stop when such a pass removes nothing.
//
// Done literally, each pass rewrites the whole text and a text nested n deep
// takes n passes. Here the text is a linked list of tokens: "(", ")" and
// maximal runs of other characters ("words"). A pass's first replacement
// removes every "(" word ")" triple, its second every maximal run of "("
// followed by a ")"; all matches of one replacement are found before any is
// removed, as a replace-all does. A match can only appear where something was
// removed since that replacement last ran, so each replacement looks only at
// the places where the two replacements before it removed text ("joins"), and
// the whole reduction costs time proportional to what it removes (with a sort
// of each step's few matches into text order).
class ParenthesisReduction {
public:
    explicit ParenthesisReduction(const Text& text) : _text(text) {
        const char16_t* units = text.getBuffer();
        const int32_t length = text.length();
        for (int32_t i = 0; i < length;) {
            const char16_t unit = units[i];
            if (unit == u'(' || unit == u')') {
                addToken(unit == u'(' ? Open : Close, i, 1);
                if (unit == u'(') ++_openCount;
                ++i;
                continue;
            }
            int32_t end = i + 1;
            while (end < length && units[end] != u'(' && units[end] != u')') ++end;
            addToken(Word, i, end - i);
            i = end;
        }
    }

    Text run() {
        if (_openCount == 0) return _text;
        std::vector<int32_t> joinsOfTriples;
        std::vector<int32_t> joinsOfRuns;
        bool firstPass = true;
        while (_openCount > 0) {
            std::vector<int32_t> triples = firstPass ? allTriples() : triplesAt(joinsOfTriples, joinsOfRuns);
            joinsOfTriples = removeTriples(triples);
            std::vector<int32_t> runs = firstPass ? allRuns() : runsAt(joinsOfRuns, joinsOfTriples);
            joinsOfRuns = removeRuns(runs);
            firstPass = false;
            if (triples.empty() && runs.empty()) break;
        }
        return collect();
    }

private:
    enum Kind : uint8_t { Open, Close, Word };
    static constexpr int32_t kNone = -1;
    // A join recorded at the head of the list (nothing to its left).
    static constexpr int32_t kHead = -2;

    struct Token {
        Kind kind;
        bool alive = true;
        int32_t previous = kNone;
        int32_t next = kNone;
        // The stretch of the original text; a word absorbs the words merged
        // into it as a chain (nextPiece) and keeps the chain's last piece.
        int32_t start = 0;
        int32_t length = 0;
        int32_t nextPiece = kNone;
        int32_t lastPiece = kNone;
        uint32_t seen = 0;
    };

    void addToken(Kind kind, int32_t start, int32_t length) {
        Token token;
        token.kind = kind;
        token.start = start;
        token.length = length;
        const int32_t index = static_cast<int32_t>(_tokens.size());
        token.lastPiece = index;
        token.previous = _last;
        if (_last != kNone) {
            _tokens[size_t(_last)].next = index;
        } else {
            _first = index;
        }
        _last = index;
        _tokens.push_back(token);
    }

    Token& at(int32_t index) { return _tokens[size_t(index)]; }
    bool is(int32_t index, Kind kind) { return index >= 0 && at(index).kind == kind; }

    void unlink(int32_t index) {
        Token& token = at(index);
        token.alive = false;
        if (token.previous != kNone) at(token.previous).next = token.next; else _first = token.next;
        if (token.next != kNone) at(token.next).previous = token.previous; else _last = token.previous;
        if (token.kind == Open) --_openCount;
    }

    // A word between "(" and ")": the triple is named by its word.
    bool isTriple(int32_t word) {
        return is(word, Word) && at(word).alive && is(at(word).previous, Open) && is(at(word).next, Close);
    }
    // A ")" directly after a "(": the run is named by its ")".
    bool isRun(int32_t close) {
        return is(close, Close) && at(close).alive && is(at(close).previous, Open);
    }

    std::vector<int32_t> allTriples() {
        std::vector<int32_t> found;
        for (int32_t t = _first; t != kNone; t = at(t).next) {
            if (isTriple(t)) found.push_back(t);
        }
        return found;
    }
    std::vector<int32_t> allRuns() {
        std::vector<int32_t> found;
        for (int32_t t = _first; t != kNone; t = at(t).next) {
            if (isRun(t)) found.push_back(t);
        }
        return found;
    }

    // The tokens on both sides of each join, as candidates; each once.
    template <typename Test>
    std::vector<int32_t> candidatesAt(const std::vector<int32_t>& joinsA, const std::vector<int32_t>& joinsB, Test test) {
        ++_stamp;
        std::vector<int32_t> found;
        auto consider = [&](int32_t t) {
            if (t < 0 || at(t).seen == _stamp) return;
            at(t).seen = _stamp;
            if (test(t)) found.push_back(t);
        };
        for (const std::vector<int32_t>* joins : {&joinsA, &joinsB}) {
            for (int32_t left : *joins) {
                if (left == kHead) {
                    consider(_first);
                    continue;
                }
                if (!at(left).alive) continue;
                consider(left);
                consider(at(left).next);
            }
        }
        // Removal goes from left to right; tokens are numbered in text order.
        std::sort(found.begin(), found.end());
        return found;
    }
    std::vector<int32_t> triplesAt(const std::vector<int32_t>& joinsA, const std::vector<int32_t>& joinsB) {
        return candidatesAt(joinsA, joinsB, [this](int32_t t) { return isTriple(t); });
    }
    std::vector<int32_t> runsAt(const std::vector<int32_t>& joinsA, const std::vector<int32_t>& joinsB) {
        return candidatesAt(joinsA, joinsB, [this](int32_t t) { return isRun(t); });
    }

    // Removes the stretch from `first` to `last` (linked, alive) and returns
    // the token left of it, or kHead.
    int32_t removeStretch(int32_t first, int32_t last) {
        const int32_t left = at(first).previous;
        for (int32_t t = first;;) {
            const int32_t next = at(t).next;
            unlink(t);
            if (t == last) break;
            t = next;
        }
        return left == kNone ? kHead : left;
    }

    std::vector<int32_t> removeTriples(const std::vector<int32_t>& words) {
        std::vector<int32_t> joins;
        // All triples were found before any removal; they never overlap.
        std::vector<std::pair<int32_t, int32_t>> stretches;
        for (int32_t word : words) stretches.emplace_back(at(word).previous, at(word).next);
        for (const auto& [open, close] : stretches) joins.push_back(removeStretch(open, close));
        mergeWordsAt(joins);
        return joins;
    }

    std::vector<int32_t> removeRuns(const std::vector<int32_t>& closes) {
        std::vector<int32_t> joins;
        std::vector<std::pair<int32_t, int32_t>> stretches;
        for (int32_t close : closes) {
            int32_t open = at(close).previous;
            while (is(at(open).previous, Open)) open = at(open).previous;
            stretches.emplace_back(open, close);
        }
        for (const auto& [open, close] : stretches) joins.push_back(removeStretch(open, close));
        mergeWordsAt(joins);
        return joins;
    }

    // Words that a removal brought together become one word, so that the
    // next replacement sees them as the one run of characters they now are.
    void mergeWordsAt(const std::vector<int32_t>& joins) {
        for (int32_t left : joins) {
            if (left == kHead || !at(left).alive || at(left).kind != Word) continue;
            while (is(at(left).next, Word)) {
                const int32_t right = at(left).next;
                at(at(left).lastPiece).nextPiece = right;
                at(left).lastPiece = at(right).lastPiece;
                unlink(right);
            }
        }
    }

    Text collect() {
        Text result;
        for (int32_t t = _first; t != kNone; t = at(t).next) {
            for (int32_t piece = t; piece != kNone; piece = at(piece).nextPiece) {
                result.append(_text, at(piece).start, at(piece).length);
            }
        }
        return result;
    }

    const Text& _text;
    std::vector<Token> _tokens;
    int32_t _first = kNone;
    int32_t _last = kNone;
    int64_t _openCount = 0;
    uint32_t _stamp = 0;
};

// The units being reduced: a copy of the parameter text that the steps below
// shrink in place. A declaration's parameters fit the inline array; longer
// texts go to the heap.
class ReducedUnits {
public:
    ReducedUnits(const char16_t* units, int32_t length) { assign(units, length); }

    void assign(const char16_t* units, int32_t length) {
        _size = length > 0 ? static_cast<size_t>(length) : 0;
        if (_size > sizeof(_inline) / sizeof(_inline[0])) {
            _heap.reset(new char16_t[_size]);
            _data = _heap.get();
        } else {
            _data = _inline;
        }
        std::copy(units, units + _size, _data);
    }

    char16_t* data() { return _data; }
    size_t size() const { return _size; }
    void shrink(size_t size) { _size = size; }
    Text text() const { return Text(_data, static_cast<int32_t>(_size)); }

private:
    char16_t _inline[256];
    std::unique_ptr<char16_t[]> _heap;
    char16_t* _data = _inline;
    size_t _size = 0;
};

// One pass of the parenthesis removal, in place: every "(" word ")" goes,
// then every run of "(" followed by ")". Both are found on the text as it was
// before their own removal, as a replace-all finds them. True when no "(" is
// left afterwards, which is the usual case (a method's types hold no nested
// parentheses).
bool removeParenthesesOnce(ReducedUnits& reduced) {
    char16_t* units = reduced.data();
    const size_t size = reduced.size();
    size_t write = 0;
    for (size_t read = 0; read < size;) {
        if (units[read] == u'(') {
            size_t close = read + 1;
            while (close < size && units[close] != u'(' && units[close] != u')') ++close;
            if (close < size && units[close] == u')' && close > read + 1) {
                read = close + 1;
                continue;
            }
        }
        units[write++] = units[read++];
    }
    const size_t afterTriples = write;
    bool openLeft = false;
    write = 0;
    for (size_t read = 0; read < afterTriples;) {
        if (units[read] == u'(') {
            size_t runEnd = read;
            while (runEnd < afterTriples && units[runEnd] == u'(') ++runEnd;
            if (runEnd < afterTriples && units[runEnd] == u')') {
                read = runEnd + 1;
                continue;
            }
            openLeft = true;
            while (read < runEnd) units[write++] = units[read++];
            continue;
        }
        units[write++] = units[read++];
    }
    reduced.shrink(write);
    return !openLeft;
}

// ":[^ ]*" by ":" (after each colon everything up to the next space goes),
// then only the runs of letters, digits and "_" that stand directly before a
// ":" and the colons themselves are kept. In place: both only shrink.
void keepSelectorWords(ReducedUnits& reduced) {
    char16_t* units = reduced.data();
    size_t size = reduced.size();
    size_t write = 0;
    for (size_t read = 0; read < size;) {
        const char16_t unit = units[read];
        units[write++] = unit;
        ++read;
        if (unit == u':') {
            while (read < size && units[read] != u' ') ++read;
        }
    }
    size = write;
    write = 0;
    for (size_t read = 0; read < size;) {
        const char16_t unit = units[read];
        if (unit == u':') {
            units[write++] = unit;
            ++read;
            continue;
        }
        if (!DeclarationScanner::isNameCharacter(unit)) {
            ++read;
            continue;
        }
        size_t end = read + 1;
        while (end < size && DeclarationScanner::isNameCharacter(units[end])) ++end;
        if (end < size && units[end] == u':') {
            while (read < end) units[write++] = units[read++];
        }
        read = end;
    }
    reduced.shrink(write);
}

// The whole reduction in one scan, for a text whose every "(" opens a group
// "(" [^()]+ ")" (a flat type such as "(Text *)"): one pass then removes all
// of them and leaves no "(", so the text is read as if they were not there.
// A ":" keeps itself and drops everything up to the next space; a word is
// kept when a ":" follows it (groups inside a word join its pieces, as their
// removal does). False, with `reduced` in no defined state, at the first "("
// of another kind.
bool reduceFlat(const char16_t* units, int32_t length, ReducedUnits& reduced) {
    char16_t* out = reduced.data();
    size_t written = 0;
    // Steps over the group at `i` ("(" at i); false when it is not flat.
    auto skipGroup = [&](int32_t& i) {
        int32_t close = i + 1;
        while (close < length && units[close] != u'(' && units[close] != u')') ++close;
        if (close >= length || units[close] != u')' || close == i + 1) return false;
        i = close + 1;
        return true;
    };
    for (int32_t i = 0; i < length;) {
        const char16_t unit = units[i];
        if (unit == u'(') {
            if (!skipGroup(i)) return false;
        } else if (unit == u':') {
            out[written++] = u':';
            ++i;
            while (i < length && units[i] != u' ') {
                if (units[i] == u'(') {
                    if (!skipGroup(i)) return false;
                } else {
                    ++i;
                }
            }
        } else if (DeclarationScanner::isNameCharacter(unit)) {
            const size_t wordStart = written;
            while (i < length) {
                if (units[i] == u'(') {
                    if (!skipGroup(i)) return false;
                } else if (DeclarationScanner::isNameCharacter(units[i])) {
                    out[written++] = units[i++];
                } else {
                    break;
                }
            }
            if (i >= length || units[i] != u':') written = wordStart;
        } else {
            ++i;
        }
    }
    reduced.shrink(written);
    return true;
}

Text reducedParameterText(const char16_t* units, int32_t length) {
    ReducedUnits reduced(units, length);
    if (reduceFlat(units, length, reduced)) return reduced.text();
    reduced.assign(units, length);
    if (std::find(units, units + length, u'(') != units + length && !removeParenthesesOnce(reduced)) {
        // Nested or unbalanced: the full reduction, from the start.
        const Text withoutParentheses = ParenthesisReduction(Text(units, length)).run();
        reduced.assign(withoutParentheses.getBuffer(), withoutParentheses.length());
    }
    keepSelectorWords(reduced);
    return reduced.text();
}

}  // namespace

std::shared_ptr<MethodModel> MethodParser::parseFrom(CodeParseState& state, const Text& keyWord) {
    auto model = std::make_shared<MethodModel>();
    // The first selector word is read in place, behind the sign: a method
    // without return type has nothing else in front of it ("-init").
    const TextRange firstWord = DeclarationScanner::methodName(keyWord, 1);
    const Text parameters = extractMethodParametersFromBuffer(state);
    Text name;
    name.append(keyWord, firstWord.start, firstWord.length).append(parameters);
    model->name = std::move(name);
    model->parametersCount = parametersCountInMethodParameters(parameters);
    return model;
}

Text MethodParser::extractMethodParametersFromBuffer(CodeParseState& state) {
    WorkCodeBuffer& buffer = state.workCodeBuffer;
    const TextRange found = WorkBufferSearch::methodParameters(state);
    if (found.isEmpty()) return Text();
    // Reduced straight from the buffer; the cut text itself is not kept.
    Text reduced = reducedParameterText(buffer.text().getBuffer() + found.start, found.length);
    buffer.consumeTo(found.end());
    return reduced;
}

Text MethodParser::onlyParameterNamesFrom(const Text& text) {
    return reducedParameterText(text.getBuffer(), text.length());
}

uint64_t MethodParser::parametersCountInMethodParameters(const OptionalText& text) {
    if (ExtendedAPI::isNilOrEmpty(text)) return 0;
    uint64_t count = 0;
    for (int32_t i = 0; i < text->length(); ++i) {
        if (text->charAt(i) == u':') ++count;
    }
    return count;
}
