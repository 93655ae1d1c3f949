// The processing driver: one run reads every source file below the source
// folder into one model of classes and protocols, then writes the generated
// files, the collector file, and removes stale generated files.
//
// The stages after parsing take the run's containers; each also has a form
// over the plain list of class models, which is all they read.
#pragma once

#include <memory>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"

class ClassModel;
class ClassModelsContainer;
class ProtocolModelsContainer;

class SourceFilesProcessor final {
public:
    SourceFilesProcessor() = delete;

    // The whole run. Note the argument order: destination first, source second.
    static void generateAttributeFactoriesIntoPath(const Text& destinationPath, const Text& sourcePath);

    // Writes the generated file of every class that has attributes, folding
    // in the protocols it adopts and marking it `hasGeneratedCode`.
    static void generateAttributeFactoriesIntoPath(const Text& destinationPath, const ClassModelsContainer& classes,
                                                   const ProtocolModelsContainer& protocols);

    // Writes the collector file, which imports the generated file of every
    // marked class in list order, when its text changed (also when no class
    // is marked).
    static void generateCodeCollectorIntoPath(const Text& destinationPath, const ClassModelsContainer& classes);
    static void generateCodeCollectorIntoPath(const Text& destinationPath,
                                              const std::vector<std::shared_ptr<ClassModel>>& classModels);

    // Deletes the generated files at the top level of the destination folder
    // that belong to no marked class. Hidden entries, folders, files with any
    // other ending (the collector file among them) and subfolders' contents are
    // kept; a generated file that is a symbolic link loses the link, never
    // the file it points at.
    static void removeAbsoletedFactoriesFromPath(const Text& destinationPath, const ClassModelsContainer& classes);
    static void removeAbsoletedFactoriesFromPath(const Text& destinationPath,
                                                 const std::vector<std::shared_ptr<ClassModel>>& classModels);

    // True when the generated file name (without folder) belongs to a class
    // with generated code: the first class of that name decides.
    static bool isActualFile(const Text& fileName, const ClassModelsContainer& classes);
    static bool isActualFile(const Text& fileName, const std::vector<std::shared_ptr<ClassModel>>& classModels);
};
