// Reads an instance-variable declaration inside an instance-variable block
// into a new field model, named like a property by the word directly before
// the declaration's ";" ("Text *_nickname;" gives "_nickname"; "int a, b;"
// gives "b"). The header section parser has already cut the declaration's
// first word as its keyword.
#pragma once

#include <memory>

#include "APIExtensions/ExtendedAPI.h"

class CodeParseState;
class FieldModel;

class FieldParser final {
public:
    FieldParser() = delete;

    static std::shared_ptr<FieldModel> parseFrom(CodeParseState& state);
    // The same cut as PropertyParser::extractPropertyNameFromBuffer.
    static OptionalText extractFieldNameFromBuffer(CodeParseState& state);
};
