// Throughput of source preprocessing on generated Objective-C text.
//
// The inputs are made here, in memory: mixed files of 1 MB and 10 MB (string
// literals, both kinds of comment, message sends, blocks and nested braces,
// character literals, directives), a 10 MB file of exactly 200,000 string
// literals and 50,000 curly-brace blocks, and headers of 1 MB and 10 MB wrapped
// in `extern "C"` for C++, full of directive lines (conditionals, continued
// macros). Bytes are those of the file as UTF-8 (here all ASCII). The 10 MB
// mixed file, and the 10 MB wrapped header, must take at most twelve times as
// long as the 1 MB one. With KELP_BENCH_CORPUS naming a folder (for instance one
// made by the corpus generator), its .h and .m files are preprocessed too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "APIExtensions/TextFile.h"
#include "Logic/CodeTransformators/SourceCodePreprocessor.h"
#include "Logic/DataContainers/MetaMarkersContainer.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"

namespace {

// One method of a class body with literals, comments, a message send and a
// block; `index` varies names so that no two units are equal.
void appendMixedUnit(std::string& out, uint32_t index, std::mt19937& random) {
    const std::string n = std::to_string(index);
    out += "#import \"Module" + n + ".h\"\n";
    out += "/* Builds the view model " + n + ".\n   Shows \"quoted\" words and a [bracket]. */\n";
    out += "- (NSString *)titleForItem" + n + ":(NSInteger)index {\n";
    out += "    // " + std::string(random() % 40, '-') + " step " + n + "\n";
    out += "    NSDictionary *map = @{@\"key" + n + "\": @[@1, @2, [self valueAt:index]], @\"b\": @\"x\\\"y\"};\n";
    out += "    char separator = ',', quote = '\\'', slash = '\\\\';\n";
    out += "    [self.items enumerateObjectsUsingBlock:^(id item, NSUInteger i, BOOL *stop) {\n";
    out += "        if ([item isKindOfClass:[NSString class]]) { *stop = (i > " + n + "); }\n";
    out += "    }];\n";
    out += "\treturn [NSString stringWithFormat:@\"%@ - %ld\", map[@\"key" + n + "\"], (long)index];\n";
    out += "}\n\n";
}

std::string mixedFile(size_t bytes) {
    std::mt19937 random(7);
    std::string out;
    out.reserve(bytes + 1024);
    out += "#include <stdio.h>\n@implementation Generated\n";
    for (uint32_t index = 0; out.size() < bytes; ++index) appendMixedUnit(out, index, random);
    out += "@end\n";
    return out;
}

// 50,000 methods, each one curly-brace block holding four string literals (one
// with escaped quotes), padded to 10 MB in total with comment text.
std::string literalsFile() {
    const size_t target = 10u * 1024 * 1024;
    const uint32_t blocks = 50000;
    const auto method = [](uint32_t index) {
        const std::string n = std::to_string(index);
        return "- (void)m" + n + " {\n    a = @\"first literal " + n + "\";\n    b = @\"second, \\\"quoted\\\"\";\n" +
               "    c = @\"third literal\"; d = @\"fourth literal " + n + "\";\n    x = y * 2 + z;\n}\n";
    };
    std::string out = "@implementation Literals\n";
    out.reserve(target + 1024);
    for (uint32_t index = 0; index < blocks; ++index) {
        const std::string body = method(index);
        // A comment line in front of each method brings the file to 10 MB.
        const size_t unitTarget = (target - out.size()) / (blocks - index);
        const size_t padding = unitTarget > body.size() + 4 ? unitTarget - body.size() - 4 : 0;
        out += "// " + std::string(padding, 'c') + "\n" + body;
    }
    out += "@end\n";
    return out;
}

// Other work on the machine only ever slows a run down, so the fastest of the
// repetitions (--benchmark_repetitions=N) is the figure to compare.
double fastest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

void preprocess(benchmark::State& state, const Text& text, size_t bytes) {
    for (auto _ : state) {
        auto record = SourceCodePreprocessor::prepareCodeForParsingWithImports(text);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_PrepareForParsing_Mixed(benchmark::State& state) {
    static const std::string file1 = mixedFile(1u * 1024 * 1024);
    static const std::string file10 = mixedFile(10u * 1024 * 1024);
    static const Text text1 = Text::fromUTF8(file1);
    static const Text text10 = Text::fromUTF8(file10);
    if (state.range(0) == 1) {
        preprocess(state, text1, file1.size());
    } else {
        preprocess(state, text10, file10.size());
    }
}
BENCHMARK(BM_PrepareForParsing_Mixed)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// A header as C libraries and Objective-C frameworks write them: wrapped for
// C++ in a linkage block, with conditional declarations, continued macros and
// functions whose bodies are blocks inside the linkage block.
std::string wrappedHeader(size_t bytes) {
    std::mt19937 random(11);
    std::string out = "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n";
    out.reserve(bytes + 1024);
    for (uint32_t index = 0; out.size() < bytes; ++index) {
        const std::string n = std::to_string(index);
        out += "#if TARGET_OS_IPHONE && !defined(KIT_NO_" + n + ")\n";
        out += "#define KIT_DECLARE_" + n + "(name) \\\n    @property (nonatomic) int name; \\\n";
        out += "    #include \"Shared" + n + ".h\"\n";
        out += "extern NSString * const KitKey" + n + "; // " + std::string(random() % 30, '-') + "\n";
        out += "#else\n";
        out += "static inline int kitValue" + n + "(int x) { return x > " + n + " ? x : -x; }\n";
        out += "#endif\n";
        out += "extern \"C\" { int kitNested" + n + "(void); }\n";
        out += "#pragma mark - Part " + n + "\n\n";
    }
    out += "#ifdef __cplusplus\n}\n#endif\n";
    return out;
}

void BM_PrepareForParsing_WrappedHeader(benchmark::State& state) {
    static const std::string file1 = wrappedHeader(1u * 1024 * 1024);
    static const std::string file10 = wrappedHeader(10u * 1024 * 1024);
    static const Text text1 = Text::fromUTF8(file1);
    static const Text text10 = Text::fromUTF8(file10);
    if (state.range(0) == 1) {
        preprocess(state, text1, file1.size());
    } else {
        preprocess(state, text10, file10.size());
    }
}
BENCHMARK(BM_PrepareForParsing_WrappedHeader)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);

void BM_PrepareForParsing_200kLiterals50kBlocks(benchmark::State& state) {
    static const std::string file = literalsFile();
    static const Text text = Text::fromUTF8(file);
    preprocess(state, text, file.size());
    // What the file holds, as the preprocessor found it.
    auto record = SourceCodePreprocessor::prepareCodeForParsingWithImports(text);
    double strings = 0;
    double blocks = 0;
    for (const auto& entry : record->metaMarkers->dictionary()) {
        strings += MetaMarkersContainer::isMetaMarker(entry.first, MetaMarkerDataTypeString) ? 1 : 0;
        blocks += MetaMarkersContainer::isMetaMarker(entry.first, MetaMarkerDataTypeCode) ? 1 : 0;
    }
    state.counters["strings"] = strings;
    state.counters["blocks"] = blocks;
    state.counters["MB"] = static_cast<double>(file.size()) / (1024 * 1024);
}
BENCHMARK(BM_PrepareForParsing_200kLiterals50kBlocks)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

void BM_InjectAndExpand_Mixed(benchmark::State& state) {
    static const std::string file = mixedFile(10u * 1024 * 1024);
    static const Text text = Text::fromUTF8(file);
    for (auto _ : state) {
        auto record = SourceCodePreprocessor::prepareCodeForInjecting(text);
        SourceCodePreprocessor::expandMetaMarkers(*record, /*singlePass=*/false);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_InjectAndExpand_Mixed)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

void BM_PrepareForParsing_Corpus(benchmark::State& state) {
    const char* folder = std::getenv("KELP_BENCH_CORPUS");
    if (folder == nullptr) {
        state.SkipWithError("KELP_BENCH_CORPUS is not set");
        return;
    }
    std::vector<Text> texts;
    size_t bytes = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".m")) continue;
        OptionalText text = TextFile::loadTextFile(TextConversion::fromFileSystemBytes(entry.path().string()));
        if (!text) continue;
        bytes += static_cast<size_t>(entry.file_size());
        texts.push_back(std::move(*text));
    }
    for (auto _ : state) {
        for (const Text& text : texts) {
            auto record = SourceCodePreprocessor::prepareCodeForParsingWithImports(text);
            benchmark::DoNotOptimize(record);
        }
    }
    state.counters["files"] = static_cast<double>(texts.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_PrepareForParsing_Corpus)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

}  // namespace
