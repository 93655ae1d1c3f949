// The class models of a run, one per class name, in order of first appearance.
#pragma once

#include <memory>
#include <vector>

#include "Logic/DataContainers/ModelListIndex.h"

class ClassModel;

class ClassModelsContainer {
public:
    const std::vector<std::shared_ptr<ClassModel>>& classModels() const { return _classModels; }

    // Appends the model, or folds it into the listed model of the same name.
    // A null model changes nothing.
    void addClassModel(const std::shared_ptr<ClassModel>& model);

private:
    std::vector<std::shared_ptr<ClassModel>> _classModels;
    // The merge's lookup aids for this list, so that adding stays linear in
    // the number of models and members over a run.
    ModelMergeIndex _mergeIndex;
};
