/*
 * Folds class models of one name into the first one met, so that a class spread over several
 * declarations ends up as one model. The single-model merge looks up the kept model, then passes
 * attributes and imports, fields, properties, methods and adopted protocols to it in turn. Most of
 * the matching is left to ProtocolsModelHelper, and one ModelMergeIndex carries the lookups from
 * step to step. Merging a whole list shares that index across all its models.
 */
#include "Logic/Helpers/ClassesModelHelper.h"

#include "Logic/Helpers/ProtocolsModelHelper.h"

void ClassesModelHelper::mergeClassesModel(ClassModelList& classModels, const std::shared_ptr<ClassModel>& classModel,
                                           ModelMergeIndex* index) {
    if (!classModel) return;
    ModelMergeIndex local;
    // Without a caller's index, a temporary one serves this call alone, so a caller that merges
    // many models should pass its own.
    ModelMergeIndex& lookup = index ? *index : local;
    const std::shared_ptr<ClassModel> keptModel = ProtocolsModelHelper::keptModelFor(classModels, classModel->name, lookup);
    if (!keptModel) {
        // The list takes the caller's object itself, not a copy, so later folds of the same name
        // change that object too.
        classModels.push_back(classModel);
        return;
    }
    // A model folded into itself has nothing to add; folding would only repeat
    // its imports.
    if (keptModel == classModel) return;
    ProtocolsModelHelper::mergeAttributesAndImports(*keptModel, *classModel);
    mergeFieldsToClassModel(keptModel, classModel, &lookup);
    mergePropertiesToClassModel(keptModel, classModel, &lookup);
    mergeMethodsToClassModel(keptModel, classModel, &lookup);
    // The kept head stays (category name, scratch text), but for the adopted
    // protocols and the primary declaration's file: see the header.
    mergeProtocolLists(*keptModel, *classModel, lookup.membersOf(*keptModel).adoptedProtocols);
    // The first path met in merge order wins. If a category without a path is kept and an
    // interface head with one is folded in, the path is taken over, and later ones no longer
    // replace it.
    if (!keptModel->interfaceFilePath.has_value()) keptModel->interfaceFilePath = classModel->interfaceFilePath;
}

void ClassesModelHelper::mergeClassesModel(ClassModelList& classModels, const ClassModelList& otherClassModels) {
    // By position up to the size met on entry: the two lists may be one list.
    const size_t otherCount = otherClassModels.size();
    ModelMergeIndex index;
    for (size_t position = 0; position < otherCount; ++position) {
        // Holds its own pointer, because when both lists are one, an append could move the
        // elements and leave a reference dangling.
        const std::shared_ptr<ClassModel> classModel = otherClassModels[position];
        mergeClassesModel(classModels, classModel, &index);
    }
}

std::shared_ptr<ClassModel> ClassesModelHelper::findClassByName(const OptionalText& name, const ClassModelList& classModels) {
    return ProtocolsModelHelper::findFirstByName(name, 0, classModels);
}

// Appends the folded model's adopted protocols that the kept model lacks, keeping their order. A
// kept list of A and a folded list of B, A, B give A, B, B.
void ClassesModelHelper::mergeProtocolLists(ClassModel& keptModel, const ClassModel& foldedModel, NameSetIndex& keptNames) {
    const std::vector<Text>& folded = foldedModel.adoptedProtocols();
    if (folded.empty()) return;
    // Every name is tested against the list as it was before this fold: a
    // name written twice in one head stays as written.
    keptNames.catchUp(keptModel.adoptedProtocols());
    for (const Text& name : folded) {
        if (keptNames.contains(name)) continue;
        // An absent list is created only once there is a name to add, so a fold that brings
        // nothing new leaves it absent.
        if (!keptModel.protocolList.has_value()) keptModel.protocolList.emplace();
        keptModel.protocolList->push_back(name);
    }
}

void ClassesModelHelper::mergeFieldsToClassModel(const std::shared_ptr<ClassModel>& keptModel,
                                                 const std::shared_ptr<ClassModel>& foldedModel, ModelMergeIndex* index) {
    if (!keptModel || !foldedModel) return;
    // Stands in when no index is passed. Fields, properties and methods each have an index of
    // their own, so a property and a field of the same name are not matched with each other.
    ModelListIndex local;
    ProtocolsModelHelper::mergeMembers(keptModel->fieldsList, index ? index->membersOf(*keptModel).fields : local,
                                       foldedModel->fieldsList, keptModel.get());
}

std::shared_ptr<FieldModel> ClassesModelHelper::findFieldByName(const OptionalText& name,
                                                                const std::vector<std::shared_ptr<FieldModel>>& fields) {
    return ProtocolsModelHelper::findFirstByName(name, 0, fields);
}

void ClassesModelHelper::mergePropertiesToClassModel(const std::shared_ptr<ClassModel>& keptModel,
                                                     const std::shared_ptr<ClassModel>& foldedModel, ModelMergeIndex* index) {
    if (!keptModel || !foldedModel) return;
    ModelListIndex local;
    ProtocolsModelHelper::mergeMembers(keptModel->propertiesList, index ? index->membersOf(*keptModel).properties : local,
                                       foldedModel->propertiesList, keptModel.get());
}

std::shared_ptr<PropertyModel> ClassesModelHelper::findPropertyByName(const OptionalText& name,
                                                                      const std::vector<std::shared_ptr<PropertyModel>>& properties) {
    return ProtocolsModelHelper::findFirstByName(name, 0, properties);
}

void ClassesModelHelper::mergeMethodsToClassModel(const std::shared_ptr<ClassModel>& keptModel,
                                                  const std::shared_ptr<ClassModel>& foldedModel, ModelMergeIndex* index) {
    if (!keptModel || !foldedModel) return;
    ModelListIndex local;
    ProtocolsModelHelper::mergeMembers(keptModel->methodsList, index ? index->membersOf(*keptModel).methods : local,
                                       foldedModel->methodsList, keptModel.get());
}

// Passes the parameter count along with the name, where the other lookups here pass 0, since
// methods that share a name but differ in count are different methods.
std::shared_ptr<MethodModel> ClassesModelHelper::findMethodByName(const OptionalText& name, uint64_t parametersCount,
                                                                  const std::vector<std::shared_ptr<MethodModel>>& methods) {
    return ProtocolsModelHelper::findFirstByName(name, parametersCount, methods);
}
