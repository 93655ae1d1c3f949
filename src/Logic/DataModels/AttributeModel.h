// One use of the attribute macro: the attribute's class and the customizer
// expressions that set its properties, in source order. Attribute models are
// shared between the containers that hold them, so customizers merged in
// through one container show through every other.
#pragma once

#include <vector>

#include "APIExtensions/ExtendedAPI.h"

class AttributeModel {
public:
    OptionalText classType;
    std::vector<Text> objectCustomizers;
};
