// Benchmarks of the output stages on hand-built models: writing the generated
// files for many classes adopting many protocols, stale removal over a large
// destination folder, and one section full of repeated names. Each is run at
// sizes N and 10 N, so that a cost growing faster than the size shows.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Logic/CodeGenerators/MainAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/PropertiesAttributesCodeGenerator.h"
#include "Logic/DataContainers/AttributeModelsContainer.h"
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
    std::vector<std::shared_ptr<ClassModel>> classes;
    std::vector<std::shared_ptr<ProtocolModel>> protocols;
};

// N classes and N protocols; class i adopts protocols i and i + 1, and every
// class and protocol has four annotated properties and methods.
Run buildRun(int count) {
    Run run;
    for (int index = 0; index < count; ++index) {
        auto protocol = std::make_shared<ProtocolModel>();
        protocol->name = text("Protocol" + std::to_string(index));
        addMembers(*protocol, "shared", 4, protocol->propertiesList);
        addMembers(*protocol, "perform", 4, protocol->methodsList);
        run.protocols.push_back(protocol);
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
        run.classes.push_back(model);
    }
    return run;
}

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelp-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

void BM_GenerateFilesUnchanged(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::filesystem::path folder = freshFolder();
    const Text destination = TextConversion::fromFileSystemBytes(folder.string());
    {
        Run first = buildRun(count);
        MainAttributesCodeGenerator::generateFilesForClasses(first.classes, first.protocols, destination);
    }
    for (auto _ : state) {
        state.PauseTiming();
        Run run = buildRun(count);  // folding changes the models, so every pass starts afresh
        state.ResumeTiming();
        MainAttributesCodeGenerator::generateFilesForClasses(run.classes, run.protocols, destination);
        state.PauseTiming();
        run = Run();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GenerateFilesUnchanged)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RemoveStaleFiles(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::filesystem::path folder = freshFolder();
    const Text destination = TextConversion::fromFileSystemBytes(folder.string());
    Run run = buildRun(count);
    MainAttributesCodeGenerator::generateFilesForClasses(run.classes, run.protocols, destination);
    for (auto _ : state) {
        // Every file is still actual: the pass checks them all and deletes none.
        SourceFilesProcessor::removeAbsoletedFactoriesFromPath(destination, run.classes);
    }
    state.SetItemsProcessed(state.iterations() * count);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RemoveStaleFiles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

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
        benchmark::DoNotOptimize(PropertiesAttributesCodeGenerator::shared().generateCodeForModelsList(holder.propertiesList));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SectionOfRepeatedNames)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

