/*
 * Sets only a new field model's name, possibly absent; the caller checks it and adds attributes
 * and holder.
 */
#include "Logic/CodeParsers/FieldParser.h"

#include "Logic/CodeParsers/DeclaratorParser.h"
#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/FieldModel.h"

std::shared_ptr<FieldModel> FieldParser::parseFrom(CodeParseState& state) {
    auto model = std::make_shared<FieldModel>();
    model->name = DeclaratorParser::extractNameFromBuffer(state);
    return model;
}
