#include <gtest/gtest.h>

#include "Logic/CodeGenerators/ClassAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/FieldsAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/MethodsAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/PropertiesAttributesCodeGenerator.h"
#include "support/GoldenFile.h"
#include "support/ModelBuilders.h"

using namespace TestModels;

namespace {

std::string classText(const ClassModel& model) {
    return utf8(ClassAttributesCodeGenerator::shared().generateCodeForClassModel(model));
}

}  // namespace

TEST(ClassAttributesCodeGenerator, WorkedExampleFile) {
    EXPECT_TRUE(GoldenFile::matches("worked-example/expected/Foo+KLAttributes.m", classText(*workedExampleFoo())));
}

TEST(ClassAttributesCodeGenerator, ClassWithoutAnyAttributeGivesNothing) {
    auto foo = classModel("Foo");
    foo->filesToImport = {text("\"Foo.h\"")};
    addField(*foo, "_a");
    addProperty(*foo, "b");
    addMethod(*foo, "c", 0);
    EXPECT_EQ(classText(*foo), "");
}

TEST(ClassAttributesCodeGenerator, SectionsInTheirOrderEachFollowedByOneBlankLine) {
    // Built in the reverse order to show that the order is the generator's.
    auto foo = classModel("Foo", {attribute("C")});
    addMethod(*foo, "m", 0, {attribute("M")});
    addProperty(*foo, "p", {attribute("P")});
    addField(*foo, "_f", {attribute("F")});

    Text classSection = ClassAttributesCodeGenerator::shared().generateCodeForModel(*foo);
    ClassAttributesCodeGenerator::shared().decorateSectionIn(classSection);
    const std::string expected =
        " \n@interface Foo(KLAttribute)\n \n@end\n \n@implementation Foo(KLAttribute)\n \n" +
        utf8(FieldsAttributesCodeGenerator::shared().generateCodeForModelsList(foo->fieldsList, text("Foo"))) + "\n" +
        utf8(PropertiesAttributesCodeGenerator::shared().generateCodeForModelsList(foo->propertiesList, text("Foo"))) + "\n" +
        utf8(MethodsAttributesCodeGenerator::shared().generateCodeForModelsList(foo->methodsList, text("Foo"))) + "\n" +
        utf8(classSection) + "\n@end\n";
    EXPECT_EQ(classText(*foo), expected);
}

TEST(ClassAttributesCodeGenerator, OnlyTheSectionsThatHaveAttributes) {
    auto ivarsOnly = classModel("IvarsOnly");
    addField(*ivarsOnly, "_f", {attribute("F")});
    addProperty(*ivarsOnly, "p");
    const std::string ivarsText = classText(*ivarsOnly);
    EXPECT_NE(ivarsText.find("(Ivars section)"), std::string::npos);
    EXPECT_EQ(ivarsText.find("(Properties section)"), std::string::npos);
    EXPECT_EQ(ivarsText.find("(Methods section)"), std::string::npos);
    EXPECT_EQ(ivarsText.find("(Class section)"), std::string::npos);

    auto classOnly = classModel("ClassOnly", {attribute("C")});
    EXPECT_EQ(classText(*classOnly),
              " \n@interface ClassOnly(KLAttribute)\n \n@end\n \n@implementation ClassOnly(KLAttribute)\n \n"
              "#pragma mark - Fill Attributes generated code (Class section)\n\n" +
                  utf8(ClassAttributesCodeGenerator::shared().generateCodeForModel(*classOnly)) +
                  "\n#pragma mark - \n\n@end\n");
}

TEST(ClassAttributesCodeGenerator, FileFrameWritesEveryImportAsRecorded) {
    auto foo = classModel("Foo");
    foo->filesToImport = {text("<KELP/KELPCore.h>"), text("\"Foo.h\""), text("<KELP/KELPCore.h>")};
    Text sections(u"SECTIONS\n");
    ClassAttributesCodeGenerator::shared().decorateCategoryDefinitionFor(*foo, sections);
    EXPECT_EQ(utf8(sections),
              "#import <KELP/KELPCore.h>\n#import \"Foo.h\"\n#import <KELP/KELPCore.h>\n"
              " \n@interface Foo(KLAttribute)\n \n@end\n \n@implementation Foo(KLAttribute)\n \nSECTIONS\n@end\n");

    auto nameless = std::make_shared<ClassModel>();
    Text empty;
    ClassAttributesCodeGenerator::shared().decorateCategoryDefinitionFor(*nameless, empty);
    EXPECT_EQ(utf8(empty), " \n@interface (null)(KLAttribute)\n \n@end\n \n@implementation (null)(KLAttribute)\n \n@end\n");
}
