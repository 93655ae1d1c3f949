/*
 * Turns a preprocessed Objective-C header into class and protocol models by eating a text buffer
 * from the front. walk looks up the next key word with firstKeyWord, drops everything through its
 * end, and lets processKeyWord pick a handler, which reads its operand from what is left. One
 * State travels through all handlers: attributes wait in it until the next declaration takes them,
 * imports until the next class or protocol head. An interface or protocol reaches the parsed
 * result when its "@end" is read, so the order of the key words decides what belongs to what. A
 * fields block is walked by the same loop on a temporary buffer.
 */
#include "support/LiteralHeaderParser.h"

#include <unicode/uchar.h>

#include "Logic/DataContainers/AttributeModelsContainer.h"
#include "Logic/DataContainers/MetaMarkersContainer.h"
#include "Logic/DataModels/AttributeModel.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/FieldModel.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PropertyModel.h"
#include "Logic/DataModels/ProtocolModel.h"
#include "Logic/Helpers/SourceCodeHelper.h"
#include "support/LiteralPreprocessor.h"

namespace literal {

namespace {

// Compiled once per pattern; only ever read.
#define KELP_LITERAL_PATTERN(name, source)                                              \
    const icu::RegexPattern& name() {                                                  \
        static const std::unique_ptr<icu::RegexPattern> compiled =                     \
            ExtendedAPI::regexFromString(Text(source));                                \
        return *compiled;                                                              \
    }

// The operand is either an angle-bracket path or a marker between percent signs; processImport
// tells the two apart by the first character.
KELP_LITERAL_PATTERN(importFileRegex, u"^[ ]*[<%][^%<>]+[>%]")
KELP_LITERAL_PATTERN(protocolDeclarationRegex,
                     u"^[ ]*[A-Za-z0-9_$]+(\\((?<!%)[@A-Za-z0-9_$]+\\)){0,1}([ ]*\\:[ ]*[A-Za-z0-9_$]+[ ]*(\\<[^<>]+\\>){0,1}){0,1}")
KELP_LITERAL_PATTERN(nameRegex, u"(?<!%)[@A-Za-z0-9_$]+")
KELP_LITERAL_PATTERN(protocolNameRegex, u"<[^<]+?>")
KELP_LITERAL_PATTERN(classNameRegex, u"^[ ]*([A-Za-z0-9_$]+)")
KELP_LITERAL_PATTERN(categoryRegex, u"^\\(([@A-Za-z0-9_$]+)\\)")
KELP_LITERAL_PATTERN(listRegex, u"^[ ]*(<[^<>]+>)")
KELP_LITERAL_PATTERN(parenthesesAndListRegex, u"^[ ]*\\([ ]*[@A-Za-z0-9_$]*[ ]*\\)[ ]*(<[^<>]+>)")
KELP_LITERAL_PATTERN(superclassRegex, u"^[ ]*:[ ]*[A-Za-z0-9_$]+[ ]*")
KELP_LITERAL_PATTERN(methodNameRegex, u"[^ ();*]+$")
KELP_LITERAL_PATTERN(blockMarkerRegex, u"^%__AGCB__N[0-9]+%")
KELP_LITERAL_PATTERN(steppedMarkerRegex, u"^%__AG(SP|AR)__N[0-9]+%")
KELP_LITERAL_PATTERN(innermostGroupRegex, u"\\(([^()]*)\\)")
KELP_LITERAL_PATTERN(pointerGroupRegex, u"^[ \t]*[\\^*]")
KELP_LITERAL_PATTERN(wordRegex, u"[A-Za-z0-9_$]+")
KELP_LITERAL_PATTERN(bitFieldRegex, u"[ \t]*:[ \t]*[A-Za-z0-9_$]+\\z")
KELP_LITERAL_PATTERN(arrayMarkerRegex, u"%__AGAR__N[0-9]+%\\z")

KELP_LITERAL_PATTERN(identifierRegex, u"^[A-Za-z_$][A-Za-z0-9_$]*\\z")
KELP_LITERAL_PATTERN(whiteSpaceRegex, u"^[\\t-\\r\\u0085\\p{Zs}\\p{Zl}\\p{Zp}]*$")

#undef KELP_LITERAL_PATTERN

bool matches(const icu::RegexPattern& pattern, const OptionalText& text) {
    // Absent text matches nothing, so isIdentifier also rejects a name that was never found.
    if (!text) return false;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(*text, status));
    // This is a search, not a full match: a pattern that must cover the whole text has to carry
    // its own "^" and "\z" or "$".
    return U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status);
}

bool isIdentifier(const OptionalText& text) { return matches(identifierRegex(), text); }

// "%" and "@" count as word characters so that a marker such as "%__AGCB__N0%" and a directive
// such as "@end" each come out as one key word.
bool isKeyWordCharacter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'$' ||
           c == u'%' || c == u'@';
}

bool isSpaceOrTab(char16_t c) { return c == u' ' || c == u'\t'; }

// The length of the match of `pattern` (anchored with "^") at `at`, or -1.
int32_t matchLengthAt(const icu::RegexPattern& pattern, const Text& text, int32_t at) {
    // The tail is copied so that "^" means `at`. It must stay a named local, because an ICU
    // matcher refers to its input without copying it.
    const Text rest(text, at);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(rest, status));
    if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status)) return -1;
    return matcher->end(status);
}

// The whole memory of one parse. The handlers communicate through it alone, so a flag or model
// left set changes how the following key words are read.
struct State {
    std::shared_ptr<PreprocessedSourceCode> sourceCodeInfo;
    Text buffer;
    // Never null: takeAttributes puts in a fresh container whenever it hands this one over.
    std::shared_ptr<AttributeModelsContainer> pending = std::make_shared<AttributeModelsContainer>();
    std::vector<Text> imports;
    std::shared_ptr<ClassModel> currentClass;
    std::shared_ptr<ProtocolModel> currentProtocol;
    ParsedSourceFile* parsed = nullptr;
    // Decides whether methods and properties go to currentProtocol or currentClass, and which of
    // them "@end" closes.
    bool protocolMode = false;
    // True while a fields block is walked; key words other than KL_ATTRIBUTE and the visibility
    // words then start a field.
    bool fieldMode = false;
};

OptionalText extract(const icu::RegexPattern& pattern, Text& buffer) {
    return SourceCodeHelper::extractElement(pattern, buffer);
}

// The container is shared, not copied, so it has to be replaced here; otherwise attributes read
// later would also appear on this finished element.
void takeAttributes(State& state, AnnotatedElementModel& element) {
    element.attributeModels = state.pending;
    state.pending = std::make_shared<AttributeModelsContainer>();
}

// Clearing the list gives the collected imports to the first class or protocol head after them,
// and later heads start with none.
void takeImports(State& state, ProtocolModel& model) {
    model.filesToImport.insert(model.filesToImport.end(), state.imports.begin(), state.imports.end());
    state.imports.clear();
}

// Each removal shortens the text, so the inner search ends. With "<> " as characters, "<A, B>"
// becomes "A,B".
Text without(Text text, const char16_t* characters) {
    for (const char16_t* c = characters; *c; ++c) {
        for (int32_t i = text.indexOf(*c); i >= 0; i = text.indexOf(*c)) text.remove(i, 1);
    }
    return text;
}

// The tab is tested separately because Unicode classes it as a control character, not a space
// separator. Line breaks are not blank here.
bool isBlank(char16_t unit) { return unit == u'\t' || u_charType(unit) == U_SPACE_SEPARATOR; }

Text trimmed(const Text& text) {
    int32_t start = 0;
    int32_t end = text.length();
    while (start < end && isBlank(text.charAt(start))) ++start;
    while (end > start && isBlank(text.charAt(end - 1))) --end;
    return Text(text, start, end - start);
}

void parseHead(State& state, ProtocolModel& model, Text& headCopy) {
    headCopy = extract(protocolDeclarationRegex(), state.buffer).value_or(Text());
    model.name = extract(nameRegex(), headCopy);
    OptionalText list = extract(protocolNameRegex(), headCopy);
    if (!list) {
        model.protocolList = std::nullopt;
    } else {
        const Text names = without(*list, u"<> ");
        // Starting with one piece makes n commas give n + 1 names, and empty ones are kept: "A,,B"
        // yields "A", "" and "B".
        std::vector<Text> pieces(1);
        for (int32_t i = 0; i < names.length(); ++i) {
            if (names.charAt(i) == u',') pieces.emplace_back();
            else pieces.back().append(names.charAt(i));
        }
        model.protocolList = pieces;
    }
    // A ";" right after the head marks a forward declaration, which has no "@end". Leaving
    // protocol mode keeps the members that follow from being put into it.
    if (state.protocolMode) {
        Text rest = state.buffer;
        rest.trim();
        if (rest.startsWith(u";")) state.protocolMode = false;
    }
}

// Spaces are removed before splitting, so "<Foo, Bar>" gives "Foo" and "Bar". The result has at
// least one entry, possibly empty.
std::vector<Text> namesOfList(const Text& list) {
    const Text names = without(list, u"<> ");
    std::vector<Text> pieces(1);
    for (int32_t i = 0; i < names.length(); ++i) {
        if (names.charAt(i) == u',') pieces.emplace_back();
        else pieces.back().append(names.charAt(i));
    }
    return pieces;
}

// The match of an anchored pattern at `at`: its end and its group 1, or an
// end of -1.
struct MatchAt {
    // An index into the full text, not into the tail that was searched; callers use it directly as
    // the next position.
    int32_t end = -1;
    Text group;
};
MatchAt matchAt(const icu::RegexPattern& pattern, const Text& text, int32_t at) {
    const Text rest(text, at);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(rest, status));
    if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status)) return {};
    MatchAt found{at + matcher->end(status), Text()};
    // superclassRegex has no group, so its matches leave the text empty; asking ICU for a missing
    // group would set an error status.
    if (matcher->groupCount() >= 1) found.group = matcher->group(1, status);
    return found;
}

// The ">" closing the "<" at `open`, nesting counted, or -1.
int32_t angleClose(const Text& text, int32_t open) {
    // For "<A<B>>" opened at 0 the depth goes 1, 2, 1, 0 and the result is 5, not the inner ">" at
    // 4.
    int32_t depth = 0;
    for (int32_t i = open; i < text.length(); ++i) {
        if (text.charAt(i) == u'<') ++depth;
        if (text.charAt(i) == u'>' && --depth == 0) return i;
    }
    return -1;
}

// Skips plain spaces but not tabs, and may return the text's length, so callers compare the result
// with it before reading a character.
int32_t afterSpaces(const Text& text, int32_t at) {
    while (at < text.length() && text.charAt(at) == u' ') ++at;
    return at;
}

// Without a match the head is left as it was, so a length set by the caller still holds.
bool takeList(ClassHeadReading& head, const Text& text, int32_t at) {
    const MatchAt list = matchAt(listRegex(), text, at);
    if (list.end < 0) return false;
    head.protocols = namesOfList(list.group);
    head.length = list.end;
    return true;
}

// The superclass name is consumed through head.length but not stored; what is kept from this part
// is the protocol list behind it.
void takeSuperclass(ClassHeadReading& head, const Text& text, int32_t at) {
    const MatchAt superclass = matchAt(superclassRegex(), text, at);
    if (superclass.end < 0) return;
    head.length = superclass.end;
    if (superclass.end < text.length() && text.charAt(superclass.end) == u'<') {
        const int32_t close = angleClose(text, superclass.end);
        // A "*" between the angle brackets marks type arguments rather than protocols. In ":
        // Base<Foo *><P>" the superclass ends at 6 and the arguments close at 12, so the list is
        // read from 13 and the length becomes 16.
        if (close >= 0 && Text(text, superclass.end, close - superclass.end).indexOf(u'*') >= 0) {
            head.length = close + 1;
            takeList(head, text, close + 1);
            return;
        }
    }
    takeList(head, text, superclass.end);
}

}  // namespace

// Reads the head from left to right and moves head.length forward with each part it accepts.
// parseClassHead removes just that many characters, so a part that is not recognised stays in the
// buffer for the walk.
ClassHeadReading classHead(const Text& text) {
    ClassHeadReading head;
    const MatchAt name = matchAt(classNameRegex(), text, 0);
    if (name.end < 0) return head;
    head.name = name.group;
    head.length = name.end;
    int32_t at = name.end;
    const int32_t list = afterSpaces(text, at);
    if (list < text.length() && text.charAt(list) == u'<') {
        const int32_t close = angleClose(text, list);
        if (close < 0) return head;
        const int32_t next = afterSpaces(text, close + 1);
        // "<" after the name is ambiguous. Followed by "(" or ":", as in "Box<T> : Base", it holds
        // type parameters and is skipped; otherwise, as in "Foo<Bar>", it is the protocol list and
        // ends the head.
        if (next >= text.length() || (text.charAt(next) != u'(' && text.charAt(next) != u':')) {
            takeList(head, text, list);
            return head;
        }
        at = close + 1;
        head.length = at;
    }
    const int32_t parentheses = afterSpaces(text, at);
    head.parenthesesAfterName = parentheses < text.length() && text.charAt(parentheses) == u'(';
    const MatchAt category = matchAt(categoryRegex(), text, at);
    if (category.end >= 0) {
        head.category = category.group;
        head.length = category.end;
        if (!takeList(head, text, category.end)) takeSuperclass(head, text, category.end);
        return head;
    }
    if (head.parenthesesAfterName) {
        // Covers "Foo () <Bar>". When no list follows the parentheses, the length stays where the
        // name or its type parameters ended.
        const MatchAt extension = matchAt(parenthesesAndListRegex(), text, at);
        if (extension.end >= 0) {
            head.protocols = namesOfList(extension.group);
            head.length = extension.end;
        }
        return head;
    }
    takeSuperclass(head, text, at);
    return head;
}

namespace {

std::shared_ptr<ClassModel> parseClassHead(State& state) {
    auto model = std::make_shared<ClassModel>();
    const ClassHeadReading head = classHead(state.buffer);
    model->name = head.name;
    model->categoryName = head.category;
    model->protocolList = head.protocols;
    state.buffer.remove(0, head.length);
    return model;
}

// Needed ahead of its definition because processFieldsBlock re-enters the loop that called it.
void walk(State& state);

void processAttribute(State& state) {
    int32_t open = 0;
    while (open < state.buffer.length() && (state.buffer.charAt(open) == u' ' || state.buffer.charAt(open) == u'\t')) ++open;
    // An attribute name without parentheses behind it is passed over, with nothing taken from the
    // buffer.
    if (open >= state.buffer.length() || state.buffer.charAt(open) != u'(') return;
    const TextRange block = SourceCodeHelper::firstBlockInString(state.buffer, u'(', u')');
    if (block.isEmpty()) return;
    // The block includes its parentheses, so one character is dropped at either end: for "(Foo,
    // 1)" with length 8 the inner text has 6.
    const Text inner(state.buffer, block.start + 1, block.length - 2);
    SourceCodeHelper::removeProcessedCodeFromBuffer(state.buffer, block);

    PreprocessedSourceCode scratch;
    scratch.sourceCode = inner;
    // Nested parentheses are replaced by markers before the split, so the comma in "Foo, bar(1,
    // 2)" that sits inside bar's arguments does not make a third parameter.
    processBlocksInCode(scratch, u'(', u')', MetaMarkerDataTypeParams);
    std::vector<Text> parameters;
    const Text masked = *scratch.sourceCode;
    int32_t start = 0;
    // Running one step past the end flushes the last piece. Even empty text therefore gives one
    // parameter, which the call to front() below relies on.
    for (int32_t i = 0; i <= masked.length(); ++i) {
        if (i < masked.length() && masked.charAt(i) != u',') continue;
        PreprocessedSourceCode part{trimmed(Text(masked, start, i - start)), scratch.metaMarkers};
        expandMetaMarkers(part, /*singlePass=*/true);
        parameters.push_back(*part.sourceCode);
        start = i + 1;
    }
    auto attribute = std::make_shared<AttributeModel>();
    attribute->classType = parameters.front();
    if (!isIdentifier(attribute->classType)) return;
    for (size_t i = 1; i < parameters.size(); ++i) {
        // The first expansion used the markers made for this attribute; this one resolves those of
        // the whole source that are still inside a customizer.
        PreprocessedSourceCode customizer{trimmed(parameters[i]), state.sourceCodeInfo->metaMarkers};
        expandMetaMarkers(customizer, /*singlePass=*/false);
        if (matches(whiteSpaceRegex(), customizer.sourceCode)) continue;
        attribute->objectCustomizers.push_back(*customizer.sourceCode);
    }
    state.pending->addAttributeModel(attribute);
}

// Null when no matching class or protocol is open; callers then drop the member.
ProtocolModel* holder(State& state) {
    return state.protocolMode ? state.currentProtocol.get() : state.currentClass.get();
}

void processMethod(State& state, const Text& keyWord) {
    auto method = std::make_shared<MethodModel>();
    // The key word runs from the sign to the first name part, as in "- (void)set"; the sign goes
    // first, then the pattern takes the last piece free of spaces and parentheses, "set".
    Text keyWordCopy(keyWord, 1);
    const Text firstWord = extract(methodNameRegex(), keyWordCopy).value_or(Text());
    const int32_t parametersLength = methodParametersLength(state.buffer);
    const Text parameters = parametersLength > 0 ? onlyParameterNamesFrom(Text(state.buffer, 0, parametersLength)) : Text();
    if (parametersLength > 0) state.buffer.remove(0, parametersLength);
    // For "- (void)set:(int)a to:(int)b;" the first word is "set" and the reduced parameters are
    // ":to:", giving "set:to:" with a count of 2.
    method->name = Text(firstWord).append(parameters);
    uint64_t count = 0;
    for (int32_t i = 0; i < parameters.length(); ++i) count += parameters.charAt(i) == u':';
    method->parametersCount = ExtendedAPI::isNilOrEmpty(parameters) ? 0 : count;
    // Taken before the name is checked, so the attributes of a rejected method do not end up on
    // the next declaration.
    takeAttributes(state, *method);
    if (!isIdentifier(firstWord)) return;
    if (ProtocolModel* target = holder(state)) {
        method->holder = target;
        target->methodsList.push_back(method);
    }
}

// Every match of the pattern in the text, in order.
std::vector<TextRange> allMatches(const icu::RegexPattern& pattern, const Text& text, int32_t group = 0) {
    std::vector<TextRange> found;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(text, status));
    while (U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status)) {
        const int32_t start = matcher->start(group, status);
        found.push_back({start, matcher->end(group, status) - start});
    }
    return found;
}

OptionalText lastWordOf(const Text& text) {
    const std::vector<TextRange> words = allMatches(wordRegex(), text);
    if (words.empty()) return std::nullopt;
    return Text(text, words.back().start, words.back().length);
}

// The trailing blanks, then one trailing part, off the end; false when the
// text ends in none.
bool removeTrailingPart(Text& text) {
    while (text.endsWith(u" ") || text.endsWith(u"\t")) text.truncate(text.length() - 1);
    if (text.endsWith(u")")) {
        int32_t depth = 0;
        for (int32_t open = text.length() - 1; open >= 0; --open) {
            if (text.charAt(open) == u')') ++depth;
            if (text.charAt(open) == u'(' && --depth == 0) {
                // The group is cut only together with a word touching its "(": "int *a
                // __attribute__((unused))" becomes "int *a ". Without such a word the text is not
                // cut and the caller's loop stops.
                const std::vector<TextRange> words = allMatches(wordRegex(), Text(text, 0, open));
                if (words.empty() || words.back().end() != open) return false;
                text.truncate(words.back().start);
                return true;
            }
        }
        return false;
    }
    // Both patterns are bound to the end of the text, so "int a : 3" loses " : 3". One part goes
    // per call; declaratorName repeats until nothing is left to remove.
    for (const icu::RegexPattern* part : {&bitFieldRegex(), &arrayMarkerRegex()}) {
        const std::vector<TextRange> found = allMatches(*part, text);
        if (found.empty()) continue;
        text.truncate(found.front().start);
        return true;
    }
    return false;
}

}  // namespace

// Tries the name inside a pointer group first, then strips trailing parts and looks behind the
// last "*" or ">". In "void (^done)(BOOL)" the group "^done" gives "done" at once.
OptionalText declaratorName(Text declaration) {
    for (const TextRange group : allMatches(innermostGroupRegex(), declaration, 1)) {
        const Text inner(declaration, group.start, group.length);
        if (!matches(pointerGroupRegex(), inner)) continue;
        // A group with no identifier, such as the bare "(^)" of a parameter type, cannot hold the
        // name and is skipped.
        for (const TextRange word : allMatches(wordRegex(), inner)) {
            if (isIdentifier(Text(inner, word.start, word.length))) return lastWordOf(inner);
        }
    }
    while (removeTrailingPart(declaration)) {
    }
    // The later of the two wins: "NSArray<Foo *> *items" is read from the last "*", "id<P> owner"
    // from the ">". With neither, as in "int count", the last word is the name.
    const int32_t lastPointer = std::max(declaration.lastIndexOf(u'*'), declaration.lastIndexOf(u'>'));
    if (lastPointer < 0) return lastWordOf(declaration);
    const Text after(declaration, lastPointer + 1);
    for (const TextRange word : allMatches(wordRegex(), after)) {
        const Text candidate(after, word.start, word.length);
        bool qualifier = false;
        for (const char16_t* name : {u"const", u"volatile", u"restrict", u"_Nullable", u"_Nonnull", u"_Null_unspecified",
                                     u"__nullable", u"__nonnull", u"__null_unspecified", u"__weak", u"__strong",
                                     u"__unsafe_unretained", u"__autoreleasing", u"__block"}) {
            qualifier = qualifier || candidate == Text(name);
        }
        // Qualifiers may stand between pointer and name: in "Foo * const name" the word "const" is
        // passed over and "name" returned.
        if (!qualifier) return candidate;
    }
    return std::nullopt;
}

namespace {

// The name of the declaration at the front of the buffer, which loses
// everything before the declaration's ";"; absent, the buffer unchanged,
// without a ";".
OptionalText cutDeclaration(State& state) {
    const int32_t end = state.buffer.indexOf(u';');
    if (end < 0) return std::nullopt;
    OptionalText name = declaratorName(Text(state.buffer, 0, end));
    // The ";" itself stays in the buffer; firstKeyWord steps over it.
    state.buffer.remove(0, end);
    return name;
}

void processProperty(State& state) {
    auto property = std::make_shared<PropertyModel>();
    property->name = cutDeclaration(state);
    takeAttributes(state, *property);
    if (!isIdentifier(property->name)) return;
    if (ProtocolModel* target = holder(state)) {
        property->holder = target;
        target->propertiesList.push_back(property);
    }
}

void processField(State& state) {
    if (!state.currentClass) return;
    auto field = std::make_shared<FieldModel>();
    // walk has already removed the first word of the type as the key word, so "int a;" arrives
    // here as " a;".
    field->name = cutDeclaration(state);
    takeAttributes(state, *field);
    if (!isIdentifier(field->name)) return;
    field->holder = state.currentClass.get();
    state.currentClass->fieldsList.push_back(field);
}

void processFieldsBlock(State& state, const Text& keyWord) {
    if (state.protocolMode) return;
    if (!MetaMarkersContainer::isMetaMarker(keyWord, MetaMarkerDataTypeCode)) return;
    OptionalText data = state.sourceCodeInfo->metaMarkers->dataForMetaMarker(keyWord);
    if (!data) return;
    // The stored block still has its braces, which the offset of 1 and the length less 2 take off.
    PreprocessedSourceCode block{Text(*data, 1, data->length() - 2), state.sourceCodeInfo->metaMarkers};
    processBlocksInCode(block, u'{', u'}', MetaMarkerDataTypeCode);
    normalizeText(block);
    // The nested walk eats state.buffer down to its last key word, so the text after the block is
    // set aside and put back afterwards.
    const Text saved = state.buffer;
    state.buffer = *block.sourceCode;
    state.fieldMode = true;
    walk(state);
    state.buffer = saved;
    state.fieldMode = false;
}

void processImport(State& state) {
    // Imports read while an interface is open are ignored.
    if (state.currentClass) return;
    OptionalText operand = extract(importFileRegex(), state.buffer);
    if (!operand) return;
    while (operand->startsWith(u" ")) operand->remove(0, 1);
    if (operand->startsWith(u"<")) {
        state.imports.push_back(*operand);
        return;
    }
    // Anything not in angle brackets is a marker for a quoted path; one without stored data adds
    // no import.
    OptionalText quoted = state.sourceCodeInfo->metaMarkers->dataForMetaMarker(*operand);
    if (quoted) state.imports.push_back(*quoted);
}

void processKeyWord(State& state, const Text& keyWord) {
    // Tested before the field branch so that attributes inside a fields block are collected for
    // the next field.
    if (keyWord == Text(u"KL_ATTRIBUTE")) {
        processAttribute(state);
    } else if (state.fieldMode) {
        for (const char16_t* visibility : {u"@private", u"@protected", u"@public", u"@package"}) {
            if (keyWord == Text(visibility)) return;
        }
        state.protocolMode = false;
        processField(state);
    } else if (keyWord == Text(u"@interface")) {
        state.protocolMode = false;
        auto model = parseClassHead(state);
        takeAttributes(state, *model);
        takeImports(state, *model);
        state.currentClass = model;
    } else if (keyWord == Text(u"@implementation")) {
        state.protocolMode = false;
        auto model = parseClassHead(state);
        takeImports(state, *model);
        // Added at once and not made the current class, so the methods that follow in the
        // implementation are not put into this model.
        state.parsed->addClassModel(model);
    } else if (keyWord == Text(u"@end")) {
        if (state.protocolMode) {
            state.protocolMode = false;
            if (state.currentProtocol) state.parsed->addProtocolModel(state.currentProtocol);
            state.currentProtocol = nullptr;
        } else {
            if (state.currentClass) state.parsed->addClassModel(state.currentClass);
            state.currentClass = nullptr;
        }
    } else if (keyWord == Text(u"@property")) {
        processProperty(state);
    } else if (keyWord.startsWith(u"-") || keyWord.startsWith(u"+")) {
        processMethod(state, keyWord);
    } else if (keyWord.startsWith(u"%")) {
        processFieldsBlock(state, keyWord);
    } else if (keyWord == Text(u"import")) {
        // The key word has no "#", because that is not a word character and firstKeyWord steps
        // over it.
        state.protocolMode = false;
        processImport(state);
    } else if (keyWord == Text(u"@protocol")) {
        // Must be set before parseHead, which clears it again for a forward declaration. Such a
        // model is not added to the result, since "@end" adds a protocol only in this mode.
        state.protocolMode = true;
        auto model = std::make_shared<ProtocolModel>();
        Text headCopy;
        parseHead(state, *model, headCopy);
        takeAttributes(state, *model);
        takeImports(state, *model);
        state.currentProtocol = model;
    }
}

// Ends because each round removes at least one character, including any text skipped before the
// key word, and the handlers do not lengthen the buffer.
void walk(State& state) {
    for (;;) {
        const TextRange found = firstKeyWord(state.buffer);
        if (found.isEmpty()) return;
        const Text keyWord(state.buffer, found.start, found.length);
        state.buffer.remove(0, found.end());
        processKeyWord(state, keyWord);
    }
}

}  // namespace

// Returns the leftmost key word. For a method the range starts at the sign and spans the return
// type: "- (void)run" gives start 0 and length 11. An empty range means none is left.
TextRange firstKeyWord(const Text& text) {
    const int32_t length = text.length();
    for (int32_t start = 0; start < length; ++start) {
        const char16_t c = text.charAt(start);
        int32_t word = -1;
        if (isKeyWordCharacter(c)) {
            word = start;
        } else if (c == u'-' || c == u'+') {
            int32_t next = start + 1;
            while (next < length && isSpaceOrTab(text.charAt(next))) ++next;
            if (next < length && text.charAt(next) == u'(') {
                int32_t depth = 0;
                int32_t close = next;
                for (; close < length; ++close) {
                    if (text.charAt(close) == u'(') ++depth;
                    if (text.charAt(close) == u')' && --depth == 0) break;
                }
                // Needs a closed, non-empty pair of parentheses; otherwise the sign is skipped and
                // the scan goes on inside the text behind it.
                if (close < length && close > next + 1) {
                    int32_t after = close + 1;
                    while (after < length && isSpaceOrTab(text.charAt(after))) ++after;
                    if (after < length && isKeyWordCharacter(text.charAt(after))) word = after;
                }
            } else if (next < length && isKeyWordCharacter(text.charAt(next)) && text.charAt(next) != u'%' &&
                       text.charAt(next) != u'@' && !(text.charAt(next) >= u'0' && text.charAt(next) <= u'9')) {
                int32_t before = start - 1;
                while (before >= 0 && isSpaceOrTab(text.charAt(before))) --before;
                // A sign without a return type depends on what stands before it. At the start or
                // after ";" it begins a method; in "= -x" it does not, and the result is "x" alone
                // at 3.
                const Text allowed(u";)>%");
                if (before < 0 || (isKeyWordCharacter(text.charAt(before)) && text.charAt(before) != u'@') ||
                    allowed.indexOf(text.charAt(before)) >= 0) {
                    word = next;
                }
            }
        }
        if (word < 0) continue;
        int32_t end = word;
        while (end < length && isKeyWordCharacter(text.charAt(end))) ++end;
        return {start, end - start};
    }
    return {};
}

// Measures through the end of the parameters, so ":(int)a;" gives 8. Zero means no ";" or block
// marker was found, and processMethod then leaves the buffer alone.
int32_t methodParametersLength(const Text& text) {
    for (int32_t i = 0; i < text.length(); ++i) {
        if (text.charAt(i) == u';') return i + 1;
        if (text.charAt(i) != u'%') continue;
        // The marker's first "%" is counted in. The rest no longer starts with "%", so
        // processKeyWord does not take a method body for a fields block.
        if (matchLengthAt(blockMarkerRegex(), text, i) > 0) return i + 1;
        const int32_t stepped = matchLengthAt(steppedMarkerRegex(), text, i);
        // One less than the marker's length, because the loop adds the last step itself.
        if (stepped > 0) i += stepped - 1;
    }
    return 0;
}

// The state lives for this call only, so an interface or protocol still open when the text ends is
// not added.
void parsePreprocessedSourceCode(const std::shared_ptr<PreprocessedSourceCode>& sourceCodeInfo, ParsedSourceFile& parsed) {
    if (!sourceCodeInfo || !sourceCodeInfo->sourceCode) return;
    State state;
    state.sourceCodeInfo = sourceCodeInfo;
    state.buffer = *sourceCodeInfo->sourceCode;
    state.parsed = &parsed;
    walk(state);
}

Text onlyParameterNamesFrom(const Text& input) {
    Text text = input;
    // Works from the innermost parentheses outwards: ":(void (^)(int))a" becomes ":(void )a" and
    // then ":a". The comparison with the previous text ends the loop when an unbalanced "(" can
    // never be removed.
    while (ExtendedAPI::numberOfMatchesToRegex(Text(u"\\("), text) > 0) {
        const Text before = text;
        ExtendedAPI::replaceRegex(Text(u"\\([^()]+\\)"), Text(), text);
        ExtendedAPI::replaceRegex(Text(u"\\(+\\)"), Text(), text);
        if (text == before) break;
    }
    // The order matters: first the parameter name right behind each ":" goes, turning ":a to:b;"
    // into ": to:"; then words without a colon, then all remaining separators, which leaves
    // ":to:".
    ExtendedAPI::replaceRegex(Text(u":[^ ]*"), Text(u":"), text);
    // The lookahead also excludes word characters. With ":" alone, backtracking would match the
    // "t" of "to:" and cut the name short.
    ExtendedAPI::replaceRegex(Text(u"[A-Za-z0-9_$]+(?![:A-Za-z0-9_$])"), Text(), text);
    ExtendedAPI::replaceRegex(Text(u"[^A-Za-z0-9_$:]"), Text(), text);
    return text;
}

}  // namespace literal
