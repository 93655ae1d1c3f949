// The preprocessing passes done the slow, literal way, as references for the
// linear passes: each search starts again at position 0 of the changed text,
// comments are found and deleted one at a time from the front, full expansion
// restarts after every marker it puts back, the line patterns are run by ICU
// itself, and directive lines are taken one line after the other. Only for
// short texts: most of these are quadratic or worse.
#pragma once

#include <memory>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"
#include "Logic/Helpers/TextRange.h"

namespace literal {

// The string literal as the generator reads it, as an ICU pattern: a quote not
// after a single quote, units of the line where a backslash escapes the next
// unit unless that is a line break, and the closing quote.
inline constexpr const char16_t* k_stringLiteralPattern = uR"re((?<!')"(?:[^"\\\r\n]|\\[^\r\n])*")re";
// The pattern first written down for it; it agrees with the one above on text
// without backslashes but backtracks exponentially on an unclosed quote.
inline constexpr const char16_t* k_originalStringLiteralPattern = uR"re((?<!')"((\\")*[^"\r\n]*(\\")*)*"'{0})re";

// Search from 0, mask the first match, search from 0 again.
void processBlockMatchedRegex(const Text& pattern, uint32_t type, PreprocessedSourceCode& record);

TextRange firstMultiLineCommentInString(const Text& string);
void removeMultiLineComments(PreprocessedSourceCode& record);
void processMultiLineCommentsInCode(PreprocessedSourceCode& record);
// Curly-brace blocks behind `extern` and a string-literal marker are linkage
// blocks: their braces become spaces instead.
void processBlocksInCode(PreprocessedSourceCode& record, char16_t opener, char16_t closer, uint32_t type);
void removeDirectives(PreprocessedSourceCode& record);
// Every match replaced by ICU's replaceAll.
void replaceAll(const char16_t* pattern, const char16_t* replacement, PreprocessedSourceCode& record);
void normalizeText(PreprocessedSourceCode& record);
void expandMetaMarkers(PreprocessedSourceCode& record, bool singlePass);

std::shared_ptr<PreprocessedSourceCode> prepareCodeForParsingWithImports(const Text& text);
std::shared_ptr<PreprocessedSourceCode> prepareCodeForParsingWithoutImports(const Text& text);
std::shared_ptr<PreprocessedSourceCode> prepareCodeForInjecting(const Text& text);

}  // namespace literal
