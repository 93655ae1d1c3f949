// A run on many threads must write exactly what a run on one thread writes:
// files are parsed apart, but their models are merged in file order, and the
// generated files are built apart from models that nothing changes.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Logic/SourceFilesProcessor.h"
#include "support/FolderComparison.h"
#include "support/TemporaryFolder.h"
#include "support/ToolProcess.h"

namespace {

using testsupport::TemporaryFolder;

// Two threads are one parser beside the thread that adds the models (and
// parses while it waits); more are several parsers racing for the files.
void expectSameOutputOnOneAndManyThreads(const std::string& source) {
    TemporaryFolder output;
    const std::string one = output.makeFolder("one");
    SourceFilesProcessor::RunOptions options;
    options.threadCount = 1;
    EXPECT_TRUE(SourceFilesProcessor::run(TextConversion::fromFileSystemBytes(one), TextConversion::fromFileSystemBytes(source),
                                          options)
                    .errors.empty());
    EXPECT_GT(testsupport::folderFiles(one).size(), 1u);
    for (const unsigned threadCount : {2u, 3u, 8u}) {
        SCOPED_TRACE(threadCount);
        const std::string many = output.makeFolder("threads-" + std::to_string(threadCount));
        options.threadCount = threadCount;
        SourceFilesProcessor::run(TextConversion::fromFileSystemBytes(many), TextConversion::fromFileSystemBytes(source),
                                  options);
        EXPECT_TRUE(testsupport::folderMatches(one, many));
    }
}

// Classes spread over a header, a class extension, a category and an
// implementation in different folders (listed in an order where a category
// may come first), adopting protocols that share attribute classes, so that
// every kind of merge and protocol fold depends on the order of additions.
void writeSplitClassesTree(const TemporaryFolder& folder, int classCount) {
    const int protocolCount = 7;
    for (int p = 0; p < protocolCount; ++p) {
        const std::string name = "P" + std::to_string(p);
        folder.writeFile("tree/Protocols/" + name + ".h",
                         "KL_ATTRIBUTE(Shared, from = @\"" + name + "\")\n"
                         "@protocol " + name + " <NSObject>\n"
                         "KL_ATTRIBUTE(Key, key = @\"" + name + "\")\n"
                         "@property (nonatomic) int value" + std::to_string(p % 3) + ";\n"
                         "KL_ATTRIBUTE(Action)\n"
                         "- (void)perform:(id)a with:(id)b;\n"
                         "@end\n");
    }
    for (int i = 0; i < classCount; ++i) {
        const std::string name = "Cls" + std::to_string(i);
        const std::string adopted =
            "P" + std::to_string(i % protocolCount) + ", P" + std::to_string((i * 3 + 1) % protocolCount);
        const std::string group = std::to_string(i % 5);
        folder.writeFile("tree/Group" + group + "/Headers/" + name + ".h",
                         "#import \"Base.h\"\n"
                         "KL_ATTRIBUTE(Shared, from = @\"" + name + "\")\n"
                         "@interface " + name + " : NSObject <" + adopted + "> {\n"
                         "    KL_ATTRIBUTE(Ignore)\n    int _hidden;\n}\n"
                         "KL_ATTRIBUTE(Key, key = @\"n\", nested = f(g(1, 2), @[@\"x, y\"]))\n"
                         "@property (nonatomic, copy) NSString *name;\n"
                         "KL_ATTRIBUTE(Action, block = ^{ return @\"}\"; })\n"
                         "- (void)moveFrom:(int)a to:(int)b;\n"
                         "- (void)moveFrom:(int)a by:(int)b;\n"
                         "@end\n");
        folder.writeFile("tree/Group" + group + "/Private/" + name + "+Private.h",
                         "#import \"" + name + ".h\"\n"
                         "@interface " + name + " ()\n"
                         "KL_ATTRIBUTE(Key, key = @\"private\")\n"
                         "@property (nonatomic, copy) NSString *name;\n"
                         "KL_ATTRIBUTE(Internal)\n"
                         "@property (nonatomic) int secret;\n"
                         "@end\n");
        folder.writeFile("tree/Group" + group + "/Categories/" + name + "+Extras.h",
                         "@interface " + name + "(Extras)\n"
                         "KL_ATTRIBUTE(Action, title = @\"extra\")\n"
                         "- (void)moveFrom:(int)a to:(int)b;\n"
                         "@end\n");
        folder.writeFile("tree/Group" + group + "/Sources/" + name + ".m",
                         "#import \"" + name + ".h\"\n"
                         "@implementation " + name + "\n"
                         "- (void)moveFrom:(int)a to:(int)b { }\n"
                         "@end\n");
    }
}

TEST(SourceFilesProcessorThreads, ExampleProjectGivesTheSameBytes) {
    expectSameOutputOnOneAndManyThreads(std::string(KELP_SOURCE_DIR) + "/examples/DemoApp/Sources");
}

TEST(SourceFilesProcessorThreads, ClassesSplitOverManyFilesGiveTheSameBytes) {
    TemporaryFolder folder;
    writeSplitClassesTree(folder, 120);
    expectSameOutputOnOneAndManyThreads(folder.pathOf("tree"));
}

TEST(SourceFilesProcessorThreads, GeneratedCorpusGivesTheSameBytes) {
    const std::string synth = KELP_CORPUS_SYNTH;
    if (!std::filesystem::exists(synth)) GTEST_SKIP() << "corpus generator not found at " << synth;
    TemporaryFolder folder;
    const testsupport::ProcessResult generated = testsupport::runProcess(
        "/usr/bin/env", {"python3", synth, folder.pathOf("tree"), "--files", "40", "--split-classes", "40", "--stress", "split",
                    "--seed", "7", "--jobs", "2"});
    if (!generated.started || generated.exitStatus != 0) GTEST_SKIP() << "corpus generator failed: " << generated.standardError;
    expectSameOutputOnOneAndManyThreads(folder.pathOf("tree"));
}

}  // namespace
