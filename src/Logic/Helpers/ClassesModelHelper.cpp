#include "Logic/Helpers/ClassesModelHelper.h"

#include <algorithm>

#include "Logic/Helpers/ProtocolsModelHelper.h"

void ClassesModelHelper::mergeClassesModel(ClassModelList& classModels, const std::shared_ptr<ClassModel>& classModel,
                                           ModelMergeIndex* index) {
    if (!classModel) return;
    const std::shared_ptr<ClassModel> keptModel = ProtocolsModelHelper::keptModelFor(classModels, classModel->name, index);
    if (!keptModel) {
        classModels.push_back(classModel);
        return;
    }
    // A model folded into itself has nothing to add; folding would only repeat
    // its imports.
    if (keptModel == classModel) return;
    ProtocolsModelHelper::mergeAttributesAndImports(*keptModel, *classModel);
    mergeFieldsToClassModel(keptModel, classModel, index);
    mergePropertiesToClassModel(keptModel, classModel, index);
    mergeMethodsToClassModel(keptModel, classModel, index);
    // The kept head stays (category name, scratch text), but for the adopted
    // protocols and the primary declaration's file: see the header.
    mergeProtocolLists(*keptModel, *classModel);
    if (!keptModel->interfaceFilePath.has_value()) keptModel->interfaceFilePath = classModel->interfaceFilePath;
}

void ClassesModelHelper::mergeClassesModel(ClassModelList& classModels, const ClassModelList& otherClassModels) {
    // By position up to the size met on entry: the two lists may be one list.
    const size_t otherCount = otherClassModels.size();
    for (size_t position = 0; position < otherCount; ++position) {
        const std::shared_ptr<ClassModel> classModel = otherClassModels[position];
        mergeClassesModel(classModels, classModel);
    }
}

std::shared_ptr<ClassModel> ClassesModelHelper::findClassByName(const OptionalText& name, const ClassModelList& classModels) {
    return ProtocolsModelHelper::findFirstByName(name, 0, classModels);
}

void ClassesModelHelper::mergeProtocolLists(ClassModel& keptModel, const ClassModel& foldedModel) {
    const std::vector<Text>& folded = foldedModel.adoptedProtocols();
    if (folded.empty()) return;
    const std::vector<Text> keptBefore = keptModel.adoptedProtocols();
    std::vector<Text> merged = keptBefore;
    for (const Text& name : folded) {
        // Tested against the list as it was: a name written twice in one
        // head stays as written.
        if (std::find(keptBefore.begin(), keptBefore.end(), name) == keptBefore.end()) merged.push_back(name);
    }
    if (merged.size() != keptBefore.size()) keptModel.protocolList = std::move(merged);
}

void ClassesModelHelper::mergeFieldsToClassModel(const std::shared_ptr<ClassModel>& keptModel,
                                                 const std::shared_ptr<ClassModel>& foldedModel, ModelMergeIndex* index) {
    if (!keptModel || !foldedModel) return;
    ProtocolsModelHelper::mergeMembers(keptModel->fieldsList, index ? &index->membersOf(*keptModel).fields : nullptr,
                                       foldedModel->fieldsList, keptModel.get());
}

std::shared_ptr<FieldModel> ClassesModelHelper::findFieldByName(const OptionalText& name,
                                                                const std::vector<std::shared_ptr<FieldModel>>& fields) {
    return ProtocolsModelHelper::findFirstByName(name, 0, fields);
}

void ClassesModelHelper::mergePropertiesToClassModel(const std::shared_ptr<ClassModel>& keptModel,
                                                     const std::shared_ptr<ClassModel>& foldedModel, ModelMergeIndex* index) {
    if (!keptModel || !foldedModel) return;
    ProtocolsModelHelper::mergeMembers(keptModel->propertiesList,
                                       index ? &index->membersOf(*keptModel).properties : nullptr,
                                       foldedModel->propertiesList, keptModel.get());
}

std::shared_ptr<PropertyModel> ClassesModelHelper::findPropertyByName(const OptionalText& name,
                                                                      const std::vector<std::shared_ptr<PropertyModel>>& properties) {
    return ProtocolsModelHelper::findFirstByName(name, 0, properties);
}

void ClassesModelHelper::mergeMethodsToClassModel(const std::shared_ptr<ClassModel>& keptModel,
                                                  const std::shared_ptr<ClassModel>& foldedModel, ModelMergeIndex* index) {
    if (!keptModel || !foldedModel) return;
    ProtocolsModelHelper::mergeMembers(keptModel->methodsList, index ? &index->membersOf(*keptModel).methods : nullptr,
                                       foldedModel->methodsList, keptModel.get());
}

std::shared_ptr<MethodModel> ClassesModelHelper::findMethodByName(const OptionalText& name, uint64_t parametersCount,
                                                                  const std::vector<std::shared_ptr<MethodModel>>& methods) {
    return ProtocolsModelHelper::findFirstByName(name, parametersCount, methods);
}
