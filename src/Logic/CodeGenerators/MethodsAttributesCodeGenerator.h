// The section generator for the methods of a class. A method's element name is
// its selector up to the first colon with "_p" and its parameter count after
// it ("runWithValue:" with one parameter gives "runWithValue_p1"), so that the
// generated method names stay valid identifiers; the factory entries keep the
// full selector as their key.
#pragma once

#include "Logic/CodeGenerators/AttributesCodeGeneratorBase.h"

class MethodsAttributesCodeGenerator final : public AttributesCodeGeneratorBase {
public:
    static const MethodsAttributesCodeGenerator& shared();

    Text elementName(const AnnotatedElementModel& model) const override;
    Text elementType() const override;
    Text sectionType() const override;
    Text factoryName() const override;

    // Appends the units with every ":" removed together with the rest of its
    // line, as replacing the pattern ":.*" by nothing does: the cut stops
    // before each line terminator (\n, \v, \f, \r, U+0085, U+2028, U+2029),
    // and a colon on a later line starts a cut of its own. A linear scan
    // instead of a pattern compiled for every method.
    static void appendWithoutColonTails(TextWriter& out, std::u16string_view units);
};
