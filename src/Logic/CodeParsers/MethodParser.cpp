#include "Logic/CodeParsers/MethodParser.h"

#include <algorithm>
#include <vector>

#include "Logic/CodeParsers/DeclarationScanner.h"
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
// the whole reduction costs time proportional to what it removes.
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

// ":[^ ]*" by ":": after each colon, everything up to the next space goes.
Text cutAfterColons(const Text& text) {
    Text result;
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    int32_t copied = 0;
    for (int32_t i = 0; i < length; ++i) {
        if (units[i] != u':') continue;
        result.append(text, copied, i + 1 - copied);
        int32_t end = i + 1;
        while (end < length && units[end] != u' ') ++end;
        copied = end;
        i = end - 1;
    }
    result.append(text, copied, length - copied);
    return result;
}

// Keeps the runs of letters, digits and "_" that stand directly before a ":"
// and the colons; everything else goes.
Text selectorWords(const Text& text) {
    Text result;
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    for (int32_t i = 0; i < length;) {
        const char16_t unit = units[i];
        if (unit == u':') {
            result.append(unit);
            ++i;
            continue;
        }
        if (!DeclarationScanner::isNameCharacter(unit)) {
            ++i;
            continue;
        }
        int32_t end = i + 1;
        while (end < length && DeclarationScanner::isNameCharacter(units[end])) ++end;
        if (end < length && units[end] == u':') result.append(text, i, end - i);
        i = end;
    }
    return result;
}

}  // namespace

std::shared_ptr<MethodModel> MethodParser::parseFrom(CodeParseState& state, const Text& keyWord) {
    auto model = std::make_shared<MethodModel>();
    WorkCodeBuffer keyWordCopy(keyWord);
    const Text firstWord = extractMethodNameFromBuffer(keyWordCopy).value_or(Text());
    const Text parameters = extractMethodParametersFromBuffer(state.workCodeBuffer);
    model->name = Text(firstWord).append(parameters);
    model->parametersCount = parametersCountInMethodParameters(parameters);
    return model;
}

OptionalText MethodParser::extractMethodNameFromBuffer(WorkCodeBuffer& keyWord) {
    const TextRange found = DeclarationScanner::methodName(keyWord.text(), keyWord.offset());
    if (found.isEmpty()) return std::nullopt;
    return keyWord.cut(found);
}

Text MethodParser::extractMethodParametersFromBuffer(WorkCodeBuffer& buffer) {
    const TextRange found = buffer.findMethodParameters();
    if (found.isEmpty()) return Text();
    return onlyParameterNamesFrom(buffer.cut(found));
}

Text MethodParser::onlyParameterNamesFrom(const Text& text) {
    const Text withoutParentheses = ParenthesisReduction(text).run();
    return selectorWords(cutAfterColons(withoutParentheses));
}

uint64_t MethodParser::parametersCountInMethodParameters(const OptionalText& text) {
    if (ExtendedAPI::isNilOrEmpty(text)) return 0;
    uint64_t count = 0;
    for (int32_t i = 0; i < text->length(); ++i) {
        if (text->charAt(i) == u':') ++count;
    }
    return count;
}
