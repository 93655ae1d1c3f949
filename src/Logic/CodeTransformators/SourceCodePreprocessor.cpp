#include "Logic/CodeTransformators/SourceCodePreprocessor.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Logic/DataContainers/MetaMarkersContainer.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"

namespace {

// The passes run over plain UTF-16 buffers and write their result into a second
// one, so an entry point copies the text in once and out once.
using Units = std::u16string_view;
using Buffer = std::u16string;

// The units at which ICU's "." stops.
bool isLineTerminator(char16_t unit) {
    return (unit >= 0x0A && unit <= 0x0D) || unit == 0x85 || unit == 0x2028 || unit == 0x2029;
}

size_t find(Units in, char16_t unit, size_t from) {
    const char16_t* begin = in.data();
    const char16_t* end = begin + in.size();
    const char16_t* found = std::find(begin + from, end, unit);
    return found == end ? Units::npos : static_cast<size_t>(found - begin);
}

size_t lineEnd(Units in, size_t from) {
    while (from < in.size() && !isLineTerminator(in[from])) ++from;
    return from;
}

void appendText(Buffer& out, const Text& text) { out.append(text.getBuffer(), static_cast<size_t>(text.length())); }

// Stores in[start, end) under the kind and appends its marker.
void appendMarker(Buffer& out, MetaMarkersContainer& table, Units in, size_t start, size_t end, uint32_t type) {
    OptionalText marker =
        table.addData(Text(in.data() + start, static_cast<int32_t>(end - start)), type);
    if (marker.has_value()) appendText(out, *marker);
}

// ---- String literals ------------------------------------------------------

// Reads the literal whose opening quote is at `quote`: the position of its
// closing quote (closed) or of the line break or text end that comes first.
struct LiteralScan {
    bool closed;
    size_t stop;
};

LiteralScan scanStringLiteral(Units in, size_t quote) {
    size_t i = quote + 1;
    while (i < in.size()) {
        const char16_t unit = in[i];
        if (unit == u'"') return {true, i};
        if (unit == u'\n' || unit == u'\r') return {false, i};
        // A backslash in front of a line break escapes nothing.
        if (unit == u'\\' && i + 1 < in.size() && in[i + 1] != u'\n' && in[i + 1] != u'\r') {
            i += 2;
        } else {
            ++i;
        }
    }
    return {false, i};
}

void maskStrings(Units in, MetaMarkersContainer& table, Buffer& out) {
    size_t copied = 0;
    size_t i = 0;
    while ((i = find(in, u'"', i)) != Units::npos) {
        // The unit in front is the same in the original and the masked text: a
        // marker ends with "%" where the literal ended with a quote.
        if (i > 0 && in[i - 1] == u'\'') {
            ++i;
            continue;
        }
        const LiteralScan literal = scanStringLiteral(in, i);
        if (!literal.closed) {
            // Every later quote of this line is escaped in this quote's reading,
            // and the reading from behind it is the same, so none of them closes
            // either: go on at the line break.
            i = literal.stop;
            continue;
        }
        const size_t end = literal.stop + 1;
        out.append(in.data() + copied, i - copied);
        appendMarker(out, table, in, i, end, MetaMarkerDataTypeString);
        copied = i = end;
    }
    out.append(in.data() + copied, in.size() - copied);
}

// ---- Multi-line comments --------------------------------------------------

// The position of the "*" of the first "*/" whose "*" is at or after `from`.
size_t closingOfComment(Units in, size_t from) {
    while ((from = find(in, u'*', from)) != Units::npos) {
        if (from + 1 < in.size() && in[from + 1] == u'/') return from;
        ++from;
    }
    return Units::npos;
}

// Deleting a comment can join the "/" in front of it and a "*" behind it into a
// new opening, which a search from the start would find next. The output never
// holds an opening, so the next one is either that junction or further on.
void removeMultiLineComments(Units in, Buffer& out) {
    size_t copied = 0;
    size_t i = 0;
    while ((i = find(in, u'*', i)) != Units::npos) {
        const bool slashInFront = i > copied ? in[i - 1] == u'/' : (!out.empty() && out.back() == u'/');
        if (!slashInFront) {
            ++i;
            continue;
        }
        const size_t closing = closingOfComment(in, i + 1);
        if (closing == Units::npos) break;  // unclosed: the text from the opening on stays
        if (i > copied) {
            out.append(in.data() + copied, i - 1 - copied);
        } else {
            out.pop_back();
        }
        copied = i = closing + 2;
    }
    out.append(in.data() + copied, in.size() - copied);
}

// A marker starts and ends with "%", so masking never joins units into a new
// opening and the next comment is simply the next one behind.
void maskMultiLineComments(Units in, MetaMarkersContainer& table, Buffer& out) {
    size_t copied = 0;
    size_t i = 0;
    while ((i = find(in, u'/', i)) != Units::npos) {
        if (i + 1 >= in.size() || in[i + 1] != u'*') {
            ++i;
            continue;
        }
        const size_t closing = closingOfComment(in, i + 2);
        if (closing == Units::npos) break;
        out.append(in.data() + copied, i - copied);
        appendMarker(out, table, in, i, closing + 2, MetaMarkerDataTypeMultiLineComments);
        copied = i = closing + 2;
    }
    out.append(in.data() + copied, in.size() - copied);
}

// ---- Line patterns: "//.*", "#import .*", "#include .*" ---------------------

// Every match of the literal `head` followed by ".*" (to the line terminator)
// is deleted, or masked as `type` when a table is given.
void processLinePattern(Units in, std::u16string_view head, MetaMarkersContainer* table, uint32_t type,
                        Buffer& out) {
    size_t copied = 0;
    size_t i = 0;
    while ((i = find(in, head[0], i)) != Units::npos) {
        if (in.substr(i, head.size()) != head) {
            ++i;
            continue;
        }
        const size_t end = lineEnd(in, i + head.size());
        out.append(in.data() + copied, i - copied);
        if (table != nullptr) appendMarker(out, *table, in, i, end, type);
        copied = i = end;
    }
    out.append(in.data() + copied, in.size() - copied);
}

// ---- Blocks -----------------------------------------------------------------

// One run of the block search of SourceCodeHelper over the whole text. After a
// block is masked, a search from the start would cross the unchanged text in
// front of it and the marker with the state it had in front of the opener
// (depth 0, outside character literals), which is the state behind the closer:
// so the scan just goes on.
void maskBlocks(Units in, char16_t opener, char16_t closer, MetaMarkersContainer& table, uint32_t type, Buffer& out) {
    size_t copied = 0;
    int64_t depth = 0;
    bool insideCharacterLiteral = false;
    size_t blockStart = 0;
    const size_t length = in.size();
    const char16_t* units = in.data();
    for (size_t i = 0; i < length; ++i) {
        const char16_t unit = units[i];
        if (insideCharacterLiteral) {
            if (unit == u'\\') {
                ++i;
            } else if (unit == u'\'') {
                insideCharacterLiteral = false;
            }
        } else if (unit == u'\'') {
            insideCharacterLiteral = true;
        } else if (unit == opener) {
            if (++depth == 1) blockStart = i;
        } else if (unit == closer) {
            if (--depth == 0) {
                out.append(units + copied, blockStart - copied);
                appendMarker(out, table, in, blockStart, i + 1, type);
                copied = i + 1;
            }
        }
    }
    out.append(units + copied, length - copied);
}

// ---- White space ------------------------------------------------------------

// "[\r\n\t]" -> " " and then "[ ]+" -> " " in one pass: every run of these four
// units becomes one space.
void normalize(Units in, Buffer& out) {
    out.resize(in.size());
    char16_t* written = out.data();
    bool afterSpace = false;
    for (const char16_t unit : in) {
        if (unit == u' ' || unit == u'\n' || unit == u'\r' || unit == u'\t') {
            if (!afterSpace) *written++ = u' ';
            afterSpace = true;
        } else {
            *written++ = unit;
            afterSpace = false;
        }
    }
    out.resize(static_cast<size_t>(written - out.data()));
}

// ---- Driving the passes -----------------------------------------------------

Units unitsOf(const Text& text) { return Units(text.getBuffer(), static_cast<size_t>(text.length())); }

// A chain of passes over two buffers that trade places.
class PassChain {
public:
    explicit PassChain(const Text& text) : _current(text.getBuffer(), static_cast<size_t>(text.length())) {}

    template <typename Pass>
    PassChain& run(Pass&& pass) {
        _next.clear();
        _next.reserve(_current.size() + _current.size() / 8 + 16);
        pass(Units(_current), _next);
        _current.swap(_next);
        return *this;
    }

    Text text() const { return Text(_current.data(), static_cast<int32_t>(_current.size())); }

private:
    Buffer _current;
    Buffer _next;
};

// Runs one pass on the record's text; nothing for a record without text.
template <typename Pass>
void runOnRecord(PreprocessedSourceCode& record, Pass&& pass) {
    if (!record.sourceCode.has_value() || record.sourceCode->isBogus()) return;
    Buffer out;
    const Units in = unitsOf(*record.sourceCode);
    out.reserve(in.size() + in.size() / 8 + 16);
    pass(in, out);
    record.sourceCode = Text(out.data(), static_cast<int32_t>(out.size()));
}

bool isKind(uint32_t type) { return type <= MetaMarkerDataTypeSingleLineComments; }

constexpr std::u16string_view k_singleLineCommentHead = u"//";
constexpr std::u16string_view k_importHead = u"#import ";
constexpr std::u16string_view k_includeHead = u"#include ";

std::shared_ptr<PreprocessedSourceCode> prepareCodeForParsing(const OptionalText& text, bool removeImports) {
    if (ExtendedAPI::isNilOrEmpty(text)) return nullptr;
    auto record = std::make_shared<PreprocessedSourceCode>();
    MetaMarkersContainer& table = *record->metaMarkers;
    PassChain chain(*text);
    chain.run([&](Units in, Buffer& out) { maskStrings(in, table, out); })
        .run([](Units in, Buffer& out) { removeMultiLineComments(in, out); })
        .run([](Units in, Buffer& out) { processLinePattern(in, k_singleLineCommentHead, nullptr, 0, out); });
    if (removeImports) {
        chain.run([](Units in, Buffer& out) { processLinePattern(in, k_importHead, nullptr, 0, out); });
    }
    chain.run([](Units in, Buffer& out) { processLinePattern(in, k_includeHead, nullptr, 0, out); })
        .run([&](Units in, Buffer& out) { maskBlocks(in, u'[', u']', table, MetaMarkerDataTypeArray, out); })
        .run([&](Units in, Buffer& out) { maskBlocks(in, u'{', u'}', table, MetaMarkerDataTypeCode, out); })
        .run([](Units in, Buffer& out) { normalize(in, out); });
    record->sourceCode = chain.text();
    return record;
}

}  // namespace

std::shared_ptr<PreprocessedSourceCode> SourceCodePreprocessor::prepareCodeForParsingWithImports(
    const OptionalText& text) {
    return prepareCodeForParsing(text, /*removeImports=*/false);
}

std::shared_ptr<PreprocessedSourceCode> SourceCodePreprocessor::prepareCodeForParsingWithoutImports(
    const OptionalText& text) {
    return prepareCodeForParsing(text, /*removeImports=*/true);
}

std::shared_ptr<PreprocessedSourceCode> SourceCodePreprocessor::prepareCodeForInjecting(const OptionalText& text) {
    if (ExtendedAPI::isNilOrEmpty(text)) return nullptr;
    auto record = std::make_shared<PreprocessedSourceCode>();
    MetaMarkersContainer& table = *record->metaMarkers;
    PassChain chain(*text);
    chain.run([&](Units in, Buffer& out) { maskStrings(in, table, out); })
        .run([&](Units in, Buffer& out) { maskMultiLineComments(in, table, out); })
        .run([&](Units in, Buffer& out) {
            processLinePattern(in, k_singleLineCommentHead, &table, MetaMarkerDataTypeSingleLineComments, out);
        });
    record->sourceCode = chain.text();
    return record;
}

void SourceCodePreprocessor::processStringParamsInCode(PreprocessedSourceCode& record) {
    if (!record.metaMarkers || ExtendedAPI::isNilOrEmpty(record.sourceCode)) return;
    MetaMarkersContainer& table = *record.metaMarkers;
    runOnRecord(record, [&](Units in, Buffer& out) { maskStrings(in, table, out); });
}

void SourceCodePreprocessor::removeComments(PreprocessedSourceCode& record) {
    removeMultiLineComments(record);
    removeSingleLineComments(record);
}

void SourceCodePreprocessor::removeMultiLineComments(PreprocessedSourceCode& record) {
    runOnRecord(record, [](Units in, Buffer& out) { ::removeMultiLineComments(in, out); });
}

void SourceCodePreprocessor::removeSingleLineComments(PreprocessedSourceCode& record) {
    runOnRecord(record,
                [](Units in, Buffer& out) { processLinePattern(in, k_singleLineCommentHead, nullptr, 0, out); });
}

void SourceCodePreprocessor::removeImports(PreprocessedSourceCode& record) {
    runOnRecord(record, [](Units in, Buffer& out) { processLinePattern(in, k_importHead, nullptr, 0, out); });
}

void SourceCodePreprocessor::removeIncludes(PreprocessedSourceCode& record) {
    runOnRecord(record, [](Units in, Buffer& out) { processLinePattern(in, k_includeHead, nullptr, 0, out); });
}

void SourceCodePreprocessor::processArrayBlocksInCode(PreprocessedSourceCode& record) {
    processBlocksInCode(record, u'[', u']', MetaMarkerDataTypeArray);
}

void SourceCodePreprocessor::processCodeBlocksInCode(PreprocessedSourceCode& record) {
    processBlocksInCode(record, u'{', u'}', MetaMarkerDataTypeCode);
}

void SourceCodePreprocessor::processParamsBlocksInCode(PreprocessedSourceCode& record) {
    processBlocksInCode(record, u'(', u')', MetaMarkerDataTypeParams);
}

void SourceCodePreprocessor::processBlocksInCode(PreprocessedSourceCode& record, char16_t opener, char16_t closer,
                                                 uint32_t type) {
    if (!record.metaMarkers || !isKind(type)) return;
    MetaMarkersContainer& table = *record.metaMarkers;
    runOnRecord(record, [&](Units in, Buffer& out) { maskBlocks(in, opener, closer, table, type, out); });
}

void SourceCodePreprocessor::normalizeText(PreprocessedSourceCode& record) {
    runOnRecord(record, [](Units in, Buffer& out) { normalize(in, out); });
}

void SourceCodePreprocessor::processCommentsInCode(PreprocessedSourceCode& record) {
    processMultiLineCommentsInCode(record);
    processSingleLineCommentsInCode(record);
}

void SourceCodePreprocessor::processMultiLineCommentsInCode(PreprocessedSourceCode& record) {
    if (!record.metaMarkers) return;
    MetaMarkersContainer& table = *record.metaMarkers;
    runOnRecord(record, [&](Units in, Buffer& out) { maskMultiLineComments(in, table, out); });
}

void SourceCodePreprocessor::processSingleLineCommentsInCode(PreprocessedSourceCode& record) {
    if (!record.metaMarkers || ExtendedAPI::isNilOrEmpty(record.sourceCode)) return;
    MetaMarkersContainer& table = *record.metaMarkers;
    runOnRecord(record, [&](Units in, Buffer& out) {
        processLinePattern(in, k_singleLineCommentHead, &table, MetaMarkerDataTypeSingleLineComments, out);
    });
}

void SourceCodePreprocessor::processBlockMatchedRegex(const Text& pattern, uint32_t type,
                                                      PreprocessedSourceCode& record) {
    if (!record.metaMarkers || !isKind(type) || ExtendedAPI::isNilOrEmpty(record.sourceCode)) return;
    std::unique_ptr<icu::RegexPattern> compiled = ExtendedAPI::regexFromString(pattern);
    if (!compiled) return;
    const Text& text = *record.sourceCode;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(text, status));
    if (U_FAILURE(status)) return;
    MetaMarkersContainer& table = *record.metaMarkers;
    const Units in = unitsOf(text);
    Buffer out;
    out.reserve(in.size() + 16);
    size_t copied = 0;
    while (matcher->find(status) && U_SUCCESS(status)) {
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        if (U_FAILURE(status)) return;  // the text is left as it was
        if (start == end) continue;
        out.append(in.data() + copied, static_cast<size_t>(start) - copied);
        appendMarker(out, table, in, static_cast<size_t>(start), static_cast<size_t>(end), type);
        copied = static_cast<size_t>(end);
    }
    if (U_FAILURE(status)) return;
    out.append(in.data() + copied, in.size() - copied);
    matcher.reset();
    record.sourceCode = Text(out.data(), static_cast<int32_t>(out.size()));
}

TextRange SourceCodePreprocessor::firstMultiLineCommentInString(const Text& string) {
    if (string.isBogus()) return {};
    const Units in = unitsOf(string);
    const size_t opening = [&] {
        for (size_t i = 0; (i = find(in, u'/', i)) != Units::npos; ++i) {
            if (i + 1 < in.size() && in[i + 1] == u'*') return i;
        }
        return Units::npos;
    }();
    if (opening == Units::npos) return {};
    const size_t closing = closingOfComment(in, opening + 2);
    if (closing == Units::npos) return {};
    return {static_cast<int32_t>(opening), static_cast<int32_t>(closing + 2 - opening)};
}

// ---- Expansion ----------------------------------------------------------------
//
// The literal procedure searches the marker pattern again and again in the text
// it is changing, from the start in full mode. Here the text is read once, as a
// stack of sources: the rest of the original text at the bottom and, above it,
// the rest of each fragment being put back. Units move from the top source to
// the output, and a small automaton follows the marker pattern on the output's
// tail. Marker matches share at most their "%" ends, so matches complete in the
// order of their starts, and the first pending one to complete is the leftmost
// pending marker of the current text: the one the literal procedure would pick.
// It is cut from the output and its fragment pushed as the new top source.
//
// In full mode the literal procedure then searches from the start again, which
// can find a marker that begins in front of the cut and runs on into the
// fragment. The automaton's state in front of every "%" of the output is kept on
// a stack, so the state in front of the cut is restored and such a marker is
// seen. In single-pass mode the search resumes one unit after the cut's start:
// the automaton restarts empty and the unit at the cut cannot begin a marker.

namespace {

enum MarkerPhase : uint8_t {
    k_noMarker,
    k_afterPercent,  // "%"
    k_afterUnderscore,  // "%_"
    k_afterUnderscores,  // "%__"
    k_afterA,  // "%__A"
    k_afterAG,  // "%__AG"
    k_inKindLetters,  // "%__AG[A-Z]+"
    k_afterKindUnderscore,  // ... "_"
    k_afterKindUnderscores,  // ... "__"
    k_afterN,  // ... "__N"
    k_inDigits,  // ... "__N[0-9]+"
};

MarkerPhase nextPhase(MarkerPhase phase, char16_t unit) {
    const bool capital = unit >= u'A' && unit <= u'Z';
    switch (phase) {
        case k_afterPercent: return unit == u'_' ? k_afterUnderscore : k_noMarker;
        case k_afterUnderscore: return unit == u'_' ? k_afterUnderscores : k_noMarker;
        case k_afterUnderscores: return unit == u'A' ? k_afterA : k_noMarker;
        case k_afterA: return unit == u'G' ? k_afterAG : k_noMarker;
        case k_afterAG: return capital ? k_inKindLetters : k_noMarker;
        case k_inKindLetters: return capital ? k_inKindLetters : (unit == u'_' ? k_afterKindUnderscore : k_noMarker);
        case k_afterKindUnderscore: return unit == u'_' ? k_afterKindUnderscores : k_noMarker;
        case k_afterKindUnderscores: return unit == u'N' ? k_afterN : k_noMarker;
        case k_afterN:
        case k_inDigits: return (unit >= u'0' && unit <= u'9') ? k_inDigits : k_noMarker;
        case k_noMarker: break;
    }
    return k_noMarker;
}

struct MarkerAutomaton {
    size_t candidateStart = 0;
    MarkerPhase phase = k_noMarker;
};

struct PercentInOutput {
    size_t position;
    MarkerAutomaton stateInFront;
};

struct Source {
    const char16_t* units;
    size_t position;
    size_t length;
};

}  // namespace

void SourceCodePreprocessor::expandMetaMarkers(PreprocessedSourceCode& record, bool singlePass) {
    if (!record.metaMarkers || !record.sourceCode.has_value() || record.sourceCode->isBogus()) return;
    const MetaMarkersMap& table = record.metaMarkers->dictionary();
    if (table.empty()) return;

    // Instead of a copy of the whole table, the entries already put back: a
    // file's table is large and the attribute parser expands many short texts.
    std::unordered_set<const Text*> used;
    const Text original = *record.sourceCode;  // shares the buffer; only read

    std::vector<Source> sources{{original.getBuffer(), 0, static_cast<size_t>(original.length())}};
    Buffer out;
    out.reserve(static_cast<size_t>(original.length()) + 16);
    MarkerAutomaton automaton;
    std::vector<PercentInOutput> percents;  // full mode only
    size_t noMarkerStartAt = Buffer::npos;  // single-pass mode only
    bool allUsed = false;

    while (!sources.empty() && !allUsed) {
        Source& source = sources.back();
        if (source.position == source.length) {
            sources.pop_back();
            continue;
        }
        if (automaton.phase == k_noMarker) {
            // Nothing can be under way: copy up to the next "%" at once.
            const char16_t* begin = source.units + source.position;
            const char16_t* end = source.units + source.length;
            const char16_t* percent = std::find(begin, end, u'%');
            out.append(begin, static_cast<size_t>(percent - begin));
            source.position = static_cast<size_t>(percent - source.units);
            if (percent == end) continue;
        }
        const char16_t unit = source.units[source.position++];
        const size_t position = out.size();
        out.push_back(unit);
        if (unit != u'%') {
            automaton.phase = nextPhase(automaton.phase, unit);
            continue;
        }

        const bool completes = automaton.phase == k_inDigits;
        const size_t matchStart = automaton.candidateStart;
        if (!singlePass) percents.push_back({position, automaton});
        if (singlePass && position == noMarkerStartAt) {
            automaton = {};
        } else {
            automaton = {position, k_afterPercent};
        }
        if (!completes) continue;

        const Text marker(false, out.data() + matchStart, static_cast<int32_t>(position + 1 - matchStart));
        const auto entry = table.find(marker);
        if (entry == table.end() || !used.insert(&entry->second).second) continue;  // stepped over, stays

        out.resize(matchStart);
        if (singlePass) {
            automaton = {};
            noMarkerStartAt = matchStart;
        } else {
            while (!percents.empty() && percents.back().position >= matchStart) {
                if (percents.back().position == matchStart) automaton = percents.back().stateInFront;
                percents.pop_back();
            }
        }
        const Text& fragment = entry->second;
        sources.push_back({fragment.getBuffer(), 0, static_cast<size_t>(fragment.length())});
        allUsed = used.size() == table.size();
    }
    // Every entry put back: the rest is copied as it stands.
    for (auto source = sources.rbegin(); source != sources.rend(); ++source) {
        out.append(source->units + source->position, source->length - source->position);
    }
    record.sourceCode = Text(out.data(), static_cast<int32_t>(out.size()));
}
