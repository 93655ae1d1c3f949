#include "Logic/CodeTransformators/SourceCodePreprocessor.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Logic/DataContainers/MetaMarkersContainer.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"
#include "Logic/Helpers/PositionMap.h"
#include "Logic/Helpers/SourceCodeHelper.h"
#include "Logic/Helpers/UnitFinder.h"
#include "Logic/Helpers/UnitSearch.h"

namespace {

// The passes run over plain UTF-16 buffers, each reading one and writing the
// other (or its own, when it only deletes); an entry point reads the given text
// once and makes the result's text once.
using Units = std::u16string_view;
using Buffer = std::u16string;

size_t find(Units in, char16_t unit, size_t from) {
    const char16_t* end = in.data() + in.size();
    const char16_t* found = UnitSearch::find(in.data() + from, end, unit);
    return found == end ? Units::npos : static_cast<size_t>(found - in.data());
}

size_t lineEnd(Units in, size_t from) {
    return static_cast<size_t>(UnitSearch::findLineTerminator(in.data() + from, in.data() + in.size()) - in.data());
}

void appendText(Buffer& out, const Text& text) { out.append(text.getBuffer(), static_cast<size_t>(text.length())); }

// Where a pass that is asked to keep positions notes its runs; every pass
// takes one, null when it is not asked, and the notes cost a test per run.
using Runs = PositionMap::Runs;

int32_t at(size_t position) { return static_cast<int32_t>(position); }

// Appends in[from, to) to out as a run copied from the input.
void appendCopied(Buffer& out, Units in, size_t from, size_t to, Runs* runs) {
    if (runs != nullptr && to > from) runs->copied(at(out.size()), at(from));
    out.append(in.data() + from, to - from);
}

// Stores in[start, end) under the kind and appends its marker.
void appendMarker(Buffer& out, MetaMarkersContainer& table, Units in, size_t start, size_t end, uint32_t type,
                  Runs* runs) {
    const Text* marker = table.storeData(in.data() + start, static_cast<int32_t>(end - start), type);
    if (marker == nullptr) return;
    if (runs != nullptr) runs->standsFor(at(out.size()), at(start));
    appendText(out, *marker);
}

// ---- String literals ------------------------------------------------------

// Reads the literal whose opening quote is at `quote`: the position of its
// closing quote (closed) or of the line break or text end that comes first.
struct LiteralScan {
    bool closed;
    size_t stop;
};

LiteralScan scanStringLiteral(Units in, size_t quote) {
    const char16_t* units = in.data();
    const char16_t* end = units + in.size();
    const char16_t* i = units + quote + 1;
    for (;;) {
        i = UnitSearch::findFirstOf(i, end, u'"', u'\\', u'\n', u'\r');
        if (i == end) return {false, in.size()};
        if (*i == u'"') return {true, static_cast<size_t>(i - units)};
        if (*i != u'\\') return {false, static_cast<size_t>(i - units)};
        // A backslash in front of a line break escapes nothing.
        if (i + 1 < end && i[1] != u'\n' && i[1] != u'\r') {
            i += 2;
        } else {
            ++i;
        }
    }
}

void maskStrings(Units in, MetaMarkersContainer& table, Buffer& out, Runs* runs) {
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
        appendCopied(out, in, copied, i, runs);
        appendMarker(out, table, in, i, end, MetaMarkerDataTypeString, runs);
        copied = i = end;
    }
    appendCopied(out, in, copied, in.size(), runs);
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

// The output of a pass that only deletes, written over the front of its own
// input (writes never pass the reading position): no second buffer to fill.
class CompactingOutput {
public:
    CompactingOutput(Buffer& text, Runs* runs) : _text(text), _runs(runs) {}
    ~CompactingOutput() { _text.resize(_written); }

    // `from` points into the text itself, which is the pass's input.
    void append(const char16_t* from, size_t length) {
        if (_runs != nullptr && length > 0) _runs->copied(at(_written), static_cast<int32_t>(from - _text.data()));
        // Until the first deletion every run is already where it belongs.
        if (from != _text.data() + _written) {
            std::copy(from, from + length, _text.data() + _written);  // forward copy: target at or before source
        }
        _written += length;
    }
    Units written() const { return Units(_text.data(), _written); }
    bool empty() const { return _written == 0; }
    char16_t back() const { return _text[_written - 1]; }
    void pop_back() { --_written; }

private:
    Buffer& _text;
    Runs* _runs;
    size_t _written = 0;
};

// Deleting a comment can join the "/" in front of it and a "*" behind it into a
// new opening, which a search from the start would find next. The output never
// holds an opening, so the next one is either that junction or further on.
template <typename Output>
void removeMultiLineComments(Units in, Output& out) {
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

void removeMultiLineCommentsInPlace(Buffer& text, Runs* runs) {
    CompactingOutput out(text, runs);
    removeMultiLineComments(Units(text), out);
}

// A marker starts and ends with "%", so masking never joins units into a new
// opening and the next comment is simply the next one behind.
void maskMultiLineComments(Units in, MetaMarkersContainer& table, Buffer& out, Runs* runs) {
    size_t copied = 0;
    size_t i = 0;
    while ((i = find(in, u'/', i)) != Units::npos) {
        if (i + 1 >= in.size() || in[i + 1] != u'*') {
            ++i;
            continue;
        }
        const size_t closing = closingOfComment(in, i + 2);
        if (closing == Units::npos) break;
        appendCopied(out, in, copied, i, runs);
        appendMarker(out, table, in, i, closing + 2, MetaMarkerDataTypeMultiLineComments, runs);
        copied = i = closing + 2;
    }
    appendCopied(out, in, copied, in.size(), runs);
}

// ---- Line rules: "//.*", directive lines, "#import .*", "#include .*" ------

constexpr std::u16string_view k_singleLineCommentHead = u"//";
constexpr std::u16string_view k_importHead = u"#import ";
constexpr std::u16string_view k_includeHead = u"#include ";

bool startsWith(Units in, size_t at, std::u16string_view head) { return in.substr(at, head.size()) == head; }

// The end of the single-line comment whose slashes are at `slashes`: the
// first line terminator behind them, which stays.
size_t singleLineCommentEnd(Units in, size_t slashes) {
    return lineEnd(in, slashes + k_singleLineCommentHead.size());
}

void maskSingleLineComments(Units in, MetaMarkersContainer& table, Buffer& out, Runs* runs) {
    size_t copied = 0;
    size_t i = 0;
    while ((i = find(in, u'/', i)) != Units::npos) {
        if (!startsWith(in, i, k_singleLineCommentHead)) {
            ++i;
            continue;
        }
        const size_t end = singleLineCommentEnd(in, i);
        appendCopied(out, in, copied, i, runs);
        appendMarker(out, table, in, i, end, MetaMarkerDataTypeSingleLineComments, runs);
        copied = i = end;
    }
    appendCopied(out, in, copied, in.size(), runs);
}

// Directive lines are lines in the C sense: they end at CR, LF or CR LF only,
// not at the other terminators at which ICU's "." stops.
bool isLineBreak(char16_t unit) { return unit == u'\r' || unit == u'\n'; }

bool isBlank(char16_t unit) { return unit == u' ' || unit == u'\t'; }

bool isDirectiveWordUnit(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9') ||
           unit == u'_';
}

// Whether the "#" at `hash`, standing first on its line, opens a directive
// line: a word follows (after blanks), and it is neither "import" nor
// "include", whose lines are left to their own rules.
bool namesDirective(Units in, size_t hash) {
    size_t word = hash + 1;
    while (word < in.size() && isBlank(in[word])) ++word;
    size_t wordEnd = word;
    while (wordEnd < in.size() && isDirectiveWordUnit(in[wordEnd])) ++wordEnd;
    const Units name = in.substr(word, wordEnd - word);
    return !name.empty() && name != u"import" && name != u"include";
}

// Whether the text written so far ends with a line start and blanks.
bool endsAtLineStart(Units written) {
    size_t i = written.size();
    while (i > 0 && isBlank(written[i - 1])) --i;
    return i == 0 || isLineBreak(written[i - 1]);
}

// One line of a directive, read from `from` to the break that ends it (or the
// text end). It continues on the next line when its last unit is a backslash,
// as the line stands once its single-line comments are gone (when they go).
struct DirectiveLine {
    size_t lineBreak;
    bool continues;
};

DirectiveLine readDirectiveLine(Units in, size_t from, bool commentsGo) {
    const char16_t* units = in.data();
    const char16_t* end = units + in.size();
    const char16_t* kept = units + from;  // start of the text of the line that stays
    char16_t last = 0;  // the last unit that stays, so far
    for (const char16_t* i = kept;;) {
        i = UnitSearch::findFirstOf(i, end, u'\r', u'\n', commentsGo ? u'/' : u'\n');
        if (i == end || *i != u'/') {
            if (i > kept) last = i[-1];
            return {static_cast<size_t>(i - units), last == u'\\'};
        }
        const size_t position = static_cast<size_t>(i - units);
        if (!startsWith(in, position, k_singleLineCommentHead)) {
            ++i;
            continue;
        }
        if (i > kept) last = i[-1];
        kept = i = units + singleLineCommentEnd(in, position);
    }
}

size_t lineBreakLength(Units in, size_t lineBreak) {
    return in[lineBreak] == u'\r' && lineBreak + 1 < in.size() && in[lineBreak + 1] == u'\n' ? 2 : 1;
}

// Which of the line passes a scan does, each as if run alone in this order.
struct LineRules {
    bool singleLineComments = false;
    bool directives = false;
    bool imports = false;
    bool includes = false;
};

// The passes "remove single-line comments", "remove directives", "remove
// imports" and "remove includes", or any of them, in one scan. Each cuts text
// from a head to a line end and leaves the line breaks, so a cut never joins
// units into a head a later pass would see, and no head begins inside another
// (only "//" holds a slash, and a "#" stands only at the start of the others):
// the text a pass leaves in front of the scanning position is final for the
// passes behind it, which look at it there. The directive pass is the one that
// looks back, for a line start in front of its "#", so it reads the text
// written so far; and it looks at a line's last unit as the comment pass left it.
void removeLineTailsInPlace(Buffer& text, LineRules rules, Runs* runs) {
    const Units in(text);
    CompactingOutput out(text, runs);
    const bool hashRules = rules.directives || rules.imports || rules.includes;
    const char16_t slash = rules.singleLineComments ? u'/' : u'#';
    const char16_t hash = hashRules ? u'#' : u'/';
    size_t copied = 0;
    const char16_t* end = in.data() + in.size();
    const auto next = [&](size_t from) {
        return static_cast<size_t>(UnitSearch::findFirstOf(in.data() + from, end, slash, hash, hash) - in.data());
    };
    for (size_t i = 0; (i = next(i)) < in.size();) {
        if (in[i] == u'/') {
            if (!startsWith(in, i, k_singleLineCommentHead)) {
                ++i;
                continue;
            }
            out.append(in.data() + copied, i - copied);
            copied = i = singleLineCommentEnd(in, i);
            continue;
        }
        if (rules.directives) {
            out.append(in.data() + copied, i - copied);
            copied = i;
            if (endsAtLineStart(out.written()) && namesDirective(in, i)) {
                // From the "#" to the line end, and each continued line whole.
                DirectiveLine line = readDirectiveLine(in, i, rules.singleLineComments);
                while (line.continues && line.lineBreak < in.size()) {
                    const size_t nextLine = line.lineBreak + lineBreakLength(in, line.lineBreak);
                    out.append(in.data() + line.lineBreak, nextLine - line.lineBreak);
                    line = readDirectiveLine(in, nextLine, rules.singleLineComments);
                }
                copied = i = line.lineBreak;
                continue;
            }
        }
        if ((rules.includes && startsWith(in, i, k_includeHead)) ||
            (rules.imports && startsWith(in, i, k_importHead))) {
            out.append(in.data() + copied, i - copied);
            copied = i = lineEnd(in, i);
            continue;
        }
        ++i;
    }
    out.append(in.data() + copied, in.size() - copied);
}

// ---- White space ------------------------------------------------------------

// "[\r\n\t]" -> " " and then "[ ]+" -> " " in one pass: every run of these four
// units becomes one space. Folds out[from, end) in place, carrying whether the
// unit in front was such a unit, and drops what the folding freed. Keeping
// positions, out[from, end) was copied from the input at `inputStart`, and
// every unit kept behind a dropped one begins a new run.
template <bool keepsPositions>
void foldWhiteSpace(Buffer& out, size_t from, bool& afterSpace, Runs* runs, size_t inputStart) {
    char16_t* const begin = out.data() + from;
    char16_t* read = begin;
    char16_t* const end = out.data() + out.size();
    char16_t* written = read;
    // Kept in a local, so that the loop stays free of branches.
    bool after = afterSpace;
    [[maybe_unused]] bool afterDropped = false;
    for (; read < end; ++read) {
        const char16_t unit = *read;
        const bool space = unit == u' ' || unit == u'\n' || unit == u'\r' || unit == u'\t';
        if constexpr (keepsPositions) {
            const bool dropped = space && after;
            if (!dropped && afterDropped) runs->copied(at(written - out.data()), at(inputStart + (read - begin)));
            afterDropped = dropped;
        }
        *written = space ? u' ' : unit;
        written += (space && after) ? 0 : 1;
        after = space;
    }
    afterSpace = after;
    out.resize(static_cast<size_t>(written - out.data()));
}

// The text that stands from `from` on was just copied from `inputStart`.
void foldWhiteSpace(Buffer& out, size_t from, bool& afterSpace, Runs* runs, size_t inputStart) {
    if (runs != nullptr) {
        foldWhiteSpace<true>(out, from, afterSpace, runs, inputStart);
    } else {
        foldWhiteSpace<false>(out, from, afterSpace, nullptr, 0);
    }
}

void normalize(Units in, Buffer& out, Runs* runs) {
    out.clear();
    appendCopied(out, in, 0, in.size(), runs);
    bool afterSpace = false;
    foldWhiteSpace(out, 0, afterSpace, runs, 0);
}

// ---- Blocks -----------------------------------------------------------------

// Appends the text that stays in the main text: as it is, or with its white
// space folded when the last block pass does the normalising too (markers hold
// no white space, so folding the runs between them folds the whole result).
// Positions are input positions; with runs, the writer notes where each of
// its runs came from.
class RunWriter {
public:
    RunWriter(Buffer& out, bool normalizing, Runs* runs = nullptr)
        : _out(out), _normalizing(normalizing), _runs(runs) {}

    void appendRun(Units in, size_t from, size_t to) { append(in.data() + from, to - from, from); }

    // One space in place of the unit at `position` (a linkage block's brace).
    void appendSpace(size_t position) {
        static constexpr char16_t space = u' ';
        append(&space, 1, position);
    }

    // The marker of the fragment that began at `position`.
    void appendMarker(const Text& marker, size_t position) {
        if (_runs != nullptr) _runs->standsFor(at(_out.size()), at(position));
        appendText(_out, marker);
        _afterSpace = false;
    }

    Units written() const { return _out; }

private:
    void append(const char16_t* units, size_t length, size_t position) {
        if (length == 0) return;
        const size_t start = _out.size();
        if (_runs != nullptr) _runs->copied(at(start), at(position));
        _out.append(units, length);
        if (_normalizing) foldWhiteSpace(_out, start, _afterSpace, _runs, position);
    }

    Buffer& _out;
    bool _normalizing;
    Runs* _runs;
    bool _afterSpace = false;
};

// The position of the quote that closes the character literal whose opening
// quote is at `quote`, or `length` when the text ends first. Inside it a
// backslash escapes the next unit.
size_t characterLiteralEnd(const char16_t* units, size_t length, size_t quote) {
    const char16_t* end = units + length;
    const char16_t* unit = units + quote + 1;
    for (;;) {
        unit = UnitSearch::findFirstOf(unit, end, u'\'', u'\\', u'\'');
        if (unit == end || *unit == u'\'') break;
        if (end - unit <= 1) return length;
        unit += 2;
    }
    return static_cast<size_t>(unit - units);
}

// The closer that matches the opener at `opening`, counted as the block
// search counts; npos when the text ends first.
size_t matchingCloser(const char16_t* units, size_t length, size_t opening, char16_t opener, char16_t closer) {
    const Text alias(false, units, static_cast<int32_t>(length));
    const TextRange block =
        SourceCodeHelper::firstBlockInString(alias, static_cast<int32_t>(opening), opener, closer);
    return block.length > 0 ? static_cast<size_t>(block.end() - 1) : Units::npos;
}

// White space as it may stand around the marker of a linkage head.
bool isLinkageSpace(char16_t unit) { return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n'; }

bool isNameUnit(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9') ||
           unit == u'_' || unit == u'$';
}

// Whether text[0, end) ends with the word "extern" (not the end of a longer
// name), white space and a string-literal marker, told by its shape: which
// literal it stands for ("C", "C++") is not looked at.
bool linkageHeadEndsAt(Units text, size_t end) {
    if (end == 0 || text[end - 1] != u'%') return false;
    size_t digits = end - 1;
    while (digits > 0 && text[digits - 1] >= u'0' && text[digits - 1] <= u'9') --digits;
    if (digits == end - 1 || digits < k_stringDataPrefix.size() ||
        text.substr(digits - k_stringDataPrefix.size(), k_stringDataPrefix.size()) != k_stringDataPrefix) {
        return false;
    }
    constexpr Units keyword = u"extern";
    size_t word = digits - k_stringDataPrefix.size();
    while (word > 0 && isLinkageSpace(text[word - 1])) --word;
    if (word < keyword.size() || text.substr(word - keyword.size(), keyword.size()) != keyword) return false;
    return word == keyword.size() || !isNameUnit(text[word - keyword.size() - 1]);
}

// Whether the text written so far ends, but for white space, with a linkage
// head: `extern "C"` with its literal masked. A linkage block's braces are
// written as spaces, so a run of them would make every test cross all the
// space written before; each test reads only what was written since the last
// one and keeps the verdict for the last text in front of the white space.
class LinkageHeadTest {
public:
    bool endsWithHead(Units written) {
        size_t contentEnd = written.size();
        while (contentEnd > _seen && isLinkageSpace(written[contentEnd - 1])) --contentEnd;
        if (contentEnd > _seen) _verdict = linkageHeadEndsAt(written, contentEnd);
        _seen = written.size();
        return _verdict;
    }

private:
    size_t _seen = 0;
    bool _verdict = false;
};

// One run of the block search of SourceCodeHelper over the whole text. After a
// block is masked, a search from the start would cross the unchanged text in
// front of it and the marker with the state it had in front of the opener
// (depth 0, outside character literals), which is the state behind the closer:
// so the scan just goes on.
//
// A complete top-level curly-brace block behind a linkage head (`extern "C"
// { ... }`, mostly behind "#ifdef __cplusplus", around a whole header) is not
// masked: masked, it would hide every declaration of the file. Its braces
// become spaces and the scan goes on inside it at depth 0, where the search
// from the start would go on after that change, so the blocks inside are
// top-level blocks (linkage blocks too, when they have a head). Only a block
// that is complete is transparent, and the rest of the text has to be read to
// know that: the first linkage opener reads ahead to its closer, and the ones
// inside its block need not, since every opener in a complete block has its
// closer in front of the block's; the next read ahead starts behind it.
void maskBlocks(Units in, char16_t opener, char16_t closer, MetaMarkersContainer& table, uint32_t type,
                RunWriter& writer, std::vector<int32_t>* blockStarts = nullptr) {
    const char16_t* units = in.data();
    const size_t length = in.size();
    const bool linkageBraces = opener == u'{' && closer == u'}';
    LinkageHeadTest linkageHead;
    size_t linkageReadUntil = 0;  // openers in front of it lie in a complete linkage block
    int64_t openLinkages = 0;
    // Brackets come close together in Objective-C code: hand them out from
    // the finder's mask instead of searching afresh after each one.
    UnitFinder finder(units, length, u'\'', opener, closer);
    size_t copied = 0;
    size_t blockStart = 0;
    int64_t depth = 0;
    for (size_t i = 0;; ++i) {
        i = finder.next(i);
        if (i == length) break;
        if (units[i] == u'\'') {
            i = characterLiteralEnd(units, length, i);
            if (i == length) break;
        } else if (units[i] == opener) {
            if (depth == 0 && linkageBraces) {
                writer.appendRun(in, copied, i);
                copied = i;
                if (linkageHead.endsWithHead(writer.written())) {
                    if (i >= linkageReadUntil) {
                        const size_t closing = matchingCloser(units, length, i, opener, closer);
                        linkageReadUntil = closing == Units::npos ? length : closing;
                    }
                    if (i < linkageReadUntil && linkageReadUntil < length) {
                        writer.appendSpace(i);
                        copied = i + 1;
                        ++openLinkages;
                        continue;
                    }
                }
            }
            if (++depth == 1) blockStart = i;
        } else if (depth == 0 && openLinkages > 0) {
            writer.appendRun(in, copied, i);
            writer.appendSpace(i);
            copied = i + 1;
            --openLinkages;
        } else if (--depth == 0) {
            writer.appendRun(in, copied, blockStart);
            const Text* marker = table.storeData(units + blockStart, static_cast<int32_t>(i + 1 - blockStart), type);
            if (marker != nullptr) {
                writer.appendMarker(*marker, blockStart);
                if (blockStarts != nullptr) blockStarts->push_back(at(blockStart));
            }
            copied = i + 1;
        }
    }
    writer.appendRun(in, copied, length);
}

void maskBlocks(Units in, char16_t opener, char16_t closer, MetaMarkersContainer& table, uint32_t type, Buffer& out,
                Runs* runs) {
    RunWriter writer(out, /*normalizing=*/false, runs);
    maskBlocks(in, opener, closer, table, type, writer);
}

// ---- Driving the passes -----------------------------------------------------

Units unitsOf(const Text& text) { return Units(text.getBuffer(), static_cast<size_t>(text.length())); }

Text textOf(const Buffer& buffer) { return Text(buffer.data(), static_cast<int32_t>(buffer.size())); }

// The map of a pass's output: the map of its input composed with its runs;
// nothing when positions are not kept.
void follow(std::optional<PositionMap>& map, Runs* runs) {
    if (runs == nullptr) return;
    map = map->composedWith(std::exchange(*runs, Runs()));
}

// Runs one pass on the record's text; nothing for a record without text. A
// record that keeps positions has the pass note its runs, and its map follows.
template <typename Pass>
void runOnRecord(PreprocessedSourceCode& record, Pass&& pass) {
    if (!record.sourceCode.has_value() || record.sourceCode->isBogus()) return;
    Buffer out;
    const Units in = unitsOf(*record.sourceCode);
    out.reserve(in.size() + in.size() / 8 + 16);
    Runs runs;
    Runs* const noted = record.positions.has_value() ? &runs : nullptr;
    pass(in, out, noted);
    record.sourceCode = textOf(out);
    follow(record.positions, noted);
}

// A pass that only deletes works on a copy of the text, which is then its
// input: the runs it notes refer to the copy, whose positions are the text's.
void removeLineTails(PreprocessedSourceCode& record, LineRules rules) {
    runOnRecord(record, [rules](Units in, Buffer& out, Runs* runs) {
        out.assign(in.data(), in.size());
        removeLineTailsInPlace(out, rules, runs);
    });
}

bool isKind(uint32_t type) { return type <= MetaMarkerDataTypeSingleLineComments; }

// Growing a large table walks all its nodes again, so an entry point makes
// room at once for as many fragments as the text can give: half its double
// quotes and one per opener (or, for injecting, per slash).
void reserveForFragments(MetaMarkersContainer& table, Units in, bool forInjecting) {
    const char16_t* begin = in.data();
    const char16_t* end = begin + in.size();
    const size_t twiceEstimate = forInjecting ? UnitSearch::weightedCount(begin, end, u'"', u'/', u'/')
                                              : UnitSearch::weightedCount(begin, end, u'"', u'[', u'{');
    table.reserve(twiceEstimate / 2);
}

void reserveForPasses(Buffer& first, Buffer& second, size_t inputLength) {
    first.clear();
    second.clear();
    first.reserve(inputLength + inputLength / 8 + 16);
    second.reserve(inputLength + inputLength / 8 + 16);
}

// The passes of an entry point, in order.
std::shared_ptr<PreprocessedSourceCode> prepareCodeForParsing(const OptionalText& text, bool removeImports,
                                                              PreprocessingScratch* scratch, bool keepsPositions) {
    if (ExtendedAPI::isNilOrEmpty(text)) return nullptr;
    auto record = std::make_shared<PreprocessedSourceCode>(
        PreprocessedSourceCode{std::nullopt, std::make_shared<MetaMarkersContainer>(scratch ? scratch->chunks : nullptr)});
    MetaMarkersContainer& table = *record->metaMarkers;
    const Units input = unitsOf(*text);
    reserveForFragments(table, input, /*forInjecting=*/false);
    // The passes of an entry point trade two buffers; the first pass reads
    // the given text itself.
    Buffer ownFirst;
    Buffer ownSecond;
    Buffer& first = scratch ? scratch->first : ownFirst;
    Buffer& second = scratch ? scratch->second : ownSecond;
    reserveForPasses(first, second, input.size());

    // Keeping positions, each pass notes its runs and the map follows it;
    // the code-block fragments are cut from the text in front of the last
    // pass, so its map stays with them.
    Runs ownRuns;
    Runs* const runs = keepsPositions ? &ownRuns : nullptr;
    std::optional<PositionMap> positions;
    if (keepsPositions) positions = PositionMap::identity();

    maskStrings(input, table, first, runs);
    follow(positions, runs);
    removeMultiLineCommentsInPlace(first, runs);
    follow(positions, runs);
    const LineRules lineRules = {
        .singleLineComments = true, .directives = true, .imports = removeImports, .includes = true};
    removeLineTailsInPlace(first, lineRules, runs);
    follow(positions, runs);
    maskBlocks(first, u'[', u']', table, MetaMarkerDataTypeArray, second, runs);
    follow(positions, runs);
    first.clear();
    RunWriter normalizingWriter(first, /*normalizing=*/true, runs);
    std::vector<int32_t> codeBlockStarts;
    maskBlocks(second, u'{', u'}', table, MetaMarkerDataTypeCode, normalizingWriter,
               keepsPositions ? &codeBlockStarts : nullptr);
    record->sourceCode = textOf(first);
    if (keepsPositions) {
        record->positions = positions->composedWith(std::move(*runs));
        record->codeBlockOrigins =
            std::make_shared<const FragmentOrigins>(FragmentOrigins{std::move(*positions), std::move(codeBlockStarts)});
    }
    return record;
}

}  // namespace

PreprocessingScratch::PreprocessingScratch() : chunks(std::make_shared<MetaMarkersChunkPool>()) {}

PreprocessingScratch::~PreprocessingScratch() = default;

std::shared_ptr<PreprocessedSourceCode> SourceCodePreprocessor::prepareCodeForParsingWithImports(
    const OptionalText& text, PreprocessingScratch* scratch, bool keepsPositions) {
    return prepareCodeForParsing(text, /*removeImports=*/false, scratch, keepsPositions);
}

std::shared_ptr<PreprocessedSourceCode> SourceCodePreprocessor::prepareCodeForParsingWithoutImports(
    const OptionalText& text, PreprocessingScratch* scratch, bool keepsPositions) {
    return prepareCodeForParsing(text, /*removeImports=*/true, scratch, keepsPositions);
}

std::shared_ptr<PreprocessedSourceCode> SourceCodePreprocessor::prepareCodeForInjecting(const OptionalText& text) {
    if (ExtendedAPI::isNilOrEmpty(text)) return nullptr;
    auto record = std::make_shared<PreprocessedSourceCode>();
    MetaMarkersContainer& table = *record->metaMarkers;
    const Units input = unitsOf(*text);
    reserveForFragments(table, input, /*forInjecting=*/true);
    Buffer first;
    Buffer second;
    reserveForPasses(first, second, input.size());

    maskStrings(input, table, first, nullptr);
    maskMultiLineComments(first, table, second, nullptr);
    first.clear();
    maskSingleLineComments(second, table, first, nullptr);
    record->sourceCode = textOf(first);
    return record;
}

void SourceCodePreprocessor::processStringParamsInCode(PreprocessedSourceCode& record) {
    if (!record.metaMarkers || ExtendedAPI::isNilOrEmpty(record.sourceCode)) return;
    MetaMarkersContainer& table = *record.metaMarkers;
    runOnRecord(record, [&](Units in, Buffer& out, Runs* runs) { maskStrings(in, table, out, runs); });
}

void SourceCodePreprocessor::removeComments(PreprocessedSourceCode& record) {
    removeMultiLineComments(record);
    removeSingleLineComments(record);
}

void SourceCodePreprocessor::removeMultiLineComments(PreprocessedSourceCode& record) {
    runOnRecord(record, [](Units in, Buffer& out, Runs* runs) {
        out.assign(in.data(), in.size());
        removeMultiLineCommentsInPlace(out, runs);
    });
}

void SourceCodePreprocessor::removeSingleLineComments(PreprocessedSourceCode& record) {
    removeLineTails(record, {.singleLineComments = true});
}

void SourceCodePreprocessor::removeDirectives(PreprocessedSourceCode& record) {
    removeLineTails(record, {.directives = true});
}

void SourceCodePreprocessor::removeImports(PreprocessedSourceCode& record) {
    removeLineTails(record, {.imports = true});
}

void SourceCodePreprocessor::removeIncludes(PreprocessedSourceCode& record) {
    removeLineTails(record, {.includes = true});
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
    runOnRecord(record, [&](Units in, Buffer& out, Runs* runs) { maskBlocks(in, opener, closer, table, type, out, runs); });
}

void SourceCodePreprocessor::normalizeText(PreprocessedSourceCode& record) {
    runOnRecord(record, [](Units in, Buffer& out, Runs* runs) { normalize(in, out, runs); });
}

void SourceCodePreprocessor::processCommentsInCode(PreprocessedSourceCode& record) {
    processMultiLineCommentsInCode(record);
    processSingleLineCommentsInCode(record);
}

void SourceCodePreprocessor::processMultiLineCommentsInCode(PreprocessedSourceCode& record) {
    if (!record.metaMarkers) return;
    MetaMarkersContainer& table = *record.metaMarkers;
    runOnRecord(record, [&](Units in, Buffer& out, Runs* runs) { maskMultiLineComments(in, table, out, runs); });
}

void SourceCodePreprocessor::processSingleLineCommentsInCode(PreprocessedSourceCode& record) {
    if (!record.metaMarkers || ExtendedAPI::isNilOrEmpty(record.sourceCode)) return;
    MetaMarkersContainer& table = *record.metaMarkers;
    runOnRecord(record, [&](Units in, Buffer& out, Runs* runs) { maskSingleLineComments(in, table, out, runs); });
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
    Runs ownRuns;
    Runs* const runs = record.positions.has_value() ? &ownRuns : nullptr;
    size_t copied = 0;
    while (matcher->find(status) && U_SUCCESS(status)) {
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        if (U_FAILURE(status)) return;  // the text is left as it was
        if (start == end) continue;
        appendCopied(out, in, copied, static_cast<size_t>(start), runs);
        appendMarker(out, table, in, static_cast<size_t>(start), static_cast<size_t>(end), type, runs);
        copied = static_cast<size_t>(end);
    }
    if (U_FAILURE(status)) return;
    appendCopied(out, in, copied, in.size(), runs);
    matcher.reset();
    record.sourceCode = Text(out.data(), static_cast<int32_t>(out.size()));
    follow(record.positions, runs);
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

// What follows a "%" at `start` of a source: a whole marker ending at `stop`
// (after its closing "%"), text that cannot continue one (`stop` is the first
// unit that breaks the shape), or anything the unit-by-unit automaton has to
// follow: the end of the source comes first, or the shape is broken by a "%",
// in front of which the automaton's state must be kept as it is.
struct MarkerShape {
    enum Outcome { k_complete, k_broken, k_open } outcome;
    size_t stop;
};

MarkerShape readMarkerShape(const char16_t* units, size_t start, size_t length) {
    size_t i = start + 1;
    const auto expect = [&](char16_t wanted) { return i < length && units[i] == wanted ? (++i, true) : false; };
    const auto runOf = [&](bool (*belongs)(char16_t)) {
        const size_t runStart = i;
        while (i < length && belongs(units[i])) ++i;
        return i > runStart;
    };
    const auto capital = [](char16_t unit) { return unit >= u'A' && unit <= u'Z'; };
    const auto digit = [](char16_t unit) { return unit >= u'0' && unit <= u'9'; };
    const bool whole = expect(u'_') && expect(u'_') && expect(u'A') && expect(u'G') && runOf(capital) &&
                       expect(u'_') && expect(u'_') && expect(u'N') && runOf(digit) && expect(u'%');
    if (whole) return {MarkerShape::k_complete, i};
    if (i == length || units[i] == u'%') return {MarkerShape::k_open, i};
    return {MarkerShape::k_broken, i};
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

// The table entries already put back, by the address of their data: an open-
// addressing set in one array, since a node-based set would allocate and miss
// the cache for every marker of a large file.
class UsedEntries {
public:
    size_t size() const { return _count; }

    // False when the entry was already there.
    bool insert(const void* entry) {
        if ((_count + 1) * 2 > _slots.size()) grow();
        for (size_t slot = slotOf(entry);; slot = (slot + 1) & (_slots.size() - 1)) {
            if (_slots[slot] == entry) return false;
            if (_slots[slot] == nullptr) {
                _slots[slot] = entry;
                ++_count;
                return true;
            }
        }
    }

private:
    size_t slotOf(const void* entry) const {
        // The address itself: the table's nodes lie one after another in its
        // arena, in the order the markers were made, which is mostly the order
        // in which they are put back, so the slots are visited in order too.
        return static_cast<size_t>(reinterpret_cast<uintptr_t>(entry) >> 4) & (_slots.size() - 1);
    }

    void grow() {
        std::vector<const void*> old = std::move(_slots);
        _slots.assign(old.empty() ? 16 : old.size() * 2, nullptr);
        _count = 0;
        for (const void* entry : old) {
            if (entry != nullptr) insert(entry);
        }
    }

    std::vector<const void*> _slots;
    size_t _count = 0;
};

}  // namespace

void SourceCodePreprocessor::expandMetaMarkers(PreprocessedSourceCode& record, bool singlePass) {
    if (!record.metaMarkers || !record.sourceCode.has_value() || record.sourceCode->isBogus()) return;
    const MetaMarkersMap& table = record.metaMarkers->dictionary();
    if (table.empty()) return;

    // Instead of a copy of the whole table, the entries already put back: a
    // file's table is large and the attribute parser expands many short texts.
    UsedEntries used;
    const Text original = *record.sourceCode;  // shares the buffer; only read

    std::vector<Source> sources{{original.getBuffer(), 0, static_cast<size_t>(original.length())}};
    Buffer out;
    out.reserve(static_cast<size_t>(original.length()) + 16);
    MarkerAutomaton automaton;
    std::vector<PercentInOutput> percents;  // full mode only
    size_t noMarkerStartAt = Buffer::npos;  // single-pass mode only
    bool allUsed = false;

    // A marker-shaped text [matchStart, closing] has just been completed in the
    // output: put its fragment back if its entry is pending. The automaton is
    // already in the state behind the closing "%".
    const auto putBack = [&](size_t matchStart, size_t closing) {
        const Text marker(false, out.data() + matchStart, static_cast<int32_t>(closing + 1 - matchStart));
        const auto entry = table.find(marker);
        if (entry == table.end() || !used.insert(&entry->second)) return;  // stepped over, stays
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
    };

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
            const char16_t* percent = UnitSearch::find(begin, end, u'%');
            out.append(begin, static_cast<size_t>(percent - begin));
            source.position = static_cast<size_t>(percent - source.units);
            if (percent == end) continue;

            // Most markers lie whole inside one source: read them at once.
            const size_t position = out.size();
            const MarkerShape shape = readMarkerShape(source.units, source.position, source.length);
            if (shape.outcome != MarkerShape::k_open && !(singlePass && position == noMarkerStartAt)) {
                const size_t length = shape.stop - source.position;
                out.append(source.units + source.position, length);
                source.position = shape.stop;
                if (!singlePass) percents.push_back({position, automaton});
                if (shape.outcome == MarkerShape::k_broken) continue;  // the automaton stays idle
                const size_t closing = position + length - 1;
                if (!singlePass) percents.push_back({closing, {position, k_inDigits}});
                automaton = {closing, k_afterPercent};
                putBack(position, closing);
                continue;
            }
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
        if (completes) putBack(matchStart, position);
    }
    // Every entry put back: the rest is copied as it stands.
    for (auto source = sources.rbegin(); source != sources.rend(); ++source) {
        out.append(source->units + source->position, source->length - source->position);
    }
    record.sourceCode = Text(out.data(), static_cast<int32_t>(out.size()));
    // What was put back came from fragments the map does not follow.
    record.positions.reset();
}
