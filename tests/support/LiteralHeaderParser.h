// The keyword walk of the header section parser done the slow, literal way,
// as a reference for the real one: the work buffer is a text erased from the
// front, every pattern is run by ICU through the erase-based extraction, the
// rules that count nesting (keywords with method heads, class heads) are read
// start by start with the nesting counted out, the parameter text of a method
// is reduced by repeated ICU replacements, a declarator's name is pieced
// together from ICU matches, an attribute's list is masked, split and expanded
// with the literal preprocessing forms, and every code block outside a
// protocol is walked after the blocks inside it are masked. The rules are
// those of the real walk: import operands right after their keyword,
// visibility keywords ignored in instance-variable blocks, blanks allowed
// after a method's return type, selector words only in method names, an
// attribute's list right after its keyword, and only identifiers as names.
// Only for short texts.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataModels/ParsedSourceFile.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"
#include "Logic/Helpers/TextRange.h"

namespace literal {

// Walks the preprocessed record and records the finished models in `parsed`.
void parsePreprocessedSourceCode(const std::shared_ptr<PreprocessedSourceCode>& sourceCodeInfo, ParsedSourceFile& parsed);

// The method parameter reduction by repeated ICU replacements.
Text onlyParameterNamesFrom(const Text& text);

// A class head at the front of a text, read part by part with anchored ICU
// matches and nesting counted out: the length the head takes and its parts.
struct ClassHeadReading {
    int32_t length = 0;
    OptionalText name;
    OptionalText category;
    std::optional<std::vector<Text>> protocols;
    bool parenthesesAfterName = false;
};
ClassHeadReading classHead(const Text& text);

// The first keyword of a text (a work buffer erased up to its front), read
// start by start: a run of keyword characters, or a method head with its
// balanced return type counted out, or one without return type behind a
// sign that stands at the start or after one of the characters that may
// precede a method.
TextRange firstKeyWord(const Text& text);
// The name of a declaration's declarator (the declaration without its ";"):
// the block or function-pointer group's last word, else, with attribute
// macros, bit-field widths and array markers taken off the end, the first word
// after the last "*" or ">" that is no pointer qualifier, else the last word;
// pieced together from ICU matches.
OptionalText declaratorName(Text declaration);
// The length of the parameter text at the front of the text, up to and
// including its ";" or the "%" of a curly-brace block marker, string and
// square-bracket markers matched and stepped over; 0 when there is no end.
int32_t methodParametersLength(const Text& text);

}  // namespace literal
