#include "Logic/CodeParsers/ClassParser.h"

#include "Logic/CodeParsers/DeclarationScanner.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/WorkCodeBuffer.h"

std::shared_ptr<ClassModel> ClassParser::parseFrom(CodeParseState& state) {
    return parseFrom(state, std::make_shared<ClassModel>());
}

std::shared_ptr<ClassModel> ClassParser::parseFrom(CodeParseState& state, std::shared_ptr<ClassModel> model) {
    if (!model) return model;
    ProtocolParser::parseFrom(state, model);
    WorkCodeBuffer rest(model->modelDeclarationForParser.value_or(Text()));
    model->categoryName = extractCategoryNameFromBuffer(rest);
    model->modelDeclarationForParser = rest.remainingText();
    return model;
}

OptionalText ClassParser::extractCategoryNameFromBuffer(WorkCodeBuffer& head) {
    const TextRange found = DeclarationScanner::categoryName(head.text(), head.offset());
    if (found.isEmpty()) return std::nullopt;
    const Text match = head.cut(found);
    // The match is "(" word ")".
    return Text(match, 1, match.length() - 2);
}
