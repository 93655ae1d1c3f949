// What both fuzz targets do with the source texts they make of their bytes:
// the in-memory part of a run, on one thread, with no file touched.
//
// The texts are decoded exactly as files are loaded, parsed in order into one
// pair of containers (so that a second text merges into the models of the
// first), as files of a header and an implementation, and planned as a run
// plans: the generated texts and the collector. The whole run is done twice
// on fresh containers and must give the same texts: a difference means state
// that leaks from one parse into the next or memory read before it was
// written.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "APIExtensions/TextFile.h"
#include "Logic/CodeParsers/HeaderSectionParser.h"
#include "Logic/DataContainers/ClassModelsContainer.h"
#include "Logic/DataContainers/ProtocolModelsContainer.h"
#include "Logic/DataModels/ParsedSourceFile.h"
#include "Logic/SourceFilesProcessor.h"

namespace fuzzrun {

// Every generated text of the run, each led by its file name, and the
// collector's import lines; one text so that two runs compare at once.
inline Text generatedTexts(const std::vector<std::string_view>& files) {
    ClassModelsContainer classes;
    ProtocolModelsContainer protocols;
    for (size_t index = 0; index < files.size(); ++index) {
        const OptionalText text = TextFile::decodeFileBytes(files[index]);
        if (ExtendedAPI::isNilOrEmpty(text)) continue;
        ParsedSourceFile parsed(Text(index % 2 == 0 ? u"Sources/Input.h" : u"Sources/Input.m"));
        HeaderSectionParser::parseSourceCode(text, parsed, /*skipImports=*/false);
        HeaderSectionParser::addParsedModels(parsed, classes, protocols);
    }
    const GenerationPlan plan = SourceFilesProcessor::planGeneration(classes, protocols, {}, /*threadCount=*/1);
    Text all;
    for (const auto& file : plan.generatedFiles) {
        all.append(file.fileName).append(u'\n').append(TextConversion::fromUtf8(file.bytes()));
    }
    all.append(TextConversion::fromUtf8(plan.collectorBytes));
    return all;
}

// The two files of the header-and-implementation target: the bytes before
// and after the first split line, or the two halves when there is none, so
// that any input still makes two files.
inline std::pair<std::string_view, std::string_view> splitHeaderAndImplementation(std::string_view bytes) {
    constexpr std::string_view kSplitLine = "\n//--- split ---\n";
    const size_t split = bytes.find(kSplitLine);
    if (split == std::string_view::npos) return {bytes.substr(0, bytes.size() / 2), bytes.substr(bytes.size() / 2)};
    return {bytes.substr(0, split), bytes.substr(split + kSplitLine.size())};
}

inline void checkRun(const std::vector<std::string_view>& files) {
    const Text first = generatedTexts(files);
    const Text second = generatedTexts(files);
    if (first != second) {
        std::fprintf(stderr, "two runs over the same input gave different texts\n");
        std::abort();
    }
}

}  // namespace fuzzrun
