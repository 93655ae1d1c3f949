/*
 * Creates a new property model for each call and fills in its name, which DeclaratorParser takes
 * from the state's work buffer.
 */
#include "Logic/CodeParsers/PropertyParser.h"

#include "Logic/CodeParsers/DeclaratorParser.h"
#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/PropertyModel.h"

std::shared_ptr<PropertyModel> PropertyParser::parseFrom(CodeParseState& state) {
    auto model = std::make_shared<PropertyModel>();
    model->name = DeclaratorParser::extractNameFromBuffer(state);
    return model;
}
