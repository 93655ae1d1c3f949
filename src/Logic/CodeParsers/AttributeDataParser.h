// Reads the parameter list of one attribute annotation, the parenthesised
// list after the keyword KL_ATTRIBUTE, into a new attribute model: the first
// parameter is the attribute's class, the others are its customizers with
// every masked fragment of the file put back ("key = @\"a,b\"").
//
// The file is preprocessed, so commas inside string literals and bracketed
// blocks are hidden behind markers already; parentheses are not masked in the
// file, so the parser masks the top-level parenthesis blocks of the list in a
// scratch table of its own before splitting at the commas, and puts them back
// at once in single-pass mode, which steps over the file's markers. Those are
// put back afterwards, in full mode with the file's table, so that nested
// fragments come back too. The class type gets no such expansion. Customizers
// that are empty, blanks and line breaks aside, are not kept.
//
// The list must follow the keyword, blanks aside: a "(" further on belongs to
// something else (the head of the declaration the annotation stands before).
// Everything up to the list's ")" is consumed. A buffer that does not begin
// with a complete block gives no attribute and keeps its text.
#pragma once

#include <memory>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"

class AttributeModel;
class CodeParseState;
class PreprocessedSourceCode;

class AttributeDataParser final {
public:
    AttributeDataParser() = delete;

    // The attribute of the parenthesis block at the front of the work buffer
    // (blanks in front of it aside); null, with the buffer unchanged, when
    // there is none.
    static std::shared_ptr<AttributeModel> parseFrom(CodeParseState& state);
    // The list's inner text split at the commas outside parentheses, each
    // part trimmed.
    static std::vector<Text> splitedParameters(const Text& text);
    // Each parameter trimmed of blanks (not line breaks), then with the
    // markers of the record's table put back in the given mode; the table is
    // shared, not copied. Without a record the parameters are only trimmed.
    static std::vector<Text> expandedMetaMarkersInParameters(const std::vector<Text>& parameters,
                                                              const PreprocessedSourceCode* sourceCodeInfo,
                                                              bool singlePass);

private:
    // The same on the parameters themselves.
    static void expandInPlace(std::vector<Text>& parameters, const PreprocessedSourceCode* sourceCodeInfo,
                              bool singlePass);
};
