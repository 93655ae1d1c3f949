/*
 * Queues class and protocol models in one shared list, in the order they arrive, and later replays
 * them into the run's containers.
 */
#include "Logic/DataContainers/ParsedSourceFile.h"

#include "Logic/DataContainers/ClassModelsContainer.h"
#include "Logic/DataContainers/ProtocolModelsContainer.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/ProtocolModel.h"

void ParsedSourceFile::addClassModel(std::shared_ptr<ClassModel> model) {
    // A null model is dropped here, so each queued entry has exactly one of its two pointers set.
    if (model) _additions.push_back(Addition{std::move(model), nullptr});
}

void ParsedSourceFile::addProtocolModel(std::shared_ptr<ProtocolModel> model) {
    if (model) _additions.push_back(Addition{nullptr, std::move(model)});
}

void ParsedSourceFile::addModelsTo(ClassModelsContainer& classes, ProtocolModelsContainer& protocols) const {
    for (const Addition& addition : _additions) {
        if (addition.classModel) classes.addClassModel(addition.classModel);
        if (addition.protocolModel) protocols.addProtocolModel(addition.protocolModel);
    }
}
