#include "Logic/DataContainers/AttributeModelsContainer.h"

#include "Logic/DataModels/AttributeModel.h"

std::shared_ptr<AttributeModel> AttributeModelsContainer::attributeModelWithClassType(const OptionalText& classType) const {
    if (!classType.has_value()) return nullptr;
    if (_isIndexed) {
        const auto found = _positionsByClassType.find(*classType);
        if (found == _positionsByClassType.end()) return nullptr;
        const std::shared_ptr<AttributeModel>& model = _attributeModels[found->second];
        // A class type changed after the model was listed leaves a stale
        // entry; the walk below still gives the right answer.
        if (model->classType.has_value() && *model->classType == *classType) return model;
    }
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
        if (_isIndexed) {
            indexModelAtPosition(_attributeModels.size() - 1);
        } else if (_attributeModels.size() > k_linearLookupLimit) {
            for (size_t position = 0; position < _attributeModels.size(); ++position) indexModelAtPosition(position);
            _isIndexed = true;
        }
        return;
    }
    std::vector<Text>& customizers = found->objectCustomizers;
    if (found == model) {
        // The model handed in is the found one itself (a protocol adopted
        // twice): its list must not be read while it grows.
        const std::vector<Text> incoming = model->objectCustomizers;
        customizers.insert(customizers.end(), incoming.begin(), incoming.end());
        return;
    }
    customizers.insert(customizers.end(), model->objectCustomizers.begin(), model->objectCustomizers.end());
    // The annotations the folded model stands for are the found one's now.
    found->origins.insert(found->origins.end(), model->origins.begin(), model->origins.end());
}

void AttributeModelsContainer::addAttributeModelsFromContainer(const AttributeModelsContainer& other) {
    if (&other == this) return;
    // Copy the list first: other may share models with this container.
    const std::vector<std::shared_ptr<AttributeModel>> incoming = other._attributeModels;
    for (const std::shared_ptr<AttributeModel>& model : incoming) addAttributeModel(model);
}

void AttributeModelsContainer::indexModelAtPosition(size_t position) {
    const std::shared_ptr<AttributeModel>& model = _attributeModels[position];
    // emplace keeps the earlier position of a class type met again.
    if (model->classType.has_value()) _positionsByClassType.emplace(*model->classType, position);
}
