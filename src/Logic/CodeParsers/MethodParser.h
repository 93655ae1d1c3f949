// Reads a method declaration into a new method model: its selector-like name
// and its number of parameters.
//
// The header section parser hands over the method keyword ("- (void)greet",
// whose last word is the first selector word) and the work buffer, whose front
// holds the rest of the declaration up to its ";" (or, for a definition, up to
// the "%" that begins its body's marker: only that "%" is consumed). From that
// parameter text the types (parenthesised, nested from the inside out) and
// parameter names go, and so does every word that does not end in ":", so
// that trailing macros ("DEPRECATED", "NS_SWIFT_NAME(...)") and spaced
// parameter names never join the name: the name is the selector by which the
// run time looks the method's attributes up ("greetPerson:withText:").
// A keyword with neither ";" nor "%" after it gets an empty parameter text.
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
class WorkCodeBuffer;

class MethodParser final {
public:
    MethodParser() = delete;

    static std::shared_ptr<MethodModel> parseFrom(CodeParseState& state, const Text& keyWord);

    // The run of characters other than " ", "(", ")", ";", "*" that ends the
    // keyword copy, cut from it.
    static OptionalText extractMethodNameFromBuffer(WorkCodeBuffer& keyWord);
    // Cuts the front of the buffer up to and including the first ";" or "%"
    // and returns it reduced by onlyParameterNamesFrom; empty when the buffer
    // holds neither (nothing is cut then).
    static Text extractMethodParametersFromBuffer(CodeParseState& state);
    // The selector words after the first, each with its colon (":withText:").
    static Text onlyParameterNamesFrom(const Text& text);
    // 0 for an empty text, otherwise the number of ":" in it.
    static uint64_t parametersCountInMethodParameters(const OptionalText& text);
};
