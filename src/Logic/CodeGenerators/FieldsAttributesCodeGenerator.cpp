/*
 * Supplies the three names with which the shared machinery writes the instance variable section;
 * list creator names and method bodies come from the base class unchanged.
 */
#include "Logic/CodeGenerators/FieldsAttributesCodeGenerator.h"

#include "Logic/CodeGenerators/TextWriter.h"

const FieldsAttributesCodeGenerator& FieldsAttributesCodeGenerator::shared() {
    static const FieldsAttributesCodeGenerator instance;
    return instance;
}

Text FieldsAttributesCodeGenerator::elementType() const { return literalText(u"ivar"); }

Text FieldsAttributesCodeGenerator::sectionType() const { return literalText(u"Ivars"); }

Text FieldsAttributesCodeGenerator::factoryName() const { return literalText(u"FactoriesForIvars"); }
