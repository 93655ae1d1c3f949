/*
 * Carries one run from a source folder to a destination folder. Sources are parsed on several
 * threads and merged in scan order into class and protocol containers; these and a listing of the
 * destination give a plan of files to write and files to remove. The plan is then either compared
 * with the destination or applied to it, after which the requested file lists are written.
 * Failures gather as lines and flags in one report, and a read failure before planning ends the
 * run with the destination untouched.
 */
#include "Logic/SourceFilesProcessor.h"

#include <algorithm>
#include <semaphore>
#include <string>
#include <utility>

#include "APIExtensions/TextFile.h"
#include "APIExtensions/Utf8Codec.h"
#include "Logic/AnnotationWarnings.h"
#include "Logic/BuildFileLists.h"
#include "Logic/CodeParsers/HeaderSectionParser.h"
#include "Logic/CodeTransformators/SourceCodePreprocessor.h"
#include "Logic/DataContainers/ClassModelsContainer.h"
#include "Logic/DataContainers/ProtocolModelsContainer.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/ParsedSourceFile.h"
#include "Logic/Helpers/GeneratedFileNames.h"
#include "Logic/Helpers/OrderedParallelMap.h"
#include "Logic/Helpers/SourceFileHelper.h"

namespace {

constexpr char16_t kCollectorHeader[] = u"#import <KELP/NSObject+KLAttributesInternal.h>\n\n";

// Creating files in one folder is serialised by the file system on that
// folder's lock: a few writers at a time keep it busy, while a writer on
// every core made a run that creates two thousand files half again as slow
// as four writers did (15 cores, ext4). Texts are made on every core.
constexpr unsigned k_mostWriters = 4;

// Builds one report line: action "read", path "src/A.h" and reason "Permission denied" give
// "error: cannot read src/A.h: Permission denied".
Text failureLine(const char16_t* action, const Text& path, const std::string& reason) {
    return Text(u"error: cannot ").append(action).append(u" ").append(path).append(u": ").append(
        TextConversion::fromUtf8(reason));
}

// One file of the scan, read and parsed.
struct ParsedFile {
    ParsedSourceFile parsed;
    // Separate from readFailure because there are three outcomes: read, failed with a reason, and
    // neither, which is a file that was gone when its turn came. Only the first puts the file
    // among the report's source files; only the second stops the run.
    bool wasRead = false;
    std::string readFailure;
};

}  // namespace

// The steps depend on their order: parse everything, list the destination, plan, warn, then
// compare or apply. Each early return hands back the report as filled so far, so a caller has to
// look at its flags and error lines before relying on the rest.
SourceFilesProcessor::RunReport SourceFilesProcessor::run(const Text& destinationPath, const Text& sourcePath,
                                                          const RunOptions& options) {
    const unsigned threads = options.threadCount == 0 ? defaultThreadCount() : options.threadCount;
    RunReport report;
    // The plan goes with the models: its folded views are as many objects
    // again, and a caller that ends the process next takes neither apart.
    struct RunModels {
        ClassModelsContainer classes;
        ProtocolModelsContainer protocols;
        // Declared after the containers, so it is destroyed before them; its generated files refer
        // to class models.
        GenerationPlan plan;
    };
    auto models = std::make_shared<RunModels>();
    // Set before the first early return, so the report of a failed run keeps its models alive too.
    // The references below stay valid as long as the shared object does.
    report.models = models;
    ClassModelsContainer& classes = models->classes;
    ProtocolModelsContainer& protocols = models->protocols;
    LocatedParse located;
    gatherClassesInfoFromSourceCodePath(sourcePath, classes, protocols, threads, report,
                                        options.warnings ? &located : nullptr);
    // Without every source, the plan would drop the classes of the files not
    // read and delete their generated files.
    if (report.readFailed) return report;

    // Listed before anything is written, so the plan describes the destination as the run found
    // it. A folder that cannot be listed ends the run here, since neither stale files nor missing
    // ones could be told from an empty list.
    const ExtendedAPI::FolderListing listing = ExtendedAPI::listFolder(destinationPath);
    if (!listing.failure.empty()) {
        report.errors.push_back(failureLine(u"read", destinationPath, listing.failure));
        report.readFailed = true;
        return report;
    }
    models->plan = planGeneration(classes, protocols, listing.entries, threads);
    const GenerationPlan& plan = models->plan;
    if (options.warnings) {
        // By the scan's list, not the list of files read: a file that
        // vanished after the listing is not read and moves no other place.
        for (const LostAnnotation& lost :
             AnnotationWarnings::lostAnnotations(plan, classes, protocols, std::move(located.leftOut), threads)) {
            // The origin's file index is the position the file had in the scan, given to it while
            // parsing, so it leads straight to the path. Only leftOut was moved away above;
            // scannedFiles is still intact.
            report.warnings.push_back(AnnotationWarnings::warningLine(lost, located.scannedFiles[lost.origin.fileIndex]));
        }
    }
    // Checking ends before applyPlan and writeFileLists, so neither generated files nor file lists
    // are written in this mode.
    if (options.checkOnly) {
        comparePlan(plan, destinationPath, threads, report);
        return report;
    }
    applyPlan(plan, destinationPath, threads, report);
    writeFileLists(options, plan, destinationPath, report);
    return report;
}

void SourceFilesProcessor::writeFileLists(const RunOptions& options, const GenerationPlan& plan,
                                          const Text& destinationPath, RunReport& report) {
    // A list that could not be built is turned into a failed save, so both kinds of failure reach
    // the report through the same lines and nothing is written for such a list.
    const auto write = [&report](const Text& path, const BuildFileLists::ListText& list) {
        const TextFile::SaveResult saved =
            list.failure.empty() ? TextFile::saveBytesIfChanged(list.bytes, path)
                                 : TextFile::SaveResult{TextFile::SaveStatus::failed, list.failure};
        if (saved.status != TextFile::SaveStatus::failed) return;
        report.errors.push_back(failureLine(u"write", path, saved.failure));
        report.writeFailed = true;
    };
    // Names the files that were read, not all that were scanned: a file that vanished in between
    // is left out. The dependency file below uses the same list.
    if (options.inputListPath) write(*options.inputListPath, BuildFileLists::inputList(report.sourceFiles, options.fileListRoot));
    if (!options.outputListPath && !options.dependencyFilePath) return;
    // The files the run generates, as paths in the destination: the
    // collector first, then the generated files in class order.
    std::vector<Text> generatedFiles{GeneratedFileNames::pathInFolder(destinationPath, GeneratedFileNames::collectorFileName())};
    // Taken from the plan and not from what was saved, so files that were already up to date are
    // listed as well.
    for (const MainAttributesCodeGenerator::GeneratedFile& file : plan.generatedFiles) {
        generatedFiles.push_back(GeneratedFileNames::pathInFolder(destinationPath, file.fileName));
    }
    if (options.outputListPath) {
        write(*options.outputListPath, BuildFileLists::outputList(generatedFiles, options.fileListRoot));
    }
    if (options.dependencyFilePath) {
        write(*options.dependencyFilePath, BuildFileLists::dependencyFile(generatedFiles, report.sourceFiles));
    }
}

void SourceFilesProcessor::generateAttributeFactoriesIntoPath(const Text& destinationPath, const Text& sourcePath) {
    run(destinationPath, sourcePath, RunOptions{});
}

unsigned SourceFilesProcessor::defaultThreadCount() { return OrderedParallelMap::usableCoreCount(); }

// Worker threads read and parse one file each into a result of its own; the second function then
// takes the results by index and is the one that touches the report and the containers. The
// workers therefore share only the scan, which they read.
void SourceFilesProcessor::gatherClassesInfoFromSourceCodePath(const Text& sourcePath, ClassModelsContainer& classes,
                                                               ProtocolModelsContainer& protocols, unsigned threadCount,
                                                               RunReport& report,
                                                               LocatedParse* located) {
    SourceFileHelper::SourceScan scan = SourceFileHelper::scanSourceCodeFolder(sourcePath);
    // Files are parsed apart; their models are added strictly in file order,
    // the only order in which merging gives the one-thread result. Every file
    // is tried, so that each unreadable one gets its line.
    OrderedParallelMap::run<PreprocessingScratch>(
        scan.files.size(), threadCount,
        [&scan, located](PreprocessingScratch& scratch, size_t index) {
            ParsedFile file{ParsedSourceFile(scan.files[index]), false, std::string()};
            // Set before parsing, so that the number is already there for whatever the parser
            // records about this file. It must be the scan index, because run uses it to look up
            // the path in scannedFiles.
            if (located != nullptr) file.parsed.locatedAs = static_cast<uint32_t>(index);
            TextFile::LoadResult loaded = TextFile::readTextFile(scan.files[index]);
            file.readFailure = std::move(loaded.failure);
            file.wasRead = loaded.text.has_value();
            // An empty file counts as read and is listed as a source, but there is nothing in it
            // to parse.
            if (!ExtendedAPI::isNilOrEmpty(loaded.text)) {
                HeaderSectionParser::parseSourceCode(loaded.text, file.parsed, /*skipImports=*/false, &scratch);
            }
            return file;
        },
        [&](size_t index, ParsedFile&& file) {
            if (!file.readFailure.empty()) {
                report.errors.push_back(failureLine(u"read", scan.files[index], file.readFailure));
                report.readFailed = true;
            }
            if (file.wasRead) report.sourceFiles.push_back(scan.files[index]);
            // Reached for unread files too; their parse result was never filled, so nothing from
            // the file is merged.
            addParsedFile(file.parsed, classes, protocols, located);
        });
    // The paths may be moved only now, after the parallel run has ended, because both functions
    // above index into them. The failures below are a separate member and stay usable.
    if (located != nullptr) located->scannedFiles = std::move(scan.files);
    // Folders are reported after the files: the scan meets them first, but a
    // run stops for either alike.
    for (const SourceFileHelper::ScanFailure& failure : scan.failures) {
        report.errors.push_back(failureLine(u"read", failure.path, failure.reason));
        report.readFailed = true;
    }
}

void SourceFilesProcessor::addParsedFile(const ParsedSourceFile& parsed, ClassModelsContainer& classes,
                                         ProtocolModelsContainer& protocols, LocatedParse* located) {
    HeaderSectionParser::addParsedModels(parsed, classes, protocols);
    if (located != nullptr) {
        // Called in file order, so the lost annotations line up in scan order whatever the number
        // of threads.
        located->leftOut.insert(located->leftOut.end(), parsed.lostAnnotations.begin(), parsed.lostAnnotations.end());
    }
}

// The single-file way into the same parser and merge step, without a report: absent or empty text
// leaves both containers as they were. No scan index is set, as there is no scan to point into.
void SourceFilesProcessor::gatherClassInfoFromFile(const Text& path, ClassModelsContainer& classes,
                                                   ProtocolModelsContainer& protocols, bool skipImports) {
    const OptionalText text = TextFile::loadTextFile(path);
    if (ExtendedAPI::isNilOrEmpty(text)) return;
    ParsedSourceFile parsed(path);
    HeaderSectionParser::parseSourceCode(text, parsed, skipImports);
    HeaderSectionParser::addParsedModels(parsed, classes, protocols);
}

// Works out everything from its arguments and touches no file, which is why checking and applying
// can share one plan. The listing must belong to the folder the plan is later used on, since stale
// files are kept as bare names.
GenerationPlan SourceFilesProcessor::planGeneration(const ClassModelsContainer& classes,
                                                    const ProtocolModelsContainer& protocols,
                                                    const std::vector<ExtendedAPI::FolderEntry>& destinationEntries,
                                                    unsigned threadCount) {
    GenerationPlan plan;
    plan.generatedFiles =
        MainAttributesCodeGenerator::generateFilesForClasses(classes.classModels(), protocols.protocolModels(), threadCount);
    // Encoded once here, so that comparePlan and applyPlan work with identical bytes.
    plan.collectorBytes = Utf8Codec::encode(collectorText(plan.generatedFiles));

    std::unordered_set<Text, TextHash> generatedClassNames;
    for (const MainAttributesCodeGenerator::GeneratedFile& file : plan.generatedFiles) {
        // Each generated file needs a class model with a name; both are dereferenced without a
        // test.
        generatedClassNames.insert(*file.classModel->name);
    }
    for (const ExtendedAPI::FolderEntry& entry : destinationEntries) {
        // Recorded before the filters below, so hidden entries and folders are included: applyPlan
        // asks whether a name is taken at all, not by what.
        plan.listedNames.insert(entry.name);
        // Every rule only keeps an entry: hidden entries, folders, other
        // endings (the collector file among them) and files of classes with
        // generated code stay.
        if (entry.name.startsWith(Text(u'.')) || entry.isFolder) continue;
        if (!GeneratedFileNames::hasGeneratedFileSuffix(entry.name)) continue;
        // If the folder holds generated files for classes A and B but only A still yields code,
        // the file of A is kept here and that of B becomes stale.
        if (isActualFile(entry.name, generatedClassNames)) continue;
        plan.staleFiles.push_back(entry.name);
    }
    return plan;
}

// Saves the generated files first, then the collector that imports them, and removes stale files
// last. A failure is noted and the work goes on, so one run reports every file it could not write
// or remove.
void SourceFilesProcessor::applyPlan(const GenerationPlan& plan, const Text& destinationPath, unsigned threadCount,
                                     RunReport& report) {
    // A name absent from the listing is passed on as not listed. A listed name says nothing about
    // the content behind it, so it is passed as unknown and left to the save to find out.
    const auto knowledge = [&plan](const Text& fileName) {
        return plan.listedNames.count(fileName) != 0 ? TextFile::PathKnowledge::unknown
                                                     : TextFile::PathKnowledge::notListed;
    };
    // Each file's text is written on the worker that saves it and dropped
    // after; only the saves are bounded (see k_mostWriters).
    std::counting_semaphore<> writers(std::min<unsigned>(std::max(1u, threadCount), k_mostWriters));
    struct NoScratch {};
    OrderedParallelMap::run<NoScratch>(
        plan.generatedFiles.size(), threadCount,
        [&](NoScratch&, size_t index) {
            const MainAttributesCodeGenerator::GeneratedFile& file = plan.generatedFiles[index];
            const std::string bytes = file.bytes();
            // With 15 threads there are 4 permits, with 2 threads 2. The lower bound of one
            // matters for a thread count of 0: without a permit this call would wait forever.
            writers.acquire();
            TextFile::SaveResult saved = TextFile::saveBytesIfChanged(
                bytes, GeneratedFileNames::pathInFolder(destinationPath, file.fileName), knowledge(file.fileName));
            writers.release();
            return saved;
        },
        [&](size_t index, TextFile::SaveResult&& saved) {
            // Only failures leave a trace; a file that was written and one that was already equal
            // are treated alike. The report is changed here and not in the worker function, which
            // runs on several threads at once.
            if (saved.status != TextFile::SaveStatus::failed) return;
            report.errors.push_back(failureLine(
                u"write", GeneratedFileNames::pathInFolder(destinationPath, plan.generatedFiles[index].fileName), saved.failure));
            report.writeFailed = true;
        });

    const Text collector = GeneratedFileNames::collectorFileName();
    const Text collectorPath = GeneratedFileNames::pathInFolder(destinationPath, collector);
    // Saved after the parallel part has finished, so it needs no permit.
    const TextFile::SaveResult saved = TextFile::saveBytesIfChanged(plan.collectorBytes, collectorPath, knowledge(collector));
    if (saved.status == TextFile::SaveStatus::failed) {
        report.errors.push_back(failureLine(u"write", collectorPath, saved.failure));
        report.writeFailed = true;
    }

    for (const Text& name : plan.staleFiles) {
        const Text path = GeneratedFileNames::pathInFolder(destinationPath, name);
        // An empty text means that the removal did not fail; anything else is the reason for the
        // error line.
        const std::string failure = TextFile::removeFile(path);
        if (failure.empty()) continue;
        report.errors.push_back(failureLine(u"remove", path, failure));
        report.writeFailed = true;
    }
}

// The counterpart of applyPlan that only reads: it goes through the same generated files,
// collector and stale names, and describes what applying the plan would do. An up-to-date
// destination leaves the differences empty.
void SourceFilesProcessor::comparePlan(const GenerationPlan& plan, const Text& destinationPath, unsigned threadCount,
                                       RunReport& report) {
    // Each line with its path's bytes, by which the lines are sorted, as the
    // file lists are.
    std::vector<std::pair<std::string, Text>> differences;
    const auto noteLine = [&differences](const Text& path, const char16_t* what) {
        differences.emplace_back(TextConversion::fileSystemBytes(path), Text(what).append(path));
    };
    const auto noteDifference = [&](const Text& path, const TextFile::CompareResult& found) {
        switch (found.state) {
            case TextFile::FileComparison::same: return;
            case TextFile::FileComparison::missing: noteLine(path, u"would create "); return;
            case TextFile::FileComparison::different: noteLine(path, u"would update "); return;
            // A file that cannot be compared is an error and not a difference, and it sets
            // readFailed, so an empty list of differences alone does not prove that the
            // destination is up to date.
            case TextFile::FileComparison::failed:
                report.errors.push_back(failureLine(u"read", path, found.failure));
                report.readFailed = true;
                return;
        }
    };
    struct NoScratch {};
    OrderedParallelMap::run<NoScratch>(
        plan.generatedFiles.size(), threadCount,
        [&](NoScratch&, size_t index) {
            const MainAttributesCodeGenerator::GeneratedFile& file = plan.generatedFiles[index];
            Text path = GeneratedFileNames::pathInFolder(destinationPath, file.fileName);
            TextFile::CompareResult found = TextFile::compareBytesWithFile(file.bytes(), path);
            // The path goes along with the result, so the collecting function need not build it
            // again.
            return std::make_pair(std::move(path), std::move(found));
        },
        [&](size_t, std::pair<Text, TextFile::CompareResult>&& compared) { noteDifference(compared.first, compared.second); });
    const Text collectorPath = GeneratedFileNames::pathInFolder(destinationPath, GeneratedFileNames::collectorFileName());
    noteDifference(collectorPath, TextFile::compareBytesWithFile(plan.collectorBytes, collectorPath));
    // Stale names come from the listing and need no comparison: being in the plan is enough for a
    // line.
    for (const Text& name : plan.staleFiles) noteLine(GeneratedFileNames::pathInFolder(destinationPath, name), u"would remove ");
    // Generated files, collector and stale files were noted in three groups; sorting mixes them
    // into one list by path. std::string compares bytes as unsigned values, so those from 0x80 up
    // come after ASCII.
    std::sort(differences.begin(), differences.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [path, line] : differences) report.differences.push_back(std::move(line));
}

// One import line per generated file, in the order of the plan, so an unchanged plan gives
// unchanged bytes. Without generated files the text is just the header.
Text SourceFilesProcessor::collectorText(const std::vector<MainAttributesCodeGenerator::GeneratedFile>& generatedFiles) {
    Text text(kCollectorHeader);
    for (const MainAttributesCodeGenerator::GeneratedFile& file : generatedFiles) {
        text.append(u"#import \"").append(file.fileName).append(u"\"\n");
    }
    return text;
}

// Expects a name that has already passed the suffix test, as in planGeneration, because the class
// name is derived from the file name. The answer depends on names alone; the file is not opened.
bool SourceFilesProcessor::isActualFile(const Text& fileName, const std::unordered_set<Text, TextHash>& generatedClassNames) {
    return generatedClassNames.count(GeneratedFileNames::classNameOfGeneratedFile(fileName)) != 0;
}
