#include "Logic/SourceFilesProcessor.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

#include "APIExtensions/TextFile.h"
#include "Logic/CodeGenerators/MainAttributesCodeGenerator.h"
#include "Logic/CodeParsers/HeaderSectionParser.h"
#include "Logic/DataModels/ParsedSourceFile.h"
#include "Logic/DataContainers/ClassModelsContainer.h"
#include "Logic/DataContainers/ProtocolModelsContainer.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/Helpers/GeneratedFileNames.h"
#include "Logic/CodeTransformators/SourceCodePreprocessor.h"
#include "Logic/Helpers/OrderedParallelMap.h"
#include "Logic/Helpers/SourceFileHelper.h"

namespace {

constexpr char16_t kCollectorHeader[] = u"#import <KELP/NSObject+KLAttributesInternal.h>\n\n";

// `hasGeneratedCode` of the first class model of each name, built once so that
// checking every file of a large destination folder stays linear.
class GeneratedClassIndex {
public:
    explicit GeneratedClassIndex(const std::vector<std::shared_ptr<ClassModel>>& classModels) {
        for (const std::shared_ptr<ClassModel>& model : classModels) {
            if (model && model->name.has_value()) _hasGeneratedCode.try_emplace(*model->name, model->hasGeneratedCode);
        }
    }

    bool isActualFile(const Text& fileName) const {
        Text className(fileName);
        className.findAndReplace(Text(k_generatedFileNameSuffix), Text());
        const auto found = _hasGeneratedCode.find(className);
        return found != _hasGeneratedCode.end() && found->second;
    }

private:
    std::unordered_map<Text, bool, TextHash> _hasGeneratedCode;
};

struct RunModels {
    ClassModelsContainer classes;
    ProtocolModelsContainer protocols;
};

// The models of the last run that the process ends with. Freeing a large
// model object by object costs a sizeable share of a whole run, and the
// process's exit returns the memory at once. A plain pointer, so that no
// destructor frees them at exit after all; held here, they stay reachable,
// so leak checkers do not count them.
RunModels* modelsLeftToExit = nullptr;

void runStages(RunModels& models, const Text& destinationPath, const Text& sourcePath, unsigned threadCount) {
    SourceFilesProcessor::gatherClassesInfoFromSourceCodePath(sourcePath, models.classes, models.protocols,
                                                              threadCount);
    SourceFilesProcessor::generateAttributeFactoriesIntoPath(destinationPath, models.classes, models.protocols,
                                                             threadCount);
    SourceFilesProcessor::generateCodeCollectorIntoPath(destinationPath, models.classes);
    SourceFilesProcessor::removeAbsoletedFactoriesFromPath(destinationPath, models.classes);
}

}  // namespace

void SourceFilesProcessor::generateAttributeFactoriesIntoPath(const Text& destinationPath, const Text& sourcePath) {
    delete modelsLeftToExit;
    modelsLeftToExit = nullptr;
    auto models = std::make_unique<RunModels>();
    runStages(*models, destinationPath, sourcePath, defaultThreadCount());
    modelsLeftToExit = models.release();
}

void SourceFilesProcessor::generateAttributeFactoriesIntoPath(const Text& destinationPath, const Text& sourcePath,
                                                              unsigned threadCount) {
    RunModels models;
    runStages(models, destinationPath, sourcePath, threadCount);
}

unsigned SourceFilesProcessor::defaultThreadCount() { return OrderedParallelMap::usableCoreCount(); }

void SourceFilesProcessor::gatherClassesInfoFromSourceCodePath(const Text& sourcePath, ClassModelsContainer& classes,
                                                               ProtocolModelsContainer& protocols,
                                                               unsigned threadCount) {
    const std::vector<Text> files = SourceFileHelper::sourceCodeFilesFromPath(sourcePath);
    // Files are parsed apart; their models are added strictly in file order,
    // the only order in which merging gives the one-thread result.
    OrderedParallelMap::run<PreprocessingScratch>(
        files.size(), threadCount,
        [&files](PreprocessingScratch& scratch, size_t index) {
            ParsedSourceFile parsed(files[index]);
            const OptionalText text = TextFile::loadTextFile(files[index]);
            if (!ExtendedAPI::isNilOrEmpty(text)) HeaderSectionParser::parseSourceCode(text, parsed, false, &scratch);
            return parsed;
        },
        [&](size_t, ParsedSourceFile&& parsed) { HeaderSectionParser::addParsedModels(parsed, classes, protocols); });
}

void SourceFilesProcessor::gatherClassInfoFromFile(const Text& path, ClassModelsContainer& classes,
                                                   ProtocolModelsContainer& protocols, bool skipImports) {
    ParsedSourceFile parsed(path);
    gatherClassInfoFromFile(path, parsed, skipImports);
    HeaderSectionParser::addParsedModels(parsed, classes, protocols);
}

void SourceFilesProcessor::gatherClassInfoFromFile(const Text& path, ParsedSourceFile& parsed, bool skipImports) {
    const OptionalText text = TextFile::loadTextFile(path);
    if (ExtendedAPI::isNilOrEmpty(text)) return;
    HeaderSectionParser::parseSourceCode(text, parsed, skipImports);
}

void SourceFilesProcessor::generateAttributeFactoriesIntoPath(const Text& destinationPath,
                                                              const ClassModelsContainer& classes,
                                                              const ProtocolModelsContainer& protocols,
                                                              unsigned threadCount) {
    MainAttributesCodeGenerator::generateFilesForClasses(classes.classModels(), protocols.protocolModels(),
                                                         destinationPath, threadCount);
}

void SourceFilesProcessor::generateCodeCollectorIntoPath(const Text& destinationPath, const ClassModelsContainer& classes) {
    generateCodeCollectorIntoPath(destinationPath, classes.classModels());
}

void SourceFilesProcessor::generateCodeCollectorIntoPath(const Text& destinationPath,
                                                         const std::vector<std::shared_ptr<ClassModel>>& classModels) {
    Text text(kCollectorHeader);
    for (const std::shared_ptr<ClassModel>& model : classModels) {
        // A class whose file was never written must not be imported either.
        if (!model || !model->hasGeneratedCode || !MainAttributesCodeGenerator::hasUsableFileName(*model)) continue;
        text.append(u"#import \"").append(MainAttributesCodeGenerator::attrFileNameForClassModel(*model)).append(u"\"\n");
    }
    const Text path = GeneratedFileNames::pathInFolder(destinationPath, Text(k_collectorFileName));
    TextFile::saveTextIfChanged(text, path);
}

void SourceFilesProcessor::removeAbsoletedFactoriesFromPath(const Text& destinationPath,
                                                            const ClassModelsContainer& classes) {
    removeAbsoletedFactoriesFromPath(destinationPath, classes.classModels());
}

void SourceFilesProcessor::removeAbsoletedFactoriesFromPath(const Text& destinationPath,
                                                            const std::vector<std::shared_ptr<ClassModel>>& classModels) {
    const std::vector<Text> names = ExtendedAPI::folderEntryNames(destinationPath);
    if (names.empty()) return;
    const GeneratedClassIndex index(classModels);
    const Text suffix(k_generatedFileNameSuffix);
    for (const Text& name : names) {
        // Every rule only keeps an entry, so their order cannot change what is
        // deleted; the one that asks the file system comes last, for the few
        // entries the others would delete.
        if (name.startsWith(Text(u'.'))) continue;
        if (!name.endsWith(suffix)) continue;
        if (index.isActualFile(name)) continue;
        const Text path = GeneratedFileNames::pathInFolder(destinationPath, name);
        if (ExtendedAPI::isFolderAtPath(path)) continue;
        // A symbolic link is removed itself, never its target; a failure
        // leaves the file for the next run.
        TextFile::removeFile(path);
    }
}

bool SourceFilesProcessor::isActualFile(const Text& fileName, const ClassModelsContainer& classes) {
    return isActualFile(fileName, classes.classModels());
}

bool SourceFilesProcessor::isActualFile(const Text& fileName,
                                        const std::vector<std::shared_ptr<ClassModel>>& classModels) {
    return GeneratedClassIndex(classModels).isActualFile(fileName);
}
