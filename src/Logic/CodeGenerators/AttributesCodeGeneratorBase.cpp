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

// The generated method returns the cached list if there is one and builds the objects otherwise.
// The creation code goes between this head and the tail, and all three parts share the local name
// attributesArray.
constexpr char16_t kListCreatorHead[] =
    uR"(+ (NSArray *)$listCreator$ {
    NSMutableArray *$listVariable$ = [[KLAttributeCacheManager attributeCache] objectForKey:@"$cacheKey$"];
    if ($listVariable$ != nil) {
        return $listVariable$;
    }
    
    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:$count$];
    
)";

// Stores the list under the key the head looks up, so both must be filled with the same cache key.
constexpr char16_t kListCreatorTail[] =
    uR"(    $listVariable$ = attributesArray;
    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@"$cacheKey$"];
    
    return $listVariable$;
}
)";

constexpr char16_t kAttributeCreation[] = u"    $classType$ *$variable$ = [[$classType$ alloc] init];\n";
constexpr char16_t kAttributeCustomizer[] = u"    $variable$.$customizer$;\n";
constexpr char16_t kAttributeAdding[] = u"    [attributesArray addObject:$variable$];\n\n";

// The dictionary starts as a mutable copy of the superclass's one, so inherited entries are kept
// and an entry of this class replaces an inherited one of the same name. A message to nil gives
// nil, so the test that follows also covers a superclass that returns nothing.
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

// The selector must be the name of a creator method that the same class gets, as the entry is an
// invocation of it.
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
    // The key order here is a contract with writeMethodBodyTo: it passes its values in this order
    // and asks usesOfKey by these positions. The local static is built on first use, and the
    // language guarantees that this happens once even with several threads.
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
    // Values are passed as factory name, dictionary variable, class name; they are all text views,
    // so a swapped pair would compile and give wrong code.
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
    // Four units for "attr" and twenty for the digits: the largest uint64_t, 18446744073709551615,
    // has twenty. There is no terminator, so the text is valid only together with `_length`.
    char16_t _units[4 + 20];
    size_t _length;
};

// prefix + holder + "_" + type + "_" + element, made on the stack and copied
// into its text once.
Text joinedNames(std::u16string_view prefix, const Text& holder, const Text& type, const Text& element) {
    char16_t units[160];
    // The 2 is for the underscores, which are written even around an empty type: "KL_attributes_"
    // with Foo, an empty type and bar gives "KL_attributes_Foo__bar", 14 + 3 + 0 + 3 + 2 = 22
    // units. The sum must match what is put below, since it decides whether the array is big
    // enough and how much of it is copied.
    const size_t length = prefix.size() + static_cast<size_t>(holder.length() + type.length() + element.length()) + 2;
    // Exactly 160 units still fit; a longer name is built by appending and gives the same text.
    if (length > sizeof(units) / sizeof(units[0])) {
        Text joined;
        joined.append(prefix.data(), static_cast<int32_t>(prefix.size())).append(holder).append(u'_').append(type).append(u'_').append(element);
        return joined;
    }
    char16_t* out = units;
    const auto put = [&out](std::u16string_view piece) { out = std::copy(piece.begin(), piece.end(), out); };
    put(prefix);
    put(textView(holder));
    *out++ = u'_';
    put(textView(type));
    *out++ = u'_';
    put(textView(element));
    return Text(units, static_cast<int32_t>(length));
}

// The list creator names taken so far in a section. Sections are mostly
// small, so a short list is searched from end to end; past that a hash set
// keeps a section of many thousand elements linear. The views point into
// the section's elements, which do not move once named.
class TakenNames {
public:
    bool contains(std::u16string_view name) const {
        // Exactly one of the two stores is in use at a time, and `_isHashed` tells which.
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
        // The first sixteen names go into the array. The seventeenth call copies them to the set,
        // adds its own name there and switches over for good.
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
        // Once a piece would overflow the array, everything so far moves to the string and later
        // pieces follow it there, even short ones. `_length` is not updated after that, so it must
        // not be read for a text on the heap.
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

    // Points into this object, so take it after the last append: a further one can move the units
    // or leave the view too short.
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
    // `copied` is the end of the part already dealt with. For "KL_attributes_list_Foo__bar" the
    // prefix is found at 0, "KLAL" is written, `copied` becomes 18 and the rest makes the key
    // "KLAL_Foo__bar".
    size_t copied = 0;
    for (size_t found = variable.find(kListPrefix); found != std::u16string_view::npos;
         found = variable.find(kListPrefix, copied)) {
        sink.append(variable.substr(copied, found - copied));
        sink.append(kShortListPrefix);
        copied = found + kListPrefix.size();
    }
    // Writes what follows the last replacement, or the whole variable when the prefix does not
    // occur in it.
    sink.append(variable.substr(copied));
}


}  // namespace

const AttributesCodeGeneratorBase& AttributesCodeGeneratorBase::shared() {
    // Built on the first call and shared by all callers from then on, which is why it is handed
    // out as const.
    static const AttributesCodeGeneratorBase instance;
    return instance;
}

// Section ----------------------------------------------------------------------

Text AttributesCodeGeneratorBase::generateCodeForModelsList(const ElementModelsList& list, const Text& className) const {
    if (list.empty()) return Text();
    const std::vector<SectionElement> elements = sectionElements(list);
    // No element of the list has attributes: no factory method and no marks.
    if (elements.empty()) return Text();
    // Every list creator method is written straight into the section, each
    // followed by an empty line, then the factory method and the marks.
    Text section;
    for (const SectionElement& element : elements) {
        // Comparing lengths shows whether the element wrote anything, so the empty line follows
        // only real text.
        const int32_t before = section.length();
        writeMethodBodyTo(section, element);
        if (section.length() > before) section.append(char16_t(u'\n'));
    }
    if (section.isEmpty()) return Text();
    // Uses the same elements as the loop above, so the selectors carry the same suffixes as the
    // methods they name.
    const Text factory = generateFactoryCodeForModelsList(elements, className);
    // Asks for the room of everything still to come in one step, ahead of the appends and the
    // insertion at the front.
    reserveRoom(section, static_cast<size_t>(factory.length()) + 1 + k_sectionMarksRoom);
    ExtendedAPI::appendLine(section, factory);
    // Has to come last, because it puts one mark before and one after whatever the section holds
    // at that moment.
    decorateSectionIn(section);
    return section;
}

void AttributesCodeGeneratorBase::decorateSectionIn(Text& section) const {
    const Text type = sectionType();
    ScratchUnits opening;
    sectionOpening().appendTo(opening, {textView(type)});
    // Inserting at the front shifts the whole section, a cost paid once per section.
    section.insert(0, opening.view().data(), static_cast<int32_t>(opening.view().size()));
    appendView(section, kSectionClosing);
}

std::vector<AttributesCodeGeneratorBase::SectionElement> AttributesCodeGeneratorBase::sectionElements(
    const ElementModelsList& list) const {
    std::vector<SectionElement> elements;
    size_t annotatedCount = 0;
    for (const AnnotatedElementModel* model : list) annotatedCount += hasAttributeModels(model) ? 1 : 0;
    // Reserved in full: the taken names are views into the elements' texts.
    elements.reserve(annotatedCount);
    TakenNames taken;
    // Per list creator name, the next suffix worth trying: the names only ever
    // get taken, never freed, so every suffix below it is still taken and the
    // search for the n-th repeat of one name does not start again at "_2".
    std::unordered_map<Text, uint64_t, TextHash> nextSuffix;
    for (const AnnotatedElementModel* model : list) {
        // Only elements that get a list creator method take a name.
        if (!hasAttributeModels(model)) continue;
        // Names are given in list order: the first of several equal names keeps its plain form and
        // later ones get a suffix, so the order of the list decides which is which.
        SectionElement& element = elements.emplace_back();
        element.model = model;
        element.elementName = elementName(*model);
        element.listCreator = listCreatorName(*model, element.elementName);
        if (taken.contains(textView(element.listCreator))) {
            // A trial name that shows whether a suffix changes the creator name at all. If it does
            // not, every candidate in the loop below would be the same taken name and the loop
            // would never end.
            Text secondName(element.elementName);
            secondName.append(u"_2", 2);
            // A kind whose list creator name ignores the element name (the class
            // kind) cannot be helped by renaming; keep the name rather than search.
            if (listCreatorName(*model, secondName) != element.listCreator) {
                // For three elements named bar, the second starts at 2, becomes bar_2 and leaves 3
                // behind; the third starts at 3 and becomes bar_3. The map's key is the creator
                // name without a suffix, since `element.listCreator` has not been replaced yet.
                uint64_t& suffix = nextSuffix.try_emplace(element.listCreator, 2).first->second;
                for (;; ++suffix) {
                    Text candidate(element.elementName);
                    candidate.append(char16_t(u'_'));
                    appendView(candidate, DecimalDigits(suffix).view());
                    Text candidateCreator = listCreatorName(*model, candidate);
                    // A suffixed name can be taken as well, for instance by an earlier element
                    // really called bar_2, so each candidate is checked and the search goes on to
                    // bar_3.
                    if (!taken.contains(textView(candidateCreator))) {
                        // Both names are replaced together, because the list variable and the
                        // cache key are later derived from the element name.
                        element.elementName = std::move(candidate);
                        element.listCreator = std::move(candidateCreator);
                        ++suffix;
                        break;
                    }
                }
            }
        }
        // Added once the name is final: the stored view would not follow a later assignment to the
        // text.
        taken.add(textView(element.listCreator));
    }
    return elements;
}

// Names an element outside any section. Other elements are not known here, so no suffix is given,
// and the names match those in a section only where the element kept its plain name there.
AttributesCodeGeneratorBase::SectionElement AttributesCodeGeneratorBase::element(const AnnotatedElementModel& model) const {
    SectionElement named;
    named.model = &model;
    named.elementName = elementName(model);
    named.listCreator = listCreatorName(model, named.elementName);
    return named;
}

// Factory method -------------------------------------------------------------

Text AttributesCodeGeneratorBase::generateFactoryCodeForModelsList(const ElementModelsList& list,
                                                                   const Text& className) const {
    if (list.empty()) return Text();
    // Repeats the naming done for a section, so the same list gives the same selectors. A list
    // with elements but no annotated one still gives a factory method, without entries, whereas
    // generateCodeForModelsList returns empty text for it.
    return generateFactoryCodeForModelsList(sectionElements(list), className);
}

Text AttributesCodeGeneratorBase::generateFactoryCodeForModelsList(const std::vector<SectionElement>& elements,
                                                                   const Text& className) const {
    // Kept in a variable because `factoryText` is a view into it and is used until the end of the
    // function.
    const Text factory = factoryName();
    const std::u16string_view factoryText = textView(factory);
    // Builds the name of the generated variable: class Foo and factory name ForProperties give
    // attributesFooForPropertiesDict.
    ScratchUnits dictionary;
    dictionary.append(u"attributes");
    dictionary.append(textView(className));
    dictionary.append(factoryText);
    dictionary.append(u"Dict");
    const std::u16string_view dictionaryText = dictionary.view();

    size_t length = factoryHead().literalLength() + factoryTail().literalLength() + 3 * factoryText.size() +
                    4 * dictionaryText.size() + 2 * static_cast<size_t>(className.length());
    for (const SectionElement& element : elements) {
        length += factoryEntry().literalLength() + static_cast<size_t>(element.listCreator.length()) +
                  formattedView(element.model->name).size();
    }
    Text code;
    {
        // The block ends the writer's life before `code` is returned.
        TextWriter writer(code, length);
        factoryHead().appendTo(writer, {factoryText, dictionaryText, textView(className)});
        for (const SectionElement& element : elements) {
            // The dictionary key is the model's own name, not `elementName`, which may carry a
            // suffix; the selector is the creator name with its suffix.
            factoryEntry().appendTo(writer, {textView(element.listCreator), formattedView(element.model->name)});
        }
        factoryTail().appendTo(writer, {dictionaryText});
    }
    return code;
}

// List creator method --------------------------------------------------------

Text AttributesCodeGeneratorBase::generateCodeForModel(const AnnotatedElementModel& model) const {
    if (!hasAttributeModels(&model)) return Text();
    return generateCodeForModel(element(model));
}

Text AttributesCodeGeneratorBase::generateCodeForModel(const SectionElement& element) const {
    // Checked here as well, since a SectionElement can be passed in directly. It also covers an
    // element whose model is null.
    if (!hasAttributeModels(element.model)) return Text();
    Text code;
    writeMethodBodyTo(code, element);
    return code;
}

void AttributesCodeGeneratorBase::writeMethodBodyTo(Text& text, const AnnotatedElementModel& model) const {
    writeMethodBodyTo(text, element(model));
}

// Does not stop at an element without attributes: it then writes a method with capacity 0 and no
// creation code, so callers that want no method must test first. `element.model` must not be null.
void AttributesCodeGeneratorBase::writeMethodBodyTo(Text& text, const SectionElement& element) const {
    // Built from the element name with its suffix. Two elements named bar therefore get different
    // variables and cache keys; with a shared key, one method would return the list the other had
    // cached.
    const Text listVariable = listHolderName(*element.model, element.elementName);
    ScratchUnits cacheKey;
    writeCacheKey(cacheKey, textView(listVariable));
    const AttributeModelsContainer* attributes = element.model->attributeModels.get();
    const Text body = attributes ? generateAttributesCreatingBodyForModels(*attributes) : Text();
    const DecimalDigits count(attributes ? attributes->attributeModels().size() : 0);
    const CodeTemplate& head = listCreatorHead();
    const CodeTemplate& tail = listCreatorTail();
    // Each value's length is multiplied by the number of its slots. The same value has different
    // positions in the two templates, the cache key being 2 in the head and 1 in the tail. The 20
    // is room for the digits of the count, whatever it is.
    const size_t length = head.literalLength() + tail.literalLength() +
                          head.usesOfKey(0) * static_cast<size_t>(element.listCreator.length()) +
                          (head.usesOfKey(1) + tail.usesOfKey(0)) * static_cast<size_t>(listVariable.length()) +
                          (head.usesOfKey(2) + tail.usesOfKey(1)) * cacheKey.view().size() + 20 +
                          static_cast<size_t>(body.length());
    // `text` may already hold earlier methods of the section; `length` covers only what this one
    // adds.
    TextWriter writer(text, length);
    head.appendTo(writer, {textView(element.listCreator), textView(listVariable), cacheKey.view(), count.view()});
    writer.append(textView(body));
    tail.appendTo(writer, {textView(listVariable), cacheKey.view()});
}

Text AttributesCodeGeneratorBase::generateAttributesCreatingBodyForModels(const AttributeModelsContainer& attributes) const {
    // Two passes over the attributes: the first adds up the lengths, the second writes. A change
    // to what is written has to be made in both.
    size_t length = 0;
    uint64_t counter = 1;
    for (const std::shared_ptr<AttributeModel>& attribute : attributes.attributeModels()) {
        // The 4 is for "attr": the tenth attribute, attr10, takes 4 + 2 = 6 units.
        const size_t variable = 4 + DecimalDigits::count(counter++);
        length += attributeCreation().literalLength() + 2 * classTypeView(attribute.get()).size() + variable +
                  attributeAdding().literalLength() + variable;
        // A null entry has no customizers but still takes a number and its creation and adding
        // lines, here as in the second pass.
        if (!attribute) continue;
        for (const Text& customizer : attribute->objectCustomizers) {
            length += attributeCustomizer().literalLength() + variable + static_cast<size_t>(customizer.length());
        }
    }
    Text body;
    {
        TextWriter writer(body, length);
        // Starts again at 1 so that the names have the lengths measured above.
        counter = 1;
        for (const std::shared_ptr<AttributeModel>& attribute : attributes.attributeModels()) {
            const AttributeVariable variable(counter++);
            const std::u16string_view variableText = variable.view();
            attributeCreation().appendTo(writer, {classTypeView(attribute.get()), variableText});
            if (attribute) {
                // Customizers come after the creation and before the adding, in their stored
                // order. Type Foo with the customizer "size = 2" gives "Foo *attr1 = [[Foo alloc]
                // init];", then "attr1.size = 2;", then the line that adds attr1 to the array.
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
    // Uses the plain element name; for an element that got a suffix in its section, call the form
    // below with that name.
    return listHolderName(model, elementName(model));
}

Text AttributesCodeGeneratorBase::listHolderName(const AnnotatedElementModel& model, const Text& elementName) const {
    // Differs from the creator name in the prefix alone: KL_attributes_list_Foo__bar beside
    // KL_attributes_Foo__bar.
    return joinedNames(kListVariablePrefix, modelHolderName(model), elementType(), elementName);
}

Text AttributesCodeGeneratorBase::listCreatorName(const AnnotatedElementModel& model) const {
    return listCreatorName(model, elementName(model));
}

Text AttributesCodeGeneratorBase::listCreatorName(const AnnotatedElementModel& model, const Text& elementName) const {
    // sectionElements calls this with trial names and compares the results, so the name must
    // depend on nothing but the model and the element name given.
    return joinedNames(u"KL_attributes_", modelHolderName(model), elementType(), elementName);
}

Text AttributesCodeGeneratorBase::cacheKeyForListVariable(const Text& listVariable) {
    Text key;
    {
        // The variable's length is enough room, since each replacement puts 4 units in place of 18
        // and the key can only get shorter.
        TextWriter writer(key, static_cast<size_t>(listVariable.length()));
        writeCacheKey(writer, textView(listVariable));
    }
    return key;
}

Text AttributesCodeGeneratorBase::modelHolderName(const AnnotatedElementModel& model) const {
    // A missing holder and a missing or empty name are treated alike; the joined name then has
    // nothing between its underscores, as in "KL_attributes___bar".
    if (!model.holder || ExtendedAPI::isNilOrEmpty(model.holder->name)) return Text();
    return *model.holder->name;
}

Text AttributesCodeGeneratorBase::elementName(const AnnotatedElementModel& model) const { return formatted(model.name); }

Text AttributesCodeGeneratorBase::elementType() const { return Text(); }

// With this empty default the opening mark reads "generated code ( section)".
Text AttributesCodeGeneratorBase::sectionType() const { return Text(); }

// With an empty name the generated factory method is plain KL_attributes, which calls the method
// of that name on super.
Text AttributesCodeGeneratorBase::factoryName() const { return Text(); }

// Helpers --------------------------------------------------------------------

bool AttributesCodeGeneratorBase::hasAttributeModels(const AnnotatedElementModel* model) {
    // The model, its container and the entries can each be absent. Only the emptiness of the list
    // is tested, so a list holding nothing but null entries counts as annotated.
    return model && model->attributeModels && !model->attributeModels->attributeModels().empty();
}

Text AttributesCodeGeneratorBase::formatted(const OptionalText& text) { return ExtendedAPI::formatted(text); }
