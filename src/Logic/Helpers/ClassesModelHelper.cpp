#include "Logic/Helpers/ClassesModelHelper.h"

#include "Logic/Helpers/ProtocolsModelHelper.h"

void ClassesModelHelper::mergeClassesModel(ClassModelList& classModels, const std::shared_ptr<ClassModel>& classModel) {
    if (!classModel) return;
    const std::shared_ptr<ClassModel> keptModel = findClassByName(classModel->name, classModels);
    if (!keptModel) {
        classModels.push_back(classModel);
        return;
    }
    foldClassModel(keptModel, classModel);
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

void ClassesModelHelper::foldClassModel(const std::shared_ptr<ClassModel>& keptModel, const std::shared_ptr<ClassModel>& foldedModel) {
    // A model folded into itself has nothing to add; folding would only repeat
    // its imports.
    if (!keptModel || !foldedModel || keptModel == foldedModel) return;
    ProtocolsModelHelper::mergeAttributesAndImports(*keptModel, *foldedModel);
    mergeFieldsToClassModel(keptModel, foldedModel);
    mergePropertiesToClassModel(keptModel, foldedModel);
    mergeMethodsToClassModel(keptModel, foldedModel);
    // The kept head stays (category name, generated-code flag, scratch text),
    // except that a kept model without adopted protocols takes the folded
    // model's: see the header.
    if (keptModel->adoptedProtocols().empty() && !foldedModel->adoptedProtocols().empty()) {
        keptModel->protocolList = foldedModel->protocolList;
    }
    // The first primary declaration read names the class's header.
    if (!keptModel->interfaceFilePath.has_value()) keptModel->interfaceFilePath = foldedModel->interfaceFilePath;
}

void ClassesModelHelper::mergeFieldsToClassModel(const std::shared_ptr<ClassModel>& keptModel,
                                                 const std::shared_ptr<ClassModel>& foldedModel) {
    if (!keptModel || !foldedModel) return;
    ProtocolsModelHelper::mergeMembers(keptModel->fieldsList, keptModel->_fieldsIndex, foldedModel->fieldsList,
                                       keptModel.get());
}

std::shared_ptr<FieldModel> ClassesModelHelper::findFieldByName(const OptionalText& name,
                                                                const std::vector<std::shared_ptr<FieldModel>>& fields) {
    return ProtocolsModelHelper::findFirstByName(name, 0, fields);
}

void ClassesModelHelper::mergePropertiesToClassModel(const std::shared_ptr<ClassModel>& keptModel,
                                                     const std::shared_ptr<ClassModel>& foldedModel) {
    if (!keptModel || !foldedModel) return;
    ProtocolsModelHelper::mergeMembers(keptModel->propertiesList, keptModel->_propertiesIndex,
                                       foldedModel->propertiesList, keptModel.get());
}

std::shared_ptr<PropertyModel> ClassesModelHelper::findPropertyByName(const OptionalText& name,
                                                                      const std::vector<std::shared_ptr<PropertyModel>>& properties) {
    return ProtocolsModelHelper::findFirstByName(name, 0, properties);
}

void ClassesModelHelper::mergeMethodsToClassModel(const std::shared_ptr<ClassModel>& keptModel,
                                                  const std::shared_ptr<ClassModel>& foldedModel) {
    if (!keptModel || !foldedModel) return;
    ProtocolsModelHelper::mergeMembers(keptModel->methodsList, keptModel->_methodsIndex, foldedModel->methodsList,
                                       keptModel.get());
}

std::shared_ptr<MethodModel> ClassesModelHelper::findMethodByName(const OptionalText& name, uint64_t parametersCount,
                                                                  const std::vector<std::shared_ptr<MethodModel>>& methods) {
    return ProtocolsModelHelper::findFirstByName(name, parametersCount, methods);
}
