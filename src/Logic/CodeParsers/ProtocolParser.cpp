/*
 * Moves a protocol head out of the shared work buffer into a buffer of its own and reads the
 * model's fields from that copy, each step starting where the one before stopped. The name has to
 * be taken before the protocol list, since reading the list consumes everything up to its end. The
 * forward-declaration check comes after the cut, when the shared buffer starts behind the head.
 */
#include "Logic/CodeParsers/ProtocolParser.h"

#include "Logic/CodeParsers/DeclarationScanner.h"
#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/ProtocolModel.h"
#include "Logic/DataModels/WorkCodeBuffer.h"

std::shared_ptr<ProtocolModel> ProtocolParser::parseFrom(CodeParseState& state) {
    return parseFrom(state, std::make_shared<ProtocolModel>());
}

std::shared_ptr<ProtocolModel> ProtocolParser::parseFrom(CodeParseState& state, std::shared_ptr<ProtocolModel> model) {
    // A null model comes back before the buffer or the protocol mode is touched.
    if (!model) return model;
    WorkCodeBuffer head(extractProtocolDeclarationFromBuffer(state.workCodeBuffer).value_or(Text()));
    model->name = extractNameFromBuffer(head);
    model->protocolList = extractProtocolNamesFromBuffer(head);
    model->modelDeclarationForParser = head.remainingText();

    // A forward declaration: the first character after the head, white space
    // aside, is ";". The buffer is only looked at.
    if (state.isProtocolMode) {
        const WorkCodeBuffer& buffer = state.workCodeBuffer;
        // A negative position means there is no character to test, so protocol mode stays as it
        // was.
        const int32_t first = DeclarationScanner::firstNonWhiteSpace(buffer.text(), buffer.offset());
        if (first >= 0 && buffer.text().charAt(first) == u';') state.isProtocolMode = false;
    }
    return model;
}

OptionalText ProtocolParser::extractProtocolDeclarationFromBuffer(WorkCodeBuffer& buffer) {
    const TextRange found = DeclarationScanner::protocolDeclaration(buffer.text(), buffer.offset());
    if (found.isEmpty()) return std::nullopt;
    return buffer.cut(found);
}

OptionalText ProtocolParser::extractNameFromBuffer(WorkCodeBuffer& head) {
    const TextRange found = DeclarationScanner::name(head.text(), head.offset());
    if (found.isEmpty()) return std::nullopt;
    return head.cut(found);
}

std::optional<std::vector<Text>> ProtocolParser::extractProtocolNamesFromBuffer(WorkCodeBuffer& head) {
    const TextRange found = DeclarationScanner::protocolName(head.text(), head.offset());
    if (found.isEmpty()) return std::nullopt;
    std::vector<Text> names = protocolNamesIn(head.text(), found);
    head.consumeTo(found.end());
    return names;
}

std::vector<Text> ProtocolParser::protocolNamesIn(const Text& text, TextRange list) {
    // Starting with one empty name keeps back() valid: "<A, B>" gives "A" and "B", "<A,>" gives
    // "A" and "", and "<>" gives a single empty name.
    std::vector<Text> names(1);
    for (int32_t i = list.start; i < list.end(); ++i) {
        const char16_t unit = text.charAt(i);
        if (unit == u'<' || unit == u'>' || unit == u' ') continue;
        if (unit == u',') {
            names.emplace_back();
        } else {
            names.back().append(unit);
        }
    }
    return names;
}
