#include "Logic/SourceFilesProcessor.h"

#include <dirent.h>
#include <unistd.h>

#include <string>
#include <unordered_map>

#include "APIExtensions/TextFile.h"
#include "Logic/CodeGenerators/MainAttributesCodeGenerator.h"
#include "Logic/DataContainers/ClassModelsContainer.h"
#include "Logic/DataContainers/ProtocolModelsContainer.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/Helpers/GeneratedFileNames.h"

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

// The entry names of one folder in listing order, without "." and "..";
// empty when the folder cannot be listed.
std::vector<Text> folderEntryNames(const Text& folderPath) {
    std::vector<Text> names;
    DIR* folder = ::opendir(TextConversion::fileSystemBytes(folderPath).c_str());
    if (!folder) return names;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") continue;
        names.push_back(TextConversion::fromFileSystemBytes(name));
    }
    ::closedir(folder);
    return names;
}

}  // namespace

void SourceFilesProcessor::generateAttributeFactoriesIntoPath(const Text& /*destinationPath*/,
                                                              const Text& /*sourcePath*/) {
    // Reading the sources into the containers is not built yet, so a run has
    // nothing to write and does nothing between the banners.
}

void SourceFilesProcessor::generateAttributeFactoriesIntoPath(const Text& destinationPath,
                                                              const ClassModelsContainer& classes,
                                                              const ProtocolModelsContainer& protocols) {
    MainAttributesCodeGenerator::generateFilesForClasses(classes.classModels(), protocols.protocolModels(),
                                                         destinationPath);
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
    if (TextFile::fileHasNotChangedFrom(path, text)) return;
    TextFile::saveText(text, path);
}

void SourceFilesProcessor::removeAbsoletedFactoriesFromPath(const Text& destinationPath,
                                                            const ClassModelsContainer& classes) {
    removeAbsoletedFactoriesFromPath(destinationPath, classes.classModels());
}

void SourceFilesProcessor::removeAbsoletedFactoriesFromPath(const Text& destinationPath,
                                                            const std::vector<std::shared_ptr<ClassModel>>& classModels) {
    const std::vector<Text> names = folderEntryNames(destinationPath);
    if (names.empty()) return;
    const GeneratedClassIndex index(classModels);
    const Text suffix(k_generatedFileNameSuffix);
    for (const Text& name : names) {
        if (name.startsWith(Text(u'.'))) continue;
        const Text path = GeneratedFileNames::pathInFolder(destinationPath, name);
        if (ExtendedAPI::isFolderAtPath(path)) continue;
        if (!name.endsWith(suffix)) continue;
        if (index.isActualFile(name)) continue;
        // unlink removes a symbolic link itself, never its target; a failure
        // leaves the file for the next run.
        ::unlink(TextConversion::fileSystemBytes(path).c_str());
    }
}

bool SourceFilesProcessor::isActualFile(const Text& fileName, const ClassModelsContainer& classes) {
    return isActualFile(fileName, classes.classModels());
}

bool SourceFilesProcessor::isActualFile(const Text& fileName,
                                        const std::vector<std::shared_ptr<ClassModel>>& classModels) {
    return GeneratedClassIndex(classModels).isActualFile(fileName);
}
