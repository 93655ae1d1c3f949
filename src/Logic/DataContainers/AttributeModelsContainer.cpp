#include "Logic/DataContainers/AttributeModelsContainer.h"

#include "Logic/DataModels/AttributeModel.h"

std::shared_ptr<AttributeModel> AttributeModelsContainer::attributeModelWithClassType(const OptionalText& classType) const {
    if (!classType.has_value()) return nullptr;
    for (const std::shared_ptr<AttributeModel>& model : _attributeModels) {
        if (model->classType.has_value() && *model->classType == *classType) return model;
    }
    return nullptr;
}

void AttributeModelsContainer::addAttributeModel(const std::shared_ptr<AttributeModel>& model) {
    if (!model) return;
    std::shared_ptr<AttributeModel> found = attributeModelWithClassType(model->classType);
    if (!found) {
        _attributeModels.push_back(model);
        return;
    }
    // Copy first: the model handed in may be the found one itself (a protocol
    // adopted twice), whose list must not be read while it grows.
    const std::vector<Text> incoming = model->objectCustomizers;
    found->objectCustomizers.insert(found->objectCustomizers.end(), incoming.begin(), incoming.end());
}

void AttributeModelsContainer::addAttributeModelsFromContainer(const AttributeModelsContainer& other) {
    if (&other == this) return;
    // Copy the list first: other may share models with this container.
    const std::vector<std::shared_ptr<AttributeModel>> incoming = other._attributeModels;
    for (const std::shared_ptr<AttributeModel>& model : incoming) addAttributeModel(model);
}
