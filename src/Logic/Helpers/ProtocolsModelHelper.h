// Keeps one protocol model per protocol name: a protocol met again is folded
// into the model listed first for its name, which keeps its own head (adopted
// protocols, parser scratch text) and gains the other's attributes, imports,
// properties and methods.
//
// Class models are protocol models with fields and a category, so the steps
// shared by both kinds (attributes and imports, member lists) live here and the
// class merge builds on them. Every merge looks models and members up through
// a ModelMergeIndex, so that a lookup does not walk a list from the front each
// time (which makes a run with tens of thousands of declarations quadratic):
// the run's containers keep one beside their lists and pass it; a merge given
// none makes one for the call. The find operations below give the same first
// match by walking the list.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataContainers/AttributeModelsContainer.h"
#include "Logic/DataContainers/ModelListIndex.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PropertyModel.h"
#include "Logic/DataModels/ProtocolModel.h"

class ProtocolsModelHelper final {
public:
    ProtocolsModelHelper() = delete;

    using ProtocolModelList = std::vector<std::shared_ptr<ProtocolModel>>;

    // Appends `protocolModel` to `protocolModels`, or folds it into the first
    // listed model of the same name: attributes, imports plus
    // "<KELP/KELPCore.h>", then properties, then methods. A null model
    // changes nothing; neither does a model folded into itself.
    static void mergeProtocolsModel(ProtocolModelList& protocolModels, const std::shared_ptr<ProtocolModel>& protocolModel,
                                    ModelMergeIndex* index = nullptr);

    // Every model of `otherProtocolModels`, in order, merged as above.
    static void mergeProtocolsModel(ProtocolModelList& protocolModels, const ProtocolModelList& otherProtocolModels);

    // The first listed model named `name` exactly; null when there is none or
    // `name` is absent.
    static std::shared_ptr<ProtocolModel> findProtocolByName(const OptionalText& name, const ProtocolModelList& protocolModels);

    static void mergePropertiesToProtocolModel(const std::shared_ptr<ProtocolModel>& keptModel,
                                               const std::shared_ptr<ProtocolModel>& foldedModel,
                                               ModelMergeIndex* index = nullptr);
    static std::shared_ptr<PropertyModel> findPropertyByName(const OptionalText& name, const std::vector<std::shared_ptr<PropertyModel>>& properties);

    static void mergeMethodsToProtocolModel(const std::shared_ptr<ProtocolModel>& keptModel,
                                            const std::shared_ptr<ProtocolModel>& foldedModel,
                                            ModelMergeIndex* index = nullptr);
    // The first method named `name` exactly with `parametersCount` parameters.
    static std::shared_ptr<MethodModel> findMethodByName(const OptionalText& name, uint64_t parametersCount,
                                                         const std::vector<std::shared_ptr<MethodModel>>& methods);

private:
    // The building blocks below are shared with the class merge.
    friend class ClassesModelHelper;

    // The first fold steps: `foldedModel`'s attributes into `keptModel`'s, its
    // imports appended, then "<KELP/KELPCore.h>".
    static void mergeAttributesAndImports(ProtocolModel& keptModel, const ProtocolModel& foldedModel);

    // Merges the members of a folded model into the kept model's list of the
    // same kind: a member whose match (first by name, and by parameter count
    // for methods) is already listed gives that match its attributes and is
    // dropped; any other is re-pointed to `keptHolder` and appended. Matches
    // are looked up through `keptIndex`, the index of `keptMembers`.
    template <typename Member>
    static void mergeMembers(std::vector<std::shared_ptr<Member>>& keptMembers, ModelListIndex& keptIndex,
                             const std::vector<std::shared_ptr<Member>>& foldedMembers, ProtocolModel* keptHolder) {
        // By position up to the size met on entry: the two lists may be one
        // list, and appending must not disturb the walk.
        const size_t foldedCount = foldedMembers.size();
        for (size_t position = 0; position < foldedCount; ++position) {
            const std::shared_ptr<Member> member = foldedMembers[position];
            if (!member) continue;
            const uint64_t count = ModelListIndex::parametersCountOf(*member);
            const std::shared_ptr<Member> match = keptIndex.firstMatch(keptMembers, member->name, count);
            if (match) {
                if (match->attributeModels && member->attributeModels) {
                    match->attributeModels->addAttributeModelsFromContainer(*member->attributeModels);
                }
                continue;
            }
            member->holder = keptHolder;
            keptMembers.push_back(member);
        }
    }

    // The first model of `models` named `name` exactly (and with
    // `parametersCount` parameters where the model has a count), walking from
    // the front; null when there is none or `name` is absent.
    template <typename Model>
    static std::shared_ptr<Model> findFirstByName(const OptionalText& name, uint64_t parametersCount,
                                                  const std::vector<std::shared_ptr<Model>>& models) {
        if (!name.has_value()) return nullptr;
        for (const std::shared_ptr<Model>& model : models) {
            if (model && model->name.has_value() && *model->name == *name &&
                ModelListIndex::parametersCountOf(*model) == parametersCount) {
                return model;
            }
        }
        return nullptr;
    }

    // The listed model that a model of this name folds into, or null.
    template <typename Model>
    static std::shared_ptr<Model> keptModelFor(const std::vector<std::shared_ptr<Model>>& models, const OptionalText& name,
                                               ModelMergeIndex& index) {
        return index.names().firstMatch(models, name);
    }
};
