// The keyword walk of the header section parser done the slow, literal way,
// as a reference for the real one: the work buffer is a text erased from the
// front, every pattern is run by ICU through the erase-based extraction, the
// parameter text of a method is reduced by repeated ICU replacements, an
// attribute's list is masked, split and expanded with the literal
// preprocessing forms, and every code block is walked. The rules are those of
// the real walk: import operands right after their keyword, visibility
// keywords ignored in instance-variable blocks, blanks allowed after a
// method's return type, selector words only in method names. Only for short
// texts.
#pragma once

#include <memory>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataModels/ParsedSourceFile.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"

namespace literal {

// Walks the preprocessed record and records the finished models in `parsed`.
void parsePreprocessedSourceCode(const std::shared_ptr<PreprocessedSourceCode>& sourceCodeInfo, ParsedSourceFile& parsed);

// The method parameter reduction by repeated ICU replacements.
Text onlyParameterNamesFrom(const Text& text);

}  // namespace literal
