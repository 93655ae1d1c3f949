#include "Logic/CodeParsers/AttributeDataParser.h"

#include <unicode/uchar.h>

#include "Logic/CodeTransformators/SourceCodePreprocessor.h"
#include "Logic/DataModels/AttributeModel.h"
#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"
#include "Logic/DataModels/WorkCodeBuffer.h"

namespace {

// Blanks: the tab and the Unicode space separators; line breaks stay.
bool isBlank(char16_t unit) { return unit == u'\t' || u_charType(unit) == U_SPACE_SEPARATOR; }

Text trimmedOfBlanks(const Text& text) {
    int32_t start = 0;
    int32_t end = text.length();
    while (start < end && isBlank(text.charAt(start))) ++start;
    while (end > start && isBlank(text.charAt(end - 1))) --end;
    return Text(text, start, end - start);
}

}  // namespace

std::shared_ptr<AttributeModel> AttributeDataParser::parseFrom(CodeParseState& state) {
    WorkCodeBuffer& buffer = state.workCodeBuffer;
    const TextRange block = buffer.findParenthesisBlock();
    if (block.isEmpty()) return nullptr;
    const Text inner(buffer.text(), block.start + 1, block.length - 2);
    buffer.consumeTo(block.end());

    std::vector<Text> parameters = splitedParameters(inner);
    auto model = std::make_shared<AttributeModel>();
    model->classType = parameters.front();
    parameters.erase(parameters.begin());
    model->objectCustomizers =
        expandedMetaMarkersInParameters(parameters, state.sourceCodeInfo.get(), /*singlePass=*/false);
    return model;
}

std::vector<Text> AttributeDataParser::splitedParameters(const Text& text) {
    PreprocessedSourceCode scratch;
    scratch.sourceCode = text;
    SourceCodePreprocessor::processParamsBlocksInCode(scratch);

    std::vector<Text> parts;
    const Text& masked = *scratch.sourceCode;
    int32_t partStart = 0;
    for (int32_t i = 0; i <= masked.length(); ++i) {
        if (i == masked.length() || masked.charAt(i) == u',') {
            parts.emplace_back(masked, partStart, i - partStart);
            partStart = i + 1;
        }
    }
    return expandedMetaMarkersInParameters(parts, &scratch, /*singlePass=*/true);
}

std::vector<Text> AttributeDataParser::expandedMetaMarkersInParameters(const std::vector<Text>& parameters,
                                                                       const PreprocessedSourceCode* sourceCodeInfo,
                                                                       bool singlePass) {
    PreprocessedSourceCode scratch;
    scratch.metaMarkers = sourceCodeInfo ? sourceCodeInfo->metaMarkers : nullptr;
    std::vector<Text> expanded;
    expanded.reserve(parameters.size());
    for (const Text& parameter : parameters) {
        scratch.sourceCode = trimmedOfBlanks(parameter);
        // Each parameter may use every marker of the table once: the
        // expansion tracks what it has put back per call.
        SourceCodePreprocessor::expandMetaMarkers(scratch, singlePass);
        expanded.push_back(scratch.sourceCode.value_or(Text()));
    }
    return expanded;
}
