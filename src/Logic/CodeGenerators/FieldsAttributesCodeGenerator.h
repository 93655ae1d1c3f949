// The section generator for the instance variables of a class: the shared section
// machinery with this kind's element type, section title and factory name.
#pragma once

#include "Logic/CodeGenerators/AttributesCodeGeneratorBase.h"

class FieldsAttributesCodeGenerator final : public AttributesCodeGeneratorBase {
public:
    static const FieldsAttributesCodeGenerator& shared();

    Text elementType() const override;
    Text sectionType() const override;
    Text factoryName() const override;
};
