#include "Logic/CodeGenerators/FieldsAttributesCodeGenerator.h"

const FieldsAttributesCodeGenerator& FieldsAttributesCodeGenerator::shared() {
    static const FieldsAttributesCodeGenerator instance;
    return instance;
}

Text FieldsAttributesCodeGenerator::elementType() const { return Text(u"ivar"); }

Text FieldsAttributesCodeGenerator::sectionType() const { return Text(u"Ivars"); }

Text FieldsAttributesCodeGenerator::factoryName() const { return Text(u"FactoriesForIvars"); }
