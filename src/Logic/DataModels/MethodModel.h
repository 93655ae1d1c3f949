// A method declaration. Two methods are the same method only when both their
// name and their parameter count agree.
#pragma once

#include <cstdint>

#include "Logic/DataModels/AnnotatedElementModel.h"

class MethodModel : public AnnotatedElementModel {
public:
    uint64_t parametersCount = 0;
};
