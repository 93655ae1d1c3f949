// The processing driver: one run reads every source file below the source
// folder into one model of classes and protocols, then writes the generated
// files, the collector file, and removes stale generated files.
//
// The four stages run one after the other, so every file is parsed before any
// output is written. Files are parsed on several threads, each file into its
// own ordered list of finished models; those lists are added to the run's
// containers on one thread, in file order, so the models are merged in
// exactly the order of a one-thread run and the output is the same bytes.
//
// The stages after parsing take the run's containers; each also has a form
// over the plain list of class models, which is all they read.
#pragma once

#include <memory>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"

class ClassModel;
class ClassModelsContainer;
class ParsedSourceFile;
class ProtocolModelsContainer;

class SourceFilesProcessor final {
public:
    SourceFilesProcessor() = delete;

    // The whole run of the command line, on every usable core. Note the
    // argument order: destination first, source second. The run's models are
    // kept until the process exits (or the next such run), which frees them
    // faster than taking them apart.
    static void generateAttributeFactoriesIntoPath(const Text& destinationPath, const Text& sourcePath);
    // The same with a given number of threads (1 works on the calling thread only).
    static void generateAttributeFactoriesIntoPath(const Text& destinationPath, const Text& sourcePath,
                                                   unsigned threadCount);

    // Stage 1: parses every source file below the folder into the containers,
    // in the order of the source scan.
    static void gatherClassesInfoFromSourceCodePath(const Text& sourcePath, ClassModelsContainer& classes,
                                                    ProtocolModelsContainer& protocols, unsigned threadCount = 1);
    // Loads one file and parses it into the containers; a file that cannot be
    // loaded or is empty leaves no trace.
    static void gatherClassInfoFromFile(const Text& path, ClassModelsContainer& classes,
                                        ProtocolModelsContainer& protocols, bool skipImports);
    // The same, recording the file's finished models instead of adding them.
    static void gatherClassInfoFromFile(const Text& path, ParsedSourceFile& parsed, bool skipImports);

    // The number of threads a run uses: the cores the process may run on.
    static unsigned defaultThreadCount();

    // Writes the generated file of every class that has attributes, folding
    // in the protocols it adopts and marking it `hasGeneratedCode`.
    static void generateAttributeFactoriesIntoPath(const Text& destinationPath, const ClassModelsContainer& classes,
                                                   const ProtocolModelsContainer& protocols, unsigned threadCount = 1);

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
