// The keyword walk: the worked example of a header, its implementation file
// and a protocol, model by model and field by field; the states and where
// pending attributes and imports go; imports, visibility keywords, blanks and
// macros in method heads; hostile input; the per-file form against the direct
// one; and the whole walk against its literal form.
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "APIExtensions/TextFile.h"
#include "Logic/CodeParsers/HeaderSectionParser.h"
#include "Logic/DataContainers/ClassModelsContainer.h"
#include "Logic/DataModels/ParsedSourceFile.h"
#include "Logic/DataContainers/ProtocolModelsContainer.h"
#include "Logic/CodeTransformators/SourceCodePreprocessor.h"
#include "support/LiteralHeaderParser.h"
#include "support/ModelDump.h"
#include "support/RandomText.h"
#include "support/TemporaryFolder.h"
#include "support/TextPrinter.h"

namespace {

using testsupport::dumpModel;

// Renders the additions of one file in the order they were recorded, as "C:" for a class or "P:"
// for a protocol, joined by " | ". A model reads as name, ":category", "<protocols>", "[imports]",
// "{attributes}" and then the groups fields(), props() and methods(). Empty groups are left out,
// and an absent name shows as "~". A method is written as its selector, a slash and its parameter
// count, as in "foo:bar:/2{}". A file that records nothing gives the empty string.
std::string dumpAdditions(const ParsedSourceFile& parsed) {
    std::string out;
    for (const ParsedSourceFile::Addition& addition : parsed.additions) {
        if (!out.empty()) out += " | ";
        // A set classModel decides the kind. Without one, protocolModel is dereferenced unchecked,
        // so an addition has to hold one of the two.
        out += addition.classModel ? "C:" + dumpModel(*addition.classModel) : "P:" + dumpModel(*addition.protocolModel);
    }
    return out;
}

// Parses into a fresh record, so nothing pending from one case can reach the next. The record does
// not merge: two heads of the same class stay two entries, as in "C:A:Cat<P>[]{} | C:A[]{}", which
// lets the tables below check each head by itself.
std::string parsed(const Text& source, bool skipImports = false) {
    ParsedSourceFile file;
    HeaderSectionParser::parseSourceCode(source, file, skipImports);
    return dumpAdditions(file);
}

// Every member of the model names the model as its holder.
void expectHolders(const ProtocolModel& model) {
    // Holders are compared by address, so the model has to be passed as the very object that was
    // recorded or stored. A copy would fail here although its contents are equal.
    for (const auto& property : model.propertiesList) EXPECT_EQ(&model, property->holder);
    for (const auto& method : model.methodsList) EXPECT_EQ(&model, method->holder);
    // Instance variables exist only on classes. The pointer form of the cast gives null for a
    // plain protocol, which then skips the field check instead of throwing.
    if (const auto* classModel = dynamic_cast<const ClassModel*>(&model)) {
        for (const auto& field : classModel->fieldsList) EXPECT_EQ(&model, field->holder);
    }
}

// Places an annotation at each position that can take one: before the class head, inside the
// instance-variable block, before a property and before a method. The members _age and age follow
// annotated ones without an annotation of their own, so they show that an attribute is used up by
// the first element after it. The merge, per-file and null-container tests read this text too, so
// a change here alters their input as well.
const char16_t* const k_personHeader =
    u"#import <Kit/Kit.h>\n"
    u"#import \"Entity.h\"\n"
    u"\n"
    u"KL_ATTRIBUTE(SerializableAttribute, version = 2)\n"
    u"@interface Person : Entity <Storable> {\n"
    u"    KL_ATTRIBUTE(IgnoreAttribute)\n"
    u"    Text *_nickname;\n"
    u"    int _age;\n"
    u"}\n"
    u"\n"
    u"KL_ATTRIBUTE(ColumnAttribute, name = @\"full_name\")\n"
    u"@property (nonatomic, copy) Text *name;\n"
    u"\n"
    u"KL_ATTRIBUTE(ActionAttribute)\n"
    u"- (void)greetPerson:(Person *)other withText:(Text *)text;\n"
    u"- (int)age;\n"
    u"@end\n";

// Holds two heads for the same class: an extension with an annotated property, and an
// implementation whose method bodies must not produce members. The single import stands before
// both, which shows which of the two takes it.
const char16_t* const k_personImplementation =
    u"#import \"Person.h\"\n"
    u"\n"
    u"@interface Person ()\n"
    u"KL_ATTRIBUTE(InternalAttribute)\n"
    u"@property (nonatomic, strong) Date *createdAt;\n"
    u"@end\n"
    u"\n"
    u"@implementation Person\n"
    u"- (void)greetPerson:(Person *)other withText:(Text *)text {\n"
    u"    return;\n"
    u"}\n"
    u"- (int)age {\n"
    u"    return _age;\n"
    u"}\n"
    u"@end\n";

// Written with its elements side by side on a line, so the walk cannot lean on line breaks to
// separate the annotations, the head and the members.
const char16_t* const k_storableProtocol =
    u"KL_ATTRIBUTE(StoreAttribute) @protocol Storable <Base> KL_ATTRIBUTE(KeyAttribute) "
    u"@property (readonly) Text *storageKey; - (BOOL)saveTo:(Text *)path; @end";

TEST(HeaderSectionParser, WorkedExampleHeader) {
    ParsedSourceFile file;
    HeaderSectionParser::parseSourceCode(Text(k_personHeader), file, /*skipImports=*/false);
    // Stops the test here when the count is wrong, because the next line indexes the first
    // addition.
    ASSERT_EQ(1u, file.additions.size());
    const ClassModel& person = *file.additions[0].classModel;
    // The name is optional. Falling back to an empty text turns a missing name into a failed
    // comparison instead of a read of an empty optional.
    EXPECT_EQ(Text(u"Person"), person.name.value_or(Text()));
    EXPECT_FALSE(person.categoryName.has_value());
    // The superclass Entity must not show up here; only the names in the angle brackets after it
    // are adopted protocols.
    EXPECT_EQ(std::vector<Text>{u"Storable"}, person.protocolList.value_or(std::vector<Text>{}));
    // Import operands keep their delimiters, so the angle-bracket and the quoted form stay
    // distinguishable, and they keep the order of the source.
    EXPECT_EQ((std::vector<Text>{u"<Kit/Kit.h>", u"\"Entity.h\""}), person.filesToImport);
    EXPECT_EQ("{SerializableAttribute(version = 2)}", testsupport::dump(*person.attributeModels));
    // The checked access throws when a field is missing, which the test framework reports as a
    // failure. That is why the counts can be compared further down, after the elements.
    EXPECT_EQ("_nickname{IgnoreAttribute()}", testsupport::dump(*person.fieldsList.at(0)));
    EXPECT_EQ("_age{}", testsupport::dump(*person.fieldsList.at(1)));
    EXPECT_EQ("name{ColumnAttribute(name = @\"full_name\")}", testsupport::dump(*person.propertiesList.at(0)));
    // "/2" is the number of parameters: one for greetPerson: and one for withText:.
    EXPECT_EQ("greetPerson:withText:/2{ActionAttribute()}", testsupport::dump(*person.methodsList.at(0)));
    EXPECT_EQ("age/0{}", testsupport::dump(*person.methodsList.at(1)));
    EXPECT_EQ(2u, person.fieldsList.size());
    EXPECT_EQ(1u, person.propertiesList.size());
    EXPECT_EQ(2u, person.methodsList.size());
    expectHolders(person);
    // Parsing alone leaves this flag unset.
    EXPECT_FALSE(person.hasGeneratedCode);
}

TEST(HeaderSectionParser, WorkedExampleImplementationFile) {
    ParsedSourceFile file;
    HeaderSectionParser::parseSourceCode(Text(k_personImplementation), file, /*skipImports=*/false);
    // One addition for the extension and one for the implementation, although both name Person;
    // they are not merged at this stage.
    ASSERT_EQ(2u, file.additions.size());
    // The class extension, added at its "@end".
    const ClassModel& extension = *file.additions[0].classModel;
    EXPECT_EQ(Text(u"Person"), extension.name.value_or(Text()));
    // Empty parentheses give no category at all, as opposed to a category with an empty name.
    EXPECT_FALSE(extension.categoryName.has_value());
    EXPECT_FALSE(extension.protocolList.has_value());
    // The first head after the import takes it. The implementation, compared below with an empty
    // "[]", gets none.
    EXPECT_EQ(std::vector<Text>{u"\"Person.h\""}, extension.filesToImport);
    // The attribute container is present even when the head had no annotation. It is empty rather
    // than null, so it can be read without a check.
    EXPECT_TRUE(extension.attributeModels->attributeModels().empty());
    ASSERT_EQ(1u, extension.propertiesList.size());
    EXPECT_EQ("createdAt{InternalAttribute()}", testsupport::dump(*extension.propertiesList[0]));
    expectHolders(extension);
    // The implementation head, added at once; its method definitions dropped.
    const ClassModel& implementation = *file.additions[1].classModel;
    // The whole dump is compared, so it also proves that the two method definitions, the import
    // and the property attribute did not end up here.
    EXPECT_EQ("Person[]{}", dumpModel(implementation));
    EXPECT_FALSE(implementation.protocolList.has_value());
}

TEST(HeaderSectionParser, WorkedExampleProtocol) {
    ParsedSourceFile file;
    HeaderSectionParser::parseSourceCode(Text(k_storableProtocol), file, /*skipImports=*/false);
    ASSERT_EQ(1u, file.additions.size());
    const ProtocolModel& storable = *file.additions[0].protocolModel;
    // The attribute before "@protocol" goes to the head, the one after "<Base>" to the property.
    // The method comes after both and therefore has none.
    EXPECT_EQ("Storable[]{StoreAttribute()} props(storageKey{KeyAttribute()}) methods(saveTo:/1{})", dumpModel(storable));
    // The head says "<Base>", yet a protocol's own list stays unset; in these tests the list is
    // filled for classes only.
    EXPECT_FALSE(storable.protocolList.has_value());
    expectHolders(storable);
}

// The same three texts as above, now parsed straight into the containers. The header, the
// extension and the implementation each give a Person model, and the container must end up with
// one class that joins them.
TEST(HeaderSectionParser, WorkedExampleMergedInTheContainers) {
    ClassModelsContainer classes;
    ProtocolModelsContainer protocols;
    HeaderSectionParser::parseSourceCode(Text(k_personHeader), &classes, &protocols, false);
    HeaderSectionParser::parseSourceCode(Text(k_personImplementation), &classes, &protocols, false);
    HeaderSectionParser::parseSourceCode(Text(k_storableProtocol), &classes, &protocols, false);
    ASSERT_EQ(1u, classes.classModels().size());
    ASSERT_EQ(1u, protocols.protocolModels().size());
    const ClassModel& person = *classes.classModels()[0];
    // Members and imports are appended in parse order: createdAt from the extension comes after
    // name from the header, and "Person.h" after the header's own imports. The KELPCore imports
    // appear in the container's result but not in the per-file records checked above. The list
    // holds that import twice, so duplicates are not removed at this point.
    EXPECT_EQ(
        "Person<Storable>[<Kit/Kit.h> \"Entity.h\" \"Person.h\" <KELP/KELPCore.h> <KELP/KELPCore.h>]"
        "{SerializableAttribute(version = 2)} fields(_nickname{IgnoreAttribute()} _age{})"
        " props(name{ColumnAttribute(name = @\"full_name\")} createdAt{InternalAttribute()})"
        " methods(greetPerson:withText:/2{ActionAttribute()} age/0{})",
        dumpModel(person));
    // Members taken over from the extension, such as createdAt, were created for another model.
    // After the merge they must name the joined class as holder, not the model they came from.
    expectHolders(person);
}

// One row of a table test. "what" is printed when the row fails, "source" is the text to parse and
// "additions" is the expected result in the format of dumpAdditions, where "" means that nothing
// was recorded. The members point at string literals, so a row owns nothing.
struct WalkCase {
    const char* what;
    const char16_t* source;
    const char* additions;
};

// An "@interface" or "@protocol" is recorded at its "@end", an "@implementation" at its head. So
// "@interface A - (void)a; @interface B - (void)b; @end" leaves only B with b, because A was still
// open when B replaced it. A protocol nested in an open class is recorded before the class, since
// its "@end" comes first, and the class then goes on collecting members.
TEST(HeaderSectionParser, StatesAndPendingElements) {
    // Annotations and imports wait until an element takes them. An X after the last instance
    // variable therefore lands on the next property. A method definition in an implementation
    // takes its attributes and is dropped with them, so the following class stays without. When
    // the same attribute type is repeated, the later one replaces the earlier but keeps its place:
    // X, Y(a), X(b) gives "X(b), Y(a)". Of "int a, b;" only the last name is recorded.
    const WalkCase cases[] = {
        {"empty text", u"", ""},
        {"the text (null)", u"(null)", ""},
        {"class without @end", u"@interface Name : Base - (void)a;", ""},
        {"protocol without @end", u"@protocol P - (void)a;", ""},
        {"second @interface loses the first", u"@interface A - (void)a; @interface B - (void)b; @end",
         "C:B[]{} methods(b/0{})"},
        {"@end with nothing open", u"@end @end", ""},
        {"definitions in an implementation are dropped with their attributes",
         u"@implementation Foo KL_ATTRIBUTE(X) - (void)a { } @end @interface Bar @property int p; @end",
         "C:Foo[]{} | C:Bar[]{} props(p{})"},
        {"attributes before @implementation go to its first method",
         u"KL_ATTRIBUTE(X) @implementation Foo - (void)a { } @end @interface Bar @property int p; @end",
         "C:Foo[]{} | C:Bar[]{} props(p{})"},
        {"an import inside @interface is not recorded", u"@interface A #import <B.h> @end @interface C @end",
         "C:A[]{} | C:C[]{}"},
        {"a forward protocol takes attributes and imports",
         u"#import <X.h>\nKL_ATTRIBUTE(X)\n@protocol Name;\n@interface A\n@end", "C:A[]{}"},
        {"a protocol definition", u"@protocol P @property int x; - (void)m; @end", "P:P[]{} props(x{}) methods(m/0{})"},
        {"a code block keeps protocol mode", u"@protocol P { int x; } - (void)m; @end", "P:P[]{} methods(m/0{})"},
        {"a code block in a protocol is not walked",
         u"@protocol P { KL_ATTRIBUTE(X) } - (void)m; @end", "P:P[]{} methods(m/0{})"},
        {"@interface leaves a protocol without @end", u"@protocol P - (void)m; @interface A @end", "C:A[]{}"},
        {"@protocol inside an open class", u"@interface A @protocol P - (void)m; @end - (void)n; @end",
         "P:P[]{} methods(m/0{}) | C:A[]{} methods(n/0{})"},
        {"an ivar block after @implementation records nothing; its attribute waits",
         u"@implementation A { KL_ATTRIBUTE(X) int _a; } @end @interface B @property int p; @end",
         "C:A[]{} | C:B[]{X()} props(p{})"},
        {"{ @private Text *_a; }", u"@interface A { @private Text *_a; } @end", "C:A[]{} fields(_a{})"},
        {"{ }", u"@interface A { } @end", "C:A[]{}"},
        {"an annotation after the last ivar goes to the next element",
         u"@interface A { int _a; KL_ATTRIBUTE(X) } @property int p; @end", "C:A[]{} fields(_a{}) props(p{X()})"},
        {"a block closed against @end", u"@interface A { int _a; }@end", ""},
        {"three annotations in a row",
         u"@interface A KL_ATTRIBUTE(X) KL_ATTRIBUTE(Y, a) KL_ATTRIBUTE(X, b) @property int p; @property int q; @end",
         "C:A[]{} props(p{X(b), Y(a)} q{})"},
        {"an array ivar is named without its marker", u"@interface A { int _values[4]; } @end",
         "C:A[]{} fields(_values{})"},
        {"int a, b;", u"@interface A { int a, b; } @end", "C:A[]{} fields(b{})"},
        {"category and class extension heads", u"@interface A(Cat) <P> @end @interface A () @end",
         "C:A:Cat<P>[]{} | C:A[]{}"},
        {"a keyword without a head", u"@interface - (void)a; @end", "C:~[]{} methods(a/0{})"},
        {"a string-marker import without stored text", u"#import %__AGSP__N7% @interface A @end", "C:A[]{}"},
    };
    // A failing row does not stop the loop, so one run shows which rows broke, each with its
    // description.
    for (const WalkCase& walkCase : cases) {
        EXPECT_EQ(walkCase.additions, parsed(Text(walkCase.source))) << walkCase.what;
    }
}

// Identifiers may hold "$": class, category, superclass and protocol names,
// keywords and selector words keep it (formerly, "TLFoo$bar" was filed
// under "TLFoo" and "$" split selector words).
TEST(HeaderSectionParser, DollarIsANameCharacter) {
    // The dump does not show a superclass, so the B$C row is checked through what follows it: the
    // protocol list must still be found and read as "<P>". In the selector row the "/2" matters as
    // much as the words, since it shows that "$" neither adds nor removes a selector part.
    const WalkCase cases[] = {
        {"a class name", u"@interface TLFoo$bar : NSObject @property int x; @end", "C:TLFoo$bar[]{} props(x{})"},
        {"a category name", u"@interface A(Cat$1) @end", "C:A:Cat$1[]{}"},
        {"a superclass name before the protocol list", u"@interface A : B$C <P> @end", "C:A<P>[]{}"},
        {"a protocol name", u"@protocol P$1 - (void)m; @end", "P:P$1[]{} methods(m/0{})"},
        {"selector words", u"@interface A - (void)set$Value:(int)v for$Key:(id)k; @end",
         "C:A[]{} methods(set$Value:for$Key:/2{})"},
        {"an attribute on a member named with \"$\"", u"@interface A KL_ATTRIBUTE(X) @property int $value; @end",
         "C:A[]{} props($value{X()})"},
    };
    for (const WalkCase& walkCase : cases) {
        EXPECT_EQ(walkCase.additions, parsed(Text(walkCase.source))) << walkCase.what;
    }
}

// Property and instance-variable names are the declarator's name, and the
// blocks inside an instance-variable block are masked before it is walked (formerly,
// the word before the ";" was taken, "(^handler)(int)",
// "DEPRECATED", "flags:1", and a struct's body split its declaration).
TEST(HeaderSectionParser, DeclaratorNames) {
    // Two rows differ in what happens to a waiting attribute. In "@property int a @property int
    // b;" the first declaration has no ";" of its own, is not recorded, and X moves on to b. In
    // "@property Text *; @property int b;" the first declaration is complete but nameless, so it
    // takes X with it and b has none. In the struct row, the ";" signs inside the body must not
    // end the declaration; otherwise a and b would become fields instead of the one field _flags.
    const WalkCase cases[] = {
        {"block and availability properties",
         u"@interface A KL_ATTRIBUTE(X) @property (copy) void (^handler)(int); "
         u"KL_ATTRIBUTE(Y) @property (nonatomic) NSInteger count API_AVAILABLE(ios(13.0)); "
         u"@property (nonatomic, strong) Text *title DEPRECATED; @end",
         "C:A[]{} props(handler{X()} count{Y()} title{})"},
        {"bit-field, array, block and pointer ivars",
         u"@interface A {\n  KL_ATTRIBUTE(X)\n  unsigned _dirty : 1;\n  int _values[4];\n"
         u"  void (^_completion)(BOOL);\n  __weak id<Delegate> _delegate;\n}\n@end",
         "C:A[]{} fields(_dirty{X()} _values{} _completion{} _delegate{})"},
        {"a struct of bit-fields as one instance variable",
         u"@interface A {\n  struct {\n    unsigned a:1;\n    unsigned b:1;\n  } _flags;\n  KL_ATTRIBUTE(X)\n  int _count;\n}\n@end",
         "C:A[]{} fields(_flags{} _count{X()})"},
        {"an annotation in a masked block still expands its customizers",
         u"@interface A { KL_ATTRIBUTE(X, b = ^{ return @\"z\"; }) int _a; union { int i; float f; } _u; } @end",
         "C:A[]{} fields(_a{X(b = ^{ return @\"z\"; })} _u{})"},
        {"a declaration without its ;", u"@interface A KL_ATTRIBUTE(X) @property int a @property int b; @end",
         "C:A[]{} props(b{X()})"},
        {"an unnamed declaration ends at its own ;",
         u"@interface A KL_ATTRIBUTE(X) @property Text *; @property int b; @end", "C:A[]{} props(b{})"},
    };
    // The customizer row also checks the way back: a block that was masked for the walk must
    // appear in the attribute with its original text, "^{ return @"z"; }".
    for (const WalkCase& walkCase : cases) {
        EXPECT_EQ(walkCase.additions, parsed(Text(walkCase.source))) << walkCase.what;
    }
}

// Class heads of modern code: protocols adopted in class extensions and
// categories, generic classes and superclasses with type arguments.
TEST(HeaderSectionParser, ClassHeadsRecordTheirProtocols) {
    // Angle brackets mean different things by position. Directly after the class name, as in
    // "Box<ObjectType>", they hold type parameters, and directly after a superclass, as in
    // "Array<Text *>", type arguments. The list to record is the one after those, so Names adopts
    // Storable and not "Text *". An extension's list follows its empty parentheses, and its dump
    // shows no category.
    const WalkCase cases[] = {
        {"a class extension adopting a protocol",
         u"@interface Person () <Storable>\nKL_ATTRIBUTE(X)\n@property (nonatomic) int age;\n@end",
         "C:Person<Storable>[]{} props(age{X()})"},
        {"a generic class with an instance-variable block",
         u"KL_ATTRIBUTE(X) @interface Box<ObjectType> : NSObject <NSCopying> { ObjectType _value; } @end",
         "C:Box<NSCopying>[]{X()} fields(_value{})"},
        {"a superclass with type arguments",
         u"@interface Names : Array<Text *> <Storable> KL_ATTRIBUTE(X) - (void)sort; @end",
         "C:Names<Storable>[]{} methods(sort/0{X()})"},
    };
    for (const WalkCase& walkCase : cases) {
        EXPECT_EQ(walkCase.additions, parsed(Text(walkCase.source))) << walkCase.what;
    }
}

// Only identifiers become generated names: a member whose name is absent or
// no identifier is dropped with the attributes it took, and an attribute whose
// class type is no identifier, or a customizer of nothing, is left out (formerly,
// they were kept and generated "(null)", an empty or marker class
// name, or "attr1.;").
TEST(HeaderSectionParser, OnlyIdentifiersBecomeNames) {
    // The rows with a second member check that the attributes go away together with the dropped
    // one: "2x" takes X along, so b has none. Contrast this with an annotation that is followed
    // directly by the closing brace, which waits for the next element. A bad class type removes
    // just that one annotation, so in "KL_ATTRIBUTE(, a = 1) KL_ATTRIBUTE(Foo, )" Foo survives,
    // with empty customizers.
    const WalkCase cases[] = {
        {"an annotation in front of an enum constant inside @interface",
         u"@interface A enum { KL_ATTRIBUTE(X) One, Two }; @property int p; @end", "C:A[]{} props(p{})"},
        {"an instance variable without a name", u"@interface A { KL_ATTRIBUTE(X) int } @end", "C:A[]{}"},
        {"a property whose name begins with a digit, with its attributes",
         u"@interface A KL_ATTRIBUTE(X) @property int 2x; @property int b; @end", "C:A[]{} props(b{})"},
        {"a method whose first selector word begins with a digit",
         u"@interface A KL_ATTRIBUTE(X) - (void)2go:(int)a; - (void)go:(int)a; @end", "C:A[]{} methods(go:/1{})"},
        {"a class whose only attributes were on such members", u"@interface A KL_ATTRIBUTE(X) @property int 1a; @end",
         "C:A[]{}"},
        {"KL_ATTRIBUTE()", u"@interface A KL_ATTRIBUTE() @property int a; @end", "C:A[]{} props(a{})"},
        {"KL_ATTRIBUTE(@\"x\")", u"@interface A KL_ATTRIBUTE(@\"x\") @property int a; @end", "C:A[]{} props(a{})"},
        {"a class type with a dot", u"@interface A KL_ATTRIBUTE( Foo.Bar , a = 1) @property int a; @end",
         "C:A[]{} props(a{})"},
        {"a class type left out, the next one kept",
         u"@interface A KL_ATTRIBUTE(, a = 1) KL_ATTRIBUTE(Foo, ) @property int a; @end", "C:A[]{} props(a{Foo()})"},
        {"a class head with a left-out attribute", u"KL_ATTRIBUTE(1X) @interface A @end", "C:A[]{}"},
    };
    // An expected "{}" after a member proves that nothing was attached to it, so these rows check
    // the missing attributes as strictly as the names.
    for (const WalkCase& walkCase : cases) {
        EXPECT_EQ(walkCase.additions, parsed(Text(walkCase.source))) << walkCase.what;
    }
}

// An annotation's parameter list must follow its keyword (formerly, the
// next parentheses anywhere later were taken: "KL_ATTRIBUTE @property
// (nonatomic) int x;" gave the property an attribute of class "nonatomic").
TEST(HeaderSectionParser, AttributeListMustFollowTheKeyWord) {
    // Blanks may stand between the keyword and its list, but no other word may. The second row
    // adds the class Bar to show that a keyword without a list leaves nothing waiting for a later
    // head either.
    const WalkCase cases[] = {
        {"a keyword without its list", u"@interface A KL_ATTRIBUTE @property (nonatomic) int x; @end",
         "C:A[]{} props(x{})"},
        {"a keyword without its list before a category head",
         u"KL_ATTRIBUTE @interface Foo (Cat) @end @interface Bar @end", "C:Foo[]{} | C:Bar[]{}"},
        {"blanks before the list", u"@interface A KL_ATTRIBUTE (X) @property int x; @end", "C:A[]{} props(x{X()})"},
    };
    for (const WalkCase& walkCase : cases) {
        EXPECT_EQ(walkCase.additions, parsed(Text(walkCase.source))) << walkCase.what;
    }
}

// Method heads as they are written (formerly, a return type with
// parentheses and a method without return type formed no method keyword:
// the method was lost and its attributes went to the next element; a
// square-bracket marker in the parameters ended them and joined the name).
TEST(HeaderSectionParser, MethodHeadsAsWritten) {
    // A "-" or "+" can also be an operator. In "f(-x)" and "1 -y" it must not begin a method,
    // because a method formed there would take X away from the property p. The array parameter row
    // must give two selector words and "/2", so the brackets inside the parameter type may neither
    // end the parameters nor enter the name. In the last row the definition has no return type and
    // still has to be recognised, so that it is dropped along with X and B stays without
    // attributes.
    const WalkCase cases[] = {
        {"a block return type",
         u"@interface A KL_ATTRIBUTE(X) + (void (^)(int))handlerFor:(id)x; - (void)b; @end",
         "C:A[]{} methods(handlerFor:/1{X()} b/0{})"},
        {"a block returning a generic set",
         u"@interface A KL_ATTRIBUTE(X) - (NSSet<NSString *> *(^)(NSString *))source; @end",
         "C:A[]{} methods(source/0{X()})"},
        {"no return type", u"@interface A KL_ATTRIBUTE(X) - initWithFile:(NSString *)path; -init; @end",
         "C:A[]{} methods(initWithFile:/1{X()} init/0{})"},
        {"signs that begin no method",
         u"static int z = f(-x); int w = 1 -y; @interface A KL_ATTRIBUTE(X) @property int p; @end",
         "C:A[]{} props(p{X()})"},
        {"an array parameter", u"@interface A - (void)addValues:(const int32_t [__nullable])values count:(NSUInteger)count; @end",
         "C:A[]{} methods(addValues:count:/2{})"},
        {"definitions still end at their bodies",
         u"@implementation A KL_ATTRIBUTE(X) - initWith:(id)x { [x go]; } @end @interface B @property int p; @end",
         "C:A[]{} | C:B[]{} props(p{})"},
    };
    for (const WalkCase& walkCase : cases) {
        EXPECT_EQ(walkCase.additions, parsed(Text(walkCase.source))) << walkCase.what;
    }
}

// A protocol has no instance variables: its brace blocks (typedef and enum
// bodies) are skipped and the protocol goes on (formerly, such a block
// was walked as an instance-variable block and the whole protocol was lost).
TEST(HeaderSectionParser, BraceBlocksInAProtocolAreSkipped) {
    // The last two rows check where the skipping ends. Once the inner protocol reaches its "@end",
    // the open class A is current again and "{ int _y; }" gives a field. A class that starts after
    // a finished protocol likewise has its block walked. If the protocol's state outlived its
    // "@end", _y would be missing in both.
    const WalkCase cases[] = {
        {"typedef NS_OPTIONS inside @protocol",
         u"@protocol Drawable\ntypedef NS_OPTIONS(NSUInteger, DrawOptions) {\n    DrawFast = 1 << 0,\n};\n"
         u"KL_ATTRIBUTE(ActionAttribute)\n- (void)drawWith:(DrawOptions)options;\n@end",
         "P:Drawable[]{} methods(drawWith:/1{ActionAttribute()})"},
        {"an enum body between properties",
         u"@protocol P @property int a; enum { One, Two }; KL_ATTRIBUTE(X) @property int b; @end",
         "P:P[]{} props(a{} b{X()})"},
        {"a protocol inside an open class keeps the class's block rule",
         u"@interface A @protocol P { int x; } - (void)m; @end { int _y; } @end",
         "P:P[]{} methods(m/0{}) | C:A[]{} fields(_y{})"},
        {"the class's own block after the protocol is walked",
         u"@protocol P { int x; } @end @interface A { int _y; } @end", "P:P[]{} | C:A[]{} fields(_y{})"},
    };
    for (const WalkCase& walkCase : cases) {
        EXPECT_EQ(walkCase.additions, parsed(Text(walkCase.source))) << walkCase.what;
    }
}

// The same text is parsed both ways. Skipping the imports changes the import list alone; the class
// itself is still recorded.
TEST(HeaderSectionParser, SkippingImports) {
    EXPECT_EQ("C:A[]{}", parsed(Text(u"#import <A.h>\n#import \"B.h\"\n@interface A @end"), /*skipImports=*/true));
    EXPECT_EQ("C:A[<A.h> \"B.h\"]{}", parsed(Text(u"#import <A.h>\n#import \"B.h\"\n@interface A @end")));
}

// An import operand must follow its keyword; visibility keywords start no
// instance variable; blanks may follow a method's return type; macros after a
// selector are not part of the method's name.
TEST(HeaderSectionParser, ImportsVisibilityBlanksAndMacros) {
    // In the macro row, "NS_SWIFT_NAME(foo(a:b:))" contains colons of its own. They must not count
    // as selector parts, so the method stays "foo:bar:" with two parameters. The same row writes
    // parameters with blanks on both sides of the type, which must not change the selector. In the
    // visibility row, X stands between "@private" and the variable and still reaches _a.
    const WalkCase cases[] = {
        {"an import operand must follow the keyword",
         u"void import(int x);\n@interface A : B {\n int _a;\n}\n@end", "C:A[]{} fields(_a{})"},
        {"#import MACRO", u"#import MACRO\n@interface A {\n int _a;\n}\n@end", "C:A[]{} fields(_a{})"},
        {"import operand after spaces", u"#import   <Kit/Kit.h>\n@interface A @end", "C:A[<Kit/Kit.h>]{}"},
        {"visibility keywords start no ivar",
         u"@interface A {\n@private\n KL_ATTRIBUTE(X)\n Text *_a;\n@protected int _b;\n@public int _c;\n@package int _d;\n}\n@end",
         "C:A[]{} fields(_a{X()} _b{} _c{} _d{})"},
        {"visibility keywords keep protocol mode",
         u"@protocol P { @private } - (void)m; @end", "P:P[]{} methods(m/0{})"},
        {"a blank after the return type", u"@interface A\nKL_ATTRIBUTE(X)\n- (void) greet;\n+ (id)\tshared;\n@end",
         "C:A[]{} methods(greet/0{X()} shared/0{})"},
        {"macros after the selector",
         u"@interface A\n- (void)stop DEPRECATED;\n- (id)initWithFrame:(CGRect)f NS_DESIGNATED_INITIALIZER;\n"
         u"- (void)foo:(int)a bar:(int)b NS_SWIFT_NAME(foo(a:b:));\n- (void)foo: (int) a;\n+ (id)r: (id)a withB: (id)b;\n@end",
         "C:A[]{} methods(stop/0{} initWithFrame:/1{} foo:bar:/2{} foo:/1{} r:withB:/2{})"},
    };
    for (const WalkCase& walkCase : cases) {
        EXPECT_EQ(walkCase.additions, parsed(Text(walkCase.source))) << walkCase.what;
    }
}

// Builds long inputs by appending the piece count times; a count of zero gives an empty text. The
// result is returned by value, so the calls below can append a tail to it directly.
Text repeated(const char16_t* piece, int count) {
    Text text;
    for (int i = 0; i < count; ++i) text.append(piece);
    return text;
}

// Inputs that once could hang, crash or take quadratic time; each must end
// with a sound result (the suite's time limit catches a hang).
TEST(HeaderSectionParser, HostileInput) {
    EXPECT_EQ("C:A[]{}", parsed(Text(u"KL_ATTRIBUTE @interface A @end")));
    // Each keyword is followed by ")" where its list should begin, so none of them forms an
    // attribute and the class after them stays plain.
    EXPECT_EQ("C:A[]{}", parsed(repeated(u"KL_ATTRIBUTE ) ", 100000).append(u"@interface A @end")));
    EXPECT_EQ("", parsed(repeated(u"KL_ATTRIBUTE '", 50000)));

    Text manyAnnotations;
    // The numbers make the type names distinct, A0 to A499. Since a repeated type replaces the
    // earlier one, equal names would leave a single attribute and the count below would not show
    // that all of them were kept.
    for (int i = 0; i < 500; ++i) manyAnnotations.append(u"KL_ATTRIBUTE(A").append(Text(std::to_string(i).c_str())).append(u")\n");
    ParsedSourceFile file;
    HeaderSectionParser::parseSourceCode(Text(manyAnnotations).append(u"@interface X @end"), file, false);
    // The next line indexes the first addition, so a wrong count has to end the test here.
    ASSERT_EQ(1u, file.additions.size());
    EXPECT_EQ(500u, file.additions[0].classModel->attributeModels->attributeModels().size());

    // No "@end" closes the class, so nothing is recorded, however long the unfinished declaration
    // is.
    EXPECT_EQ("", parsed(Text(u"@interface A @property ").append(repeated(u"a", 20000))));
    // With the "@end" the class is recorded, but the declaration has no ";" and therefore gives no
    // property.
    EXPECT_EQ("C:A[]{}", parsed(Text(u"@interface A @property ").append(repeated(u"a", 20000)).append(u" @end")));
    // Nesting this deep would put a walk at risk that used a level of the call stack for each
    // brace.
    EXPECT_EQ("C:A[]{}", parsed(Text(u"@interface A ").append(repeated(u"{", 100000)).append(repeated(u"}", 100000)).append(u" @end")));
    // Parentheses that are never closed must not hide the "@end" behind them.
    EXPECT_EQ("C:A[]{}", parsed(Text(u"@interface A ").append(repeated(u"(", 100000)).append(u" @end")));
    // Leaves one opener of each kind unfinished, up to the end of the text. There is no "@end", so
    // the result is empty.
    EXPECT_EQ("", parsed(Text(u"@interface A : B <C ( [ { \" ' /* KL_ATTRIBUTE(")));
    // Method heads without ";" or a body. A search that ran to the end of the text from each head
    // would take time in the square of their number.
    EXPECT_EQ("", parsed(Text(u"@interface A ").append(repeated(u"- (void)x ", 50000))));
    EXPECT_EQ("C:A[]{}", parsed(Text(u"@interface A ").append(repeated(u"- (", 50000)).append(u"@end")));
    EXPECT_EQ("C:A[]{}", parsed(Text(u"@interface A ").append(repeated(u"- ( ", 50000)).append(repeated(u") ", 50000)).append(u"; @end")));
    // After a long run of broken heads, the ";" ends the damage and the complete method behind it
    // is still found.
    EXPECT_EQ("C:A[]{} methods(x/0{})",
              parsed(Text(u"@interface A ").append(repeated(u"+ (- (", 30000)).append(u"; - (void)x; @end")));
    EXPECT_EQ("", parsed(Text(u"@interface A ").append(repeated(u"- (void)x @\"s\" ", 30000))));
    EXPECT_EQ("", parsed(Text(u"@interface A ").append(repeated(u"- (void)x @\"s\"__AGCB__N1% ", 30000))));
    // The block is never closed and none of its declarations has a ";", so every one of them is a
    // candidate without an end.
    EXPECT_EQ("", parsed(Text(u"@interface A { ").append(repeated(u"int x ", 50000))));
    EXPECT_EQ("C:A[]{} props(int{})",
              parsed(Text(u"@interface A @property int ").append(repeated(u"a(", 50000)).append(repeated(u")", 50000)).append(u"; @end")));
    EXPECT_EQ("C:A[]{}", parsed(Text(u"@interface A @property ").append(repeated(u")", 100000)).append(u"; @end")));
    EXPECT_EQ("C:A[]{}", parsed(Text(u"@interface A @property ").append(repeated(u"(^", 100000)).append(u"; @end")));
    // The name stands before the first ":", so any number of width-like suffixes after it leaves x
    // as the name.
    EXPECT_EQ("C:A[]{} props(x{})", parsed(Text(u"@interface A @property int x").append(repeated(u" : 1", 50000)).append(u"; @end")));
    // Import operands that are opened but not closed record nothing, and there is no class that
    // could take them.
    EXPECT_EQ("", parsed(repeated(u"#import <", 50000)));
    // Each new "@interface" replaces the one still open, so one class remains for the single
    // "@end". Its list is not closed, so no protocol is recorded.
    EXPECT_EQ("C:A[]{}", parsed(repeated(u"@interface A <x ", 50000).append(u"@end")));
    // Here the ">" closes the list of the last head, which is the only one that reaches "@end", so
    // x is recorded once.
    EXPECT_EQ("C:A<x>[]{}", parsed(repeated(u"@interface A <x ", 50000).append(u"> @end")));
    // The same with the open bracket after a superclass: it gives neither a protocol nor a lost
    // class.
    EXPECT_EQ("C:A[]{}", parsed(repeated(u"@interface A : B<x ", 50000).append(u"@end")));
    // The brackets balance over the whole text but not within any one head, and no "@end" records
    // a class.
    EXPECT_EQ("", parsed(repeated(u"@interface A : B<", 50000).append(repeated(u">", 50000))));
    EXPECT_EQ("", parsed(repeated(u"@protocol(", 50000)));
    EXPECT_EQ("C:A[]{}", parsed(repeated(u"KL_ATTRIBUTE ( ", 50000).append(u"@interface A @end")));
    // A word stands between each keyword and its parenthesis, so no attribute is formed and the
    // property stays plain.
    EXPECT_EQ("C:A[]{} props(x{})", parsed(repeated(u"KL_ATTRIBUTE x( ", 50000).append(u"@interface A @property int x; @end")));
}

// The containers after parsing files directly equal those after recording
// each file's models (here on several threads at once) and adding them in
// file order.
TEST(HeaderSectionParser, PerFileRecordsGiveTheSameContainers) {
    // The hand-written files, and a generated tree when the generator is at
    // hand (it is not on every machine that runs the tests).
    std::vector<Text> sources = {k_personHeader, k_personImplementation, k_storableProtocol};
    testsupport::TemporaryFolder folder;
    const std::filesystem::path corpus = folder / "corpus";
    // The build supplies the path of the generator script as a string macro.
    const std::string synth = KELP_CORPUS_SYNTH;
    // Without the script the test goes on with the three hand-written texts, so it still compares
    // something.
    if (std::filesystem::exists(synth)) {
        const std::string command = "python3 " + synth + " " + corpus.string() + " --files 12 --jobs 1 > /dev/null";
        // Once the generator is there, its failure fails the test; otherwise a broken run would
        // pass unnoticed on the few remaining sources.
        ASSERT_EQ(0, std::system(command.c_str()));
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus)) {
            if (entry.is_regular_file()) paths.push_back(entry.path());
        }
        // A directory iterator gives its entries in no defined order. Since models are merged in
        // file order, sorting keeps the input, and with it a failure, the same from run to run.
        std::sort(paths.begin(), paths.end());
        for (const auto& path : paths) {
            OptionalText text = TextFile::loadTextFile(TextConversion::fromFileSystemBytes(path.string()));
            // A file that cannot be loaded is left out before either pass starts, so both passes
            // see the same list.
            if (text) sources.push_back(*text);
        }
    }

    ClassModelsContainer directClasses;
    ProtocolModelsContainer directProtocols;
    // The reference result: one thread, files in order, straight into the containers.
    for (const Text& source : sources) HeaderSectionParser::parseSourceCode(source, &directClasses, &directProtocols, false);

    // Sized before the threads start and not resized afterwards. Each thread writes only to the
    // elements of its own files, so the vector needs no lock.
    std::vector<ParsedSourceFile> files(sources.size());
    std::vector<std::thread> workers;
    for (size_t worker = 0; worker < 4; ++worker) {
        // The worker number is captured by value because the loop changes it while the threads
        // run. The rest is captured by reference, which holds because the threads are joined
        // before those variables go out of scope.
        workers.emplace_back([&, worker] {
            // Deals the files out in steps of four: with ten sources, worker 1 takes 1, 5 and 9.
            // No index belongs to two workers, and running them together requires that parsing
            // shares no unguarded state between calls.
            for (size_t i = worker; i < sources.size(); i += 4) HeaderSectionParser::parseSourceCode(sources[i], files[i], false);
        });
    }
    // The records may be read only after this, and a thread object that is still joinable when
    // destroyed would end the program.
    for (std::thread& thread : workers) thread.join();
    ClassModelsContainer laterClasses;
    ProtocolModelsContainer laterProtocols;
    // Adding is done on one thread and by index, not in the order in which the workers finished,
    // because the merged result depends on the order of the files.
    for (const ParsedSourceFile& file : files) HeaderSectionParser::addParsedModels(file, laterClasses, laterProtocols);

    // Equal sizes are required first, as the loops below use one index for both containers.
    ASSERT_EQ(directClasses.classModels().size(), laterClasses.classModels().size());
    ASSERT_EQ(directProtocols.protocolModels().size(), laterProtocols.protocolModels().size());
    // Compared position by position, so the order of the classes has to match as well as their
    // contents.
    for (size_t i = 0; i < directClasses.classModels().size(); ++i) {
        EXPECT_EQ(dumpModel(*directClasses.classModels()[i]), dumpModel(*laterClasses.classModels()[i]));
    }
    for (size_t i = 0; i < directProtocols.protocolModels().size(); ++i) {
        EXPECT_EQ(dumpModel(*directProtocols.protocolModels()[i]), dumpModel(*laterProtocols.protocolModels()[i]));
    }
    // Two empty containers would pass the comparisons above; this makes sure that there was
    // something to compare.
    EXPECT_GT(directClasses.classModels().size(), 0u);
}

// Holders as paths, so that two walks' models can be compared: each member
// names the position of its holder among the additions.
std::string dumpHolders(const ParsedSourceFile& file) {
    std::string out;
    for (const ParsedSourceFile::Addition& addition : file.additions) {
        // The comparisons below are by address, so they mean something only while this reference
        // names the recorded model itself. Classes and protocols share the base type, which is why
        // one loop serves both.
        const ProtocolModel& model = addition.classModel ? *addition.classModel : *addition.protocolModel;
        // A correct holder gives a small letter, a wrong one a capital with "!". A class with two
        // properties, a method and a field, all held correctly, reads "ppmf|".
        for (const auto& property : model.propertiesList) out += property->holder == &model ? "p" : "P!";
        for (const auto& method : model.methodsList) out += method->holder == &model ? "m" : "M!";
        if (addition.classModel) {
            for (const auto& field : addition.classModel->fieldsList) out += field->holder == &model ? "f" : "F!";
        }
        // Closes each addition, even one without members, so that "p|m|" and "pm||" stay
        // different.
        out += "|";
    }
    return out;
}

// The whole walk against its literal form (erased buffers, ICU patterns,
// repeated replacements, every block walked) on random declaration-like
// texts, from source text through the preprocessor to the finished models.
TEST(HeaderSectionParser, WalkEqualsTheLiteralWalk) {
    // Pieces of declarations, and whole declarations with noise between.
    const std::vector<std::vector<std::u16string>> alphabets = {
        {u"@interface ", u"@implementation ", u"@end ", u"@protocol ", u"@property ", u"KL_ATTRIBUTE", u"(", u")",
         u"A", u"B", u"$", u" : ", u"<", u">", u",", u";", u"{", u"}", u" ", u"\n", u"- (void)", u"+(id) ", u"x", u"y:",
         u"#import ", u"\"F.h\"", u"<K.h>", u"@private ", u"int ", u"*", u"[1]", u"%", u"'", u"@\"s,t\"", u"= ",
         u"KL_ATTRIBUTE(Foo, a = @[@\"p\"]) ", u"import ", u"(int)"},
        {u"@interface A : B <P, Q> ", u"@interface A(C) ", u"@interface A () ", u"@interface B ", u"@end\n",
         u"@protocol P ", u"@protocol Q;\n", u"@protocol R <P> ", u"@implementation A ", u"@implementation B\n",
         u"{ int _a; KL_ATTRIBUTE(X) Text *_b; @private int c, d; } ", u"{ KL_ATTRIBUTE(Z) } ",
         u"- (void)m:(int)a with:(id)b; ", u"- (void) n; ", u"+ (id)s DEPRECATED; ", u"- (void)r:(void (^)(int))b; ",
         u"@property (nonatomic) int p; ", u"@property (copy) void (^h)(int); ", u"KL_ATTRIBUTE(X, k = @\"v,w\") ",
         u"KL_ATTRIBUTE(Y, r = NSMakeRange(1, 2), b = ^{ return @\"z\"; }) ", u"KL_ATTRIBUTE(Y) ", u"KL_ATTRIBUTE ",
         u"#import <K.h>\n", u"#import \"F.h\"\n", u"- (void)d { [self go:@\"x\"]; } ", u"(", u")", u";", u"<",
         u"{", u"}", u":", u"'", u"%", u"x ", u"/* c */", u"// c\n", u"{ struct { unsigned a:1; } _f; int _v[2]; } ",
         u"@property (copy) void (^ _Nullable done)(NSError *); ", u"@property int c API_AVAILABLE(ios(13.0)); ",
         u"@property (weak) id<P>d; ", u"- initWithX:(int)x; ", u"+ (void (^)(int))blk; ", u"-init; ", u"x = -y; ",
         u"@interface Box<T> : NSObject <P> ", u"@interface A () <P, Q> ", u"@interface L : Array<T *> <P> ",
         u"@interface A<T>(C) ",
         u"- (void)v:(int [4])a; ", u"KL_ATTRIBUTE() ", u"KL_ATTRIBUTE(X, ) ", u"*", u"^", u"[2]"},
        {u"@interface A : B <P, Q> ", u"@interface A(C) ", u"@interface A () ", u"@interface B ", u"@end\n",
         u"@end\n", u"@protocol P ", u"@protocol Q;\n", u"@implementation A ",
         u"{ int _a; KL_ATTRIBUTE(X) Text *_b; @private int c, d; } ", u"{ KL_ATTRIBUTE(Z) } ",
         u"- (void)m:(int)a with:(id)b; ", u"- (void) n; ", u"+ (id)s DEPRECATED; ", u"- (void)r:(void (^)(int))b; ",
         u"@property (nonatomic) int p; ", u"@property (copy) void (^h)(int); ", u"KL_ATTRIBUTE(X, k = @\"v,w\") ",
         u"KL_ATTRIBUTE(Y, r = NSMakeRange(1, 2), b = ^{ return @\"z\"; }) ", u"KL_ATTRIBUTE(Y) ",
         u"#import <K.h>\n", u"#import \"F.h\"\n", u"- (void)d { [self go:@\"x\"]; } ", u"x ",
         u"{ struct { unsigned a:1; } _f; KL_ATTRIBUTE(Z) unsigned w : 2; void (^_b)(int); } ",
         u"@property (nonatomic) NSInteger n NS_SWIFT_NAME(m); ", u"@property (copy) NSString * _Nonnull s; ",
         u"- initWithFile:(Text *)f; ", u"- (NSSet<Text *> *(^)(Text *))src; ", u"typedef NS_ENUM(int, E) { E1 }; "},
    };
    // A fixed start value, raised by one for each alphabet, makes the texts repeat from run to
    // run, so a reported mismatch can be reproduced.
    uint32_t seed = 31;
    // The first alphabet consists mostly of loose tokens and gives mainly broken text. The second
    // mixes whole declarations with stray brackets, quotes and comments. The third leaves the
    // loose brackets and quotes out and lists "@end" twice, so that more walks get as far as a
    // finished model.
    for (const auto& alphabet : alphabets) {
        testsupport::RandomText random(alphabet, seed++);
        // With three alphabets this compares 9000 texts.
        for (int round = 0; round < 3000; ++round) {
            const Text source = random.next(30);
            // A record each: a walk adds the blocks inside instance-variable
            // blocks to the table.
            ParsedSourceFile fast;
            ParsedSourceFile reference;
            // Both walks start from preprocessed text, so a difference found here lies in the walk
            // and not in the masking of strings, blocks and comments before it.
            HeaderSectionParser::parsePreprocessedSourceCode(SourceCodePreprocessor::prepareCodeForParsingWithImports(source), fast);
            literal::parsePreprocessedSourceCode(SourceCodePreprocessor::prepareCodeForParsingWithImports(source), reference);
            // The literal walk is the expected side. The first mismatch ends the test and prints
            // the source text that caused it.
            ASSERT_EQ(dumpAdditions(reference), dumpAdditions(fast)) << testsupport::printable(source);
            // The model dump does not show holders, so a member attached to the wrong model would
            // pass the comparison above and is caught here.
            ASSERT_EQ(dumpHolders(reference), dumpHolders(fast)) << testsupport::printable(source);
        }
    }
}

// Both containers have to be given for anything to be added. With one of them null the other stays
// empty too, even where the text holds a model of exactly the kind it stores.
TEST(HeaderSectionParser, NullContainersChangeNothing) {
    ClassModelsContainer classes;
    ProtocolModelsContainer protocols;
    // The header defines a class and the class container is present, yet the missing protocol
    // container is enough to leave it unchanged.
    HeaderSectionParser::parseSourceCode(Text(k_personHeader), &classes, nullptr, false);
    HeaderSectionParser::parseSourceCode(Text(k_storableProtocol), nullptr, &protocols, false);
    EXPECT_TRUE(classes.classModels().empty());
    EXPECT_TRUE(protocols.protocolModels().empty());
}

}  // namespace
