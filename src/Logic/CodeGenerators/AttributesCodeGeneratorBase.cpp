#include "Logic/CodeGenerators/AttributesCodeGeneratorBase.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "Logic/CodeGenerators/CodeTemplate.h"
#include "Logic/CodeGenerators/DecimalDigits.h"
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
    
    NSMutableDictionary *dictionaryHolder = [[super KL_attributes$factory$] mutableCopy];
    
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

// Each template split once, its slots in the order of the values it is filled with.
const CodeTemplate& listCreatorHead() {
    static const CodeTemplate filled(kListCreatorHead, {u"listCreator", u"listVariable", u"cacheKey", u"count"});
    return filled;
}
const CodeTemplate& listCreatorTail() {
    static const CodeTemplate filled(kListCreatorTail, {u"listVariable", u"cacheKey"});
    return filled;
}
const CodeTemplate& attributeCreation() {
    static const CodeTemplate filled(kAttributeCreation, {u"classType", u"variable"});
    return filled;
}
const CodeTemplate& attributeCustomizer() {
    static const CodeTemplate filled(kAttributeCustomizer, {u"variable", u"customizer"});
    return filled;
}
const CodeTemplate& attributeAdding() {
    static const CodeTemplate filled(kAttributeAdding, {u"variable"});
    return filled;
}
const CodeTemplate& factoryHead() {
    static const CodeTemplate filled(kFactoryHead, {u"factory", u"dictionary", u"holder"});
    return filled;
}
const CodeTemplate& factoryEntry() {
    static const CodeTemplate filled(kFactoryEntry, {u"listCreator", u"name"});
    return filled;
}
const CodeTemplate& factoryTail() {
    static const CodeTemplate filled(kFactoryTail, {u"dictionary"});
    return filled;
}
const CodeTemplate& sectionOpening() {
    static const CodeTemplate filled(kSectionOpening, {u"sectionType"});
    return filled;
}

constexpr std::u16string_view kListPrefix = u"KL_attributes_list";
constexpr std::u16string_view kListVariablePrefix = u"KL_attributes_list_";
constexpr std::u16string_view kShortListPrefix = u"KLAL";

using ExtendedAPI::formattedView;

// The class type of an attribute as "%@" writes it; "(null)" for none.
std::u16string_view classTypeView(const AttributeModel* attribute) {
    return attribute ? formattedView(attribute->classType) : ExtendedAPI::k_nullText;
}

// The name "attr" + n of the n-th attribute object of a list creator method.
class AttributeVariable {
public:
    explicit AttributeVariable(uint64_t counter) {
        const DecimalDigits digits(counter);
        const std::u16string_view prefix = u"attr";
        prefix.copy(_units, prefix.size());
        digits.view().copy(_units + prefix.size(), digits.view().size());
        _length = prefix.size() + digits.view().size();
    }
    std::u16string_view view() const { return std::u16string_view(_units, _length); }

private:
    char16_t _units[4 + 20];
    size_t _length;
};

Text joinedNames(std::u16string_view prefix, const Text& holder, const Text& type, const Text& element) {
    Text joined;
    {
        TextWriter writer(joined, prefix.size() + static_cast<size_t>(holder.length() + type.length() + element.length()) + 2);
        writer.append(prefix);
        writer.append(textView(holder));
        writer.append(char16_t(u'_'));
        writer.append(textView(type));
        writer.append(char16_t(u'_'));
        writer.append(textView(element));
    }
    return joined;
}

// The list creator names taken so far in a section. Sections are mostly
// small, so a short list is searched from end to end; past that a hash set
// keeps a section of many thousand elements linear. The views point into
// the section's elements, which do not move once named.
class TakenNames {
public:
    bool contains(std::u16string_view name) const {
        if (!_isHashed) {
            for (size_t index = 0; index < _listLength; ++index) {
                if (_list[index] == name) return true;
            }
            return false;
        }
        return _set.count(name) != 0;
    }

    void add(std::u16string_view name) {
        if (_isHashed) {
            _set.insert(name);
            return;
        }
        if (_listLength < k_linearLimit) {
            _list[_listLength++] = name;
            return;
        }
        _set.insert(_list, _list + _listLength);
        _set.insert(name);
        _isHashed = true;
    }

private:
    static constexpr size_t k_linearLimit = 16;
    std::u16string_view _list[k_linearLimit];
    size_t _listLength = 0;
    std::unordered_set<std::u16string_view> _set;
    bool _isHashed = false;
};

// Units joined for writing at once and then dropped: on the stack when
// short, as names nearly always are.
class ScratchUnits {
public:
    void append(std::u16string_view units) {
        if (!_isOnHeap && _length + units.size() <= k_inlineCapacity) {
            units.copy(_inline + _length, units.size());
            _length += units.size();
            return;
        }
        if (!_isOnHeap) {
            _heap.assign(_inline, _length);
            _isOnHeap = true;
        }
        _heap.append(units);
    }

    std::u16string_view view() const { return _isOnHeap ? std::u16string_view(_heap) : std::u16string_view(_inline, _length); }

private:
    static constexpr size_t k_inlineCapacity = 160;
    char16_t _inline[k_inlineCapacity];
    size_t _length = 0;
    std::u16string _heap;
    bool _isOnHeap = false;
};

// The cache key of a list variable onto `sink`: every "KL_attributes_list"
// shortened to "KLAL", left to right, each search going on after the last
// replacement, as a plain replace-all does. Most keys hold the prefix once,
// at the front, and are copied in two pieces.
template <class Sink>
void writeCacheKey(Sink& sink, std::u16string_view variable) {
    size_t copied = 0;
    for (size_t found = variable.find(kListPrefix); found != std::u16string_view::npos;
         found = variable.find(kListPrefix, copied)) {
        sink.append(variable.substr(copied, found - copied));
        sink.append(kShortListPrefix);
        copied = found + kListPrefix.size();
    }
    sink.append(variable.substr(copied));
}


// The units of a list creator method besides its attribute statements.
size_t listCreatorLength(const Text& listCreator, const Text& listVariable, const Text& cacheKey, size_t bodyLength) {
    const CodeTemplate& head = listCreatorHead();
    const CodeTemplate& tail = listCreatorTail();
    return head.literalLength() + tail.literalLength() + head.usesOfKey(0) * static_cast<size_t>(listCreator.length()) +
           (head.usesOfKey(1) + tail.usesOfKey(0)) * static_cast<size_t>(listVariable.length()) +
           (head.usesOfKey(2) + tail.usesOfKey(1)) * static_cast<size_t>(cacheKey.length()) + 20 + bodyLength;
}

// Appends a text and a line feed, or nothing for a text that isNilOrEmpty:
// appendLine, taking the text over when the target is still empty.
void appendLineTaking(Text& target, Text&& line) {
    if (ExtendedAPI::isNilOrEmpty(line)) return;
    if (target.isEmpty()) {
        target = std::move(line);
        target.append(char16_t(u'\n'));
        return;
    }
    ExtendedAPI::appendLine(target, line);
}

}  // namespace

const AttributesCodeGeneratorBase& AttributesCodeGeneratorBase::shared() {
    static const AttributesCodeGeneratorBase instance;
    return instance;
}

// Section ----------------------------------------------------------------------

Text AttributesCodeGeneratorBase::generateCodeForModelsList(const ElementModelsList& list, const Text& className) const {
    if (list.empty()) return Text();
    const std::vector<Text> names = sectionElementNames(list);
    Text section;
    for (size_t index = 0; index < list.size(); ++index) {
        const AnnotatedElementModel* model = list[index];
        if (model) appendLineTaking(section, generateCodeForModel(*model, names[index]));
    }
    // No element of the list has attributes: no factory method and no marks.
    if (section.isEmpty()) return Text();
    ExtendedAPI::appendLine(section, generateFactoryCodeForModelsList(list, names, className));
    decorateSectionIn(section);
    return section;
}

void AttributesCodeGeneratorBase::decorateSectionIn(Text& section) const {
    const Text type = sectionType();
    Text opening;
    {
        TextWriter writer(opening, sectionOpening().literalLength() + static_cast<size_t>(type.length()));
        sectionOpening().appendTo(writer, {textView(type)});
    }
    section.insert(0, opening);
    appendView(section, kSectionClosing);
}

std::vector<Text> AttributesCodeGeneratorBase::sectionElementNames(const ElementModelsList& list) const {
    std::vector<Text> names(list.size());
    // Views into the taken list creator names, which stay put: reserved in full.
    std::vector<Text> listCreators;
    listCreators.reserve(list.size());
    TakenNames taken;
    // Per list creator name, the next suffix worth trying: the names only ever
    // get taken, never freed, so every suffix below it is still taken and the
    // search for the n-th repeat of one name does not start again at "_2".
    std::unordered_map<Text, uint64_t, TextHash> nextSuffix;
    for (size_t index = 0; index < list.size(); ++index) {
        const AnnotatedElementModel* model = list[index];
        if (!model) continue;
        names[index] = elementName(*model);
        // Only elements that get a list creator method take a name.
        if (!hasAttributeModels(model)) continue;
        Text listCreator = listCreatorName(*model, names[index]);
        if (taken.contains(textView(listCreator))) {
            Text secondName(names[index]);
            secondName.append(u"_2", 2);
            // A kind whose list creator name ignores the element name (the class
            // kind) cannot be helped by renaming; keep the name rather than search.
            if (listCreatorName(*model, secondName) != listCreator) {
                uint64_t& suffix = nextSuffix.try_emplace(listCreator, 2).first->second;
                for (;; ++suffix) {
                    Text candidate(names[index]);
                    candidate.append(char16_t(u'_'));
                    appendView(candidate, DecimalDigits(suffix).view());
                    Text candidateCreator = listCreatorName(*model, candidate);
                    if (!taken.contains(textView(candidateCreator))) {
                        names[index] = std::move(candidate);
                        listCreator = std::move(candidateCreator);
                        ++suffix;
                        break;
                    }
                }
            }
        }
        listCreators.push_back(std::move(listCreator));
        taken.add(textView(listCreators.back()));
    }
    return names;
}

// Factory method -------------------------------------------------------------

Text AttributesCodeGeneratorBase::generateFactoryCodeForModelsList(const ElementModelsList& list,
                                                                   const Text& className) const {
    if (list.empty()) return Text();
    return generateFactoryCodeForModelsList(list, sectionElementNames(list), className);
}

Text AttributesCodeGeneratorBase::generateFactoryCodeForModelsList(const ElementModelsList& list,
                                                                   const std::vector<Text>& elementNames,
                                                                   const Text& className) const {
    if (list.empty()) return Text();
    const Text factory = factoryName();
    const std::u16string_view factoryText = textView(factory);
    ScratchUnits dictionary;
    dictionary.append(u"attributes");
    dictionary.append(textView(className));
    dictionary.append(factoryText);
    dictionary.append(u"Dict");
    const std::u16string_view dictionaryText = dictionary.view();

    struct Entry {
        Text listCreator;
        std::u16string_view key;
    };
    std::vector<Entry> entries;
    size_t length = factoryHead().literalLength() + factoryTail().literalLength() +
                    3 * factoryText.size() + 4 * dictionaryText.size() + 2 * static_cast<size_t>(className.length());
    for (size_t index = 0; index < list.size(); ++index) {
        const AnnotatedElementModel* model = list[index];
        if (!hasAttributeModels(model)) continue;
        Entry& entry = entries.emplace_back();
        entry.listCreator = listCreatorName(*model, index < elementNames.size() ? elementNames[index] : elementName(*model));
        entry.key = formattedView(model->name);
        length += factoryEntry().literalLength() + static_cast<size_t>(entry.listCreator.length()) + entry.key.size();
    }
    Text code;
    {
        TextWriter writer(code, length);
        factoryHead().appendTo(writer, {factoryText, dictionaryText, textView(className)});
        for (const Entry& entry : entries) factoryEntry().appendTo(writer, {textView(entry.listCreator), entry.key});
        factoryTail().appendTo(writer, {dictionaryText});
    }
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
    const Text cacheKey = cacheKeyForListVariable(listVariable);
    const AttributeModelsContainer* attributes = model.attributeModels.get();
    const Text body = attributes ? generateAttributesCreatingBodyForModels(*attributes) : Text();
    const DecimalDigits count(attributes ? attributes->attributeModels().size() : 0);
    TextWriter writer(text, listCreatorLength(listCreator, listVariable, cacheKey, static_cast<size_t>(body.length())));
    listCreatorHead().appendTo(writer, {textView(listCreator), textView(listVariable), textView(cacheKey), count.view()});
    writer.append(textView(body));
    listCreatorTail().appendTo(writer, {textView(listVariable), textView(cacheKey)});
}

Text AttributesCodeGeneratorBase::generateAttributesCreatingBodyForModels(const AttributeModelsContainer& attributes) const {
    size_t length = 0;
    uint64_t counter = 1;
    for (const std::shared_ptr<AttributeModel>& attribute : attributes.attributeModels()) {
        const size_t variable = 4 + DecimalDigits::count(counter++);
        length += attributeCreation().literalLength() + 2 * classTypeView(attribute.get()).size() + variable +
                  attributeAdding().literalLength() + variable;
        if (!attribute) continue;
        for (const Text& customizer : attribute->objectCustomizers) {
            length += attributeCustomizer().literalLength() + variable + static_cast<size_t>(customizer.length());
        }
    }
    Text body;
    {
        TextWriter writer(body, length);
        counter = 1;
        for (const std::shared_ptr<AttributeModel>& attribute : attributes.attributeModels()) {
            const AttributeVariable variable(counter++);
            const std::u16string_view variableText = variable.view();
            attributeCreation().appendTo(writer, {classTypeView(attribute.get()), variableText});
            if (attribute) {
                for (const Text& customizer : attribute->objectCustomizers) {
                    attributeCustomizer().appendTo(writer, {variableText, textView(customizer)});
                }
            }
            attributeAdding().appendTo(writer, {variableText});
        }
    }
    return body;
}

// Names ----------------------------------------------------------------------

Text AttributesCodeGeneratorBase::listHolderName(const AnnotatedElementModel& model) const {
    return listHolderName(model, elementName(model));
}

Text AttributesCodeGeneratorBase::listHolderName(const AnnotatedElementModel& model, const Text& elementName) const {
    return joinedNames(kListVariablePrefix, modelHolderName(model), elementType(), elementName);
}

Text AttributesCodeGeneratorBase::listCreatorName(const AnnotatedElementModel& model) const {
    return listCreatorName(model, elementName(model));
}

Text AttributesCodeGeneratorBase::listCreatorName(const AnnotatedElementModel& model, const Text& elementName) const {
    return joinedNames(u"KL_attributes_", modelHolderName(model), elementType(), elementName);
}

Text AttributesCodeGeneratorBase::listCacheKey(const AnnotatedElementModel& model, const Text& elementName) const {
    return cacheKeyForListVariable(listHolderName(model, elementName));
}

Text AttributesCodeGeneratorBase::cacheKeyForListVariable(const Text& listVariable) {
    Text key;
    {
        TextWriter writer(key, static_cast<size_t>(listVariable.length()));
        writeCacheKey(writer, textView(listVariable));
    }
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

Text AttributesCodeGeneratorBase::formatted(const OptionalText& text) { return ExtendedAPI::formatted(text); }
