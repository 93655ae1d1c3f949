// The processing driver: one run reads every source file below the source
// folder into one model of classes and protocols, plans what the destination
// folder must hold, and applies the plan: the generated files, the collector
// file, the removal of stale generated files.
//
// A run is parse -> merge -> plan -> apply. Files are parsed on several
// threads, each file into its own ordered record of finished models; the
// records are added to the run's containers on one thread, in file order, so
// the models are merged exactly as in a one-thread run. The plan is a value
// computed from the containers and the destination's listing (planGeneration);
// the command-line run applies it, the check mode compares it with the
// folder, and the fuzz targets and benchmarks build it the same way: nothing
// else assembles a run.
//
// Failures are reported, never taken for success. A source file or folder
// that exists but cannot be read makes the run write and delete nothing: a
// run that went on without it would remove the generated files of its
// classes. A generated file that cannot be written, or a stale one that
// cannot be removed, is reported and the run goes on with the others. Each
// failure is one line in the form build logs show as an error.
#pragma once

#include <memory>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataModels/LostAnnotation.h"
#include "Logic/GenerationPlan.h"

class ClassModelsContainer;
class ParsedSourceFile;
class ProtocolModelsContainer;

class SourceFilesProcessor final {
public:
    SourceFilesProcessor() = delete;

    struct RunOptions {
        // Threads to use; 0 for every usable core.
        unsigned threadCount = 0;
        // Compute what the run would write and delete and compare it with the
        // destination, touching nothing (no file list either).
        bool checkOnly = false;
        // Where to write the list of the source files read, the list of the
        // generated files and the dependency file (BuildFileLists); none
        // when absent.
        OptionalText inputListPath;
        OptionalText outputListPath;
        OptionalText dependencyFilePath;
        // The folder below which the two lists name paths by "$(SRCROOT)/".
        OptionalText fileListRoot;
        // Locate every annotation and report those that reach no generated
        // code (AnnotationWarnings); the run itself does the same.
        bool warnings = false;
    };

    // What a run met, for the front end to print and to end with.
    struct RunReport {
        // "error: cannot read PATH: REASON", "error: cannot write PATH:
        // REASON", "error: cannot remove PATH: REASON", in the order met.
        std::vector<Text> errors;
        // Check only: "would create PATH", "would update PATH", "would remove
        // PATH", sorted by path.
        std::vector<Text> differences;
        // The source files the run read, in the order of the scan.
        std::vector<Text> sourceFiles;
        // With warnings: one line per annotation that reaches no generated
        // code, in the order of the scanned files, then by line and column.
        std::vector<Text> warnings;
        bool readFailed = false;
        bool writeFailed = false;
        // The models the run built and its plan, for a caller that ends the
        // process next and would rather not take them apart object by
        // object (which costs more than the run's last stage); dropped with
        // the report otherwise.
        std::shared_ptr<const void> models;
    };

    // The whole run; see the header. Note the argument order: destination
    // first, source second.
    static RunReport run(const Text& destinationPath, const Text& sourcePath, const RunOptions& options);

    // The whole run on every usable core, its report left aside.
    static void generateAttributeFactoriesIntoPath(const Text& destinationPath, const Text& sourcePath);

    // The number of threads a run uses by default: the cores the process may
    // run on.
    static unsigned defaultThreadCount();

    // What a parse that locates annotations hands on: the files of the scan,
    // by the place that origins name them by, and the annotations the parse
    // left out, in file order.
    struct LocatedParse {
        std::vector<Text> scannedFiles;
        std::vector<LostAnnotation> leftOut;
    };

    // Parses every source file below the folder into the containers, in the
    // order of the source scan; the report gets the files read and every
    // read failure. Given a record, the files are parsed to locate their
    // annotations, each by its place in the scan, and the record filled.
    static void gatherClassesInfoFromSourceCodePath(const Text& sourcePath, ClassModelsContainer& classes,
                                                    ProtocolModelsContainer& protocols, unsigned threadCount,
                                                    RunReport& report, LocatedParse* located = nullptr);
    // Adds one parsed file's models to the containers, files in the order of
    // the scan; given a record, the file's annotations that reached no model
    // go to it too.
    static void addParsedFile(const ParsedSourceFile& parsed, ClassModelsContainer& classes,
                              ProtocolModelsContainer& protocols, LocatedParse* located);
    // Loads one file and parses it into the containers; a file that cannot be
    // loaded or is empty leaves no trace.
    static void gatherClassInfoFromFile(const Text& path, ClassModelsContainer& classes,
                                        ProtocolModelsContainer& protocols, bool skipImports);

    // The plan of a run over the merged containers and the destination's
    // entries. Reads the models and changes none of them.
    static GenerationPlan planGeneration(const ClassModelsContainer& classes, const ProtocolModelsContainer& protocols,
                                         const std::vector<ExtendedAPI::FolderEntry>& destinationEntries,
                                         unsigned threadCount);

    // Writes the plan's files that changed and removes its stale files, the
    // texts written on up to `threadCount` threads; every failure goes to
    // the report.
    static void applyPlan(const GenerationPlan& plan, const Text& destinationPath, unsigned threadCount,
                          RunReport& report);

    // What applying the plan would change, as the report's differences; an
    // existing file that cannot be read is a read failure.
    static void comparePlan(const GenerationPlan& plan, const Text& destinationPath, unsigned threadCount,
                            RunReport& report);

    // The collector file's text for the given generated files: the framework
    // header, an empty line, and one import per generated file, in order.
    static Text collectorText(const std::vector<MainAttributesCodeGenerator::GeneratedFile>& generatedFiles);

    // Writes the file lists the options ask for, each only when its text
    // changed; a list that cannot be made or written is a write failure.
    static void writeFileLists(const RunOptions& options, const GenerationPlan& plan, const Text& destinationPath,
                               RunReport& report);

    // True when the generated file name (without folder) belongs to one of the
    // classes with generated code: the class named by the file name with the
    // suffix removed.
    static bool isActualFile(const Text& fileName, const std::unordered_set<Text, TextHash>& generatedClassNames);
};
