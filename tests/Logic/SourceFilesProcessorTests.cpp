// The plan of a run as a value (generated files, collector, stale files) and
// the two ways it meets the destination folder: applied, and compared.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "Logic/CodeGenerators/MainAttributesCodeGenerator.h"
#include "Logic/DataContainers/ClassModelsContainer.h"
#include "Logic/DataContainers/ProtocolModelsContainer.h"
#include "Logic/SourceFilesProcessor.h"
#include "support/GoldenFile.h"
#include "support/ModelBuilders.h"
#include "support/TemporaryFolder.h"

using testsupport::TemporaryFolder;

using namespace TestModels;

namespace {

using Entries = std::vector<ExtendedAPI::FolderEntry>;
using Names = std::vector<std::string>;

// Bundles the two containers that planGeneration reads, so a test can pass both as one value. The
// tests here fill classes alone; protocols stays empty.
struct Models {
    ClassModelsContainer classes;
    ProtocolModelsContainer protocols;
};

// Classes go in by vector order, and the tests rely on that order showing again in the generated
// files and in the collector's imports. A result used inside a larger expression, as in
// planOf(*modelsOf({})), lives until that whole expression ends, so the models outlast the use of
// the plan there.
std::unique_ptr<Models> modelsOf(const std::vector<std::shared_ptr<ClassModel>>& classes) {
    auto models = std::make_unique<Models>();
    for (const auto& model : classes) models->classes.addClassModel(model);
    return models;
}

// With the default empty entries the destination counts as an empty folder, so no file can be
// stale. Tests about stale files must pass a listing.
GenerationPlan planOf(const Models& models, const Entries& entries = {}) {
    return SourceFilesProcessor::planGeneration(models.classes, models.protocols, entries, 1);
}

// Names keep the order of the plan and are not sorted, so comparing the result checks the order of
// generation too.
Names fileNames(const GenerationPlan& plan) {
    Names names;
    for (const auto& file : plan.generatedFiles) names.push_back(utf8(file.fileName));
    return names;
}

Names staleNames(const GenerationPlan& plan) {
    Names names;
    for (const Text& name : plan.staleFiles) names.push_back(utf8(name));
    return names;
}

// Each entry gets false as its second value, which marks it as something other than a folder. A
// folder entry has to be added by hand with true.
Entries files(std::initializer_list<const char*> names) {
    Entries entries;
    for (const char* name : names) entries.push_back({text(name), false});
    return entries;
}

// Temporary paths differ from run to run, so the first occurrence of the folder in each line
// becomes DST: "would remove <folder>/Gone+KLAttributes.m" turns into "would remove
// DST/Gone+KLAttributes.m". A line without the path is kept as it is.
std::vector<std::string> lines(const std::vector<Text>& texts, const std::string& folder) {
    std::vector<std::string> result;
    for (const Text& each : texts) {
        std::string line = utf8(each);
        const size_t at = line.find(folder);
        if (at != std::string::npos) line.replace(at, folder.size(), "DST");
        result.push_back(line);
    }
    return result;
}

// Each call starts from an empty report, so errors of an earlier apply on the same folder cannot
// show up in a later one.
SourceFilesProcessor::RunReport applied(const GenerationPlan& plan, const TemporaryFolder& folder) {
    SourceFilesProcessor::RunReport report;
    SourceFilesProcessor::applyPlan(plan, folder.text(), 2, report);
    return report;
}

}  // namespace

TEST(SourceFilesProcessor, WorkedExamplePlan) {
    const auto models = modelsOf({workedExampleFoo()});
    const GenerationPlan plan = planOf(*models);
    // This must be an ASSERT: the next check reads generatedFiles[0], which does not exist if the
    // plan came out empty.
    ASSERT_EQ(fileNames(plan), (Names{"Foo+KLAttributes.m"}));
    EXPECT_TRUE(GoldenFile::matches("worked-example/expected/Foo+KLAttributes.m", plan.generatedFiles[0].bytes()));
    EXPECT_TRUE(GoldenFile::matches("worked-example/expected/KELPGeneratedAttribute.m", plan.collectorBytes));
    EXPECT_TRUE(plan.staleFiles.empty());
}

TEST(SourceFilesProcessor, CollectorImportsTheGeneratedClassesInOrder) {
    // Without classes the collector still has its framework import and a blank line, so it is a
    // file worth writing even then.
    EXPECT_EQ(planOf(*modelsOf({})).collectorBytes, "#import <KELP/NSObject+KLAttributesInternal.h>\n\n");
    // This class has an attribute but no name set, so a missing name is what must keep it out, not
    // a lack of attributes.
    auto nameless = std::make_shared<ClassModel>();
    nameless->attributeModels = container({attribute("A")});
    // Two of the six classes may reach the collector. Plain has no attributes, one has no name,
    // one is called "(null)", and "a/b" holds a slash that a file name cannot contain. Foo stays
    // before Bar, which shows the order of addition rather than the alphabet.
    const auto models = modelsOf({classModel("Foo", {attribute("A")}), classModel("Plain"), nameless,
                                  classModel("(null)", {attribute("A")}), classModel("a/b", {attribute("A")}),
                                  classModel("Bar", {attribute("B")})});
    EXPECT_EQ(planOf(*models).collectorBytes,
              "#import <KELP/NSObject+KLAttributesInternal.h>\n\n"
              "#import \"Foo+KLAttributes.m\"\n"
              "#import \"Bar+KLAttributes.m\"\n");
}

TEST(SourceFilesProcessor, StaleFilesAreGeneratedFilesOfNoGeneratedClass) {
    // Plain is a known class without attributes. It gets no generated file, so a file left over
    // for it must count as stale just like one for the unknown class Gone.
    const auto models = modelsOf({classModel("Foo", {attribute("A")}), classModel("Plain"), classModel("Baz", {attribute("B")})});
    // The first eight names must be left alone and the last five must be stale. Among those five,
    // "+KLAttributes.m" leaves an empty class name, and "foo" differs from the class Foo by case
    // alone.
    Entries entries = files({
        "Foo+KLAttributes.m",                 // class with generated code
        "Foo+KLAttributes.m+KLAttributes.m",  // every occurrence of the suffix names the class
        "KELPGeneratedAttribute.m",           // the collector file
        ".Hidden+KLAttributes.m",             // hidden
        "Foo+KLAttributes.h",                 // other ending
        "foo+klattributes.m",                 // the suffix test is case-sensitive
        "Foo+KLAttributes.m.orig", "notes.txt",
        "Gone+KLAttributes.m", "Plain+KLAttributes.m", "+KLAttributes.m", "(null)+KLAttributes.m", "foo+KLAttributes.m",
    });
    // The name has the right ending and no class is called Folder, so the folder flag is all that
    // keeps this entry from being stale.
    entries.push_back({text("Folder+KLAttributes.m"), true});
    const GenerationPlan plan = planOf(*models, entries);
    EXPECT_EQ(staleNames(plan), (Names{"Gone+KLAttributes.m", "Plain+KLAttributes.m", "+KLAttributes.m",
                                       "(null)+KLAttributes.m", "foo+KLAttributes.m"}));
    EXPECT_EQ(fileNames(plan), (Names{"Foo+KLAttributes.m", "Baz+KLAttributes.m"}));
    // The listed names cover the whole listing, 13 files and one folder, including entries that
    // are neither generated nor stale.
    EXPECT_EQ(plan.listedNames.size(), entries.size());
}

TEST(SourceFilesProcessor, ApplyWritesOnlyWhatChangedAndRemovesStaleFiles) {
    TemporaryFolder folder;
    folder.write("Gone+KLAttributes.m", "old");
    folder.write("notes.txt", "kept");
    // Each call builds new model objects, so a file can stay untouched because its content is
    // equal and not because the same objects came back. The customizer changes Foo's attribute and
    // leaves Bar as it was.
    auto build = [](const std::string& customizer) {
        auto foo = classModel("Foo");
        addProperty(*foo, "level", {attribute("Range", {customizer})});
        return modelsOf({foo, classModel("Bar", {attribute("Tag")})});
    };
    const auto first = build("minimum = 0");
    EXPECT_TRUE(applied(planOf(*first, ExtendedAPI::listFolder(folder.text()).entries), folder).errors.empty());
    EXPECT_EQ(folder.entries(), (Names{"Bar+KLAttributes.m", "Foo+KLAttributes.m", "KELPGeneratedAttribute.m", "notes.txt"}));
    EXPECT_EQ(folder.read("Foo+KLAttributes.m"), planOf(*first).generatedFiles[0].bytes());

    // Moving the times back a year makes a rewrite visible. Times from the first apply could lie
    // too close to those of a second one to tell them apart.
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    for (const char* name : {"Foo+KLAttributes.m", "Bar+KLAttributes.m", "KELPGeneratedAttribute.m"}) {
        std::filesystem::last_write_time(folder / name, past);
    }
    // Equal models touch nothing; one changed attribute rewrites that file alone.
    applied(planOf(*build("minimum = 0"), ExtendedAPI::listFolder(folder.text()).entries), folder);
    EXPECT_EQ(std::filesystem::last_write_time(folder / "Foo+KLAttributes.m"), past);
    applied(planOf(*build("minimum = 1"), ExtendedAPI::listFolder(folder.text()).entries), folder);
    EXPECT_NE(std::filesystem::last_write_time(folder / "Foo+KLAttributes.m"), past);
    EXPECT_EQ(std::filesystem::last_write_time(folder / "Bar+KLAttributes.m"), past);
    // The collector holds file names and no attribute values, so going from minimum 0 to 1 leaves
    // its bytes equal.
    EXPECT_EQ(std::filesystem::last_write_time(folder / "KELPGeneratedAttribute.m"), past);
}

TEST(SourceFilesProcessor, ApplyReportsEachFailureAndGoesOn) {
    TemporaryFolder folder;
    // A folder where a generated file must go cannot be replaced.
    std::filesystem::create_directory(folder / "Foo+KLAttributes.m");
    const auto models = modelsOf({classModel("Foo", {attribute("A")}), classModel("Bar", {attribute("B")})});
    const auto report = applied(planOf(*models, ExtendedAPI::listFolder(folder.text()).entries), folder);
    // The failure is reported twice over: as a flag and as a line of text for the file concerned.
    EXPECT_TRUE(report.writeFailed);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(lines(report.errors, folder.path()),
              (Names{"error: cannot write DST/Foo+KLAttributes.m: Is a directory"}));
    // Bar comes after Foo in the plan, so its file and the collector show that the failed write
    // did not end the run.
    EXPECT_TRUE(folder.exists("Bar+KLAttributes.m"));
    EXPECT_TRUE(folder.exists("KELPGeneratedAttribute.m"));
}

TEST(SourceFilesProcessor, ApplyRemovesStaleLinksNotTheirTargets) {
    TemporaryFolder folder;
    // The destination is a subfolder, so that the link targets lie outside it and can be checked
    // on their own.
    std::filesystem::create_directory(folder / "dst");
    std::filesystem::create_directory(folder / "elsewhere");
    folder.write("elsewhere/Precious.m", "precious");
    std::filesystem::create_symlink(folder / "elsewhere/Precious.m", folder / "dst/Gone+KLAttributes.m");
    std::filesystem::create_symlink(folder / "nowhere", folder / "dst/Dangling+KLAttributes.m");
    std::filesystem::create_symlink(folder / "elsewhere", folder / "dst/Linked+KLAttributes.m");
    const Text destination = TextConversion::fromFileSystemBytes((folder / "dst").string());
    const auto models = modelsOf({});
    SourceFilesProcessor::RunReport report;
    // No class is given, so a file with the generated ending is stale whatever its name. The links
    // to a file and to nothing must go, while the collector is still written.
    SourceFilesProcessor::applyPlan(planOf(*models, ExtendedAPI::listFolder(destination).entries), destination, 1, report);
    EXPECT_TRUE(report.errors.empty());
    // A link to a folder counts as a folder.
    EXPECT_EQ(folder.entries("dst"), (Names{"KELPGeneratedAttribute.m", "Linked+KLAttributes.m"}));
    EXPECT_EQ(folder.read("elsewhere/Precious.m"), "precious");
}

TEST(SourceFilesProcessor, CompareTellsWhatApplyingWouldChange) {
    TemporaryFolder folder;
    const auto models = modelsOf({classModel("Foo", {attribute("A")}), classModel("Bar", {attribute("B")})});
    folder.write("Bar+KLAttributes.m", "edited by hand");
    folder.write("Gone+KLAttributes.m", "old");
    const GenerationPlan plan = planOf(*models, ExtendedAPI::listFolder(folder.text()).entries);

    SourceFilesProcessor::RunReport before;
    SourceFilesProcessor::comparePlan(plan, folder.text(), 1, before);
    EXPECT_TRUE(before.errors.empty());
    // Differences come sorted by file name across all kinds, not grouped into updates, creations
    // and removals: Bar, Foo, Gone, KELP. Foo was added before Bar, so this is not the order of
    // the plan.
    EXPECT_EQ(lines(before.differences, folder.path()),
              (Names{"would update DST/Bar+KLAttributes.m", "would create DST/Foo+KLAttributes.m",
                     "would remove DST/Gone+KLAttributes.m", "would create DST/KELPGeneratedAttribute.m"}));
    EXPECT_EQ(folder.read("Bar+KLAttributes.m"), "edited by hand");

    applied(plan, folder);
    SourceFilesProcessor::RunReport after;
    // A new listing is needed here. The earlier plan was made while Gone+KLAttributes.m existed
    // and still names it as stale.
    SourceFilesProcessor::comparePlan(planOf(*models, ExtendedAPI::listFolder(folder.text()).entries), folder.text(), 2, after);
    EXPECT_TRUE(after.differences.empty());
    EXPECT_TRUE(after.errors.empty());
}
