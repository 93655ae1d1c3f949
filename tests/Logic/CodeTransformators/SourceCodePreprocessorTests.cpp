#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "Logic/CodeTransformators/SourceCodePreprocessor.h"
#include "Logic/DataContainers/MetaMarkersContainer.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"
#include "support/RandomText.h"

namespace {

using testsupport::printable;

Text T(const char16_t* text) { return Text(text); }

std::map<std::string, std::string> tableOf(const PreprocessedSourceCode& record) {
    std::map<std::string, std::string> table;
    for (const auto& [marker, data] : record.metaMarkers->dictionary()) table[printable(marker)] = printable(data);
    return table;
}

PreprocessedSourceCode recordWith(const Text& text) {
    PreprocessedSourceCode record;
    record.sourceCode = text;
    return record;
}

const char16_t* const k_workedExample =
    u"#import \"Foo.h\"\n"
    u"#import <Foundation/Foundation.h>\n"
    u"\n"
    u"/* A sample \"class\" */\n"
    u"KL_ATTRIBUTE(SerializableAttribute, key = @\"a,b\")\n"
    u"@interface Foo : NSObject {\n"
    u"    int _count; // counter\n"
    u"}\n"
    u"KL_ATTRIBUTE(RangeAttribute, range = NSMakeRange(1, 2), values = @[@1, @2])\n"
    u"@property (nonatomic) int count;\n"
    u"@end\n";

const std::map<std::string, std::string> k_workedExampleTable = {
    {"%__AGSP__N0%", "\"Foo.h\""},
    {"%__AGSP__N1%", "\"class\""},
    {"%__AGSP__N2%", "\"a,b\""},
    {"%__AGAR__N0%", "[@1, @2]"},
    {"%__AGCB__N0%", "{\\u000A    int _count; \\u000A}"},
};

}  // namespace

TEST(SourceCodePreprocessor, WorkedExampleForParsing) {
    auto withImports = SourceCodePreprocessor::prepareCodeForParsingWithImports(T(k_workedExample));
    ASSERT_TRUE(withImports);
    EXPECT_EQ(printable(*withImports->sourceCode),
              "#import %__AGSP__N0% #import <Foundation/Foundation.h> KL_ATTRIBUTE(SerializableAttribute, key = "
              "@%__AGSP__N2%) @interface Foo : NSObject %__AGCB__N0% KL_ATTRIBUTE(RangeAttribute, range = "
              "NSMakeRange(1, 2), values = @%__AGAR__N0%) @property (nonatomic) int count; @end ");
    EXPECT_EQ(tableOf(*withImports), k_workedExampleTable);

    auto withoutImports = SourceCodePreprocessor::prepareCodeForParsingWithoutImports(T(k_workedExample));
    ASSERT_TRUE(withoutImports);
    EXPECT_EQ(printable(*withoutImports->sourceCode),
              " KL_ATTRIBUTE(SerializableAttribute, key = @%__AGSP__N2%) @interface Foo : NSObject %__AGCB__N0% "
              "KL_ATTRIBUTE(RangeAttribute, range = NSMakeRange(1, 2), values = @%__AGAR__N0%) @property "
              "(nonatomic) int count; @end ");
    EXPECT_EQ(tableOf(*withoutImports), k_workedExampleTable);
}

TEST(SourceCodePreprocessor, WorkedExampleForInjecting) {
    auto record = SourceCodePreprocessor::prepareCodeForInjecting(T(k_workedExample));
    ASSERT_TRUE(record);
    EXPECT_EQ(*record->sourceCode, T(u"#import %__AGSP__N0%\n"
                                     u"#import <Foundation/Foundation.h>\n"
                                     u"\n"
                                     u"%__AGCML__N0%\n"
                                     u"KL_ATTRIBUTE(SerializableAttribute, key = @%__AGSP__N2%)\n"
                                     u"@interface Foo : NSObject {\n"
                                     u"    int _count; %__AGCSL__N0%\n"
                                     u"}\n"
                                     u"KL_ATTRIBUTE(RangeAttribute, range = NSMakeRange(1, 2), values = @[@1, @2])\n"
                                     u"@property (nonatomic) int count;\n"
                                     u"@end\n"));
    const std::map<std::string, std::string> expectedTable = {
        {"%__AGSP__N0%", "\"Foo.h\""},
        {"%__AGSP__N1%", "\"class\""},
        {"%__AGSP__N2%", "\"a,b\""},
        {"%__AGCML__N0%", "/* A sample %__AGSP__N1% */"},
        {"%__AGCSL__N0%", "// counter"},
    };
    EXPECT_EQ(tableOf(*record), expectedTable);

    SourceCodePreprocessor::expandMetaMarkers(*record, /*singlePass=*/false);
    EXPECT_EQ(*record->sourceCode, T(k_workedExample));
}

TEST(SourceCodePreprocessor, EntryPointsRefuseEmptyText) {
    for (const OptionalText& text : {OptionalText(), OptionalText(T(u"")), OptionalText(T(u"(null)"))}) {
        EXPECT_FALSE(SourceCodePreprocessor::prepareCodeForParsingWithImports(text));
        EXPECT_FALSE(SourceCodePreprocessor::prepareCodeForParsingWithoutImports(text));
        EXPECT_FALSE(SourceCodePreprocessor::prepareCodeForInjecting(text));
    }
    // Passes leave a record without text alone.
    PreprocessedSourceCode record;
    SourceCodePreprocessor::processStringParamsInCode(record);
    SourceCodePreprocessor::processCodeBlocksInCode(record);
    SourceCodePreprocessor::normalizeText(record);
    SourceCodePreprocessor::expandMetaMarkers(record, false);
    EXPECT_FALSE(record.sourceCode.has_value());
}

// Whole preprocessing for parsing (with imports): text and table.
TEST(SourceCodePreprocessor, ParsingEdgeCases) {
    struct Case {
        const char16_t* input;
        const char* text;
        std::map<std::string, std::string> table;
    };
    const Case cases[] = {
        // A literal inside a comment takes a number; the comment goes, marker and all.
        {u"/* \"x\" */ s = @\"y\";", " s = @%__AGSP__N1%;", {{"%__AGSP__N0%", "\"x\""}, {"%__AGSP__N1%", "\"y\""}}},
        // Comment openers inside literals open nothing.
        {u"u = @\"http://a/*b\"; // c", "u = @%__AGSP__N0%; ", {{"%__AGSP__N0%", "\"http://a/*b\""}}},
        // A "/*" inside a single-line comment runs to the next "*/".
        {u"a // b /* c\nd */ e\nf", "a f", {}},
        // '"' opens nothing; a quote after any other unit does.
        {u"c = '\"'; s = \"q\"", "c = '\"'; s = %__AGSP__N0%", {{"%__AGSP__N0%", "\"q\""}}},
        // Escaped quotes stay inside their literal wherever they stand.
        {u"s = \"a\\\"b\" t", "s = %__AGSP__N0% t", {{"%__AGSP__N0%", "\"a\\\"b\""}}},
        {u"s = \"\\\\\" t", "s = %__AGSP__N0% t", {{"%__AGSP__N0%", "\"\\\\\""}}},
        // An unclosed literal masks nothing; the next line is read afresh.
        {u"s = \"ab\nt = \"c\"", "s = \"ab t = %__AGSP__N0%", {{"%__AGSP__N0%", "\"c\""}}},
        {u"s = \"a\\\n\"", "s = \"a\\ \"", {}},
        // Directives: with one space they go, without it they stay.
        {u"#import<Foo.h>\n#include <a.h>\nx", "#import<Foo.h> x", {}},
        {u"#include\t<a.h>\nx", "#include <a.h> x", {}},
        // Blocks: the outer one whole; a brace block holds its inner markers.
        {u"{ if (x) { y(); } }", "%__AGCB__N0%", {{"%__AGCB__N0%", "{ if (x) { y(); } }"}}},
        {u"{ a = [b c]; s = @\"}\"; }",
         "%__AGCB__N0%",
         {{"%__AGSP__N0%", "\"}\""}, {"%__AGAR__N0%", "[b c]"}, {"%__AGCB__N0%", "{ a = %__AGAR__N0%; s = @%__AGSP__N0%; }"}}},
        {u"a ] b [c]", "a ] b [c]", {}},
        {u"] [[x]] [y]", "] [%__AGAR__N0%] [y]", {{"%__AGAR__N0%", "[x]"}}},
        {u"[a] [b", "%__AGAR__N0% [b", {{"%__AGAR__N0%", "[a]"}}},
        // A character literal holding an escaped backslash ends at its last quote.
        {u"c = '\\\\'; {x}", "c = '\\\\'; %__AGCB__N0%", {{"%__AGCB__N0%", "{x}"}}},
        // White space folds, ends are not trimmed.
        {u"\na\r\n\tb  \n", " a b ", {}},
        // An unclosed comment stops comment removal; the rest stays.
        {u"a /* b */ c /* d [e]", "a c /* d %__AGAR__N0%", {{"%__AGAR__N0%", "[e]"}}},
        // A restart would pair the "/" left in front with the "*" behind.
        {u"//**/*x*/y", "y", {}},
    };
    for (const Case& c : cases) {
        auto record = SourceCodePreprocessor::prepareCodeForParsingWithImports(T(c.input));
        ASSERT_TRUE(record) << printable(T(c.input));
        EXPECT_EQ(printable(*record->sourceCode), c.text) << printable(T(c.input));
        EXPECT_EQ(tableOf(*record), c.table) << printable(T(c.input));
    }
}

struct EntryCase {
    const char16_t* input;
    const char* text;
    std::map<std::string, std::string> table;
};

void expectParsingResults(const EntryCase* cases, size_t count, bool withImports) {
    for (const EntryCase& c : std::span(cases, count)) {
        auto record = withImports ? SourceCodePreprocessor::prepareCodeForParsingWithImports(T(c.input))
                                  : SourceCodePreprocessor::prepareCodeForParsingWithoutImports(T(c.input));
        ASSERT_TRUE(record) << printable(T(c.input));
        EXPECT_EQ(printable(*record->sourceCode), c.text) << printable(T(c.input));
        EXPECT_EQ(tableOf(*record), c.table) << printable(T(c.input));
    }
}

// A curly-brace block behind `extern "C"` was one marker, and with it all it
// held: a header wrapped for C++ lost every declaration. Its braces now go and
// the blocks inside it are masked on their own.
TEST(SourceCodePreprocessor, LinkageBlocksAreTransparent) {
    const EntryCase cases[] = {
        // The usual wrapping. Once the whole file from "{" on was "%__AGCB__N0%".
        {u"#ifdef __cplusplus\nextern \"C\" {\n#endif\n\nKL_ATTRIBUTE(A)\n@interface Foo : NSObject {\n    int _x;\n}\n"
         u"@property int y;\n@end\n\n#ifdef __cplusplus\n}\n#endif\n",
         " extern %__AGSP__N0% KL_ATTRIBUTE(A) @interface Foo : NSObject %__AGCB__N0% @property int y; @end ",
         {{"%__AGSP__N0%", "\"C\""}, {"%__AGCB__N0%", "{\\u000A    int _x;\\u000A}"}}},
        // Function bodies inside are blocks of their own; no white space, or
        // any of space, tab, CR and LF, around the marker.
        {u"extern \"C\" { void f(void) { g(); } int h; }",
         "extern %__AGSP__N0% void f(void) %__AGCB__N0% int h; ",
         {{"%__AGSP__N0%", "\"C\""}, {"%__AGCB__N0%", "{ g(); }"}}},
        {u"extern\"C\"{int a;}", "extern%__AGSP__N0% int a; ", {{"%__AGSP__N0%", "\"C\""}}},
        {u"extern \r\n\"C\"\t\r{int a;}", "extern %__AGSP__N0% int a; ", {{"%__AGSP__N0%", "\"C\""}}},
        // Linkage blocks inside a linkage block.
        {u"extern \"C\" { extern \"C++\" { int a; } { b } }",
         "extern %__AGSP__N0% extern %__AGSP__N1% int a; %__AGCB__N0% ",
         {{"%__AGSP__N0%", "\"C\""}, {"%__AGSP__N1%", "\"C++\""}, {"%__AGCB__N0%", "{ b }"}}},
        // "extern" at the end of a longer name, no literal in front of "{", or
        // more than white space between them: ordinary blocks.
        {u"myextern \"C\" { a } _extern \"C\" { b } $extern \"C\" { c } externC \"C\" { d }",
         "myextern %__AGSP__N0% %__AGCB__N0% _extern %__AGSP__N1% %__AGCB__N1% $extern %__AGSP__N2% %__AGCB__N2% "
         "externC %__AGSP__N3% %__AGCB__N3%",
         {{"%__AGSP__N0%", "\"C\""}, {"%__AGSP__N1%", "\"C\""}, {"%__AGSP__N2%", "\"C\""}, {"%__AGSP__N3%", "\"C\""},
          {"%__AGCB__N0%", "{ a }"}, {"%__AGCB__N1%", "{ b }"}, {"%__AGCB__N2%", "{ c }"}, {"%__AGCB__N3%", "{ d }"}}},
        {u"extern { a } extern \"C\" int f(void) { b }",
         "extern %__AGCB__N0% extern %__AGSP__N0% int f(void) %__AGCB__N1%",
         {{"%__AGSP__N0%", "\"C\""}, {"%__AGCB__N0%", "{ a }"}, {"%__AGCB__N1%", "{ b }"}}},
        // A linkage head inside an ordinary block changes nothing.
        {u"{ extern \"C\" { a } }",
         "%__AGCB__N0%",
         {{"%__AGSP__N0%", "\"C\""}, {"%__AGCB__N0%", "{ extern %__AGSP__N0% { a } }"}}},
        // Unclosed, it stops the masking as any unclosed opener does.
        {u"{a} extern \"C\" { {b} @end", "%__AGCB__N0% extern %__AGSP__N0% { {b} @end",
         {{"%__AGSP__N0%", "\"C\""}, {"%__AGCB__N0%", "{a}"}}},
        // Behind a stray closer no block is top-level.
        {u"} extern \"C\" { a }", "} extern %__AGSP__N0% { a }", {{"%__AGSP__N0%", "\"C\""}}},
        // The braces of an emptied linkage block are spaces, so a block right
        // behind it follows the same head.
        {u"extern \"C\" { } { a }", "extern %__AGSP__N0% a ", {{"%__AGSP__N0%", "\"C\""}}},
    };
    expectParsingResults(cases, std::size(cases), /*withImports=*/true);

    // The pass on its own: the braces become spaces, the rest stays as it is.
    PreprocessedSourceCode record = recordWith(T(u"extern %__AGSP__N0%\n{\n  int f() { }\n}\n"));
    SourceCodePreprocessor::processCodeBlocksInCode(record);
    EXPECT_EQ(*record.sourceCode, T(u"extern %__AGSP__N0%\n \n  int f() %__AGCB__N0%\n \n"));
}

// Directive lines were text like any other: "#if X" in an instance-variable
// block began an instance variable, a "#define" holding "@property" or
// "KL_ATTRIBUTE(...)" made members and attributes, and both branches of an
// "#if" joined the declarations. Now they go, continued lines with them.
TEST(SourceCodePreprocessor, DirectiveLinesAreRemoved) {
    const EntryCase cases[] = {
        {u"@interface Foo : NSObject {\n#if TARGET_OS_IPHONE\n    UIView *_view;\n#else\n    NSView *_view;\n"
         u"#endif\n}\n- (void)show;\n@end\n",
         "@interface Foo : NSObject %__AGCB__N0% - (void)show; @end ",
         {{"%__AGCB__N0%", "{\\u000A\\u000A    UIView *_view;\\u000A\\u000A    NSView *_view;\\u000A\\u000A}"}}},
        {u"#define PROPERTY @property int hidden;\n#define ATTRIBUTE KL_ATTRIBUTE(Hidden)\n"
         u"KL_ATTRIBUTE(A)\n@property int y;",
         " KL_ATTRIBUTE(A) @property int y;",
         {}},
        {u"#if X\n- (void)a:(int)x;\n#else\n- (void)a;\n#endif\n", " - (void)a:(int)x; - (void)a; ", {}},
        // A continued "#define": its "#include" goes with it, and so does what
        // continues behind that (the include pass alone would have cut the
        // "#include" line with its backslash and left "@property int name;").
        {u"#define DECLARE(name) \\\n#include \"a.h\" \\\n@property int name;\n@property int z;",
         " @property int z;",
         {{"%__AGSP__N0%", "\"a.h\""}}},
        // Imports and includes keep their own handling, with or without the space.
        {u"#import<A.h>\n#import \"B.h\"\n#include <c.h>\n#include<d.h>\n#include_next <e.h>\n# import <f.h>\n"
         u"@class G;",
         "#import<A.h> #import %__AGSP__N0% #include<d.h> # import <f.h> @class G;",
         {{"%__AGSP__N0%", "\"B.h\""}}},
        // Blanks in front of "#" and behind it; no word, or "#" not first: no directive.
        {u"  \t#pragma mark - Actions\n\t# define A 1\n#\n# \n#!x\nx #if y\n# 12 \"f.m\"\n",
         " # # #!x x #if y ",
         {{"%__AGSP__N0%", "\"f.m\""}}},
        // CR, LF and CR LF end lines, and a backslash last on one continues it.
        {u"#if A\rx\n#if B\ny\r\n#if C\r\nz", " x y z", {}},
        {u"#define A \\\r\nx\r\ny\n#define B \\\ry\rz\n#define C \\\n \\\n w\nv", " y z v", {}},
        // Only a backslash that is last continues, as the line stands without
        // its comments; a comment in front of "#" goes first.
        {u"#define A \\ \nx\n#define B \\x\ny\n#define C \\ // note\nz\n#define D // c \\\nu\n#define E \\// c\nw\nv",
         " x y z u v", {}},
        {u"/* a */ #if X\nx\n/* b\n */#if Y\ny", " x y", {}},
        // The literals of a directive line keep their numbers, as in comments.
        {u"#define S @\"a\"\nx = @\"b\";",
         " x = @%__AGSP__N1%;",
         {{"%__AGSP__N0%", "\"a\""}, {"%__AGSP__N1%", "\"b\""}}},
        // Other line terminators do not end a directive line.
        {u"#if X\u2028y\u000Bz\nw", " w", {}},
    };
    expectParsingResults(cases, std::size(cases), /*withImports=*/true);

    const EntryCase withoutImports[] = {
        {u"#import<A.h>\n#import \"B.h\"\n#define X \\\n#import \"C.h\"\n@class G;", "#import<A.h> @class G;",
         {{"%__AGSP__N0%", "\"B.h\""}, {"%__AGSP__N1%", "\"C.h\""}}},
    };
    expectParsingResults(withoutImports, std::size(withoutImports), /*withImports=*/false);

    // The pass on its own keeps every line break and the blanks in front of "#".
    PreprocessedSourceCode record = recordWith(T(u"a\n  #if X \\\r\n y \\\n z\r\n#endif\n#import <b.h>\nb"));
    SourceCodePreprocessor::removeDirectives(record);
    EXPECT_EQ(*record.sourceCode, T(u"a\n  \r\n\n\r\n\n#import <b.h>\nb"));
}

TEST(SourceCodePreprocessor, SinglePasses) {
    PreprocessedSourceCode record = recordWith(T(u"a\r\n\tb"));
    SourceCodePreprocessor::normalizeText(record);
    EXPECT_EQ(*record.sourceCode, T(u"a b"));
    record = recordWith(T(u"\nx\n"));
    SourceCodePreprocessor::normalizeText(record);
    EXPECT_EQ(*record.sourceCode, T(u" x "));

    record = recordWith(T(u"NSMakeRange(1, (2)) f(x"));
    SourceCodePreprocessor::processParamsBlocksInCode(record);
    EXPECT_EQ(*record.sourceCode, T(u"NSMakeRange%__AGPB__N0% f(x"));
    EXPECT_EQ(record.metaMarkers->dataForMetaMarker(T(u"%__AGPB__N0%")), T(u"(1, (2))"));

    // No kind, no masking.
    record = recordWith(T(u"(a)"));
    SourceCodePreprocessor::processBlocksInCode(record, u'(', u')', 6);
    EXPECT_EQ(*record.sourceCode, T(u"(a)"));

    record = recordWith(T(u"#import \"a.h\"\n#import <b.h>\n#importx\nc"));
    SourceCodePreprocessor::removeImports(record);
    EXPECT_EQ(*record.sourceCode, T(u"\n\n#importx\nc"));

    // ICU's "." stops at every line terminator, not only at the line feed.
    record = recordWith(T(u"a // b\u2028c // d\u000Be // f\u0085g"));
    SourceCodePreprocessor::removeSingleLineComments(record);
    EXPECT_EQ(*record.sourceCode, T(u"a \u2028c \u000Be \u0085g"));

    EXPECT_EQ(SourceCodePreprocessor::firstMultiLineCommentInString(T(u"a /*/ b */ c")), (TextRange{2, 8}));
    EXPECT_EQ(SourceCodePreprocessor::firstMultiLineCommentInString(T(u"*/ /**/")), (TextRange{3, 4}));
    EXPECT_EQ(SourceCodePreprocessor::firstMultiLineCommentInString(T(u"a /* b")), (TextRange{0, 0}));
    EXPECT_EQ(SourceCodePreprocessor::firstMultiLineCommentInString(T(u"a */ b")), (TextRange{0, 0}));
}

TEST(SourceCodePreprocessor, ProcessBlockMatchedRegex) {
    PreprocessedSourceCode record = recordWith(T(u"a1b22c"));
    SourceCodePreprocessor::processBlockMatchedRegex(T(u"[0-9]+"), MetaMarkerDataTypeParams, record);
    EXPECT_EQ(*record.sourceCode, T(u"a%__AGPB__N0%b%__AGPB__N1%c"));
    EXPECT_EQ(record.metaMarkers->dataForMetaMarker(T(u"%__AGPB__N1%")), T(u"22"));
    // An empty match masks nothing and does not loop.
    record = recordWith(T(u"ab"));
    SourceCodePreprocessor::processBlockMatchedRegex(T(u"x*"), MetaMarkerDataTypeParams, record);
    EXPECT_EQ(*record.sourceCode, T(u"ab"));
    EXPECT_EQ(record.metaMarkers->count(), 0u);
    // A pattern that does not compile changes nothing.
    record = recordWith(T(u"a(b"));
    SourceCodePreprocessor::processBlockMatchedRegex(T(u"("), MetaMarkerDataTypeParams, record);
    EXPECT_EQ(*record.sourceCode, T(u"a(b"));
}

TEST(SourceCodePreprocessor, Expansion) {
    for (const bool singlePass : {false, true}) {
        PreprocessedSourceCode record = recordWith(T(u"x %__AGCB__N0% y"));
        SourceCodePreprocessor::expandMetaMarkers(record, singlePass);
        EXPECT_EQ(*record.sourceCode, T(u"x %__AGCB__N0% y"));  // empty table

        record.metaMarkers->addData(T(u"\"z\""), MetaMarkerDataTypeString);
        record.metaMarkers->addData(T(u"{ s = @%__AGSP__N0%; }"), MetaMarkerDataTypeCode);
        SourceCodePreprocessor::expandMetaMarkers(record, singlePass);
        EXPECT_EQ(*record.sourceCode, T(u"x { s = @\"z\"; } y"));
    }

    // A marker met a second time, or one of no table, stays in either mode.
    for (const bool singlePass : {false, true}) {
        PreprocessedSourceCode record = recordWith(T(u"%__AGSP__N0% %__AGSP__N0% %__AGSP__N9% %__AGAR__N0%"));
        record.metaMarkers->addData(T(u"\"a\""), MetaMarkerDataTypeString);
        record.metaMarkers->addData(T(u"[b]"), MetaMarkerDataTypeArray);
        SourceCodePreprocessor::expandMetaMarkers(record, singlePass);
        EXPECT_EQ(*record.sourceCode, T(u"\"a\" %__AGSP__N0% %__AGSP__N9% [b]"));
    }

    // Full mode finds a marker that begins at a fake one's closing "%", and one
    // that a restored fragment completes with the text in front of it.
    PreprocessedSourceCode record = recordWith(T(u"%__AGSP__N9%__AGSP__N0% %__AGSP__N%__AGAR__N0%"));
    record.metaMarkers->addData(T(u"\"a\""), MetaMarkerDataTypeString);
    record.metaMarkers->addData(T(u"1%"), MetaMarkerDataTypeArray);
    record.metaMarkers->addData(T(u"\"one\""), MetaMarkerDataTypeString);
    SourceCodePreprocessor::expandMetaMarkers(record, /*singlePass=*/false);
    EXPECT_EQ(*record.sourceCode, T(u"%__AGSP__N9\"a\" \"one\""));
}

// Inputs built to make a careless scanner quadratic, deep or crash. Each must
// finish quickly and give what its construction says.
TEST(SourceCodePreprocessor, HostileInputs) {
    const int32_t count = 100000;
    for (const char16_t* pair : {u"[]", u"{}", u"()"}) {
        Text nested;
        for (int32_t i = 0; i < count; ++i) nested.append(pair[0]);
        for (int32_t i = 0; i < count; ++i) nested.append(pair[1]);
        auto record = SourceCodePreprocessor::prepareCodeForParsingWithImports(nested);
        ASSERT_TRUE(record);
        if (pair[0] == u'(') {
            EXPECT_EQ(*record->sourceCode, nested);
            SourceCodePreprocessor::processParamsBlocksInCode(*record);
        }
        EXPECT_EQ(record->sourceCode->length(), 12);
        SourceCodePreprocessor::expandMetaMarkers(*record, /*singlePass=*/false);
        EXPECT_EQ(*record->sourceCode, nested);

        // Unclosed: nothing is masked.
        nested.truncate(nested.length() - 1);
        record = SourceCodePreprocessor::prepareCodeForParsingWithImports(nested);
        EXPECT_EQ(*record->sourceCode, nested);
    }

    // A million units on one line behind an unclosed quote, then escaped quotes.
    Text line(u"s = \"");
    for (int32_t i = 0; i < 1000000; ++i) line.append(char16_t(i % 2 ? u'"' : u'\\'));
    auto record = SourceCodePreprocessor::prepareCodeForParsingWithImports(line);
    EXPECT_EQ(*record->sourceCode, line);
    EXPECT_EQ(record->metaMarkers->count(), 0u);

    // 100,000 literals, each nested a level deeper in fragments when expanded.
    Text literals;
    for (int32_t i = 0; i < count; ++i) literals.append(u"@\"s\" ");
    record = SourceCodePreprocessor::prepareCodeForInjecting(literals);
    EXPECT_EQ(record->metaMarkers->count(), static_cast<uint64_t>(count));
    SourceCodePreprocessor::expandMetaMarkers(*record, /*singlePass=*/true);
    EXPECT_EQ(*record->sourceCode, literals);

    // Unclosed comments and lone openers by the thousand.
    Text openers;
    for (int32_t i = 0; i < count; ++i) openers.append(u"/* \" ' [ { \n");
    record = SourceCodePreprocessor::prepareCodeForParsingWithImports(openers);
    EXPECT_EQ(record->metaMarkers->count(), 0u);
    record = SourceCodePreprocessor::prepareCodeForInjecting(openers);
    EXPECT_EQ(*record->sourceCode, openers);

    // Fragments nested 100,000 deep expand without deep recursion, in either mode.
    for (const bool singlePass : {false, true}) {
        PreprocessedSourceCode chain;
        Text marker;
        for (int32_t i = 0; i < count; ++i) {
            Text fragment(u"(");
            fragment.append(marker).append(u")");
            marker = *chain.metaMarkers->addData(fragment, MetaMarkerDataTypeParams);
        }
        chain.sourceCode = marker;
        SourceCodePreprocessor::expandMetaMarkers(chain, singlePass);
        Text expected;
        for (int32_t i = 0; i < count; ++i) expected.append(char16_t(u'('));
        for (int32_t i = 0; i < count; ++i) expected.append(char16_t(u')'));
        EXPECT_EQ(*chain.sourceCode, expected);
    }

    // NUL units and lone surrogates are ordinary units.
    const char16_t odd[] = {u'a', 0, u'"', 0xD800, u'"', 0xDC00, u'/', u'/', 0xDFFF, 0, u'\n', u'{', 0xD800, u'}'};
    const Text oddText(odd, static_cast<int32_t>(sizeof odd / sizeof odd[0]));
    record = SourceCodePreprocessor::prepareCodeForInjecting(oddText);
    EXPECT_EQ(record->metaMarkers->count(), 2u);
    SourceCodePreprocessor::expandMetaMarkers(*record, /*singlePass=*/false);
    EXPECT_EQ(*record->sourceCode, oddText);
    record = SourceCodePreprocessor::prepareCodeForParsingWithImports(oddText);
    const char16_t expected[] = {u'a', 0, u'%', u'_', u'_', u'A', u'G', u'S', u'P', u'_', u'_', u'N', u'0', u'%',
                                 0xDC00, u' ', u'%', u'_', u'_', u'A', u'G', u'C', u'B', u'_', u'_', u'N', u'0', u'%'};
    EXPECT_EQ(*record->sourceCode, Text(expected, static_cast<int32_t>(sizeof expected / sizeof expected[0])));
}

// Linkage blocks and directive lines built to make a careless scanner
// quadratic: every emptied linkage block leaves spaces that a test for the next
// head would cross again, nested and unclosed heads that a reader ahead would
// read to their closers or the end each time, and one directive continued over
// 100,000 lines.
TEST(SourceCodePreprocessor, HostileLinkageAndDirectiveInputs) {
    const int32_t count = 100000;
    Text emptied(u"extern \"C\" ");
    for (int32_t i = 0; i < count; ++i) emptied.append(u"{}");
    auto record = SourceCodePreprocessor::prepareCodeForParsingWithImports(emptied);
    EXPECT_EQ(*record->sourceCode, T(u"extern %__AGSP__N0% "));
    PreprocessedSourceCode pass = recordWith(T(u"extern %__AGSP__N0% "));
    for (int32_t i = 0; i < count; ++i) pass.sourceCode->append(u"{}");
    SourceCodePreprocessor::processCodeBlocksInCode(pass);
    EXPECT_EQ(pass.sourceCode->length(), 20 + 2 * count);
    EXPECT_EQ(pass.metaMarkers->count(), 0u);

    Text unclosed;
    for (int32_t i = 0; i < count; ++i) unclosed.append(u"extern \"C\" { {x} ");
    record = SourceCodePreprocessor::prepareCodeForParsingWithImports(unclosed);
    EXPECT_EQ(record->metaMarkers->count(), static_cast<uint64_t>(count));  // the literals only

    Text nested;
    for (int32_t i = 0; i < count; ++i) nested.append(u"extern \"C\" {");
    for (int32_t i = 0; i < count; ++i) nested.append(u"}");
    record = SourceCodePreprocessor::prepareCodeForParsingWithImports(nested);
    EXPECT_EQ(record->sourceCode->indexOf(u'{'), -1);
    EXPECT_EQ(record->metaMarkers->count(), static_cast<uint64_t>(count));

    Text separate;
    for (int32_t i = 0; i < count; ++i) separate.append(u"extern \"C\" { int a; {x} }\n");
    record = SourceCodePreprocessor::prepareCodeForParsingWithImports(separate);
    EXPECT_EQ(record->metaMarkers->count(), static_cast<uint64_t>(2 * count));
    EXPECT_EQ(record->sourceCode->indexOf(u'{'), -1);

    Text continued(u"#define A \\\n");
    for (int32_t i = 0; i < count; ++i) continued.append(u"  @property int x; \\\n");
    continued.append(u"y\nz");
    record = SourceCodePreprocessor::prepareCodeForParsingWithImports(continued);
    EXPECT_EQ(*record->sourceCode, T(u" z"));
}

// Files will be preprocessed on several threads at once: the buffers and table
// storage each thread keeps must not leak between them, and a table made on one
// thread may be dropped on another.
TEST(SourceCodePreprocessor, ThreadsPreprocessIndependently) {
    const Text input(k_workedExample);
    const auto expected = SourceCodePreprocessor::prepareCodeForParsingWithImports(input);
    std::vector<std::vector<std::shared_ptr<PreprocessedSourceCode>>> results(4);
    std::vector<std::thread> threads;
    for (auto& perThread : results) {
        threads.emplace_back([&input, &perThread] {
            for (int round = 0; round < 200; ++round) {
                Text text(input);
                for (int copies = round % 7; copies > 0; --copies) text.append(input);
                perThread.push_back(SourceCodePreprocessor::prepareCodeForParsingWithImports(text));
                auto injected = SourceCodePreprocessor::prepareCodeForInjecting(text);
                SourceCodePreprocessor::expandMetaMarkers(*injected, /*singlePass=*/false);
                if (*injected->sourceCode != text) perThread.push_back(nullptr);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const auto& perThread : results) {
        ASSERT_EQ(perThread.size(), 200u);
        for (size_t round = 0; round < perThread.size(); round += 7) {
            ASSERT_TRUE(perThread[round]);
            EXPECT_EQ(*perThread[round]->sourceCode, *expected->sourceCode);
            EXPECT_EQ(tableOf(*perThread[round]), k_workedExampleTable);
        }
    }
    results.clear();  // tables made on the workers, dropped here
}
