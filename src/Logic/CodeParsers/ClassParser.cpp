/*
 * Turns the class head at the buffer's current offset into a model. Both parseFrom overloads and
 * parseHeadFrom go through fill, which clears the fields it sets, has the scanner find the ranges,
 * cuts the parts out by them and then moves the buffer past the head. When no head is found, the
 * buffer stays where it is.
 */
#include "Logic/CodeParsers/ClassParser.h"

#include <algorithm>

#include "Logic/CodeParsers/DeclarationScanner.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/WorkCodeBuffer.h"

ClassParser::Head ClassParser::parseHeadFrom(CodeParseState& state) {
    Head head{std::make_shared<ClassModel>()};
    head.isPrimaryDeclaration = fill(state, *head.model);
    return head;
}

std::shared_ptr<ClassModel> ClassParser::parseFrom(CodeParseState& state) { return parseHeadFrom(state).model; }

std::shared_ptr<ClassModel> ClassParser::parseFrom(CodeParseState& state, std::shared_ptr<ClassModel> model) {
    if (model) fill(state, *model);
    return model;
}

bool ClassParser::fill(CodeParseState& state, ClassModel& model) {
    WorkCodeBuffer& buffer = state.workCodeBuffer;
    const DeclarationScanner::ClassHead found =
        DeclarationScanner::classHead(buffer.text(), buffer.offset(), &state.workCodeBufferNotes.angleBrackets);
    const Text& text = buffer.text();
    auto textOf = [&](TextRange range) { return Text(text.getBuffer() + range.start, range.length); };
    // Cleared first, so that a model passed in by the caller keeps nothing from an earlier head
    // when the scan finds none.
    model.name = std::nullopt;
    model.protocolList = std::nullopt;
    model.categoryName = std::nullopt;
    model.modelDeclarationForParser = Text();
    if (found.head.isEmpty()) return false;

    model.name = textOf(found.name);
    int32_t lastPartEnd = found.name.end();
    if (!found.category.isEmpty()) {
        model.categoryName = textOf(found.category);
        // The category range holds just the word, so one more steps over its ")": "Person(Extras)"
        // read from offset 0 has its category end at 13 and this part end at 14.
        lastPartEnd = std::max(lastPartEnd, found.category.end() + 1);
    }
    if (!found.protocols.isEmpty()) {
        model.protocolList = protocolNamesIn(text, found.protocols);
        lastPartEnd = std::max(lastPartEnd, found.protocols.end());
    }
    model.modelDeclarationForParser = textOf(TextRange{lastPartEnd, found.head.end() - lastPartEnd});
    buffer.consumeTo(found.head.end());
    return !found.parenthesesAfterName;
}
