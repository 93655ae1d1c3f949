// The generated text built the slow, literal way, as a reference for the
// generators: every name is joined afresh wherever it is used, method names
// are cut by ICU's ":.*", cache keys by a plain replace-all, each line is
// appended on its own (with the rule that an empty line is dropped), the
// section marks and the file head are inserted in front of what was built,
// and repeated list creator names are numbered by searching from "_2" each
// time. Only for tests: the work is done over and over on purpose.
#pragma once

#include <vector>

#include "APIExtensions/ExtendedAPI.h"

class AnnotatedElementModel;
class AttributeModelsContainer;
class ClassModel;

namespace literal {

enum class SectionKind { ivars, properties, methods, classKind };

Text holderName(const AnnotatedElementModel& model);
Text elementName(SectionKind kind, const AnnotatedElementModel& model);
Text listCreatorName(SectionKind kind, const AnnotatedElementModel& model, const Text& elementName);
Text listHolderName(SectionKind kind, const AnnotatedElementModel& model, const Text& elementName);
Text cacheKey(const Text& listHolderName);

Text attributesCreatingBody(const AttributeModelsContainer& attributes);
// "" when the element has no attribute model.
Text listCreatorMethod(SectionKind kind, const AnnotatedElementModel& model, const Text& elementName);
// The element names of a list after numbering the repeated list creator names.
std::vector<Text> sectionElementNames(SectionKind kind, const std::vector<const AnnotatedElementModel*>& list);
// The factory method and the section of a list of the class `className`.
Text factoryMethod(SectionKind kind, const std::vector<const AnnotatedElementModel*>& list, const Text& className);
Text section(SectionKind kind, const std::vector<const AnnotatedElementModel*>& list, const Text& className);
// The whole generated file of a class whose protocols are already folded in.
Text classFile(const ClassModel& model);

}  // namespace literal
