// Common base of every element that can carry attributes: classes, protocols,
// methods, properties and instance variables.
//
// Models are plain records shared through std::shared_ptr: a container owns
// the class and protocol models, a class or protocol owns its member lists, and
// members moved by a merge or copied in from an adopted protocol are shared,
// never duplicated. `holder` is the one back reference; it is a plain pointer
// that owns nothing, so no ownership cycle can form. It is only read through
// members that are still listed, and a listed member's holder is alive: a
// member stands in its holder's lists or (after a merge) in the model it was
// re-pointed to, and adopted protocol members point at protocol models that the
// run's container keeps. A member a merge drops may point at a model that is
// gone, but nothing holds or reads such a member.
#pragma once

#include <memory>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataContainers/AttributeModelsContainer.h"

class ProtocolModel;

class AnnotatedElementModel {
public:
    virtual ~AnnotatedElementModel() = default;

    // The element's name as its parser reads it; absent until a parser sets it.
    OptionalText name;
    // The element's attributes; never null. The header parser replaces it with
    // the container of the annotations collected in front of the element.
    std::shared_ptr<AttributeModelsContainer> attributeModels = std::make_shared<AttributeModelsContainer>();
    // The protocol or class in whose member list this element stands; non-owning.
    ProtocolModel* holder = nullptr;
};
