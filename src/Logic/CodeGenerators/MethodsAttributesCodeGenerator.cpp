/*
 * Builds a method's element name in a single scan: elementName passes the selector to
 * appendWithoutColonTails, which copies only the kept runs into an open writer, then adds "_p" and
 * the count. The other overrides return fixed texts aliasing their literals. The class adds no
 * fields, so one shared instance serves every caller.
 */
#include "Logic/CodeGenerators/MethodsAttributesCodeGenerator.h"

#include <typeinfo>

#include "Logic/CodeGenerators/DecimalDigits.h"
#include "Logic/CodeGenerators/TextWriter.h"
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
    // Method lists hold method models only, which the type test tells at once.
    const auto* method = typeid(model) == typeid(MethodModel) ? static_cast<const MethodModel*>(&model)
                                                               : dynamic_cast<const MethodModel*>(&model);
    // A model that is not a method counts as having no parameters, so its name ends in "_p0".
    const DecimalDigits parametersCount(method ? method->parametersCount : 0);
    const std::u16string_view selector = model.name.has_value() ? textView(*model.name) : std::u16string_view(u"(null)");
    Text name;
    {
        // Cutting only shortens the selector, so this room suffices: "runWithValue:" with one
        // parameter reserves 13 + 2 + 1 units and writes 15. The writer must be destroyed before
        // the return, since its destructor sets the text's final length.
        TextWriter writer(name, selector.size() + 2 + parametersCount.view().size());
        appendWithoutColonTails(writer, selector);
        writer.append(u"_p");
        writer.append(parametersCount.view());
    }
    return name;
}

Text MethodsAttributesCodeGenerator::elementType() const { return literalText(u"method"); }

Text MethodsAttributesCodeGenerator::sectionType() const { return literalText(u"Methods"); }

Text MethodsAttributesCodeGenerator::factoryName() const { return literalText(u"FactoriesForMethods"); }

void MethodsAttributesCodeGenerator::appendWithoutColonTails(TextWriter& out, std::u16string_view units) {
    // Copied in runs: a run ends at a colon, and the next one starts at the
    // line terminator that ends the cut (which is kept).
    size_t runStart = 0;
    size_t index = 0;
    while (index < units.size()) {
        if (units[index] != u':') {
            ++index;
            continue;
        }
        // For "a:b\nc:d" this appends "a", then "\nc".
        out.append(units.substr(runStart, index - runStart));
        while (index < units.size() && !isLineTerminator(units[index])) ++index;
        runStart = index;
    }
    // After a cut that reaches the end, runStart equals the size and substr yields an empty view.
    out.append(units.substr(runStart));
}
