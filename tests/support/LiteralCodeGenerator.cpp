/*
 * Builds the text of an Objective-C category for a class model by filling format patterns.
 * classFile asks for a section each for instance variables, properties and methods and adds one
 * for the class itself. A section joins the list creators of its annotated elements with a factory
 * method that maps element names to those creators. Names tie the pieces together: section and
 * factoryMethod both get them from sectionElementNames with the same list, so the selectors in the
 * dictionary match the methods written.
 */
#include "support/LiteralCodeGenerator.h"

#include <string>

#include "Logic/DataContainers/AttributeModelsContainer.h"
#include "Logic/DataModels/AnnotatedElementModel.h"
#include "Logic/DataModels/AttributeModel.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/FieldModel.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PropertyModel.h"
#include "Logic/DataModels/ProtocolModel.h"

namespace literal {

namespace {

using List = std::vector<const AnnotatedElementModel*>;

Text number(uint64_t value) { return TextConversion::fromUtf8(std::to_string(value)); }

// Fills each "%@" or "%ld" of the format, in order, with the next argument.
Text format(const char16_t* pattern, const std::vector<Text>& arguments) {
    // Too few arguments make at() throw, while surplus ones are ignored. Inserted text is not
    // scanned again, so a "%@" inside a customizer stays as it is.
    Text result;
    size_t next = 0;
    const Text text(pattern);
    for (int32_t index = 0; index < text.length(); ++index) {
        // A percent sign that starts neither placeholder is copied like any other character.
        if (text.charAt(index) == u'%' && index + 1 < text.length() && text.charAt(index + 1) == u'@') {
            result.append(arguments.at(next++));
            index += 1;
        } else if (text.charAt(index) == u'%' && index + 2 < text.length() && text.charAt(index + 1) == u'l' &&
                   text.charAt(index + 2) == u'd') {
            result.append(arguments.at(next++));
            index += 2;
        } else {
            result.append(text.charAt(index));
        }
    }
    return result;
}

// An absent text prints as "(null)", as Foundation formats nil; an empty one stays empty.
Text formatted(const OptionalText& text) { return text.has_value() ? *text : Text(u"(null)"); }

// The singular form goes into generated identifiers; sectionType gives the form for headings.
Text elementType(SectionKind kind) {
    switch (kind) {
        case SectionKind::ivars: return Text(u"ivar");
        case SectionKind::properties: return Text(u"property");
        case SectionKind::methods: return Text(u"method");
        case SectionKind::classKind: return Text(u"class");
    }
    return Text();
}

Text sectionType(SectionKind kind) {
    switch (kind) {
        case SectionKind::ivars: return Text(u"Ivars");
        case SectionKind::properties: return Text(u"Properties");
        case SectionKind::methods: return Text(u"Methods");
        case SectionKind::classKind: return Text(u"Class");
    }
    return Text();
}

// The class has a single attribute list and no factory, hence the empty name.
Text factoryName(SectionKind kind) {
    switch (kind) {
        case SectionKind::ivars: return Text(u"FactoriesForIvars");
        case SectionKind::properties: return Text(u"FactoriesForProperties");
        case SectionKind::methods: return Text(u"FactoriesForMethods");
        case SectionKind::classKind: return Text();
    }
    return Text();
}

// A null element, a null container and an empty container all count as having no attributes.
bool hasAttributes(const AnnotatedElementModel* model) {
    return model && model->attributeModels && !model->attributeModels->attributeModels().empty();
}

bool contains(const std::vector<Text>& texts, const Text& text) {
    for (const Text& taken : texts) {
        if (taken == text) return true;
    }
    return false;
}

}  // namespace

// A missing holder or name gives empty text here, not the "(null)" that formatted would put into
// an identifier.
Text holderName(const AnnotatedElementModel& model) {
    if (!model.holder || ExtendedAPI::isNilOrEmpty(model.holder->name)) return Text();
    return *model.holder->name;
}

// A selector is cut at its first colon and gets the parameter count, which makes it fit for an
// identifier: "setA:b:" with 2 parameters gives "setA_p2". "setA:c:" gives the same, a clash that
// sectionElementNames resolves.
Text elementName(SectionKind kind, const AnnotatedElementModel& model) {
    if (kind != SectionKind::methods) return formatted(model.name);
    const auto* method = dynamic_cast<const MethodModel*>(&model);
    const OptionalText cut = ExtendedAPI::stringByReplacingRegex(Text(u":.*"), Text(), formatted(model.name));
    return format(u"%@_p%ld", {cut.value_or(Text(u"<pattern failed>")), number(method ? method->parametersCount : 0)});
}

// Property level of Foo gives "KL_attributes_Foo_property_level". The class kind has one fixed
// name, whatever the model or element name.
Text listCreatorName(SectionKind kind, const AnnotatedElementModel& model, const Text& elementName) {
    if (kind == SectionKind::classKind) return Text(u"KL_attributesForClass");
    return format(u"KL_attributes_%@_%@_%@", {holderName(model), elementType(kind), elementName});
}

// Names the local variable in the generated method, and cacheKey derives the key from it. Unlike
// the creator's name, it includes the element name for the class kind too.
Text listHolderName(SectionKind kind, const AnnotatedElementModel& model, const Text& elementName) {
    return format(u"KL_attributes_list_%@_%@_%@", {holderName(model), elementType(kind), elementName});
}

// "KL_attributes_list_Foo_property_level" becomes "KLAL_Foo_property_level".
Text cacheKey(const Text& listHolderName) {
    Text key(listHolderName);
    key.findAndReplace(Text(u"KL_attributes_list"), Text(u"KLAL"));
    return key;
}

// Writes one block per attribute: create the object, assign each customizer as a property, add it
// to the array. A customizer "minimum = 0" on the first attribute becomes "attr1.minimum = 0;".
Text attributesCreatingBody(const AttributeModelsContainer& attributes) {
    Text body;
    uint64_t counter = 1;
    for (const auto& attribute : attributes.attributeModels()) {
        const Text variable = format(u"attr%ld", {number(counter)});
        const Text classType = formatted(attribute ? attribute->classType : OptionalText());
        body.append(format(u"    %@ *%@ = [[%@ alloc] init];\n", {classType, variable, classType}));
        if (attribute) {
            for (const Text& customizer : attribute->objectCustomizers) {
                body.append(format(u"    %@.%@;\n", {variable, customizer}));
            }
        }
        body.append(format(u"    [attributesArray addObject:%@];\n\n", {variable}));
        // The counter rises for a null attribute as well, so the variable names within one method
        // stay distinct.
        ++counter;
    }
    return body;
}

// Gives empty text for an element without attributes. The caller passes the name already settled
// for the section, because the method name, the list variable and the cache key are all derived
// from it.
Text listCreatorMethod(SectionKind kind, const AnnotatedElementModel& model, const Text& elementName) {
    if (!hasAttributes(&model)) return Text();
    const Text creator = listCreatorName(kind, model, elementName);
    const Text list = listHolderName(kind, model, elementName);
    const Text key = cacheKey(list);
    Text text;
    text.append(format(u"+ (NSArray *)%@ {\n", {creator}));
    // The generated method asks the cache first and returns on a hit, so the attribute objects are
    // not created again while the list is cached.
    text.append(format(u"    NSMutableArray *%@ = [[KLAttributeCacheManager attributeCache] objectForKey:@\"%@\"];\n",
                       {list, key}));
    text.append(format(u"    if (%@ != nil) {\n", {list}));
    text.append(format(u"        return %@;\n", {list}));
    ExtendedAPI::appendLine(text, Text(u"    }"));
    // The separating lines hold four spaces, which are part of the generated text.
    ExtendedAPI::appendLine(text, Text(u"    "));
    text.append(format(u"    NSMutableArray *attributesArray = [NSMutableArray arrayWithCapacity:%ld];\n",
                       {number(model.attributeModels->attributeModels().size())}));
    ExtendedAPI::appendLine(text, Text(u"    "));
    text.append(attributesCreatingBody(*model.attributeModels));
    text.append(format(u"    %@ = attributesArray;\n", {list}));
    text.append(format(u"    [[KLAttributeCacheManager attributeCache] setObject:attributesArray forKey:@\"%@\"];\n", {key}));
    ExtendedAPI::appendLine(text, Text(u"    "));
    text.append(format(u"    return %@;\n", {list}));
    ExtendedAPI::appendLine(text, Text(u"}"));
    return text;
}

// Settles the names so that the annotated elements of a section get distinct creator methods. The
// result has one entry per list entry, with an empty text for null, since callers use the same
// index for both. "setA:b:" and "setA:c:" give "setA_p2" and "setA_p2_2".
std::vector<Text> sectionElementNames(SectionKind kind, const List& list) {
    std::vector<Text> names;
    std::vector<Text> taken;
    for (const AnnotatedElementModel* model : list) {
        if (!model) {
            names.emplace_back();
            continue;
        }
        Text name = elementName(kind, *model);
        // An element without attributes gets no creator method, so it neither takes up a name nor
        // needs a suffix.
        if (hasAttributes(model)) {
            const Text plain = listCreatorName(kind, *model, name);
            // The second condition asks whether a suffix changes the creator name at all. For the
            // class kind it does not, and the loop below would never find a free name.
            if (contains(taken, plain) && listCreatorName(kind, *model, Text(name).append(u"_2")) != plain) {
                // Suffixes are tried from 2 upwards until one is free: with properties a, a_2 and
                // a again, the third becomes a_3.
                for (uint64_t suffix = 2;; ++suffix) {
                    const Text candidate = format(u"%@_%ld", {name, number(suffix)});
                    if (!contains(taken, listCreatorName(kind, *model, candidate))) {
                        name = candidate;
                        break;
                    }
                }
            }
            // Creator names are recorded, not element names, because the generated methods are
            // what must not clash.
            taken.push_back(listCreatorName(kind, *model, name));
        }
        names.push_back(name);
    }
    return names;
}

// Writes a factory for any list that is not empty, even when no element has attributes; section
// rules that case out before calling. The list must be the one the creators were written from, or
// the names could differ.
Text factoryMethod(SectionKind kind, const List& list, const Text& className) {
    if (list.empty()) return Text();
    const std::vector<Text> names = sectionElementNames(kind, list);
    const Text factory = factoryName(kind);
    const Text& holder = className;
    const Text dictionary = format(u"attributes%@%@Dict", {holder, factory});
    Text text;
    text.append(format(u"+ (NSMutableDictionary *)KL_attributes%@ {\n", {factory}));
    text.append(format(u"    NSMutableDictionary *%@ = [[KLAttributeCacheManager attributeCache] objectForKey:@\"KL%@%@\"];\n",
                       {dictionary, holder, factory}));
    text.append(format(u"    if (%@ != nil) {\n", {dictionary}));
    text.append(format(u"        return %@;\n", {dictionary}));
    ExtendedAPI::appendLine(text, Text(u"    }"));
    ExtendedAPI::appendLine(text, Text(u"    "));
    // The generated code starts from a mutable copy of the superclass's dictionary. Inherited
    // entries are kept, an own entry with the same key replaces one, and the superclass's
    // dictionary stays unchanged.
    text.append(format(u"    NSMutableDictionary *dictionaryHolder = [[super KL_attributes%@] mutableCopy];\n", {factory}));
    ExtendedAPI::appendLine(text, Text(u"    "));
    ExtendedAPI::appendLine(text, Text(u"    if (!dictionaryHolder) {"));
    ExtendedAPI::appendLine(text, Text(u"        dictionaryHolder = [NSMutableDictionary dictionary];"));
    text.append(format(u"        [[KLAttributeCacheManager attributeCache] setObject:dictionaryHolder forKey:@\"KL%@%@\"];\n",
                       {holder, factory}));
    ExtendedAPI::appendLine(text, Text(u"    }"));
    ExtendedAPI::appendLine(text, Text(u"    "));
    for (size_t index = 0; index < list.size(); ++index) {
        if (!hasAttributes(list[index])) continue;
        // The selector uses the settled name, while the key is the element's own name, so
        // "setA:c:" is looked up in full although its creator is called "setA_p2_2". Where two
        // elements share a name, the later entry wins.
        text.append(format(u"    [dictionaryHolder setObject:[self KL_invocationForSelector:@selector(%@)] forKey:@\"%@\"];\n",
                           {listCreatorName(kind, *list[index], names[index]), formatted(list[index]->name)}));
    }
    text.append(format(u"    %@ = dictionaryHolder;  \n", {dictionary}));
    ExtendedAPI::appendLine(text, Text(u"    "));
    text.append(format(u"    return %@;\n", {dictionary}));
    ExtendedAPI::appendLine(text, Text(u"}"));
    return text;
}

namespace {

// Wraps finished content, so it must run after the last append to the section.
void decorateSection(SectionKind kind, Text& section) {
    section.insert(0, format(u"#pragma mark - Fill Attributes generated code (%@ section)\n\n", {sectionType(kind)}));
    section.append(u"\n#pragma mark - \n");
}

// The pointers are borrowed, so the models must outlive the list. Null entries are kept.
template <class Model>
List elements(const std::vector<std::shared_ptr<Model>>& models) {
    List list;
    for (const auto& model : models) list.push_back(model.get());
    return list;
}

}  // namespace

Text section(SectionKind kind, const List& list, const Text& className) {
    if (list.empty()) return Text();
    const std::vector<Text> names = sectionElementNames(kind, list);
    Text text;
    for (size_t index = 0; index < list.size(); ++index) {
        if (list[index]) ExtendedAPI::appendLine(text, listCreatorMethod(kind, *list[index], names[index]));
    }
    // Tested before the factory is added, because the factory alone would make the text non-empty.
    if (text.isEmpty()) return Text();
    ExtendedAPI::appendLine(text, factoryMethod(kind, list, className));
    decorateSection(kind, text);
    return text;
}

// The sections come first and the imports and category header are put in front at the end, since
// only then is it known whether there is anything to wrap.
Text classFile(const ClassModel& model) {
    Text text;
    const Text className = formatted(model.name);
    ExtendedAPI::appendLine(text, section(SectionKind::ivars, elements(model.fieldsList), className));
    ExtendedAPI::appendLine(text, section(SectionKind::properties, elements(model.propertiesList), className));
    ExtendedAPI::appendLine(text, section(SectionKind::methods, elements(model.methodsList), className));
    // The class section consists of the list creator alone, with no factory method.
    if (hasAttributes(&model)) {
        Text classSection = listCreatorMethod(SectionKind::classKind, model, elementName(SectionKind::classKind, model));
        if (!classSection.isEmpty()) {
            decorateSection(SectionKind::classKind, classSection);
            ExtendedAPI::appendLine(text, classSection);
        }
    }
    if (text.isEmpty()) return text;
    Text head;
    // Each import is written as stored, so it has to bring its own quotes or angle brackets.
    for (const Text& file : model.filesToImport) head.append(format(u"#import %@\n", {file}));
    ExtendedAPI::appendLine(head, Text(u" "));
    head.append(format(u"@interface %@(KLAttribute)\n", {formatted(model.name)}));
    ExtendedAPI::appendLine(head, Text(u" "));
    ExtendedAPI::appendLine(head, Text(u"@end"));
    ExtendedAPI::appendLine(head, Text(u" "));
    head.append(format(u"@implementation %@(KLAttribute)\n", {formatted(model.name)}));
    ExtendedAPI::appendLine(head, Text(u" "));
    text.insert(0, head);
    text.append(u"@end\n");
    return text;
}

}  // namespace literal
