#include "Logic/CodeParsers/FieldParser.h"

#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/FieldModel.h"
#include "Logic/DataModels/WorkCodeBuffer.h"

std::shared_ptr<FieldModel> FieldParser::parseFrom(CodeParseState& state) {
    auto model = std::make_shared<FieldModel>();
    model->name = extractFieldNameFromBuffer(state.workCodeBuffer);
    return model;
}

OptionalText FieldParser::extractFieldNameFromBuffer(WorkCodeBuffer& buffer) {
    const TextRange found = buffer.findMemberName();
    if (found.isEmpty()) return std::nullopt;
    return buffer.cut(found);
}
