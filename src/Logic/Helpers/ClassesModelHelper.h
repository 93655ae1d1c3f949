// Keeps one class model per class name: the interface, implementation, class
// extensions and categories of a class are folded, in the order they are met,
// into the model listed first for its name. That model keeps its head (category
// name, generated-code flag, parser scratch text) and gains the others'
// attributes, imports, instance variables, properties and methods.
//
// One mend of the plain "first head wins" rule: only a head with a superclass
// names adopted protocols, and a category file such as "Foo+Extras.h" sorts
// before "Foo.h", so the kept model is often a category without protocols. A
// kept model with no adopted protocols therefore takes those of the first
// folded model that has some; otherwise the class would lose every protocol it
// adopts, and with them the members and attributes they bring.
//
// The steps shared with protocols are those of ProtocolsModelHelper.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/FieldModel.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PropertyModel.h"

class ClassesModelHelper final {
public:
    ClassesModelHelper() = delete;

    using ClassModelList = std::vector<std::shared_ptr<ClassModel>>;

    // Appends `classModel` to `classModels`, or folds it into the first listed
    // model of the same name. A null model changes nothing.
    static void mergeClassesModel(ClassModelList& classModels, const std::shared_ptr<ClassModel>& classModel);

    // Every model of `otherClassModels`, in order, merged as above.
    static void mergeClassesModel(ClassModelList& classModels, const ClassModelList& otherClassModels);

    // The first listed model named `name` exactly; null when there is none or
    // `name` is absent.
    static std::shared_ptr<ClassModel> findClassByName(const OptionalText& name, const ClassModelList& classModels);

    // Folds `foldedModel` into `keptModel`: attributes, imports plus
    // "<KELP/KELPCore.h>", then instance variables, properties and methods;
    // adopted protocols as the mend above says. Nothing when either is null or
    // both are the same model.
    static void foldClassModel(const std::shared_ptr<ClassModel>& keptModel, const std::shared_ptr<ClassModel>& foldedModel);

    static void mergeFieldsToClassModel(const std::shared_ptr<ClassModel>& keptModel, const std::shared_ptr<ClassModel>& foldedModel);
    static std::shared_ptr<FieldModel> findFieldByName(const OptionalText& name, const std::vector<std::shared_ptr<FieldModel>>& fields);

    static void mergePropertiesToClassModel(const std::shared_ptr<ClassModel>& keptModel, const std::shared_ptr<ClassModel>& foldedModel);
    static std::shared_ptr<PropertyModel> findPropertyByName(const OptionalText& name, const std::vector<std::shared_ptr<PropertyModel>>& properties);

    static void mergeMethodsToClassModel(const std::shared_ptr<ClassModel>& keptModel, const std::shared_ptr<ClassModel>& foldedModel);
    // The first method named `name` exactly with `parametersCount` parameters.
    static std::shared_ptr<MethodModel> findMethodByName(const OptionalText& name, uint64_t parametersCount,
                                                         const std::vector<std::shared_ptr<MethodModel>>& methods);
};
