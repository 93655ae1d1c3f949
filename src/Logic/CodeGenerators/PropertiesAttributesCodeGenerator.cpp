#include "Logic/CodeGenerators/PropertiesAttributesCodeGenerator.h"

const PropertiesAttributesCodeGenerator& PropertiesAttributesCodeGenerator::shared() {
    static const PropertiesAttributesCodeGenerator instance;
    return instance;
}

Text PropertiesAttributesCodeGenerator::elementType() const { return Text(u"property"); }

Text PropertiesAttributesCodeGenerator::sectionType() const { return Text(u"Properties"); }

Text PropertiesAttributesCodeGenerator::factoryName() const { return Text(u"FactoriesForProperties"); }
