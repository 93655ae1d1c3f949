// Class and protocol heads: the table of typical heads, forward protocol
// declarations, category names, and protocol lists only after a superclass.
#include <gtest/gtest.h>

#include "Logic/CodeParsers/ClassParser.h"
#include "Logic/CodeParsers/ProtocolParser.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/CodeParseState.h"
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
        {u" Person(Extras) <Storable> ...", " Person(Extras)", "Person", "~", "Extras", u" <Storable> ..."},
        {u" List : Array<Text *> ...", " List : Array<Text *>", "List", "[Text*]", "~", u" ..."},
        {u" Person - (void)greet...", " Person", "Person", "~", "~", u" - (void)greet..."},
        {u" Person : Entity < A , B >", " Person : Entity < A , B >", "Person", "[A|B]", "~", u""},
        {u" Person : Entity <A,,B>;", " Person : Entity <A,,B>", "Person", "[A||B]", "~", u";"},
        // The category must follow the name; a protocol list after a
        // superclass cuts the head copy past it.
        {u" Person(Extras) : Entity <A> x", " Person(Extras) : Entity <A>", "Person", "[A]", "~", u" x"},
    };
    for (const HeadCase& headCase : cases) {
        CodeParseState probe;
        probe.workCodeBuffer = WorkCodeBuffer(Text(headCase.buffer));
        EXPECT_EQ(headCase.head, utf8(ProtocolParser::extractProtocolDeclarationFromBuffer(probe.workCodeBuffer)));

        CodeParseState state;
        state.workCodeBuffer = WorkCodeBuffer(Text(headCase.buffer));
        const std::shared_ptr<ClassModel> model = ClassParser::parseFrom(state);
        const std::string where = TextConversion::toUtf8(Text(headCase.buffer));
        EXPECT_EQ(headCase.name, utf8(model->name)) << where;
        EXPECT_EQ(headCase.protocols, protocolsOf(*model)) << where;
        EXPECT_EQ(headCase.category, utf8(model->categoryName)) << where;
        EXPECT_EQ(Text(headCase.after), state.workCodeBuffer.remainingText()) << where;
        EXPECT_TRUE(model->attributeModels->attributeModels().empty());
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
