/*
 * Assembles the text of one class's generated file from up to four sections and wraps it in
 * imports and a category. generateCodeForClassModel first asks yieldsCode, then takes three
 * sections from the member generators, builds the class section through the inherited
 * single-element operation, joins them and hands the text to decorateCategoryDefinitionFor.
 * headLength sizes both the whole text and the head, so it has to follow any change to the head
 * templates or to what is filled into them.
 */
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

// The template keeps views into its pattern instead of a copy, so the pattern must live as long as
// this static; a namespace-scope array does.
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

bool ClassAttributesCodeGenerator::yieldsCode(const ClassModel& model) {
    // Generic because the three lists hold different model types; the first annotated member ends
    // the search.
    const auto anyAnnotated = [](const auto& list) {
        for (const auto& member : list) {
            if (hasAttributeModels(member.get())) return true;
        }
        return false;
    };
    return hasAttributeModels(&model) || anyAnnotated(model.fieldsList) || anyAnnotated(model.propertiesList) ||
           anyAnnotated(model.methodsList);
}

Text ClassAttributesCodeGenerator::generateCodeForClassModel(const ClassModel& model) const {
    if (!yieldsCode(model)) return Text();
    const Text className = formatted(model.name);
    // Array order is file order. Only three of the four entries are initialized here, so the last
    // stays an empty text unless the class itself has attributes.
    Text sections[4] = {
        FieldsAttributesCodeGenerator::shared().generateCodeForModelsList(model.fieldsList, className),
        PropertiesAttributesCodeGenerator::shared().generateCodeForModelsList(model.propertiesList, className),
        MethodsAttributesCodeGenerator::shared().generateCodeForModelsList(model.methodsList, className),
    };
    if (hasAttributeModels(&model)) {
        // The member sections arrive with their marks, but the single-element operation returns a
        // bare method, so the marks are added here.
        sections[3] = generateCodeForModel(model);
        if (!sections[3].isEmpty()) decorateSectionIn(sections[3]);
    }
    // The file is assembled in one text of its final size, with room for its
    // head in front and its tail behind.
    size_t length = 0;
    // The extra unit per section leaves room for a line break.
    for (const Text& section : sections) length += static_cast<size_t>(section.length()) + 1;
    Text text;
    reserveRoom(text, length + headLength(model) + std::u16string_view(kCategoryTail).size());
    for (const Text& section : sections) ExtendedAPI::appendLine(text, section);
    if (!text.isEmpty()) decorateCategoryDefinitionFor(model, text);
    return text;
}

size_t ClassAttributesCodeGenerator::headLength(const ClassModel& model) {
    // The head writes the class name twice, so a name of 3 units adds 6. Each import adds 9
    // literal units plus its target: "A.h" with its quotes takes 5, giving 14. An absent name is
    // measured as the "(null)" that gets written.
    size_t length = categoryHead().literalLength() + categoryHead().usesOfKey(0) * ExtendedAPI::formattedView(model.name).size();
    for (const Text& file : model.filesToImport) length += importLine().literalLength() + static_cast<size_t>(file.length());
    return length;
}

void ClassAttributesCodeGenerator::decorateCategoryDefinitionFor(const ClassModel& model, Text& text) const {
    const std::u16string_view className = ExtendedAPI::formattedView(model.name);
    Text head;
    {
        TextWriter writer(head, headLength(model));
        for (const Text& file : model.filesToImport) importLine().appendTo(writer, {textView(file)});
        categoryHead().appendTo(writer, {className});
    }
    // Inserting in front moves the sections back within the text, which is why the caller reserves
    // room for the head beforehand.
    text.insert(0, head);
    appendView(text, kCategoryTail);
}
