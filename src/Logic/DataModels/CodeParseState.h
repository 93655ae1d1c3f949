// The state of one file's walk by the header section parser.
//
// The parser makes one for each text, hands it to every parser it calls, and
// drops it when the text is done, with whatever it still holds (an open class
// or protocol definition, pending attributes, pending imports). The pending
// attribute container and import list are handed over to the element that
// takes them and replaced by new empty ones. Finished models go to
// `parsedSourceFile`, never straight into the run's containers: a walk reads
// nothing but its own text, so files can be parsed apart and their models
// added in file order later (ParsedSourceFile).
#pragma once

#include <memory>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataContainers/AttributeModelsContainer.h"
#include "Logic/DataModels/WorkCodeBuffer.h"

class PreprocessedSourceCode;
class ClassModel;
class ProtocolModel;
class ParsedSourceFile;

class CodeParseState {
public:
    // The preprocessed text of the file with its marker table.
    std::shared_ptr<PreprocessedSourceCode> sourceCodeInfo;
    // The part of the text not yet consumed.
    WorkCodeBuffer workCodeBuffer;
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
};
