// Whole runs of the built tool over source files that no editor would save:
// empty and binary files, broken encodings, huge files and lines, deep
// nesting, unclosed literals, comments and blocks, and annotations in
// numbers. Each run must end by itself with status 0 and the banners, leave
// every source file as it was and write nothing outside the destination
// (see GuardedRun), and the hostile file must not disturb the output of a
// well-formed class beside it.

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/FolderComparison.h"
#include "support/GuardedRun.h"
#include "support/SampleSources.h"
#include "support/TemporaryFolder.h"
#include "support/ToolProcess.h"

namespace {

using testsupport::TemporaryFolder;
using namespace std::string_literals;

constexpr char kCollectorName[] = "KELPGeneratedAttribute.m";
constexpr size_t kHundredThousand = 100000;

using testsupport::kAlphaHeader;

std::string repeated(const std::string& piece, size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (size_t i = 0; i < count; ++i) text += piece;
    return text;
}

// The same bytes on every run (a fixed linear congruential sequence).
std::string pseudoRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    uint32_t state = 20240607;
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

std::string utf16le(const std::string& ascii) {
    std::string bytes;
    for (char c : ascii) bytes += {c, '\0'};
    return bytes;
}

std::string annotatedClass(const std::string& name, const std::string& annotation, const std::string& member) {
    return "@interface " + name + " : NSObject\n" + annotation + "\n" + member + "\n@end\n";
}

std::string listOfStringLiterals(size_t count) {
    std::string list;
    for (size_t i = 0; i < count; ++i) list += (i == 0 ? "@\"" : ", @\"") + std::to_string(i) + "\"";
    return list;
}

std::string manyAnnotations(size_t count, bool sameClass) {
    std::string annotations;
    for (size_t i = 0; i < count; ++i) {
        const std::string index = std::to_string(i);
        annotations += sameClass ? "KL_ATTRIBUTE(SameAttribute, index" + index + " = " + index + ")\n"
                                 : "KL_ATTRIBUTE(Attr" + index + ", index = " + index + ")\n";
    }
    return annotations;
}

// One hostile source file, the generated files it adds beside Alpha's and
// texts that must stand in them.
struct HostileFile {
    std::string name;
    std::string fileName;
    std::string bytes;
    std::map<std::string, std::vector<std::string>> addedFiles;
};

// Test names and failure messages show the case by its name, not its bytes.
void PrintTo(const HostileFile& file, std::ostream* stream) { *stream << file.name; }

std::vector<HostileFile> hostileFiles() {
    const size_t n = kHundredThousand;
    const std::string longText = std::string(1000000, 'x');
    return {
        {"Empty", "Empty.h", "", {}},
        {"OnlyUtf8Mark", "Mark.h", "\xEF\xBB\xBF", {}},
        {"OnlyUtf16Mark", "Mark.h", "\xFF\xFE", {}},
        {"OnlyUtf32MarkAndAStrayByte", "Mark.m", "\xFF\xFE\0\0\x41"s, {}},
        {"BinaryBytes", "Binary.m", pseudoRandomBytes(1 << 16), {}},
        {"OnlyNulBytes", "Nul.h", std::string(4096, '\0'), {}},
        // A NUL ends a name like any character outside the keyword alphabet
        // and is carried unchanged inside a literal.
        {"NulBytesInADeclaration",
         "Nul.h",
         "@interface Nul\0Class : NSObject\nKL_ATTRIBUTE(NulAttribute, v = @\"a\0b\")\n"
         "@property int\0 value;\n@end\n"s,
         {{"Nul+KLAttributes.m", {"attr1.v = @\"a\0b\";"s}}}},
        // Bytes that are not UTF-8 are read as ISO-8859-1 and written as UTF-8.
        {"InvalidUtf8",
         "Latin.h",
         annotatedClass("Latin", "KL_ATTRIBUTE(TextAttribute, text = @\"caf\xE9\")", "@property int a;"),
         {{"Latin+KLAttributes.m", {"attr1.text = @\"caf\xC3\xA9\";"}}}},
        // Lone surrogates and a final odd byte of a UTF-16 file become U+FFFD.
        {"Utf16WithLoneSurrogates",
         "Surrogate.h",
         "\xFF\xFE" + utf16le("@interface Surrogate : NSObject\nKL_ATTRIBUTE(TextAttribute, text = @\"a") +
             "\x00\xD8"s + utf16le("b\", other = @\"") + "\x00\xDC"s +
             utf16le("\")\n@property int a;\n@end\n") + "x",
         {{"Surrogate+KLAttributes.m", {"attr1.text = @\"a\xEF\xBF\xBD" "b\";", "attr1.other = @\"\xEF\xBF\xBD\";"}}}},
        {"LineOfAMillionCharactersInALiteral",
         "Long.h",
         annotatedClass("Long", "KL_ATTRIBUTE(LongAttribute, text = @\"" + longText + "\")", "@property int a;"),
         {{"Long+KLAttributes.m", {"attr1.text = @\"" + longText + "\";"}}}},
        {"LineOfAMillionCharactersInWords", "Words.h", repeated("word ", 200000), {}},
        {"NestedCurlyBraces", "DeepCurly.m",
         "@implementation DeepCurly\n- (void)run " + repeated("{", n) + repeated("}", n) + "\n@end\n", {}},
        {"NestedSquareBrackets", "DeepSquare.m",
         "@implementation DeepSquare\n- (void)run { id x = " + repeated("[", n) + repeated("]", n) + "; }\n@end\n", {}},
        {"NestedParentheses", "DeepParen.m",
         "@implementation DeepParen\n- (void)run { int x = " + repeated("(", n) + "1" + repeated(")", n) + "; }\n@end\n",
         {}},
        // The parameter list of an annotation is one parenthesis block, however deep.
        {"NestedParenthesesInAnAnnotation",
         "DeepAttr.h",
         "KL_ATTRIBUTE(DeepAttribute, v = " + repeated("(", n) + "1" + repeated(")", n) +
             ")\n@interface DeepAttr : NSObject\n@end\n",
         {{"DeepAttr+KLAttributes.m", {"attr1.v = " + repeated("(", n) + "1" + repeated(")", n) + ";"}}}},
        {"UnclosedBracketsOfEachKind", "Openers.h", repeated("(", n) + repeated("[", n) + repeated("{", n), {}},
        {"UnopenedBracketsOfEachKind", "Closers.h", repeated(")", n) + repeated("]", n) + repeated("}", n), {}},
        {"HundredThousandStringLiteralsInAnAnnotation",
         "Strings.h",
         annotatedClass("Strings", "KL_ATTRIBUTE(ListAttribute, values = @[" + listOfStringLiterals(n) + "])",
                        "@property int a;"),
         {{"Strings+KLAttributes.m", {"attr1.values = @[" + listOfStringLiterals(n) + "];"}}}},
        {"HundredThousandStringLiteralsInABody", "StringsBody.m",
         "@implementation StringsBody\n- (void)run {\n" + repeated("    NSLog(@\"%d, \\\"quoted\\\"\", 1);\n", n) +
             "}\n@end\n",
         {}},
        // A quote that its line does not close masks nothing; the annotation's
        // parameter list then never closes, so the class has no attribute.
        {"UnclosedQuote", "Quote.h",
         annotatedClass("Quote", "KL_ATTRIBUTE(QuoteAttribute, text = @\"never closed", "@property int a;"), {}},
        {"UnclosedQuoteAtTheEnd", "QuoteEnd.h", "@interface QuoteEnd\n@\"", {}},
        // An unclosed comment stays in the text: the "@end" behind it still closes the class.
        {"UnclosedCommentInAClass",
         "Comment.h",
         "@interface Comment : NSObject\nKL_ATTRIBUTE(CommentAttribute)\n@property int a;\n/* never closed\n@end\n",
         {{"Comment+KLAttributes.m", {"CommentAttribute *attr1"}}}},
        {"UnclosedCommentAfterAClass",
         "Comment.h",
         annotatedClass("Comment", "KL_ATTRIBUTE(CommentAttribute)", "@property int a;") + "/* never closed\n",
         {{"Comment+KLAttributes.m", {"CommentAttribute *attr1"}}}},
        {"UnclosedBlocks",
         "Block.h",
         annotatedClass("Block", "KL_ATTRIBUTE(BlockAttribute, v = ^{ return 1; )", "@property int a;") +
             "@implementation Block\n- (void)run {\n [self call:@[",
         {{"Block+KLAttributes.m", {"attr1.v = ^{ return 1;;"}}}},
        {"UnclosedParameterList", "Paren.h",
         annotatedClass("Paren", "KL_ATTRIBUTE(ParenAttribute, v = f(1)", "@property int a;"), {}},
        // Without a parameter list of its own the annotation takes the next
        // parentheses of the file as its list (here the property's), and the
        // head in front of them is cut away with it: no class is left.
        {"AnnotationWithoutParenthesis", "Bare.h",
         "KL_ATTRIBUTE\n@interface Bare : NSObject\n@property (nonatomic) int x;\n@end\n", {}},
        {"AnnotationWithoutParenthesisAtTheEnd", "BareEnd.h",
         "@interface BareEnd : NSObject\n@property int x;\n@end\nKL_ATTRIBUTE", {}},
        {"HundredsOfAnnotationsOfDifferentClasses",
         "Many.h",
         annotatedClass("Many", manyAnnotations(300, /*sameClass=*/false), "@property int a;"),
         {{"Many+KLAttributes.m",
           {"arrayWithCapacity:300]", "Attr0 *attr1 = [[Attr0 alloc] init];", "attr300.index = 299;"}}}},
        {"HundredsOfAnnotationsOfOneClass",
         "Same.h",
         annotatedClass("Same", manyAnnotations(300, /*sameClass=*/true), "- (void)run;"),
         {{"Same+KLAttributes.m", {"attr1.index0 = 0;", "attr1.index299 = 299;"}}}},
    };
}

// Alpha's generated file and the collector of a run over Alpha alone.
const std::map<std::string, std::string>& alphaAloneOutput() {
    static const std::map<std::string, std::string> output = [] {
        TemporaryFolder folder;
        folder.writeFile("src/Alpha.h", kAlphaHeader);
        const std::string destination = folder.makeFolder("dst");
        testsupport::runTool({"-src=" + folder.pathOf("src"), "-dst=" + destination});
        return testsupport::folderFiles(destination);
    }();
    return output;
}

class HostileFileBesideAClass : public ::testing::TestWithParam<HostileFile> {};

TEST_P(HostileFileBesideAClass, EndsNormallyAndLeavesTheClassOutputAsWithoutIt) {
    const HostileFile& hostile = GetParam();
    TemporaryFolder root;
    root.writeFile("src/Alpha.h", kAlphaHeader);
    root.writeFile("src/Hostile/" + hostile.fileName, hostile.bytes);
    const std::string destination = root.makeFolder("dst");
    testsupport::runGuarded(root.path(), root.pathOf("src"), destination);

    const std::map<std::string, std::string> output = testsupport::folderFiles(destination);
    std::vector<std::string> names, expectedNames = {"Alpha+KLAttributes.m", kCollectorName};
    for (const auto& [name, bytes] : output) names.push_back(name);
    for (const auto& [name, texts] : hostile.addedFiles) expectedNames.push_back(name);
    std::sort(expectedNames.begin(), expectedNames.end());
    ASSERT_EQ(names, expectedNames);

    const std::map<std::string, std::string>& alone = alphaAloneOutput();
    EXPECT_EQ(output.at("Alpha+KLAttributes.m"), alone.at("Alpha+KLAttributes.m"));
    std::string collector = alone.at(kCollectorName);
    for (const auto& [name, texts] : hostile.addedFiles) {
        collector += "#import \"" + name + "\"\n";
        for (const std::string& text : texts) {
            EXPECT_NE(output.at(name).find(text), std::string::npos) << name << " lacks " << text.substr(0, 80);
        }
    }
    // Alpha comes first in the scan (sorted names: "Alpha.h" before "Hostile").
    EXPECT_EQ(output.at(kCollectorName), collector);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileBesideAClass, ::testing::ValuesIn(hostileFiles()),
                         [](const ::testing::TestParamInfo<HostileFile>& info) { return info.param.name; });

// Line ends never change what is generated: LF, CR LF, CR alone and a mix
// give the same bytes (no fragment with a line break reaches the output here).
TEST(HostileFiles, EveryKindOfLineEndGivesTheSameOutput) {
    const std::string text =
        "#import \"Lines.h\"\n"
        "@interface Lines : NSObject // the class\n"
        "KL_ATTRIBUTE(LineAttribute, text = @\"x\", n = 1)\n"
        "@property (nonatomic) int a;\n"
        "/* a\n comment */\n"
        "KL_ATTRIBUTE(MethodAttribute)\n"
        "- (void)run:(int)x\n"
        "      with:(int)y;\n"
        "@end\n";
    auto withLineEnds = [&](const std::vector<std::string>& ends) {
        std::string converted;
        size_t line = 0;
        for (char c : text) {
            if (c == '\n') {
                converted += ends[line++ % ends.size()];
            } else {
                converted += c;
            }
        }
        return converted;
    };
    std::map<std::string, std::string> outputs;
    const std::map<std::string, std::vector<std::string>> variants = {
        {"LF", {"\n"}}, {"CRLF", {"\r\n"}}, {"CR", {"\r"}}, {"mixed", {"\n", "\r\n", "\r", "\n\r"}}};
    for (const auto& [name, ends] : variants) {
        SCOPED_TRACE(name);
        TemporaryFolder root;
        root.writeFile("src/Lines.h", withLineEnds(ends));
        const std::string destination = root.makeFolder("dst");
        testsupport::runGuarded(root.path(), root.pathOf("src"), destination);
        outputs[name] = root.read("dst/Lines+KLAttributes.m");
    }
    EXPECT_NE(outputs.at("LF"), "");
    for (const auto& [name, output] : outputs) EXPECT_EQ(output, outputs.at("LF")) << name;
}

// A 50 MB implementation file of method bodies full of literals, brackets and
// comments, with one annotated class head in front.
TEST(HostileFiles, FiftyMegabyteFile) {
    TemporaryFolder root;
    std::string text =
        "@interface Big : NSObject\nKL_ATTRIBUTE(BigAttribute, size = @\"50 MB\")\n@property (nonatomic) int a;\n"
        "@end\n@implementation Big\n";
    text.reserve(51 << 20);
    for (size_t i = 0; text.size() < (50u << 20); ++i) {
        const std::string index = std::to_string(i);
        text += "- (void)method" + index +
                ":(id)sender {\n    // a comment with \"quotes\" and [brackets]\n"
                "    NSArray *items = @[@\"one\", @\"two\", [sender description]];\n"
                "    /* block comment { */ if (items.count > 0) { [self call:@{@\"k\": @(" +
                index + ")}]; }\n}\n";
    }
    text += "@end\n";
    root.writeFile("src/Big.m", text);
    text.clear();
    text.shrink_to_fit();
    const std::string destination = root.makeFolder("dst");
    testsupport::runGuarded(root.path(), root.pathOf("src"), destination);
    EXPECT_EQ(root.entries("dst"), (std::vector<std::string>{"Big+KLAttributes.m", kCollectorName}));
    EXPECT_NE(root.read("dst/Big+KLAttributes.m").find("attr1.size = @\"50 MB\";"), std::string::npos);
}

// Two hundred thousand annotations on one line of 3.2 million characters,
// each to be named by line and column: every place is counted on from the
// one before, never from the start of its line again (which took minutes).
TEST(HostileFiles, TwoHundredThousandWarningsOnOneLine) {
    constexpr size_t kCount = 2 * kHundredThousand;
    TemporaryFolder root;
    root.writeFile("src/Line.h", repeated("KL_ATTRIBUTE(A) ", kCount));
    const std::string destination = root.makeFolder("dst");
    testsupport::ProcessOptions options;
    options.timeoutSeconds = 30;
    const testsupport::ProcessResult result =
        testsupport::runTool({"-src=" + root.pathOf("src"), "-dst=" + destination, "-warnings"}, options);
    ASSERT_EQ(result.exitStatus, 0) << result.standardError.substr(0, 400);
    EXPECT_EQ(std::count(result.standardError.begin(), result.standardError.end(), '\n'),
              static_cast<std::ptrdiff_t>(kCount));
    const std::string last = root.pathOf("src") + "/Line.h:1:" + std::to_string(16 * (kCount - 1) + 1) +
                             ": warning: KL_ATTRIBUTE(A) reaches no generated code: nothing follows it in this file\n";
    ASSERT_GE(result.standardError.size(), last.size());
    EXPECT_EQ(result.standardError.substr(result.standardError.size() - last.size()), last);
}

}  // namespace
