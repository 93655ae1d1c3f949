// Hand-built element models for the generator tests: a class or protocol with
// its annotated members, written as one line per member.
#pragma once

#include <initializer_list>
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

namespace TestModels {

inline Text text(const std::string& utf8) { return TextConversion::fromUtf8(utf8); }
inline std::string utf8(const Text& value) { return TextConversion::toUtf8(value); }

inline std::shared_ptr<AttributeModel> attribute(const std::string& classType,
                                                 std::initializer_list<std::string> customizers = {}) {
    auto model = std::make_shared<AttributeModel>();
    model->classType = text(classType);
    for (const std::string& customizer : customizers) model->objectCustomizers.push_back(text(customizer));
    return model;
}

using Attributes = std::vector<std::shared_ptr<AttributeModel>>;

inline std::shared_ptr<AttributeModelsContainer> container(const Attributes& attributes) {
    auto result = std::make_shared<AttributeModelsContainer>();
    for (const std::shared_ptr<AttributeModel>& model : attributes) result->addAttributeModel(model);
    return result;
}

template <class Model>
std::shared_ptr<Model> named(const std::string& name, const Attributes& attributes = {}) {
    auto model = std::make_shared<Model>();
    model->name = text(name);
    model->attributeModels = container(attributes);
    return model;
}

inline std::shared_ptr<ClassModel> classModel(const std::string& name, const Attributes& attributes = {}) {
    return named<ClassModel>(name, attributes);
}

inline std::shared_ptr<ProtocolModel> protocolModel(const std::string& name, const Attributes& attributes = {}) {
    return named<ProtocolModel>(name, attributes);
}

inline std::shared_ptr<PropertyModel> addProperty(ProtocolModel& holder, const std::string& name,
                                                  const Attributes& attributes = {}) {
    auto model = named<PropertyModel>(name, attributes);
    model->holder = &holder;
    holder.propertiesList.push_back(model);
    return model;
}

inline std::shared_ptr<MethodModel> addMethod(ProtocolModel& holder, const std::string& name, uint64_t parametersCount,
                                              const Attributes& attributes = {}) {
    auto model = named<MethodModel>(name, attributes);
    model->parametersCount = parametersCount;
    model->holder = &holder;
    holder.methodsList.push_back(model);
    return model;
}

inline std::shared_ptr<FieldModel> addField(ClassModel& holder, const std::string& name,
                                            const Attributes& attributes = {}) {
    auto model = named<FieldModel>(name, attributes);
    model->holder = &holder;
    holder.fieldsList.push_back(model);
    return model;
}

inline void adopt(ProtocolModel& model, std::initializer_list<std::string> protocolNames) {
    std::vector<Text> names;
    for (const std::string& name : protocolNames) names.push_back(text(name));
    model.protocolList = names;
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
