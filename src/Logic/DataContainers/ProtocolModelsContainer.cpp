#include "Logic/DataContainers/ProtocolModelsContainer.h"

#include "Logic/DataModels/ProtocolModel.h"
#include "Logic/Helpers/ProtocolsModelHelper.h"

void ProtocolModelsContainer::addProtocolModel(const std::shared_ptr<ProtocolModel>& model) {
    if (!model) return;
    // The same as ProtocolsModelHelper::mergeProtocolsModel on the list, with
    // the name looked up through the index instead of a walk over every protocol.
    const std::shared_ptr<ProtocolModel> keptModel = _nameIndex.firstMatch(_protocolModels, model->name);
    if (!keptModel) {
        _protocolModels.push_back(model);
        return;
    }
    ProtocolsModelHelper::foldProtocolModel(keptModel, model);
}
