// The shared machinery of the section generators: one generated section per
// kind of annotated element (instance variables, properties, methods, the
// class itself), each made of a list creator method per annotated element and,
// for the member kinds, one factory method that maps element names to those
// list creators.
//
// The kinds differ only in a few names (element type, section title, factory
// name, and for methods and the class the element and list creator names).
// Everything else is written once here and reaches the kind's names through
// virtual calls, so an override changes the shared algorithms' output for
// that kind and for no other. The generators hold no state: each kind is one
// immutable object reached through its `shared()` instance, and every
// operation is const, so they can be used from several threads at once.
//
// Within one section, list creator names must be unique: two elements that
// would share one (two methods equal up to their first colon with the same
// parameter count, the members of a protocol adopted twice) would not compile
// and would share one cached attribute list. The section operations therefore
// give every annotated element a section-unique element name first; see
// `sectionElementNames`.
//
// Generated files are large (a big project writes tens of millions of
// characters), so a section is written in two steps: `prepareSection` asks
// the kind for every annotated element's names once, and `appendSection`
// writes the section in order onto the end of one output text, with no
// intermediate texts and nothing inserted in front. The operations that
// return a single method or section are made from the same writing steps, so
// all of them produce the same characters. A section reaches its kind through
// the name operations: `elementType`, `sectionType` and `factoryName` once per
// section, `elementName`, `modelHolderName` and `listCreatorName` once per
// element (and again only to number a repeated name). It joins the list
// variable as `listHolderName` does and writes its parts itself rather than
// through `generateCodeForModel`, `writeMethodBodyTo`, `decorateSectionIn` and
// the other text operations, which remain for callers that use them one by one.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/CodeGenerators/TextWriter.h"

class AnnotatedElementModel;
class AttributeModelsContainer;

// A section's elements in list order; the generators only read them. Null
// entries are tolerated and count as elements without attributes or holder.
using ElementModelsList = std::vector<const AnnotatedElementModel*>;

class AttributesCodeGeneratorBase {
public:
    AttributesCodeGeneratorBase() = default;
    virtual ~AttributesCodeGeneratorBase() = default;
    AttributesCodeGeneratorBase(const AttributesCodeGeneratorBase&) = delete;
    AttributesCodeGeneratorBase& operator=(const AttributesCodeGeneratorBase&) = delete;

    // The one instance of this kind.
    static const AttributesCodeGeneratorBase& shared();

    // A model list of any element kind seen as the generators' element list.
    template <class Model>
    static ElementModelsList elementModels(const std::vector<std::shared_ptr<Model>>& list) {
        ElementModelsList elements;
        elements.reserve(list.size());
        for (const std::shared_ptr<Model>& model : list) elements.push_back(model.get());
        return elements;
    }

    // One annotated element of a section with the names it is written under,
    // each asked of the kind once. The list variable and the cache key are
    // joined from them where the method is written, on the stack.
    struct SectionElement {
        const AnnotatedElementModel* model = nullptr;
        // Position in the section's list.
        size_t index = 0;
        Text holderName;
        // Section-unique; differs from `elementName(*model)` only when renamed.
        Text elementName;
        Text listCreator;
    };

    // A section ready to be written by the kind that prepared it: its
    // annotated elements in list order, the holder name that names its
    // factory method, and about how many units it will take.
    struct PreparedSection {
        std::vector<SectionElement> elements;
        Text elementType;
        Text factoryHolder;
        size_t lengthEstimate = 0;
        // A section without annotated elements writes nothing at all.
        bool isEmpty() const { return elements.empty(); }
    };

    PreparedSection prepareSection(const ElementModelsList& list) const;
    template <class Model>
    PreparedSection prepareSection(const std::vector<std::shared_ptr<Model>>& list) const {
        return prepareSection(elementModels(list));
    }

    // Appends the section as `generateCodeForModelsList` returns it: marks,
    // list creator methods, factory method.
    void appendSection(Text& out, const PreparedSection& section) const;
    void appendSection(TextWriter& out, const PreparedSection& section) const;

    // The whole section of this kind for one list: every list creator method,
    // the factory method and the section marks; "" when no element of the
    // list has an attribute.
    virtual Text generateCodeForModelsList(const ElementModelsList& list) const;
    template <class Model>
    Text generateCodeForModelsList(const std::vector<std::shared_ptr<Model>>& list) const {
        return generateCodeForModelsList(elementModels(list));
    }

    // The factory method of one list; "" for an empty list. The two-argument
    // form takes the element names the section chose (`sectionElementNames`).
    Text generateFactoryCodeForModelsList(const ElementModelsList& list) const;
    virtual Text generateFactoryCodeForModelsList(const ElementModelsList& list,
                                                  const std::vector<Text>& elementNames) const;

    // The list creator method of one element; "" when it has no attribute.
    // The one-argument form uses the element's own element name.
    Text generateCodeForModel(const AnnotatedElementModel& model) const;
    virtual Text generateCodeForModel(const AnnotatedElementModel& model, const Text& elementName) const;

    // Appends the list creator method of one element.
    void writeMethodBodyTo(Text& text, const AnnotatedElementModel& model) const;
    virtual void writeMethodBodyTo(Text& text, const AnnotatedElementModel& model, const Text& elementName) const;

    // The statements that create one element's attribute objects.
    virtual Text generateAttributesCreatingBodyForModels(const AttributeModelsContainer& attributes) const;

    // Wraps a section in its opening and closing marks, in place.
    virtual void decorateSectionIn(Text& section) const;

    // Names of one element. The two-argument forms take the element name to
    // use, which differs from `elementName(model)` only for an element renamed
    // to keep its section's list creator names unique.
    Text listHolderName(const AnnotatedElementModel& model) const;
    virtual Text listHolderName(const AnnotatedElementModel& model, const Text& elementName) const;
    Text listCreatorName(const AnnotatedElementModel& model) const;
    virtual Text listCreatorName(const AnnotatedElementModel& model, const Text& elementName) const;
    virtual Text modelHolderName(const AnnotatedElementModel& model) const;
    virtual Text elementName(const AnnotatedElementModel& model) const;
    // The key under which the element's attribute list is cached.
    Text listCacheKey(const AnnotatedElementModel& model, const Text& elementName) const;

    virtual Text elementType() const;
    virtual Text sectionType() const;
    virtual Text factoryName() const;

    // The element name to use for every element of `list`, in list order.
    // Going through the elements that have attributes, each keeps its own
    // name unless an earlier one already took the list creator name it gives;
    // then "_2", "_3", ... is appended to it, the first that gives a list
    // creator name not yet taken. Elements without attributes take no name and
    // keep their own (empty for a null entry).
    std::vector<Text> sectionElementNames(const ElementModelsList& list) const;

    // The cache key of a list variable: every "KL_attributes_list" in it
    // shortened to "KLAL", front to back.
    static Text cacheKeyForListVariable(const Text& listVariable);

protected:
    // True when the element has at least one attribute model.
    static bool hasAttributeModels(const AnnotatedElementModel* model);
    // A text as a format's "%@" writes it: an absent text reads "(null)".
    static Text formatted(const OptionalText& text);

    // The element with all its names, for the given element name.
    SectionElement namedElement(const AnnotatedElementModel& model, Text elementName) const;
    // The annotated elements of the list, in list order, named so that their
    // list creator names are unique; with `holderNames` also their holder names.
    std::vector<SectionElement> annotatedElements(const ElementModelsList& list, bool holderNames) const;

    // The writing steps, each appending its text to `out`.
    void appendSectionOpening(TextWriter& out) const;
    static void appendSectionClosing(TextWriter& out);
    static void appendListCreatorMethod(TextWriter& out, const SectionElement& element, std::u16string_view elementType);
    static void appendAttributesCreatingBody(TextWriter& out, const AttributeModelsContainer& attributes);
    void appendFactoryMethod(TextWriter& out, const Text& holder, const std::vector<SectionElement>& elements) const;
    // About how many units `appendFactoryMethod` writes besides its entries.
    static size_t factoryMethodLength(const Text& holder, const Text& factory);
    // About how many units `appendListCreatorMethod` writes.
    static size_t listCreatorMethodLength(const SectionElement& element, std::u16string_view elementType);
};
