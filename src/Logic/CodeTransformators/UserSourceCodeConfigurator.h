// Gives a user's implementation file one include of each annotated class's
// generated file, right after the class's `@implementation` head.
//
// The file is first masked for injecting: string literals, then comments, stand
// behind meta markers, so that nothing inside them is mistaken for code and the
// file comes back character for character when the markers are expanded. A
// class counts as included when exactly one string literal of the file (an
// include, an import, any literal, one inside a comment) is the quoted name of
// its generated file; otherwise every include of that name is removed and one is
// inserted on its own line after the head (and after an instance-variable
// block), the blanks in front of it folded into one line feed and an empty line
// behind it. The include's file name is itself a new string marker, so the
// final expansion writes it out with the rest.
//
// The places are described by ICU patterns (injectPlaceSearchRegexForClass),
// but ICU runs them in quadratic time on a long run of blanks after the class
// name, and in cubic time after a category; removing includes and folding the
// blanks in front of the new one have the same weakness. So every step here is
// a scan in one pass that gives what the pattern gives (the tests compare them
// with ICU on random texts), and the includes of all classes are written into
// the text in one pass at the end, so that a file with many classes costs no
// more than one pass per class that needs includes removed.
//
// Choices where the rules leave room, and mends:
// - A class or category name is inserted into a pattern, so it must hold only
//   letters, digits, "_" and "@" (none of them special in a pattern). A class
//   whose names fail that check is left alone: no removal, no include.
// - Every head of the class found gets an include of its own marker, so that
//   each expands to the file name (one marker shared by two places would be put
//   back at the first only, leaving marker text in the user's file). A marker is
//   only made for a head that is found, so a later model of the same name is not
//   told the file is included when nothing was inserted.
// - Removal goes on until no include of the class's file is left, also where
//   removing one brings an earlier "#include" next to a later file name.
// - Expansion is exact only when every marker-shaped text it meets is one of
//   the markers put into the text, met once. A file holding "__AG" (which
//   every marker-shaped text needs) is therefore left as it is, and so is a
//   file in which removing an include would join units into marker-shaped text.
// - The entry writes the result back only when it differs from the file's text,
//   through symbolic links (the user's file is the link's target), and also
//   returns it.
#pragma once

#include <memory>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/Helpers/TextRange.h"

class ClassModel;
class PreprocessedSourceCode;

class UserSourceCodeConfigurator final {
public:
    UserSourceCodeConfigurator() = delete;

    // Injects the includes of every class with generated code, in list order,
    // into the file at `path` and writes the file when its text changed. The
    // resulting text; absent when the file cannot be read or is empty.
    static OptionalText injectGeneratedCodeForModel(const std::vector<std::shared_ptr<ClassModel>>& models,
                                                    const Text& path);
    // The same on a text instead of a file; absent when isNilOrEmpty(text).
    static OptionalText injectGeneratedCodeIntoSourceCode(const std::vector<std::shared_ptr<ClassModel>>& models,
                                                          const OptionalText& text);

    // One class on a text masked by prepareCodeForInjecting. The caller makes
    // sure that expansion will be exact (see above); the entries do.
    static void injectGeneratedCodeForClassModel(const ClassModel& model, PreprocessedSourceCode& record);

    // One include command per marker whose text is the class's include file name.
    static std::vector<Text> injectCodeCommandsForClass(const ClassModel& model, const PreprocessedSourceCode& record);
    // A new include command whose file name is stored as a new string marker;
    // absent for a record without table.
    static OptionalText newInjectCodeCommandForClass(const ClassModel& model, PreprocessedSourceCode& record);
    // "#include " followed by the marker.
    static Text injectCodeCommandWithMetaMarker(const Text& marker);
    // The generated file name of the class in double quotes.
    static Text fileNameToInjectForClass(const ClassModel& model);
    // Removes every "#include", blanks and line breaks, and the marker of one of
    // the commands, until none is left. A command that is not "#include " and a
    // marker removes nothing.
    static void removeInjectCodeCommandsForClass(const std::vector<Text>& commands, PreprocessedSourceCode& record);
    // The pattern of the place for the include, names filled in; absent when a
    // name fails the check.
    static OptionalText injectPlaceSearchRegexForClass(const ClassModel& model);
    // The file's text; absent when isNilOrEmpty.
    static OptionalText textFromSourceFile(const Text& path);

    // True when the name is not empty and holds only letters, digits, "_" and "@".
    static bool isNameUsableInPattern(const OptionalText& name);
    // The matches, in order, that ICU's search for injectPlaceSearchRegexForClass
    // finds in the text (each is group 1 too); none when a name fails the check.
    static std::vector<TextRange> injectPlacesForClass(const ClassModel& model, const Text& text);
};
