/*
 * Masks and strips Objective-C text so that it can be searched by simple patterns, one
 * find-and-change step at a time. Strings, comments and bracketed blocks are cut out of the
 * record's sourceCode, stored in its metaMarkers, and replaced by a marker; expandMetaMarkers puts
 * the stored pieces back. The text and the marker container of one record are the state that the
 * passes share, and each pass works on what the one before it left. Order therefore matters:
 * strings are masked before comments are looked for, and blocks before white space is collapsed.
 */
#include "support/LiteralPreprocessor.h"

#include <unicode/regex.h>

#include "Logic/DataContainers/MetaMarkersContainer.h"
#include "Logic/Helpers/SourceCodeHelper.h"

namespace literal {

// The search restarts at 0 after each replacement, so the pattern must not match the marker put
// in, or the loop would not end. Absent or empty text and a pattern that does not compile leave
// the record as it is.
void processBlockMatchedRegex(const Text& pattern, uint32_t type, PreprocessedSourceCode& record) {
    if (ExtendedAPI::isNilOrEmpty(record.sourceCode)) return;
    std::unique_ptr<icu::RegexPattern> compiled = ExtendedAPI::regexFromString(pattern);
    if (!compiled) return;
    Text& text = *record.sourceCode;
    for (;;) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(text, status));
        if (!matcher->find(0, status) || U_FAILURE(status)) return;
        const int32_t start = matcher->start(status);
        const int32_t length = matcher->end(status) - start;
        const Text marker = *record.metaMarkers->addData(Text(text, start, length), type);
        // The ICU matcher refers to the text instead of copying it, so it is destroyed before the
        // text changes.
        matcher.reset();
        text.replace(start, length, marker);
    }
}

TextRange firstMultiLineCommentInString(const Text& string) {
    int32_t opening = -1;
    int32_t closing = -1;
    for (int32_t i = 0; i < string.length(); ++i) {
        const char16_t unit = string.charAt(i);
        if (unit == u'/' && opening < 0) {
            if (i + 1 < string.length() && string.charAt(i + 1) == u'*') {
                opening = i;
                ++i;
            }
        } else if (unit == u'*' && opening >= 0) {
            if (i + 1 < string.length() && string.charAt(i + 1) == u'/') {
                closing = i + 1;
                break;
            }
        }
    }
    // A comment that is never closed yields the empty range, which ends the callers' loops and
    // leaves its text in place.
    if (opening < 0 || closing < 0) return {};
    return {opening, closing - opening + 1};
}

void removeMultiLineComments(PreprocessedSourceCode& record) {
    Text& text = *record.sourceCode;
    for (TextRange comment; !(comment = firstMultiLineCommentInString(text)).isEmpty();) {
        text.remove(comment.start, comment.length);
    }
}

void processMultiLineCommentsInCode(PreprocessedSourceCode& record) {
    Text& text = *record.sourceCode;
    for (TextRange comment; !(comment = firstMultiLineCommentInString(text)).isEmpty();) {
        const Text marker = *record.metaMarkers->addData(Text(text, comment.start, comment.length),
                                                         MetaMarkerDataTypeMultiLineComments);
        text.replace(comment.start, comment.length, marker);
    }
}

namespace {

// Searches the whole text, not one position; a pattern that must hold at a certain place has to
// carry its own anchor, as the \z below does.
bool matchesAt(const icu::RegexPattern& pattern, const Text& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(text, status));
    return matcher->find(status) && U_SUCCESS(status);
}

// `extern`, a string-literal marker and the end of the text, white space around the marker.
bool endsWithLinkageHead(const Text& text) {
    // The lookbehind keeps a longer identifier that merely ends in "extern" from matching. The
    // literal is recognised only as a marker, so strings must be masked before curly-brace blocks
    // are processed.
    static const std::unique_ptr<icu::RegexPattern> pattern = ExtendedAPI::regexFromString(
        Text(uR"re((?<![A-Za-z0-9_$])extern[ \t\r\n]*%__AGSP__N[0-9]+%[ \t\r\n]*\z)re"));
    return matchesAt(*pattern, text);
}

}  // namespace

void processBlocksInCode(PreprocessedSourceCode& record, char16_t opener, char16_t closer, uint32_t type) {
    Text& text = *record.sourceCode;
    for (TextRange block; !(block = SourceCodeHelper::firstBlockInString(text, opener, closer)).isEmpty();) {
        if (opener == u'{' && closer == u'}' && endsWithLinkageHead(Text(text, 0, block.start))) {
            // Only the two braces are blanked, so the length stays the same and the declarations
            // inside remain visible; the next round then finds the blocks within them. Nothing is
            // stored, so expansion does not bring these braces back.
            text.setCharAt(block.start, u' ');
            text.setCharAt(block.start + block.length - 1, u' ');
            continue;
        }
        const Text marker = *record.metaMarkers->addData(Text(text, block.start, block.length), type);
        text.replace(block.start, block.length, marker);
    }
}

// Drops directive lines and their backslash continuations but keeps each line break, so the number
// of lines does not change: "#define A \", " 1", "int x;" become two empty lines and "int x;". The
// whole word after "#" is compared, so "include_next" is dropped while "include" stays.
void removeDirectives(PreprocessedSourceCode& record) {
    static const std::unique_ptr<icu::RegexPattern> head =
        ExtendedAPI::regexFromString(Text(uR"re(^[ \t]*#[ \t]*([A-Za-z0-9_]+))re"));
    const Text& text = *record.sourceCode;
    Text result;
    bool continued = false;  // the line in front went and ended with a backslash
    for (int32_t lineStart = 0;;) {
        int32_t lineEnd = lineStart;
        while (lineEnd < text.length() && text.charAt(lineEnd) != u'\r' && text.charAt(lineEnd) != u'\n') ++lineEnd;
        const Text line(text, lineStart, lineEnd - lineStart);
        const bool endsWithBackslash = line.length() > 0 && line.charAt(line.length() - 1) == u'\\';
        if (continued) {
            // A continuation line is dropped unread, whatever it holds, and the run goes on only
            // while lines end with a backslash.
            continued = endsWithBackslash;
        } else {
            UErrorCode status = U_ZERO_ERROR;
            std::unique_ptr<icu::RegexMatcher> matcher(head->matcher(line, status));
            const bool directive = matcher->lookingAt(status) && U_SUCCESS(status) &&
                                   matcher->group(1, status) != Text(u"import") &&
                                   matcher->group(1, status) != Text(u"include");
            if (directive) {
                result.append(Text(line, 0, line.indexOf(u'#')));
                continued = endsWithBackslash;
            } else {
                result.append(line);
            }
        }
        // Tested after the line is handled, so a last line without a break is still processed and
        // empty text passes through once.
        if (lineEnd == text.length()) break;
        // A "\r\n" pair is one break; taken as two, it would put an empty line in between and end
        // a continuation too early.
        const int32_t breakLength =
            text.charAt(lineEnd) == u'\r' && lineEnd + 1 < text.length() && text.charAt(lineEnd + 1) == u'\n' ? 2 : 1;
        result.append(Text(text, lineEnd, breakLength));
        lineStart = lineEnd + breakLength;
    }
    record.sourceCode = result;
}

void replaceAll(const char16_t* pattern, const char16_t* replacement, PreprocessedSourceCode& record) {
    ExtendedAPI::replaceRegex(Text(pattern), Text(replacement), *record.sourceCode);
}

// Breaks and tabs become spaces first, so that the second step can collapse mixed runs: "a\r\n\tb"
// turns into "a", three spaces, "b", then "a b". Passes that depend on lines must run before this.
void normalizeText(PreprocessedSourceCode& record) {
    replaceAll(u"[\\r\\n\\t]", u" ", record);
    replaceAll(u"[ ]+", u" ", record);
}

void expandMetaMarkers(PreprocessedSourceCode& record, bool singlePass) {
    if (record.metaMarkers->count() == 0) return;
    const icu::RegexPattern& pattern = MetaMarkersContainer::metaMarkersRegex();
    // Works on a copy, so the record keeps its markers. Each entry is erased once used, which
    // bounds the loop; a second occurrence of the same marker stays in the text.
    MetaMarkersMap pending = record.metaMarkers->dictionary();
    Text& text = *record.sourceCode;
    int32_t searchStart = 0;
    for (;;) {
        if (text.length() - searchStart <= 0) return;
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(text, status));
        if (!matcher->find(searchStart, status) || U_FAILURE(status)) return;
        const int32_t start = matcher->start(status);
        const int32_t length = matcher->end(status) - start;
        const Text marker(text, start, length);
        matcher.reset();
        // In single-pass mode the search resumes one unit behind the marker's start, thus inside
        // the data put back: a marker at the very front of that data is not expanded, one further
        // in still is.
        if (singlePass) searchStart = start + 1;
        auto entry = pending.find(marker);
        if (entry == pending.end()) {
            // Stepped over: in full mode too the search goes on behind its start.
            searchStart = start + 1;
            continue;
        }
        // Copied out before the erase, which invalidates the entry.
        const Text data = entry->second;
        pending.erase(entry);
        text.replace(start, length, data);
        if (!singlePass) searchStart = 0;
        if (pending.empty()) return;
    }
}

namespace {

constexpr const char16_t* k_singleLineComment = u"//.*";

std::shared_ptr<PreprocessedSourceCode> prepareCodeForParsing(const Text& text, bool removeImports) {
    if (ExtendedAPI::isNilOrEmpty(text)) return nullptr;
    auto record = std::make_shared<PreprocessedSourceCode>();
    record->sourceCode = text;
    processBlockMatchedRegex(Text(k_stringLiteralPattern), MetaMarkerDataTypeString, *record);
    removeMultiLineComments(*record);
    replaceAll(k_singleLineComment, u"", *record);
    removeDirectives(*record);
    // removeDirectives leaves import and include lines standing, so they are dealt with here,
    // while line breaks still exist.
    if (removeImports) replaceAll(u"#import .*", u"", *record);
    replaceAll(u"#include .*", u"", *record);
    // Square brackets are masked before curly braces, so a stored code block holds markers for the
    // brackets within it and needs nested expansion to read as before.
    processBlocksInCode(*record, u'[', u']', MetaMarkerDataTypeArray);
    processBlocksInCode(*record, u'{', u'}', MetaMarkerDataTypeCode);
    normalizeText(*record);
    return record;
}

}  // namespace

std::shared_ptr<PreprocessedSourceCode> prepareCodeForParsingWithImports(const Text& text) {
    return prepareCodeForParsing(text, false);
}

std::shared_ptr<PreprocessedSourceCode> prepareCodeForParsingWithoutImports(const Text& text) {
    return prepareCodeForParsing(text, true);
}

std::shared_ptr<PreprocessedSourceCode> prepareCodeForInjecting(const Text& text) {
    if (ExtendedAPI::isNilOrEmpty(text)) return nullptr;
    auto record = std::make_shared<PreprocessedSourceCode>();
    record->sourceCode = text;
    processBlockMatchedRegex(Text(k_stringLiteralPattern), MetaMarkerDataTypeString, *record);
    processMultiLineCommentsInCode(*record);
    processBlockMatchedRegex(Text(k_singleLineComment), MetaMarkerDataTypeSingleLineComments, *record);
    return record;
}

}  // namespace literal
