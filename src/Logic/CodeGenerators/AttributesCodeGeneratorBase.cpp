#include "Logic/CodeGenerators/AttributesCodeGeneratorBase.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "Logic/CodeGenerators/CodeTemplate.h"
#include "Logic/DataContainers/AttributeModelsContainer.h"
#include "Logic/DataModels/AnnotatedElementModel.h"
#include "Logic/DataModels/AttributeModel.h"
#include "Logic/DataModels/ProtocolModel.h"

// The templates hold the generated text exactly. Lines inside the methods that
// look empty hold four spaces, and the line ending in "dictionaryHolder;" has
// two more spaces after the semicolon: the output must not change by a byte.

namespace {

constexpr char16_t kListCreatorHead[] =
    uR"(+ (NSArray *)$listCreator$ {
    NSMutableArray *$listVariable$ = [[KLAttributeCacheManager attributeCache] objectForKey:@"$cacheKey$"];
    if ($listVariable$ != nil) {
        return $listVariable$;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:$count$];
    
)";

constexpr char16_t kListCreatorTail[] =
    uR"(    $listVariable$ = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"$cacheKey$"];
    
    return $listVariable$;
}
)";

constexpr char16_t kAttributeCreation[] = u"    $classType$ *$variable$ = [[$classType$ alloc] init];\n";
constexpr char16_t kAttributeCustomizer[] = u"    $variable$.$customizer$;\n";
constexpr char16_t kAttributeAdding[] = u"    [attributesArray addObject:$variable$];\n\n";

constexpr char16_t kFactoryHead[] =
    uR"(+ (NSMutableDictionary *)KL_attributes$factory$ {
    NSMutableDictionary *$dictionary$ = [[KLAttributeCacheManager attributeCache] objectForKey:@"KL$holder$$factory$"];
    if ($dictionary$ != nil) {
        return $dictionary$;
    }
    
    NSMutableDictionary *dictionaryHolder = [super KL_attributes$factory$];
    
    if (!dictionaryHolder) {
        dictionaryHolder = [NSMutableDictionary dictionary];
        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@"KL$holder$$factory$"];
    }
    
)";

constexpr char16_t kFactoryEntry[] =
    u"    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector($listCreator$)] forKey:@\"$name$\"];\n";

constexpr char16_t kFactoryTail[] =
    u"    $dictionary$ = dictionaryHolder;  \n"
    u"    \n"
    u"    return $dictionary$;\n"
    u"}\n";

constexpr char16_t kSectionOpening[] = u"#pragma mark - Fill Attributes generated code ($sectionType$ section)\n\n";
constexpr char16_t kSectionClosing[] = u"\n#pragma mark - \n";

Text joinedNames(const char16_t* prefix, const Text& holder, const Text& type, const Text& element) {
    Text joined(prefix);
    return joined.append(holder).append(char16_t(u'_')).append(type).append(char16_t(u'_')).append(element);
}

}  // namespace

const AttributesCodeGeneratorBase& AttributesCodeGeneratorBase::shared() {
    static const AttributesCodeGeneratorBase instance;
    return instance;
}

// Section ----------------------------------------------------------------------

Text AttributesCodeGeneratorBase::generateCodeForModelsList(const ElementModelsList& list) const {
    if (list.empty()) return Text();
    const std::vector<Text> elementNames = sectionElementNames(list);
    Text section;
    for (size_t index = 0; index < list.size(); ++index) {
        if (!list[index]) continue;
        ExtendedAPI::appendLine(section, generateCodeForModel(*list[index], elementNames[index]));
    }
    if (section.isEmpty()) return Text();
    ExtendedAPI::appendLine(section, generateFactoryCodeForModelsList(list, elementNames));
    decorateSectionIn(section);
    return section;
}

void AttributesCodeGeneratorBase::decorateSectionIn(Text& section) const {
    Text opening;
    CodeTemplate::appendTo(opening, kSectionOpening, {{u"sectionType", sectionType()}});
    section.insert(0, opening);
    section.append(kSectionClosing);
}

std::vector<Text> AttributesCodeGeneratorBase::sectionElementNames(const ElementModelsList& list) const {
    std::vector<Text> names(list.size());
    std::unordered_set<Text, TextHash> takenCreators;
    // Per list creator name, the next suffix worth trying: the names only ever
    // get taken, never freed, so every suffix below it is still taken and the
    // search for the n-th repeat of one name does not start again at "_2".
    std::unordered_map<Text, uint64_t, TextHash> nextSuffix;
    for (size_t index = 0; index < list.size(); ++index) {
        const AnnotatedElementModel* model = list[index];
        if (!model) continue;
        const Text plainName = elementName(*model);
        names[index] = plainName;
        // Only elements that get a list creator method take a name.
        if (!hasAttributeModels(model)) continue;
        const Text plainCreator = listCreatorName(*model, plainName);
        if (!takenCreators.insert(plainCreator).second) {
            Text secondName(plainName);
            secondName.append(u"_2");
            // A kind whose list creator name ignores the element name (the class
            // kind) cannot be helped by renaming; keep the name rather than search.
            if (listCreatorName(*model, secondName) != plainCreator) {
                uint64_t& suffix = nextSuffix.try_emplace(plainCreator, 2).first->second;
                for (;; ++suffix) {
                    Text candidate(plainName);
                    candidate.append(char16_t(u'_')).append(number(suffix));
                    if (takenCreators.insert(listCreatorName(*model, candidate)).second) {
                        names[index] = candidate;
                        ++suffix;
                        break;
                    }
                }
            }
        }
    }
    return names;
}

// Factory method -------------------------------------------------------------

Text AttributesCodeGeneratorBase::generateFactoryCodeForModelsList(const ElementModelsList& list) const {
    if (list.empty()) return Text();
    return generateFactoryCodeForModelsList(list, sectionElementNames(list));
}

Text AttributesCodeGeneratorBase::generateFactoryCodeForModelsList(const ElementModelsList& list,
                                                                   const std::vector<Text>& elementNames) const {
    if (list.empty()) return Text();
    const Text factory = factoryName();
    // The holder of the last element names the dictionary, whether or not that
    // element has attributes itself.
    const AnnotatedElementModel* last = list.back();
    const Text holder = last ? modelHolderName(*last) : Text();
    Text dictionary(u"attributes");
    dictionary.append(holder).append(factory).append(u"Dict");

    Text code;
    CodeTemplate::appendTo(code, kFactoryHead,
                           {{u"factory", factory}, {u"dictionary", dictionary}, {u"holder", holder}});
    for (size_t index = 0; index < list.size(); ++index) {
        const AnnotatedElementModel* model = list[index];
        if (!hasAttributeModels(model)) continue;
        const Text name = index < elementNames.size() ? elementNames[index] : elementName(*model);
        CodeTemplate::appendTo(code, kFactoryEntry,
                               {{u"listCreator", listCreatorName(*model, name)},
                                {u"name", formatted(model->name)}});
    }
    CodeTemplate::appendTo(code, kFactoryTail, {{u"dictionary", dictionary}});
    return code;
}

// List creator method --------------------------------------------------------

Text AttributesCodeGeneratorBase::generateCodeForModel(const AnnotatedElementModel& model) const {
    return generateCodeForModel(model, elementName(model));
}

Text AttributesCodeGeneratorBase::generateCodeForModel(const AnnotatedElementModel& model,
                                                       const Text& elementName) const {
    if (!hasAttributeModels(&model)) return Text();
    Text code;
    writeMethodBodyTo(code, model, elementName);
    return code;
}

void AttributesCodeGeneratorBase::writeMethodBodyTo(Text& text, const AnnotatedElementModel& model) const {
    writeMethodBodyTo(text, model, elementName(model));
}

void AttributesCodeGeneratorBase::writeMethodBodyTo(Text& text, const AnnotatedElementModel& model,
                                                    const Text& elementName) const {
    const Text listCreator = listCreatorName(model, elementName);
    const Text listVariable = listHolderName(model, elementName);
    const Text cacheKey = listCacheKey(model, elementName);
    const size_t attributeCount = model.attributeModels ? model.attributeModels->attributeModels().size() : 0;
    CodeTemplate::appendTo(text, kListCreatorHead,
                           {{u"listCreator", listCreator},
                            {u"listVariable", listVariable},
                            {u"cacheKey", cacheKey},
                            {u"count", number(attributeCount)}});
    if (model.attributeModels) text.append(generateAttributesCreatingBodyForModels(*model.attributeModels));
    CodeTemplate::appendTo(text, kListCreatorTail, {{u"listVariable", listVariable}, {u"cacheKey", cacheKey}});
}

Text AttributesCodeGeneratorBase::generateAttributesCreatingBodyForModels(const AttributeModelsContainer& attributes) const {
    Text body;
    uint64_t counter = 1;
    for (const std::shared_ptr<AttributeModel>& attribute : attributes.attributeModels()) {
        Text variable(u"attr");
        variable.append(number(counter));
        const Text classType = formatted(attribute ? attribute->classType : OptionalText());
        CodeTemplate::appendTo(body, kAttributeCreation, {{u"classType", classType}, {u"variable", variable}});
        if (attribute) {
            for (const Text& customizer : attribute->objectCustomizers) {
                CodeTemplate::appendTo(body, kAttributeCustomizer, {{u"variable", variable}, {u"customizer", customizer}});
            }
        }
        CodeTemplate::appendTo(body, kAttributeAdding, {{u"variable", variable}});
        ++counter;
    }
    return body;
}

// Names ----------------------------------------------------------------------

Text AttributesCodeGeneratorBase::listHolderName(const AnnotatedElementModel& model) const {
    return listHolderName(model, elementName(model));
}

Text AttributesCodeGeneratorBase::listHolderName(const AnnotatedElementModel& model, const Text& elementName) const {
    return joinedNames(u"KL_attributes_list_", modelHolderName(model), elementType(), elementName);
}

Text AttributesCodeGeneratorBase::listCreatorName(const AnnotatedElementModel& model) const {
    return listCreatorName(model, elementName(model));
}

Text AttributesCodeGeneratorBase::listCreatorName(const AnnotatedElementModel& model, const Text& elementName) const {
    return joinedNames(u"KL_attributes_", modelHolderName(model), elementType(), elementName);
}

Text AttributesCodeGeneratorBase::listCacheKey(const AnnotatedElementModel& model, const Text& elementName) const {
    Text key = listHolderName(model, elementName);
    key.findAndReplace(Text(u"KL_attributes_list"), Text(u"KLAL"));
    return key;
}

Text AttributesCodeGeneratorBase::modelHolderName(const AnnotatedElementModel& model) const {
    if (!model.holder || ExtendedAPI::isNilOrEmpty(model.holder->name)) return Text();
    return *model.holder->name;
}

Text AttributesCodeGeneratorBase::elementName(const AnnotatedElementModel& model) const { return formatted(model.name); }

Text AttributesCodeGeneratorBase::elementType() const { return Text(); }

Text AttributesCodeGeneratorBase::sectionType() const { return Text(); }

Text AttributesCodeGeneratorBase::factoryName() const { return Text(); }

// Helpers --------------------------------------------------------------------

bool AttributesCodeGeneratorBase::hasAttributeModels(const AnnotatedElementModel* model) {
    return model && model->attributeModels && !model->attributeModels->attributeModels().empty();
}

Text AttributesCodeGeneratorBase::formatted(const OptionalText& text) {
    return text.has_value() ? *text : Text(u"(null)");
}

Text AttributesCodeGeneratorBase::number(uint64_t value) {
    return TextConversion::fromUtf8(std::to_string(value));
}
