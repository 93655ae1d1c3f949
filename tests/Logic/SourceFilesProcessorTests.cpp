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

using Classes = std::vector<std::shared_ptr<ClassModel>>;

std::shared_ptr<ClassModel> marked(const std::string& name, bool hasGeneratedCode = true) {
    auto model = classModel(name);
    model->hasGeneratedCode = hasGeneratedCode;
    return model;
}

}  // namespace

TEST(SourceFilesProcessor, WorkedExampleOutputFolder) {
    TemporaryFolder folder;
    const Classes classes{workedExampleFoo()};
    MainAttributesCodeGenerator::generateFilesForClasses(classes, {}, folder.text());
    SourceFilesProcessor::generateCodeCollectorIntoPath(folder.text(), classes);
    SourceFilesProcessor::removeAbsoletedFactoriesFromPath(folder.text(), classes);

    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"Foo+KLAttributes.m", "KELPGeneratedAttribute.m"}));
    for (const std::string name : {"Foo+KLAttributes.m", "KELPGeneratedAttribute.m"}) {
        EXPECT_TRUE(GoldenFile::matches("worked-example/expected/" + name, folder.read(name)));
    }
}

TEST(SourceFilesProcessor, StagesOverTheContainers) {
    // Empty containers: no generated file, the collector with its header only.
    TemporaryFolder folder;
    folder.write("Gone+KLAttributes.m", "old");
    const ClassModelsContainer classes;
    const ProtocolModelsContainer protocols;
    SourceFilesProcessor::generateAttributeFactoriesIntoPath(folder.text(), classes, protocols);
    SourceFilesProcessor::generateCodeCollectorIntoPath(folder.text(), classes);
    SourceFilesProcessor::removeAbsoletedFactoriesFromPath(folder.text(), classes);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"KELPGeneratedAttribute.m"}));
    EXPECT_FALSE(SourceFilesProcessor::isActualFile(text("Gone+KLAttributes.m"), classes));
}

TEST(SourceFilesProcessor, CollectorImportsTheMarkedClassesInOrder) {
    TemporaryFolder folder;
    SourceFilesProcessor::generateCodeCollectorIntoPath(folder.text(), Classes{});
    EXPECT_EQ(folder.read("KELPGeneratedAttribute.m"), "#import <KELP/NSObject+KLAttributesInternal.h>\n\n");

    auto nameless = std::make_shared<ClassModel>();
    nameless->hasGeneratedCode = true;
    const Classes classes{marked("Foo"), marked("Skipped", false), nameless, marked("(null)"), marked("a/b"), marked("Bar")};
    SourceFilesProcessor::generateCodeCollectorIntoPath(folder.text(), classes);
    EXPECT_EQ(folder.read("KELPGeneratedAttribute.m"),
              "#import <KELP/NSObject+KLAttributesInternal.h>\n\n"
              "#import \"Foo+KLAttributes.m\"\n"
              "#import \"Bar+KLAttributes.m\"\n");
}

TEST(SourceFilesProcessor, CollectorIsNotRewrittenWhenUnchanged) {
    TemporaryFolder folder;
    const Classes classes{marked("Foo")};
    SourceFilesProcessor::generateCodeCollectorIntoPath(folder.text(), classes);
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    std::filesystem::last_write_time(folder / "KELPGeneratedAttribute.m", past);

    SourceFilesProcessor::generateCodeCollectorIntoPath(folder.text(), Classes{marked("Foo")});
    EXPECT_EQ(std::filesystem::last_write_time(folder / "KELPGeneratedAttribute.m"), past);

    SourceFilesProcessor::generateCodeCollectorIntoPath(folder.text(), Classes{marked("Foo"), marked("Bar")});
    EXPECT_NE(std::filesystem::last_write_time(folder / "KELPGeneratedAttribute.m"), past);
}

TEST(SourceFilesProcessor, IsActualFileAsksTheFirstClassOfThatName) {
    const Classes classes{marked("Foo"), marked("Bar", false), marked("Bar"), marked("Baz", false), marked("Foo", false)};
    struct Row {
        const char* fileName;
        bool actual;
    };
    const Row rows[] = {
        {"Foo+KLAttributes.m", true},
        {"Bar+KLAttributes.m", false},  // the first Bar decides
        {"Baz+KLAttributes.m", false},
        {"Gone+KLAttributes.m", false},
        {"Foo+KLAttributes.m+KLAttributes.m", true},  // every occurrence of the suffix is removed
        {"foo+KLAttributes.m", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SourceFilesProcessor::isActualFile(text(row.fileName), classes), row.actual) << row.fileName;
    }
}

TEST(SourceFilesProcessor, StaleRemovalKeepsEverythingButStaleGeneratedFiles) {
    TemporaryFolder folder;
    const std::vector<std::string> kept = {
        "Foo+KLAttributes.m",           // class with generated code
        "KELPGeneratedAttribute.m",     // the collector file
        ".Hidden+KLAttributes.m",       // hidden
        "Foo+KLAttributes.h",           // other ending
        "foo+klattributes.m",           // the suffix test is case-sensitive
        "Foo+KLAttributes.m.orig",
        "notes.txt",
    };
    const std::vector<std::string> removed = {"Gone+KLAttributes.m", "Plain+KLAttributes.m", "+KLAttributes.m",
                                              "(null)+KLAttributes.m"};
    for (const std::string& name : kept) folder.write(name, "kept");
    for (const std::string& name : removed) folder.write(name, "stale");
    std::filesystem::create_directory(folder / "Folder+KLAttributes.m");
    std::filesystem::create_directory(folder / "Sub");
    folder.write("Sub/Gone+KLAttributes.m", "in a subfolder");

    const Classes classes{marked("Foo"), marked("Plain", false), marked("(null)", false)};
    SourceFilesProcessor::removeAbsoletedFactoriesFromPath(folder.text(), classes);

    for (const std::string& name : kept) EXPECT_TRUE(folder.exists(name)) << name;
    for (const std::string& name : removed) EXPECT_FALSE(folder.exists(name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Folder+KLAttributes.m"));
    EXPECT_TRUE(folder.exists("Sub/Gone+KLAttributes.m"));
}

TEST(SourceFilesProcessor, StaleRemovalUnlinksSymbolicLinksNotTheirTargets) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder / "dst");
    std::filesystem::create_directory(folder / "elsewhere");
    folder.write("elsewhere/Precious.m", "precious");
    std::filesystem::create_symlink(folder / "elsewhere/Precious.m", folder / "dst/Gone+KLAttributes.m");
    std::filesystem::create_symlink(folder / "nowhere", folder / "dst/Dangling+KLAttributes.m");
    std::filesystem::create_symlink(folder / "elsewhere", folder / "dst/Linked+KLAttributes.m");

    SourceFilesProcessor::removeAbsoletedFactoriesFromPath(TextConversion::fromFileSystemBytes((folder / "dst").string()),
                                                           Classes{});

    EXPECT_EQ(folder.entries("dst"), (std::vector<std::string>{"Linked+KLAttributes.m"}));  // a link to a folder
    EXPECT_EQ(folder.read("elsewhere/Precious.m"), "precious");
}

TEST(SourceFilesProcessor, StaleRemovalOfAMissingFolderDoesNothing) {
    TemporaryFolder folder;
    SourceFilesProcessor::removeAbsoletedFactoriesFromPath(TextConversion::fromFileSystemBytes((folder / "missing").string()),
                                                           Classes{});
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(SourceFilesProcessor, RenamedOrEmptiedClassesLoseTheirFiles) {
    // A run after Foo was renamed Baz and Bar lost its last attribute.
    TemporaryFolder folder;
    auto foo = classModel("Foo", {attribute("A")});
    auto bar = classModel("Bar", {attribute("B")});
    MainAttributesCodeGenerator::generateFilesForClasses({foo, bar}, {}, folder.text());
    SourceFilesProcessor::generateCodeCollectorIntoPath(folder.text(), Classes{foo, bar});

    auto baz = classModel("Baz", {attribute("A")});
    auto emptied = classModel("Bar");
    const Classes next{baz, emptied};
    MainAttributesCodeGenerator::generateFilesForClasses(next, {}, folder.text());
    SourceFilesProcessor::generateCodeCollectorIntoPath(folder.text(), next);
    SourceFilesProcessor::removeAbsoletedFactoriesFromPath(folder.text(), next);

    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"Baz+KLAttributes.m", "KELPGeneratedAttribute.m"}));
    EXPECT_EQ(folder.read("KELPGeneratedAttribute.m"),
              "#import <KELP/NSObject+KLAttributesInternal.h>\n\n#import \"Baz+KLAttributes.m\"\n");
}
