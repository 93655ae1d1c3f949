// What both fuzz targets do with the source texts they make of their bytes:
// the in-memory part of a run, on one thread, with no file touched.
//
// The texts are decoded exactly as files are loaded, parsed in order into one
// pair of containers (so that a second text merges into the models of the
// first), as files of a header and an implementation, and planned as a run
// plans: the generated texts and the collector. The whole run is done twice
// on fresh containers and must give the same texts: a difference means state
// that leaks from one parse into the next or memory read before it was
// written. The second run also locates the annotations, as -warnings does:
// that must change no text, and every annotation it names as reaching no
// code must stand at its line and column of the decoded text.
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
#include "Logic/AnnotationWarnings.h"
#include "Logic/DataModels/ParsedSourceFile.h"
#include "Logic/SourceFilesProcessor.h"

namespace fuzzrun {

// Where each line of the text starts (lines end at LF, CR LF and a lone CR).
inline std::vector<int32_t> lineStarts(const Text& text) {
    std::vector<int32_t> starts{0};
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t unit = text.charAt(i);
        if (unit == u'\r' && i + 1 < text.length() && text.charAt(i + 1) == u'\n') continue;
        if (unit == u'\r' || unit == u'\n') starts.push_back(i + 1);
    }
    return starts;
}

// Whether "KL_ATTRIBUTE" stands at the line and column of the text, given
// its line starts (columns count UTF-16 units from 1).
inline bool standsAt(const Text& text, const std::vector<int32_t>& starts, const AnnotationOrigin& origin) {
    if (origin.line < 1 || static_cast<size_t>(origin.line) > starts.size()) return false;
    const Text keyWord(u"KL_ATTRIBUTE");
    return text.compare(starts[static_cast<size_t>(origin.line) - 1] + origin.column - 1, keyWord.length(), keyWord) == 0;
}

// Every generated text of the run, each led by its file name, and the
// collector's import lines; one text so that two runs compare at once.
inline Text generatedTexts(const std::vector<std::string_view>& files, bool locates) {
    ClassModelsContainer classes;
    ProtocolModelsContainer protocols;
    std::vector<OptionalText> texts;
    SourceFilesProcessor::LocatedParse located;
    for (size_t index = 0; index < files.size(); ++index) {
        texts.emplace_back(TextFile::decodeFileBytes(files[index]));
        const OptionalText& text = texts.back();
        if (ExtendedAPI::isNilOrEmpty(text)) continue;
        ParsedSourceFile parsed(Text(index % 2 == 0 ? u"Sources/Input.h" : u"Sources/Input.m"));
        if (locates) parsed.locatedAs = static_cast<uint32_t>(index);
        HeaderSectionParser::parseSourceCode(text, parsed, /*skipImports=*/false);
        SourceFilesProcessor::addParsedFile(parsed, classes, protocols, &located);
    }
    const GenerationPlan plan = SourceFilesProcessor::planGeneration(classes, protocols, {}, /*threadCount=*/1);
    if (locates) {
        std::vector<std::vector<int32_t>> starts(texts.size());
        for (const LostAnnotation& lost :
             AnnotationWarnings::lostAnnotations(plan, classes, protocols, std::move(located.leftOut))) {
            const OptionalText& text = texts[lost.origin.fileIndex];
            if (text.has_value() && starts[lost.origin.fileIndex].empty()) starts[lost.origin.fileIndex] = lineStarts(*text);
            if (!text.has_value() || !standsAt(*text, starts[lost.origin.fileIndex], lost.origin)) {
                std::fprintf(stderr, "a warning names %d:%d, where no annotation stands\n", lost.origin.line,
                             lost.origin.column);
                std::abort();
            }
        }
    }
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
    const Text first = generatedTexts(files, /*locates=*/false);
    const Text second = generatedTexts(files, /*locates=*/true);
    if (first != second) {
        std::fprintf(stderr, "two runs over the same input gave different texts\n");
        std::abort();
    }
}

}  // namespace fuzzrun
