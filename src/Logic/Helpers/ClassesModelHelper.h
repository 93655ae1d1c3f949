// Keeps one class model per class name: the interface, implementation, class
// extensions and categories of a class are folded, in the order they are met,
// into the model listed first for its name. That model keeps its head
// (category name, parser scratch text) and gains the others' attributes,
// imports, instance variables, properties, methods and adopted protocols.
//
// Adopted protocols are the one part of the head that is combined: modern
// code adopts protocols in class extensions and categories
// ("@interface Foo () <P>"), and a category file such as "Foo+Extras.h" sorts
// before "Foo.h", so the first head read is often not the one that names
// them. The kept model's protocol list therefore gains, in order, each name
// of a folded model's list that it did not hold before that fold. Likewise
// the file of the class's primary declaration is the first one read.
//
// The steps shared with protocols, and the lookup index, are those of
// ProtocolsModelHelper.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataContainers/ModelListIndex.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/FieldModel.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PropertyModel.h"

class ClassesModelHelper final {
public:
    ClassesModelHelper() = delete;

    using ClassModelList = std::vector<std::shared_ptr<ClassModel>>;

    // Appends `classModel` to `classModels`, or folds it into the first listed
    // model of the same name: attributes, imports plus "<KELP/KELPCore.h>",
    // then instance variables, properties and methods, then adopted protocols
    // and the primary declaration's file as the header says. A null model
    // changes nothing; neither does a model folded into itself.
    static void mergeClassesModel(ClassModelList& classModels, const std::shared_ptr<ClassModel>& classModel,
                                  ModelMergeIndex* index = nullptr);

    // Every model of `otherClassModels`, in order, merged as above.
    static void mergeClassesModel(ClassModelList& classModels, const ClassModelList& otherClassModels);

    // The first listed model named `name` exactly; null when there is none or
    // `name` is absent.
    static std::shared_ptr<ClassModel> findClassByName(const OptionalText& name, const ClassModelList& classModels);

    static void mergeFieldsToClassModel(const std::shared_ptr<ClassModel>& keptModel, const std::shared_ptr<ClassModel>& foldedModel,
                                        ModelMergeIndex* index = nullptr);
    static std::shared_ptr<FieldModel> findFieldByName(const OptionalText& name, const std::vector<std::shared_ptr<FieldModel>>& fields);

    static void mergePropertiesToClassModel(const std::shared_ptr<ClassModel>& keptModel, const std::shared_ptr<ClassModel>& foldedModel,
                                            ModelMergeIndex* index = nullptr);
    static std::shared_ptr<PropertyModel> findPropertyByName(const OptionalText& name, const std::vector<std::shared_ptr<PropertyModel>>& properties);

    static void mergeMethodsToClassModel(const std::shared_ptr<ClassModel>& keptModel, const std::shared_ptr<ClassModel>& foldedModel,
                                         ModelMergeIndex* index = nullptr);
    // The first method named `name` exactly with `parametersCount` parameters.
    static std::shared_ptr<MethodModel> findMethodByName(const OptionalText& name, uint64_t parametersCount,
                                                         const std::vector<std::shared_ptr<MethodModel>>& methods);

private:
    // Appends to the kept model's protocol list each name of the folded
    // model's that the kept list did not hold before the fold, in order;
    // `keptNames` is the set of the kept list's names.
    static void mergeProtocolLists(ClassModel& keptModel, const ClassModel& foldedModel, NameSetIndex& keptNames);
};
