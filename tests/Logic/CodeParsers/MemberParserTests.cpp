// Member names and parameter counts: the example tables of methods,
// properties and instance variables, the selector-only method names, and the
// linear reduction of a parameter text against the repeated replacements that
// define it.
#include <gtest/gtest.h>

#include "Logic/CodeParsers/FieldParser.h"
#include "Logic/CodeParsers/MethodParser.h"
#include "Logic/CodeParsers/PropertyParser.h"
#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/FieldModel.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PropertyModel.h"
#include "support/LiteralHeaderParser.h"
#include "support/ModelDump.h"
#include "support/RandomText.h"
#include "support/TextPrinter.h"

namespace {

using testsupport::utf8;

struct MethodCase {
    const char16_t* keyWord;
    const char16_t* buffer;
    const char* name;
    uint64_t parametersCount;
    const char16_t* after;
};

TEST(MethodParser, NamesAndParameterCounts) {
    const MethodCase cases[] = {
        {u"- (void)greetPerson", u":(Person *)other withText:(Text *)text; - (int)age; ...", "greetPerson:withText:", 2,
         u" - (int)age; ..."},
        {u"- (int)age", u"; @end ...", "age", 0, u" @end ..."},
        {u"+ (instancetype)shared", u"; ...", "shared", 0, u" ..."},
        {u"- (id)initWithA", u":(int)a :(int)b; ...", "initWithA::", 2, u" ..."},
        {u"- (void)run", u":(void (^)(int))block; ...", "run:", 1, u" ..."},
        // A definition: only the "%" of its body's marker goes.
        {u"- (void)greetPerson", u":(Person *)other withText:(Text *)text %__AGCB__N0% ...", "greetPerson:withText:", 2,
         u"__AGCB__N0% ..."},
        {u"+(id)shared", u";", "shared", 0, u""},
        // Words that end in no colon are not part of the selector.
        {u"- (void)stop", u" DEPRECATED; ...", "stop", 0, u" ..."},
        {u"- (id)initWithFrame", u":(CGRect)f NS_DESIGNATED_INITIALIZER;", "initWithFrame:", 1, u""},
        {u"- (void)foo", u":(int)a bar:(int)b NS_SWIFT_NAME(foo(a:b:));", "foo:bar:", 2, u""},
        {u"- (void)foo", u": (int) a;", "foo:", 1, u""},
        {u"+ (id)r", u": (id)a withB: (id)b;", "r:withB:", 2, u""},
        {u"- (void) greet", u";", "greet", 0, u""},
        // Neither ";" nor "%": the first selector word alone, nothing consumed.
        {u"- (void)greet", u":(int)a", "greet", 0, u":(int)a"},
    };
    for (const MethodCase& methodCase : cases) {
        CodeParseState state;
        state.workCodeBuffer = WorkCodeBuffer(Text(methodCase.buffer));
        const std::shared_ptr<MethodModel> method = MethodParser::parseFrom(state, Text(methodCase.keyWord));
        const std::string where = TextConversion::toUtf8(Text(methodCase.keyWord).append(methodCase.buffer));
        EXPECT_EQ(methodCase.name, utf8(method->name)) << where;
        EXPECT_EQ(methodCase.parametersCount, method->parametersCount) << where;
        EXPECT_EQ(Text(methodCase.after), state.workCodeBuffer.remainingText()) << where;
    }
}

// Method heads as they are written: nested return types, no return type, and
// string and square-bracket markers inside the parameters (as specified, the
// first two formed no method and the third ended the parameters at the
// marker's "%").
TEST(MethodParser, HeadsAsWritten) {
    const MethodCase cases[] = {
        {u"+ (void (^)(int))handlerFor", u":(id)x; ...", "handlerFor:", 1, u" ..."},
        {u"- (NSSet<NSString *> *(^)(NSString *))source", u"; ...", "source", 0, u" ..."},
        {u"- initWithFile", u":(NSString *)path; ...", "initWithFile:", 1, u" ..."},
        {u"-init", u"; ...", "init", 0, u" ..."},
        {u"+ $shared", u";", "$shared", 0, u""},
        {u"- (void)addValues", u":(const int32_t %__AGAR__N0%)values count:(NSUInteger)count; ...", "addValues:count:", 2,
         u" ..."},
        {u"- (void)foo", u":(id)a NS_SWIFT_NAME(%__AGSP__N0%); ...", "foo:", 1, u" ..."},
        {u"- (void)foo", u":(id)a %__AGCB__N3% ...", "foo:", 1, u"__AGCB__N3% ..."},
        // A "%" that begins no marker is an ordinary character.
        {u"- (int)rate", u":(int)percent %d; ...", "rate:", 1, u" ..."},
    };
    for (const MethodCase& methodCase : cases) {
        CodeParseState state;
        state.workCodeBuffer = WorkCodeBuffer(Text(methodCase.buffer));
        const std::shared_ptr<MethodModel> method = MethodParser::parseFrom(state, Text(methodCase.keyWord));
        const std::string where = TextConversion::toUtf8(Text(methodCase.keyWord).append(methodCase.buffer));
        EXPECT_EQ(methodCase.name, utf8(method->name)) << where;
        EXPECT_EQ(methodCase.parametersCount, method->parametersCount) << where;
        EXPECT_EQ(TextConversion::toUtf8(Text(methodCase.after)), TextConversion::toUtf8(state.workCodeBuffer.remainingText()))
            << where;
    }
}

TEST(MethodParser, FirstSelectorWordEndsTheKeyWord) {
    for (const auto& [keyWord, word] : std::vector<std::pair<const char16_t*, const char*>>{
             {u"- (void)greetPerson", "greetPerson"}, {u"+(id)shared", "shared"}, {u"- (void)  greet", "greet"},
             {u"- (Text *)name", "name"}, {u"- (void)", "~"}}) {
        WorkCodeBuffer copy{Text(keyWord)};
        EXPECT_EQ(word, utf8(MethodParser::extractMethodNameFromBuffer(copy)));
    }
}

TEST(MethodParser, ParametersCount) {
    EXPECT_EQ(0u, MethodParser::parametersCountInMethodParameters(OptionalText()));
    EXPECT_EQ(0u, MethodParser::parametersCountInMethodParameters(Text(u"")));
    EXPECT_EQ(2u, MethodParser::parametersCountInMethodParameters(Text(u":withText:")));
}

// The reduction as defined (innermost parentheses, then runs of "(" before a
// ")", until no "(" is left or a pass removes nothing; ":[^ ]*" by ":"; words
// not directly before a ":" removed; everything but letters, digits, "_" and
// ":" removed), done by ICU replacements.
TEST(MethodParser, ReductionEqualsTheRepeatedReplacements) {
    testsupport::RandomText random({u"(", u")", u"(", u")", u"a", u"b1", u"$", u":", u" ", u";", u"%", u"^", u"*", u"\n"}, 11);
    for (int round = 0; round < 20000; ++round) {
        const Text text = random.next(24);
        ASSERT_EQ(literal::onlyParameterNamesFrom(text), MethodParser::onlyParameterNamesFrom(text))
            << testsupport::printable(text);
    }
}

TEST(MethodParser, DeeplyNestedParenthesesReduceInOnePass) {
    Text text(u":");
    for (int i = 0; i < 100000; ++i) text.append(u"(");
    text.append(u"void");
    for (int i = 0; i < 100000; ++i) text.append(u")");
    text.append(u"block with:(a (b) ((c)) d)e;");
    EXPECT_EQ(Text(u":with:"), MethodParser::onlyParameterNamesFrom(text));
}

struct NameCase {
    const char16_t* buffer;
    const char* name;
    const char16_t* after;
};

TEST(PropertyParser, NameIsTheWordBeforeTheSemicolon) {
    const NameCase cases[] = {
        {u" (nonatomic, copy) Text *name; ...", "name", u"; ..."},
        {u" (nonatomic, getter=isOn) BOOL on; ...", "on", u"; ..."},
        {u" Text*title; ...", "title", u"; ..."},
        {u" (copy) void (^handler)(int); ...", "(^handler)(int)", u"; ..."},
        {u" Text *title DEPRECATED; ...", "DEPRECATED", u"; ..."},
        {u" Text *title", "~", u" Text *title"},
        {u" Text * ; id next; x", "next", u"; x"},
    };
    for (const NameCase& nameCase : cases) {
        CodeParseState state;
        state.workCodeBuffer = WorkCodeBuffer(Text(nameCase.buffer));
        EXPECT_EQ(nameCase.name, utf8(PropertyParser::parseFrom(state)->name));
        EXPECT_EQ(Text(nameCase.after), state.workCodeBuffer.remainingText());
    }
}

TEST(FieldParser, NameIsTheWordBeforeTheSemicolon) {
    // The keyword (the declaration's first word) is already cut.
    const NameCase cases[] = {
        {u" *_nickname; }", "_nickname", u"; }"},
        {u" Text*label; }", "label", u"; }"},
        {u" Text *_a; }", "_a", u"; }"},
        {u" a, b; }", "b", u"; }"},
        {u" _values%__AGAR__N0%; }", "_values%__AGAR__N0%", u"; }"},
    };
    for (const NameCase& nameCase : cases) {
        CodeParseState state;
        state.workCodeBuffer = WorkCodeBuffer(Text(nameCase.buffer));
        EXPECT_EQ(nameCase.name, utf8(FieldParser::parseFrom(state)->name));
        EXPECT_EQ(Text(nameCase.after), state.workCodeBuffer.remainingText());
    }
}

}  // namespace
