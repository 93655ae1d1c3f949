// The attributes of one element, in order of first appearance, at most one
// model per attribute class: a second annotation of a class already present
// contributes its customizers to the first one.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"

class AttributeModel;

class AttributeModelsContainer {
public:
    const std::vector<std::shared_ptr<AttributeModel>>& attributeModels() const { return _attributeModels; }

    // The first model whose classType equals `classType` exactly; null when
    // there is none or `classType` is absent (an absent class type never matches).
    std::shared_ptr<AttributeModel> attributeModelWithClassType(const OptionalText& classType) const;

    // Folds `model`'s customizers (and the origins of its annotations) into
    // the model of the same class type, or appends `model` itself (not a
    // copy). `model` must not be null.
    void addAttributeModel(const std::shared_ptr<AttributeModel>& model);

    // addAttributeModel for each model of `other`, front to back: afterwards
    // both containers may hold the very same attribute models.
    void addAttributeModelsFromContainer(const AttributeModelsContainer& other);

private:
    // Most elements carry a handful of attributes, which a walk finds fastest;
    // past this many the container keeps an index so that an element annotated
    // many thousand times is not quadratic to fill.
    static constexpr size_t k_linearLookupLimit = 8;

    void indexModelAtPosition(size_t position);

    std::vector<std::shared_ptr<AttributeModel>> _attributeModels;
    // First position of each class type; filled once the list outgrows the
    // limit above. The list only grows, through addAttributeModel.
    std::unordered_map<Text, size_t, TextHash> _positionsByClassType;
    bool _isIndexed = false;
};
