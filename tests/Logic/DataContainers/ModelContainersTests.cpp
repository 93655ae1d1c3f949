/*
 * Checks that class and protocol containers hold one model per name. A later model with an equal
 * name is folded into the first, which keeps its place and its identity and takes over imports and
 * members, while models without a name are kept apart.
 */
#include <gtest/gtest.h>

#include "Logic/DataContainers/ClassModelsContainer.h"
#include "Logic/DataContainers/ProtocolModelsContainer.h"
#include "support/ModelBuilders.h"

using namespace TestModels;

TEST(ClassModelsContainer, SecondModelOfANameFoldsIntoTheFirst) {
    ClassModelsContainer container;
    const auto header = declaredClass("Foo", {"<Kit/Kit.h>"});
    addMember(*header, header->propertiesList, property("level"));
    const auto implementation = declaredClass("Foo", {"\"Foo.h\""});
    addMember(*implementation, implementation->propertiesList, property("title"));
    container.addClassModel(header);
    container.addClassModel(classModel("Bar"));
    container.addClassModel(implementation);
    ASSERT_EQ(container.classModels().size(), 2u);
    EXPECT_EQ(container.classModels()[0], header);
    // The order is the imports of the first model, then those of the folded one, then an import
    // that the fold itself adds.
    EXPECT_EQ(utf8(header->filesToImport), (std::vector<std::string>{"<Kit/Kit.h>", "\"Foo.h\"", "<KELP/KELPCore.h>"}));
    ASSERT_EQ(header->propertiesList.size(), 2u);
    // The property is handed over as the same object, so both models now share it.
    EXPECT_EQ(header->propertiesList[1], implementation->propertiesList[0]);
}

TEST(ClassModelsContainer, NamesMatchExactlyAndAbsentNamesNever) {
    ClassModelsContainer container;
    // Null models are ignored, both in an empty container and in a filled one. Of the five named
    // or unnamed models below, only the second "Foo" is folded, which leaves four.
    container.addClassModel(nullptr);
    for (const auto& name : std::vector<std::optional<std::string>>{"Foo", "foo", std::nullopt, std::nullopt, "Foo"}) {
        container.addClassModel(classModel(name));
    }
    container.addClassModel(nullptr);
    ASSERT_EQ(container.classModels().size(), 4u);
    EXPECT_EQ(container.classModels()[1]->name, text("foo"));
    EXPECT_FALSE(container.classModels()[2]->name.has_value());
    EXPECT_FALSE(container.classModels()[3]->name.has_value());
    // Neither "Foo" model had imports, so this single entry comes from the fold. "foo" was never
    // folded and has none.
    EXPECT_EQ(utf8(container.classModels()[0]->filesToImport), std::vector<std::string>{"<KELP/KELPCore.h>"});
    EXPECT_TRUE(container.classModels()[1]->filesToImport.empty());
}

TEST(ProtocolModelsContainer, SecondModelOfANameFoldsIntoTheFirst) {
    ProtocolModelsContainer container;
    const auto first = declaredProtocol("Storable", {"<A.h>"});
    container.addProtocolModel(nullptr);
    container.addProtocolModel(first);
    // A difference in case keeps this protocol separate. With the two unnamed ones and the first
    // model that makes four, as the null and the last "Storable" add no entry.
    container.addProtocolModel(protocolModel("storable"));
    container.addProtocolModel(protocolModel(std::nullopt));
    container.addProtocolModel(protocolModel(std::nullopt));
    container.addProtocolModel(declaredProtocol("Storable", {"<B.h>"}));
    ASSERT_EQ(container.protocolModels().size(), 4u);
    EXPECT_EQ(container.protocolModels()[0], first);
    EXPECT_EQ(utf8(first->filesToImport), (std::vector<std::string>{"<A.h>", "<B.h>", "<KELP/KELPCore.h>"}));
}
