// Hand-written scanners for the patterns that the declaration parsers match on
// every keyword and every declaration.
//
// Each scanner finds exactly the match that its ICU pattern (named in the
// comment above it) finds in the text erased up to `from`: "^" matches at
// `from`, and look-behind never sees the text in front of it. (An ICU matcher
// restricted to a region is not the same: its look-behind still sees the
// character in front of the region, opaque bounds or not.) So the parsers can
// consume a buffer by moving an offset instead of deleting its front. Rules
// that count nesting or read a declaration from both ends (keywords with
// method heads, class heads, method parameters, declarator names) have no ICU
// pattern; their comments state them, and a literal form in the tests is
// their reference. A scanner costs time linear in the text it looks at; an ICU
// find costs about a microsecond even when it matches at once, and the parsers
// run one per keyword. The scanners are checked against their patterns or
// literal forms on random inputs in the tests.
//
// A result is the match's range in the whole text; an empty range means no
// match (no rule here matches the empty text).
#pragma once

#include <cstdint>
#include <string_view>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/Helpers/TextRange.h"

struct BracketPartners;

class DeclarationScanner final {
public:
    DeclarationScanner() = delete;

    // The next keyword: a run of keyword characters ("[%@A-Za-z0-9_$]+"), or a
    // method head up to the end of its first selector word. A method head is
    // "-" or "+", blanks (spaces and tabs), then either a return type, a
    // parenthesised group with something inside and balanced parentheses
    // ("(void (^)(int))"), blanks and a run of keyword characters ("- (void)
    // greet" keeps its blanks), or, for a method without return type, a run
    // beginning with a letter, "_" or "$" ("- initWithFile"). A sign without
    // return type begins a method only at `from` or after (blanks aside) a
    // name character, ";", ")", ">" or "%": "x = -y" and "f(-x)" hold none. Given notes, the scan of a nested return type keeps
    // the partners of the parentheses it crosses there and looks them up
    // again later, so that text full of unclosed "(" stays linear; the result
    // is the same with or without them. Not an ICU pattern: ICU cannot count
    // nesting.
    static TextRange keyWord(const Text& text, int32_t from, BracketPartners* notes = nullptr);

    // "^[ ]*[<%][^%<>]+[>%]", giving the range of the operand without the
    // spaces in front of it: the operand of an import must follow its keyword.
    static TextRange importFile(const Text& text, int32_t from);

    // "^[ ]*[A-Za-z0-9_$]+(\((?<!%)[@A-Za-z0-9_$]+\)){0,1}([ ]*\:[ ]*[A-Za-z0-9_$]+[ ]*(\<[^<>]+\>){0,1}){0,1}":
    // the head of a protocol declaration, spaces in front included.
    static TextRange protocolDeclaration(const Text& text, int32_t from);

    // The parts of a class head (the text after "@interface" or
    // "@implementation"); every range lies in the scanned text.
    struct ClassHead {
        // The whole head, the spaces in front included; empty: no head.
        TextRange head;
        TextRange name;
        // The word inside the category's parentheses.
        TextRange category;
        // The adopted protocols' list, angle brackets included.
        TextRange protocols;
        // Parentheses follow the name (and its generic parameter list),
        // spaces aside: a category or a class extension.
        bool parenthesesAfterName = false;
    };

    // The class head at `from`: spaces, then a name ("[A-Za-z0-9_$]+"), then:
    // - a generic parameter list ("<...>", nesting counted, spaces in front
    //   allowed) when "(" or ":" follows it, spaces aside; otherwise a list
    //   there is the protocol list (when it holds no inner angle brackets) and
    //   ends the head;
    // - a category, "(" a word of "[@A-Za-z0-9_$]" ")", directly after the
    //   name or its generic list; then a protocol list or a superclass part
    //   may follow;
    // - without a category: parentheses after spaces ("()", "(Extras)") are
    //   part of the head only when a protocol list follows them;
    // - a superclass part: spaces, ":", spaces, the superclass's name and the
    //   spaces after it, then its type arguments (a "<...>" holding "*") and
    //   after them, or directly, a protocol list "<[^<>]+>".
    // Given notes, nested angle brackets are looked up as in keyWord.
    static ClassHead classHead(const Text& text, int32_t from, BracketPartners* notes = nullptr);

    // "(?<!%)[@A-Za-z0-9_$]+"
    static TextRange name(const Text& text, int32_t from);

    // "<[^<]+?>"
    static TextRange protocolName(const Text& text, int32_t from);

    // "[^ ();*]+$" (ICU's "$" also matches before a line terminator that ends
    // the text; the run takes such a terminator in, so the run always reaches
    // the very end).
    static TextRange methodName(const Text& text, int32_t from);

    // The parameter text after a method keyword: from `from` up to and
    // including the first ";" or the first "%" that begins a curly-brace block
    // marker (a definition's body). String and square-bracket markers are
    // stepped over whole; any other "%" is an ordinary character. So a scan
    // that finds no end finds none from any later start either, except from
    // inside a marker it stepped over (whose closing "%" might begin a block
    // marker for a scan that starts there).
    static TextRange methodParameters(const Text& text, int32_t from);

    // The first ";" at or after `from`, or -1: where a property or
    // instance-variable declaration ends.
    static int32_t declarationEnd(const Text& text, int32_t from);

    // The name of the declarator in [start, end) of the text, a declaration
    // without its ";"; empty when it names none. A word is a run of name
    // characters, blanks are spaces and tabs. In this order:
    // - a block or function pointer: the first innermost parenthesised group
    //   that begins, blanks aside, with "^" or "*" and holds an identifier
    //   gives its last word ("void (^ _Nullable done)(NSError *)": "done");
    // - otherwise parts are taken off the end, over and over: a balanced
    //   parenthesised group directly after a word, with the word (attribute
    //   macros, "API_AVAILABLE(ios(13.0))"), a bit-field width (":" and a
    //   word or digits, blanks around the ":" allowed) and a square-bracket
    //   marker ("[4]");
    // - then, if what is left holds "*" or ">", the first word after the last
    //   of them that is not a pointer qualifier ("NSString * _Nonnull name":
    //   "name"; none there, no name);
    // - otherwise its last word ("int a, b": "b").
    // Linear in the declaration's length.
    static TextRange declaratorName(const Text& text, int32_t start, int32_t end);

    // The first character at or after `from` that is neither white space nor
    // a line break (a trimmed copy's first character), or -1.
    static int32_t firstNonWhiteSpace(const Text& text, int32_t from);

    static bool isKeyWordCharacter(char16_t c) {
        return isNameCharacter(c) || c == u'%' || c == u'@';
    }
    // Letters, digits, "_" and "$": Objective-C identifiers may hold "$".
    static bool isNameCharacter(char16_t c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' ||
               c == u'$';
    }
    static bool isNameOrAtCharacter(char16_t c) { return isNameCharacter(c) || c == u'@'; }
    // The characters a meta marker is made of.
    static bool isMarkerCharacter(char16_t c) {
        return c == u'%' || c == u'_' || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    }
    // Name characters, not beginning with a digit, at least one: what may
    // stand in a generated name.
    static bool isIdentifier(const char16_t* units, int32_t length);
    static bool isIdentifier(const OptionalText& text);
};
