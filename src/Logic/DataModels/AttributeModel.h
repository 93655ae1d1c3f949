// One use of the attribute macro: the attribute's class and the customizer
// expressions that set its properties, in source order. Attribute models are
// shared between the containers that hold them, so customizers merged in
// through one container show through every other.
//
// When the run is asked to locate annotations, a model also knows where each
// annotation it stands for was written (two annotations of one class in
// front of one element, or in two declarations of one class, are one model):
// so the run can tell which annotations reach generated code and name the
// ones that do not. The origins are no part of the generated text.
#pragma once

#include <cstdint>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"

// Where an annotation was written: the file by its place in the run's scan,
// the line (1-based) and the column (1 plus the UTF-16 units before its "K"
// on its line).
struct AnnotationOrigin {
    uint32_t fileIndex = 0;
    int32_t line = 0;
    int32_t column = 0;

    friend bool operator==(const AnnotationOrigin&, const AnnotationOrigin&) = default;
    friend bool operator<(const AnnotationOrigin& a, const AnnotationOrigin& b) {
        if (a.fileIndex != b.fileIndex) return a.fileIndex < b.fileIndex;
        if (a.line != b.line) return a.line < b.line;
        return a.column < b.column;
    }
};

class AttributeModel {
public:
    OptionalText classType;
    std::vector<Text> objectCustomizers;
    // Where the annotations it stands for were written; empty unless the run
    // locates annotations.
    std::vector<AnnotationOrigin> origins;
};
