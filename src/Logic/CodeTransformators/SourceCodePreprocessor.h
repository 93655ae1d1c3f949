// Turns the text of one Objective-C file into the flat form the parsers walk,
// and puts masked text back on demand.
//
// String literals, comments and bracketed blocks disappear behind meta markers
// (their text kept in the record's marker table) or are deleted, preprocessor
// directive lines and include lines (and on request import lines) are dropped,
// and white space folds into single spaces: what is left is one line of
// keywords, names, punctuation and markers, in which every square-bracket and
// curly-brace block of the file is one marker, except that the braces of a
// linkage block (`extern "C" { ... }`) vanish and the blocks inside it are
// markers of their own: a header wrapped for C++ stays a list of declarations.
// The order of the passes is what makes this work: quotes, slashes and brackets
// inside literals touch no later pass, brackets and directives inside comments
// vanish with the comments, directive lines go before includes are cut (so an
// "#include" continuing a "#define" goes with it) and before braces are
// counted, a brace block's stored text holds its literals and square-bracket
// blocks as markers, and stored fragments keep their own line breaks.
//
// Each pass is defined as "find the first match from the start of the text,
// replace it, search again from the start", which would be quadratic. Every
// pass here is instead one left-to-right scan that builds its result by
// appending; it resumes where a replacement ended only where that provably
// finds the same next match (a marker holds no character any pass looks for,
// and a masked block leaves the bracket depth at 0), and reproduces the effect
// a restart can have where it has one (deleting "/**/" from "//**/*x*/y" lets
// the "/" in front open a new comment with the "*" behind). Expansion replaces
// its restarts by a stack of fragments being read. The slow literal forms are
// kept beside the tests and compared with these on random input.
//
// Choices where the rules leave room:
// - A string literal is a double quote not directly after a single quote, then
//   units of the same line in which a backslash escapes the next unit (unless
//   that is a line break), up to the first unescaped double quote. A quote
//   whose line (or text) ends first masks nothing.
// - "/*" without a closing "*/" ends the removal or masking of multi-line
//   comments: the text from that opening on stays as it is.
// - Full expansion steps over marker-shaped text that has no pending entry and
//   goes on one unit after its start, so a marker that begins at its closing
//   "%" is still found.
// - A directive line is a line (ended by CR, LF or CR LF, not by the other
//   terminators at which the comment and import patterns stop) whose first unit
//   other than space and tab is "#", followed by blanks and a word of ASCII
//   letters, digits and "_" other than "import" and "include". It goes from the
//   "#" on; while the line that went ends with a backslash, as it stands once
//   its single-line comments are gone, the next line goes whole. Line breaks stay.
// - A linkage block is a complete top-level block of "{" and "}" (whichever
//   pass masks them) whose "{" follows "extern" (not the end of a name of ASCII
//   letters, digits, "_" and "$") and a string-literal marker, with any spaces,
//   tabs, CR and LF between them. Its braces become spaces, so a block whose
//   "{" stands right behind one of them (`extern "C" { {x} }` or
//   `extern "C" { } {x}`) follows the same head and is a linkage block too.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/Helpers/TextRange.h"

class MetaMarkersChunkPool;
class PreprocessedSourceCode;

// Memory that one thread reuses from one file to the next: the buffers the
// passes write and the chunks of the marker tables. Without it a large file's
// buffers and tables would be fresh pages from the system every time, and
// faulting them in costs more than some of the passes. Owned by one thread
// (a worker of the run); the records made with it must be dropped on it.
struct PreprocessingScratch {
    PreprocessingScratch();
    ~PreprocessingScratch();
    std::u16string first;
    std::u16string second;
    std::shared_ptr<MetaMarkersChunkPool> chunks;
};

class SourceCodePreprocessor final {
public:
    SourceCodePreprocessor() = delete;

    // Entry points: a new record with its own table, or null for a text that
    // isNilOrEmpty. For parsing: strings, remove comments, remove directives,
    // (remove imports,) remove includes, square-bracket blocks, curly-brace
    // blocks, normalise.
    // With scratch memory the passes work in it and the table takes its
    // chunks from it. Keeping positions, the record gets the map of its text
    // and the origins of its code blocks, each pass noting its runs as it
    // writes (no pass reads its output again for it).
    static std::shared_ptr<PreprocessedSourceCode> prepareCodeForParsingWithImports(
        const OptionalText& text, PreprocessingScratch* scratch = nullptr, bool keepsPositions = false);
    static std::shared_ptr<PreprocessedSourceCode> prepareCodeForParsingWithoutImports(
        const OptionalText& text, PreprocessingScratch* scratch = nullptr, bool keepsPositions = false);
    // For injecting into a user's file: strings, then comments masked.
    static std::shared_ptr<PreprocessedSourceCode> prepareCodeForInjecting(const OptionalText& text);

    // The passes. Each edits the record's text in place and does nothing to a
    // record without text; those that mask need the record's table and do
    // nothing without one, or for a kind above 5. A record with positions
    // keeps them in step.
    static void processStringParamsInCode(PreprocessedSourceCode& record);
    static void removeComments(PreprocessedSourceCode& record);
    static void removeMultiLineComments(PreprocessedSourceCode& record);
    static void removeSingleLineComments(PreprocessedSourceCode& record);
    static void removeDirectives(PreprocessedSourceCode& record);
    static void removeImports(PreprocessedSourceCode& record);
    static void removeIncludes(PreprocessedSourceCode& record);
    static void processArrayBlocksInCode(PreprocessedSourceCode& record);
    static void processCodeBlocksInCode(PreprocessedSourceCode& record);
    static void processParamsBlocksInCode(PreprocessedSourceCode& record);
    static void processBlocksInCode(PreprocessedSourceCode& record, char16_t opener, char16_t closer, uint32_t type);
    static void normalizeText(PreprocessedSourceCode& record);
    static void processCommentsInCode(PreprocessedSourceCode& record);
    static void processMultiLineCommentsInCode(PreprocessedSourceCode& record);
    static void processSingleLineCommentsInCode(PreprocessedSourceCode& record);

    // Masks every match of an ICU pattern as the kind, for any pattern. After a
    // replacement the search goes on behind the marker, over the text as it was,
    // which is the same as searching again from the start for every pattern that
    // cannot match inside a marker nor look behind across one. An empty match
    // masks nothing (masking it would find the same empty match forever). A
    // pattern that does not compile changes nothing.
    static void processBlockMatchedRegex(const Text& pattern, uint32_t type, PreprocessedSourceCode& record);

    // The first "/*" ... "*/" of the text, delimiters included; (0, 0) when there
    // is none, also when the first opening has no closing.
    static TextRange firstMultiLineCommentInString(const Text& string);

    // Puts stored fragments back into the record's text, each marker of the
    // table at most once. Full mode puts back the leftmost pending marker of
    // the whole current text each time, so markers inside restored fragments
    // are found in turn; single-pass mode never looks back in front of the
    // marker it just replaced. Marker-shaped text without a pending entry stays.
    // The record's positions go: the map does not follow restored fragments.
    static void expandMetaMarkers(PreprocessedSourceCode& record, bool singlePass);
};
