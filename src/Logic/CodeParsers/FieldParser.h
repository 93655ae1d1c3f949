// Reads an instance-variable declaration inside an instance-variable block
// into a new field model, named like a property by its declarator
// (DeclaratorParser): "Text *_nickname;" gives "_nickname", "int a, b;" gives
// "b", "unsigned flags : 2;" gives "flags". The header section parser has
// already cut the declaration's first word as its keyword.
#pragma once

#include <memory>

class CodeParseState;
class FieldModel;

class FieldParser final {
public:
    FieldParser() = delete;

    static std::shared_ptr<FieldModel> parseFrom(CodeParseState& state);
};
