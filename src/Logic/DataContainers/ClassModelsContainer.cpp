#include "Logic/DataContainers/ClassModelsContainer.h"

#include "Logic/DataModels/ClassModel.h"
#include "Logic/Helpers/ClassesModelHelper.h"

void ClassModelsContainer::addClassModel(const std::shared_ptr<ClassModel>& model) {
    if (!model) return;
    // The same as ClassesModelHelper::mergeClassesModel on the list, with the
    // name looked up through the index instead of a walk over every class.
    const std::shared_ptr<ClassModel> keptModel = _nameIndex.firstMatch(_classModels, model->name);
    if (!keptModel) {
        _classModels.push_back(model);
        return;
    }
    ClassesModelHelper::foldClassModel(keptModel, model);
}
