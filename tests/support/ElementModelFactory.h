// Short builders for element models in tests, so that a fixture reads as the
// declarations it stands for: classModel("Foo", {"<Kit/Kit.h>"}) and
// property("name", {attribute("Column", {"name = @\"full\""})}).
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

namespace ElementModelFactory {

inline Text text(const std::string& utf8) { return TextConversion::fromUtf8(utf8); }

// prefix followed by the decimal number, as names and customizers in random
// fixtures ("c12"). Built by appending: GCC 12 warns falsely on "c" + string at -O3.
inline std::string numbered(const std::string& prefix, unsigned long long number) {
    std::string result = prefix;
    result.append(std::to_string(number));
    return result;
}

// Keeps order and duplicates, so a fixture's customizers and imports come out as they were
// written.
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

// Absent stays absent, while an empty string becomes a present but empty text, so a test can build
// either case.
inline OptionalText optionalText(const std::optional<std::string>& utf8) {
    // The first branch names OptionalText so that nullopt has a type to convert to.
    return utf8.has_value() ? OptionalText(text(*utf8)) : std::nullopt;
}

// Passing nullopt as the class type builds an attribute without a class. Each customizer is the
// text of one assignment, such as "maximum = 10".
inline std::shared_ptr<AttributeModel> attribute(const std::optional<std::string>& classType,
                                                 const std::vector<std::string>& customizers = {}) {
    auto model = std::make_shared<AttributeModel>();
    model->classType = optionalText(classType);
    model->objectCustomizers = texts(customizers);
    return model;
}

// A container filled through addAttributeModel, as the parser fills one.
inline std::shared_ptr<AttributeModelsContainer> attributes(const std::vector<std::shared_ptr<AttributeModel>>& models) {
    auto container = std::make_shared<AttributeModelsContainer>();
    for (const auto& model : models) container->addAttributeModel(model);
    return container;
}

// Common part of the property, field and method builders. A member built here has a container even
// without attributes, so its attributeModels is an empty container and not null. The holder is not
// set here; addMember does that.
template <typename Member>
std::shared_ptr<Member> member(const std::optional<std::string>& name,
                               const std::vector<std::shared_ptr<AttributeModel>>& attributeModels = {}) {
    auto model = std::make_shared<Member>();
    model->name = optionalText(name);
    model->attributeModels = attributes(attributeModels);
    return model;
}

inline std::shared_ptr<PropertyModel> property(const std::optional<std::string>& name,
                                               const std::vector<std::shared_ptr<AttributeModel>>& attributeModels = {}) {
    return member<PropertyModel>(name, attributeModels);
}

inline std::shared_ptr<FieldModel> field(const std::optional<std::string>& name,
                                         const std::vector<std::shared_ptr<AttributeModel>>& attributeModels = {}) {
    return member<FieldModel>(name, attributeModels);
}

// The count is stored as passed and not derived from the colons in the name, so the caller keeps
// the two in step: "setA:b:" goes with 2.
inline std::shared_ptr<MethodModel> method(const std::optional<std::string>& name, uint64_t parametersCount,
                                           const std::vector<std::shared_ptr<AttributeModel>>& attributeModels = {}) {
    auto model = member<MethodModel>(name, attributeModels);
    model->parametersCount = parametersCount;
    return model;
}

// Common part of the class and protocol builders. Imports are taken with their quotes or angle
// brackets, as in "<Kit/Kit.h>". Attributes of the declaration itself and its member lists are
// left for the test to fill.
template <typename Model>
std::shared_ptr<Model> declaration(const std::optional<std::string>& name, const std::vector<std::string>& imports = {}) {
    auto model = std::make_shared<Model>();
    model->name = optionalText(name);
    model->filesToImport = texts(imports);
    return model;
}

inline std::shared_ptr<ClassModel> classModel(const std::optional<std::string>& name,
                                              const std::vector<std::string>& imports = {}) {
    return declaration<ClassModel>(name, imports);
}

inline std::shared_ptr<ProtocolModel> protocolModel(const std::optional<std::string>& name,
                                                    const std::vector<std::string>& imports = {}) {
    return declaration<ProtocolModel>(name, imports);
}

// Appends a member to a holder's list the way the parser does.
template <typename Member, typename Holder>
std::shared_ptr<Member> addMember(Holder& holder, std::vector<std::shared_ptr<Member>>& list, std::shared_ptr<Member> model) {
    // Only the holder's address is stored, so the holder must stay in place for as long as its
    // members are used. The list should be one of the same holder's lists; nothing here checks
    // that.
    model->holder = &holder;
    list.push_back(model);
    // The returned pointer shares the model with the list, so later changes through it show up in
    // the holder.
    return model;
}

// "Type[c1, c2]" per attribute, in list order: the compact form tests compare.
inline std::string dump(const AttributeModelsContainer& container) {
    // Two attributes, A with "x = 1" and "y = 2" and B without customizers, give "A[x = 1, y = 2]
    // B[]". An empty container gives "".
    std::string result;
    for (const auto& model : container.attributeModels()) {
        // An attribute adds at least its brackets, so the result is non-empty from the second one
        // on and the space falls only between attributes.
        if (!result.empty()) result += " ";
        // A missing class type is spelled out, which keeps it apart from an empty one, where
        // nothing stands before the bracket.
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

}  // namespace ElementModelFactory
