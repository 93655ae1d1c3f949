// The section generator for the properties of a class: the shared section
// machinery with this kind's element type, section title and factory name.
#pragma once

#include "Logic/CodeGenerators/AttributesCodeGeneratorBase.h"

class PropertiesAttributesCodeGenerator final : public AttributesCodeGeneratorBase {
public:
    static const PropertiesAttributesCodeGenerator& shared();

    Text elementType() const override;
    Text sectionType() const override;
    Text factoryName() const override;
};
