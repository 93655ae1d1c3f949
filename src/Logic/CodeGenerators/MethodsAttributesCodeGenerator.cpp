#include "Logic/CodeGenerators/MethodsAttributesCodeGenerator.h"

#include "Logic/DataModels/MethodModel.h"

namespace {

bool isLineTerminator(char16_t unit) {
    switch (unit) {
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
        case u'\u0085':
        case u'\u2028':
        case u'\u2029':
            return true;
        default:
            return false;
    }
}

}  // namespace

const MethodsAttributesCodeGenerator& MethodsAttributesCodeGenerator::shared() {
    static const MethodsAttributesCodeGenerator instance;
    return instance;
}

Text MethodsAttributesCodeGenerator::elementName(const AnnotatedElementModel& model) const {
    const auto* method = dynamic_cast<const MethodModel*>(&model);
    const uint64_t parametersCount = method ? method->parametersCount : 0;
    Text name = model.name.has_value() ? withoutColonTails(*model.name) : Text(u"(null)");
    name.append(u"_p").append(number(parametersCount));
    return name;
}

Text MethodsAttributesCodeGenerator::elementType() const { return Text(u"method"); }

Text MethodsAttributesCodeGenerator::sectionType() const { return Text(u"Methods"); }

Text MethodsAttributesCodeGenerator::factoryName() const { return Text(u"FactoriesForMethods"); }

Text MethodsAttributesCodeGenerator::withoutColonTails(const Text& text) {
    if (text.indexOf(char16_t(u':')) < 0) return text;
    Text result;
    bool cutting = false;
    const int32_t length = text.length();
    for (int32_t index = 0; index < length; ++index) {
        const char16_t unit = text.charAt(index);
        if (isLineTerminator(unit)) {
            cutting = false;
        } else if (unit == u':') {
            cutting = true;
        }
        if (!cutting) result.append(unit);
    }
    return result;
}
