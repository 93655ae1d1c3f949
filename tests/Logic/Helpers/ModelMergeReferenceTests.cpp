// The merge finds its matches through indices kept beside the lists. These
// tests run random sequences of declarations, with members appended directly
// to listed models in between (as the parser and the generated-file writer
// do), through the containers and the list-taking merge operations, and
// compare every object of the result with what the literal algorithm gives:
// walks from the front of each list, kept here as a plain reference.
#include <gtest/gtest.h>

#include <random>
#include <type_traits>
#include <unordered_map>

#include "Logic/DataContainers/ClassModelsContainer.h"
#include "Logic/DataContainers/ProtocolModelsContainer.h"
#include "Logic/Helpers/ClassesModelHelper.h"
#include "Logic/Helpers/ProtocolsModelHelper.h"
#include "support/ModelBuilders.h"

using namespace TestModels;

namespace {

// Recipes are plain data without model objects. One recipe can thus be built twice, once for the
// tested code and once for the reference, and neither side sees changes the other makes.
struct AttributeRecipe {
    std::optional<std::string> classType;
    std::vector<std::string> customizers;
};

struct MemberRecipe {
    std::optional<std::string> name;
    // Used when the member is built as a method; fields and properties ignore it.
    uint64_t parametersCount = 0;
    std::vector<AttributeRecipe> attributes;
};

enum class MemberKind { field, property, method };

struct DeclarationRecipe {
    std::optional<std::string> name;
    std::vector<std::string> imports;
    // Absent and empty are kept apart, since the merge must not turn one into the other.
    std::optional<std::vector<std::string>> protocols;
    std::vector<AttributeRecipe> attributes;
    std::vector<MemberRecipe> fields, properties, methods;
};

// One step of a run: a declaration is added, or a listed model (by position)
// gets a member or an attribute appended directly.
struct Step {
    enum class Kind { add, appendMember, appendAttribute } kind = Kind::add;
    DeclarationRecipe declaration;
    // Reduced modulo the list size when the step is applied, because the number of models left
    // after merging is not known while the run is being made.
    size_t position = 0;
    MemberKind memberKind = MemberKind::property;
    MemberRecipe member;
    AttributeRecipe attribute;
};

// Makes random runs that depend on the seed alone, so a failing run can be repeated from its seed.
// Names come from small sets, which makes matches, near misses in case and absent names frequent.
class RecipeMaker {
public:
    explicit RecipeMaker(unsigned seed) : _random(seed) {}

    std::vector<Step> run(size_t stepCount) {
        std::vector<Step> steps;
        for (size_t index = 0; index < stepCount; ++index) {
            Step step;
            const unsigned pick = below(10);
            // Of ten values, 0 to 6 add a declaration, 7 and 8 append a member, and 9 appends an
            // attribute.
            step.kind = pick < 7 ? Step::Kind::add : pick < 9 ? Step::Kind::appendMember : Step::Kind::appendAttribute;
            // Each part is filled in whatever the kind of the step; `apply` reads the parts its
            // kind needs.
            step.declaration = declaration();
            step.position = below(1000);
            // Relies on MemberKind having exactly the values 0, 1 and 2. A new enumerator needs a
            // larger bound here to be drawn.
            step.memberKind = static_cast<MemberKind>(below(3));
            step.member = member();
            step.attribute = attribute();
            steps.push_back(step);
        }
        return steps;
    }

private:
    // The bound must not be 0, as it is the divisor.
    unsigned below(unsigned bound) { return static_cast<unsigned>(_random() % bound); }

    std::optional<std::string> pick(std::initializer_list<const char*> names) {
        // One value more than there are names stands for an absent name. With four names the index
        // runs from 0 to 4, and 4 gives nullopt.
        const unsigned index = below(static_cast<unsigned>(names.size()) + 1);
        if (index == names.size()) return std::nullopt;
        return std::string(names.begin()[index]);
    }

    AttributeRecipe attribute() {
        AttributeRecipe recipe;
        // Now and then one of many class types, so that attribute containers
        // grow past the size at which they start to index.
        recipe.classType = below(4) == 0 ? std::optional<std::string>(numbered("T", below(14)))
                                         : pick({"X", "x", "Y", "Z"});
        // The serial number makes each customizer text unique within a run, so a dump shows where
        // a customizer came from and in which order it was added.
        for (unsigned count = below(3); count > 0; --count) recipe.customizers.push_back(numbered("c", _serial++));
        return recipe;
    }

    std::vector<AttributeRecipe> attributes() {
        std::vector<AttributeRecipe> recipes;
        // One time in four up to 13 attributes, otherwise up to 2, so both small and large
        // containers occur.
        for (unsigned count = below(4) == 0 ? below(14) : below(3); count > 0; --count) recipes.push_back(attribute());
        return recipes;
    }

    MemberRecipe member() {
        // Inside braces the draws are evaluated from left to right, so a seed yields the same
        // member with any compiler. Ordinary function arguments would leave that order open.
        return MemberRecipe{pick({"a", "A", "b", "c", "run:"}), below(3), attributes()};
    }

    std::vector<MemberRecipe> members() {
        std::vector<MemberRecipe> recipes;
        for (unsigned count = below(5); count > 0; --count) recipes.push_back(member());
        return recipes;
    }

    DeclarationRecipe declaration() {
        DeclarationRecipe recipe;
        // "Foo" is listed twice to be drawn twice as often: 2 of 6 values, against 1 each for
        // "foo", "Bar", "Baz" and the absent name. That gives long chains of folds into one model.
        recipe.name = pick({"Foo", "Foo", "foo", "Bar", "Baz"});
        for (unsigned count = below(3); count > 0; --count) recipe.imports.push_back(numbered("<i", _serial++).append(">"));
        // A third each for no list, an empty list, and one name from P0 to P2. With so few names,
        // a folded declaration often adopts a protocol that is held already.
        switch (below(3)) {
            case 0: break;
            case 1: recipe.protocols = std::vector<std::string>{}; break;
            default: recipe.protocols = std::vector<std::string>{numbered("P", below(3))}; break;
        }
        recipe.attributes = attributes();
        recipe.fields = members();
        recipe.properties = members();
        recipe.methods = members();
        return recipe;
    }

    std::mt19937 _random;
    // Shared by customizers and imports and never reset, so it keeps counting through all steps of
    // a run.
    unsigned _serial = 0;
};

// Builds models from recipes and numbers every object it makes in making
// order, so that two builds of one run can be compared object by object
// (which objects are shared, which holder a member points at). It keeps every
// object alive, so that no address is reused for another object.
class World {
public:
    template <typename Model>
    std::shared_ptr<Model> declaration(const DeclarationRecipe& recipe) {
        // The model takes its number before its attributes and members take theirs. Both worlds
        // build through this same function, so equal recipes get equal numbers.
        auto model = numbered(std::make_shared<Model>());
        model->name = optionalText(recipe.name);
        model->filesToImport = texts(recipe.imports);
        if (recipe.protocols.has_value()) {
            model->protocolList = texts(*recipe.protocols);
        } else {
            // Reset explicitly, so that the absent case does not depend on what a new model starts
            // with.
            model->protocolList.reset();
        }
        model->attributeModels = attributes(recipe.attributes);
        // Protocol models have no fields, so the fields of a recipe are left out for them.
        if constexpr (std::is_same_v<Model, ClassModel>) {
            for (const auto& each : recipe.fields) model->fieldsList.push_back(member<FieldModel>(each, model.get()));
        }
        for (const auto& each : recipe.properties) model->propertiesList.push_back(member<PropertyModel>(each, model.get()));
        for (const auto& each : recipe.methods) model->methodsList.push_back(member<MethodModel>(each, model.get()));
        return model;
    }

    template <typename Member>
    std::shared_ptr<Member> member(const MemberRecipe& recipe, ProtocolModel* holder) {
        auto model = numbered(std::make_shared<Member>());
        model->name = optionalText(recipe.name);
        if constexpr (std::is_same_v<Member, MethodModel>) model->parametersCount = recipe.parametersCount;
        // A plain pointer that does not keep the holder alive; the world does that by holding on
        // to each object it numbers.
        model->holder = holder;
        model->attributeModels = attributes(recipe.attributes);
        return model;
    }

    std::shared_ptr<AttributeModel> attribute(const AttributeRecipe& recipe) {
        auto model = numbered(std::make_shared<AttributeModel>());
        model->classType = optionalText(recipe.classType);
        model->objectCustomizers = texts(recipe.customizers);
        return model;
    }

    // Writes models as text with object numbers in place of addresses. Two worlds then give equal
    // text just when values, order, shared objects and holders agree in what is printed.
    template <typename Model>
    std::string dump(const std::vector<std::shared_ptr<Model>>& models) const {
        std::string result;
        for (const auto& model : models) {
            result += id(key(model.get())) + " " + name(model->name) + " imports=";
            for (const Text& each : model->filesToImport) result += TextConversion::toUtf8(each) + ",";
            result += " protocols=";
            // Marks an absent list, so that it reads differently from an empty one.
            if (!model->protocolList.has_value()) result += "absent";
            for (const Text& each : model->adoptedProtocols()) result += TextConversion::toUtf8(each) + ",";
            result += " generated=" + std::to_string(model->hasGeneratedCode);
            result += " attributes=" + dump(*model->attributeModels);
            if constexpr (std::is_same_v<Model, ClassModel>) result += "\n  fields:" + dumpMembers(model->fieldsList);
            result += "\n  properties:" + dumpMembers(model->propertiesList);
            result += "\n  methods:" + dumpMembers(model->methodsList) + "\n";
        }
        return result;
    }

private:
    template <typename Object>
    std::shared_ptr<Object> numbered(std::shared_ptr<Object> object) {
        // The size is taken before the insertion, so numbers start at 0 and follow the order of
        // making.
        _numbers.emplace(key(object.get()), _numbers.size());
        _alive.push_back(object);
        return object;
    }

    // A class model is known by its ProtocolModel part, which is what holders point at.
    template <typename Object>
    static const void* key(const Object* object) {
        // Also true for ProtocolModel itself, as is_base_of counts a class as its own base.
        // Storing and looking up must both go through this function, because the address of a base
        // part need not equal that of the whole object.
        if constexpr (std::is_base_of_v<ProtocolModel, Object>) {
            return static_cast<const ProtocolModel*>(object);
        } else {
            return object;
        }
    }

    std::string id(const void* object) const {
        if (object == nullptr) return "#null";
        const auto found = _numbers.find(object);
        // "#unknown" marks an object this world did not make, such as a copy where the original
        // should have been shared. The qualified name is needed because the member template
        // `numbered` hides the helper.
        return found == _numbers.end() ? "#unknown" : TestModels::numbered("#", found->second);
    }

    static std::string name(const OptionalText& text) {
        // The quotes keep a present name apart from the mark for an absent one.
        return text.has_value() ? "'" + TextConversion::toUtf8(*text) + "'" : "<absent>";
    }

    std::shared_ptr<AttributeModelsContainer> attributes(const std::vector<AttributeRecipe>& recipes) {
        auto container = numbered(std::make_shared<AttributeModelsContainer>());
        for (const auto& each : recipes) container->addAttributeModel(attribute(each));
        return container;
    }

    std::string dump(const AttributeModelsContainer& container) const {
        std::string result = id(&container) + "{";
        for (const auto& model : container.attributeModels()) {
            result += id(model.get()) + name(model->classType) + "[";
            for (const Text& each : model->objectCustomizers) result += TextConversion::toUtf8(each) + ",";
            result += "] ";
        }
        return result + "}";
    }

    template <typename Member>
    std::string dumpMembers(const std::vector<std::shared_ptr<Member>>& members) const {
        std::string result;
        for (const auto& member : members) {
            // Appended piece by piece: GCC 12 warns falsely on the chained form at -O3.
            result += " ";
            result += id(member.get());
            result += name(member->name);
            result += "/";
            result += std::to_string(ModelListIndex::parametersCountOf(*member));
            result += " holder";
            // Shows whether a moved member was pointed at the model that took it.
            result += id(member->holder);
            result += " ";
            result += dump(*member->attributeModels);
        }
        return result;
    }

    std::unordered_map<const void*, size_t> _numbers;
    // A shared_ptr to const void can own an object of any type and still destroys it correctly, so
    // one list serves for models, members and containers.
    std::vector<std::shared_ptr<const void>> _alive;
};

// The literal algorithm: every find walks its list from the front.
template <typename Model>
std::shared_ptr<Model> walkFind(const OptionalText& name, uint64_t parametersCount, const std::vector<std::shared_ptr<Model>>& list) {
    // An absent name matches nothing, so nameless models and members are always appended.
    if (!name.has_value()) return nullptr;
    for (const auto& model : list) {
        if (!model->name.has_value() || *model->name != *name) continue;
        // Only methods compare the count. For other types the argument is ignored, and callers
        // pass 0.
        if constexpr (std::is_same_v<Model, MethodModel>) {
            if (model->parametersCount != parametersCount) continue;
        }
        return model;
    }
    return nullptr;
}

template <typename Member>
void referenceMergeMembers(std::vector<std::shared_ptr<Member>>& kept, const std::vector<std::shared_ptr<Member>>& folded,
                           ProtocolModel* keptHolder) {
    // The walk runs over a copy, so appending to `kept` could not disturb it even if both names
    // meant one list.
    for (const auto& member : std::vector<std::shared_ptr<Member>>(folded)) {
        uint64_t parametersCount = 0;
        if constexpr (std::is_same_v<Member, MethodModel>) parametersCount = member->parametersCount;
        // Searches the list as it stands now, including members moved earlier in this loop. A
        // folded model that has "a" twice therefore moves the first and folds the second into it.
        if (const auto match = walkFind(member->name, parametersCount, kept)) {
            // Attribute containers do their own folding on both sides of the comparison. What is
            // compared here is which containers are folded together and in what order.
            match->attributeModels->addAttributeModelsFromContainer(*member->attributeModels);
        } else {
            member->holder = keptHolder;
            kept.push_back(member);
        }
    }
}

template <typename Model>
void referenceMerge(std::vector<std::shared_ptr<Model>>& list, const std::shared_ptr<Model>& model) {
    const auto kept = walkFind(model->name, 0, list);
    if (!kept) {
        // The model itself is listed, not a copy, so later steps that append to it directly change
        // the listed object.
        list.push_back(model);
        return;
    }
    kept->attributeModels->addAttributeModelsFromContainer(*model->attributeModels);
    for (const Text& each : model->filesToImport) kept->filesToImport.push_back(each);
    // Added on each fold, even if the folded model has no imports of its own.
    kept->filesToImport.push_back(Text(u"<KELP/KELPCore.h>"));
    if constexpr (std::is_same_v<Model, ClassModel>) referenceMergeMembers(kept->fieldsList, model->fieldsList, kept.get());
    referenceMergeMembers(kept->propertiesList, model->propertiesList, kept.get());
    referenceMergeMembers(kept->methodsList, model->methodsList, kept.get());
    // Adopted protocols and the header path are folded for classes; a kept protocol model retains
    // its own list unchanged.
    if constexpr (std::is_same_v<Model, ClassModel>) {
        // Each adopted name the kept list did not hold before, in order.
        const std::vector<Text> before = kept->adoptedProtocols();
        std::vector<Text> merged = before;
        for (const Text& each : model->adoptedProtocols()) {
            bool held = false;
            for (const Text& old : before) held = held || old == each;
            if (!held) merged.push_back(each);
        }
        // Assigned only if a name was added. Otherwise an absent list would turn into an empty
        // one, which the dump tells apart.
        if (merged.size() != before.size()) kept->protocolList = merged;
        if (!kept->interfaceFilePath.has_value()) kept->interfaceFilePath = model->interfaceFilePath;
    }
}

// Applies one step to a world: `add` hands a new model to the system under
// test, `list` reads back its list of models.
template <typename Model, typename Add, typename List>
void apply(const Step& step, World& world, Add add, List list) {
    if (step.kind == Step::Kind::add) {
        add(world.declaration<Model>(step.declaration));
        return;
    }
    const auto& models = list();
    // Nothing is built before this return. Both worlds have equal lists at this point and skip the
    // step alike, so their numbering stays in step.
    if (models.empty()) return;
    // Position 7 with 3 models picks index 1. The lists were found equal after the step before, so
    // both worlds pick corresponding models.
    const std::shared_ptr<Model> target = models[step.position % models.size()];
    if (step.kind == Step::Kind::appendAttribute) {
        // Goes straight to the attribute container, bypassing the merge. The next merge has to
        // find this attribute although no merge operation added it.
        target->attributeModels->addAttributeModel(world.attribute(step.attribute));
        return;
    }
    MemberKind kind = step.memberKind;
    if constexpr (!std::is_same_v<Model, ClassModel>) {
        // Protocol models have no fields, so such a step appends a property instead of being lost.
        if (kind == MemberKind::field) kind = MemberKind::property;
    }
    switch (kind) {
        case MemberKind::field:
            // The test must be made at compile time: for a ProtocolModel the branch would name a
            // list that type does not have.
            if constexpr (std::is_same_v<Model, ClassModel>) {
                target->fieldsList.push_back(world.member<FieldModel>(step.member, target.get()));
            }
            break;
        case MemberKind::property:
            target->propertiesList.push_back(world.member<PropertyModel>(step.member, target.get()));
            break;
        case MemberKind::method:
            target->methodsList.push_back(world.member<MethodModel>(step.member, target.get()));
            break;
    }
}

// Runs `steps` through the system under test and through the reference and
// compares both after every step.
template <typename Model, typename Add, typename List>
void expectSameAsReference(const std::vector<Step>& steps, Add add, List list, unsigned seed) {
    // Each side gets its own world because merging changes models in place; shared objects would
    // let one side alter the other's input.
    World tested;
    World reference;
    std::vector<std::shared_ptr<Model>> referenceList;
    for (size_t index = 0; index < steps.size(); ++index) {
        apply<Model>(steps[index], tested, [&](const std::shared_ptr<Model>& model) { add(model); }, list);
        apply<Model>(steps[index], reference, [&](const std::shared_ptr<Model>& model) { referenceMerge(referenceList, model); },
                     [&]() -> const std::vector<std::shared_ptr<Model>>& { return referenceList; });
        // Comparing after each step names the first step that differs. A failed ASSERT leaves this
        // function alone, so the calling test goes on with the next seed.
        ASSERT_EQ(tested.dump(list()), reference.dump(referenceList)) << "seed " << seed << " step " << index;
    }
}

// 150 runs of 40 steps make 6000 compared steps in each test.
constexpr unsigned k_runCount = 150;
constexpr size_t k_stepCount = 40;

}  // namespace

TEST(ModelMergeReference, ClassModelsContainerMatchesLiteralAlgorithm) {
    for (unsigned seed = 0; seed < k_runCount; ++seed) {
        // A new container per seed keeps the runs independent, so a failing seed can be run by
        // itself.
        ClassModelsContainer container;
        expectSameAsReference<ClassModel>(
            RecipeMaker(seed).run(k_stepCount), [&](const std::shared_ptr<ClassModel>& model) { container.addClassModel(model); },
            [&]() -> const std::vector<std::shared_ptr<ClassModel>>& { return container.classModels(); }, seed);
    }
}

TEST(ModelMergeReference, ClassListMergeMatchesLiteralAlgorithm) {
    // The recipes use seed + 1000, so these runs differ from those of the container test. The
    // message prints the loop value: "seed 5" here means RecipeMaker(1005).
    for (unsigned seed = 0; seed < k_runCount; ++seed) {
        // The plain vector is what passes from one merge to the next, so matches must be found in
        // whatever it holds at that moment, including members appended directly.
        std::vector<std::shared_ptr<ClassModel>> classes;
        expectSameAsReference<ClassModel>(
            RecipeMaker(seed + 1000).run(k_stepCount),
            [&](const std::shared_ptr<ClassModel>& model) { ClassesModelHelper::mergeClassesModel(classes, model); },
            [&]() -> const std::vector<std::shared_ptr<ClassModel>>& { return classes; }, seed);
    }
}

TEST(ModelMergeReference, ProtocolModelsContainerMatchesLiteralAlgorithm) {
    for (unsigned seed = 0; seed < k_runCount; ++seed) {
        ProtocolModelsContainer container;
        // With ProtocolModel the reference leaves out fields, adopted protocols and the header
        // path, and compares imports, attributes, properties and methods.
        expectSameAsReference<ProtocolModel>(
            RecipeMaker(seed + 2000).run(k_stepCount),
            [&](const std::shared_ptr<ProtocolModel>& model) { container.addProtocolModel(model); },
            [&]() -> const std::vector<std::shared_ptr<ProtocolModel>>& { return container.protocolModels(); }, seed);
    }
}

TEST(ModelMergeReference, ProtocolListMergeMatchesLiteralAlgorithm) {
    for (unsigned seed = 0; seed < k_runCount; ++seed) {
        // The same check for protocols kept in a plain vector, with recipe seeds from 3000 to
        // 3149.
        std::vector<std::shared_ptr<ProtocolModel>> protocols;
        expectSameAsReference<ProtocolModel>(
            RecipeMaker(seed + 3000).run(k_stepCount),
            [&](const std::shared_ptr<ProtocolModel>& model) { ProtocolsModelHelper::mergeProtocolsModel(protocols, model); },
            [&]() -> const std::vector<std::shared_ptr<ProtocolModel>>& { return protocols; }, seed);
    }
}
