// Reads a property declaration (the text after "@property") into a new
// property model named by its declarator (DeclaratorParser): "(nonatomic,
// copy) Text *name;" gives "name", "(copy) void (^handler)(int);" gives
// "handler". The work buffer loses everything before the declaration's ";".
#pragma once

#include <memory>

class CodeParseState;
class PropertyModel;

class PropertyParser final {
public:
    PropertyParser() = delete;

    static std::shared_ptr<PropertyModel> parseFrom(CodeParseState& state);
};
