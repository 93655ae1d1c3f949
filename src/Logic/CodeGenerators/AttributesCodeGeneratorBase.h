// The shared machinery of the section generators: one generated section per
// kind of annotated element (instance variables, properties, methods, the
// class itself), each made of a list creator method per annotated element and,
// for the member kinds, one factory method that maps element names to those
// list creators.
//
// The kinds differ only in a few names (element type, section title, factory
// name, and for methods and the class the element and list creator names).
// Everything else is written once here and reaches the kind's names through
// virtual calls, and each step of a section is itself an overridable
// operation that the shared steps call: a section is built by
// `generateCodeForModelsList`, which has `writeMethodBodyTo` append each
// element's method to the one growing section (with the statements of
// `generateAttributesCreatingBodyForModels`), asks
// `generateFactoryCodeForModelsList` for the factory and `decorateSectionIn`
// for the marks; `generateCodeForModel` gives one element's method on its own
// (the class section). So an override in a kind changes what the tool writes
// for that kind and for no other. The
// generators hold no state: each kind is one immutable object reached through
// its `shared()` instance, and every operation is const, so they can be used
// from several threads at once.
//
// Within one section, list creator names must be unique: two elements that
// would share one (two methods equal up to their first colon with the same
// parameter count) would not compile and would share one cached attribute
// list. The section operations therefore give every annotated element a
// section-unique element name first (`sectionElementNames`), and the element
// operations take the element name to use.
//
// The factory method is cached under the name of the class whose file is
// generated, and it starts from a copy of its superclass's map: a subclass
// must neither read another class's map nor write into its superclass's.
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

    // One annotated element of a section with the names it is written
    // under: its section-unique element name and the list creator name the
    // kind gives for it. Asked of the kind once per element, by
    // `sectionElements` or `element`, and handed to every step that writes it.
    struct SectionElement {
        const AnnotatedElementModel* model = nullptr;
        Text elementName;
        Text listCreator;
    };

    // The whole section of this kind for one list of the class `className`:
    // every list creator method, the factory method and the section marks;
    // "" when no element of the list has an attribute.
    virtual Text generateCodeForModelsList(const ElementModelsList& list, const Text& className) const;
    template <class Model>
    Text generateCodeForModelsList(const std::vector<std::shared_ptr<Model>>& list, const Text& className) const {
        return generateCodeForModelsList(elementModels(list), className);
    }

    // The factory method of one list of the class `className`; "" for an
    // empty list. The second form takes the list's annotated elements as
    // `sectionElements` names them.
    Text generateFactoryCodeForModelsList(const ElementModelsList& list, const Text& className) const;
    virtual Text generateFactoryCodeForModelsList(const std::vector<SectionElement>& elements, const Text& className) const;

    // The list creator method of one element; "" when it has no attribute.
    // The first form names the element with its own element name.
    Text generateCodeForModel(const AnnotatedElementModel& model) const;
    virtual Text generateCodeForModel(const SectionElement& element) const;

    // Appends the list creator method of one element.
    void writeMethodBodyTo(Text& text, const AnnotatedElementModel& model) const;
    virtual void writeMethodBodyTo(Text& text, const SectionElement& element) const;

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

    virtual Text elementType() const;
    virtual Text sectionType() const;
    virtual Text factoryName() const;

    // The annotated elements of `list` in list order, each named. Going
    // through them, each keeps its own element name unless an earlier one
    // already took the list creator name it gives; then "_2", "_3", ... is
    // appended to it, the first that gives a list creator name not yet taken.
    std::vector<SectionElement> sectionElements(const ElementModelsList& list) const;
    // The element named with its own element name.
    SectionElement element(const AnnotatedElementModel& model) const;


    // The key under which an element's attribute list is cached, from its
    // list variable: every "KL_attributes_list" in it shortened to "KLAL",
    // front to back.
    static Text cacheKeyForListVariable(const Text& listVariable);

protected:
    // Room enough for the marks of a section around its methods.
    static constexpr size_t k_sectionMarksRoom = 128;

    // True when the element has at least one attribute model.
    static bool hasAttributeModels(const AnnotatedElementModel* model);
    // A text as a format's "%@" writes it: an absent text reads "(null)".
    static Text formatted(const OptionalText& text);
};
