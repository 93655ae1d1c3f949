/*
 * Checks how a container of attribute models merges by class type: adding a model whose class type
 * is already held appends its customizers to the held model, and other models are kept in the
 * order they arrive. The tests with fixed input compare the whole container through dump, which
 * prints each class type with its customizers in brackets. The last test replays random additions
 * on a small reference list and compares the two after each step.
 */
#include <gtest/gtest.h>

#include <random>

#include "Logic/DataContainers/AttributeModelsContainer.h"
#include "Logic/DataModels/AttributeModel.h"
#include "support/ModelBuilders.h"

using namespace TestModels;

TEST(AttributeModelsContainer, RepeatedClassTypeAddsCustomizersToFirstModel) {
    AttributeModelsContainer container;
    const auto first = attribute("A", {"x"});
    const auto repeated = attribute("A", {"z"});
    container.addAttributeModel(first);
    container.addAttributeModel(attribute("B", {"y"}));
    container.addAttributeModel(repeated);
    EXPECT_EQ(dump(container), "A[x, z] B[y]");
    EXPECT_EQ(container.attributeModels()[0], first);
    // The repeated model is neither stored nor changed.
    EXPECT_EQ(utf8(repeated->objectCustomizers), std::vector<std::string>{"z"});

    // Merging appends and does not remove duplicates, so two equal customizers both stay.
    AttributeModelsContainer duplicates;
    duplicates.addAttributeModel(attribute("A", {"x"}));
    duplicates.addAttributeModel(attribute("A", {"x"}));
    EXPECT_EQ(dump(duplicates), "A[x, x]");
}

TEST(AttributeModelsContainer, ClassTypesAreComparedExactly) {
    AttributeModelsContainer container;
    // Five additions leave four models, because only the last "Foo" finds an equal class type.
    // Each model carries its own class type as customizer, so the dump shows which additions were
    // merged.
    for (const char* classType : {"Foo", "foo", "Foo ", "", "Foo"}) container.addAttributeModel(attribute(classType, {classType}));
    EXPECT_EQ(dump(container), "Foo[Foo, Foo] foo[foo] Foo [Foo ] []");
    EXPECT_EQ(container.attributeModelWithClassType(text("foo")), container.attributeModels()[1]);
    EXPECT_EQ(container.attributeModelWithClassType(text("FOO")), nullptr);
}

TEST(AttributeModelsContainer, AbsentClassTypeNeverMatches) {
    AttributeModelsContainer container;
    // Two absent class types do not equal each other, so neither model folds into the other, and a
    // lookup with an absent type returns null although two such models are held.
    container.addAttributeModel(attribute(std::nullopt, {"a"}));
    container.addAttributeModel(attribute(std::nullopt, {"b"}));
    EXPECT_EQ(dump(container), "<absent>[a] <absent>[b]");
    EXPECT_EQ(container.attributeModelWithClassType(std::nullopt), nullptr);
    EXPECT_EQ(container.attributeModelWithClassType(text("")), nullptr);
}

TEST(AttributeModelsContainer, ModelsTakenFromAnotherContainerAreShared) {
    AttributeModelsContainer first;
    const auto model = attribute("M", {"x"});
    first.addAttributeModel(model);
    AttributeModelsContainer second;
    second.addAttributeModel(attribute("Other"));
    // The pointers are taken over, not copies of the models, so a later merge through either
    // container shows in both.
    second.addAttributeModelsFromContainer(first);
    ASSERT_EQ(second.attributeModels().size(), 2u);
    EXPECT_EQ(second.attributeModels()[1], model);

    second.addAttributeModel(attribute("M", {"y"}));
    EXPECT_EQ(dump(first), "M[x, y]");
    // And the other way round.
    first.addAttributeModel(attribute("M", {"z"}));
    EXPECT_EQ(dump(second), "Other[] M[x, y, z]");
}

TEST(AttributeModelsContainer, OneModelAddedTwiceRepeatsItsCustomizers) {
    // As when a class names the same protocol twice.
    AttributeModelsContainer container;
    const auto model = attribute("A", {"x", "y"});
    container.addAttributeModel(model);
    // Source and target of this merge are one object, so the customizers are appended to the very
    // list they are read from. The result must be one exact doubling, x, y to x, y, x, y.
    container.addAttributeModel(model);
    EXPECT_EQ(dump(container), "A[x, y, x, y]");
}

TEST(AttributeModelsContainer, TakingItsOwnModelsChangesNothing) {
    AttributeModelsContainer container;
    container.addAttributeModel(attribute("A", {"x"}));
    container.addAttributeModel(attribute(std::nullopt, {"y"}));
    // Adding each held model again would give A[x, x] and a second absent entry, and would grow
    // the list while it is being walked. Neither may happen.
    container.addAttributeModelsFromContainer(container);
    EXPECT_EQ(dump(container), "A[x] <absent>[y]");
}

// The container indexes class types once it holds many models; random
// sequences across that size must give what the plain walk gives.
TEST(AttributeModelsContainer, IndexedLookupMatchesFrontToBackWalk) {
    struct Reference {
        std::vector<std::shared_ptr<AttributeModel>> models;
        std::shared_ptr<AttributeModel> find(const OptionalText& classType) const {
            if (!classType) return nullptr;
            for (const auto& model : models) {
                if (model->classType && *model->classType == *classType) return model;
            }
            return nullptr;
        }
        void add(const std::shared_ptr<AttributeModel>& model) {
            if (const auto found = find(model->classType)) {
                // The copy keeps the insert valid even when found and model are the same object,
                // since a vector must not be given its own range to insert.
                const std::vector<Text> incoming = model->objectCustomizers;
                found->objectCustomizers.insert(found->objectCustomizers.end(), incoming.begin(), incoming.end());
            } else {
                models.push_back(model);
            }
        }
    };
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        AttributeModelsContainer container;
        Reference reference;
        const int typeCount = 1 + static_cast<int>(random() % 30);
        const int addCount = static_cast<int>(random() % 60);
        auto randomType = [&]() -> std::optional<std::string> {
            // The draw runs from 0 to typeCount, and the top value stands for an absent type.
            // Neighbouring draws differ only in case: 4 gives "T" with number 2, and 5 gives "t"
            // with number 2.
            const int pick = static_cast<int>(random() % (typeCount + 1));
            if (pick == typeCount) return std::nullopt;
            return numbered(pick % 2 ? "t" : "T", pick / 2);
        };
        for (int step = 0; step < addCount; ++step) {
            const auto classType = randomType();
            const std::string customizer = numbered("c", step);
            // Each side gets a model of its own. With a shared one, a merge on one side could
            // change what the other side holds.
            container.addAttributeModel(attribute(classType, {customizer}));
            reference.add(attribute(classType, {customizer}));
            // Probing after each addition tests the lookup at each size on the way up, including
            // types that were not added yet.
            const auto probe = optionalText(randomType());
            const auto found = container.attributeModelWithClassType(probe);
            const auto expected = reference.find(probe);
            // The two sides hold different objects, so pointers can't be compared. Customizers are
            // unique per step, so equal lists mean that the same additions were merged.
            ASSERT_EQ(found == nullptr, expected == nullptr);
            if (found) {
                ASSERT_EQ(found->objectCustomizers, expected->objectCustomizers);
            }
        }
        ASSERT_EQ(container.attributeModels().size(), reference.models.size());
        for (size_t index = 0; index < reference.models.size(); ++index) {
            ASSERT_EQ(container.attributeModels()[index]->classType, reference.models[index]->classType);
            ASSERT_EQ(container.attributeModels()[index]->objectCustomizers, reference.models[index]->objectCustomizers);
        }
    }
}
