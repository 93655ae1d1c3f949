// The protocol models of a run, one per protocol name, in order of first appearance.
#pragma once

#include <memory>
#include <vector>

#include "Logic/DataContainers/ModelListIndex.h"

class ProtocolModel;

class ProtocolModelsContainer {
public:
    const std::vector<std::shared_ptr<ProtocolModel>>& protocolModels() const { return _protocolModels; }

    // Appends the model, or folds it into the listed model of the same name.
    // A null model changes nothing.
    void addProtocolModel(const std::shared_ptr<ProtocolModel>& model);

private:
    std::vector<std::shared_ptr<ProtocolModel>> _protocolModels;
    // The merge's lookup aids for this list, so that adding stays linear in
    // the number of models and members over a run.
    ModelMergeIndex _mergeIndex;
};
