#include "Logic/CodeParsers/HeaderSectionParser.h"

#include <string_view>
#include <utility>

#include "Logic/CodeParsers/AttributeDataParser.h"
#include "Logic/CodeParsers/ClassParser.h"
#include "Logic/CodeParsers/DeclarationScanner.h"
#include "Logic/CodeParsers/FieldParser.h"
#include "Logic/CodeParsers/MethodParser.h"
#include "Logic/CodeParsers/PropertyParser.h"
#include "Logic/CodeParsers/ProtocolParser.h"
#include "Logic/CodeTransformators/SourceCodePreprocessor.h"
#include "Logic/DataContainers/ParsedSourceFile.h"
#include "Logic/DataModels/AttributeModel.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/FieldModel.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"
#include "Logic/DataModels/PropertyModel.h"
#include "Logic/DataModels/ProtocolModel.h"

namespace {

bool equals(const Text& text, std::u16string_view literal) {
    return text.length() == static_cast<int32_t>(literal.size()) &&
           text.compare(0, text.length(), literal.data(), 0, static_cast<int32_t>(literal.size())) == 0;
}

// The pending attributes go to the element as they are (the container
// itself), and the state starts a new empty container.
void handPendingAttributes(CodeParseState& state, AnnotatedElementModel& element) {
    element.attributeModels = std::exchange(state.currentAttributesList, std::make_shared<AttributeModelsContainer>());
}

void handPendingImports(CodeParseState& state, ProtocolModel& model) {
    for (Text& file : state.currentImportFilesList) model.filesToImport.push_back(std::move(file));
    state.currentImportFilesList.clear();
}

// Inside an instance-variable block these only say who may see the variables
// after them; they start no declaration.
bool isVisibilityKeyWord(const Text& keyWord) {
    return equals(keyWord, u"@private") || equals(keyWord, u"@protected") || equals(keyWord, u"@public") ||
           equals(keyWord, u"@package");
}

// The holder of a property or method: the protocol in protocol mode, else the
// open class; null when there is none.
ProtocolModel* memberHolder(const CodeParseState& state) {
    return state.isProtocolMode ? state.currentProtocol.get() : state.currentClass.get();
}

}  // namespace

void HeaderSectionParser::parseSourceCode(const OptionalText& text, ClassModelsContainer* classes,
                                          ProtocolModelsContainer* protocols, bool skipImports) {
    if (ExtendedAPI::isNilOrEmpty(text) || !classes || !protocols) return;
    ParsedSourceFile parsed;
    parseSourceCode(text, parsed, skipImports);
    parsed.addModelsTo(*classes, *protocols);
}

void HeaderSectionParser::parseSourceCode(const OptionalText& text, ParsedSourceFile& parsed, bool skipImports) {
    if (ExtendedAPI::isNilOrEmpty(text)) return;
    std::shared_ptr<PreprocessedSourceCode> sourceCodeInfo =
        skipImports ? SourceCodePreprocessor::prepareCodeForParsingWithoutImports(text)
                    : SourceCodePreprocessor::prepareCodeForParsingWithImports(text);
    if (!sourceCodeInfo || !sourceCodeInfo->sourceCode.has_value()) return;

    CodeParseState state;
    state.parsedSourceFile = &parsed;
    state.sourceCodeInfo = sourceCodeInfo;
    // A copy: the preprocessed text itself is not consumed.
    state.workCodeBuffer = WorkCodeBuffer(*sourceCodeInfo->sourceCode);
    processKeyWords(state);
    // Whatever is still open or pending goes with the state.
}

void HeaderSectionParser::processKeyWords(CodeParseState& state) {
    while (OptionalText keyWord = extractKeyWordFromBuffer(state.workCodeBuffer)) processKeyWord(*keyWord, state);
}

OptionalText HeaderSectionParser::extractKeyWordFromBuffer(WorkCodeBuffer& buffer) {
    const TextRange found = DeclarationScanner::keyWord(buffer.text(), buffer.offset());
    if (found.isEmpty()) return std::nullopt;
    return buffer.cut(found);
}

void HeaderSectionParser::processKeyWord(const Text& keyWord, CodeParseState& state) {
    if (equals(keyWord, u"KL_ATTRIBUTE")) {
        processAttributeWithCodeParseState(state);
    } else if (state.isFieldMode) {
        if (isVisibilityKeyWord(keyWord)) return;
        setupEndOfProtocol(state);
        processFieldWithCodeParseState(state);
    } else if (equals(keyWord, u"@interface")) {
        setupEndOfProtocol(state);
        processClassDefinitionBeginWithCodeParseState(state);
    } else if (equals(keyWord, u"@implementation")) {
        setupEndOfProtocol(state);
        processClassImplementationBeginWithCodeParseState(state);
    } else if (equals(keyWord, u"@end")) {
        if (state.isProtocolMode) {
            setupEndOfProtocol(state);
            processProtocolDefinitionEndWithCodeParseState(state);
        } else {
            processClassDefinitionEndWithCodeParseState(state);
        }
    } else if (equals(keyWord, u"@property")) {
        processPropertyWithCodeParseState(state);
    } else if (keyWord.startsWith(u"-") || keyWord.startsWith(u"+")) {
        processMethodWithCodeParseState(state, keyWord);
    } else if (keyWord.startsWith(u"%")) {
        processFieldsBlockWithCodeParseState(state, keyWord);
    } else if (equals(keyWord, u"import")) {
        setupEndOfProtocol(state);
        processImportWithCodeParseState(state);
    } else if (equals(keyWord, u"@protocol")) {
        processProtocolWithCodeParseState(state);
    }
    // Anything else ("@class", "@optional", type names, selector words) is
    // consumed and ignored.
}

void HeaderSectionParser::setupEndOfProtocol(CodeParseState& state) {
    // currentProtocol stays: a protocol left this way is never added.
    state.isProtocolMode = false;
}

void HeaderSectionParser::processAttributeWithCodeParseState(CodeParseState& state) {
    std::shared_ptr<AttributeModel> attribute = AttributeDataParser::parseFrom(state);
    if (attribute) state.currentAttributesList->addAttributeModel(attribute);
}

void HeaderSectionParser::processClassDefinitionBeginWithCodeParseState(CodeParseState& state) {
    std::shared_ptr<ClassModel> model = ClassParser::parseFrom(state);
    handPendingAttributes(state, *model);
    handPendingImports(state, *model);
    // A class still open is lost.
    state.currentClass = std::move(model);
}

void HeaderSectionParser::processProtocolWithCodeParseState(CodeParseState& state) {
    // On first: the parser leaves protocol mode again for a forward declaration.
    state.isProtocolMode = true;
    std::shared_ptr<ProtocolModel> model = ProtocolParser::parseFrom(state);
    handPendingAttributes(state, *model);
    handPendingImports(state, *model);
    state.currentProtocol = std::move(model);
}

void HeaderSectionParser::processClassImplementationBeginWithCodeParseState(CodeParseState& state) {
    // Added at once and never opened: the members of an implementation are
    // definitions, which are not recorded; its attributes stay pending.
    std::shared_ptr<ClassModel> model = ClassParser::parseFrom(state);
    handPendingImports(state, *model);
    state.parsedSourceFile->addClassModel(std::move(model));
}

void HeaderSectionParser::processProtocolDefinitionEndWithCodeParseState(CodeParseState& state) {
    if (state.currentProtocol) state.parsedSourceFile->addProtocolModel(std::exchange(state.currentProtocol, nullptr));
}

void HeaderSectionParser::processClassDefinitionEndWithCodeParseState(CodeParseState& state) {
    if (state.currentClass) state.parsedSourceFile->addClassModel(std::exchange(state.currentClass, nullptr));
}

void HeaderSectionParser::processPropertyWithCodeParseState(CodeParseState& state) {
    std::shared_ptr<PropertyModel> property = PropertyParser::parseFrom(state);
    // Taken even when there is no holder: the attributes are lost with it.
    handPendingAttributes(state, *property);
    ProtocolModel* holder = memberHolder(state);
    if (!holder) return;
    property->holder = holder;
    holder->propertiesList.push_back(std::move(property));
}

void HeaderSectionParser::processMethodWithCodeParseState(CodeParseState& state, const Text& keyWord) {
    std::shared_ptr<MethodModel> method = MethodParser::parseFrom(state, keyWord);
    handPendingAttributes(state, *method);
    ProtocolModel* holder = memberHolder(state);
    if (!holder) return;
    method->holder = holder;
    holder->methodsList.push_back(std::move(method));
}

void HeaderSectionParser::processFieldsBlockWithCodeParseState(CodeParseState& state, const Text& keyWord) {
    if (!MetaMarkersContainer::isMetaMarker(keyWord, MetaMarkerDataTypeCode)) return;
    if (!state.sourceCodeInfo || !state.sourceCodeInfo->metaMarkers) return;
    OptionalText blockText = state.sourceCodeInfo->metaMarkers->dataForMetaMarker(keyWord);
    if (!blockText.has_value()) return;

    PreprocessedSourceCode block;
    block.sourceCode = std::move(blockText);
    SourceCodePreprocessor::normalizeText(block);

    // The block's text becomes the work buffer for its walk; the file's buffer
    // waits, untouched, and comes back afterwards. Blocks inside the block are
    // not entered (in field mode their markers start instance variables), so
    // this never nests.
    WorkCodeBuffer fileBuffer = std::exchange(state.workCodeBuffer, WorkCodeBuffer(block.sourceCode.value_or(Text())));
    state.isFieldMode = true;
    processKeyWords(state);
    state.workCodeBuffer = std::move(fileBuffer);
    state.isFieldMode = false;
}

void HeaderSectionParser::processFieldWithCodeParseState(CodeParseState& state) {
    // Outside an open class nothing is read; the attributes stay pending.
    if (!state.currentClass) return;
    std::shared_ptr<FieldModel> field = FieldParser::parseFrom(state);
    handPendingAttributes(state, *field);
    field->holder = state.currentClass.get();
    state.currentClass->fieldsList.push_back(std::move(field));
}

void HeaderSectionParser::processImportWithCodeParseState(CodeParseState& state) {
    // Inside an open class the operand stays; its words are ignored keywords.
    if (state.currentClass) return;
    WorkCodeBuffer& buffer = state.workCodeBuffer;
    const TextRange found = DeclarationScanner::importFile(buffer.text(), buffer.offset());
    if (found.isEmpty()) return;
    const Text operand = buffer.cut(found);
    if (operand.startsWith(u"<")) {
        state.currentImportFilesList.push_back(operand);
        return;
    }
    // A string literal's marker: its text, quotes included.
    if (!state.sourceCodeInfo || !state.sourceCodeInfo->metaMarkers) return;
    OptionalText quoted = state.sourceCodeInfo->metaMarkers->dataForMetaMarker(operand);
    if (quoted.has_value()) state.currentImportFilesList.push_back(std::move(*quoted));
}
