#include "Logic/CodeParsers/AttributeDataParser.h"

#include <algorithm>
#include <unordered_set>

#include <unicode/uchar.h>

#include "Logic/CodeParsers/DeclarationScanner.h"
#include "Logic/CodeParsers/WorkBufferSearch.h"
#include "Logic/CodeTransformators/SourceCodePreprocessor.h"
#include "Logic/DataContainers/MetaMarkersContainer.h"
#include "Logic/Helpers/SourceCodeHelper.h"
#include "Logic/DataModels/AttributeModel.h"
#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"
#include "Logic/DataModels/WorkCodeBuffer.h"

namespace {

// Blanks: the tab and the Unicode space separators; line breaks stay.
bool isBlank(char16_t unit) { return unit == u'\t' || u_charType(unit) == U_SPACE_SEPARATOR; }

// text[start, end) without the blanks at both ends.
Text trimmedPart(const Text& text, int32_t start, int32_t end) {
    const char16_t* units = text.getBuffer();
    while (start < end && isBlank(units[start])) ++start;
    while (end > start && isBlank(units[end - 1])) --end;
    return Text(units + start, end - start);
}

void trimBlanks(Text& text) {
    int32_t end = text.length();
    while (end > 0 && isBlank(text.charAt(end - 1))) --end;
    text.truncate(end);
    int32_t start = 0;
    while (start < end && isBlank(text.charAt(start))) ++start;
    if (start > 0) text.remove(0, start);
}

// The parts between the commas, trimmed.
std::vector<Text> splitAtCommas(const Text& text) {
    std::vector<Text> parts;
    const char16_t* units = text.getBuffer();
    int32_t partStart = 0;
    for (int32_t i = 0; i <= text.length(); ++i) {
        if (i == text.length() || units[i] == u',') {
            parts.push_back(trimmedPart(text, partStart, i));
            partStart = i + 1;
        }
    }
    return parts;
}

// The split of splitedParameters without a scratch table (parts trimmed):
// the commas outside
// the blocks that masking would cut out. Masking takes the first complete
// block, then the first one after it as if the text began there (a masked
// block leaves the scan outside any literal at depth 0), and so on; putting
// the blocks back restores each part's text. That holds as long as the text
// cannot be mistaken for a scratch marker (it holds no "%__AGPB__N"):
// single-pass expansion then finds exactly the markers masking made.
std::vector<Text> splitOutsideParenthesisBlocks(const Text& text) {
    std::vector<Text> parts;
    int32_t partStart = 0;
    TextRange block = SourceCodeHelper::firstBlockInString(text, 0, u'(', u')');
    for (int32_t i = 0; i <= text.length(); ++i) {
        if (!block.isEmpty() && i == block.start) {
            i = block.end() - 1;
            block = SourceCodeHelper::firstBlockInString(text, block.end(), u'(', u')');
            continue;
        }
        if (i == text.length() || text.charAt(i) == u',') {
            parts.push_back(trimmedPart(text, partStart, i));
            partStart = i + 1;
        }
    }
    return parts;
}

// Full expansion, done in one scan when every marker met is a distinct entry
// of the table whose fragment is not empty and neither begins nor ends with
// a character a marker may hold. Then no fragment joins its neighbours into a
// new marker, and the full expansion, which always puts back the leftmost
// pending marker of the whole text, puts back the markers in the order of a
// left-to-right reading that enters each fragment as it is put back: the
// fragments being read are kept on a stack. Absent when the text is not of
// that kind; the caller then runs the full expansion.
OptionalText expandedSimply(const Text& text, const MetaMarkersContainer& table) {
    struct Frame {
        const Text* text;
        int32_t position;
    };
    // Fragments hold the markers of blocks cut out before them, a few levels
    // at most; anything deeper goes the general way.
    constexpr size_t kDeepest = 32;
    std::vector<Frame> frames{{&text, 0}};
    std::vector<const Text*> used;
    std::unordered_set<const Text*> usedIndex;  // once `used` is long
    Text expanded;
    auto appendRest = [&](const Frame& frame) {
        expanded.append(*frame.text, frame.position, frame.text->length() - frame.position);
    };
    while (!frames.empty()) {
        Frame& frame = frames.back();
        const TextRange marker =
            MetaMarkersContainer::firstMetaMarkerInString(*frame.text, frame.position, frame.text->length());
        if (marker.isEmpty()) {
            appendRest(frame);
            frames.pop_back();
            continue;
        }
        const Text* fragment = table.storedDataForMetaMarker(*frame.text, marker.start, marker.length);
        if (!fragment || fragment->isEmpty() || DeclarationScanner::isMarkerCharacter(fragment->charAt(0)) ||
            DeclarationScanner::isMarkerCharacter(fragment->charAt(fragment->length() - 1)) || frames.size() > kDeepest) {
            return std::nullopt;
        }
        if (used.size() < 16) {
            if (std::find(used.begin(), used.end(), fragment) != used.end()) return std::nullopt;
        } else {
            if (usedIndex.empty()) usedIndex.insert(used.begin(), used.end());
            if (!usedIndex.insert(fragment).second) return std::nullopt;
        }
        used.push_back(fragment);
        expanded.append(*frame.text, frame.position, marker.start - frame.position);
        frame.position = marker.end();
        if (used.size() == table.count()) {
            // Every entry put back: the rest stays as it is.
            expanded.append(*fragment);
            for (auto outer = frames.rbegin(); outer != frames.rend(); ++outer) appendRest(*outer);
            return expanded;
        }
        frames.push_back({fragment, 0});  // invalidates `frame`
    }
    return expanded;
}

}  // namespace

std::shared_ptr<AttributeModel> AttributeDataParser::parseFrom(CodeParseState& state) {
    WorkCodeBuffer& buffer = state.workCodeBuffer;
    const char16_t* units = buffer.text().getBuffer();
    int32_t open = buffer.offset();
    while (open < buffer.text().length() && (units[open] == u' ' || units[open] == u'\t')) ++open;
    if (open >= buffer.text().length() || units[open] != u'(') return nullptr;
    const TextRange block = WorkBufferSearch::parenthesisBlock(state, open);
    if (block.isEmpty()) return nullptr;
    const Text inner(buffer.text().getBuffer() + block.start + 1, block.length - 2);
    buffer.consumeTo(block.end());

    std::vector<Text> parameters = splitedParameters(inner);
    auto model = std::make_shared<AttributeModel>();
    model->classType = std::move(parameters.front());
    parameters.erase(parameters.begin());
    expandInPlace(parameters, state.sourceCodeInfo.get(), /*singlePass=*/false);
    // A customizer of nothing but white space sets nothing.
    std::erase_if(parameters, [](const Text& customizer) {
        return DeclarationScanner::firstNonWhiteSpace(customizer, 0) < 0;
    });
    model->objectCustomizers = std::move(parameters);
    return model;
}


std::vector<Text> AttributeDataParser::splitedParameters(const Text& text) {
    // Without a "(" nothing is masked, and expanding with an empty table
    // changes nothing: the parts need trimming only.
    if (text.indexOf(u'(') < 0) return splitAtCommas(text);
    if (text.indexOf(u"%__AGPB__N") < 0) return splitOutsideParenthesisBlocks(text);

    PreprocessedSourceCode scratch;
    scratch.sourceCode = text;
    SourceCodePreprocessor::processParamsBlocksInCode(scratch);
    std::vector<Text> parts = splitAtCommas(*scratch.sourceCode);
    expandInPlace(parts, &scratch, /*singlePass=*/true);
    return parts;
}

std::vector<Text> AttributeDataParser::expandedMetaMarkersInParameters(const std::vector<Text>& parameters,
                                                                       const PreprocessedSourceCode* sourceCodeInfo,
                                                                       bool singlePass) {
    std::vector<Text> expanded = parameters;
    expandInPlace(expanded, sourceCodeInfo, singlePass);
    return expanded;
}

void AttributeDataParser::expandInPlace(std::vector<Text>& parameters, const PreprocessedSourceCode* sourceCodeInfo,
                                        bool singlePass) {
    // Shares the table; made without a table of its own.
    PreprocessedSourceCode scratch{std::nullopt, sourceCodeInfo ? sourceCodeInfo->metaMarkers : nullptr};
    for (Text& parameter : parameters) {
        trimBlanks(parameter);
        // No marker without a "%".
        if (!scratch.metaMarkers || parameter.indexOf(u'%') < 0) continue;
        if (!singlePass) {
            if (OptionalText simple = expandedSimply(parameter, *scratch.metaMarkers)) {
                parameter = std::move(*simple);
                continue;
            }
        }
        scratch.sourceCode = std::move(parameter);
        // Each parameter may use every marker of the table once: the
        // expansion tracks what it has put back per call.
        SourceCodePreprocessor::expandMetaMarkers(scratch, singlePass);
        parameter = scratch.sourceCode.value_or(Text());
    }
}
