// Adding models to the run's containers: many classes, one class folded from
// many categories with many members, and one element with very many
// attribute classes. Each should grow linearly with its size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataContainers/AttributeModelsContainer.h"
#include "Logic/DataContainers/ClassModelsContainer.h"
#include "Logic/DataModels/AttributeModel.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PropertyModel.h"

namespace {

Text text(const std::string& utf8) { return TextConversion::fromUtf8(utf8); }

std::shared_ptr<ClassModel> declaration(const std::string& name, size_t memberCount, const std::string& memberPrefix) {
    auto model = std::make_shared<ClassModel>();
    model->name = text(name);
    model->filesToImport.push_back(text("\"" + name + ".h\""));
    for (size_t index = 0; index < memberCount; ++index) {
        auto property = std::make_shared<PropertyModel>();
        property->name = text(memberPrefix + std::to_string(index));
        property->holder = model.get();
        model->propertiesList.push_back(property);
        auto method = std::make_shared<MethodModel>();
        method->name = text(memberPrefix + std::to_string(index) + ":");
        method->parametersCount = 1;
        method->holder = model.get();
        model->methodsList.push_back(method);
    }
    return model;
}

// Every class declared twice (header and implementation), 5 members each.
void ManyClassesDeclaredTwice(benchmark::State& state) {
    const size_t classCount = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::shared_ptr<ClassModel>> models;
        for (size_t index = 0; index < classCount; ++index) models.push_back(declaration("Class" + std::to_string(index), 5, "m"));
        for (size_t index = 0; index < classCount; ++index) models.push_back(declaration("Class" + std::to_string(index), 5, "m"));
        auto container = std::make_unique<ClassModelsContainer>();
        state.ResumeTiming();
        for (const auto& model : models) container->addClassModel(model);
        benchmark::DoNotOptimize(container->classModels().size());
        // Tearing the models down is not part of adding them.
        state.PauseTiming();
        models.clear();
        container.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * classCount * 2));
}
BENCHMARK(ManyClassesDeclaredTwice)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// One class met in many categories; range(2) = 1 gives every category its own
// member names and adopted protocol (the kept lists grow to categories x
// members, and to categories protocols), 0 has every category redeclare the
// same names.
void OneClassManyCategories(benchmark::State& state) {
    const size_t categoryCount = static_cast<size_t>(state.range(0));
    const size_t memberCount = static_cast<size_t>(state.range(1));
    const bool distinctNames = state.range(2) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::shared_ptr<ClassModel>> models;
        for (size_t index = 0; index < categoryCount; ++index) {
            std::string prefix = "m";
            if (distinctNames) prefix = std::to_string(index).append("m");
            models.push_back(declaration("Foo", memberCount, prefix));
            if (distinctNames) models.back()->protocolList = std::vector<Text>{Text(("P" + std::to_string(index)).c_str())};
        }
        auto container = std::make_unique<ClassModelsContainer>();
        state.ResumeTiming();
        for (const auto& model : models) container->addClassModel(model);
        benchmark::DoNotOptimize(container->classModels().size());
        // Tearing the models down is not part of adding them.
        state.PauseTiming();
        models.clear();
        container.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * categoryCount * memberCount * 2));
}
BENCHMARK(OneClassManyCategories)
    ->Args({1000, 1000, 0})
    ->Args({2000, 1000, 0})
    ->Args({1000, 100, 1})
    ->Args({2000, 100, 1})
    ->Unit(benchmark::kMillisecond);

// One element annotated with many different attribute classes.
void ManyAttributeClassesOnOneElement(benchmark::State& state) {
    const size_t attributeCount = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::shared_ptr<AttributeModel>> models;
        for (size_t index = 0; index < attributeCount; ++index) {
            auto model = std::make_shared<AttributeModel>();
            model->classType = text("Attribute" + std::to_string(index));
            model->objectCustomizers.push_back(text("value = 1"));
            models.push_back(model);
        }
        auto container = std::make_unique<AttributeModelsContainer>();
        state.ResumeTiming();
        for (const auto& model : models) container->addAttributeModel(model);
        benchmark::DoNotOptimize(container->attributeModels().size());
        state.PauseTiming();
        models.clear();
        container.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * attributeCount));
}
BENCHMARK(ManyAttributeClassesOnOneElement)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);

}  // namespace
