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
#include "Logic/CodeParsers/WorkBufferSearch.h"
#include "Logic/CodeTransformators/SourceCodePreprocessor.h"
#include "Logic/DataContainers/ClassModelsContainer.h"
#include "Logic/DataContainers/ProtocolModelsContainer.h"
#include "Logic/DataModels/ParsedSourceFile.h"
#include "Logic/DataModels/AttributeModel.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/FieldModel.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"
#include "Logic/DataModels/PropertyModel.h"
#include "Logic/DataModels/ProtocolModel.h"
#include "Logic/Helpers/LineLocator.h"
#include "Logic/Helpers/PositionMap.h"

namespace {

// A member with no class or protocol to hold it.
AnnotationLoss lossForWantOfHolder(const CodeParseState& state) {
    return state.isImplementationMode ? AnnotationLoss::insideImplementation : AnnotationLoss::outsideAnyHolder;
}

// The pending attributes go to the element as they are (the container
// itself), and the state starts a new empty container. With nothing pending
// the element keeps the empty container it was made with: the same result
// without two allocations for each of the many elements that carry none.
void handPendingAttributes(CodeParseState& state, AnnotatedElementModel& element) {
    if (state.currentAttributesList->attributeModels().empty()) return;
    element.attributeModels = std::exchange(state.currentAttributesList, std::make_shared<AttributeModelsContainer>());
}

void handPendingImports(CodeParseState& state, ProtocolModel& model) {
    for (Text& file : state.currentImportFilesList) model.filesToImport.push_back(std::move(file));
    state.currentImportFilesList.clear();
}

// Inside an instance-variable block these only say who may see the variables
// after them; they start no declaration.
bool isVisibilityKeyWord(std::u16string_view keyWord) {
    return keyWord == u"@private" || keyWord == u"@protected" || keyWord == u"@public" ||
           keyWord == u"@package";
}

// The holder of a property or method: the protocol in protocol mode, else the
// open class; null when there is none.
ProtocolModel* memberHolder(const CodeParseState& state) {
    return state.isProtocolMode ? state.currentProtocol.get() : state.currentClass.get();
}

// The method's first selector word is an identifier. The name is that word
// followed by the reduced parameters, which hold only name characters and
// colons: the part before the first colon is an identifier exactly when the
// word is.
bool hasIdentifierSelector(const MethodModel& method) {
    if (!method.name.has_value()) return false;
    const Text& name = *method.name;
    const int32_t colon = name.indexOf(u':');
    return DeclarationScanner::isIdentifier(name.getBuffer(), colon < 0 ? name.length() : colon);
}

// Where the keyword being handled was written, when the walk locates
// annotations and the keyword was read from a located text.
std::optional<AnnotationOrigin> keyWordOrigin(const CodeParseState& state) {
    if (!state.sourceLines || !state.workCodeBufferPositions || state.keyWordStart < 0 || !state.parsedSourceFile ||
        !state.parsedSourceFile->locatedAs.has_value()) {
        return std::nullopt;
    }
    const LineLocator::Place place = state.sourceLines->placeOf(state.workCodeBufferPositions->originOf(state.keyWordStart));
    return AnnotationOrigin{*state.parsedSourceFile->locatedAs, place.line, place.column};
}

}  // namespace

void HeaderSectionParser::parseSourceCode(const OptionalText& text, ClassModelsContainer* classes,
                                          ProtocolModelsContainer* protocols, bool skipImports) {
    if (ExtendedAPI::isNilOrEmpty(text) || !classes || !protocols) return;
    ParsedSourceFile parsed;
    parseSourceCode(text, parsed, skipImports);
    addParsedModels(parsed, *classes, *protocols);
}

void HeaderSectionParser::addParsedModels(const ParsedSourceFile& parsed, ClassModelsContainer& classes,
                                          ProtocolModelsContainer& protocols) {
    for (const ParsedSourceFile::Addition& addition : parsed.additions) {
        if (addition.classModel) classes.addClassModel(addition.classModel);
        if (addition.protocolModel) protocols.addProtocolModel(addition.protocolModel);
    }
}

void HeaderSectionParser::parseSourceCode(const OptionalText& text, ParsedSourceFile& parsed, bool skipImports,
                                          PreprocessingScratch* scratch) {
    if (ExtendedAPI::isNilOrEmpty(text)) return;
    const bool locates = parsed.locatedAs.has_value();
    const std::shared_ptr<PreprocessedSourceCode> sourceCodeInfo =
        skipImports ? SourceCodePreprocessor::prepareCodeForParsingWithoutImports(text, scratch, locates)
                    : SourceCodePreprocessor::prepareCodeForParsingWithImports(text, scratch, locates);
    if (!locates) {
        parsePreprocessedSourceCode(sourceCodeInfo, parsed, nullptr);
        return;
    }
    LineLocator lines(*text);
    parsePreprocessedSourceCode(sourceCodeInfo, parsed, &lines);
}

void HeaderSectionParser::parsePreprocessedSourceCode(const std::shared_ptr<PreprocessedSourceCode>& sourceCodeInfo,
                                                      ParsedSourceFile& parsed) {
    parsePreprocessedSourceCode(sourceCodeInfo, parsed, nullptr);
}

void HeaderSectionParser::parsePreprocessedSourceCode(const std::shared_ptr<PreprocessedSourceCode>& sourceCodeInfo,
                                                      ParsedSourceFile& parsed, LineLocator* lines) {
    if (!sourceCodeInfo || !sourceCodeInfo->sourceCode.has_value()) return;
    CodeParseState state;
    state.parsedSourceFile = &parsed;
    state.sourceCodeInfo = sourceCodeInfo;
    if (lines && sourceCodeInfo->positions.has_value()) {
        state.sourceLines = lines;
        state.workCodeBufferPositions = &*sourceCodeInfo->positions;
    }
    // A copy: the preprocessed text itself is not consumed.
    state.workCodeBuffer = WorkCodeBuffer(*sourceCodeInfo->sourceCode);
    processKeyWords(state);
    // Whatever is still open or pending is lost.
    if (state.currentClass) discardElement(state, *state.currentClass, AnnotationLoss::forwardOrUnclosed);
    if (state.currentProtocol) discardElement(state, *state.currentProtocol, AnnotationLoss::forwardOrUnclosed);
    for (const std::shared_ptr<AttributeModel>& attribute : state.currentAttributesList->attributeModels()) {
        discardAttribute(state, *attribute, AnnotationLoss::nothingFollows);
    }
}

void HeaderSectionParser::discardElement(CodeParseState& state, const AnnotatedElementModel& element,
                                         AnnotationLoss reason) {
    const auto attributesOf = [&](const AnnotatedElementModel& model) {
        if (!model.attributeModels) return;
        for (const std::shared_ptr<AttributeModel>& attribute : model.attributeModels->attributeModels()) {
            if (attribute) discardAttribute(state, *attribute, reason);
        }
    };
    attributesOf(element);
    const auto* holder = dynamic_cast<const ProtocolModel*>(&element);
    if (!holder) return;
    for (const std::shared_ptr<PropertyModel>& property : holder->propertiesList) attributesOf(*property);
    for (const std::shared_ptr<MethodModel>& method : holder->methodsList) attributesOf(*method);
    if (const auto* model = dynamic_cast<const ClassModel*>(holder)) {
        for (const std::shared_ptr<FieldModel>& field : model->fieldsList) attributesOf(*field);
    }
}

void HeaderSectionParser::discardAttribute(CodeParseState& state, const AttributeModel& attribute,
                                           AnnotationLoss reason) {
    if (!state.parsedSourceFile) return;
    for (const AnnotationOrigin& origin : attribute.origins) {
        state.parsedSourceFile->lostAnnotations.push_back({origin, attribute.classType.value_or(Text()), reason, Text()});
    }
}

void HeaderSectionParser::processKeyWords(CodeParseState& state) {
    // The keyword is read where it stands; a text is made only for a method.
    for (;;) {
        WorkCodeBuffer& buffer = state.workCodeBuffer;
        const TextRange found = WorkBufferSearch::keyWord(state);
        if (found.isEmpty()) return;
        buffer.consumeTo(found.end());
        state.keyWordStart = found.start;
        processKeyWord(buffer.text(), found, state);
    }
}

OptionalText HeaderSectionParser::extractKeyWordFromBuffer(WorkCodeBuffer& buffer) {
    const TextRange found = DeclarationScanner::keyWord(buffer.text(), buffer.offset());
    if (found.isEmpty()) return std::nullopt;
    return buffer.cut(found);
}

void HeaderSectionParser::processKeyWord(const Text& keyWord, CodeParseState& state) {
    if (keyWord.isEmpty() || keyWord.isBogus()) return;
    state.keyWordStart = -1;
    processKeyWord(keyWord, TextRange{0, keyWord.length()}, state);
}

void HeaderSectionParser::processKeyWord(const Text& source, TextRange range, CodeParseState& state) {
    // `source` is the text of the work buffer (or the keyword itself); it is
    // read before any handler can replace the work buffer.
    const std::u16string_view keyWord(source.getBuffer() + range.start, static_cast<size_t>(range.length));
    const bool behindImplementationHead = std::exchange(state.isBehindImplementationHead, false);
    // The tests in their order; only the first row and field mode overlap
    // with the others, so the rest can be told apart by the first character.
    if (keyWord == u"KL_ATTRIBUTE") {
        processAttributeWithCodeParseState(state);
        return;
    }
    if (state.isFieldMode) {
        // Protocol mode is off here: a protocol's blocks are never walked.
        if (isVisibilityKeyWord(keyWord)) return;
        processFieldWithCodeParseState(state);
        return;
    }
    switch (keyWord.front()) {
        case u'@':
            if (keyWord == u"@interface") {
                setupEndOfProtocol(state);
                state.isImplementationMode = false;
                processClassDefinitionBeginWithCodeParseState(state);
            } else if (keyWord == u"@implementation") {
                setupEndOfProtocol(state);
                processClassImplementationBeginWithCodeParseState(state);
                state.isImplementationMode = true;
                state.isBehindImplementationHead = true;
            } else if (keyWord == u"@end") {
                state.isImplementationMode = false;
                if (state.isProtocolMode) {
                    setupEndOfProtocol(state);
                    processProtocolDefinitionEndWithCodeParseState(state);
                } else {
                    processClassDefinitionEndWithCodeParseState(state);
                }
            } else if (keyWord == u"@property") {
                processPropertyWithCodeParseState(state);
            } else if (keyWord == u"@protocol") {
                state.isImplementationMode = false;
                processProtocolWithCodeParseState(state);
            }
            break;
        case u'-':
        case u'+':
            processMethodWithCodeParseState(state, Text(keyWord.data(), range.length));
            break;
        case u'%':
            processFieldsBlock(state, source, range, behindImplementationHead);
            break;
        case u'i':
            if (keyWord == u"import") {
                setupEndOfProtocol(state);
                processImportWithCodeParseState(state);
            }
            break;
        default:
            // "@class", "@optional", type names, selector words: consumed
            // and ignored.
            break;
    }
}

void HeaderSectionParser::setupEndOfProtocol(CodeParseState& state) {
    // currentProtocol stays: a protocol left this way is never added.
    state.isProtocolMode = false;
}

void HeaderSectionParser::processAttributeWithCodeParseState(CodeParseState& state) {
    const std::optional<AnnotationOrigin> origin = keyWordOrigin(state);
    std::shared_ptr<AttributeModel> attribute = AttributeDataParser::parseFrom(state);
    if (!attribute) {
        if (origin && state.parsedSourceFile) {
            state.parsedSourceFile->lostAnnotations.push_back({*origin, Text(), AnnotationLoss::noArgumentList, Text()});
        }
        return;
    }
    if (origin) attribute->origins.push_back(*origin);
    if (!DeclarationScanner::isIdentifier(attribute->classType)) {
        discardAttribute(state, *attribute, AnnotationLoss::classNameNotIdentifier);
        return;
    }
    state.currentAttributesList->addAttributeModel(attribute);
}

void HeaderSectionParser::processClassDefinitionBeginWithCodeParseState(CodeParseState& state) {
    ClassParser::Head head = ClassParser::parseHeadFrom(state);
    std::shared_ptr<ClassModel> model = std::move(head.model);
    // A head with neither category nor extension parentheses is the class's
    // primary declaration: its file is the one that declares the class.
    if (head.isPrimaryDeclaration && state.parsedSourceFile && !state.parsedSourceFile->path.isEmpty()) {
        model->interfaceFilePath = state.parsedSourceFile->path;
    }
    handPendingAttributes(state, *model);
    handPendingImports(state, *model);
    if (state.currentClass) discardElement(state, *state.currentClass, AnnotationLoss::forwardOrUnclosed);
    state.currentClass = std::move(model);
}

void HeaderSectionParser::processProtocolWithCodeParseState(CodeParseState& state) {
    // Protocol mode goes on before the head is read; the parser turns it off
    // again for a forward declaration.
    state.isProtocolMode = true;
    std::shared_ptr<ProtocolModel> model = ProtocolParser::parseFrom(state);
    handPendingAttributes(state, *model);
    handPendingImports(state, *model);
    // A protocol still current was never added: a forward declaration, or
    // one left without its "@end".
    if (state.currentProtocol) discardElement(state, *state.currentProtocol, AnnotationLoss::forwardOrUnclosed);
    state.currentProtocol = std::move(model);
}

void HeaderSectionParser::processClassImplementationBeginWithCodeParseState(CodeParseState& state) {
    // Added at once and never opened: the members of an implementation are
    // definitions, which are not recorded; its attributes stay pending.
    std::shared_ptr<ClassModel> model = ClassParser::parseFrom(state);
    handPendingImports(state, *model);
    if (state.parsedSourceFile) state.parsedSourceFile->addClassModel(std::move(model));
}

void HeaderSectionParser::processProtocolDefinitionEndWithCodeParseState(CodeParseState& state) {
    std::shared_ptr<ProtocolModel> finished = std::exchange(state.currentProtocol, nullptr);
    if (finished && state.parsedSourceFile) state.parsedSourceFile->addProtocolModel(std::move(finished));
}

void HeaderSectionParser::processClassDefinitionEndWithCodeParseState(CodeParseState& state) {
    std::shared_ptr<ClassModel> finished = std::exchange(state.currentClass, nullptr);
    if (finished && state.parsedSourceFile) state.parsedSourceFile->addClassModel(std::move(finished));
}

void HeaderSectionParser::processPropertyWithCodeParseState(CodeParseState& state) {
    std::shared_ptr<PropertyModel> property = PropertyParser::parseFrom(state);
    // Taken even when the property is dropped: the attributes go with it.
    handPendingAttributes(state, *property);
    ProtocolModel* holder = memberHolder(state);
    if (!holder || !DeclarationScanner::isIdentifier(property->name)) {
        discardElement(state, *property, holder ? AnnotationLoss::nameNotIdentifier : lossForWantOfHolder(state));
        return;
    }
    property->holder = holder;
    holder->propertiesList.push_back(std::move(property));
}

void HeaderSectionParser::processMethodWithCodeParseState(CodeParseState& state, const Text& keyWord) {
    std::shared_ptr<MethodModel> method = MethodParser::parseFrom(state, keyWord);
    handPendingAttributes(state, *method);
    ProtocolModel* holder = memberHolder(state);
    if (!holder || !hasIdentifierSelector(*method)) {
        discardElement(state, *method, holder ? AnnotationLoss::nameNotIdentifier : lossForWantOfHolder(state));
        return;
    }
    method->holder = holder;
    holder->methodsList.push_back(std::move(method));
}

void HeaderSectionParser::processFieldsBlockWithCodeParseState(CodeParseState& state, const Text& keyWord) {
    state.keyWordStart = -1;
    processFieldsBlock(state, keyWord, TextRange{0, keyWord.length()}, false);
}

void HeaderSectionParser::processFieldsBlock(CodeParseState& state, const Text& source, TextRange keyWord,
                                             bool behindImplementationHead) {
    // A protocol has no instance variables: a block in it is the body of a
    // typedef or an enum, and the protocol goes on after it.
    if (state.isProtocolMode) return;
    if (!MetaMarkersContainer::isMetaMarker(source, keyWord.start, keyWord.length, MetaMarkerDataTypeCode)) return;
    if (!state.sourceCodeInfo || !state.sourceCodeInfo->metaMarkers) return;
    // Looked up in place; `source` may be the work buffer, replaced below.
    const Text* blockText =
        state.sourceCodeInfo->metaMarkers->storedDataForMetaMarker(source, keyWord.start, keyWord.length);
    if (!blockText) return;

    // Outside an open class (every method body of an implementation) the walk
    // of a block records no instance variable, and protocol mode is off: only
    // its annotations have an effect, as pending attributes.
    if (!state.currentClass && blockText->indexOf(u"KL_ATTRIBUTE") < 0) return;

    // The blocks inside the block (its own braces aside) are masked first,
    // into the file's table, so that a struct, union or enum body stands as
    // one marker in its declaration ("struct { unsigned a:1; } _flags;" names
    // "_flags") and the customizers of an annotation in the block still find
    // every fragment they hold.
    PreprocessedSourceCode block{
        blockText->length() >= 2 ? Text(*blockText, 1, blockText->length() - 2) : Text(),
        state.sourceCodeInfo->metaMarkers};
    // Located are the blocks that declare: the instance variables of an open
    // class or of an implementation, not a method body.
    const bool declares = state.currentClass || behindImplementationHead;
    if (declares && state.workCodeBufferPositions && state.keyWordStart >= 0 &&
        state.sourceCodeInfo->codeBlockOrigins) {
        block.positions = state.sourceCodeInfo->codeBlockOrigins->insideOf(
            MetaMarkersContainer::markerNumber(source, keyWord.start, keyWord.length));
    }
    if (block.sourceCode->indexOf(u'{') >= 0) SourceCodePreprocessor::processCodeBlocksInCode(block);
    SourceCodePreprocessor::normalizeText(block);

    // The block's text becomes the work buffer for its walk; the file's buffer
    // waits, untouched, and comes back afterwards. Blocks inside the block are
    // not entered (in field mode their markers start instance variables), so
    // this never nests.
    WorkCodeBuffer fileBuffer = std::exchange(state.workCodeBuffer, WorkCodeBuffer(block.sourceCode.value_or(Text())));
    WorkCodeBufferNotes fileNotes = std::exchange(state.workCodeBufferNotes, WorkCodeBufferNotes());
    const PositionMap* filePositions =
        std::exchange(state.workCodeBufferPositions, block.positions.has_value() ? &*block.positions : nullptr);
    state.isFieldMode = true;
    processKeyWords(state);
    state.workCodeBuffer = std::move(fileBuffer);
    state.workCodeBufferNotes = std::move(fileNotes);
    state.workCodeBufferPositions = filePositions;
    state.isFieldMode = false;
}

void HeaderSectionParser::processFieldWithCodeParseState(CodeParseState& state) {
    // Outside an open class nothing is read; the attributes stay pending.
    if (!state.currentClass) return;
    std::shared_ptr<FieldModel> field = FieldParser::parseFrom(state);
    handPendingAttributes(state, *field);
    if (!DeclarationScanner::isIdentifier(field->name)) {
        discardElement(state, *field, AnnotationLoss::nameNotIdentifier);
        return;
    }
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
