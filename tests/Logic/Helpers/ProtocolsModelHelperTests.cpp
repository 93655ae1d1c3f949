/*
 * Checks how protocols of one name fold into a single model, and how protocols, methods and
 * properties are found by name. Built models go into a list, directly or through a container; the
 * first of a name survives and later ones hand over their parts. The folding test reads the
 * survivor through pointers taken before the merge, so it also shows that the model is changed in
 * place, not replaced.
 */
#include <gtest/gtest.h>

#include "Logic/DataContainers/ProtocolModelsContainer.h"
#include "Logic/Helpers/ProtocolsModelHelper.h"
#include "support/ModelBuilders.h"

using namespace TestModels;

// The two storageKey properties fold into one, while the saveTo: methods differ in their number, 1
// against 2, so both stay.
TEST(ProtocolsModelHelper, FoldMergesAttributesImportsPropertiesAndMethods) {
    const auto kept = declaredProtocol("Storable", {"<Kit/Kit.h>"});
    kept->attributeModels = container({attribute("Store", {"a"})});
    const auto key = addMember(*kept, kept->propertiesList, property("storageKey", {attribute("Key", {"x"})}));
    const auto save = addMember(*kept, kept->methodsList, method("saveTo:", 1));
    const auto folded = declaredProtocol("Storable", {"\"Store.h\""});
    folded->attributeModels = container({attribute("Store", {"b"})});
    addMember(*folded, folded->propertiesList, property("storageKey", {attribute("Key", {"y"})}));
    const auto load = addMember(*folded, folded->methodsList, method("saveTo:", 2));
    std::vector<std::shared_ptr<ProtocolModel>> protocols;
    ProtocolsModelHelper::mergeProtocolsModel(protocols, kept);
    ProtocolsModelHelper::mergeProtocolsModel(protocols, folded);

    ASSERT_EQ(protocols.size(), 1u);
    EXPECT_EQ(utf8(kept->filesToImport), (std::vector<std::string>{"<Kit/Kit.h>", "\"Store.h\"", "<KELP/KELPCore.h>"}));
    EXPECT_EQ(dump(*kept->attributeModels), "Store[a, b]");
    ASSERT_EQ(kept->propertiesList.size(), 1u);
    EXPECT_EQ(dump(*key->attributeModels), "Key[x, y]");
    ASSERT_EQ(kept->methodsList.size(), 2u);
    EXPECT_EQ(kept->methodsList[0], save);
    EXPECT_EQ(kept->methodsList[1], load);
    // A method taken over must name its new holder, or it would still point at the folded
    // protocol.
    EXPECT_EQ(load->holder, kept.get());
}

TEST(ProtocolsModelHelper, ProtocolListIsNeverCombined) {
    ProtocolModelsContainer container;
    const auto kept = protocolModel("Storable");
    kept->protocolList.reset();
    container.addProtocolModel(kept);
    const auto folded = protocolModel("Storable");
    folded->protocolList = texts({"Base"});
    container.addProtocolModel(folded);
    // The folded protocol brings Base, yet the kept one stays without a list.
    EXPECT_FALSE(kept->protocolList.has_value());
}

TEST(ProtocolsModelHelper, FindsReturnTheFirstMatchAndNeverMatchAbsentNames) {
    const std::vector<std::shared_ptr<ProtocolModel>> protocols{protocolModel(std::nullopt), protocolModel("P"),
                                                                protocolModel("P")};
    EXPECT_EQ(ProtocolsModelHelper::findProtocolByName(text("P"), protocols), protocols[1]);
    EXPECT_EQ(ProtocolsModelHelper::findProtocolByName(text("p"), protocols), nullptr);
    // The first protocol has no name either, so treating absent names as equal would return it.
    EXPECT_EQ(ProtocolsModelHelper::findProtocolByName(std::nullopt, protocols), nullptr);
    const std::vector<std::shared_ptr<MethodModel>> methods{method("m", 0), method("m", 0)};
    EXPECT_EQ(ProtocolsModelHelper::findMethodByName(text("m"), 0, methods), methods[0]);
    EXPECT_EQ(ProtocolsModelHelper::findPropertyByName(std::nullopt, {property(std::nullopt)}), nullptr);
}

TEST(ProtocolsModelHelper, MergingOneListIntoAnother) {
    std::vector<std::shared_ptr<ProtocolModel>> protocols{protocolModel("A")};
    // A folds into the entry already there and B is appended, giving two entries, not three.
    ProtocolsModelHelper::mergeProtocolsModel(protocols, {protocolModel("B"), declaredProtocol("A", {"<a>"})});
    ASSERT_EQ(protocols.size(), 2u);
    EXPECT_EQ(utf8(protocols[0]->filesToImport), (std::vector<std::string>{"<a>", "<KELP/KELPCore.h>"}));
}
