// Reads the head of a class declaration (the text after "@interface" or
// "@implementation") from the front of the work buffer into a new class model:
// the steps of ProtocolParser, then the category name from what is left of
// the head copy. The category must follow the name directly: "Person(Extras)"
// names the category Extras, while in "Person (Extras)" the head ends at the
// name and the parentheses stay in the work buffer.
#pragma once

#include <memory>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/CodeParsers/ProtocolParser.h"

class ClassModel;

class ClassParser : public ProtocolParser {
public:
    ClassParser() = delete;

    static std::shared_ptr<ClassModel> parseFrom(CodeParseState& state);
    static std::shared_ptr<ClassModel> parseFrom(CodeParseState& state, std::shared_ptr<ClassModel> model);

    // The word in the first "(word)" of the head copy, which is cut up to it;
    // absent when there is none.
    static OptionalText extractCategoryNameFromBuffer(WorkCodeBuffer& head);
};
