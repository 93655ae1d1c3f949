// Speed of building the generated files' texts, without any file access.
//
// Two inputs: a synthetic source tree (set KELP_GENERATE_CORPUS to a folder
// made by the corpus generator, for instance --files 700), parsed into the
// run's containers once, outside the timing, whose generated files are then
// built as a run builds them (protocols folded, texts made and encoded) on
// one thread; and a set of hand-built classes in memory that always runs,
// whose texts are built in class order on one thread. The rate is in UTF-16
// units (bytes of UTF-8 for the corpus) of generated text per second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Logic/CodeGenerators/ClassAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/MainAttributesCodeGenerator.h"
#include "Logic/DataContainers/AttributeModelsContainer.h"
#include "Logic/DataContainers/ClassModelsContainer.h"
#include "Logic/DataContainers/ProtocolModelsContainer.h"
#include "Logic/DataModels/AttributeModel.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/FieldModel.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PropertyModel.h"
#include "Logic/DataModels/ProtocolModel.h"
#include "Logic/SourceFilesProcessor.h"

namespace {

Text text(const std::string& utf8) { return TextConversion::fromUtf8(utf8); }

using Classes = std::vector<std::shared_ptr<ClassModel>>;

// Builds every class's text once; the number of units written.
int64_t buildAllTexts(const Classes& classes) {
    const ClassAttributesCodeGenerator& generator = ClassAttributesCodeGenerator::shared();
    int64_t units = 0;
    for (const std::shared_ptr<ClassModel>& model : classes) {
        const Text code = generator.generateCodeForClassModel(*model);
        units += code.length();
        benchmark::DoNotOptimize(code.getBuffer());
    }
    return units;
}

void timeTextBuilding(benchmark::State& state, const Classes& classes) {
    int64_t unitsPerPass = 0;
    for (auto _ : state) unitsPerPass = buildAllTexts(classes);
    state.counters["classes"] = double(classes.size());
    state.counters["units"] = double(unitsPerPass);
    state.counters["units/s"] = benchmark::Counter(double(unitsPerPass) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
    state.SetBytesProcessed(int64_t(state.iterations()) * unitsPerPass * int64_t(sizeof(char16_t)));
}

struct ParsedTree {
    std::unique_ptr<ClassModelsContainer> classes = std::make_unique<ClassModelsContainer>();
    std::unique_ptr<ProtocolModelsContainer> protocols = std::make_unique<ProtocolModelsContainer>();
};

// The tree parsed as a run does it; null without a corpus.
const ParsedTree* corpusTree() {
    static const std::unique_ptr<ParsedTree> tree = []() -> std::unique_ptr<ParsedTree> {
        const char* folder = std::getenv("KELP_GENERATE_CORPUS");
        if (!folder || !std::filesystem::is_directory(folder)) return nullptr;
        auto parsed = std::make_unique<ParsedTree>();
        SourceFilesProcessor::RunReport report;
        SourceFilesProcessor::gatherClassesInfoFromSourceCodePath(TextConversion::fromFileSystemBytes(folder),
                                                                  *parsed->classes, *parsed->protocols,
                                                                  SourceFilesProcessor::defaultThreadCount(), report);
        return parsed;
    }();
    return tree.get();
}

void BM_GeneratedFilesOfCorpus(benchmark::State& state) {
    const ParsedTree* tree = corpusTree();
    if (!tree) {
        state.SkipWithError("set KELP_GENERATE_CORPUS to a folder made by the corpus generator");
        return;
    }
    int64_t bytesPerPass = 0;
    for (auto _ : state) {
        const auto files = MainAttributesCodeGenerator::generateFilesForClasses(tree->classes->classModels(),
                                                                              tree->protocols->protocolModels(), 1);
        bytesPerPass = 0;
        for (const auto& file : files) bytesPerPass += int64_t(file.bytes().size());
    }
    state.counters["classes"] = double(tree->classes->classModels().size());
    state.SetBytesProcessed(int64_t(state.iterations()) * bytesPerPass);
}
BENCHMARK(BM_GeneratedFilesOfCorpus)->Unit(benchmark::kMillisecond);

std::shared_ptr<AttributeModelsContainer> attributes(int count, int seed) {
    static const char* const customizers[] = {"key = @\"identifier\"", "minimum = 0", "maximum = 100",
                                              "title = @\"A longer title, with a comma\"",
                                              "validator = ^BOOL(id value) { return value != nil; }"};
    auto container = std::make_shared<AttributeModelsContainer>();
    for (int index = 0; index < count; ++index) {
        auto attribute = std::make_shared<AttributeModel>();
        attribute->classType = text("KSAttribute" + std::to_string((seed + index) % 11));
        for (int customizer = 0; customizer < (seed + index) % 4; ++customizer) {
            attribute->objectCustomizers.push_back(text(customizers[(seed + customizer) % 5]));
        }
        container->addAttributeModel(attribute);
    }
    return container;
}

template <class Model>
std::shared_ptr<Model> member(ProtocolModel& holder, const std::string& name, int seed) {
    auto model = std::make_shared<Model>();
    model->name = text(name);
    model->holder = &holder;
    // Two of every five members carry no attribute.
    model->attributeModels = seed % 5 < 2 ? std::make_shared<AttributeModelsContainer>() : attributes(1 + seed % 3, seed);
    return model;
}

// 2,000 classes of the corpus's shape: a few ivars, properties and methods
// each, some members shared from a protocol, a class attribute on every
// third class, and repeated method names now and then.
const Classes& syntheticClasses() {
    static const Classes classes = [] {
        static std::vector<std::shared_ptr<ProtocolModel>> protocols;
        Classes built;
        for (int index = 0; index < 2000; ++index) {
            const std::string name = "KSGeneratedClass" + std::to_string(index) + "Manager";
            if (index % 4 == 0) {
                auto protocol = std::make_shared<ProtocolModel>();
                protocol->name = text("KSProtocol" + std::to_string(index) + "Delegate");
                protocol->propertiesList.push_back(member<PropertyModel>(*protocol, "delegateValue", index + 3));
                auto method = member<MethodModel>(*protocol, "didFinishWithResult:error:", index + 4);
                method->parametersCount = 2;
                protocol->methodsList.push_back(method);
                protocols.push_back(protocol);
            }
            auto model = std::make_shared<ClassModel>();
            model->name = text(name);
            model->filesToImport = {text("<Foundation/Foundation.h>"), text("\"" + name + ".h\""),
                                    text("<KELP/KELPCore.h>")};
            model->attributeModels = index % 3 == 0 ? attributes(2, index) : std::make_shared<AttributeModelsContainer>();
            for (int field = 0; field < 3; ++field) {
                model->fieldsList.push_back(member<FieldModel>(*model, "_storedValue" + std::to_string(field), index + field));
            }
            for (int property = 0; property < 6; ++property) {
                model->propertiesList.push_back(
                    member<PropertyModel>(*model, "displayedProperty" + std::to_string(property), index + property));
            }
            for (int method = 0; method < 6; ++method) {
                // Every sixth method repeats the head of the one before it.
                const std::string selector = method % 6 == 5 ? "updateWithValue4:animated:"
                                                             : "updateWithValue" + std::to_string(method) + ":animated:";
                auto methodModel = member<MethodModel>(*model, selector, index + method);
                methodModel->parametersCount = 2;
                model->methodsList.push_back(methodModel);
            }
            if (!protocols.empty()) {
                const ProtocolModel& adopted = *protocols.back();
                model->propertiesList.insert(model->propertiesList.end(), adopted.propertiesList.begin(),
                                             adopted.propertiesList.end());
                model->methodsList.insert(model->methodsList.end(), adopted.methodsList.begin(), adopted.methodsList.end());
            }
            built.push_back(model);
        }
        return built;
    }();
    return classes;
}

void BM_ClassTextsInMemory(benchmark::State& state) { timeTextBuilding(state, syntheticClasses()); }
BENCHMARK(BM_ClassTextsInMemory)->Unit(benchmark::kMillisecond);

}  // namespace
