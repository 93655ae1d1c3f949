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
    const Text className = formatted(model.name);
    Text text;
    ExtendedAPI::appendLine(text, FieldsAttributesCodeGenerator::shared().generateCodeForModelsList(model.fieldsList, className));
    ExtendedAPI::appendLine(text,
                            PropertiesAttributesCodeGenerator::shared().generateCodeForModelsList(model.propertiesList, className));
    ExtendedAPI::appendLine(text, MethodsAttributesCodeGenerator::shared().generateCodeForModelsList(model.methodsList, className));
    if (hasAttributeModels(&model)) {
        Text classSection = generateCodeForModel(model);
        if (!classSection.isEmpty()) {
            decorateSectionIn(classSection);
            ExtendedAPI::appendLine(text, classSection);
        }
    }
    if (!text.isEmpty()) decorateCategoryDefinitionFor(model, text);
    return text;
}

void ClassAttributesCodeGenerator::decorateCategoryDefinitionFor(const ClassModel& model, Text& text) const {
    const std::u16string_view className = ExtendedAPI::formattedView(model.name);
    size_t length = categoryHead().literalLength() + categoryHead().usesOfKey(0) * className.size();
    for (const Text& file : model.filesToImport) length += importLine().literalLength() + static_cast<size_t>(file.length());
    Text head;
    {
        TextWriter writer(head, length);
        for (const Text& file : model.filesToImport) importLine().appendTo(writer, {textView(file)});
        categoryHead().appendTo(writer, {className});
    }
    text.insert(0, head);
    appendView(text, kCategoryTail);
}
