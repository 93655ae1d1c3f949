// The section generator for a class's own attributes, and the writer of a
// class's whole generated file text.
//
// The class section holds one list creator method, always named
// "KL_attributesForClass" (the framework asks every class for its attributes
// under that one name), and no factory method. The file text puts the member
// sections and the class section, in the order ivars, properties, methods,
// class, into a category "KLAttribute" of the class, headed by the class's
// own imports so that the category compiles where the class does.
#pragma once

#include "Logic/CodeGenerators/AttributesCodeGeneratorBase.h"

class ClassModel;

class ClassAttributesCodeGenerator final : public AttributesCodeGeneratorBase {
public:
    static const ClassAttributesCodeGenerator& shared();

    using AttributesCodeGeneratorBase::listCreatorName;
    Text listCreatorName(const AnnotatedElementModel& model, const Text& elementName) const override;
    Text elementType() const override;
    Text sectionType() const override;

    // The complete text of the class's generated file; "" when neither the
    // class nor any of its members has an attribute. The class is read as it
    // stands: the members and attributes its adopted protocols bring must be
    // in its lists already.
    Text generateCodeForClassModel(const ClassModel& model) const;

    // True when the class's generated file has text: the class or one of its
    // members has an attribute. Told without writing the text.
    static bool yieldsCode(const ClassModel& model);

    // Puts the file head (imports, empty category interface, category
    // implementation head) in front of the sections and the closing "@end"
    // after them, in place.
    void decorateCategoryDefinitionFor(const ClassModel& model, Text& text) const;

private:
    // The units of the file head.
    static size_t headLength(const ClassModel& model);
};
