// Turns the text of one source file (a header or an implementation file) into
// finished class and protocol models.
//
// A keyword-driven state machine: the text is preprocessed into one line of
// keywords, punctuation and markers, then the next keyword is cut from the
// front of the work buffer and dispatched, over and over. For each kind of
// declaration an element parser reads the rest of it from the same buffer and
// returns a new model; this class decides where the model goes. Annotations
// become pending attributes that the next element takes, import operands
// pending imports that the next class or protocol head takes. The state of the
// walk lives in a CodeParseState made for the file and dropped with it:
// definitions still open and attributes still pending at the end are lost.
// Only identifiers become generated names: a member whose name (a method's
// first selector word) is not one is dropped with the attributes it took, and
// so is an attribute whose class is not one. Everything the walk drops that
// way, or for want of a holder, passes through one of two private operations.
//
// A file given its place in the run's scan (ParsedSourceFile::locatedAs) is
// parsed to locate its annotations: the preprocessing keeps the map of the
// text to the file, each attribute model gets the origin of its keyword, and
// the two operations record what they drop, with why. Annotations in method
// bodies, which declare nothing, get no origin.
//
// The walk reads its own text only and never the run's containers: finished
// models are recorded, in order, in a ParsedSourceFile, which the direct form
// then adds to the containers. Parsing files apart (on several threads) and
// adding each file's models in file order gives the same containers. Nothing
// in a walk uses mutable static state.
#pragma once

#include <memory>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataModels/LostAnnotation.h"
#include "Logic/Helpers/TextRange.h"

class AnnotatedElementModel;
class AttributeModel;
class ClassModelsContainer;
class CodeParseState;
class LineLocator;
class ParsedSourceFile;
class PreprocessedSourceCode;
struct PreprocessingScratch;
class ProtocolModelsContainer;
class WorkCodeBuffer;

class HeaderSectionParser final {
public:
    HeaderSectionParser() = delete;

    // Parses the text and adds its finished models to the two containers, in
    // the order of the file. Nothing happens for an empty text or a null
    // container. With skipImports no model receives import operands.
    static void parseSourceCode(const OptionalText& text, ClassModelsContainer* classes,
                                ProtocolModelsContainer* protocols, bool skipImports);
    // The same, recording the finished models in `parsed` instead; with
    // scratch memory of the calling thread for the preprocessing.
    static void parseSourceCode(const OptionalText& text, ParsedSourceFile& parsed, bool skipImports,
                                PreprocessingScratch* scratch = nullptr);
    // Adds the recorded models to the containers, in the recorded order:
    // what adding them during the parse would have done. Once: the
    // containers take the models over and fold them into others.
    static void addParsedModels(const ParsedSourceFile& parsed, ClassModelsContainer& classes,
                                ProtocolModelsContainer& protocols);
    // The walk alone, over a text that is preprocessed already. The record's
    // text is read, never changed; its table gains the blocks found inside
    // the instance-variable blocks walked (on every walk of the record).
    static void parsePreprocessedSourceCode(const std::shared_ptr<PreprocessedSourceCode>& sourceCodeInfo,
                                            ParsedSourceFile& parsed);

    // The next keyword, cut from the buffer with everything in front of it.
    static OptionalText extractKeyWordFromBuffer(WorkCodeBuffer& buffer);
    static void processKeyWord(const Text& keyWord, CodeParseState& state);

    static void setupEndOfProtocol(CodeParseState& state);
    static void processAttributeWithCodeParseState(CodeParseState& state);
    static void processClassDefinitionBeginWithCodeParseState(CodeParseState& state);
    static void processProtocolWithCodeParseState(CodeParseState& state);
    static void processClassImplementationBeginWithCodeParseState(CodeParseState& state);
    static void processProtocolDefinitionEndWithCodeParseState(CodeParseState& state);
    static void processClassDefinitionEndWithCodeParseState(CodeParseState& state);
    static void processPropertyWithCodeParseState(CodeParseState& state);
    static void processMethodWithCodeParseState(CodeParseState& state, const Text& keyWord);
    static void processFieldsBlockWithCodeParseState(CodeParseState& state, const Text& keyWord);
    static void processFieldWithCodeParseState(CodeParseState& state);
    static void processImportWithCodeParseState(CodeParseState& state);

private:
    // Every element read but recorded nowhere passes here just before it is
    // dropped, with the attributes it took, and so does every attribute left
    // out: the one place to tell of a lost annotation.
    // A class or protocol goes with its members' attributes.
    static void discardElement(CodeParseState& state, const AnnotatedElementModel& element, AnnotationLoss reason);
    static void discardAttribute(CodeParseState& state, const AttributeModel& attribute, AnnotationLoss reason);

    // The walk, locating its annotations in the file of `lines` when given.
    static void parsePreprocessedSourceCode(const std::shared_ptr<PreprocessedSourceCode>& sourceCodeInfo,
                                            ParsedSourceFile& parsed, LineLocator* lines);

    static void processKeyWords(CodeParseState& state);
    // processKeyWord for the keyword at `range` of `source`, read in place.
    static void processKeyWord(const Text& source, TextRange range, CodeParseState& state);
    static void processFieldsBlock(CodeParseState& state, const Text& source, TextRange keyWord,
                                   bool behindImplementationHead);
};
