// The finished class and protocol models of one parsed file, in the order in
// which the parse completed them, with the path the file was read from.
//
// Parsing a file never reads what the run's containers hold; it only hands
// over finished models. Recording them here instead of adding them at once
// lets files be parsed apart (on several threads) and their models be added
// later, file by file, with the same result as adding them during the parse.
//
// The order of additions matters, across files and within a file: the first
// model added for a name is the one the container keeps, the others are folded
// into it, so the kept model's protocol list and category, the order of its
// imports (with one "<KELP/KELPCore.h>" per fold), of its members and of the
// customizers of each attribute all follow the order of addition. A model is
// never changed by the parse after it has been recorded, so replaying later
// sees exactly what an immediate addition would have seen.
//
// A file parsed to locate annotations is given its place in the run's scan
// first; its attribute models then carry their origins, and the annotations
// the walk read but left out are recorded here, with why.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataModels/LostAnnotation.h"

class ClassModel;
class ProtocolModel;

class ParsedSourceFile {
public:
    // One addition: exactly one of the two models is set.
    struct Addition {
        std::shared_ptr<ClassModel> classModel;
        std::shared_ptr<ProtocolModel> protocolModel;
    };

    ParsedSourceFile() = default;
    // The file as the run names it; empty for a text that came from no file.
    explicit ParsedSourceFile(Text path) : path(std::move(path)) {}

    void addClassModel(std::shared_ptr<ClassModel> model) {
        if (model) additions.push_back(Addition{std::move(model), nullptr});
    }
    void addProtocolModel(std::shared_ptr<ProtocolModel> model) {
        if (model) additions.push_back(Addition{nullptr, std::move(model)});
    }

    Text path;
    std::vector<Addition> additions;
    // The file's place in the run's scan, when the parse locates annotations.
    std::optional<uint32_t> locatedAs;
    // The located annotations the walk left out, in the order it left them.
    std::vector<LostAnnotation> lostAnnotations;
};
