// Parsing speed: one generated file of a fixed shape at 1 MB (10,000 members)
// and 10 MB (100,000 members), whose times must grow in proportion, and a
// synthetic source tree read into memory first (set KELP_PARSE_CORPUS to its
// folder; made with the corpus generator's --files 100).
//
// A parse is preprocessing, the walk and dropping the preprocessed text; the
// models it produces are its result and are freed outside the timing (freeing
// a hundred thousand scattered models is the allocator's cost, and grows with
// the cache misses of a working set larger than the caches).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "APIExtensions/TextFile.h"
#include "Logic/CodeParsers/HeaderSectionParser.h"
#include "Logic/CodeTransformators/SourceCodePreprocessor.h"
#include "Logic/DataContainers/ClassModelsContainer.h"
#include "Logic/DataModels/ParsedSourceFile.h"
#include "Logic/DataContainers/ProtocolModelsContainer.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"

namespace {

// With --benchmark_repetitions the fastest run is the one least disturbed by
// the rest of the machine; compare sizes by it.
double fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// Classes of 20 members (6 instance variables, 7 properties, 7 methods),
// about a third annotated, each followed by an implementation with bodies:
// about 100 bytes per member.
std::string generatedFile(int members) {
    std::string text = "#import <Kit/Kit.h>\n#import \"Base.h\"\n\n";
    int member = 0;
    for (int cls = 0; member < members; ++cls) {
        const std::string name = "KSGenerated" + std::to_string(cls);
        text += "KL_ATTRIBUTE(SerializableAttribute, version = " + std::to_string(cls % 7) + ")\n";
        text += "@interface " + name + " : NSObject <Storable, Copying> {\n";
        for (int i = 0; i < 6; ++i, ++member) {
            if (i % 3 == 0) text += "    KL_ATTRIBUTE(IgnoreAttribute)\n";
            text += "    NSString *_field" + std::to_string(i) + ";\n";
        }
        text += "}\n";
        for (int i = 0; i < 7; ++i, ++member) {
            if (i % 3 == 0) text += "KL_ATTRIBUTE(ColumnAttribute, name = @\"col_" + std::to_string(i) + "\")\n";
            text += "@property (nonatomic, copy) NSString *value" + std::to_string(i) + ";\n";
        }
        for (int i = 0; i < 7; ++i, ++member) {
            if (i % 3 == 0) text += "KL_ATTRIBUTE(ActionAttribute, range = NSMakeRange(1, 2))\n";
            text += "- (void)performAction" + std::to_string(i) + ":(NSString *)first withCount:(NSInteger)count;\n";
        }
        text += "@end\n\n@implementation " + name + "\n";
        for (int i = 0; i < 7; ++i) {
            text += "- (void)performAction" + std::to_string(i) +
                    ":(NSString *)first withCount:(NSInteger)count {\n    [self use:@\"x\" count:count];\n}\n";
        }
        text += "@end\n\n";
    }
    return text;
}

void parseGeneratedFile(benchmark::State& state) {
    const std::string utf8 = generatedFile(static_cast<int>(state.range(0)));
    const Text source = TextConversion::fromUtf8(utf8);
    for (auto _ : state) {
        auto parsed = std::make_unique<ParsedSourceFile>();
        HeaderSectionParser::parseSourceCode(source, *parsed, /*skipImports=*/false);
        benchmark::DoNotOptimize(parsed->additions.data());
        state.PauseTiming();
        parsed.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(utf8.size()));
    state.counters["MB"] = double(utf8.size()) / 1e6;
}
BENCHMARK(parseGeneratedFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The preprocessing part of the above, for the breakdown.
void preprocessGeneratedFile(benchmark::State& state) {
    const std::string utf8 = generatedFile(static_cast<int>(state.range(0)));
    const Text source = TextConversion::fromUtf8(utf8);
    for (auto _ : state) {
        auto record = SourceCodePreprocessor::prepareCodeForParsingWithImports(source);
        benchmark::DoNotOptimize(record.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(utf8.size()));
}
BENCHMARK(preprocessGeneratedFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The keyword walk alone, over the preprocessed file.
void walkGeneratedFile(benchmark::State& state) {
    const std::string utf8 = generatedFile(static_cast<int>(state.range(0)));
    const auto record = SourceCodePreprocessor::prepareCodeForParsingWithImports(TextConversion::fromUtf8(utf8));
    for (auto _ : state) {
        auto parsed = std::make_unique<ParsedSourceFile>();
        HeaderSectionParser::parsePreprocessedSourceCode(record, *parsed);
        benchmark::DoNotOptimize(parsed->additions.data());
        state.PauseTiming();
        parsed.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(utf8.size()));
}
BENCHMARK(walkGeneratedFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The tree's texts in listing order, and their size in bytes; none without
// KELP_PARSE_CORPUS.
std::vector<Text> corpusSources(int64_t& bytes) {
    std::vector<Text> sources;
    bytes = 0;
    const char* folder = std::getenv("KELP_PARSE_CORPUS");
    if (!folder || !std::filesystem::is_directory(folder)) return sources;
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".m")) paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        OptionalText text = TextFile::loadTextFile(TextConversion::fromFileSystemBytes(path.string()));
        if (!text) continue;
        bytes += int64_t(std::filesystem::file_size(path));
        sources.push_back(std::move(*text));
    }
    return sources;
}

void parseCorpus(benchmark::State& state) {
    int64_t bytes = 0;
    const std::vector<Text> sources = corpusSources(bytes);
    if (sources.empty()) {
        state.SkipWithError("set KELP_PARSE_CORPUS to a folder made by the corpus generator");
        return;
    }
    for (auto _ : state) {
        auto classes = std::make_unique<ClassModelsContainer>();
        auto protocols = std::make_unique<ProtocolModelsContainer>();
        for (const Text& source : sources) HeaderSectionParser::parseSourceCode(source, classes.get(), protocols.get(), false);
        benchmark::DoNotOptimize(classes->classModels().data());
        state.PauseTiming();
        classes.reset();
        protocols.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["files"] = double(sources.size());
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(parseCorpus)->Unit(benchmark::kMillisecond);

// The walk alone over the tree's preprocessed files.
void walkCorpus(benchmark::State& state) {
    int64_t bytes = 0;
    const std::vector<Text> sources = corpusSources(bytes);
    if (sources.empty()) {
        state.SkipWithError("set KELP_PARSE_CORPUS to a folder made by the corpus generator");
        return;
    }
    std::vector<std::shared_ptr<PreprocessedSourceCode>> records;
    for (const Text& source : sources) records.push_back(SourceCodePreprocessor::prepareCodeForParsingWithImports(source));
    for (auto _ : state) {
        auto files = std::make_unique<std::vector<ParsedSourceFile>>(records.size());
        for (size_t i = 0; i < records.size(); ++i) HeaderSectionParser::parsePreprocessedSourceCode(records[i], (*files)[i]);
        benchmark::DoNotOptimize(files->data());
        state.PauseTiming();
        files.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}
BENCHMARK(walkCorpus)->Unit(benchmark::kMillisecond);

}  // namespace
