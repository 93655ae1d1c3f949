#include "Logic/CodeGenerators/ClassAttributesCodeGenerator.h"

#include "Logic/CodeGenerators/CodeTemplate.h"
#include "Logic/CodeGenerators/FieldsAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/MethodsAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/PropertiesAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/TextWriter.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/FieldModel.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PropertyModel.h"

namespace {

constexpr char16_t kImport[] = u"#import $file$\n";

// The lines between the imports and the sections that look empty hold one
// space each.
constexpr char16_t kCategoryHead[] =
    u" \n"
    u"@interface $className$(KLAttribute)\n"
    u" \n"
    u"@end\n"
    u" \n"
    u"@implementation $className$(KLAttribute)\n"
    u" \n";

constexpr char16_t kCategoryTail[] = u"@end\n";

const CodeTemplate& importLine() {
    static const CodeTemplate filled(kImport, {u"file"});
    return filled;
}

const CodeTemplate& categoryHead() {
    static const CodeTemplate filled(kCategoryHead, {u"className"});
    return filled;
}

}  // namespace

const ClassAttributesCodeGenerator& ClassAttributesCodeGenerator::shared() {
    static const ClassAttributesCodeGenerator instance;
    return instance;
}

Text ClassAttributesCodeGenerator::listCreatorName(const AnnotatedElementModel& /*model*/,
                                                   const Text& /*elementName*/) const {
    return literalText(u"KL_attributesForClass");
}

Text ClassAttributesCodeGenerator::elementType() const { return literalText(u"class"); }

Text ClassAttributesCodeGenerator::sectionType() const { return literalText(u"Class"); }

Text ClassAttributesCodeGenerator::generateCodeForClassModel(const ClassModel& model) const {
    return generateCodeForClassModel(model, classSectionForClassModel(model));
}

Text ClassAttributesCodeGenerator::classSectionForClassModel(const ClassModel& model) const {
    if (!hasAttributeModels(&model)) return Text();
    // The list creator method between the section's marks, written in order.
    const SectionElement element = namedElement(model, elementName(model));
    const Text type = elementType();
    Text classSection;
    {
        TextWriter writer(classSection, listCreatorMethodLength(element, textView(type)) + 128);
        appendSectionOpening(writer);
        appendListCreatorMethod(writer, element, textView(type));
        appendSectionClosing(writer);
    }
    return classSection;
}

Text ClassAttributesCodeGenerator::generateCodeForClassModel(const ClassModel& model, const Text& classSection) const {
    const FieldsAttributesCodeGenerator& fields = FieldsAttributesCodeGenerator::shared();
    const PropertiesAttributesCodeGenerator& properties = PropertiesAttributesCodeGenerator::shared();
    const MethodsAttributesCodeGenerator& methods = MethodsAttributesCodeGenerator::shared();
    // Every section is prepared before anything is written, so the whole
    // file goes into one text of the right size, head first.
    const PreparedSection fieldsSection = fields.prepareSection(model.fieldsList);
    const PreparedSection propertiesSection = properties.prepareSection(model.propertiesList);
    const PreparedSection methodsSection = methods.prepareSection(model.methodsList);
    const bool hasClassSection = !ExtendedAPI::isNilOrEmpty(classSection);
    if (fieldsSection.isEmpty() && propertiesSection.isEmpty() && methodsSection.isEmpty() && !hasClassSection) {
        return Text();
    }

    size_t length = categoryHeadLength(model) + fieldsSection.lengthEstimate + propertiesSection.lengthEstimate +
                    methodsSection.lengthEstimate + static_cast<size_t>(classSection.length()) + 4 +
                    std::u16string_view(kCategoryTail).size();
    Text text;
    {
        TextWriter writer(text, length);
        appendCategoryHead(model, writer);
        // Each present section is followed by one blank line.
        const auto appendPresent = [&writer](const AttributesCodeGeneratorBase& kind, const PreparedSection& section) {
            if (section.isEmpty()) return;
            kind.appendSection(writer, section);
            writer.append(char16_t(u'\n'));
        };
        appendPresent(fields, fieldsSection);
        appendPresent(properties, propertiesSection);
        appendPresent(methods, methodsSection);
        if (hasClassSection) {
            writer.append(textView(classSection));
            writer.append(char16_t(u'\n'));
        }
        writer.append(kCategoryTail);
    }
    return text;
}

void ClassAttributesCodeGenerator::decorateCategoryDefinitionFor(const ClassModel& model, Text& text) const {
    Text head;
    {
        TextWriter writer(head, categoryHeadLength(model));
        appendCategoryHead(model, writer);
    }
    text.insert(0, head);
    text.append(kCategoryTail);
}

void ClassAttributesCodeGenerator::appendCategoryHead(const ClassModel& model, TextWriter& out) {
    for (const Text& file : model.filesToImport) importLine().appendTo(out, {textView(file)});
    const std::u16string_view className = model.name.has_value() ? textView(*model.name) : std::u16string_view(u"(null)");
    categoryHead().appendTo(out, {className});
}

size_t ClassAttributesCodeGenerator::categoryHeadLength(const ClassModel& model) {
    size_t length = categoryHead().literalLength() +
                    categoryHead().usesOfKey(0) * (model.name.has_value() ? static_cast<size_t>(model.name->length()) : 6);
    for (const Text& file : model.filesToImport) length += importLine().literalLength() + static_cast<size_t>(file.length());
    return length;
}
