#include <gtest/gtest.h>

#include "Logic/CodeGenerators/AttributesCodeGeneratorBase.h"
#include "Logic/CodeGenerators/ClassAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/FieldsAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/MethodsAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/PropertiesAttributesCodeGenerator.h"
#include "support/GoldenFile.h"
#include "support/ModelBuilders.h"

using namespace TestModels;

namespace {

const std::string kWorkedExampleFile = "worked-example/expected/Foo+KLAttributes.m";

// The section of the worked example's file that opens with the given title.
std::string workedExampleSection(const std::string& title) {
    const std::string file = GoldenFile::read(kWorkedExampleFile);
    const std::string opening = "#pragma mark - Fill Attributes generated code (" + title + " section)\n";
    const size_t start = file.find(opening);
    if (start == std::string::npos) return "<no " + title + " section in the golden file>";
    const std::string closing = "\n#pragma mark - \n";
    const size_t end = file.find(closing, start);
    return file.substr(start, end + closing.size() - start);
}

std::string listCreatorMethod(const std::string& creator, const std::string& list, const std::string& key,
                              const std::string& body, size_t count) {
    return "+ (NSArray *)" + creator + " {\n" +
           "    NSMutableArray *" + list + " = [[KLAttributeCacheManager attributeCache] objectForKey:@\"" + key + "\"];\n" +
           "    if (" + list + " != nil) {\n" +
           "        return " + list + ";\n" +
           "    }\n" +
           "    \n" +
           "    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:" + std::to_string(count) + "];\n" +
           "    \n" + body +
           "    " + list + " = attributesArray;\n" +
           "    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@\"" + key + "\"];\n" +
           "    \n" +
           "    return " + list + ";\n" +
           "}\n";
}

}  // namespace

TEST(SectionGenerators, KindsDifferOnlyInTheirNames) {
    struct Row {
        const AttributesCodeGeneratorBase* kind;
        const char* elementType;
        const char* sectionType;
        const char* factoryName;
    };
    const Row rows[] = {
        {&AttributesCodeGeneratorBase::shared(), "", "", ""},
        {&FieldsAttributesCodeGenerator::shared(), "ivar", "Ivars", "FactoriesForIvars"},
        {&PropertiesAttributesCodeGenerator::shared(), "property", "Properties", "FactoriesForProperties"},
        {&MethodsAttributesCodeGenerator::shared(), "method", "Methods", "FactoriesForMethods"},
        {&ClassAttributesCodeGenerator::shared(), "class", "Class", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.elementType);
        EXPECT_EQ(utf8(row.kind->elementType()), row.elementType);
        EXPECT_EQ(utf8(row.kind->sectionType()), row.sectionType);
        EXPECT_EQ(utf8(row.kind->factoryName()), row.factoryName);
    }
}

TEST(SectionGenerators, NamesOfAnElement) {
    auto foo = classModel("Foo");
    auto unnamedHolder = std::make_shared<ProtocolModel>();
    auto nullNamedHolder = protocolModel("(null)");
    auto level = addProperty(*foo, "level");
    auto run = addMethod(*foo, "runWithValue:", 1);
    auto reset = addMethod(*foo, "reset", 0);
    auto move = addMethod(*foo, "moveFrom:to:", 2);
    auto twoKeywords = addMethod(*foo, "a:b:", 2);
    auto ivar = addField(*foo, "_count");
    auto orphan = named<PropertyModel>("orphan");
    auto nameless = std::make_shared<PropertyModel>();
    nameless->holder = foo.get();
    auto namelessMethod = std::make_shared<MethodModel>();
    namelessMethod->parametersCount = 3;
    auto underUnnamed = addProperty(*unnamedHolder, "x");
    auto underNullNamed = addProperty(*nullNamedHolder, "y");

    struct Row {
        const AttributesCodeGeneratorBase* kind;
        const AnnotatedElementModel* model;
        const char* holder;
        const char* element;
        const char* listVariable;
        const char* listCreator;
        const char* cacheKey;
    };
    const auto& properties = PropertiesAttributesCodeGenerator::shared();
    const auto& methods = MethodsAttributesCodeGenerator::shared();
    const auto& classes = ClassAttributesCodeGenerator::shared();
    const Row rows[] = {
        {&properties, level.get(), "Foo", "level", "KL_attributes_list_Foo_property_level",
         "KL_attributes_Foo_property_level", "KLAL_Foo_property_level"},
        {&methods, run.get(), "Foo", "runWithValue_p1", "KL_attributes_list_Foo_method_runWithValue_p1",
         "KL_attributes_Foo_method_runWithValue_p1", "KLAL_Foo_method_runWithValue_p1"},
        {&methods, reset.get(), "Foo", "reset_p0", "KL_attributes_list_Foo_method_reset_p0",
         "KL_attributes_Foo_method_reset_p0", "KLAL_Foo_method_reset_p0"},
        {&methods, move.get(), "Foo", "moveFrom_p2", "KL_attributes_list_Foo_method_moveFrom_p2",
         "KL_attributes_Foo_method_moveFrom_p2", "KLAL_Foo_method_moveFrom_p2"},
        {&methods, twoKeywords.get(), "Foo", "a_p2", "KL_attributes_list_Foo_method_a_p2", "KL_attributes_Foo_method_a_p2",
         "KLAL_Foo_method_a_p2"},
        {&FieldsAttributesCodeGenerator::shared(), ivar.get(), "Foo", "_count", "KL_attributes_list_Foo_ivar__count",
         "KL_attributes_Foo_ivar__count", "KLAL_Foo_ivar__count"},
        {&classes, foo.get(), "", "Foo", "KL_attributes_list__class_Foo", "KL_attributesForClass", "KLAL__class_Foo"},
        {&properties, orphan.get(), "", "orphan", "KL_attributes_list__property_orphan",
         "KL_attributes__property_orphan", "KLAL__property_orphan"},
        {&properties, nameless.get(), "Foo", "(null)", "KL_attributes_list_Foo_property_(null)",
         "KL_attributes_Foo_property_(null)", "KLAL_Foo_property_(null)"},
        {&methods, namelessMethod.get(), "", "(null)_p3", "KL_attributes_list__method_(null)_p3",
         "KL_attributes__method_(null)_p3", "KLAL__method_(null)_p3"},
        {&properties, underUnnamed.get(), "", "x", "KL_attributes_list__property_x", "KL_attributes__property_x",
         "KLAL__property_x"},
        {&properties, underNullNamed.get(), "", "y", "KL_attributes_list__property_y", "KL_attributes__property_y",
         "KLAL__property_y"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.listCreator);
        const AttributesCodeGeneratorBase& kind = *row.kind;
        const Text element = kind.elementName(*row.model);
        EXPECT_EQ(utf8(kind.modelHolderName(*row.model)), row.holder);
        EXPECT_EQ(utf8(element), row.element);
        EXPECT_EQ(utf8(kind.listHolderName(*row.model)), row.listVariable);
        EXPECT_EQ(utf8(kind.listCreatorName(*row.model)), row.listCreator);
        EXPECT_EQ(utf8(AttributesCodeGeneratorBase::cacheKeyForListVariable(kind.listHolderName(*row.model, element))), row.cacheKey);
    }
}

TEST(SectionGenerators, CacheKeyShortensEveryListPrefix) {
    auto holder = protocolModel("KL_attributes_list");
    auto model = addProperty(*holder, "KL_attributes_listKL_attributes_list");
    const auto& properties = PropertiesAttributesCodeGenerator::shared();
    EXPECT_EQ(utf8(AttributesCodeGeneratorBase::cacheKeyForListVariable(properties.listHolderName(*model))),
              "KLAL_KLAL_property_KLALKLAL");
}

TEST(SectionGenerators, AttributeCreatingBody) {
    const auto& generator = PropertiesAttributesCodeGenerator::shared();
    EXPECT_EQ(utf8(generator.generateAttributesCreatingBodyForModels(AttributeModelsContainer())), "");

    auto nullType = std::make_shared<AttributeModel>();
    nullType->objectCustomizers = {text(" spaced = @\"a;b\" ")};
    const auto attributes = container({attribute("A", {"x = 1", "y = $1"}), nullType, attribute("B")});
    EXPECT_EQ(utf8(generator.generateAttributesCreatingBodyForModels(*attributes)),
              "    A *attr1 = [[A alloc] init];\n"
              "    attr1.x = 1;\n"
              "    attr1.y = $1;\n"
              "    [attributesArray addObject:attr1];\n"
              "\n"
              "    (null) *attr2 = [[(null) alloc] init];\n"
              "    attr2. spaced = @\"a;b\" ;\n"
              "    [attributesArray addObject:attr2];\n"
              "\n"
              "    B *attr3 = [[B alloc] init];\n"
              "    [attributesArray addObject:attr3];\n"
              "\n");
}

TEST(SectionGenerators, ListCreatorMethodOfOneElement) {
    auto foo = classModel("Foo");
    auto first = addProperty(*foo, "first", {attribute("A", {"v = 1"}), attribute("B")});
    auto second = addProperty(*foo, "second", {attribute("C")});
    auto bare = addProperty(*foo, "bare");
    const auto& generator = PropertiesAttributesCodeGenerator::shared();

    EXPECT_EQ(utf8(generator.generateCodeForModel(*first)),
              listCreatorMethod("KL_attributes_Foo_property_first", "KL_attributes_list_Foo_property_first",
                                "KLAL_Foo_property_first",
                                "    A *attr1 = [[A alloc] init];\n    attr1.v = 1;\n    [attributesArray addObject:attr1];\n\n"
                                "    B *attr2 = [[B alloc] init];\n    [attributesArray addObject:attr2];\n\n",
                                2));
    // The counter starts again at 1 in every method.
    EXPECT_EQ(utf8(generator.generateCodeForModel(*second)),
              listCreatorMethod("KL_attributes_Foo_property_second", "KL_attributes_list_Foo_property_second",
                                "KLAL_Foo_property_second",
                                "    C *attr1 = [[C alloc] init];\n    [attributesArray addObject:attr1];\n\n", 1));
    EXPECT_EQ(utf8(generator.generateCodeForModel(*bare)), "");

    Text appended(u"before\n");
    generator.writeMethodBodyTo(appended, *second);
    EXPECT_EQ(utf8(appended), "before\n" + utf8(generator.generateCodeForModel(*second)));
}

TEST(SectionGenerators, WorkedExampleSections) {
    auto foo = workedExampleFoo();
    EXPECT_EQ(utf8(PropertiesAttributesCodeGenerator::shared().generateCodeForModelsList(foo->propertiesList, text("Foo"))),
              workedExampleSection("Properties"));
    EXPECT_EQ(utf8(MethodsAttributesCodeGenerator::shared().generateCodeForModelsList(foo->methodsList, text("Foo"))),
              workedExampleSection("Methods"));

    const auto& classKind = ClassAttributesCodeGenerator::shared();
    Text classSection = classKind.generateCodeForModel(*foo);
    classKind.decorateSectionIn(classSection);
    EXPECT_EQ(utf8(classSection), workedExampleSection("Class"));
}

TEST(SectionGenerators, SectionWithoutAnnotatedElementIsEmpty) {
    auto foo = classModel("Foo");
    addProperty(*foo, "a");
    addProperty(*foo, "b");
    const auto& generator = PropertiesAttributesCodeGenerator::shared();
    EXPECT_EQ(utf8(generator.generateCodeForModelsList(foo->propertiesList, text("Foo"))), "");
    EXPECT_EQ(utf8(generator.generateCodeForModelsList(ElementModelsList{}, text("Foo"))), "");
    EXPECT_EQ(utf8(generator.generateFactoryCodeForModelsList(ElementModelsList{}, text("Foo"))), "");
    // A null entry counts as an element without attributes.
    EXPECT_EQ(utf8(generator.generateCodeForModelsList(ElementModelsList{nullptr}, text("Foo"))), "");
}

// The factory is cached under the name of the class whose file is generated,
// whoever holds the last element (a protocol's member, one without holder),
// and starts from a copy of the superclass's map: a class must neither read
// another class's map nor add its entries to its superclass's.
TEST(SectionGenerators, FactoryBelongsToTheGeneratedClass) {
    auto foo = classModel("Foo");
    auto storable = protocolModel("Storable");
    addProperty(*foo, "level", {attribute("A")});
    addProperty(*foo, "plain");
    foo->propertiesList.push_back(addProperty(*storable, "identifier"));
    const std::string expected =
        "+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {\n"
        "    NSMutableDictionary *attributesFooFactoriesForPropertiesDict = [[KLAttributeCacheManager attributeCache] objectForKey:@\"KLFooFactoriesForProperties\"];\n"
        "    if (attributesFooFactoriesForPropertiesDict != nil) {\n"
        "        return attributesFooFactoriesForPropertiesDict;\n"
        "    }\n"
        "    \n"
        "    NSMutableDictionary *dictionaryHolder = [[super KL_attributesFactoriesForProperties] mutableCopy];\n"
        "    \n"
        "    if (!dictionaryHolder) {\n"
        "        dictionaryHolder = [NSMutableDictionary dictionary];\n"
        "        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@\"KLFooFactoriesForProperties\"];\n"
        "    }\n"
        "    \n"
        "    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(KL_attributes_Foo_property_level)] forKey:@\"level\"];\n"
        "    attributesFooFactoriesForPropertiesDict = dictionaryHolder;  \n"
        "    \n"
        "    return attributesFooFactoriesForPropertiesDict;\n"
        "}\n";
    const auto& properties = PropertiesAttributesCodeGenerator::shared();
    EXPECT_EQ(utf8(properties.generateFactoryCodeForModelsList(AttributesCodeGeneratorBase::elementModels(foo->propertiesList),
                                                               text("Foo"))),
              expected);
    foo->propertiesList.push_back(named<PropertyModel>("loose"));
    EXPECT_EQ(utf8(properties.generateFactoryCodeForModelsList(AttributesCodeGeneratorBase::elementModels(foo->propertiesList),
                                                               text("Foo"))),
              expected);
}

TEST(SectionGenerators, MethodFactoryEntriesKeepTheFullSelector) {
    auto foo = classModel("Foo");
    addMethod(*foo, "runWithValue:", 1, {attribute("A")});
    auto nameless = std::make_shared<MethodModel>();
    nameless->holder = foo.get();
    nameless->attributeModels = container({attribute("B")});
    foo->methodsList.push_back(nameless);
    const std::string section = utf8(MethodsAttributesCodeGenerator::shared().generateCodeForModelsList(foo->methodsList, text("Foo")));
    EXPECT_NE(section.find("@selector(KL_attributes_Foo_method_runWithValue_p1)] forKey:@\"runWithValue:\"];\n"),
              std::string::npos);
    EXPECT_NE(section.find("@selector(KL_attributes_Foo_method_(null)_p0)] forKey:@\"(null)\"];\n"), std::string::npos);
}

TEST(SectionGenerators, SectionShape) {
    // Two annotated elements around an unannotated one: each method is followed
    // by one blank line, the factory by two, and only annotated elements get
    // methods and entries.
    auto foo = classModel("Foo");
    addField(*foo, "_a", {attribute("A")});
    addField(*foo, "_plain");
    addField(*foo, "_b", {attribute("B")});
    const auto& generator = FieldsAttributesCodeGenerator::shared();
    const Text expected =
        Text(u"#pragma mark - Fill Attributes generated code (Ivars section)\n\n")
            .append(generator.generateCodeForModel(*foo->fieldsList[0]))
            .append(u"\n")
            .append(generator.generateCodeForModel(*foo->fieldsList[2]))
            .append(u"\n")
            .append(generator.generateFactoryCodeForModelsList(AttributesCodeGeneratorBase::elementModels(foo->fieldsList), text("Foo")))
            .append(u"\n\n#pragma mark - \n");
    const std::string section = utf8(generator.generateCodeForModelsList(foo->fieldsList, text("Foo")));
    EXPECT_EQ(section, utf8(expected));
    EXPECT_EQ(section.find("_plain"), std::string::npos);
    EXPECT_NE(section.find("forKey:@\"_a\"];\n    [dictionaryHolder setObject:[self KL_invocationForSelector:"
                           "@selector(KL_attributes_Foo_ivar__b)] forKey:@\"_b\"];\n"),
              std::string::npos);
}

TEST(SectionGenerators, RepeatedListCreatorNamesAreNumbered) {
    struct Row {
        const char* description;
        std::vector<std::pair<std::string, bool>> properties;  // name, annotated
        std::vector<std::string> expectedNames;                // of the annotated ones, in order
    };
    const Row rows[] = {
        {"no repeat", {{"a", true}, {"b", true}}, {"a", "b"}},
        {"protocol adopted twice", {{"x", true}, {"x_2", true}, {"x", true}, {"x_2", true}}, {"x", "x_2", "x_3", "x_2_2"}},
        {"three of one name", {{"x", true}, {"x", true}, {"x", true}}, {"x", "x_2", "x_3"}},
        {"renamed one takes a later plain name", {{"x", true}, {"x", true}, {"x_2", true}}, {"x", "x_2", "x_2_2"}},
        {"unannotated elements take no name", {{"x", false}, {"x", true}, {"x", false}, {"x", true}}, {"x", "x_2"}},
    };
    const auto& generator = PropertiesAttributesCodeGenerator::shared();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.description);
        auto foo = classModel("Foo");
        for (const auto& [name, annotated] : row.properties) {
            addProperty(*foo, name, annotated ? Attributes{attribute("A")} : Attributes{});
        }
        std::vector<std::string> annotatedNames;
        for (const auto& element : generator.sectionElements(AttributesCodeGeneratorBase::elementModels(foo->propertiesList))) {
            annotatedNames.push_back(utf8(element.elementName));
            EXPECT_EQ(element.listCreator, generator.listCreatorName(*element.model, element.elementName));
        }
        EXPECT_EQ(annotatedNames, row.expectedNames);
    }
}

TEST(SectionGenerators, RenamedElementChangesItsMethodAndFactoryEntry) {
    auto foo = classModel("Foo");
    addMethod(*foo, "moveFrom:to:", 2, {attribute("A")});
    addMethod(*foo, "moveFrom:by:", 2, {attribute("B")});
    const std::string section = utf8(MethodsAttributesCodeGenerator::shared().generateCodeForModelsList(foo->methodsList, text("Foo")));

    const std::string first = listCreatorMethod("KL_attributes_Foo_method_moveFrom_p2", "KL_attributes_list_Foo_method_moveFrom_p2",
                                                "KLAL_Foo_method_moveFrom_p2",
                                                "    A *attr1 = [[A alloc] init];\n    [attributesArray addObject:attr1];\n\n", 1);
    const std::string second = listCreatorMethod(
        "KL_attributes_Foo_method_moveFrom_p2_2", "KL_attributes_list_Foo_method_moveFrom_p2_2",
        "KLAL_Foo_method_moveFrom_p2_2", "    B *attr1 = [[B alloc] init];\n    [attributesArray addObject:attr1];\n\n", 1);
    EXPECT_NE(section.find(first + "\n" + second + "\n"), std::string::npos) << section;
    EXPECT_NE(section.find("@selector(KL_attributes_Foo_method_moveFrom_p2)] forKey:@\"moveFrom:to:\"];\n"
                           "    [dictionaryHolder setObject:[self KL_invocationForSelector:"
                           "@selector(KL_attributes_Foo_method_moveFrom_p2_2)] forKey:@\"moveFrom:by:\"];\n"),
              std::string::npos)
        << section;

    // The factory on its own numbers the same way.
    const std::string factory = utf8(MethodsAttributesCodeGenerator::shared().generateFactoryCodeForModelsList(
        AttributesCodeGeneratorBase::elementModels(foo->methodsList), text("Foo")));
    EXPECT_NE(section.find(factory), std::string::npos);
}

TEST(SectionGenerators, RenamingCannotHelpAConstantListCreatorName) {
    // The class kind names every list creator alike; a list of two classes
    // must still finish and keep both names.
    auto a = classModel("A", {attribute("X")});
    auto b = classModel("A", {attribute("Y")});
    const ElementModelsList list{a.get(), b.get()};
    const auto elements = ClassAttributesCodeGenerator::shared().sectionElements(list);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(utf8(elements[0].elementName), "A");
    EXPECT_EQ(utf8(elements[1].elementName), "A");
}

namespace {

// A kind of the tests' own: its overrides must reach every shared algorithm.
class ShoutingGenerator final : public AttributesCodeGeneratorBase {
public:
    Text elementType() const override { return Text(u"thing"); }
    Text sectionType() const override { return Text(u"Things"); }
    Text factoryName() const override { return Text(u"FactoriesForThings"); }
    Text elementName(const AnnotatedElementModel& model) const override {
        Text name = AttributesCodeGeneratorBase::elementName(model);
        return name.toUpper();
    }
    Text modelHolderName(const AnnotatedElementModel& /*model*/) const override { return Text(u"Holder"); }
};

}  // namespace

TEST(SectionGenerators, SharedAlgorithmsUseTheKindsOverrides) {
    auto foo = classModel("Foo");
    addProperty(*foo, "level", {attribute("A")});
    addProperty(*foo, "LEVEL", {attribute("B")});
    const ShoutingGenerator generator;
    const std::string section = utf8(generator.generateCodeForModelsList(foo->propertiesList, text("Foo")));
    EXPECT_EQ(section.rfind("#pragma mark - Fill Attributes generated code (Things section)\n\n", 0), 0u);
    EXPECT_NE(section.find("+ (NSArray *)KL_attributes_Holder_thing_LEVEL {\n"), std::string::npos);
    EXPECT_NE(section.find("+ (NSArray *)KL_attributes_Holder_thing_LEVEL_2 {\n"), std::string::npos);
    EXPECT_NE(section.find("objectForKey:@\"KLAL_Holder_thing_LEVEL\"]"), std::string::npos);
    EXPECT_NE(section.find("+ (NSMutableDictionary *)KL_attributesFactoriesForThings {\n"), std::string::npos);
    EXPECT_NE(section.find("attributesFooFactoriesForThingsDict"), std::string::npos);
}

namespace {

// A kind that changes each step of a section through its own operation: the
// section must be built from them, not from a copy of the base's steps.
class StepOverridingGenerator final : public AttributesCodeGeneratorBase {
public:
    Text elementType() const override { return Text(u"thing"); }
    Text generateAttributesCreatingBodyForModels(const AttributeModelsContainer& attributes) const override {
        return Text(u"    // ").append(Text(std::to_string(attributes.attributeModels().size()).c_str())).append(u" attributes\n");
    }
    void writeMethodBodyTo(Text& text, const SectionElement& element) const override {
        text.append(u"<method ").append(element.listCreator).append(u">\n");
        AttributesCodeGeneratorBase::writeMethodBodyTo(text, element);
        text.append(u"</method>\n");
    }
    Text generateFactoryCodeForModelsList(const std::vector<SectionElement>& elements, const Text& className) const override {
        return Text(u"<factory of ").append(className).append(u" with ").append(
            Text(std::to_string(elements.size()).c_str())).append(u">\n");
    }
    void decorateSectionIn(Text& section) const override { section.insert(0, u"<section>\n").append(u"</section>\n"); }
};

}  // namespace

TEST(SectionGenerators, SectionIsBuiltFromTheKindsOwnSteps) {
    auto foo = classModel("Foo");
    addProperty(*foo, "a", {attribute("A"), attribute("B")});
    addProperty(*foo, "plain");
    const StepOverridingGenerator generator;
    const std::string section = utf8(generator.generateCodeForModelsList(foo->propertiesList, text("Foo")));
    // One element's method on its own is the same step.
    const std::string method = utf8(generator.generateCodeForModel(*foo->propertiesList[0]));
    EXPECT_EQ(method.rfind("<method KL_attributes_Foo_thing_a>\n+ (NSArray *)", 0), 0u) << method;
    EXPECT_NE(section.find(method + "\n"), std::string::npos);
    EXPECT_EQ(section.rfind("<section>\n<method KL_attributes_Foo_thing_a>\n+ (NSArray *)KL_attributes_Foo_thing_a {\n", 0), 0u)
        << section;
    EXPECT_NE(section.find("arrayWithCapacity:2];\n    \n    // 2 attributes\n    KL_attributes_list_Foo_thing_a = attributesArray;\n"),
              std::string::npos)
        << section;
    EXPECT_NE(section.find("}\n</method>\n\n<factory of Foo with 1>\n\n</section>\n"), std::string::npos) << section;
}

TEST(GoldenFileSupport, UnifiedDiffShowsTheChangedLines) {
    EXPECT_EQ(GoldenFile::unifiedDiff("a\n", "a\n", "x", "y"), "");
    EXPECT_EQ(GoldenFile::unifiedDiff("1\n2\n3\n4\n5\n6\n7\n8\n9\n", "1\n2\n3\n4\n5 \n6\n7\n8\n9\n", "x", "y"),
              "--- x\n+++ y\n@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+5 \n 6\n 7\n 8\n");
    EXPECT_NE(GoldenFile::unifiedDiff("a\n", "a", "x", "y").find("\\ No newline at end of file"), std::string::npos);
}
