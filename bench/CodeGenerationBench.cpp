// Benchmarks of the output stages on hand-built models: planning the
// generated files for many classes adopting many protocols, applying an
// unchanged plan to a large destination folder, and one section full of
// repeated names. Each is run at sizes N and 10 N, so that a cost growing
// faster than the size shows.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Logic/CodeGenerators/MainAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/PropertiesAttributesCodeGenerator.h"
#include "Logic/DataContainers/AttributeModelsContainer.h"
#include "Logic/DataContainers/ClassModelsContainer.h"
#include "Logic/DataContainers/ProtocolModelsContainer.h"
#include "Logic/DataModels/AttributeModel.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PropertyModel.h"
#include "Logic/DataModels/ProtocolModel.h"
#include "Logic/SourceFilesProcessor.h"

namespace {

Text text(const std::string& utf8) { return TextConversion::fromUtf8(utf8); }

std::shared_ptr<AttributeModelsContainer> oneAttribute(const std::string& classType) {
    auto attribute = std::make_shared<AttributeModel>();
    attribute->classType = text(classType);
    attribute->objectCustomizers = {text("key = @\"value\"")};
    auto container = std::make_shared<AttributeModelsContainer>();
    container->addAttributeModel(attribute);
    return container;
}

template <class Model>
void addMembers(ProtocolModel& holder, const std::string& prefix, int count,
                std::vector<std::shared_ptr<Model>>& list) {
    for (int index = 0; index < count; ++index) {
        auto member = std::make_shared<Model>();
        member->name = text(prefix + std::to_string(index) + (std::is_same_v<Model, MethodModel> ? ":" : ""));
        member->attributeModels = oneAttribute("Attr" + std::to_string(index % 7));
        member->holder = &holder;
        list.push_back(member);
    }
}

struct Run {
    ClassModelsContainer classes;
    ProtocolModelsContainer protocols;
};

// N classes and N protocols; class i adopts protocols i and i + 1, and every
// class and protocol has four annotated properties and methods.
std::unique_ptr<Run> buildRun(int count) {
    auto run = std::make_unique<Run>();
    for (int index = 0; index < count; ++index) {
        auto protocol = std::make_shared<ProtocolModel>();
        protocol->name = text("Protocol" + std::to_string(index));
        addMembers(*protocol, "shared", 4, protocol->propertiesList);
        addMembers(*protocol, "perform", 4, protocol->methodsList);
        run->protocols.addProtocolModel(protocol);
    }
    for (int index = 0; index < count; ++index) {
        auto model = std::make_shared<ClassModel>();
        model->name = text("Class" + std::to_string(index));
        model->attributeModels = oneAttribute("ClassAttr");
        model->filesToImport = {text("\"Class" + std::to_string(index) + ".h\"")};
        model->protocolList = std::vector<Text>{text("Protocol" + std::to_string(index)),
                                                text("Protocol" + std::to_string((index + 1) % count))};
        addMembers(*model, "value", 4, model->propertiesList);
        addMembers(*model, "run", 4, model->methodsList);
        run->classes.addClassModel(model);
    }
    return run;
}

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelp-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

// Planning reads the models and changes none, so one set of models serves
// every pass.
void BM_PlanGeneratedFiles(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::unique_ptr<Run> run = buildRun(count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SourceFilesProcessor::planGeneration(run->classes, run->protocols, {}, 1));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlanGeneratedFiles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A no-op run's last stage: every file of a large destination is compared
// with its planned text and none is written or removed.
void BM_ApplyUnchangedPlan(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::filesystem::path folder = freshFolder();
    const Text destination = TextConversion::fromFileSystemBytes(folder.string());
    const std::unique_ptr<Run> run = buildRun(count);
    const GenerationPlan first = SourceFilesProcessor::planGeneration(run->classes, run->protocols, {}, 1);
    SourceFilesProcessor::RunReport report;
    SourceFilesProcessor::applyPlan(first, destination, 1, report);
    const GenerationPlan plan =
        SourceFilesProcessor::planGeneration(run->classes, run->protocols, ExtendedAPI::listFolder(destination).entries, 1);
    for (auto _ : state) SourceFilesProcessor::applyPlan(plan, destination, 1, report);
    if (!report.errors.empty()) state.SkipWithError("the destination could not be written");
    state.SetItemsProcessed(state.iterations() * count);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ApplyUnchangedPlan)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SectionOfRepeatedNames(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ClassModel holder;
    holder.name = text("Foo");
    for (int index = 0; index < count; ++index) {
        auto property = std::make_shared<PropertyModel>();
        property->name = text("x");
        property->attributeModels = oneAttribute("A");
        property->holder = &holder;
        holder.propertiesList.push_back(property);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            PropertiesAttributesCodeGenerator::shared().generateCodeForModelsList(holder.propertiesList, *holder.name));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SectionOfRepeatedNames)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

