/*
 * Folds repeated declarations of a protocol into one shared model. The list merge hands each entry
 * to the single merge, which looks up the kept model by name and either appends the newcomer or
 * runs the attribute, import, property and method steps on the pair. One index travels through
 * these calls, so a whole list is merged with the same lookup state. Folding changes the kept
 * model in place, and members without a match are moved over as the same shared objects, not as
 * copies.
 */
#include "Logic/Helpers/ProtocolsModelHelper.h"

namespace {

// The framework header every merged declaration imports; appended once per fold.
const Text& frameworkImport() {
    static const Text kelpCoreImport(u"<KELP/KELPCore.h>");
    return kelpCoreImport;
}

}  // namespace

void ProtocolsModelHelper::mergeProtocolsModel(ProtocolModelList& protocolModels,
                                               const std::shared_ptr<ProtocolModel>& protocolModel,
                                               ModelMergeIndex* index) {
    if (!protocolModel) return;
    ModelMergeIndex local;
    // The name lookup and both member merges below use this one index; a temporary one lasts for
    // this call only.
    ModelMergeIndex& lookup = index ? *index : local;
    const std::shared_ptr<ProtocolModel> keptModel = keptModelFor(protocolModels, protocolModel->name, lookup);
    if (!keptModel) {
        // The list shares the caller's object, so later folds into it are visible through the
        // caller's pointer too.
        protocolModels.push_back(protocolModel);
        return;
    }
    // A model folded into itself has nothing to add; folding would only repeat
    // its imports.
    if (keptModel == protocolModel) return;
    mergeAttributesAndImports(*keptModel, *protocolModel);
    mergePropertiesToProtocolModel(keptModel, protocolModel, &lookup);
    mergeMethodsToProtocolModel(keptModel, protocolModel, &lookup);
    // The kept head stays: its protocolList and parser scratch text are not
    // combined with the folded model's.
}

void ProtocolsModelHelper::mergeProtocolsModel(ProtocolModelList& protocolModels, const ProtocolModelList& otherProtocolModels) {
    // By position up to the size met on entry: the two lists may be one list.
    const size_t otherCount = otherProtocolModels.size();
    ModelMergeIndex index;
    for (size_t position = 0; position < otherCount; ++position) {
        // A copy of the pointer, not a reference: if both lists are one, an append during the
        // merge may move the storage a reference would point into.
        const std::shared_ptr<ProtocolModel> protocolModel = otherProtocolModels[position];
        mergeProtocolsModel(protocolModels, protocolModel, &index);
    }
}

std::shared_ptr<ProtocolModel> ProtocolsModelHelper::findProtocolByName(const OptionalText& name,
                                                                        const ProtocolModelList& protocolModels) {
    return findFirstByName(name, 0, protocolModels);
}

void ProtocolsModelHelper::mergeAttributesAndImports(ProtocolModel& keptModel, const ProtocolModel& foldedModel) {
    // Either container may be null; this step is then passed over and the imports still follow.
    if (keptModel.attributeModels && foldedModel.attributeModels) {
        keptModel.attributeModels->addAttributeModelsFromContainer(*foldedModel.attributeModels);
    }
    // By position up to the size met on entry: the two lists may be one list.
    const size_t importCount = foldedModel.filesToImport.size();
    for (size_t position = 0; position < importCount; ++position) {
        keptModel.filesToImport.push_back(foldedModel.filesToImport[position]);
    }
    // No look for an earlier copy is made here: three declarations of one name mean two folds,
    // which append this import twice.
    keptModel.filesToImport.push_back(frameworkImport());
}

void ProtocolsModelHelper::mergePropertiesToProtocolModel(const std::shared_ptr<ProtocolModel>& keptModel,
                                                          const std::shared_ptr<ProtocolModel>& foldedModel,
                                                          ModelMergeIndex* index) {
    if (!keptModel || !foldedModel) return;
    ModelListIndex local;
    // The index has to belong to the list it is passed with, hence the kept model's own property
    // index, or an empty one for this call.
    mergeMembers(keptModel->propertiesList, index ? index->membersOf(*keptModel).properties : local, foldedModel->propertiesList,
                 keptModel.get());
}

std::shared_ptr<PropertyModel> ProtocolsModelHelper::findPropertyByName(const OptionalText& name,
                                                                        const std::vector<std::shared_ptr<PropertyModel>>& properties) {
    return findFirstByName(name, 0, properties);
}

void ProtocolsModelHelper::mergeMethodsToProtocolModel(const std::shared_ptr<ProtocolModel>& keptModel,
                                                       const std::shared_ptr<ProtocolModel>& foldedModel,
                                                       ModelMergeIndex* index) {
    if (!keptModel || !foldedModel) return;
    ModelListIndex local;
    mergeMembers(keptModel->methodsList, index ? index->membersOf(*keptModel).methods : local, foldedModel->methodsList,
                 keptModel.get());
}

std::shared_ptr<MethodModel> ProtocolsModelHelper::findMethodByName(const OptionalText& name, uint64_t parametersCount,
                                                                    const std::vector<std::shared_ptr<MethodModel>>& methods) {
    // The count is part of the match, so methods of one name with one and with two parameters are
    // told apart.
    return findFirstByName(name, parametersCount, methods);
}
