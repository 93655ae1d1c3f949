// The generated files of a set of classes as values: which classes get one,
// their names and texts, the class as its file sees it (protocols folded,
// elements of one factory key merged, the declaring header imported), and
// that none of this changes a model the run shares.
#include <gtest/gtest.h>

#include "Logic/CodeGenerators/ClassAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/MainAttributesCodeGenerator.h"
#include "support/ModelBuilders.h"
#include "support/ModelDump.h"

using namespace TestModels;

namespace {

using Classes = std::vector<std::shared_ptr<ClassModel>>;
using Protocols = std::vector<std::shared_ptr<ProtocolModel>>;

// Each member must be present and have a name, since both are read without a check.
std::vector<std::string> names(const std::vector<std::shared_ptr<PropertyModel>>& list) {
    std::vector<std::string> result;
    for (const auto& member : list) result.push_back(utf8(*member->name));
    return result;
}

std::vector<std::string> names(const std::vector<std::shared_ptr<MethodModel>>& list) {
    std::vector<std::string> result;
    for (const auto& member : list) result.push_back(utf8(*member->name));
    return result;
}

// "name{Class[customizers] ...}@holder" for each member of a list.
template <class Member>
std::string dumpMembers(const std::vector<std::shared_ptr<Member>>& list) {
    std::string result;
    for (const auto& member : list) {
        if (!result.empty()) result += " ";
        // The attribute container must exist, even if empty, as an element without attributes
        // prints as "name{}". A missing holder or holder name prints as "-".
        result += utf8(*member->name) + "{" + dump(*member->attributeModels) + "}@" +
                  (member->holder && member->holder->name ? utf8(*member->holder->name) : "-");
    }
    return result;
}

std::string fileText(const MainAttributesCodeGenerator::GeneratedFile& file) { return file.bytes(); }

// The class as its file sees it; the class must yield a file.
std::shared_ptr<const ClassModel> folded(const std::shared_ptr<ClassModel>& model, const Protocols& protocols) {
    // The check does not stop the test, so without a file an empty class is returned and the
    // caller's own expectations fail instead of reading past the end. The members of the result
    // may still belong to the protocols passed in, which the caller has to keep alive.
    const auto files = MainAttributesCodeGenerator::generateFilesForClasses({model}, protocols);
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? std::make_shared<ClassModel>() : files[0].foldedClass;
}

}  // namespace

TEST(MainAttributesCodeGenerator, FileNameIsTheClassNameWithTheSuffix) {
    EXPECT_EQ(utf8(MainAttributesCodeGenerator::attrFileNameForClassModel(*classModel("Foo"))), "Foo+KLAttributes.m");
}

TEST(MainAttributesCodeGenerator, AdoptedProtocolsAreFoldedInTheirOrderOnceEach) {
    auto person = classModel("Person", {attribute("Shared", {"own = 0"})});
    addProperty(*person, "own", {attribute("Own")});
    addMethod(*person, "ownMethod", 0);
    // Storable is adopted twice and must count once; Missing has no model in the set and is passed
    // over.
    adopt(*person, {"Storable", "Missing", "Named", "Storable"});

    auto named = protocolModel("Named");
    addProperty(*named, "name");
    auto storable = protocolModel("Storable", {attribute("Shared", {"a = 1"}), attribute("Other")});
    addProperty(*storable, "identifier");
    addMethod(*storable, "save", 0);
    auto unrelated = protocolModel("Unrelated");
    addProperty(*unrelated, "never");

    // The protocols are handed over in another order than the class adopts them, and Unrelated is
    // not adopted at all. The result must follow the adoption list: identifier from Storable comes
    // before name from Named.
    const auto view = folded(person, {named, storable, unrelated});
    EXPECT_EQ(names(view->propertiesList), (std::vector<std::string>{"own", "identifier", "name"}));
    EXPECT_EQ(names(view->methodsList), (std::vector<std::string>{"ownMethod", "save"}));
    // Members are shared: they keep their protocol as holder.
    EXPECT_EQ(view->propertiesList[1], storable->propertiesList[0]);
    EXPECT_EQ(view->propertiesList[1]->holder, storable.get());
    // Attributes of one class type fold into one model, made for the text.
    EXPECT_EQ(dump(*view->attributeModels), "Shared[own = 0, a = 1] Other[]");
    // The folded attribute holds customizers from both sides, so it has to be a new object; adding
    // to the class's own one would change the shared model.
    EXPECT_NE(view->attributeModels->attributeModels()[0], person->attributeModels->attributeModels()[0]);
    // The class and the protocols are as they were.
    EXPECT_EQ(names(person->propertiesList), (std::vector<std::string>{"own"}));
    EXPECT_EQ(dump(*person->attributeModels), "Shared[own = 0]");
    EXPECT_EQ(dump(*storable->attributeModels), "Shared[a = 1] Other[]");
}

// Each class adopting one protocol twice, as in a small file that once made
// the customizers of the protocol double with every class: planning changes
// no shared model, so every class's file holds the protocol's customizer once.
TEST(MainAttributesCodeGenerator, PlanningChangesNoSharedModel) {
    auto protocol = protocolModel("P", {attribute("A", {"x = 1"})});
    addProperty(*protocol, "value", {attribute("B", {"y = 2"})});
    Classes classes;
    // If every class doubled the protocol's customizer, 22 classes would make 2^22 = 4194304 of
    // them, so even a small leak into the shared model grows large.
    for (int index = 0; index < 22; ++index) {
        auto model = classModel("C" + std::to_string(index));
        adopt(*model, {"P", "P"});
        classes.push_back(model);
    }
    // Taken before planning, as the dump is the sole record of how the protocol looked.
    const std::string before = testsupport::dumpModel(*protocol);
    const auto files = MainAttributesCodeGenerator::generateFilesForClasses(classes, {protocol});
    ASSERT_EQ(files.size(), 22u);
    EXPECT_EQ(testsupport::dumpModel(*protocol), before);
    for (const auto& model : classes) {
        EXPECT_TRUE(model->propertiesList.empty());
        EXPECT_TRUE(model->attributeModels->attributeModels().empty());
    }
    for (const auto& file : files) {
        const std::string text = fileText(file);
        // The first and the last match being the same means at most one match. Both are npos when
        // there is none, so the next check is needed as well.
        EXPECT_EQ(text.find("attr1.x = 1;"), text.rfind("attr1.x = 1;"));
        EXPECT_NE(text.find("attr1.x = 1;"), std::string::npos);
        // A property folded in twice would get a second list creator, numbered _2.
        EXPECT_EQ(text.find("KL_attributes_P_property_value_2"), std::string::npos);
    }
}

// Elements the factory would enter under one key become one element under
// the class's own name; its list holds the protocols' attributes first and
// the class's own last, so that the class's values are set last and win.
TEST(MainAttributesCodeGenerator, ElementsOfOneFactoryKeyAreMerged) {
    auto foo = classModel("Foo");
    addProperty(*foo, "title", {attribute("Key", {"key = @\"own\""})});
    addProperty(*foo, "plain", {attribute("Plain")});
    // The same property in two branches of an "#if".
    addProperty(*foo, "size", {attribute("Range", {"max = 1"})});
    // Both declarations belong to the class, so they keep their order: max = 1 is set first and
    // max = 2 last, and Wide follows as a type of its own.
    addProperty(*foo, "size", {attribute("Range", {"max = 2"}), attribute("Wide")});
    // Titled declares this name too, but without attributes on either side nothing is merged, and
    // both elements stay with their own holders.
    addProperty(*foo, "unannotated");
    addMethod(*foo, "moveFrom:to:", 2, {attribute("Own")});
    adopt(*foo, {"Titled", "Other"});
    auto titled = protocolModel("Titled");
    addProperty(*titled, "title", {attribute("Key", {"key = @\"protocol\""}), attribute("Required")});
    addProperty(*titled, "unannotated");
    addMethod(*titled, "moveFrom:to:", 2, {attribute("FromProtocol")});
    // Shares the cut name moveFrom_p2 with moveFrom:to:, but the factory key is the whole
    // selector, so the two must stay apart.
    addMethod(*titled, "moveFrom:by:", 2, {attribute("Other")});
    auto other = protocolModel("Other");
    addProperty(*other, "title", {attribute("Third")});

    const auto view = folded(foo, {titled, other});
    // For title the order of reading is Titled, Other, then Foo. Key[protocol] and Required come
    // first, Third follows, and Foo's Key folds into the Key already there, behind the protocol's
    // value. The merged element stands where the class had its own.
    EXPECT_EQ(dumpMembers(view->propertiesList),
              "title{Key[key = @\"protocol\", key = @\"own\"] Required[] Third[]}@Foo plain{Plain[]}@Foo "
              "size{Range[max = 1, max = 2] Wide[]}@Foo unannotated{}@Foo unannotated{}@Titled");
    EXPECT_EQ(dumpMembers(view->methodsList),
              "moveFrom:to:{FromProtocol[] Own[]}@Foo moveFrom:by:{Other[]}@Titled");
    // The models the merge read are unchanged.
    EXPECT_EQ(dumpMembers(foo->propertiesList),
              "title{Key[key = @\"own\"]}@Foo plain{Plain[]}@Foo size{Range[max = 1]}@Foo "
              "size{Range[max = 2] Wide[]}@Foo unannotated{}@Foo");
    EXPECT_EQ(dumpMembers(titled->propertiesList), "title{Key[key = @\"protocol\"] Required[]}@Titled unannotated{}@Titled");

    const std::string text = utf8(ClassAttributesCodeGenerator::shared().generateCodeForClassModel(*view));
    // Both assignments go to the same attr1, one right after the other, so the class's value is
    // the one that remains.
    EXPECT_NE(text.find("    attr1.key = @\"protocol\";\n    attr1.key = @\"own\";\n"), std::string::npos);
    // One entry for the key at most; the next check shows that it exists and names Foo's list
    // creator.
    EXPECT_EQ(text.find("forKey:@\"title\"]"), text.rfind("forKey:@\"title\"]"));
    EXPECT_NE(text.find("@selector(KL_attributes_Foo_property_title)] forKey:@\"title\"]"), std::string::npos);
    // Keys that differ keep their numbered list creators.
    EXPECT_NE(text.find("@selector(KL_attributes_Foo_method_moveFrom_p2)] forKey:@\"moveFrom:to:\"]"), std::string::npos);
    EXPECT_NE(text.find("@selector(KL_attributes_Titled_method_moveFrom_p2)] forKey:@\"moveFrom:by:\"]"),
              std::string::npos);
}

TEST(MainAttributesCodeGenerator, ClassDeclaredInAHeaderImportsIt) {
    struct Case {
        const char* description;
        // Without a value the model's path is left unset, which stands for a class whose primary
        // declaration was not read.
        std::optional<std::string> interfaceFile;
        std::vector<std::string> imports;
        const char* expectedLastImport;  // nullptr: nothing added
    };
    // What counts is the last part of the path, on both sides: "Models/Foo.h" and <Kit/Foo.h> both
    // bring in Foo.h, while "MyFoo.h" merely ends in the same letters and must not pass for it. An
    // implementation file is not imported.
    const Case cases[] = {
        {"header not imported", "Sources/Models/Foo.h", {"<Foundation/Foundation.h>"}, "\"Foo.h\""},
        {"no import at all", "Foo.h", {}, "\"Foo.h\""},
        {"quoted import of it", "Sources/Foo.h", {"\"Foo.h\"", "<KELP/KELPCore.h>"}, nullptr},
        {"quoted import with a folder", "Sources/Foo.h", {"\"Models/Foo.h\""}, nullptr},
        {"framework import of it", "Sources/Foo.h", {"<Kit/Foo.h>"}, nullptr},
        {"another header of a longer name", "Sources/Foo.h", {"\"MyFoo.h\""}, "\"Foo.h\""},
        {"declared in an implementation file", "Sources/Foo.m", {}, nullptr},
        {"no primary declaration read", std::nullopt, {}, nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.description);
        // The attribute is there so that the class yields a file at all; folded has nothing to
        // return otherwise.
        auto foo = classModel("Foo", {attribute("A")});
        if (each.interfaceFile) foo->interfaceFilePath = text(*each.interfaceFile);
        for (const std::string& import : each.imports) foo->filesToImport.push_back(text(import));
        const auto view = folded(foo, {});
        const size_t added = each.expectedLastImport ? 1 : 0;
        // Has to stop the case on failure, since back() below needs a list that is not empty.
        ASSERT_EQ(view->filesToImport.size(), each.imports.size() + added);
        if (each.expectedLastImport) {
            EXPECT_EQ(utf8(view->filesToImport.back()), each.expectedLastImport);
        }
        // The import is added to the folded copy, not to the class that was passed in.
        EXPECT_EQ(foo->filesToImport.size(), each.imports.size());
    }
}

TEST(MainAttributesCodeGenerator, OnlyClassesThatYieldTextGetAFile) {
    auto annotated = classModel("Annotated");
    addMethod(*annotated, "run", 0, {attribute("A")});
    auto plain = classModel("Plain");
    addProperty(*plain, "p");
    // The class gains a property through Empty, but no attribute, so it still yields no text.
    adopt(*plain, {"Empty"});
    auto fromProtocol = classModel("FromProtocol");
    adopt(*fromProtocol, {"Storable"});
    auto empty = protocolModel("Empty");
    addProperty(*empty, "q");
    auto storable = protocolModel("Storable", {attribute("Persisted")});
    addProperty(*storable, "identifier", {attribute("Key")});

    const auto files = MainAttributesCodeGenerator::generateFilesForClasses({annotated, plain, fromProtocol}, {empty, storable});
    // Files come in the order of the classes, with Plain left out, so files[1] belongs to the
    // third class.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].classModel, annotated.get());
    EXPECT_EQ(utf8(files[0].fileName), "Annotated+KLAttributes.m");
    // With no protocol to fold and no header to import, the file equals the text made straight
    // from the class.
    EXPECT_EQ(fileText(files[0]), utf8(ClassAttributesCodeGenerator::shared().generateCodeForClassModel(*annotated)));

    // Attributes only through a protocol: the members keep the protocol's
    // name, the factory is the class's.
    EXPECT_EQ(utf8(files[1].fileName), "FromProtocol+KLAttributes.m");
    const std::string file = fileText(files[1]);
    EXPECT_NE(file.find("+ (NSArray *)KL_attributes_Storable_property_identifier {\n"), std::string::npos);
    EXPECT_NE(file.find("NSMutableDictionary *attributesFromProtocolFactoriesForPropertiesDict"), std::string::npos);
    EXPECT_NE(file.find("#pragma mark - Fill Attributes generated code (Class section)\n\n+ (NSArray *)KL_attributesForClass {\n"
                        "    NSMutableArray *KL_attributes_list__class_FromProtocol"),
              std::string::npos);
    EXPECT_NE(file.find("    Persisted *attr1 = [[Persisted alloc] init];\n"), std::string::npos);
}

TEST(MainAttributesCodeGenerator, ClassWithoutUsableNameGetsNoFile) {
    Classes classes;
    // The class name becomes part of a file name, so besides absent and empty names those with a
    // slash or a NUL and the two dot names are turned down. "(null)" is the text that an absent
    // name is written as. The last entry gives its length, because a NUL would otherwise end it
    // after the a.
    for (const OptionalText& name : {OptionalText(), OptionalText(text("")), OptionalText(text("(null)")),
                                     OptionalText(text(".")), OptionalText(text("..")), OptionalText(text("../Escaped")),
                                     OptionalText(text("a/b")), OptionalText(Text(u"a\0b", 3))}) {
        auto model = std::make_shared<ClassModel>();
        model->name = name;
        // Each class has an attribute, so its name is the one reason left for getting no file.
        model->attributeModels = container({attribute("A")});
        classes.push_back(model);
    }
    EXPECT_TRUE(MainAttributesCodeGenerator::generateFilesForClasses(classes, {}).empty());
}

TEST(MainAttributesCodeGenerator, SameFilesOnAnyNumberOfThreads) {
    Classes classes;
    Protocols protocols;
    for (int index = 0; index < 60; ++index) {
        auto protocol = protocolModel("P" + std::to_string(index), {attribute("Shared", {"n = " + std::to_string(index)})});
        addProperty(*protocol, "value", {attribute("V")});
        protocols.push_back(protocol);
        auto model = classModel("C" + std::to_string(index));
        // Every third class has no value property of its own and takes it from its protocols
        // alone; the other 40 merge theirs with the protocols' ones.
        if (index % 3 != 0) addProperty(*model, "value", {attribute("Own")});
        // Each protocol is adopted by two classes, the second one wrapping round at the end: C55
        // adopts P55 and P2. Work on different classes thus reads the same protocol models.
        adopt(*model, {"P" + std::to_string(index), "P" + std::to_string((index + 7) % 60)});
        classes.push_back(model);
    }
    // The last argument is the number of threads, and the run with one is the measure for the
    // others.
    const auto one = MainAttributesCodeGenerator::generateFilesForClasses(classes, protocols, 1);
    for (unsigned threads : {2u, 3u, 8u}) {
        const auto many = MainAttributesCodeGenerator::generateFilesForClasses(classes, protocols, threads);
        ASSERT_EQ(many.size(), one.size());
        for (size_t index = 0; index < one.size(); ++index) {
            // Compared index by index, so the order of the files must not depend on which thread
            // finishes first.
            EXPECT_EQ(many[index].fileName, one[index].fileName);
            EXPECT_EQ(many[index].bytes(), one[index].bytes());
        }
    }
}
