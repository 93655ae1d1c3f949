// Reads a method declaration into a new method model: its selector-like name
// and its number of parameters.
//
// The header section parser hands over the method keyword ("- (void)greet"
// or, without return type, "- initWithFile", whose last word is the first
// selector word) and the work buffer, whose front holds the rest of the
// declaration up to its ";" (or, for a definition, up to the "%" that begins
// its body's marker: only that "%" is consumed; the markers of strings and
// square-bracket blocks in the parameters, "[__nullable]", do not end them).
// From that parameter text the types (parenthesised, nested from the inside
// out) and parameter names go, and so does every word that does not end in
// ":", so that trailing macros ("DEPRECATED", "NS_SWIFT_NAME(...)") and spaced
// parameter names never join the name: the name is the selector by which the
// run time looks the method's attributes up ("greetPerson:withText:").
// A keyword whose parameter text has no end gets an empty one.
//
// The reduction of the parameter text works in time linear in its length even
// for deeply nested parentheses; it is checked in the tests against the
// repeated pattern replacements that define it.
#pragma once

#include <cstdint>
#include <memory>

#include "APIExtensions/ExtendedAPI.h"

class CodeParseState;
class MethodModel;

class MethodParser final {
public:
    MethodParser() = delete;

    // The first selector word is the run of characters other than " ", "(",
    // ")", ";" and "*" that ends the keyword, its sign aside.
    static std::shared_ptr<MethodModel> parseFrom(CodeParseState& state, const Text& keyWord);

    // Cuts the front of the buffer up to and including the end of the
    // parameter text (DeclarationScanner::methodParameters) and returns it
    // reduced by onlyParameterNamesFrom; empty when there is no end (nothing
    // is cut then).
    static Text extractMethodParametersFromBuffer(CodeParseState& state);
    // The selector words after the first, each with its colon (":withText:").
    static Text onlyParameterNamesFrom(const Text& text);
    // 0 for an empty text, otherwise the number of ":" in it.
    static uint64_t parametersCountInMethodParameters(const OptionalText& text);
};
