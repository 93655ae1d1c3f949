#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "Logic/CodeGenerators/ClassAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/MainAttributesCodeGenerator.h"
#include "support/ModelBuilders.h"
#include "support/TemporaryFolder.h"

using testsupport::TemporaryFolder;

using namespace TestModels;

namespace {

using Classes = std::vector<std::shared_ptr<ClassModel>>;
using Protocols = std::vector<std::shared_ptr<ProtocolModel>>;

std::vector<std::string> propertyNames(const ProtocolModel& model) {
    std::vector<std::string> names;
    for (const auto& property : model.propertiesList) names.push_back(utf8(*property->name));
    return names;
}

std::vector<std::string> methodNames(const ProtocolModel& model) {
    std::vector<std::string> names;
    for (const auto& method : model.methodsList) names.push_back(utf8(*method->name));
    return names;
}

}  // namespace

TEST(MainAttributesCodeGenerator, FileNameIsTheClassNameWithTheSuffix) {
    EXPECT_EQ(utf8(MainAttributesCodeGenerator::attrFileNameForClassModel(*classModel("Foo"))), "Foo+KLAttributes.m");
}

TEST(MainAttributesCodeGenerator, AdoptedProtocolsAreFoldedInTheirOrder) {
    auto person = classModel("Person");
    addProperty(*person, "own", {attribute("Own")});
    addMethod(*person, "ownMethod", 0);
    adopt(*person, {"Storable", "Missing", "Named"});

    auto named = protocolModel("Named");
    addProperty(*named, "name");
    auto storable = protocolModel("Storable", {attribute("Shared", {"a = 1"})});
    addProperty(*storable, "identifier");
    addMethod(*storable, "save", 0);
    // A second protocol model of one name: both are taken, in list order.
    auto storableAgain = protocolModel("Storable", {attribute("Shared", {"b = 2"}), attribute("Other")});
    addProperty(*storableAgain, "version");
    auto unrelated = protocolModel("Unrelated");
    addProperty(*unrelated, "never");

    MainAttributesCodeGenerator::generateFilesForClasses({person}, {named, storable, unrelated, storableAgain},
                                                         TemporaryFolder().text());

    EXPECT_EQ(propertyNames(*person), (std::vector<std::string>{"own", "identifier", "version", "name"}));
    EXPECT_EQ(methodNames(*person), (std::vector<std::string>{"ownMethod", "save"}));
    // Shared, not copied: the members keep their protocol as holder.
    EXPECT_EQ(person->propertiesList[1], storable->propertiesList[0]);
    EXPECT_EQ(person->propertiesList[1]->holder, storable.get());
    // Attributes of one class type fold into one model, the protocol's own.
    const auto& attributes = person->attributeModels->attributeModels();
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_EQ(attributes[0], storable->attributeModels->attributeModels()[0]);
    EXPECT_EQ(attributes[0]->objectCustomizers, (std::vector<Text>{text("a = 1"), text("b = 2")}));
    EXPECT_EQ(utf8(*attributes[1]->classType), "Other");
}

TEST(MainAttributesCodeGenerator, ClassWithAttributesOnlyFromAProtocol) {
    TemporaryFolder folder;
    auto person = classModel("Person");
    adopt(*person, {"Storable"});
    auto storable = protocolModel("Storable", {attribute("Persisted")});
    addProperty(*storable, "identifier", {attribute("Key")});

    MainAttributesCodeGenerator::generateFilesForClasses({person}, {storable}, folder.text());

    EXPECT_TRUE(person->hasGeneratedCode);
    const std::string file = folder.read("Person+KLAttributes.m");
    EXPECT_NE(file.find("+ (NSArray *)KL_attributes_Storable_property_identifier {\n"), std::string::npos);
    EXPECT_NE(file.find("NSMutableDictionary *attributesStorableFactoriesForPropertiesDict"), std::string::npos);
    EXPECT_NE(file.find("#pragma mark - Fill Attributes generated code (Class section)\n\n+ (NSArray *)KL_attributesForClass {\n"
                        "    NSMutableArray *KL_attributes_list__class_Person"),
              std::string::npos);
    EXPECT_NE(file.find("    Persisted *attr1 = [[Persisted alloc] init];\n"), std::string::npos);
    EXPECT_EQ(file.rfind("@interface Person(KLAttribute)\n"), file.find("@interface Person(KLAttribute)\n"));
}

TEST(MainAttributesCodeGenerator, ProtocolAdoptedTwiceGetsNumberedNames) {
    TemporaryFolder folder;
    auto foo = classModel("Foo");
    adopt(*foo, {"P", "P"});
    auto protocol = protocolModel("P");
    addProperty(*protocol, "x", {attribute("A")});
    addProperty(*protocol, "x_2", {attribute("B")});

    MainAttributesCodeGenerator::generateFilesForClasses({foo}, {protocol}, folder.text());

    const std::string file = folder.read("Foo+KLAttributes.m");
    for (const char* name : {"x", "x_2", "x_3", "x_2_2"}) {
        SCOPED_TRACE(name);
        const std::string creator = std::string("KL_attributes_P_property_") + name;
        EXPECT_NE(file.find("+ (NSArray *)" + creator + " {\n"), std::string::npos);
        EXPECT_NE(file.find("@\"KLAL_P_property_" + std::string(name) + "\""), std::string::npos);
        EXPECT_NE(file.find("@selector(" + creator + ")]"), std::string::npos);
    }
    EXPECT_NE(file.find("@selector(KL_attributes_P_property_x_3)] forKey:@\"x\"];\n"), std::string::npos);
    EXPECT_NE(file.find("@selector(KL_attributes_P_property_x_2_2)] forKey:@\"x_2\"];\n"), std::string::npos);
}

TEST(MainAttributesCodeGenerator, MarksAndWritesOnlyClassesThatYieldText) {
    TemporaryFolder folder;
    auto annotated = classModel("Annotated");
    addMethod(*annotated, "run", 0, {attribute("A")});
    auto plain = classModel("Plain");
    addProperty(*plain, "p");
    adopt(*plain, {"Empty"});
    auto empty = protocolModel("Empty");
    addProperty(*empty, "q");

    MainAttributesCodeGenerator::generateFilesForClasses({annotated, plain}, {empty}, folder.text());

    EXPECT_TRUE(annotated->hasGeneratedCode);
    EXPECT_FALSE(plain->hasGeneratedCode);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"Annotated+KLAttributes.m"}));
    EXPECT_EQ(folder.read("Annotated+KLAttributes.m"),
              utf8(ClassAttributesCodeGenerator::shared().generateCodeForClassModel(*annotated)));
}

TEST(MainAttributesCodeGenerator, ClassWithoutUsableNameGetsNoFile) {
    TemporaryFolder outer;
    std::filesystem::create_directory(outer / "dst");
    const Text destination = TextConversion::fromFileSystemBytes((outer / "dst").string());

    std::vector<OptionalText> names = {std::nullopt, text(""), text("(null)"), text("."), text(".."),
                                       text("../Escaped"), text("a/b"), Text(u"a\0b", 3)};
    Classes classes;
    for (const OptionalText& name : names) {
        auto model = std::make_shared<ClassModel>();
        model->name = name;
        model->attributeModels = container({attribute("A")});
        classes.push_back(model);
    }
    MainAttributesCodeGenerator::generateFilesForClasses(classes, {}, destination);

    for (const auto& model : classes) EXPECT_FALSE(model->hasGeneratedCode);
    EXPECT_TRUE(std::filesystem::is_empty(outer / "dst"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outer.path()), std::filesystem::directory_iterator()), 1);
}

TEST(MainAttributesCodeGenerator, WritesOnlyWhenTheTextChanged) {
    TemporaryFolder folder;
    auto build = [](const std::string& customizer) {
        auto foo = classModel("Foo");
        addProperty(*foo, "level", {attribute("Range", {customizer})});
        auto bar = classModel("Bar", {attribute("Tag")});
        return Classes{foo, bar};
    };
    MainAttributesCodeGenerator::generateFilesForClasses(build("minimum = 0"), {}, folder.text());

    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    std::filesystem::last_write_time(folder / "Foo+KLAttributes.m", past);
    std::filesystem::last_write_time(folder / "Bar+KLAttributes.m", past);

    // A second run on equal models touches nothing, yet marks both classes.
    Classes again = build("minimum = 0");
    MainAttributesCodeGenerator::generateFilesForClasses(again, {}, folder.text());
    EXPECT_TRUE(again[0]->hasGeneratedCode);
    EXPECT_TRUE(again[1]->hasGeneratedCode);
    EXPECT_EQ(std::filesystem::last_write_time(folder / "Foo+KLAttributes.m"), past);
    EXPECT_EQ(std::filesystem::last_write_time(folder / "Bar+KLAttributes.m"), past);

    // One changed attribute rewrites that class's file alone.
    Classes changed = build("minimum = 1");
    MainAttributesCodeGenerator::generateFilesForClasses(changed, {}, folder.text());
    EXPECT_NE(std::filesystem::last_write_time(folder / "Foo+KLAttributes.m"), past);
    EXPECT_EQ(std::filesystem::last_write_time(folder / "Bar+KLAttributes.m"), past);
    EXPECT_EQ(folder.read("Foo+KLAttributes.m"),
              utf8(ClassAttributesCodeGenerator::shared().generateCodeForClassModel(*changed[0])));
}

TEST(MainAttributesCodeGenerator, FailedWriteStillMarksTheClass) {
    TemporaryFolder folder;
    auto foo = classModel("Foo", {attribute("A")});
    MainAttributesCodeGenerator::generateFilesForClasses({foo}, {},
                                                         TextConversion::fromFileSystemBytes((folder / "missing").string()));
    EXPECT_TRUE(foo->hasGeneratedCode);
    EXPECT_FALSE(folder.exists("missing"));
}
