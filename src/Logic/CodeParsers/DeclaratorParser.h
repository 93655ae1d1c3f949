// Reads the name of a property or instance-variable declaration from the
// front of the work buffer: the name of its declarator, by the rules of
// DeclarationScanner::declaratorName, in the text up to the first ";" ("void
// (^handler)(int)" gives "handler", "Text *title DEPRECATED" gives "title").
// A declaration without its own ";" runs into the next one. Properties and
// instance variables are named alike, so both parsers come here.
#pragma once

#include "APIExtensions/ExtendedAPI.h"

class CodeParseState;

class DeclaratorParser final {
public:
    DeclaratorParser() = delete;

    // The name, with everything in front of the ";" consumed (the ";" stays);
    // absent when the declaration names nothing. Without a ";" anywhere the
    // name is absent and nothing is consumed.
    static OptionalText extractNameFromBuffer(CodeParseState& state);
};
