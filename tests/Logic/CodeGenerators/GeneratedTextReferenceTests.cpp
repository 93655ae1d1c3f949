// The generators' texts against the literal reference and against the file
// composed from the generators' own building blocks, on random class models
// made to meet the odd cases: names that hold "KL_attributes_list", "(null)",
// empty and absent names and holders, repeated names, method names with
// colons and line breaks, template-like dollar signs in customizers, empty
// and absent attribute lists, null list entries and members shared from
// protocols.
#include <gtest/gtest.h>

#include <random>

#include "Logic/CodeGenerators/ClassAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/FieldsAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/MethodsAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/PropertiesAttributesCodeGenerator.h"
#include "support/LiteralCodeGenerator.h"
#include "support/ModelBuilders.h"
#include "support/RandomText.h"
#include "support/TextPrinter.h"

using namespace TestModels;

namespace {

using literal::SectionKind;

// Draws class models from seeded generators, so a failing round comes back with the same seed. The
// models of one object are not independent: attributes made for an earlier class can turn up again
// in a later one. Each draw also moves the stream on, so a draw added or removed changes the
// models after it.
class RandomClasses {
public:
    // The pieces are chosen to clash: KL_attributes next to _list spells the marker
    // KL_attributes_list, and "(null)" equals the text used for an absent name. The customizers
    // have a generator of their own, seeded with seed + 1.
    explicit RandomClasses(uint32_t seed)
        : _names({u"Foo", u"Bar", u"KL_attributes_list", u"KL_attributes", u"_list", u"KL_", u"_", u"x", u"_2",
                  u"(null)", u":", u"a:", u"by:", u"\n", u"\u2028", u"\u00e9", u"$", u"$listVariable$", u"%@", u"K"},
                 seed),
          _customizers({u"minimum = 0", u" spaced ", u"$cacheKey$", u"$", u"@\"a;b\"", u"^{ return nil; }", u"\n",
                        u"KL_attributes_list"},
                       seed + 1) {}

    // Chances and counts are drawn from the engine of the names, so both share one stream.
    std::mt19937& random() { return _names.engine(); }

    // The draw is 0 to 99, so chance(5) holds for 0 to 4.
    bool chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(random()) < percent; }
    // Both ends are included, and most must not be negative: callers that pick from a list check
    // that it is not empty before they pass its size less one.
    int upTo(int most) { return std::uniform_int_distribution<int>(0, most)(random()); }

    OptionalText name() {
        if (chance(5)) return std::nullopt;
        // Reached in 95 of 100 cases, so the literal "(null)" comes up in 4.75 % of the names. It
        // must give the same text as an absent name.
        if (chance(5)) return Text(u"(null)");
        return _names.next(3);
    }

    std::shared_ptr<AttributeModelsContainer> attributes() {
        if (chance(5)) return nullptr;
        auto result = std::make_shared<AttributeModelsContainer>();
        for (int count = upTo(3); count > 0; --count) {
            if (!_sharedAttributes.empty() && chance(15)) {
                // The pick may be an attribute already added to this very container, so one model
                // can be listed twice.
                result->addAttributeModel(_sharedAttributes[size_t(upTo(int(_sharedAttributes.size()) - 1))]);
                continue;
            }
            auto attribute = std::make_shared<AttributeModel>();
            attribute->classType = chance(10) ? OptionalText() : OptionalText(_names.next(2));
            for (int customizer = upTo(3); customizer > 0; --customizer) attribute->objectCustomizers.push_back(_customizers.next(3));
            _sharedAttributes.push_back(attribute);
            result->addAttributeModel(attribute);
        }
        return result;
    }

    // A class with its own members and, shared as after folding, the members
    // of a couple of protocols, some of them taken twice.
    std::shared_ptr<ClassModel> classModel() {
        auto model = std::make_shared<ClassModel>();
        // name() can be absent too, so about 9.75 % of the classes have no name: 5 % here and 5 %
        // of the other 95 %.
        model->name = chance(5) ? OptionalText() : name();
        // Gives all three states: no container in 2 % of the classes, a filled one in about 28.5
        // %, and an empty one in the rest.
        model->attributeModels = chance(40) ? attributes() : std::make_shared<AttributeModelsContainer>();
        for (int count = upTo(3); count > 0; --count) model->filesToImport.push_back(_names.next(2));

        std::vector<std::shared_ptr<ProtocolModel>> protocols;
        for (int count = upTo(2); count > 0; --count) {
            auto protocol = std::make_shared<ProtocolModel>();
            protocol->name = name();
            protocols.push_back(protocol);
        }
        // Members point to their holder with a plain pointer and the class model does not own its
        // protocols, so they are kept here for as long as the generator lives.
        _protocols.insert(_protocols.end(), protocols.begin(), protocols.end());
        // A small pool of names per class, so that repeats are common.
        std::vector<OptionalText> pool;
        for (int count = 0; count < 4; ++count) pool.push_back(name());
        // A null holder, a protocol or the class itself. The last is a plain pointer to the model,
        // so members must not be used after their class is gone.
        auto holder = [&]() -> ProtocolModel* {
            if (chance(10)) return nullptr;
            if (!protocols.empty() && chance(30)) return protocols[size_t(upTo(int(protocols.size()) - 1))].get();
            return model.get();
        };
        // The argument is a null pointer that carries just the type, from which the lambda makes a
        // field, property or method model.
        auto member = [&](auto prototype) {
            auto element = std::make_shared<typename decltype(prototype)::element_type>();
            element->name = chance(80) ? pool[size_t(upTo(3))] : name();
            element->attributeModels = chance(30) ? std::make_shared<AttributeModelsContainer>() : attributes();
            element->holder = holder();
            return element;
        };
        for (int count = upTo(4); count > 0; --count) {
            model->fieldsList.push_back(chance(5) ? nullptr : member(std::shared_ptr<FieldModel>()));
        }
        // Now and then a long list, past what the taken names keep in a row.
        for (int count = chance(5) ? 40 : upTo(6); count > 0; --count) {
            model->propertiesList.push_back(chance(5) ? nullptr : member(std::shared_ptr<PropertyModel>()));
        }
        for (int count = upTo(6); count > 0; --count) {
            std::shared_ptr<MethodModel> method = chance(5) ? nullptr : member(std::shared_ptr<MethodModel>());
            // The count is drawn apart from the name, so it need not agree with the colons in it.
            if (method) method->parametersCount = uint64_t(upTo(3));
            model->methodsList.push_back(method);
        }
        // A protocol's members adopted twice show up twice.
        if (!model->propertiesList.empty() && chance(20)) model->propertiesList.push_back(model->propertiesList.front());
        if (!model->methodsList.empty() && chance(20)) model->methodsList.push_back(model->methodsList.front());
        return model;
    }

private:
    testsupport::RandomText _names;
    testsupport::RandomText _customizers;
    std::vector<std::shared_ptr<AttributeModel>> _sharedAttributes;
    std::vector<std::shared_ptr<ProtocolModel>> _protocols;
};

// The file composed as its rules state it, from the generators' public
// building blocks: sections joined line by line, the class section marked
// in place, the head put in front.
Text composedFile(const ClassModel& model) {
    const auto& classKind = ClassAttributesCodeGenerator::shared();
    const Text className = model.name.value_or(Text(u"(null)"));
    Text text;
    // The order is part of the result: fields, properties, methods, then the class section.
    ExtendedAPI::appendLine(text, FieldsAttributesCodeGenerator::shared().generateCodeForModelsList(model.fieldsList, className));
    ExtendedAPI::appendLine(text,
                            PropertiesAttributesCodeGenerator::shared().generateCodeForModelsList(model.propertiesList, className));
    ExtendedAPI::appendLine(text, MethodsAttributesCodeGenerator::shared().generateCodeForModelsList(model.methodsList, className));
    if (model.attributeModels && !model.attributeModels->attributeModels().empty()) {
        Text classSection = classKind.generateCodeForModel(model);
        if (!classSection.isEmpty()) {
            // Marks the section in place, so it has to run before the section is copied into the
            // text.
            classKind.decorateSectionIn(classSection);
            ExtendedAPI::appendLine(text, classSection);
        }
    }
    // A class with no section keeps an empty text; a head added here regardless would turn it into
    // a file.
    if (!text.isEmpty()) classKind.decorateCategoryDefinitionFor(model, text);
    return text;
}

// Compares one section with the reference, first as a whole and then part by part, so that a
// failure names the part that differs. An ASSERT leaves just this function; the calling test goes
// on with its next section.
template <class Model>
void expectSectionAsReference(const AttributesCodeGeneratorBase& kind, SectionKind literalKind,
                              const std::vector<std::shared_ptr<Model>>& models, const Text& className) {
    const ElementModelsList list = AttributesCodeGeneratorBase::elementModels(models);
    ASSERT_EQ(kind.generateCodeForModelsList(list, className), literal::section(literalKind, list, className));
    ASSERT_EQ(kind.generateFactoryCodeForModelsList(list, className), literal::factoryMethod(literalKind, list, className));
    // These names run parallel to the list, null entries included, while sectionElements leaves
    // out nulls and elements without attributes. For a null, a plain and an annotated entry,
    // names[2] therefore belongs to elements[0], and annotated counts along the shorter list.
    const std::vector<Text> names = literal::sectionElementNames(literalKind, list);
    const auto elements = kind.sectionElements(list);
    size_t annotated = 0;
    for (size_t index = 0; index < list.size(); ++index) {
        if (!list[index]) continue;
        const AnnotatedElementModel& model = *list[index];
        if (model.attributeModels && !model.attributeModels->attributeModels().empty()) {
            ASSERT_LT(annotated, elements.size());
            const auto& element = elements[annotated++];
            ASSERT_EQ(element.model, &model);
            ASSERT_EQ(element.elementName, names[index]);
            ASSERT_EQ(element.listCreator, literal::listCreatorName(literalKind, model, names[index]));
            ASSERT_EQ(kind.generateCodeForModel(element), literal::listCreatorMethod(literalKind, model, names[index]));
        }
        // Depends on the model alone, while the name within a section also depends on the elements
        // around it, so the two are checked separately.
        const Text plainName = literal::elementName(literalKind, model);
        ASSERT_EQ(kind.elementName(model), plainName);
        ASSERT_EQ(kind.listHolderName(model), literal::listHolderName(literalKind, model, plainName));
        ASSERT_EQ(kind.listCreatorName(model), literal::listCreatorName(literalKind, model, plainName));
        ASSERT_EQ(AttributesCodeGeneratorBase::cacheKeyForListVariable(kind.listHolderName(model, plainName)),
                  literal::cacheKey(literal::listHolderName(literalKind, model, plainName)));
        if (model.attributeModels) {
            ASSERT_EQ(kind.generateAttributesCreatingBodyForModels(*model.attributeModels),
                      literal::attributesCreatingBody(*model.attributeModels));
        }
    }
    // Catches surplus elements at the end, which the loop would not reach.
    ASSERT_EQ(annotated, elements.size());
}

}  // namespace

TEST(GeneratedTextReference, WholeFilesOfRandomClasses) {
    RandomClasses random(20260201);
    const auto& generator = ClassAttributesCodeGenerator::shared();
    int withText = 0;
    for (int round = 0; round < 1500; ++round) {
        SCOPED_TRACE(round);
        const std::shared_ptr<ClassModel> model = random.classModel();
        const Text expected = literal::classFile(*model);
        // The generator and the composition are held against the same reference, so the failing
        // line tells whether the whole or its building blocks went astray.
        ASSERT_EQ(generator.generateCodeForClassModel(*model), expected);
        ASSERT_EQ(composedFile(*model), expected);
        withText += expected.isEmpty() ? 0 : 1;
    }
    // The cases must mostly produce files, or they test little.
    EXPECT_GT(withText, 1000);
}

TEST(GeneratedTextReference, SectionsAndTheirPartsOfRandomClasses) {
    RandomClasses random(777);
    for (int round = 0; round < 800; ++round) {
        SCOPED_TRACE(round);
        const std::shared_ptr<ClassModel> model = random.classModel();
        const Text className = model->name.value_or(Text(u"(null)"));
        expectSectionAsReference(FieldsAttributesCodeGenerator::shared(), SectionKind::ivars, model->fieldsList, className);
        expectSectionAsReference(PropertiesAttributesCodeGenerator::shared(), SectionKind::properties, model->propertiesList,
                                 className);
        expectSectionAsReference(MethodsAttributesCodeGenerator::shared(), SectionKind::methods, model->methodsList, className);
        // The same class is listed twice so that the class section, too, meets a repeated name.
        expectSectionAsReference(ClassAttributesCodeGenerator::shared(), SectionKind::classKind,
                                 std::vector<std::shared_ptr<ClassModel>>{model, model}, className);
    }
}

TEST(GeneratedTextReference, CacheKeyAsAPlainReplaceAll) {
    // Near misses and parts of the marker: KL_attributes_lis followed by t completes it, K, L, _
    // and attributes_list build it from four pieces, and the doubled piece puts two markers side
    // by side.
    testsupport::RandomText random({u"KL_attributes_list", u"KL_attributes_lis", u"KL_", u"attributes_list", u"K", u"L",
                                    u"_", u"KLAL", u"t", u"KL_attributes_listKL_attributes_list"},
                                   4242);
    for (int round = 0; round < 20000; ++round) {
        const Text variable = random.next(6);
        ASSERT_EQ(AttributesCodeGeneratorBase::cacheKeyForListVariable(variable), literal::cacheKey(variable))
            << testsupport::printable(variable);
    }
}
