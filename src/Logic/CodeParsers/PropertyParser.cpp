#include "Logic/CodeParsers/PropertyParser.h"

#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/PropertyModel.h"
#include "Logic/CodeParsers/WorkBufferSearch.h"

std::shared_ptr<PropertyModel> PropertyParser::parseFrom(CodeParseState& state) {
    auto model = std::make_shared<PropertyModel>();
    model->name = extractPropertyNameFromBuffer(state);
    return model;
}

OptionalText PropertyParser::extractPropertyNameFromBuffer(CodeParseState& state) {
    const TextRange found = WorkBufferSearch::memberName(state);
    if (found.isEmpty()) return std::nullopt;
    return state.workCodeBuffer.cut(found);
}
