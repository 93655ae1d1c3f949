/*
 * Checks that an include of a class's generated code file lands right after the class's
 * @implementation head in Objective-C source, and that text needing no change comes back as it
 * was. During an injection string literals and comments stand as numbered markers, so searches run
 * on text like "#include %__AGSP__N0%" and the markers are expanded at the end. Written-out file
 * texts fix exact results, while random texts compare the configurator with a reference that does
 * the same steps through ICU. That reference takes its commands and patterns from the
 * configurator, so a wrong pattern shows up in the written-out cases, not in the random ones. The
 * last tests work on files on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Logic/CodeTransformators/SourceCodePreprocessor.h"
#include "Logic/CodeTransformators/UserSourceCodeConfigurator.h"
#include "Logic/DataContainers/MetaMarkersContainer.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"
#include "support/ModelBuilders.h"
#include "support/RandomText.h"
#include "support/TemporaryFolder.h"

namespace {

using Configurator = UserSourceCodeConfigurator;
using Classes = std::vector<std::shared_ptr<ClassModel>>;
using TestModels::text;
using TestModels::utf8;
using testsupport::printable;
using testsupport::RandomText;
using testsupport::TemporaryFolder;

// Without a category the model keeps the categoryName the builder gave it. hasGeneratedCode
// defaults to true because the injection passes over a class where it is false.
std::shared_ptr<ClassModel> annotated(const std::string& name, std::optional<std::string> category = std::nullopt,
                                      bool hasGeneratedCode = true) {
    auto model = TestModels::classModel(name);
    if (category.has_value()) model->categoryName = text(*category);
    model->hasGeneratedCode = hasGeneratedCode;
    return model;
}

// Carries UTF-8 through the configurator and back, so cases can be plain strings. nullopt means
// the injection gave no text at all, which the tests keep apart from an empty string.
std::optional<std::string> inject(const Classes& models, const std::string& source) {
    const OptionalText result = Configurator::injectGeneratedCodeIntoSourceCode(models, text(source));
    if (!result.has_value()) return std::nullopt;
    return utf8(*result);
}

// ---- The literal procedure, run by ICU ------------------------------------

std::vector<TextRange> icuMatches(const Text& pattern, const Text& subject) {
    // Places are kept as start and length in UTF-16 units, the units ICU counts in, so the list
    // compares directly with what injectPlacesForClass returns. A letter such as U+1D400 counts as
    // two units.
    std::vector<TextRange> matches;
    std::unique_ptr<icu::RegexPattern> compiled = ExtendedAPI::regexFromString(pattern);
    if (!compiled) {
        // ADD_FAILURE records the failure and lets the function go on to its return; the ASSERT
        // macros do not compile in a function that returns a value.
        ADD_FAILURE() << "pattern does not compile: " << printable(pattern);
        return matches;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(subject, status));
    // Each find starts where the last match ended, so matches do not overlap. The character the
    // closing lookahead sees is not consumed, which lets the next head begin at that very "@".
    while (matcher->find(status) && U_SUCCESS(status)) {
        const int32_t start = matcher->start(1, status);
        const int32_t end = matcher->end(1, status);
        // Group 1 has to span the whole match. The replacement puts back "$1" and nothing else of
        // the matched text, so anything matched outside the group would be lost from the file.
        EXPECT_EQ(start, matcher->start(status));
        EXPECT_EQ(end, matcher->end(status));
        matches.push_back({start, end - start});
    }
    EXPECT_TRUE(U_SUCCESS(status));
    return matches;
}

Text removalPattern(const Text& command) {
    // Lets any run of blanks, line ends included, stand where the command has a space: "#include
    // %__AGSP__N0%" becomes "#include[ \t\r\n]+%__AGSP__N0%". An include written with tabs or
    // split over two lines is then removed as well.
    Text pattern(command);
    return pattern.findAndReplace(Text(u" "), Text(uR"([ \t\r\n]+)"));
}

// The injection of one class exactly as described: every search by ICU, the
// removal once per command, one command for every place.
void literalInjectClass(const ClassModel& model, PreprocessedSourceCode& record, int& mostPlaces) {
    // The list has to be taken before a new command is made. It comes from the marker table, so
    // afterwards it would count the new command too.
    const std::vector<Text> commands = Configurator::injectCodeCommandsForClass(model, record);
    // Exactly one command means the file is already included and stays as it is. None leads to an
    // insertion; two or more are all removed first, so that a single one can go in after the head.
    if (commands.size() == 1) return;
    // Removal comes before the search for places, because taking out an include can bring
    // "@implementation" and the class name together into a head that was not there before.
    for (const Text& command : commands) ExtendedAPI::replaceRegex(removalPattern(command), Text(), *record.sourceCode);
    // This optional and the next are read unchecked, so a model passed here needs a name, and a
    // category if it has one, that is usable in a pattern, and the record needs its marker table.
    const Text command = *Configurator::newInjectCodeCommandForClass(model, record);
    const Text pattern = *Configurator::injectPlaceSearchRegexForClass(model);
    mostPlaces = std::max(mostPlaces, static_cast<int>(icuMatches(pattern, *record.sourceCode).size()));
    // The matched head already holds the blanks that follow it. For "@implementation Foo\n\n-
    // (void)run" group 1 is "@implementation Foo\n\n", and the result is that text, one more line
    // feed, the command and two line feeds, then "- (void)run".
    ExtendedAPI::replaceRegex(pattern, Text(u"$1\n").append(command).append(u"\n\n"), *record.sourceCode);
    // Folds all blanks in front of the command into one line feed. The three line feeds left by
    // the step above in that example become one, so the include sits directly under the head with
    // one empty line after it.
    ExtendedAPI::replaceRegex(Text(uR"([\r\n\t ]*()").append(command).append(u")"), Text(u"\n$1"),
                              *record.sourceCode);
}

// mostPlaces only grows here, so the caller sets it to zero beforehand and reads back the largest
// number of heads found for one class of the list.
std::optional<std::string> literalInject(const Classes& models, const std::string& source, int& mostPlaces) {
    auto record = SourceCodePreprocessor::prepareCodeForInjecting(text(source));
    if (!record) return std::nullopt;
    for (const auto& model : models) {
        if (model->hasGeneratedCode) literalInjectClass(*model, *record, mostPlaces);
    }
    // Expansion waits until all classes are done, since the searches for a later class also rely
    // on strings and comments still being markers.
    SourceCodePreprocessor::expandMetaMarkers(*record, /*singlePass=*/false);
    return utf8(*record->sourceCode);
}

// ---- Real file texts ------------------------------------------------------

struct InjectionCase {
    const char* name;
    Classes models;
    std::string source;
    std::string expected;
};

const std::string k_plainFoo =
    "#import \"Foo.h\"\n"
    "\n"
    "@implementation Foo\n"
    "\n"
    "- (void)run {\n"
    "}\n"
    "\n"
    "@end\n";

// The empty line below the include comes from the two line feeds after the command. The one that
// stood under the head in k_plainFoo was folded away with the other blanks.
const std::string k_plainFooIncluded =
    "#import \"Foo.h\"\n"
    "\n"
    "@implementation Foo\n"
    "#include \"Foo+KLAttributes.m\"\n"
    "\n"
    "- (void)run {\n"
    "}\n"
    "\n"
    "@end\n";

std::vector<InjectionCase> injectionCases() {
    std::vector<InjectionCase> cases;
    cases.push_back({"IncludeGoesOnItsOwnLineAfterTheHead", {annotated("Foo")}, k_plainFoo, k_plainFooIncluded});
    // One include of the file name is present, so the text comes back unchanged. This is also the
    // state that the case above leaves behind.
    cases.push_back({"AlreadyIncludedRightAfterTheHead", {annotated("Foo")}, k_plainFooIncluded, k_plainFooIncluded});
    const std::string oddlySpaced =
        "#import \"Foo.h\"\n"
        "#include \t  \"Foo+KLAttributes.m\"\n"
        "@implementation Foo\n"
        "- (void)run {\n"
        "}\n"
        "@end\n";
    // The position of a single include does not matter. It stands above the head here, and it is
    // neither moved nor respaced.
    cases.push_back({"AlreadyIncludedWithOddSpacingElsewhere", {annotated("Foo")}, oddlySpaced, oddlySpaced});
    const std::string acrossLines = "#include\r\n  \"Foo+KLAttributes.m\"\n@implementation Foo\n- (void)run {}\n@end\n";
    cases.push_back({"AlreadyIncludedAcrossLines", {annotated("Foo")}, acrossLines, acrossLines});
    const std::string imported = "#import \"Foo+KLAttributes.m\"\n@implementation Foo\n- (void)run {}\n@end\n";
    // What counts is a string literal equal to the quoted file name, not the directive in front of
    // it, so an import is enough to stop the insertion.
    cases.push_back({"AnImportOfTheFileCountsAsTheOne", {annotated("Foo")}, imported, imported});
    const std::string lineComment =
        "#import \"Foo.h\"\n"
        "// #include \"Foo+KLAttributes.m\"\n"
        "@implementation Foo\n"
        "- (void)run {}\n"
        "@end\n";
    // A string inside a comment gets a marker of its own before the comment becomes one, so the
    // file name is found there as well and counts as the one include.
    cases.push_back({"CommentedOutIncludeCountsAsPresent", {annotated("Foo")}, lineComment, lineComment});
    const std::string blockComment =
        "@implementation Foo\n"
        "/* #include \"Foo+KLAttributes.m\" */\n"
        "- (void)run {}\n"
        "@end\n";
    cases.push_back({"IncludeInABlockCommentCountsAsPresent", {annotated("Foo")}, blockComment, blockComment});

    // Only the directives themselves are removed, and the line feeds that ended their lines stay.
    // This is why the expected text has two empty lines in front of the head and two in front of
    // @end.
    cases.push_back({"TwoIncludesBecomeOneRightAfterTheHead",
                     {annotated("Foo")},
                     "#import \"Foo.h\"\n"
                     "#include \"Foo+KLAttributes.m\"\n"
                     "\n"
                     "@implementation Foo\n"
                     "\n"
                     "- (void)run {\n"
                     "}\n"
                     "\n"
                     "#include   \"Foo+KLAttributes.m\"\n"
                     "@end\n",
                     "#import \"Foo.h\"\n"
                     "\n"
                     "\n"
                     "@implementation Foo\n"
                     "#include \"Foo+KLAttributes.m\"\n"
                     "\n"
                     "- (void)run {\n"
                     "}\n"
                     "\n"
                     "\n"
                     "@end\n"});
    // The pattern runs over the variable block because letters, digits, "_", ";", "*", braces and
    // blanks are all allowed after the head. The comment in the block passes too: as a marker it
    // consists of "%", letters, digits and "_".
    cases.push_back({"IncludeGoesAfterTheInstanceVariableBlock",
                     {annotated("Foo")},
                     "@implementation Foo {\n"
                     "    NSString *_name;\n"
                     "    int _count; // counter\n"
                     "}\n"
                     "\n"
                     "- (void)run {\n"
                     "}\n"
                     "@end\n",
                     "@implementation Foo {\n"
                     "    NSString *_name;\n"
                     "    int _count; // counter\n"
                     "}\n"
                     "#include \"Foo+KLAttributes.m\"\n"
                     "\n"
                     "- (void)run {\n"
                     "}\n"
                     "@end\n"});

    const std::string category =
        "@implementation Foo (Extras)\n"
        "\n"
        "- (void)extra {\n"
        "}\n"
        "@end\n";
    cases.push_back({"CategoryFoundThroughTheCategoryPattern",
                     {annotated("Foo", "Extras")},
                     category,
                     "@implementation Foo (Extras)\n"
                     "#include \"Foo+KLAttributes.m\"\n"
                     "\n"
                     "- (void)extra {\n"
                     "}\n"
                     "@end\n"});
    // Without a category name the pattern wants blanks or "{" after the name and then characters
    // among which "(" is not found, so a category head does not match.
    cases.push_back({"CategoryNotFoundWithoutCategoryName", {annotated("Foo")}, category, category});
    cases.push_back({"CategoryNotFoundUnderAnotherCategoryName", {annotated("Foo", "Other")}, category, category});
    // The reverse also holds: with a category set, the pattern requires that name after the class
    // name, so the plain head of Foo is no place for the include.
    cases.push_back({"ClassHeadNotFoundThroughTheCategoryPattern", {annotated("Foo", "Extras")}, k_plainFoo,
                     k_plainFoo});

    const std::string twoIncludes =
        "#include \"Foo+KLAttributes.m\"\n@implementation Foo\n- (void)run {}\n@end\n#include \"Foo+KLAttributes.m\"\n";
    // Two includes would normally be cut down to one. With hasGeneratedCode false even this
    // tidying is left out.
    cases.push_back({"ClassWithoutGeneratedCodeIsNeverTouched",
                     {annotated("Foo", std::nullopt, /*hasGeneratedCode=*/false)},
                     twoIncludes,
                     twoIncludes});
    const std::string classMethodFirst =
        "@implementation Foo\n"
        "\n"
        "+ (instancetype)shared {\n"
        "    return nil;\n"
        "}\n"
        "\n"
        "- (void)run {\n"
        "}\n"
        "@end\n";
    // The text between head and place may not contain "+", and the place has to be followed by
    // "@", "#" or "-". A class method as the first thing after the head therefore ends the search
    // without a place.
    cases.push_back({"ClassMethodFirstGetsNoInclude", {annotated("Foo")}, classMethodFirst, classMethodFirst});
    // "Fo" is a prefix of the name in the file and "Foobar" is longer than it. After the name a
    // blank or "{" has to follow, so the second "o" of "Foo" stops the match for "Fo".
    cases.push_back({"OtherClassesOfTheFileAreLeftAlone", {annotated("Fo"), annotated("Foobar")}, k_plainFoo,
                     k_plainFoo});

    // Bar has an empty body, and the "@" of its @end serves as the end of the place. Absent has no
    // head in the file and adds nothing.
    cases.push_back({"EveryClassOfTheFileGetsItsOwn",
                     {annotated("Foo"), annotated("Bar"), annotated("Absent")},
                     "@implementation Foo\n- (void)a {}\n@end\n\n@implementation Bar\n@end\n",
                     "@implementation Foo\n#include \"Foo+KLAttributes.m\"\n\n- (void)a {}\n@end\n\n"
                     "@implementation Bar\n#include \"Bar+KLAttributes.m\"\n\n@end\n"});
    // Both heads receive the include and both come back as the real file name. The random
    // comparison below skips files with two places for one class, so this case is what covers
    // them.
    cases.push_back({"EachHeadOfTheClassGetsAnIncludeThatExpands",
                     {annotated("Foo")},
                     "#if TARGET_A\n@implementation Foo\n- (void)a {}\n@end\n#else\n"
                     "@implementation Foo\n- (void)b {}\n@end\n#endif\n",
                     "#if TARGET_A\n@implementation Foo\n#include \"Foo+KLAttributes.m\"\n\n- (void)a {}\n@end\n#else\n"
                     "@implementation Foo\n#include \"Foo+KLAttributes.m\"\n\n- (void)b {}\n@end\n#endif\n"});
    // Both includes are removed first, which turns the first line into "@implementation  Foo" with
    // two spaces. Only then does the head exist, so searching for places before removing would
    // find nothing.
    cases.push_back({"HeadThatARemovalJoinsIsFound",
                     {annotated("Foo")},
                     "@implementation #include \"Foo+KLAttributes.m\" Foo\n"
                     "- (void)a {}\n#include \"Foo+KLAttributes.m\"\n",
                     "@implementation  Foo\n#include \"Foo+KLAttributes.m\"\n\n- (void)a {}\n\n"});
    // The attempt at the first "@implementation" fails because "F@o" is not "Foo". The search then
    // has to start again inside the text it has already looked at, where the second head begins.
    cases.push_back({"HeadInsideTheNameOfAnotherIsFound",
                     {annotated("Foo")},
                     "@implementation F@o@implementation Foo\n- (void)a {}\n",
                     "@implementation F@o@implementation Foo\n#include \"Foo+KLAttributes.m\"\n\n- (void)a {}\n"});
    // The second model finds the one include the first has just added and stops there, so a class
    // listed twice does not get two.
    cases.push_back({"TheSameClassTwiceIncludesOnce",
                     {annotated("Foo"), annotated("Foo")},
                     k_plainFoo,
                     k_plainFooIncluded});

    // Strings, comments and line ends of the file come back as they were; only
    // the blanks in front of the include fold into one line feed.
    cases.push_back({"StringsCommentsAndLineEndsComeBackExactly",
                     {annotated("Foo")},
                     "// Foo.m \"quoted\" // twice\r\n"
                     "#import \"Foo.h\"\r\n"
                     "\r\n"
                     "static NSString *const kHead = @\"@implementation Foo - \\\"x\\\" // no\";\r\n"
                     "/* @implementation Foo\r\n"
                     "   - not code, #include \"Foo+KLAttributes\" */\r\n"
                     "@implementation Foo\t\r\n"
                     "\r\n"
                     "- (NSString *)title {\r\n"
                     "    return @\"\\u00e9t\\u00e9 \u00e9t\u00e9\"; // \u2019tail\u2019\r\n"
                     "}\r\n"
                     "@end\r\n",
                     "// Foo.m \"quoted\" // twice\r\n"
                     "#import \"Foo.h\"\r\n"
                     "\r\n"
                     "static NSString *const kHead = @\"@implementation Foo - \\\"x\\\" // no\";\r\n"
                     "/* @implementation Foo\r\n"
                     "   - not code, #include \"Foo+KLAttributes\" */\r\n"
                     "@implementation Foo\n"
                     "#include \"Foo+KLAttributes.m\"\n"
                     "\n"
                     "- (NSString *)title {\r\n"
                     "    return @\"\\u00e9t\\u00e9 \u00e9t\u00e9\"; // \u2019tail\u2019\r\n"
                     "}\r\n"
                     "@end\r\n"});

    // Names go into a pattern, so anything but letters, digits, "_" and "@"
    // leaves the text alone.
    const std::string dotted = "@implementation Foo.Bar\n- (void)a {}\n@end\n#include \"Foo.Bar+KLAttributes.m\"\n"
                               "#include \"Foo.Bar+KLAttributes.m\"\n";
    // The name is refused before anything is done, so even the two includes, which would be
    // reduced to one for a usable name, stay in place.
    cases.push_back({"NameWithPatternCharacterIsLeftAlone", {annotated("Foo.Bar")}, dotted, dotted});
    const std::string wild = "@implementation Foo (Ex)\n- (void)a {}\n@end\n";
    // Put into a pattern as it is, the "|" would split the whole expression into alternatives and
    // ".*" would match any text. The category is refused instead, and the class is skipped.
    cases.push_back({"CategoryWithPatternCharacterIsLeftAlone", {annotated("Foo", "Ex|.*")}, wild, wild});
    cases.push_back({"UnicodeLettersAreNames",
                     {annotated("\u00c9t\u00e9_1")},
                     "@implementation \u00c9t\u00e9_1\n- (void)a {}\n@end\n",
                     "@implementation \u00c9t\u00e9_1\n#include \"\u00c9t\u00e9_1+KLAttributes.m\"\n\n"
                     "- (void)a {}\n@end\n"});
    return cases;
}

}  // namespace

TEST(UserSourceCodeConfigurator, InjectsIntoRealFileTexts) {
    for (const InjectionCase& testCase : injectionCases()) {
        SCOPED_TRACE(testCase.name);
        const std::optional<std::string> result = inject(testCase.models, testCase.source);
        // An assertion rather than an expectation, because the next lines read the optional and an
        // absent result would make that undefined.
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, testCase.expected);
        // A file the injection has been through counts as included.
        EXPECT_EQ(inject(testCase.models, *result), *result);
    }
}

// Text that is nil, empty or the literal word "(null)" counts as no text, and the result is absent
// rather than empty. A null pointer in the model list is skipped, and the classes after it are
// still handled.
TEST(UserSourceCodeConfigurator, AbsentOrEmptyTextGivesAbsent) {
    EXPECT_FALSE(Configurator::injectGeneratedCodeIntoSourceCode({annotated("Foo")}, std::nullopt).has_value());
    EXPECT_FALSE(inject({annotated("Foo")}, "").has_value());
    EXPECT_FALSE(inject({annotated("Foo")}, "(null)").has_value());
    EXPECT_EQ(inject({nullptr, annotated("Foo")}, k_plainFoo), k_plainFooIncluded);
}

TEST(UserSourceCodeConfigurator, MarkerShapedTextLeavesTheFileAlone) {
    // Putting markers back would take the literal's text for a marker of the
    // file and restore the wrong string into it.
    const std::string markerInString =
        "@implementation Foo\n"
        "- (NSString *)marker { return @\"%__AGSP__N1%\"; }\n"
        "- (NSString *)other { return @\"x\"; }\n"
        "@end\n";
    EXPECT_EQ(inject({annotated("Foo")}, markerInString), markerInString);
    // Removing an include that stands between marker characters would join
    // them into marker-shaped text.
    const std::string joining =
        "@implementation Foo\n"
        "- (void)a { y = 5 %_#include \"Foo+KLAttributes.m\"_AGSP__N0%; }\n"
        "#include \"Foo+KLAttributes.m\"\n"
        "@end\n";
    // Removing the include in the method would join "%_" and "_AGSP__N0%" into "%__AGSP__N0%", the
    // spelling of the first string marker. Two includes are present, so without this precaution
    // the removal would really run.
    EXPECT_EQ(inject({annotated("Foo")}, joining), joining);
}

// The pattern has neighbouring repeats that all accept blanks. With 200000 blanks and then a "+",
// a matcher that tries every way to share the blanks between them needs a number of steps that
// grows with the square of the length. These cases ask for the right result on such input.
TEST(UserSourceCodeConfigurator, HostileLongRunsAfterHeadsAndBeforeIncludes) {
    const std::string blanks(200000, ' ');
    const std::string lineBreaks(100000, '\n');
    struct HostileCase {
        const char* name;
        Classes models;
        std::string source;
        std::string expected;
    };
    // The expected texts show two rules. A place that is found folds all 200000 blanks into one
    // line feed, while a removed include leaves the blanks on both sides as they were. Where "+"
    // follows there is no place, and the blanks stay too.
    const std::vector<HostileCase> cases = {
        {"BlanksAfterClassNameThenPlus", {annotated("Foo")}, "@implementation Foo" + blanks + "+",
         "@implementation Foo" + blanks + "+"},
        {"BlanksAfterCategoryThenPlus", {annotated("Foo", "Extras")}, "@implementation Foo (Extras)" + blanks + "+",
         "@implementation Foo (Extras)" + blanks + "+"},
        {"BlanksAfterCategoryThenMethod", {annotated("Foo", "Extras")}, "@implementation Foo (Extras)" + blanks + "-",
         "@implementation Foo (Extras)\n#include \"Foo+KLAttributes.m\"\n\n-"},
        {"ParenthesesAndBlanksAfterCategory", {annotated("Foo", "Extras")},
         "@implementation Foo (Extras" + std::string(50000, ')') + blanks + "+",
         "@implementation Foo (Extras" + std::string(50000, ')') + blanks + "+"},
        {"BlanksInFrontOfARemovedInclude", {annotated("Foo")},
         blanks + "#include \"Foo+KLAttributes.m\"" + lineBreaks + "#include \"Foo+KLAttributes.m\"" + blanks,
         blanks + lineBreaks + blanks},
        {"ManyIncludesWithoutFileName", {annotated("Foo")},
         [] {
             // None of these 20000 includes names the generated file, so none counts or is
             // removed. The head is followed directly by "#", which makes the new include the
             // first of them.
             std::string source = "@implementation Foo\n";
             for (int index = 0; index < 20000; ++index) source += "#include    \"Other.m\"\n";
             return source + "@end\n";
         }(),
         [] {
             std::string source = "@implementation Foo\n#include \"Foo+KLAttributes.m\"\n\n";
             for (int index = 0; index < 20000; ++index) source += "#include    \"Other.m\"\n";
             return source + "@end\n";
         }()},
    };
    for (const HostileCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(inject(testCase.models, testCase.source), testCase.expected);
    }
}

TEST(UserSourceCodeConfigurator, NamesCommandsAndPatterns) {
    const auto foo = annotated("Foo");
    const auto extras = annotated("Foo", "Extras");
    // The quotes belong to the file name, because a string marker stands for the literal together
    // with its quotes. The category has no part in the name: Foo and Foo (Extras) share one file.
    EXPECT_EQ(utf8(Configurator::fileNameToInjectForClass(*foo)), "\"Foo+KLAttributes.m\"");
    EXPECT_EQ(utf8(Configurator::fileNameToInjectForClass(*extras)), "\"Foo+KLAttributes.m\"");
    EXPECT_EQ(utf8(Configurator::injectCodeCommandWithMetaMarker(text("%__AGSP__N3%"))), "#include %__AGSP__N3%");
    // Read in order: the head, at least one blank or "{", any run of characters that variable
    // declarations and markers are made of, and a lookahead for "@", "#" or "-" that is not
    // consumed. The outer parentheses form the group that "$1" puts back.
    EXPECT_EQ(utf8(*Configurator::injectPlaceSearchRegexForClass(*foo)),
              "(@implementation[ \\t\\r\\n]+Foo[ \\t\\r\\n{]+[A-Za-z0-9_ ;\\t\\r\\n{}*%]*(?=[@#\\-]))");
    // After the category name come two repeats that each need a character, the first taking ")" or
    // blanks and the second blanks or "{". So "(Extras)\n-" matches, but "(Extras)-" does not.
    EXPECT_EQ(utf8(*Configurator::injectPlaceSearchRegexForClass(*extras)),
              "(@implementation[ \\t\\r\\n]+Foo[ \\t\\r\\n(]+Extras[ \\t\\r\\n)]+[ \\t\\r\\n{]+"
              "[A-Za-z0-9_ ;\\r\\n{}*\\t%]*(?=[@#\\-]))");
    // An empty or "(null)" category is no category.
    EXPECT_EQ(Configurator::injectPlaceSearchRegexForClass(*annotated("Foo", "(null)")),
              Configurator::injectPlaceSearchRegexForClass(*foo));

    // Letters from any script are allowed, also those outside the basic plane that take two UTF-16
    // units. A name may start with a digit, as "1" shows.
    for (const char* usable : {"Foo", "_x9", "F@o", "1", "\u00c9t\u00e9", "\U0001D400b"}) {
        EXPECT_TRUE(Configurator::isNameUsableInPattern(text(usable))) << usable;
    }
    for (const char* unusable :
         {"", "(null)", "Foo.Bar", "Foo Bar", "Foo(", "a*", "a$", "a\\b", "a+b", "\u00e9\u0301"}) {
        EXPECT_FALSE(Configurator::isNameUsableInPattern(text(unusable))) << unusable;
        // An unusable class name gives no pattern at all, and so does an unusable category next to
        // a good class name. Callers have to check the optional before using it.
        EXPECT_FALSE(Configurator::injectPlaceSearchRegexForClass(*annotated(unusable)).has_value()) << unusable;
        if (ExtendedAPI::isNilOrEmpty(text(unusable))) continue;  // no category at all
        EXPECT_FALSE(Configurator::injectPlaceSearchRegexForClass(*annotated("Foo", unusable)).has_value())
            << unusable;
    }
    EXPECT_FALSE(Configurator::isNameUsableInPattern(std::nullopt));
    auto nameless = annotated("x");
    nameless->name.reset();
    EXPECT_FALSE(Configurator::injectPlaceSearchRegexForClass(*nameless).has_value());
}

TEST(UserSourceCodeConfigurator, CommandsAreMarkersOfTheFileName) {
    // The strings are numbered in the order they stand in the text: N0 in the include, N1 inside
    // the comment and N2 for Bar. The comment then gets a marker from a separate series,
    // %__AGCSL__N0%.
    auto record = SourceCodePreprocessor::prepareCodeForInjecting(
        text("#include \"Foo+KLAttributes.m\"\n// \"Foo+KLAttributes.m\"\nNSString *s = @\"Bar+KLAttributes.m\";\n"));
    ASSERT_TRUE(record);
    const auto foo = annotated("Foo");
    const std::vector<Text> commands = Configurator::injectCodeCommandsForClass(*foo, *record);
    // Two commands come back although only N0 follows a real include. The list holds one command
    // for each marker whose data is the file name, wherever that string stood.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(utf8(commands[0]), "#include %__AGSP__N0%");
    EXPECT_EQ(utf8(commands[1]), "#include %__AGSP__N1%");

    // A new command takes the next string marker; its data is the file name.
    const OptionalText command = Configurator::newInjectCodeCommandForClass(*foo, *record);
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(utf8(*command), "#include %__AGSP__N3%");
    EXPECT_EQ(utf8(*record->metaMarkers->dataForMetaMarker(text("%__AGSP__N3%"))), "\"Foo+KLAttributes.m\"");
    // The new command was not put into the text and still counts, which shows that the list is
    // read from the marker table and not from the source.
    EXPECT_EQ(Configurator::injectCodeCommandsForClass(*foo, *record).size(), 3u);

    // The include is removed; the one inside the comment is not code.
    Configurator::removeInjectCodeCommandsForClass(commands, *record);
    // The "@" of the Objective-C string stays outside its marker, and the line feeds after the
    // include and after the comment are kept.
    EXPECT_EQ(utf8(*record->sourceCode), "\n%__AGCSL__N0%\nNSString *s = @%__AGSP__N2%;\n");

    PreprocessedSourceCode withoutTable;
    withoutTable.sourceCode = text("x");
    withoutTable.metaMarkers = nullptr;
    // Without a marker table the list is empty, which otherwise means that an include has to be
    // added. As no new command can be made either, the injection leaves the text alone.
    EXPECT_TRUE(Configurator::injectCodeCommandsForClass(*foo, withoutTable).empty());
    EXPECT_FALSE(Configurator::newInjectCodeCommandForClass(*foo, withoutTable).has_value());
    Configurator::injectGeneratedCodeForClassModel(*foo, withoutTable);
    EXPECT_EQ(utf8(*withoutTable.sourceCode), "x");
}

// ---- The scanners against the patterns they stand for ---------------------

TEST(UserSourceCodeConfigurator, PlacesEqualTheSearchPatternOnRandomTexts) {
    // Names are also cut into parts, such as "Fo" and "o" or "Ext" and "ras", so that a name can
    // come together from several pieces. U+2028 is a line separator that the pattern does not
    // count as a blank.
    RandomText random({u"@implementation", u" ", u"\t", u"\n", u"\r", u"{", u"}", u"(", u")", u"Foo", u"Fo", u"o",
                       u"Extras", u"Ext", u"ras", u";", u"*", u"%", u"@", u"#", u"-", u"+", u"x", u"_", u"int _a;",
                       u"%__AGCSL__N0%", u"@end", u"\u00c9t\u00e9", u"\U0001D400", u"F@o", u"\u2028", u"<"},
                      20240611);
    const std::vector<std::shared_ptr<ClassModel>> models = {
        annotated("Foo"), annotated("Foo", "Extras"), annotated("\u00c9t\u00e9"), annotated("F@o", "o"),
        annotated("\U0001D400", "Foo")};
    for (int round = 0; round < 30000; ++round) {
        const Text subject = random.next(14);
        // Rounds take the five models in turn, so each gets 6000 of the 30000 texts.
        const auto& model = models[static_cast<size_t>(round) % models.size()];
        const std::vector<TextRange> expected =
            icuMatches(*Configurator::injectPlaceSearchRegexForClass(*model), subject);
        ASSERT_EQ(Configurator::injectPlacesForClass(*model, subject), expected)
            << "round " << round << ": " << printable(subject) << " for " << printable(*model->name);
    }
}

// Heads assembled part by part, each part drawn from what the pattern treats
// differently there, so that near misses of every part come up often.
TEST(UserSourceCodeConfigurator, PlacesEqualTheSearchPatternOnRandomHeads) {
    // A fixed seed makes a failing round come up again on the next run with the same library, so
    // the round number in the message is enough to find it.
    std::mt19937 engine(8128);
    auto pick = [&](const std::vector<std::u16string>& choices) {
        return choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(engine)];
    };
    // Draws zero to maxLength units, so a part can also be missing completely.
    // "@implementationFoo" without a blank is one of the near misses this produces. Picking single
    // units is fine here because the sets are plain ASCII.
    auto run = [&](const std::u16string& units, int maxLength) {
        std::u16string result;
        for (int count = std::uniform_int_distribution<int>(0, maxLength)(engine); count > 0; --count) {
            result.push_back(units[std::uniform_int_distribution<size_t>(0, units.size() - 1)(engine)]);
        }
        return result;
    };
    const std::vector<std::shared_ptr<ClassModel>> models = {annotated("Foo"), annotated("Foo", "Extras")};
    // Counts rounds with no place, with one, and with two or more, in that order.
    size_t roundsWithPlaces[3] = {0, 0, 0};
    for (int round = 0; round < 40000; ++round) {
        const bool withCategory = round % 2 == 1;
        std::u16string subject = run(u"x @#-", 2);
        for (int head = std::uniform_int_distribution<int>(1, 3)(engine); head > 0; --head) {
            // Half of the heads keep to the units that can match there.
            const bool clean = std::uniform_int_distribution<int>(0, 1)(engine) == 0;
            // "Foo" is listed twice so that half of the heads carry the right name. "Fo" and
            // "Foox" test a name that is too short or goes on too long.
            subject += u"@implementation" + run(clean ? u" \t\n" : u" \t\n(", 2) +
                       pick({u"Foo", u"Foo", u"Fo", u"Foox"});
            if (withCategory) {
                subject += run(clean ? u" \n(" : u" \t\r\n({)", 3) + pick({u"Extras", u"Extras", u"Ext", u""}) +
                           run(clean ? u" \n){" : u" \n){(", 3);
            } else {
                subject += run(clean ? u" \t\r\n{" : u" \t\r\n({)", 3) + pick({u"", u"", u"Extras", u"Ext"});
            }
            // Four of the nine endings let a place end there: "@", "#", "-" and "@end". With an
            // empty ending the "@" of the next head can take that role, which is how two places
            // come to stand side by side.
            subject += run(clean ? u"a {};*%_9\r" : u"a {};*%_9\r)(", 3) +
                       pick({u"@", u"#", u"-", u"+", u"", u"", u"(", u"<", u"@end"});
        }
        const Text text(subject.data(), static_cast<int32_t>(subject.size()));
        const auto& model = models[withCategory ? 1 : 0];
        const std::vector<TextRange> expected = icuMatches(*Configurator::injectPlaceSearchRegexForClass(*model), text);
        ASSERT_EQ(Configurator::injectPlacesForClass(*model, text), expected)
            << "round " << round << ": " << printable(text) << " for " << printable(*model->name);
        ++roundsWithPlaces[std::min<size_t>(expected.size(), 2)];
    }
    // Both misses and matches, and matches that end where the next head begins.
    EXPECT_GT(roundsWithPlaces[0], 4000);
    // The lower limits keep the comparison meaningful. If a change to the parts above made nearly
    // all heads fail, both sides would agree on empty lists and the test would pass without
    // checking any match.
    EXPECT_GT(roundsWithPlaces[1], 3000);
    EXPECT_GT(roundsWithPlaces[2], 150);
}

TEST(UserSourceCodeConfigurator, RemovalEqualsThePatternRunUntilNothingChanges) {
    // N12 begins like N1 and must survive the removal of N1. The loose parts "%", "1%" and
    // "__AGSP__N1%" can join into a marker, also after an include between them has gone.
    RandomText random({u"#include", u" ", u"\n", u"\t", u"\r", u"%__AGSP__N1%", u"%__AGSP__N2%", u"%__AGSP__N3%",
                       u"%__AGSP__N12%", u"#", u"x", u"%", u"1%", u"__AGSP__N1%", u"#include "},
                      4242);
    const std::vector<Text> commands = {text("#include %__AGSP__N1%"), text("#include %__AGSP__N2%")};
    int cascades = 0;
    for (int round = 0; round < 20000; ++round) {
        const Text subject = random.next(12);
        Text expected(subject);
        int passes = 0;
        // Runs all commands until a whole pass changes nothing. In "#include #include %__AGSP__N1%
        // %__AGSP__N1%" the first pass removes the inner include, the second the one this brings
        // together, and the third finds nothing more.
        for (Text before; before != expected; ++passes) {
            before = expected;
            for (const Text& command : commands) ExtendedAPI::replaceRegex(removalPattern(command), Text(), expected);
        }
        // One pass means nothing was removed, and two mean a removal plus the pass that confirms
        // the end. A third is needed only when a removal made a new include that a later pass took
        // out.
        cascades += passes > 2 ? 1 : 0;
        PreprocessedSourceCode record;
        record.sourceCode = subject;
        Configurator::removeInjectCodeCommandsForClass(commands, record);
        ASSERT_EQ(printable(*record.sourceCode), printable(expected))
            << "round " << round << ": " << printable(subject);
    }
    EXPECT_GT(cascades, 0) << "the random texts never made a removal bring an include together";
}

TEST(UserSourceCodeConfigurator, EqualsTheLiteralProcedureOnRandomFiles) {
    // Quotes and comment marks also come unpaired, so that includes and heads land inside strings
    // and comments, or in ones that are never closed.
    RandomText random({u"@implementation", u" Foo", u" (Extras)", u"\n", u"\r\n", u" ", u"\t", u"{", u"}",
                       u" int _a;", u"- (void)m {}", u"+ (void)c {}", u"@end", u"#include \"Foo+KLAttributes.m\"",
                       u"#import \"Foo+KLAttributes.m\"", u"#include ", u"\"Foo+KLAttributes.m\"", u"\"s\"",
                       u"// c\n", u"/* c */", u"/*", u"*/", u"@\"x\"", u"\"", u"'\"'", u" F@o",
                       u"@implementation@implementation", u"#include \"F@o+KLAttributes.m\""},
                      99);
    // The lists cover a plain class, a category, a class that must be skipped, and two classes in
    // one file, where the second works on the text the first has left.
    const std::vector<Classes> modelLists = {{annotated("Foo")},
                                             {annotated("Foo", "Extras")},
                                             {annotated("Foo", std::nullopt, false)},
                                             {annotated("F@o"), annotated("Foo")}};
    int compared = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::string source = utf8(random.next(16));
        const Classes& models = modelLists[static_cast<size_t>(round) % modelLists.size()];
        int mostPlaces = 0;
        const std::optional<std::string> expected = literalInject(models, source, mostPlaces);
        // With two places of a class the literal procedure leaves the second
        // marker unexpanded.
        if (mostPlaces > 1) continue;
        ++compared;
        // Compares the optionals themselves, so a text for which the reference gives nothing must
        // give nothing here as well.
        ASSERT_EQ(inject(models, source), expected) << "round " << round << ": " << source;
    }
    // At least three quarters of the 20000 rounds have to be compared, so skipping files with
    // several places cannot quietly empty the test.
    EXPECT_GT(compared, 15000);
}

TEST(UserSourceCodeConfigurator, UntouchedFilesComeBackExactly) {
    RandomText random({u"@implementation Foo", u"@implementation Bar", u"\n", u"\r\n", u"\r", u" ", u"\t", u"{", u"}",
                       u"- (void)m {}", u"@end", u"\"a\\\"b\"", u"\"", u"'\"'", u"// c", u"/*", u"*/", u"%", u"__A",
                       u"G", u"_", u"N0", u"#include \"Foo+KLAttributes.m\"", u"\u00e9", u"\U0001F600", u"\\"},
                      5150);
    // No piece contains "Zed", and Foo has no generated code. The text must therefore survive
    // being turned into markers and back without a change, even with includes for Foo in it.
    const Classes models = {annotated("Zed"), annotated("Foo", std::nullopt, false)};
    for (int round = 0; round < 20000; ++round) {
        const Text source = random.next(16);
        const OptionalText result = Configurator::injectGeneratedCodeIntoSourceCode(models, source);
        // A random text can be empty, and for that the result is absent by rule, so there is
        // nothing to compare.
        if (ExtendedAPI::isNilOrEmpty(source)) continue;
        ASSERT_TRUE(result.has_value());
        ASSERT_EQ(printable(*result), printable(source)) << "round " << round;
    }
}

// ---- Files ------------------------------------------------------------------

TEST(UserSourceCodeConfigurator, WritesBackOnlyWhenTheTextChanged) {
    TemporaryFolder folder;
    folder.write("Foo.m", k_plainFooIncluded);
    // A time one year back makes any write visible. With a fresh file, a rewrite could fall into
    // the same clock tick and go unnoticed.
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    std::filesystem::last_write_time(folder / "Foo.m", past);

    const OptionalText unchanged =
        Configurator::injectGeneratedCodeForModel({annotated("Foo")}, text(folder.pathOf("Foo.m")));
    ASSERT_TRUE(unchanged.has_value());
    EXPECT_EQ(utf8(*unchanged), k_plainFooIncluded);
    // The same text would also be read back after a needless rewrite, so only the time shows that
    // the file was not written.
    EXPECT_EQ(std::filesystem::last_write_time(folder / "Foo.m"), past);

    folder.write("Foo.m", k_plainFoo);
    // Writing the new text has set the time to now, so it has to be moved back again before the
    // next check.
    std::filesystem::last_write_time(folder / "Foo.m", past);
    const OptionalText changed =
        Configurator::injectGeneratedCodeForModel({annotated("Foo")}, text(folder.pathOf("Foo.m")));
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(utf8(*changed), k_plainFooIncluded);
    EXPECT_EQ(folder.read("Foo.m"), k_plainFooIncluded);
    EXPECT_NE(std::filesystem::last_write_time(folder / "Foo.m"), past);
}

// Absent stands for a missing file, an empty one and a path that is a folder. None of these calls
// may create the missing file or write an include into the empty one.
TEST(UserSourceCodeConfigurator, MissingOrEmptyFileGivesAbsentAndStaysAsItWas) {
    TemporaryFolder folder;
    EXPECT_FALSE(Configurator::injectGeneratedCodeForModel({annotated("Foo")}, text(folder.pathOf("Gone.m"))));
    EXPECT_FALSE(folder.exists("Gone.m"));
    folder.write("Empty.m", "");
    EXPECT_FALSE(Configurator::injectGeneratedCodeForModel({annotated("Foo")}, text(folder.pathOf("Empty.m"))));
    EXPECT_EQ(folder.read("Empty.m"), "");
    EXPECT_FALSE(Configurator::injectGeneratedCodeForModel({annotated("Foo")}, text(folder.path())));

    EXPECT_FALSE(Configurator::textFromSourceFile(text(folder.pathOf("Empty.m"))).has_value());
    EXPECT_FALSE(Configurator::textFromSourceFile(text(folder.pathOf("Gone.m"))).has_value());
    folder.write("Foo.m", k_plainFoo);
    EXPECT_EQ(utf8(*Configurator::textFromSourceFile(text(folder.pathOf("Foo.m")))), k_plainFoo);
}

// The text has to be written through the link. Writing a new file and moving it over "Foo.m" would
// turn the link into a regular file and leave shared/Foo.m with the old text.
TEST(UserSourceCodeConfigurator, EditsTheFileBehindASymbolicLink) {
    TemporaryFolder folder;
    folder.write("shared/Foo.m", k_plainFoo);
    folder.makeLink("shared/Foo.m", "Foo.m");
    const OptionalText result =
        Configurator::injectGeneratedCodeForModel({annotated("Foo")}, text(folder.pathOf("Foo.m")));
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Foo.m"));
    EXPECT_EQ(folder.read("shared/Foo.m"), k_plainFooIncluded);
}
