// Short builders for element models in tests, so that a fixture reads as the
// declarations it stands for: classModel("Foo", {attribute("Entity")}),
// addProperty(*foo, "name", {attribute("Column", {"name = @\"full\""})}), or
// a member on its own, property("name"), to hand to a merge.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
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

namespace TestModels {

inline Text text(const std::string& utf8) { return TextConversion::fromUtf8(utf8); }
inline std::string utf8(const Text& value) { return TextConversion::toUtf8(value); }

inline std::vector<Text> texts(const std::vector<std::string>& utf8) {
    std::vector<Text> result;
    for (const std::string& each : utf8) result.push_back(text(each));
    return result;
}

inline std::vector<std::string> utf8(const std::vector<Text>& texts) {
    std::vector<std::string> result;
    for (const Text& each : texts) result.push_back(TextConversion::toUtf8(each));
    return result;
}

inline OptionalText optionalText(const std::optional<std::string>& utf8) {
    return utf8.has_value() ? OptionalText(text(*utf8)) : std::nullopt;
}

// prefix followed by the decimal number, as names and customizers in random
// fixtures ("c12"). Built by appending: GCC 12 warns falsely on "c" + string at -O3.
inline std::string numbered(const std::string& prefix, unsigned long long number) {
    std::string result = prefix;
    result.append(std::to_string(number));
    return result;
}

inline std::shared_ptr<AttributeModel> attribute(const std::optional<std::string>& classType,
                                                 const std::vector<std::string>& customizers = {}) {
    auto model = std::make_shared<AttributeModel>();
    model->classType = optionalText(classType);
    model->objectCustomizers = texts(customizers);
    return model;
}

using Attributes = std::vector<std::shared_ptr<AttributeModel>>;

// A container filled through addAttributeModel, as the parser fills one.
inline std::shared_ptr<AttributeModelsContainer> container(const Attributes& attributes) {
    auto result = std::make_shared<AttributeModelsContainer>();
    for (const std::shared_ptr<AttributeModel>& model : attributes) result->addAttributeModel(model);
    return result;
}

// A model of any kind with a name (absent for std::nullopt) and attributes.
template <class Model>
std::shared_ptr<Model> named(const std::optional<std::string>& name, const Attributes& attributes = {}) {
    auto model = std::make_shared<Model>();
    model->name = optionalText(name);
    model->attributeModels = container(attributes);
    return model;
}

inline std::shared_ptr<ClassModel> classModel(const std::optional<std::string>& name, const Attributes& attributes = {}) {
    return named<ClassModel>(name, attributes);
}

inline std::shared_ptr<ProtocolModel> protocolModel(const std::optional<std::string>& name, const Attributes& attributes = {}) {
    return named<ProtocolModel>(name, attributes);
}

// A declaration with the imports recorded in front of it.
template <class Model>
std::shared_ptr<Model> declaration(const std::optional<std::string>& name, const std::vector<std::string>& imports) {
    auto model = named<Model>(name);
    model->filesToImport = texts(imports);
    return model;
}

inline std::shared_ptr<ClassModel> declaredClass(const std::optional<std::string>& name, const std::vector<std::string>& imports) {
    return declaration<ClassModel>(name, imports);
}

inline std::shared_ptr<ProtocolModel> declaredProtocol(const std::optional<std::string>& name,
                                                       const std::vector<std::string>& imports) {
    return declaration<ProtocolModel>(name, imports);
}

// Members on their own, held by nothing yet.
inline std::shared_ptr<PropertyModel> property(const std::optional<std::string>& name, const Attributes& attributes = {}) {
    return named<PropertyModel>(name, attributes);
}

inline std::shared_ptr<FieldModel> field(const std::optional<std::string>& name, const Attributes& attributes = {}) {
    return named<FieldModel>(name, attributes);
}

inline std::shared_ptr<MethodModel> method(const std::optional<std::string>& name, uint64_t parametersCount,
                                           const Attributes& attributes = {}) {
    auto model = named<MethodModel>(name, attributes);
    model->parametersCount = parametersCount;
    return model;
}

// Appends a member to a holder's list the way the parser does.
template <class Member, class Holder>
std::shared_ptr<Member> addMember(Holder& holder, std::vector<std::shared_ptr<Member>>& list, std::shared_ptr<Member> model) {
    model->holder = &holder;
    list.push_back(model);
    return model;
}

inline std::shared_ptr<PropertyModel> addProperty(ProtocolModel& holder, const std::string& name,
                                                  const Attributes& attributes = {}) {
    return addMember(holder, holder.propertiesList, property(name, attributes));
}

inline std::shared_ptr<MethodModel> addMethod(ProtocolModel& holder, const std::string& name, uint64_t parametersCount,
                                              const Attributes& attributes = {}) {
    return addMember(holder, holder.methodsList, method(name, parametersCount, attributes));
}

inline std::shared_ptr<FieldModel> addField(ClassModel& holder, const std::string& name, const Attributes& attributes = {}) {
    return addMember(holder, holder.fieldsList, field(name, attributes));
}

inline void adopt(ProtocolModel& model, std::initializer_list<std::string> protocolNames) {
    model.protocolList = texts(protocolNames);
}

// "Type[c1, c2]" per attribute, in list order: the compact form tests compare.
inline std::string dump(const AttributeModelsContainer& attributes) {
    std::string result;
    for (const auto& model : attributes.attributeModels()) {
        if (!result.empty()) result += " ";
        result += model->classType.has_value() ? TextConversion::toUtf8(*model->classType) : "<absent>";
        result += "[";
        for (size_t index = 0; index < model->objectCustomizers.size(); ++index) {
            if (index > 0) result += ", ";
            result += TextConversion::toUtf8(model->objectCustomizers[index]);
        }
        result += "]";
    }
    return result;
}

// The class Foo of the worked example: a class attribute, the property
// "level" with two attributes and the method "runWithValue:" with one.
inline std::shared_ptr<ClassModel> workedExampleFoo() {
    auto foo = classModel("Foo", {attribute("DemoClassAttribute", {"title = @\"Demo\""})});
    foo->filesToImport = {text("<DemoKit/DemoKit.h>"), text("\"Foo.h\""), text("<KELP/KELPCore.h>")};
    addProperty(*foo, "level",
                {attribute("DemoRangeAttribute", {"minimum = 0", "maximum = 10"}), attribute("DemoLabelAttribute")});
    addMethod(*foo, "runWithValue:", 1, {attribute("DemoActionAttribute")});
    return foo;
}

}  // namespace TestModels
