// Benchmarks of the source injection: a large implementation file given the
// includes of its own classes, the same file offered the class list of a whole
// run (most classes absent from it), and hostile heads followed by long runs of
// blanks, where the search patterns run by ICU would take quadratic and cubic
// time. Each is run at sizes N and 10 N, so that a cost growing faster than the
// size shows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Logic/CodeTransformators/UserSourceCodeConfigurator.h"
#include "Logic/DataModels/ClassModel.h"

namespace {

using Classes = std::vector<std::shared_ptr<ClassModel>>;

Text text(const std::string& utf8) { return TextConversion::fromUtf8(utf8); }

std::shared_ptr<ClassModel> annotated(const std::string& name) {
    auto model = std::make_shared<ClassModel>();
    model->name = text(name);
    model->hasGeneratedCode = true;
    return model;
}

// One implementation file with `classCount` classes, each with an instance
// variable block, commented methods and string literals.
std::string implementationFile(int classCount) {
    std::string source = "#import \"Module.h\"\n\n";
    for (int index = 0; index < classCount; ++index) {
        const std::string name = "Class" + std::to_string(index);
        source += "// " + name + ": keeps a \"name\" and a count.\n";
        source += "@implementation " + name + " {\n    NSString *_name; // the name\n    int _count;\n}\n\n";
        for (int method = 0; method < 8; ++method) {
            source += "/* Method " + std::to_string(method) + " of " + name + ". */\n";
            source += "- (NSString *)value" + std::to_string(method) + " {\n";
            source += "    return [NSString stringWithFormat:@\"%@-" + std::to_string(method) +
                      " \\\"q\\\"\", _name]; // formatted\n}\n\n";
        }
        source += "@end\n\n";
    }
    return source;
}

void BM_InjectOwnClasses(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const Text source = text(implementationFile(count));
    Classes models;
    for (int index = 0; index < count; ++index) models.push_back(annotated("Class" + std::to_string(index)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(UserSourceCodeConfigurator::injectGeneratedCodeIntoSourceCode(models, source));
    }
    state.SetBytesProcessed(state.iterations() * source.length() * 2);
}
BENCHMARK(BM_InjectOwnClasses)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_InjectWithRunWideClassList(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const Text source = text(implementationFile(20));
    Classes models;
    for (int index = 0; index < count; ++index) models.push_back(annotated("Other" + std::to_string(index)));
    models.push_back(annotated("Class7"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(UserSourceCodeConfigurator::injectGeneratedCodeIntoSourceCode(models, source));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_InjectWithRunWideClassList)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_HostileCategoryHead(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    auto model = annotated("Foo");
    model->categoryName = text("Extras");
    const Classes models{model};
    const Text source = text("@implementation Foo (Extras)" + std::string(count, ' ') + "+\n" +
                             "@implementation Foo (Extras)" + std::string(count, ' ') + "-\n@end\n");
    for (auto _ : state) {
        benchmark::DoNotOptimize(UserSourceCodeConfigurator::injectGeneratedCodeIntoSourceCode(models, source));
    }
    state.SetBytesProcessed(state.iterations() * source.length() * 2);
}
BENCHMARK(BM_HostileCategoryHead)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_HostileBlanksBeforeIncludes(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    const Classes models{annotated("Foo")};
    const std::string blanks(count, '\n');
    const Text source = text("@implementation Foo" + blanks + "#include \"Foo+KLAttributes.m\"" + blanks +
                             "#include \"Foo+KLAttributes.m\"" + blanks + "- (void)run {}\n@end\n");
    for (auto _ : state) {
        benchmark::DoNotOptimize(UserSourceCodeConfigurator::injectGeneratedCodeIntoSourceCode(models, source));
    }
    state.SetBytesProcessed(state.iterations() * source.length() * 2);
}
BENCHMARK(BM_HostileBlanksBeforeIncludes)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
