// The Objective-C harness and the stand-in run time, tried on small projects
// written by hand the way generated code uses them: what runs must report
// what the Objective-C code saw, and what fails to compile, link or run must
// come back as a failure with the tool's own words.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/ObjcHarness.h"
#include "support/TemporaryFolder.h"

namespace {

using testsupport::buildAndRunObjc;
using testsupport::checkObjcSyntax;
using testsupport::ObjcCompileResult;
using testsupport::ObjcRunResult;
using testsupport::objcUnavailableReason;
using testsupport::standInFrameworkIncludeFolder;
using testsupport::standInRuntimeSource;

// This has to be a macro: GTEST_SKIP returns from the function it stands in, so inside a helper it
// would leave the helper and the test would go on. The do-while makes the expansion one statement
// that takes a semicolon, and the reason stays local to the if.
#define SKIP_WITHOUT_OBJC()                                                                  \
    do {                                                                                     \
        if (const std::string reason = objcUnavailableReason(); !reason.empty()) {           \
            GTEST_SKIP() << reason;                                                          \
        }                                                                                    \
    } while (false)

// Attribute classes as a user's project declares them, with the instance
// variables and @synthesize that the gcc run time needs spelled out.
constexpr const char* attributesHeader = R"objc(#import <Foundation/Foundation.h>

@interface DemoRangeAttribute : NSObject {
    NSInteger _minimum;
    NSInteger _maximum;
}
@property (nonatomic, assign) NSInteger minimum;
@property (nonatomic, assign) NSInteger maximum;
@end

@interface DemoLabelAttribute : NSObject {
    NSString *_text;
}
@property (nonatomic, copy) NSString *text;
@end
)objc";

// The description methods give the text that the main program prints, so a change here must be
// matched in the expected output: a range of 1 and 5 reads "Range(1..5)", a label with the text
// Size reads "Label(Size)". The casts to long make the values fit %ld whatever width NSInteger
// has.
constexpr const char* attributesImplementation = R"objc(#import "DemoAttributes.h"

@implementation DemoRangeAttribute
@synthesize minimum = _minimum;
@synthesize maximum = _maximum;
- (NSString *)description {
    return [NSString stringWithFormat:@"Range(%ld..%ld)", (long)_minimum, (long)_maximum];
}
@end

@implementation DemoLabelAttribute
@synthesize text = _text;
- (NSString *)description {
    return [NSString stringWithFormat:@"Label(%@)", _text];
}
@end
)objc";

// Widget is the upper of two classes that both carry attributes, which gives the factory call
// through super something to find.
constexpr const char* widgetHeader = R"objc(#import <Foundation/Foundation.h>

@interface Widget : NSObject {
    NSString *_label;
}
@property (nonatomic, copy) NSString *label;
@end
)objc";

constexpr const char* widgetImplementation = R"objc(#import "Widget.h"

@implementation Widget
@synthesize label = _label;
@end
)objc";

// Gadget derives from Widget so that its category's call to super reaches Widget's factory before
// the root. The header imports Widget.h, so a file that needs both classes can import this one
// alone.
constexpr const char* gadgetHeader = R"objc(#import "Widget.h"

@interface Gadget : Widget {
    NSInteger _size;
}
@property (nonatomic, assign) NSInteger size;
@end
)objc";

constexpr const char* gadgetImplementation = R"objc(#import "Gadget.h"

@implementation Gadget
@synthesize size = _size;
@end
)objc";

// Categories in the shape of generated ones: list creators that keep their
// list in the attribute cache, and a factory method that starts from what
// super answers.
constexpr const char* widgetCategory = R"objc(#import <Foundation/Foundation.h>
#import <KELP/KELPCore.h>
#import "Widget.h"
#import "DemoAttributes.h"

@interface Widget(KLAttribute)
@end

@implementation Widget(KLAttribute)

+ (NSArray *)KL_attributes_Widget_property_label {
    NSMutableArray *list = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_Widget_property_label"];
    if (list != nil) {
        return list;
    }
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:1];
    DemoLabelAttribute *attr1 = [[DemoLabelAttribute alloc] init];
    attr1.text = @"Name";
    [attributesArray addObject:attr1];
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_Widget_property_label"];
    return attributesArray;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    NSMutableDictionary *cached = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLWidgetFactoriesForProperties"];
    if (cached != nil) {
        return cached;
    }
    NSMutableDictionary *dictionaryHolder = [super KL_attributesFactoriesForProperties];
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLWidgetFactoriesForProperties"];
    }
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_Widget_property_label)] forKey:@"label"];
    return dictionaryHolder;
}

@end
)objc";

// The size property carries two attributes of different classes, so the test can see that a list
// keeps its order: the range is added first and the label second. Each list is stored under its
// own cache key, and a later call returns that stored list instead of building another.
constexpr const char* gadgetCategory = R"objc(#import <Foundation/Foundation.h>
#import <KELP/KELPCore.h>
#import "Gadget.h"
#import "DemoAttributes.h"

@interface Gadget(KLAttribute)
@end

@implementation Gadget(KLAttribute)

+ (NSArray *)KL_attributes_Gadget_property_size {
    NSMutableArray *list = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_Gadget_property_size"];
    if (list != nil) {
        return list;
    }
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:2];
    DemoRangeAttribute *attr1 = [[DemoRangeAttribute alloc] init];
    attr1.minimum = 1;
    attr1.maximum = 5;
    [attributesArray addObject:attr1];
    DemoLabelAttribute *attr2 = [[DemoLabelAttribute alloc] init];
    attr2.text = @"Size";
    [attributesArray addObject:attr2];
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"KLAL_Gadget_property_size"];
    return attributesArray;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    NSMutableDictionary *cached = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLGadgetFactoriesForProperties"];
    if (cached != nil) {
        return cached;
    }
    NSMutableDictionary *dictionaryHolder = [super KL_attributesFactoriesForProperties];
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KLGadgetFactoriesForProperties"];
    }
    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_Gadget_property_size)] forKey:@"size"];
    return dictionaryHolder;
}

@end
)objc";

// The categories are compiled through a collector, as an app compiles them.
constexpr const char* collector = R"objc(#import <KELP/NSObject+KLAttributesInternal.h>

#import "Widget+KLAttributes.m"
#import "Gadget+KLAttributes.m"
)objc";

constexpr const char* projectMain = R"objc(#import "KLStandInRuntime.h"
#import "Gadget.h"

static const char *nilOrDictionary(id value) {
    return value == nil ? "nil" : "dictionary";
}

int main(void) {
    @autoreleasepool {
        printf("root factories: %s %s %s\n", nilOrDictionary([NSObject KL_attributesFactoriesForIvars]),
               nilOrDictionary([NSObject KL_attributesFactoriesForProperties]),
               nilOrDictionary([NSObject KL_attributesFactoriesForMethods]));
        printf("Gadget's ivar and method factories: %s %s\n", nilOrDictionary([Gadget KL_attributesFactoriesForIvars]),
               nilOrDictionary([Gadget KL_attributesFactoriesForMethods]));

        /* Gadget's factory reaches Widget's through super, which reaches the root. */
        NSDictionary *factories = [Gadget KL_attributesFactoriesForProperties];
        NSArray *names = [[factories allKeys] sortedArrayUsingSelector:@selector(compare:)];
        for (NSString *name in names) {
            id entry = [factories objectForKey:name];
            printf("%s on %s:", [name UTF8String], [NSStringFromClass([entry target]) UTF8String]);
            for (id attribute in KLStandInAttributesFromFactoryEntry(entry)) {
                printf(" %s", [[attribute description] UTF8String]);
            }
            printf("\n");
        }

        id sizeEntry = [factories objectForKey:@"size"];
        NSArray *first = KLStandInAttributesFromFactoryEntry(sizeEntry);
        NSArray *again = KLStandInAttributesFromFactoryEntry(sizeEntry);
        id cached = [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_Gadget_property_size"];
        printf("size list made once and cached: %s\n", first == again && again == cached ? "yes" : "no");

        printf("no list from a text or a method returning a class: %s %s\n",
               KLStandInAttributesFromFactoryEntry(@"size") == nil ? "nil" : "list",
               KLStandInAttributesFromFactoryEntry([Gadget KL_invocationForSelector:@selector(class)]) == nil ? "nil" : "list");
    }
    return 0;
}
)objc";

// The project above, written into a fresh folder.
class StandInProject {
public:
    // The file names are tied to the #import lines inside the texts: the collector imports
    // "Widget+KLAttributes.m" and "Gadget+KLAttributes.m", so renaming one here without changing
    // the text breaks the build. The order of writing is free, since nothing is compiled until a
    // test asks for it.
    StandInProject() {
        folder.writeFile("DemoAttributes.h", attributesHeader);
        folder.writeFile("DemoAttributes.m", attributesImplementation);
        folder.writeFile("Widget.h", widgetHeader);
        folder.writeFile("Widget.m", widgetImplementation);
        folder.writeFile("Gadget.h", gadgetHeader);
        folder.writeFile("Gadget.m", gadgetImplementation);
        folder.writeFile("Widget+KLAttributes.m", widgetCategory);
        folder.writeFile("Gadget+KLAttributes.m", gadgetCategory);
        folder.writeFile("KELPGeneratedAttribute.m", collector);
    }

    // What a build compiles besides a main: not the categories, which the
    // collector imports.
    std::vector<std::string> sources() const {
        // Listing the categories as well would build each of them a second time. No file here
        // defines main, so a test has to add exactly one before it links the program.
        return {folder.pathOf("DemoAttributes.m"), folder.pathOf("Widget.m"), folder.pathOf("Gadget.m"),
                folder.pathOf("KELPGeneratedAttribute.m"), standInRuntimeSource()};
    }

    // The project's own headers come from the first folder. It writes no KELP headers, so imports
    // such as <KELP/KELPCore.h> depend on the second.
    std::vector<std::string> includeFolders() const { return {folder.path(), standInFrameworkIncludeFolder()}; }

    // Public because the tests write their own main.m beside the project's files. The paths from
    // sources() and includeFolders() point into this folder, so a test keeps the project in scope
    // until the program has run.
    testsupport::TemporaryFolder folder;
};

// scripts/test.sh installs the toolchain, so under CI a missing one is a
// fault of the set-up: without this test every Objective-C test would skip
// and the run would still be green.
TEST(ObjcHarness, IsAvailableUnderCi) {
    // The result is null when the variable is not set, so the test for nullptr below must come
    // before the std::string is made from it.
    const char* ci = std::getenv("CI");
    const std::string reason = objcUnavailableReason();
    // The exact text "true" counts as CI; with "1" or no value the test behaves as on a
    // developer's machine. There a missing toolchain skips with its reason, and a present one
    // passes without further checks.
    if (ci == nullptr || std::string(ci) != "true") {
        if (!reason.empty()) GTEST_SKIP() << reason;
        return;
    }
    // Comparing with an empty string, rather than testing empty(), makes a failure print the
    // reason why the toolchain cannot be used.
    EXPECT_EQ(reason, "");
}

TEST(ObjcHarness, RunsCategoriesOnTheStandInRuntimeAndReportsWhatTheProgramSaw) {
    SKIP_WITHOUT_OBJC();
    const StandInProject project;
    std::vector<std::string> files = project.sources();
    files.push_back(project.folder.writeFile("main.m", projectMain));
    const ObjcRunResult result =
        buildAndRunObjc({.files = files, .includeFolders = project.includeFolders(), .extraFlags = {"-Werror"}});
    // An ASSERT, because after a failed build there is no run whose exit status or output would
    // mean anything.
    ASSERT_TRUE(result.build.succeeded) << result.build.commandLine << "\n" << result.build.output;
    EXPECT_EQ(result.build.output, "");
    EXPECT_EQ(result.run.exitStatus, 0) << result.run.standardError;
    // The label entry names Gadget although Widget's category creates it: in a class method
    // reached through super, self is still the class that was first asked, and that is what the
    // invocation takes as its target. Label comes before size because the program sorts the keys.
    EXPECT_EQ(result.run.standardOutput,
              "root factories: nil nil nil\n"
              "Gadget's ivar and method factories: nil nil\n"
              "label on Gadget: Label(Name)\n"
              "size on Gadget: Range(1..5) Label(Size)\n"
              "size list made once and cached: yes\n"
              "no list from a text or a method returning a class: nil nil\n");
}

TEST(ObjcHarness, ReportsARunThatEndsInAnExceptionWithItsStandardError) {
    SKIP_WITHOUT_OBJC();
    const StandInProject project;
    std::vector<std::string> files = project.sources();
    // The fflush matters: output that does not go to a terminal is normally held in a buffer, and
    // a program ended by an uncaught exception may die without writing it out. The "before" line
    // could then be missing from the captured output.
    files.push_back(project.folder.writeFile("main.m", R"objc(#import "KLStandInRuntime.h"
#import "Widget.h"

int main(void) {
    @autoreleasepool {
        printf("before\n");
        fflush(stdout);
        [Widget KL_invocationForSelector:@selector(KL_attributes_Widget_property_missing)];
        printf("after\n");
    }
    return 0;
}
)objc"));
    const ObjcRunResult result = buildAndRunObjc({.files = files, .includeFolders = project.includeFolders()});
    ASSERT_TRUE(result.build.succeeded) << result.build.output;
    // Started and not timed out are checked apart from the exit status, so that a program that
    // could not be launched or that hung is not taken for one that ended in an exception.
    EXPECT_TRUE(result.run.started);
    EXPECT_FALSE(result.run.timedOut);
    EXPECT_NE(result.run.exitStatus, 0);
    // The missing "after" shows that the exception came from the request for the invocation
    // itself, before anything tried to call the method.
    EXPECT_EQ(result.run.standardOutput, "before\n");
    // The message is searched for as a part, since the run time may put its own words around it.
    EXPECT_NE(result.run.standardError.find("Widget has no class method +KL_attributes_Widget_property_missing"),
              std::string::npos)
        << result.run.standardError;
}

TEST(ObjcHarness, ReportsALinkFailureAndRunsNothing) {
    SKIP_WITHOUT_OBJC();
    const testsupport::TemporaryFolder folder;
    // The function is declared but defined nowhere, so the file compiles and the failure comes
    // from the linker.
    const std::string source = folder.writeFile("main.m", R"objc(#import <Foundation/Foundation.h>

void KLHarnessNeverDefined(void);

int main(void) {
    KLHarnessNeverDefined();
    return 0;
}
)objc");
    const ObjcRunResult result = buildAndRunObjc({.files = {source}});
    EXPECT_FALSE(result.build.succeeded);
    // The linker's wording varies, but it has to name the symbol it could not find, so the name is
    // all that is looked for.
    EXPECT_NE(result.build.output.find("KLHarnessNeverDefined"), std::string::npos) << result.build.output;
    EXPECT_FALSE(result.run.started);
}

TEST(ObjcHarness, SyntaxCheckPassesOnlyWhatClangAccepts) {
    SKIP_WITHOUT_OBJC();
    const testsupport::TemporaryFolder folder;
    // The header brings in Foundation and one macro. Prefixed.m uses the macro without importing
    // anything, so it compiles when this header is put in front by -include and fails otherwise.
    folder.writeFile("Prefix.h", "#import <Foundation/Foundation.h>\n#define DEMO_KIT_VERSION 3\n");
    // The macro stands on the third line of this text, and the expected diagnostic "Annotated.h:3"
    // depends on that. A line added above it changes the number.
    folder.writeFile("Annotated.h", R"objc(#import <Foundation/Foundation.h>

KL_ATTRIBUTE(DemoLabelAttribute, text = @"Thing")
@interface Annotated : NSObject
@end
)objc");
    const std::string sound = folder.writeFile("Sound.m", R"objc(#import <KELP/KELPCore.h>

@interface Sound : NSObject
@end

@implementation Sound
+ (id)cachedList {
    return [[KLAttributeCacheManager attributeCache] objectForKey:@"KLAL_Sound"];
}
@end
)objc");
    // The expected position 4:12 is counted from this text: the return is on the fourth line, and
    // four spaces plus "return " take eleven columns, so missingValue starts at the twelfth.
    const std::string broken = folder.writeFile("Broken.m", R"objc(#import <Foundation/Foundation.h>

int brokenValue(void) {
    return missingValue;
}
)objc");
    // This file is sound in itself. Any error comes from the header it imports, which shows that
    // diagnostics in included files are reported too.
    const std::string annotated = folder.writeFile("Annotated.m", "#import \"Annotated.h\"\n\n@implementation Annotated\n@end\n");
    const std::string prefixed = folder.writeFile("Prefixed.m", "int demoKitVersion(void) { return DEMO_KIT_VERSION; }\n");
    // The stand-in's cache is typed by the two messages generated code sends;
    // any other draws a warning.
    const std::string otherMessage = folder.writeFile("OtherMessage.m", R"objc(#import <KELP/KELPCore.h>

void clearCache(void) {
    [[KLAttributeCacheManager attributeCache] removeAllObjects];
}
)objc");

    // One run of the syntax check with its expected outcome. A failing case needs a diagnostic
    // that is not empty, because a search for an empty string succeeds in any output and would
    // prove nothing.
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::vector<std::string> extraFlags;
        bool succeeds;
        // Part of the compiler's output when the check fails.
        std::string diagnostic;
    };
    // Several cases differ in one thing alone. Annotated.m fails as it is and passes once -D
    // defines the macro as nothing; Prefixed.m passes with the prefix header and fails without it.
    // Sound.m before Broken.m shows that a good file does not hide a bad one after it. The last
    // case needs -Werror, since an unknown message is a warning and would not fail the check by
    // itself.
    const std::vector<Case> cases = {
        {"sound file, warnings as errors", {sound}, {"-Werror"}, true, ""},
        {"undeclared identifier", {broken}, {}, false, "Broken.m:4:12: error"},
        {"broken file after a sound one", {sound, broken}, {}, false, "Broken.m:4:12: error"},
        {"annotation macro left in", {annotated}, {}, false, "Annotated.h:3"},
        {"annotation macro erased by a definition", {annotated}, {"-DKL_ATTRIBUTE(...)="}, true, ""},
        {"definition from a prefix header", {prefixed}, {"-include", "Prefix.h"}, true, ""},
        {"no prefix header", {prefixed}, {}, false, "DEMO_KIT_VERSION"},
        {"message the cache does not declare", {otherMessage}, {"-Werror"}, false, "'-removeAllObjects' not found"},
    };
    for (const Case& testCase : cases) {
        // The trace adds the case name to a failure, as the checks below are the same lines for
        // every case. They are EXPECTs, so one wrong case does not keep the others from running.
        SCOPED_TRACE(testCase.name);
        const ObjcCompileResult result = checkObjcSyntax(
            {.files = testCase.files, .includeFolders = {folder.path(), standInFrameworkIncludeFolder()},
             .extraFlags = testCase.extraFlags});
        EXPECT_EQ(result.succeeded, testCase.succeeds) << result.commandLine << "\n" << result.output;
        if (testCase.succeeds) {
            // Passing also means silence: a case without -Werror could succeed and still print
            // warnings, and this catches them.
            EXPECT_EQ(result.output, "");
        } else {
            EXPECT_NE(result.output.find(testCase.diagnostic), std::string::npos) << result.output;
        }
    }
}

}  // namespace
