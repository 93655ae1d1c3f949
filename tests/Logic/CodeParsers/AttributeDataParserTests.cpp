// Attribute parameter lists: the two worked examples, the edge cases of
// splitting and trimming, and what a buffer without a list gives.
#include <gtest/gtest.h>

#include "Logic/CodeParsers/AttributeDataParser.h"
#include "Logic/CodeParsers/HeaderSectionParser.h"
#include "Logic/CodeTransformators/SourceCodePreprocessor.h"
#include "Logic/DataModels/AttributeModel.h"
#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"
#include "support/ModelDump.h"
#include "support/RandomText.h"
#include "support/TextPrinter.h"

namespace {

// A state over the preprocessed source whose work buffer has just lost its
// first keyword, as the header section parser leaves it for this parser.
CodeParseState stateAfterKeyWord(const char16_t* source) {
    CodeParseState state;
    state.sourceCodeInfo = SourceCodePreprocessor::prepareCodeForParsingWithImports(Text(source));
    state.workCodeBuffer = WorkCodeBuffer(*state.sourceCodeInfo->sourceCode);
    HeaderSectionParser::extractKeyWordFromBuffer(state.workCodeBuffer);
    return state;
}

std::string attributeOf(CodeParseState& state) {
    std::shared_ptr<AttributeModel> attribute = AttributeDataParser::parseFrom(state);
    if (!attribute) return "none";
    return testsupport::utf8(attribute->classType) + "(" + testsupport::joined(attribute->objectCustomizers, "; ") + ")";
}

TEST(AttributeDataParser, WorkedExamples) {
    CodeParseState first = stateAfterKeyWord(u"KL_ATTRIBUTE(Foo, bar = @\"x,y\")\n@property int x;\n");
    EXPECT_EQ(Text(u"(Foo, bar = @%__AGSP__N0%) @property int x; "), first.workCodeBuffer.remainingText());
    EXPECT_EQ("Foo(bar = @\"x,y\")", attributeOf(first));
    EXPECT_EQ(Text(u" @property int x; "), first.workCodeBuffer.remainingText());

    CodeParseState second = stateAfterKeyWord(
        u"KL_ATTRIBUTE(RangeAttribute, range = NSMakeRange(1, 2), values = @[@\"p\", @\"q\"], block = ^{ return @\"z\"; })");
    EXPECT_EQ(Text(u"(RangeAttribute, range = NSMakeRange(1, 2), values = @%__AGAR__N0%, block = ^%__AGCB__N0%)"),
              second.workCodeBuffer.remainingText());
    EXPECT_EQ(
        (std::vector<Text>{u"RangeAttribute", u"range = NSMakeRange(1, 2)", u"values = @%__AGAR__N0%",
                           u"block = ^%__AGCB__N0%"}),
        AttributeDataParser::splitedParameters(
            Text(u"RangeAttribute, range = NSMakeRange(1, 2), values = @%__AGAR__N0%, block = ^%__AGCB__N0%")));
    EXPECT_EQ("RangeAttribute(range = NSMakeRange(1, 2); values = @[@\"p\", @\"q\"]; block = ^{ return @\"z\"; })",
              attributeOf(second));
}

TEST(AttributeDataParser, SplittingAndTrimming) {
    struct Case {
        const char16_t* source;
        const char* attribute;
        const char16_t* after;
    };
    const Case cases[] = {
        {u"KL_ATTRIBUTE(Foo)", "Foo()", u""},
        {u"KL_ATTRIBUTE()", "()", u""},
        {u"KL_ATTRIBUTE(Foo, )", "Foo()", u""},
        {u"KL_ATTRIBUTE(Foo,,a)", "Foo(a)", u""},
        {u"KL_ATTRIBUTE( Foo , a = 1 )", "Foo(a = 1)", u""},
        {u"KL_ATTRIBUTE(\tFoo\t,\u00A0a = 1\u3000)", "Foo(a = 1)", u""},
        {u"KL_ATTRIBUTE(Foo, a = f(1, g(2, 3)), b = 2)", "Foo(a = f(1, g(2, 3)); b = 2)", u""},
        {u"KL_ATTRIBUTE(A) (B)", "A()", u" (B)"},
        {u"KL_ATTRIBUTE(@\"x\", y)", "@%__AGSP__N0%(y)", u""},
        {u"KL_ATTRIBUTE(Foo, c = ')', d = (1, 2))", "Foo(c = ')'; d = (1, 2))", u""},
        // Commas split everywhere outside parentheses, character literals too.
        {u"KL_ATTRIBUTE(Foo, c = ',')", "Foo(c = '; ')", u""},
        // A customizer may use a marker that another customizer used too.
        {u"KL_ATTRIBUTE(Foo, a = @[@\"p\"], b = @[@\"p\"])", "Foo(a = @[@\"p\"]; b = @[@\"p\"])", u""},
        {u"KL_ATTRIBUTE(Foo, block = ^{\n    return 1;\n})", "Foo(block = ^{\n    return 1;\n})", u""},
    };
    for (const Case& attributeCase : cases) {
        CodeParseState state = stateAfterKeyWord(attributeCase.source);
        const std::string where = TextConversion::toUtf8(Text(attributeCase.source));
        EXPECT_EQ(attributeCase.attribute, attributeOf(state)) << where;
        EXPECT_EQ(Text(attributeCase.after), state.workCodeBuffer.remainingText()) << where;
    }
}

// Only what can be generated is kept (formerly, "KL_ATTRIBUTE(Foo, )"
// gave an empty customizer, which generated "attr1.;"): a customizer of only
// blanks and line breaks is left out. The class type is kept as written here;
// the header section parser leaves out an attribute whose class type is not an
// identifier.
TEST(AttributeDataParser, EmptyCustomizersAreNotKept) {
    struct Case {
        const char16_t* source;
        size_t customizers;
        const char* attribute;
    };
    const Case cases[] = {
        {u"KL_ATTRIBUTE(Foo, )", 0, "Foo()"},
        {u"KL_ATTRIBUTE(Foo,,a)", 1, "Foo(a)"},
        {u"KL_ATTRIBUTE(Foo, \t , a = 1,\u3000)", 1, "Foo(a = 1)"},
        {u"KL_ATTRIBUTE(Foo, a = @[@\"p\"], \u2028)", 1, "Foo(a = @[@\"p\"])"},
        {u"KL_ATTRIBUTE(Foo, @\" \")", 1, "Foo(@\" \")"},
        {u"KL_ATTRIBUTE()", 0, "()"},
        {u"KL_ATTRIBUTE(@\"x\")", 0, "@%__AGSP__N0%()"},
    };
    for (const Case& attributeCase : cases) {
        CodeParseState state = stateAfterKeyWord(attributeCase.source);
        std::shared_ptr<AttributeModel> attribute = AttributeDataParser::parseFrom(state);
        const std::string where = TextConversion::toUtf8(Text(attributeCase.source));
        ASSERT_NE(nullptr, attribute) << where;
        EXPECT_EQ(attributeCase.customizers, attribute->objectCustomizers.size()) << where;
        EXPECT_EQ(attributeCase.attribute, testsupport::utf8(attribute->classType) + "(" +
                                               testsupport::joined(attribute->objectCustomizers, "; ") + ")")
            << where;
    }
}

TEST(AttributeDataParser, BufferWithoutCompleteListGivesNoAttribute) {
    for (const char16_t* source : {u"KL_ATTRIBUTE @property int x;", u"KL_ATTRIBUTE(Foo, a = b", u"KL_ATTRIBUTE )(",
                                   u"KL_ATTRIBUTE '(' x)"}) {
        CodeParseState state = stateAfterKeyWord(source);
        const Text before = state.workCodeBuffer.remainingText();
        EXPECT_EQ(nullptr, AttributeDataParser::parseFrom(state)) << TextConversion::toUtf8(Text(source));
        EXPECT_EQ(before, state.workCodeBuffer.remainingText());
        // Asking again gives the same answer (from the index built on failure).
        EXPECT_EQ(nullptr, AttributeDataParser::parseFrom(state));
    }
}

// The parameter list must follow the keyword, blanks aside (formerly,
// the next parentheses anywhere later were taken: the attributes of a
// property, a category's name).
TEST(AttributeDataParser, ListMustFollowTheKeyWord) {
    struct Case {
        const char16_t* source;
        const char* attribute;
        const char16_t* after;  // the work buffer afterwards
    };
    const Case cases[] = {
        {u"KL_ATTRIBUTE @property (nonatomic) int x;", "none", u" @property (nonatomic) int x;"},
        {u"KL_ATTRIBUTE @interface Foo (Cat) @end", "none", u" @interface Foo (Cat) @end"},
        {u"KL_ATTRIBUTE (Foo, a = 1) @property int x;", "Foo(a = 1)", u" @property int x;"},
        {u"KL_ATTRIBUTE\t \t(Foo)", "Foo()", u""},
        {u"KL_ATTRIBUTE x(Foo)", "none", u" x(Foo)"},
        // An unclosed list at the front: none, even with a block further on.
        {u"KL_ATTRIBUTE(Foo, a = b @property (nonatomic) int x;", "none",
         u"(Foo, a = b @property (nonatomic) int x;"},
    };
    for (const Case& attributeCase : cases) {
        CodeParseState state = stateAfterKeyWord(attributeCase.source);
        const std::string where = TextConversion::toUtf8(Text(attributeCase.source));
        EXPECT_EQ(attributeCase.attribute, attributeOf(state)) << where;
        EXPECT_EQ(TextConversion::toUtf8(Text(attributeCase.after)),
                  TextConversion::toUtf8(state.workCodeBuffer.remainingText()))
            << where;
    }
}

TEST(AttributeDataParser, ExpansionWithoutTableOnlyTrims) {
    EXPECT_EQ((std::vector<Text>{u"a", u"%__AGSP__N0%"}),
              AttributeDataParser::expandedMetaMarkersInParameters({u" a ", u"\t%__AGSP__N0% "}, nullptr, false));
}

// The split as defined: top-level parenthesis blocks masked in a scratch
// table, the masked text split at every comma, each part trimmed and put back
// in single-pass mode.
std::vector<Text> literalSplitedParameters(const Text& text) {
    PreprocessedSourceCode scratch;
    scratch.sourceCode = text;
    SourceCodePreprocessor::processParamsBlocksInCode(scratch);
    std::vector<Text> parts;
    const Text masked = *scratch.sourceCode;
    int32_t start = 0;
    for (int32_t i = 0; i <= masked.length(); ++i) {
        if (i < masked.length() && masked.charAt(i) != u',') continue;
        PreprocessedSourceCode part{Text(masked, start, i - start), scratch.metaMarkers};
        part.sourceCode = part.sourceCode->trim();
        SourceCodePreprocessor::expandMetaMarkers(part, /*singlePass=*/true);
        parts.push_back(*part.sourceCode);
        start = i + 1;
    }
    return parts;
}

TEST(AttributeDataParser, SplitEqualsMaskingSplittingAndExpanding) {
    testsupport::RandomText random({u"(", u")", u",", u"'", u"\\", u"a", u" ", u"%__AGPB__N0%", u"%__AGPB__N1%",
                                    u"%__AGSP__N0%", u"%__AG", u"__N1%", u"%", u"PB"},
                                   21);
    for (int round = 0; round < 20000; ++round) {
        const Text text = random.next(16);
        ASSERT_EQ(literalSplitedParameters(text), AttributeDataParser::splitedParameters(text))
            << testsupport::printable(text);
    }
}

// Customizers against the full expansion of each one on its own, over a
// table whose fragments nest markers, hold "%" or marker characters at their
// ends, and texts with unknown, repeated and overlapping markers.
TEST(AttributeDataParser, CustomizerExpansionEqualsFullExpansion) {
    auto file = std::make_shared<PreprocessedSourceCode>();
    MetaMarkersContainer& table = *file->metaMarkers;
    table.addData(Text(u"\"a\""), MetaMarkerDataTypeString);                 // %__AGSP__N0%
    table.addData(Text(u"\"100%\""), MetaMarkerDataTypeString);              // %__AGSP__N1%
    table.addData(Text(u"[@%__AGSP__N0%]"), MetaMarkerDataTypeArray);         // %__AGAR__N0%
    table.addData(Text(u"{ x = %__AGAR__N0%; }"), MetaMarkerDataTypeCode);    // %__AGCB__N0%
    table.addData(Text(u"AB"), MetaMarkerDataTypeArray);                      // %__AGAR__N1%
    table.addData(Text(u""), MetaMarkerDataTypeArray);                        // %__AGAR__N2%
    table.addData(Text(u"[%__AGSP__N1%, %__AGAR__N1%]"), MetaMarkerDataTypeArray);  // %__AGAR__N3%
    table.addData(Text(u"[x%"), MetaMarkerDataTypeArray);                     // %__AGAR__N4%
    testsupport::RandomText random({u"%__AGSP__N0%", u"%__AGSP__N1%", u"%__AGAR__N0%", u"%__AGCB__N0%",
                                    u"%__AGAR__N1%", u"%__AGAR__N2%", u"%__AGAR__N3%", u"%__AGAR__N4%", u"%__AGSP__N9%", u"%__AG", u"SP__N0%", u"%",
                                    u" ", u"x = @", u"\t"},
                                   22);
    for (int round = 0; round < 50000; ++round) {
        std::vector<Text> parameters;
        for (int i = round % 3; i >= 0; --i) parameters.push_back(random.next(8));
        std::vector<Text> expected;
        for (const Text& parameter : parameters) {
            PreprocessedSourceCode one{AttributeDataParser::expandedMetaMarkersInParameters({parameter}, nullptr, false)[0],
                                       file->metaMarkers};
            SourceCodePreprocessor::expandMetaMarkers(one, /*singlePass=*/false);
            expected.push_back(*one.sourceCode);
        }
        ASSERT_EQ(expected, AttributeDataParser::expandedMetaMarkersInParameters(parameters, file.get(), false))
            << testsupport::printable(parameters[0]);
    }
}

}  // namespace
