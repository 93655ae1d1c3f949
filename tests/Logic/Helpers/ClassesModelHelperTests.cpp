/*
 * Folds several declarations of one class into the model that was met first and checks what that
 * model then holds. Models are built with the TestModels helpers, merged through
 * ClassModelsContainer or the ClassesModelHelper functions, and read back from the model that
 * stayed. Many expectations compare pointers and not just values, because which object survives,
 * and which holder its members point at, is part of the result. The finds by name are checked as
 * well, since they decide whether a declaration is folded or appended.
 */
#include <gtest/gtest.h>

#include "Logic/DataContainers/ClassModelsContainer.h"
#include "Logic/Helpers/ClassesModelHelper.h"
#include "support/ModelBuilders.h"

using namespace TestModels;

namespace {

using Imports = std::vector<std::string>;

// Folds `folded` into `kept` as the merge of a list holding only `kept` does.
void fold(const std::shared_ptr<ClassModel>& kept, const std::shared_ptr<ClassModel>& folded) {
    // The one-element list makes the merge find `kept` by name. Both models must carry the same
    // present name: otherwise `folded` would be appended to this local list, and `kept` would come
    // back unchanged.
    std::vector<std::shared_ptr<ClassModel>> list{kept};
    ClassesModelHelper::mergeClassesModel(list, folded);
}

std::vector<Text> protocols(const std::vector<std::string>& names) { return texts(names); }

}  // namespace

TEST(ClassesModelHelper, ImportsAfterOneTwoAndThreeDeclarations) {
    ClassModelsContainer container;
    // The container lists this very object, so the later checks read `header` directly instead of
    // fetching the model back.
    const auto header = declaredClass("Person", {"<Kit/Kit.h>", "\"Entity.h\""});
    container.addClassModel(header);
    // A first declaration is listed as it is. The framework header comes with a fold, so a single
    // declaration does not get it.
    EXPECT_EQ(utf8(header->filesToImport), (Imports{"<Kit/Kit.h>", "\"Entity.h\""}));

    // The implementation file repeats an import: duplicates stay.
    container.addClassModel(declaredClass("Person", {"\"Person.h\"", "<Kit/Kit.h>"}));
    // One fold appends the imports of the second declaration behind the kept ones and then the
    // framework header: 2 + 2 + 1 = 5 entries.
    EXPECT_EQ(utf8(header->filesToImport),
              (Imports{"<Kit/Kit.h>", "\"Entity.h\"", "\"Person.h\"", "<Kit/Kit.h>", "<KELP/KELPCore.h>"}));

    // A third declaration without imports still adds the framework header.
    container.addClassModel(classModel("Person"));
    // The framework header is added once per fold and is not tested for being there, so two folds
    // leave it twice: 5 + 0 + 1 = 6 entries.
    EXPECT_EQ(utf8(header->filesToImport), (Imports{"<Kit/Kit.h>", "\"Entity.h\"", "\"Person.h\"", "<Kit/Kit.h>",
                                                    "<KELP/KELPCore.h>", "<KELP/KELPCore.h>"}));
    EXPECT_EQ(container.classModels().size(), 1u);
}

TEST(ClassesModelHelper, RedeclaredPropertyCombinesAttributesInDeclarationOrder) {
    const auto header = classModel("Foo");
    const auto level = addMember(*header, header->propertiesList,
                                 property("level", {attribute("Range", {"minimum = 0"}), attribute("Label")}));
    const auto extension = classModel("Foo");
    addMember(*extension, extension->propertiesList,
              property("level", {attribute("Range", {"maximum = 10"}), attribute("Column", {"name = @\"lvl\""})}));
    // Starting from an empty list makes `header` the kept model by the first merge; the second
    // merge then finds it and folds `extension` into it.
    std::vector<std::shared_ptr<ClassModel>> classes;
    ClassesModelHelper::mergeClassesModel(classes, header);
    ClassesModelHelper::mergeClassesModel(classes, extension);
    ASSERT_EQ(header->propertiesList.size(), 1u);
    EXPECT_EQ(header->propertiesList[0], level);
    // Range is in both declarations, so its customizers are joined, kept ones first. Label has no
    // counterpart and stays in its place, and Column is new and goes to the end.
    EXPECT_EQ(dump(*level->attributeModels), "Range[minimum = 0, maximum = 10] Label[] Column[name = @\"lvl\"]");
    // The attribute model that was new to the kept property is shared, not copied.
    EXPECT_EQ(level->attributeModels->attributeModels()[2], extension->propertiesList[0]->attributeModels->attributeModels()[1]);
}

TEST(ClassesModelHelper, ClassAttributesAreFoldedLikeMemberAttributes) {
    const auto first = classModel("Foo");
    first->attributeModels = container({attribute("A", {"x"}), attribute("B", {"y"})});
    const auto second = classModel("Foo");
    second->attributeModels = container({attribute("A", {"z"}), attribute("C")});
    fold(first, second);
    // A is matched and gets z behind x, B stays as it was, and C is appended last.
    EXPECT_EQ(dump(*first->attributeModels), "A[x, z] B[y] C[]");
}

TEST(ClassesModelHelper, MovedMembersTakeTheKeptModelAsHolder) {
    const auto kept = classModel("Foo");
    const auto ownField = addMember(*kept, kept->fieldsList, field("_count"));
    const auto ownMethod = addMember(*kept, kept->methodsList, method("run:", 1));
    // A member that came from elsewhere (as an adopted protocol's does) keeps its holder.
    const auto protocol = protocolModel("Runnable");
    const auto borrowed = addMember(*protocol, protocol->methodsList, method("stop", 0));
    // `borrowed` sits in the kept list while its holder is the protocol. A merge that reset the
    // holder of each listed member, and not just of those it moves, would fail the check further
    // down.
    kept->methodsList.push_back(borrowed);

    // Declared outside the block so that the moved members outlive the model they came from.
    std::shared_ptr<FieldModel> movedField;
    std::shared_ptr<PropertyModel> movedProperty;
    std::shared_ptr<MethodModel> movedMethod;
    std::shared_ptr<MethodModel> droppedMethod;
    {
        auto folded = classModel("Foo");
        // The kept model has a field of this name already, so this one is matched and not moved;
        // the list ends with two fields, not three.
        addMember(*folded, folded->fieldsList, field("_count"));
        movedField = addMember(*folded, folded->fieldsList, field("_total"));
        movedProperty = addMember(*folded, folded->propertiesList, property("title"));
        // Same name and parameter count as `ownMethod`, so the kept method stands for both.
        droppedMethod = addMember(*folded, folded->methodsList, method("run:", 1));
        movedMethod = addMember(*folded, folded->methodsList, method("run:", 2));
        fold(kept, folded);
        // The folded model goes away; what moved must not point at it.
    }
    EXPECT_EQ(ownField->holder, kept.get());
    EXPECT_EQ(ownMethod->holder, kept.get());
    EXPECT_EQ(borrowed->holder, protocol.get());
    EXPECT_EQ(movedField->holder, kept.get());
    EXPECT_EQ(movedProperty->holder, kept.get());
    EXPECT_EQ(movedMethod->holder, kept.get());
    // Reads through the holder after the folded model has been released. A holder left on the old
    // model would be a dangling pointer here.
    EXPECT_EQ(*movedMethod->holder->name, text("Foo"));
    ASSERT_EQ(kept->fieldsList.size(), 2u);
    EXPECT_EQ(kept->fieldsList[1], movedField);
    ASSERT_EQ(kept->propertiesList.size(), 1u);
    // Methods match by name and parameter count: "run:" with 2 parameters is another method.
    ASSERT_EQ(kept->methodsList.size(), 3u);
    EXPECT_EQ(kept->methodsList[0], ownMethod);
    // Moved members go behind those the kept model had: "run:" with 1 parameter, the borrowed
    // "stop", then "run:" with 2.
    EXPECT_EQ(kept->methodsList[2], movedMethod);
}

TEST(ClassesModelHelper, MembersOfOneFoldedModelMatchEachOther) {
    // A folded model that declares a property twice: the second finds the
    // first once it has moved into the kept model.
    const auto kept = classModel("Foo");
    const auto folded = classModel("Foo");
    const auto first = addMember(*folded, folded->propertiesList, property("p", {attribute("A", {"x"})}));
    addMember(*folded, folded->propertiesList, property("p", {attribute("A", {"y"})}));
    // Absent names match nothing, not even each other, so both nameless properties are appended.
    // Together with the single "p" that makes 3.
    addMember(*folded, folded->propertiesList, property(std::nullopt));
    addMember(*folded, folded->propertiesList, property(std::nullopt));
    fold(kept, folded);
    ASSERT_EQ(kept->propertiesList.size(), 3u);
    EXPECT_EQ(kept->propertiesList[0], first);
    EXPECT_EQ(dump(*first->attributeModels), "A[x, y]");
}

TEST(ClassesModelHelper, NamesAreCaseSensitive) {
    std::vector<std::shared_ptr<ClassModel>> classes;
    const auto upper = classModel("Foo");
    addMember(*upper, upper->propertiesList, property("Name"));
    ClassesModelHelper::mergeClassesModel(classes, upper);
    // "foo" does not match "Foo", so it becomes a second entry and is not folded.
    ClassesModelHelper::mergeClassesModel(classes, classModel("foo"));
    const auto again = classModel("Foo");
    addMember(*again, again->propertiesList, property("name"));
    // This "Foo" does find `upper`, but its property "name" differs from "Name" in case and is
    // therefore added as a second property.
    ClassesModelHelper::mergeClassesModel(classes, again);
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_EQ(upper->propertiesList.size(), 2u);
    EXPECT_EQ(ClassesModelHelper::findClassByName(text("foo"), classes), classes[1]);
    EXPECT_EQ(ClassesModelHelper::findClassByName(text("FOO"), classes), nullptr);
}

TEST(ClassesModelHelper, FindsReturnTheFirstMatchAndNeverMatchAbsentNames) {
    // The nameless model stands in front so that a find has to pass over it, and the two models
    // named "A" show that the earlier one is returned.
    const std::vector<std::shared_ptr<ClassModel>> classes{classModel(std::nullopt), classModel("A"), classModel("A")};
    EXPECT_EQ(ClassesModelHelper::findClassByName(text("A"), classes), classes[1]);
    // Asking for an absent name finds nothing, although the first model has an absent name too.
    EXPECT_EQ(ClassesModelHelper::findClassByName(std::nullopt, classes), nullptr);
    EXPECT_EQ(ClassesModelHelper::findClassByName(text("A"), {}), nullptr);

    const std::vector<std::shared_ptr<FieldModel>> fields{field(std::nullopt), field("_a"), field("_a")};
    EXPECT_EQ(ClassesModelHelper::findFieldByName(text("_a"), fields), fields[1]);
    EXPECT_EQ(ClassesModelHelper::findFieldByName(std::nullopt, fields), nullptr);
    // An absent name is not treated as the text "(null)" either.
    EXPECT_EQ(ClassesModelHelper::findFieldByName(text("(null)"), fields), nullptr);

    const std::vector<std::shared_ptr<PropertyModel>> properties{property("p"), property("p")};
    EXPECT_EQ(ClassesModelHelper::findPropertyByName(text("p"), properties), properties[0]);
    EXPECT_EQ(ClassesModelHelper::findPropertyByName(text(""), properties), nullptr);

    // Two methods share both name and count, at positions 1 and 3; the find returns position 1.
    // The method at position 0 has the right name but the wrong count.
    const std::vector<std::shared_ptr<MethodModel>> methods{method("m:", 1), method("m:", 2), method(std::nullopt, 0), method("m:", 2)};
    EXPECT_EQ(ClassesModelHelper::findMethodByName(text("m:"), 2, methods), methods[1]);
    EXPECT_EQ(ClassesModelHelper::findMethodByName(text("m:"), 0, methods), nullptr);
    // The nameless method has a count of 0 as well, yet an equal count does not make up for an
    // absent name.
    EXPECT_EQ(ClassesModelHelper::findMethodByName(std::nullopt, 0, methods), nullptr);
}

TEST(ClassesModelHelper, KeptHeadStays) {
    const auto kept = classModel("Foo");
    kept->categoryName = text("Extras");
    kept->modelDeclarationForParser = text("Foo (Extras)");
    const auto folded = classModel("Foo");
    // The flag of the folded model is not carried over: the kept model still reads false after the
    // fold.
    folded->hasGeneratedCode = true;
    folded->modelDeclarationForParser = text("Foo : Entity");
    fold(kept, folded);
    EXPECT_EQ(kept->categoryName, text("Extras"));
    EXPECT_EQ(kept->modelDeclarationForParser, text("Foo (Extras)"));
    EXPECT_FALSE(kept->hasGeneratedCode);
}

// Protocols adopted in any head of the class reach the kept model, in the
// order met: a category read before the class head, or an extension that
// adopts a protocol, would otherwise lose them. Names are tested against the
// kept list as it was before the fold, so "<P, P>" stays as written.
TEST(ClassesModelHelper, FoldedModelsProtocolsAreAddedInOrder) {
    using ProtocolList = std::optional<std::vector<Text>>;
    // `kept` and `folded` are the lists before the fold, `expected` is the kept list after it.
    struct Case {
        ProtocolList kept;
        ProtocolList folded;
        ProtocolList expected;
    };
    // No list and a list without names are different values of the optional, and the comparison at
    // the end of the loop tells them apart.
    const ProtocolList absent;
    const ProtocolList empty = std::vector<Text>{};
    const ProtocolList storable = protocols({"Storable", "Copying"});
    const ProtocolList other = protocols({"Other"});
    // In the fourth row Copying and Storable are held already, while both entries of Other are
    // missing from the old list and so are both added. Where there is nothing to add, the kept
    // value is left alone: absent stays absent even against an empty list, and empty stays empty.
    const Case cases[] = {
        {absent, storable, storable},
        {empty, storable, storable},
        {storable, other, protocols({"Storable", "Copying", "Other"})},
        {storable, protocols({"Copying", "Other", "Other", "Storable"}), protocols({"Storable", "Copying", "Other", "Other"})},
        {absent, protocols({"P", "P"}), protocols({"P", "P"})},
        {storable, absent, storable},
        {storable, storable, storable},
        {absent, absent, absent},
        {absent, empty, absent},
        {empty, absent, empty},
    };
    for (const Case& each : cases) {
        const auto kept = classModel("Foo");
        kept->protocolList = each.kept;
        const auto folded = classModel("Foo");
        folded->protocolList = each.folded;
        fold(kept, folded);
        EXPECT_EQ(kept->protocolList, each.expected);
    }

    // Over a run: the category "Foo (Extras)" comes first, then the class head
    // that adopts protocols, then an extension that adopts another one.
    ClassModelsContainer container;
    const auto category = classModel("Foo");
    category->categoryName = text("Extras");
    category->protocolList.reset();
    container.addClassModel(category);
    const auto head = classModel("Foo");
    head->protocolList = storable;
    container.addClassModel(head);
    const auto extension = classModel("Foo");
    extension->protocolList = other;
    container.addClassModel(extension);
    // The category was met first, so it is the kept model and gathers the protocols of both later
    // declarations.
    EXPECT_EQ(category->protocolList, protocols({"Storable", "Copying", "Other"}));
    EXPECT_EQ(category->categoryName, text("Extras"));
}

TEST(ClassesModelHelper, FoldingAModelIntoItselfChangesNothing) {
    ClassModelsContainer classes;
    const auto model = declaredClass("Foo", {"<Kit/Kit.h>"});
    model->attributeModels = container({attribute("A", {"x"})});
    addMember(*model, model->propertiesList, property("p", {attribute("B", {"y"})}));
    // A nameless method finds no match, so an ordinary fold would append it once more. The count
    // of 1 below shows that a model folded into itself skips this step.
    addMember(*model, model->methodsList, method(std::nullopt, 0));
    classes.addClassModel(model);
    // The second add finds the model by its own name, so kept and folded are one object. An
    // ordinary fold would double its imports and customizers and add the framework header.
    classes.addClassModel(model);
    ASSERT_EQ(classes.classModels().size(), 1u);
    EXPECT_EQ(utf8(model->filesToImport), Imports{"<Kit/Kit.h>"});
    EXPECT_EQ(dump(*model->attributeModels), "A[x]");
    EXPECT_EQ(dump(*model->propertiesList[0]->attributeModels), "B[y]");
    EXPECT_EQ(model->methodsList.size(), 1u);
}

TEST(ClassesModelHelper, MergingOneListIntoAnotherFollowsItsOrder) {
    std::vector<std::shared_ptr<ClassModel>> classes{declaredClass("A", {"<a>"})};
    // Taken in order: B is new, A is folded into the listed one, the null entry is passed over, C
    // is new, and the second B is folded into the B appended a moment before. One model plus two
    // new ones gives 3.
    const std::vector<std::shared_ptr<ClassModel>> others{classModel("B"), declaredClass("A", {"<a2>"}), nullptr,
                                                          classModel("C"), declaredClass("B", {"<b2>"})};
    ClassesModelHelper::mergeClassesModel(classes, others);
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_EQ(classes[1], others[0]);
    EXPECT_EQ(classes[2], others[3]);
    EXPECT_EQ(utf8(classes[0]->filesToImport), (Imports{"<a>", "<a2>", "<KELP/KELPCore.h>"}));
    EXPECT_EQ(utf8(classes[1]->filesToImport), (Imports{"<b2>", "<KELP/KELPCore.h>"}));

    // A list merged into itself folds each model into itself: nothing changes.
    ClassesModelHelper::mergeClassesModel(classes, classes);
    EXPECT_EQ(classes.size(), 3u);
    EXPECT_EQ(utf8(classes[0]->filesToImport), (Imports{"<a>", "<a2>", "<KELP/KELPCore.h>"}));
}

TEST(ClassesModelHelper, NullArgumentsChangeNothing) {
    std::vector<std::shared_ptr<ClassModel>> classes;
    // Nothing is appended for an empty pointer, so later walks over the list do not meet a null
    // entry.
    ClassesModelHelper::mergeClassesModel(classes, std::shared_ptr<ClassModel>());
    EXPECT_TRUE(classes.empty());
    const auto model = classModel("Foo");
    ClassesModelHelper::mergeFieldsToClassModel(model, nullptr);
    // Here the null stands in the first place, in the calls around it in the second, so both sides
    // are tried.
    ClassesModelHelper::mergePropertiesToClassModel(nullptr, model);
    ClassesModelHelper::mergeMethodsToClassModel(model, nullptr);
    EXPECT_TRUE(model->filesToImport.empty());
}

// The first primary declaration read names the class's header, wherever the
// class was met first.
TEST(ClassesModelHelper, FirstPrimaryDeclarationNamesTheHeader) {
    ClassModelsContainer container;
    const auto category = classModel("Foo");
    container.addClassModel(category);
    const auto head = classModel("Foo");
    // The category listed first has no path, so this one fills the gap. The path of `otherHead`
    // comes too late, because a path once set is not replaced.
    head->interfaceFilePath = text("src/Foo.h");
    container.addClassModel(head);
    const auto otherHead = classModel("Foo");
    otherHead->interfaceFilePath = text("src/Other.h");
    container.addClassModel(otherHead);
    EXPECT_EQ(category->interfaceFilePath, text("src/Foo.h"));
}
