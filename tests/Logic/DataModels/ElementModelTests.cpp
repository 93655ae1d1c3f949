/*
 * Checks the state of freshly built models: texts are absent rather than empty, lists are empty,
 * and there is no holder. The attribute container exists from the start, so it can be used without
 * being created first.
 */
#include <gtest/gtest.h>

#include "Logic/DataModels/AttributeModel.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/FieldModel.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PropertyModel.h"
#include "Logic/DataModels/ProtocolModel.h"

TEST(ElementModel, NewClassModelIsEmptyWithAbsentTexts) {
    const ClassModel model;
    EXPECT_FALSE(model.name.has_value());
    EXPECT_FALSE(model.categoryName.has_value());
    EXPECT_FALSE(model.modelDeclarationForParser.has_value());
    EXPECT_EQ(model.holder, nullptr);
    ASSERT_NE(model.attributeModels, nullptr);
    EXPECT_TRUE(model.attributeModels->attributeModels().empty());
    EXPECT_TRUE(model.fieldsList.empty());
    EXPECT_TRUE(model.propertiesList.empty());
    EXPECT_TRUE(model.methodsList.empty());
    EXPECT_TRUE(model.filesToImport.empty());
    // The protocol list is optional but starts out present and empty, which is a different state
    // from absent.
    ASSERT_TRUE(model.protocolList.has_value());
    EXPECT_TRUE(model.protocolList->empty());
    EXPECT_FALSE(model.hasGeneratedCode);
}

TEST(ElementModel, NewMembersAndAttributes) {
    EXPECT_EQ(MethodModel().parametersCount, 0u);
    const PropertyModel property;
    EXPECT_FALSE(property.name.has_value());
    EXPECT_EQ(property.holder, nullptr);
    ASSERT_NE(property.attributeModels, nullptr);
    // Every element gets a container of its own.
    EXPECT_NE(FieldModel().attributeModels, FieldModel().attributeModels);
    const AttributeModel attribute;
    EXPECT_FALSE(attribute.classType.has_value());
    EXPECT_TRUE(attribute.objectCustomizers.empty());
}

TEST(ElementModel, AbsentProtocolListReadsAsEmpty) {
    ProtocolModel model;
    // Now there is no list at all, and adoptedProtocols must answer with an empty one instead of
    // reading a missing value. Once a list is set again, the same call returns its entries.
    model.protocolList.reset();
    EXPECT_TRUE(model.adoptedProtocols().empty());
    model.protocolList = std::vector<Text>{Text(u"Storable")};
    ASSERT_EQ(model.adoptedProtocols().size(), 1u);
    EXPECT_EQ(model.adoptedProtocols()[0], Text(u"Storable"));
}
