#include "Logic/CodeGenerators/ClassAttributesCodeGenerator.h"

#include "Logic/CodeGenerators/CodeTemplate.h"
#include "Logic/CodeGenerators/FieldsAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/MethodsAttributesCodeGenerator.h"
#include "Logic/CodeGenerators/PropertiesAttributesCodeGenerator.h"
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

}  // namespace

const ClassAttributesCodeGenerator& ClassAttributesCodeGenerator::shared() {
    static const ClassAttributesCodeGenerator instance;
    return instance;
}

Text ClassAttributesCodeGenerator::listCreatorName(const AnnotatedElementModel& /*model*/,
                                                   const Text& /*elementName*/) const {
    return Text(u"KL_attributesForClass");
}

Text ClassAttributesCodeGenerator::elementType() const { return Text(u"class"); }

Text ClassAttributesCodeGenerator::sectionType() const { return Text(u"Class"); }

Text ClassAttributesCodeGenerator::generateCodeForClassModel(const ClassModel& model) const {
    return generateCodeForClassModel(model, classSectionForClassModel(model));
}

Text ClassAttributesCodeGenerator::classSectionForClassModel(const ClassModel& model) const {
    if (!hasAttributeModels(&model)) return Text();
    Text classSection = generateCodeForModel(model);
    if (!classSection.isEmpty()) decorateSectionIn(classSection);
    return classSection;
}

Text ClassAttributesCodeGenerator::generateCodeForClassModel(const ClassModel& model, const Text& classSection) const {
    Text text;
    ExtendedAPI::appendLine(text, FieldsAttributesCodeGenerator::shared().generateCodeForModelsList(model.fieldsList));
    ExtendedAPI::appendLine(text, PropertiesAttributesCodeGenerator::shared().generateCodeForModelsList(model.propertiesList));
    ExtendedAPI::appendLine(text, MethodsAttributesCodeGenerator::shared().generateCodeForModelsList(model.methodsList));
    ExtendedAPI::appendLine(text, classSection);
    if (!text.isEmpty()) decorateCategoryDefinitionFor(model, text);
    return text;
}

void ClassAttributesCodeGenerator::decorateCategoryDefinitionFor(const ClassModel& model, Text& text) const {
    Text head;
    for (const Text& file : model.filesToImport) CodeTemplate::appendTo(head, kImport, {{u"file", file}});
    CodeTemplate::appendTo(head, kCategoryHead, {{u"className", formatted(model.name)}});
    text.insert(0, head);
    text.append(kCategoryTail);
}
