// What a run writes and deletes in the destination folder, computed from the
// merged models and the folder's listing before anything is touched.
//
// The plan is a value: the command-line run applies it, the check mode
// compares it with the folder, fuzzing and benchmarks build it without a file
// system. Its list of generated files is also the list of the classes that
// have generated code, which the collector and the stale-file rule follow.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/CodeGenerators/MainAttributesCodeGenerator.h"

struct GenerationPlan {
    // One file per class with generated code, in the order of the run's
    // class list.
    std::vector<MainAttributesCodeGenerator::GeneratedFile> generatedFiles;
    // The collector file's text as UTF-8; its name is the collector name.
    std::string collectorBytes;
    // Names of earlier generated files at the top of the destination folder
    // that belong to no class with generated code, in listing order.
    std::vector<Text> staleFiles;
    // The names the destination folder held when it was listed: a file whose
    // name is not among them is created without asking the folder first.
    std::unordered_set<Text, TextHash> listedNames;
};
