// Compact one-line dumps of models for parser tests, so that a case is one
// line and a failure shows the whole model:
//   Person:Cat<Storable>[imports]{attrs} fields(...) props(...) methods(...)
// An absent text is written "~"; an attribute as Class(customizer; ...).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataContainers/AttributeModelsContainer.h"
#include "Logic/DataModels/AttributeModel.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/FieldModel.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PropertyModel.h"
#include "Logic/DataModels/ProtocolModel.h"

namespace testsupport {

// Absent text gives "~" and empty text gives "", so the two stay distinct in a dump.
inline std::string utf8(const OptionalText& text) { return text ? TextConversion::toUtf8(*text) : "~"; }

inline std::string joined(const std::vector<Text>& texts, const char* separator) {
    std::string out;
    for (size_t i = 0; i < texts.size(); ++i) out += (i ? separator : "") + TextConversion::toUtf8(texts[i]);
    return out;
}

// Keeps the container's order: one attribute A with customizers x and y, then one without class or
// customizers, give "{A(x; y), ~()}". Without attributes the result is "{}".
inline std::string dump(const AttributeModelsContainer& container) {
    std::string out;
    for (const auto& attribute : container.attributeModels()) {
        if (!out.empty()) out += ", ";
        out += utf8(attribute->classType) + "(" + joined(attribute->objectCustomizers, "; ") + ")";
    }
    return "{" + out + "}";
}

// Only methods get a slash and their parameter count, found by the dynamic type, as in "run:/1{}".
// The attribute container is dereferenced unchecked, so it must be set.
inline std::string dump(const AnnotatedElementModel& element) {
    std::string out = utf8(element.name);
    if (const auto* method = dynamic_cast<const MethodModel*>(&element)) out += "/" + std::to_string(method->parametersCount);
    return out + dump(*element.attributeModels);
}

// Puts a space in front of the label, so that lists can be appended directly to one another.
// Members must not be null.
template <typename Model>
std::string dumpList(const char* label, const std::vector<std::shared_ptr<Model>>& members) {
    std::string out = std::string(" ") + label + "(";
    for (size_t i = 0; i < members.size(); ++i) out += (i ? " " : "") + dump(*members[i]);
    return out + ")";
}

// Imports and attributes appear even when empty, while empty member lists are left out: a class
// Foo with one method gives "Foo[]{} methods(run:/1{})". Category and fields are read only when
// the model is a ClassModel.
inline std::string dumpModel(const ProtocolModel& model) {
    std::string out = utf8(model.name);
    const auto* classModel = dynamic_cast<const ClassModel*>(&model);
    if (classModel && classModel->categoryName) out += ":" + utf8(classModel->categoryName);
    // A list that is present but empty prints "<>", while an absent one prints nothing.
    if (model.protocolList) out += "<" + joined(*model.protocolList, ",") + ">";
    out += "[" + joined(model.filesToImport, " ") + "]" + dump(*model.attributeModels);
    if (classModel && !classModel->fieldsList.empty()) out += dumpList("fields", classModel->fieldsList);
    if (!model.propertiesList.empty()) out += dumpList("props", model.propertiesList);
    if (!model.methodsList.empty()) out += dumpList("methods", model.methodsList);
    return out;
}

}  // namespace testsupport
