#include "Logic/CodeGenerators/MainAttributesCodeGenerator.h"

#include <future>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "APIExtensions/TextFile.h"
#include "Logic/CodeGenerators/ClassAttributesCodeGenerator.h"
#include "Logic/DataContainers/AttributeModelsContainer.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PropertyModel.h"
#include "Logic/DataModels/ProtocolModel.h"
#include "Logic/Helpers/GeneratedFileNames.h"
#include "Logic/Helpers/OrderedParallelMap.h"

namespace {

using ProtocolIndex = std::unordered_map<Text, std::vector<ProtocolModel*>, TextHash>;

// Every protocol model under its name, in list order; a protocol without a
// name is adopted by no class.
ProtocolIndex indexProtocols(const std::vector<std::shared_ptr<ProtocolModel>>& protocols) {
    ProtocolIndex index;
    for (const std::shared_ptr<ProtocolModel>& protocol : protocols) {
        if (protocol && protocol->name.has_value()) index[*protocol->name].push_back(protocol.get());
    }
    return index;
}

template <class Model>
void appendShared(std::vector<std::shared_ptr<Model>>& target, const std::vector<std::shared_ptr<Model>>& source) {
    // Copy first: a class listed among the protocols may adopt itself, and its
    // list must not be read while it grows.
    const std::vector<std::shared_ptr<Model>> incoming = source;
    target.insert(target.end(), incoming.begin(), incoming.end());
}

void foldAdoptedProtocols(ClassModel& model, const ProtocolIndex& index) {
    // For each adopted name in order, every protocol model of that name in list
    // order; a name adopted twice folds its protocols in twice.
    std::vector<ProtocolModel*> adopted;
    for (const Text& protocolName : model.adoptedProtocols()) {
        const auto found = index.find(protocolName);
        if (found != index.end()) adopted.insert(adopted.end(), found->second.begin(), found->second.end());
    }
    for (ProtocolModel* protocol : adopted) {
        appendShared(model.propertiesList, protocol->propertiesList);
        appendShared(model.methodsList, protocol->methodsList);
        if (!protocol->attributeModels) continue;
        if (!model.attributeModels) model.attributeModels = std::make_shared<AttributeModelsContainer>();
        model.attributeModels->addAttributeModelsFromContainer(*protocol->attributeModels);
    }
}

}  // namespace

void MainAttributesCodeGenerator::generateFilesForClasses(const std::vector<std::shared_ptr<ClassModel>>& classes,
                                                          const std::vector<std::shared_ptr<ProtocolModel>>& protocols,
                                                          const Text& directory, unsigned threadCount) {
    struct PendingFile {
        ClassModel* model;
        Text classSection;
    };
    // What the folder holds before any file is written, taken while the
    // classes are folded: a name it does not hold is created at once. The
    // listing only saves time; any file it misses is still compared.
    std::future<std::unordered_set<Text, TextHash>> listing =
        std::async(threadCount > 1 ? std::launch::async : std::launch::deferred, [&directory] {
            const std::vector<Text> names = ExtendedAPI::folderEntryNames(directory);
            return std::unordered_set<Text, TextHash>(names.begin(), names.end());
        });
    const ProtocolIndex protocolIndex = indexProtocols(protocols);
    const ClassAttributesCodeGenerator& generator = ClassAttributesCodeGenerator::shared();
    std::vector<PendingFile> pending;
    for (const std::shared_ptr<ClassModel>& model : classes) {
        if (!model) continue;
        foldAdoptedProtocols(*model, protocolIndex);
        if (!hasUsableFileName(*model)) continue;
        // Taken now: the class's attribute models may be shared with classes
        // folded later, which can still add customizers to them.
        pending.push_back({model.get(), generator.classSectionForClassModel(*model)});
    }
    const std::unordered_set<Text, TextHash> listedNames = listing.get();
    // Each piece reads members, which no longer change, and writes one
    // class's flag and file.
    struct NoScratch {};
    OrderedParallelMap::run<NoScratch>(pending.size(), threadCount, [&](NoScratch&, size_t index) {
        ClassModel& model = *pending[index].model;
        const Text text = generator.generateCodeForClassModel(model, pending[index].classSection);
        if (ExtendedAPI::isNilOrEmpty(text)) return 0;
        model.hasGeneratedCode = true;
        const Text fileName = attrFileNameForClassModel(model);
        TextFile::saveTextIfChanged(text, GeneratedFileNames::pathInFolder(directory, fileName),
                                    listedNames.count(fileName) != 0 ? TextFile::PathKnowledge::unknown
                                                                     : TextFile::PathKnowledge::notListed);
        return 0;
    }, [](size_t, int) {});
}

std::vector<std::pair<ClassModel*, Text>> MainAttributesCodeGenerator::generateTextsForClasses(
    const std::vector<std::shared_ptr<ClassModel>>& classes,
    const std::vector<std::shared_ptr<ProtocolModel>>& protocols) {
    const ProtocolIndex protocolIndex = indexProtocols(protocols);
    const ClassAttributesCodeGenerator& generator = ClassAttributesCodeGenerator::shared();
    std::vector<std::pair<ClassModel*, Text>> texts;
    for (const std::shared_ptr<ClassModel>& model : classes) {
        if (!model) continue;
        foldAdoptedProtocols(*model, protocolIndex);
        if (!hasUsableFileName(*model)) continue;
        texts.emplace_back(model.get(), generator.classSectionForClassModel(*model));
    }
    // The class sections were all taken at their class's turn, as the writer
    // takes them; the member sections are read only now, as there.
    for (auto& [model, text] : texts) {
        text = generator.generateCodeForClassModel(*model, text);
        if (!ExtendedAPI::isNilOrEmpty(text)) model->hasGeneratedCode = true;
    }
    return texts;
}

Text MainAttributesCodeGenerator::attrFileNameForClassModel(const ClassModel& model) {
    Text fileName = model.name.has_value() ? *model.name : Text(u"(null)");
    return fileName.append(k_generatedFileNameSuffix);
}

bool MainAttributesCodeGenerator::hasUsableFileName(const ClassModel& model) {
    if (ExtendedAPI::isNilOrEmpty(model.name)) return false;
    // Judged on the bytes the file system will see: those are what a "/" or a
    // NUL would cut into a path.
    const std::string bytes = TextConversion::fileSystemBytes(*model.name);
    if (bytes == "." || bytes == "..") return false;
    return bytes.find('/') == std::string::npos && bytes.find('\0') == std::string::npos;
}
