// Class and protocol heads: the table of typical heads, the protocol lists
// of categories, class extensions and generic classes, the primary
// declaration, forward protocol declarations, and protocol heads, whose lists
// count only after a superclass.
#include <gtest/gtest.h>

#include "Logic/CodeParsers/ClassParser.h"
#include "Logic/CodeParsers/DeclarationScanner.h"
#include "Logic/CodeParsers/HeaderSectionParser.h"
#include "Logic/CodeParsers/ProtocolParser.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/ParsedSourceFile.h"
#include "support/ModelDump.h"
#include "support/TextPrinter.h"

namespace {

using testsupport::utf8;

struct HeadCase {
    const char16_t* buffer;
    const char* head;
    const char* name;
    const char* protocols;  // "~" for an absent list
    const char* category;   // "~" for none
    const char16_t* after;
};

std::string protocolsOf(const ProtocolModel& model) {
    return model.protocolList ? "[" + testsupport::joined(*model.protocolList, "|") + "]" : "~";
}

void expectHeads(const HeadCase* begin, const HeadCase* end) {
    for (const HeadCase* headCase = begin; headCase != end; ++headCase) {
        const Text buffer(headCase->buffer);
        const std::string where = TextConversion::toUtf8(buffer);
        const TextRange head = DeclarationScanner::classHead(buffer, 0).head;
        EXPECT_EQ(headCase->head, TextConversion::toUtf8(Text(buffer, head.start, head.length))) << where;

        CodeParseState state;
        state.workCodeBuffer = WorkCodeBuffer(buffer);
        const std::shared_ptr<ClassModel> model = ClassParser::parseFrom(state);
        EXPECT_EQ(headCase->name, utf8(model->name)) << where;
        EXPECT_EQ(headCase->protocols, protocolsOf(*model)) << where;
        EXPECT_EQ(headCase->category, utf8(model->categoryName)) << where;
        EXPECT_EQ(TextConversion::toUtf8(Text(headCase->after)), TextConversion::toUtf8(state.workCodeBuffer.remainingText()))
            << where;
        EXPECT_TRUE(model->attributeModels->attributeModels().empty());
    }
}

TEST(ClassParser, TypicalHeads) {
    const HeadCase cases[] = {
        {u" Person : Entity <Storable, Copying> %__AGCB__N0% ...", " Person : Entity <Storable, Copying>", "Person",
         "[Storable|Copying]", "~", u" %__AGCB__N0% ..."},
        {u" Person:Entity<Storable>%__AGCB__N0% ...", " Person:Entity<Storable>", "Person", "[Storable]", "~",
         u"%__AGCB__N0% ..."},
        {u" Person : Entity @property ...", " Person : Entity ", "Person", "~", "~", u"@property ..."},
        {u" Person(Extras) - (void)greet; ...", " Person(Extras)", "Person", "~", "Extras", u" - (void)greet; ..."},
        {u" Person (Extras) ...", " Person", "Person", "~", "~", u" (Extras) ..."},
        {u" Person () ...", " Person", "Person", "~", "~", u" () ..."},
        {u" Person() ...", " Person", "Person", "~", "~", u"() ..."},
        {u" Person(Extras) <Storable> ...", " Person(Extras) <Storable>", "Person", "[Storable]", "Extras", u" ..."},
        {u" List : Array<Text *> ...", " List : Array<Text *>", "List", "~", "~", u" ..."},
        {u" Person - (void)greet...", " Person", "Person", "~", "~", u" - (void)greet..."},
        {u" Person : Entity < A , B >", " Person : Entity < A , B >", "Person", "[A|B]", "~", u""},
        {u" Person : Entity <A,,B>;", " Person : Entity <A,,B>", "Person", "[A||B]", "~", u";"},
        // The category is taken from its place, before a superclass too.
        {u" Person(Extras) : Entity <A> x", " Person(Extras) : Entity <A>", "Person", "[A]", "Extras", u" x"},
    };
    expectHeads(std::begin(cases), std::end(cases));
}

// Every class head records its adopted protocols, wherever the list stands,
// and steps over generic parameter lists and a superclass's type arguments
// (formerly, only a list right after a superclass counted: class
// extensions and categories adopted nothing, "Box<ObjectType>" lost its head's
// superclass and list, and a superclass's type arguments were the list).
TEST(ClassParser, ProtocolListsOfEveryHead) {
    const HeadCase cases[] = {
        {u" Foo (Extras) <P, Q> @end", " Foo (Extras) <P, Q>", "Foo", "[P|Q]", "~", u" @end"},
        {u" Foo() <P> @end", " Foo() <P>", "Foo", "[P]", "~", u" @end"},
        {u" Foo : Base <P> @end", " Foo : Base <P>", "Foo", "[P]", "~", u" @end"},
        {u" Box<ObjectType> : NSObject <NSCopying> @end", " Box<ObjectType> : NSObject <NSCopying>", "Box",
         "[NSCopying]", "~", u" @end"},
        {u" List : Array<Text *> <P> @end", " List : Array<Text *> <P>", "List", "[P]", "~", u" @end"},
        {u" List : Array<Text *> @end", " List : Array<Text *>", "List", "~", "~", u" @end"},
        {u" NSObject <NSObject> @end", " NSObject <NSObject>", "NSObject", "[NSObject]", "~", u" @end"},
        {u" NSArray<T>(Extras) @end", " NSArray<T>(Extras)", "NSArray", "~", "Extras", u" @end"},
        {u" NSArray<T> (Extras) @end", " NSArray<T>", "NSArray", "~", "~", u" (Extras) @end"},
        {u" NSArray<T> (Extras) <P> @end", " NSArray<T> (Extras) <P>", "NSArray", "[P]", "~", u" @end"},
        {u" P(Cat) : Base <Q> @end", " P(Cat) : Base <Q>", "P", "[Q]", "Cat", u" @end"},
        // Nesting is counted in generic lists and type arguments.
        {u" Box<NSArray<id> *> : NSObject <P> @end", " Box<NSArray<id> *> : NSObject <P>", "Box", "[P]", "~",
         u" @end"},
        {u" List : Array<NSArray<Text *> *> <P> @end", " List : Array<NSArray<Text *> *> <P>", "List", "[P]", "~",
         u" @end"},
        // A list without "*" right after the superclass is the protocol list.
        {u" Ints : Array<NSNumber> <P> @end", " Ints : Array<NSNumber>", "Ints", "[NSNumber]", "~", u" <P> @end"},
        {u" Box<T> ( ) @end", " Box<T>", "Box", "~", "~", u" ( ) @end"},
        {u" Box< @end", " Box", "Box", "~", "~", u"< @end"},
    };
    expectHeads(std::begin(cases), std::end(cases));
}

// A head with neither category nor extension parentheses is the class's
// primary declaration; parsing an "@interface" records the file's path for it.
TEST(ClassParser, PrimaryDeclarations) {
    const std::pair<const char16_t*, bool> cases[] = {
        {u"@interface Foo : NSObject @end", true},   {u"@interface Foo @end", true},
        {u"@interface Foo<T> : NSObject @end", true}, {u"@interface NSObject <NSObject> @end", true},
        {u"@interface Foo<T> () @end", false},        {u"@interface Foo () <P> @end", false},
        {u"@interface Foo (Cat) @end", false},        {u"@interface Foo(Cat) <P> @end", false},
        {u"@interface Foo<T>(Cat) @end", false},      {u"@interface Foo() @end", false},
        {u"@implementation Foo @end", false},
    };
    for (const auto& [source, primary] : cases) {
        ParsedSourceFile file(Text(u"Sources/Foo.h"));
        HeaderSectionParser::parseSourceCode(Text(source), file, /*skipImports=*/false);
        ASSERT_EQ(1u, file.additions.size());
        EXPECT_EQ(primary ? "Sources/Foo.h" : "~", utf8(file.additions[0].classModel->interfaceFilePath))
            << TextConversion::toUtf8(Text(source));
    }
}

// Protocol heads keep their rule: a list counts only after a superclass.
TEST(ProtocolParser, ListOnlyAfterASuperclass) {
    const std::pair<const char16_t*, const char*> cases[] = {
        {u" Storable <Base> ...", "~"}, {u" Storable : Base <A, B> ...", "[A|B]"}, {u" Storable<T> : Base ...", "~"}};
    for (const auto& [buffer, protocols] : cases) {
        CodeParseState state;
        state.isProtocolMode = true;
        state.workCodeBuffer = WorkCodeBuffer(Text(buffer));
        EXPECT_EQ(protocols, protocolsOf(*ProtocolParser::parseFrom(state))) << TextConversion::toUtf8(Text(buffer));
    }
}

TEST(ProtocolParser, ForwardDeclarationsLeaveProtocolMode) {
    struct ProtocolCase {
        const char16_t* buffer;
        const char16_t* after;
        bool protocolModeAfter;
    };
    const ProtocolCase cases[] = {
        {u" Storable <Base> ...", u" <Base> ...", true},
        {u" Storable; ...", u"; ...", false},
        {u" Storable ; ...", u" ; ...", false},
        {u" Storable \u2028\t; ...", u" \u2028\t; ...", false},
        {u" First, Second; ...", u", Second; ...", true},
        {u" Storable", u"", true},
    };
    for (const ProtocolCase& protocolCase : cases) {
        CodeParseState state;
        state.isProtocolMode = true;
        state.workCodeBuffer = WorkCodeBuffer(Text(protocolCase.buffer));
        const std::shared_ptr<ProtocolModel> model = ProtocolParser::parseFrom(state);
        const std::string where = TextConversion::toUtf8(Text(protocolCase.buffer));
        EXPECT_NE("~", utf8(model->name)) << where;
        EXPECT_FALSE(model->protocolList.has_value()) << where;
        EXPECT_EQ(Text(protocolCase.after), state.workCodeBuffer.remainingText()) << where;
        EXPECT_EQ(protocolCase.protocolModeAfter, state.isProtocolMode) << where;
    }
}

// "@protocol(Name)" in a define, or the keyword at the end of the text: no
// head, so a model with absent name and protocol list and an empty head copy.
TEST(ClassParser, KeywordWithoutHeadGivesAnUnnamedModel) {
    for (const char16_t* buffer : {u"(Name) x", u"", u" ;", u" <A>"}) {
        CodeParseState state;
        state.workCodeBuffer = WorkCodeBuffer(Text(buffer));
        const std::shared_ptr<ClassModel> model = ClassParser::parseFrom(state);
        EXPECT_FALSE(model->name.has_value());
        EXPECT_FALSE(model->protocolList.has_value());
        EXPECT_FALSE(model->categoryName.has_value());
        EXPECT_EQ(Text(), model->modelDeclarationForParser.value_or(Text(u"absent")));
        EXPECT_EQ(Text(buffer), state.workCodeBuffer.remainingText());
    }
}

}  // namespace
