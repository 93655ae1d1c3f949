// The state of one file's walk by the header section parser.
//
// The parser makes one for each text, hands it to every parser it calls, and
// drops it when the text is done, with whatever it still holds (an open class
// or protocol definition, pending attributes, pending imports). The pending
// attribute container and import list are handed over to the element that
// takes them and replaced by new empty ones. Finished models go to
// `parsedSourceFile`, never straight into the run's containers: a walk reads
// nothing but its own text, so files can be parsed apart and their models
// added in file order later.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataContainers/AttributeModelsContainer.h"
#include "Logic/DataModels/WorkCodeBuffer.h"
#include "Logic/Helpers/BlockSearchIndex.h"

class LineLocator;
class PositionMap;
class PreprocessedSourceCode;
class ClassModel;
class ProtocolModel;
class ParsedSourceFile;

// The closing bracket of every opening one in one stretch of a text,
// [from, to], as a scan for a nested group found them (-1: none before the
// end of the text), and whether its group holds the character the scan looks
// out for (a "*" in a superclass's type arguments): a method's return type, a
// class head's generic list or type arguments. A later scan from an opening
// bracket inside the stretch looks it up instead of reading the stretch
// again. `pending` is that scan's scratch stack.
struct BracketPartners {
    int32_t from = 0;
    int32_t to = -1;
    std::vector<int32_t> opens;  // ascending
    std::vector<int32_t> closes;
    std::vector<uint8_t> holdsMark;
    std::vector<size_t> pending;
};

// What the parsers' searches have learnt about the rest of the work buffer.
// The searches that may find nothing are the ones a parser can repeat from a
// little further on without consuming anything in between (a declaration
// without ";", an attribute keyword before an unclosed "("): each would scan
// the whole tail again, and a file full of them would take quadratic time.
// These notes describe one buffer's text only and travel with it.
struct WorkCodeBufferNotes {
    // From here on the text holds no end of a method's parameters. The offset
    // only grows, so a later search that starts past this point finds nothing
    // either, unless it starts inside a marker.
    int32_t noParametersEndFrom = INT32_MAX;
    // From here on no property or instance-variable declaration ends.
    int32_t noDeclarationEndFrom = INT32_MAX;
    // What the keyword scans have found out about nested return types, and
    // the class head scans about nested angle brackets.
    BracketPartners returnTypeParentheses;
    BracketPartners angleBrackets;
    // Built when a parenthesis search first finds nothing: from then on every
    // search is a descent of the index instead of a scan to the end.
    std::unique_ptr<BlockSearchIndex> parenthesisIndex;
};

class CodeParseState {
public:
    // The preprocessed text of the file with its marker table.
    std::shared_ptr<PreprocessedSourceCode> sourceCodeInfo;
    // The part of the text not yet consumed.
    WorkCodeBuffer workCodeBuffer;
    // What searches found out about workCodeBuffer; replaced with it.
    WorkCodeBufferNotes workCodeBufferNotes;
    // Attributes read since the last element took them.
    std::shared_ptr<AttributeModelsContainer> currentAttributesList = std::make_shared<AttributeModelsContainer>();
    // Import operands read since the last class or protocol model took them.
    std::vector<Text> currentImportFilesList;
    // The class whose @interface section is open.
    std::shared_ptr<ClassModel> currentClass;
    // The protocol most recently begun.
    std::shared_ptr<ProtocolModel> currentProtocol;
    // Where finished class and protocol models go, in order; not owned.
    ParsedSourceFile* parsedSourceFile = nullptr;
    // Properties and methods go to currentProtocol.
    bool isProtocolMode = false;
    // The walk is inside an instance-variable block.
    bool isFieldMode = false;

    // When the walk locates annotations: the lines of the file, and the map
    // of the work buffer's text to the file's, replaced with the buffer;
    // null otherwise, and the map also while the walk is in a text that
    // holds no declarations (a method body).
    LineLocator* sourceLines = nullptr;
    const PositionMap* workCodeBufferPositions = nullptr;
    // Where the keyword being handled begins in the work buffer's text; -1
    // for a keyword handed over alone.
    int32_t keyWordStart = -1;
    // Behind an "@implementation" head, up to its "@end" (or the next head):
    // what is declared there is not read.
    bool isImplementationMode = false;
    // The keyword being handled comes right behind an "@implementation" head:
    // a block there holds the implementation's instance variables.
    bool isBehindImplementationHead = false;
};
