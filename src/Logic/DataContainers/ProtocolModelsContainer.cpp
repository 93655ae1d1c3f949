/*
 * Merges each protocol model into one list, passing the same lookup index on every call.
 */
#include "Logic/DataContainers/ProtocolModelsContainer.h"

#include "Logic/DataModels/ProtocolModel.h"
#include "Logic/Helpers/ProtocolsModelHelper.h"

void ProtocolModelsContainer::addProtocolModel(const std::shared_ptr<ProtocolModel>& model) {
    ProtocolsModelHelper::mergeProtocolsModel(_protocolModels, model, &_mergeIndex);
}
