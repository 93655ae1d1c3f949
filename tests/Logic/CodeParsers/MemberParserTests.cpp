// Member names and parameter counts: the example tables of methods,
// properties and instance variables, the selector-only method names, and the
// linear reduction of a parameter text against the repeated replacements that
// define it.
#include <gtest/gtest.h>

#include "Logic/CodeParsers/FieldParser.h"
#include "Logic/CodeParsers/MethodParser.h"
#include "Logic/CodeParsers/PropertyParser.h"
#include "Logic/DataModels/AnnotatedElementModel.h"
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
// string and square-bracket markers inside the parameters (formerly, the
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
             {u"- (Text *)name", "name"}, {u"- (void)", ""}, {u"-init", "init"}, {u"- init", "init"},
             {u"+ (void (^)(int))handler", "handler"}}) {
        CodeParseState state;
        state.workCodeBuffer = WorkCodeBuffer(Text(u";"));
        EXPECT_EQ(word, utf8(MethodParser::parseFrom(state, Text(keyWord))->name));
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

void expectNames(const NameCase* begin, const NameCase* end, std::shared_ptr<AnnotatedElementModel> (*parse)(CodeParseState&)) {
    for (const NameCase* nameCase = begin; nameCase != end; ++nameCase) {
        CodeParseState state;
        state.workCodeBuffer = WorkCodeBuffer(Text(nameCase->buffer));
        const std::string where = TextConversion::toUtf8(Text(nameCase->buffer));
        EXPECT_EQ(nameCase->name, utf8(parse(state)->name)) << where;
        EXPECT_EQ(TextConversion::toUtf8(Text(nameCase->after)), TextConversion::toUtf8(state.workCodeBuffer.remainingText()))
            << where;
    }
}

std::shared_ptr<AnnotatedElementModel> parseProperty(CodeParseState& state) { return PropertyParser::parseFrom(state); }
std::shared_ptr<AnnotatedElementModel> parseField(CodeParseState& state) { return FieldParser::parseFrom(state); }

TEST(PropertyParser, NameIsTheDeclaratorsName) {
    const NameCase cases[] = {
        {u" (nonatomic, copy) Text *name; ...", "name", u"; ..."},
        {u" (nonatomic, getter=isOn) BOOL on; ...", "on", u"; ..."},
        {u" Text*title; ...", "title", u"; ..."},
        {u" (copy) void (^handler)(int); ...", "handler", u"; ..."},
        {u" Text *title DEPRECATED; ...", "title", u"; ..."},
        {u" Text *title", "~", u" Text *title"},
        // The declaration ends at the first ";", named or not.
        {u" Text * ; id next; x", "~", u"; id next; x"},
    };
    expectNames(std::begin(cases), std::end(cases), parseProperty);
}

TEST(FieldParser, NameIsTheDeclaratorsName) {
    // The keyword (the declaration's first word) is already cut.
    const NameCase cases[] = {
        {u" *_nickname; }", "_nickname", u"; }"},
        {u" Text*label; }", "label", u"; }"},
        {u" Text *_a; }", "_a", u"; }"},
        {u" a, b; }", "b", u"; }"},
        {u" _values%__AGAR__N0%; }", "_values", u"; }"},
    };
    expectNames(std::begin(cases), std::end(cases), parseField);
}

// The declarator's name as real code writes declarations (formerly, the
// word before the ";" was taken: "(^handler)(int)", "DEPRECATED",
// "_values%__AGAR__N0%", "flags:1", "ios(13.0))", or the name of the next
// declaration when one lacked its ";").
TEST(PropertyParser, DeclaratorNames) {
    const NameCase cases[] = {
        // Blocks and function pointers.
        {u" (copy) void (^handler)(int); x", "handler", u"; x"},
        {u" (nonatomic, copy, nullable) void (^ _Nullable done)(NSError *); x", "done", u"; x"},
        {u" void (*callback)(void *); x", "callback", u"; x"},
        {u" (copy) NSArray<void (^)(void)> *blocks; x", "blocks", u"; x"},
        {u" int (* const fp)(int) API_AVAILABLE(ios(13.0)); x", "fp", u"; x"},
        // Trailing parts.
        {u" (nonatomic) NSInteger count API_AVAILABLE(ios(13.0), macos(10.15)); x", "count", u"; x"},
        {u" (readonly) NSUInteger size NS_SWIFT_NAME(sizeValue); x", "size", u"; x"},
        {u" (nonatomic) int old __attribute__((deprecated(%__AGSP__N0%))); x", "old", u"; x"},
        {u" int table%__AGAR__N0%%__AGAR__N1%; x", "table", u"; x"},
        // A macro without arguments stays; after a pointer it is no name.
        {u" BOOL on DEPRECATED_ATTRIBUTE; x", "DEPRECATED_ATTRIBUTE", u"; x"},
        {u" int (value); x", "value", u"; x"},
        // Pointers and qualifiers.
        {u" (nonatomic, copy) NSString * _Nonnull name; x", "name", u"; x"},
        {u" (weak) id<Delegate>delegate; x", "delegate", u"; x"},
        {u" (strong) NSDictionary<NSString *, id> * __nullable map; x", "map", u"; x"},
        {u" NSString *const; x", "~", u"; x"},
        {u" Text *title DEPRECATED; x", "title", u"; x"},
        // The last word.
        {u" (nonatomic, assign) BOOL on; x", "on", u"; x"},
        {u" (nonatomic) int 2x; x", "2x", u"; x"},
        {u" ; x", "~", u"; x"},
    };
    expectNames(std::begin(cases), std::end(cases), parseProperty);
}

TEST(FieldParser, DeclaratorNames) {
    const NameCase cases[] = {
        {u" _values%__AGAR__N0%; }", "_values", u"; }"},
        {u" flags:1; }", "flags", u"; }"},
        {u" wide : 1; }", "wide", u"; }"},
        {u" int mode: kModeBits; }", "mode", u"; }"},
        {u" a:1, b:2; }", "b", u"; }"},
        {u" %__AGCB__N3% _flags; }", "_flags", u"; }"},
        {u" (_lock); }", "_lock", u"; }"},
        {u" (^_completion)(BOOL finished); }", "_completion", u"; }"},
        {u" *_buffer%__AGAR__N0%; }", "_buffer", u"; }"},
        {u" <Delegate> _delegate; }", "_delegate", u"; }"},
    };
    expectNames(std::begin(cases), std::end(cases), parseField);
}

}  // namespace
