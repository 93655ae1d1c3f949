/*
 * Hands each model to the shared merge helper together with this container's list and index.
 */
#include "Logic/DataContainers/ClassModelsContainer.h"

#include "Logic/DataModels/ClassModel.h"
#include "Logic/Helpers/ClassesModelHelper.h"

void ClassModelsContainer::addClassModel(const std::shared_ptr<ClassModel>& model) {
    ClassesModelHelper::mergeClassesModel(_classModels, model, &_mergeIndex);
}
