#include "Logic/CodeParsers/FieldParser.h"

#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/FieldModel.h"
#include "Logic/CodeParsers/WorkBufferSearch.h"

std::shared_ptr<FieldModel> FieldParser::parseFrom(CodeParseState& state) {
    auto model = std::make_shared<FieldModel>();
    model->name = extractFieldNameFromBuffer(state);
    return model;
}

OptionalText FieldParser::extractFieldNameFromBuffer(CodeParseState& state) {
    const TextRange found = WorkBufferSearch::memberName(state);
    if (found.isEmpty()) return std::nullopt;
    return state.workCodeBuffer.cut(found);
}
