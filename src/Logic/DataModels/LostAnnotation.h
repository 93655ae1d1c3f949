// An annotation that reaches no generated code, with why: what a run that
// locates annotations tells the user about, one line each.
#pragma once

#include <cstdint>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataModels/AttributeModel.h"

enum class AnnotationLoss : uint8_t {
    // Still pending when the text ends.
    nothingFollows,
    // Taken by a definition (or anything else) inside "@implementation".
    insideImplementation,
    // Taken by a property or method with no class or protocol open.
    outsideAnyHolder,
    // Taken by "@protocol Name;", or by a head never closed by "@end".
    forwardOrUnclosed,
    // On a protocol, or a member of one, that no class lists as adopted.
    noAdoptingClass,
    // Taken by a declaration whose name is not an identifier.
    nameNotIdentifier,
    // The attribute's class is not an identifier.
    classNameNotIdentifier,
    // No parenthesised list follows the keyword.
    noArgumentList,
};

struct LostAnnotation {
    AnnotationOrigin origin;
    // The attribute's class as written; empty without an argument list.
    Text className;
    AnnotationLoss reason = AnnotationLoss::nothingFollows;
    // The protocol no class adopts, for that reason.
    Text protocolName;
};
