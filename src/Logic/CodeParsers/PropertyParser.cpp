#include "Logic/CodeParsers/PropertyParser.h"

#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/PropertyModel.h"
#include "Logic/DataModels/WorkCodeBuffer.h"

std::shared_ptr<PropertyModel> PropertyParser::parseFrom(CodeParseState& state) {
    auto model = std::make_shared<PropertyModel>();
    model->name = extractPropertyNameFromBuffer(state.workCodeBuffer);
    return model;
}

OptionalText PropertyParser::extractPropertyNameFromBuffer(WorkCodeBuffer& buffer) {
    const TextRange found = buffer.findMemberName();
    if (found.isEmpty()) return std::nullopt;
    return buffer.cut(found);
}
