/*
 * Supplies the fixed texts that set properties apart from other kinds, through one stateless
 * shared instance; elementName is not overridden here, so properties keep the base class's naming.
 */
#include "Logic/CodeGenerators/PropertiesAttributesCodeGenerator.h"

#include "Logic/CodeGenerators/TextWriter.h"

const PropertiesAttributesCodeGenerator& PropertiesAttributesCodeGenerator::shared() {
    static const PropertiesAttributesCodeGenerator instance;
    return instance;
}

Text PropertiesAttributesCodeGenerator::elementType() const { return literalText(u"property"); }

Text PropertiesAttributesCodeGenerator::sectionType() const { return literalText(u"Properties"); }

Text PropertiesAttributesCodeGenerator::factoryName() const { return literalText(u"FactoriesForProperties"); }
