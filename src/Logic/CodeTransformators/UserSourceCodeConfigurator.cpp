#include "Logic/CodeTransformators/UserSourceCodeConfigurator.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "APIExtensions/TextFile.h"
#include "Logic/CodeTransformators/SourceCodePreprocessor.h"
#include "Logic/DataContainers/MetaMarkersContainer.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"
#include "Logic/Helpers/GeneratedFileNames.h"
#include "Logic/Helpers/SourceFileHelper.h"

namespace {

using Units = std::u16string_view;
using Buffer = std::u16string;
using MarkerSet = std::unordered_set<Text, TextHash>;

constexpr Units k_implementationHead = u"@implementation";
constexpr Units k_includeHead = u"#include ";
constexpr Units k_includeKeyword = u"#include";
// Every marker-shaped text holds this right after its opening "%".
constexpr Units k_markerCore = u"__AG";

Units unitsOf(const Text& text) { return Units(text.getBuffer(), static_cast<size_t>(text.length())); }
Text textOf(Units units) { return Text(units.data(), static_cast<int32_t>(units.size())); }
// A read-only alias, valid while the units are.
Text aliasOf(Units units) { return Text(false, units.data(), static_cast<int32_t>(units.size())); }

size_t find(Units in, char16_t unit, size_t from) {
    if (from >= in.size()) return Units::npos;
    const char16_t* found = std::find(in.data() + from, in.data() + in.size(), unit);
    return found == in.data() + in.size() ? Units::npos : static_cast<size_t>(found - in.data());
}

// The character sets of the patterns, named by their role there.
bool isBlank(char16_t unit) { return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n'; }
bool isBlankOrOpeningBrace(char16_t unit) { return isBlank(unit) || unit == u'{'; }
bool isBlankOrOpeningParenthesis(char16_t unit) { return isBlank(unit) || unit == u'('; }
bool isBlankOrClosingParenthesis(char16_t unit) { return isBlank(unit) || unit == u')'; }
// What may stand between the head and the place: letters, digits, "_", blanks,
// ";", braces, "*" and "%" (instance variables, masked comments and strings).
bool isHeadBodyUnit(char16_t unit) {
    return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9') ||
           unit == u'_' || unit == u' ' || unit == u';' || unit == u'\t' || unit == u'\r' || unit == u'\n' ||
           unit == u'{' || unit == u'}' || unit == u'*' || unit == u'%';
}
// The place is just before the next method, directive or `@end`.
bool isPlaceFollower(char16_t unit) { return unit == u'@' || unit == u'#' || unit == u'-'; }
// What a class or category name may hold: nothing that means anything in a pattern.
bool isNameCodePoint(UChar32 c) { return c == u'_' || c == u'@' || u_isalpha(c) || u_isdigit(c); }
// True when the two units may stand side by side inside a marker-shaped text:
// "%" is followed only by "_" there and preceded only by a digit, the other
// units are "_", capitals and digits.
bool mayStandTogetherInMarker(char16_t left, char16_t right) {
    auto isMarkerUnit = [](char16_t unit) {
        return unit == u'_' || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9');
    };
    if (left == u'%') return right == u'_';
    if (right == u'%') return left >= u'0' && left <= u'9';
    return isMarkerUnit(left) && isMarkerUnit(right);
}

// Length of the text "%__AG[A-Z]+__N[0-9]+%" that starts at `at`, or 0. At a
// given "%" it can match in one way only, so this is a plain walk.
size_t markerLengthAt(Units in, size_t at) {
    size_t j = at;
    auto expect = [&](char16_t unit) {
        if (j < in.size() && in[j] == unit) {
            ++j;
            return true;
        }
        return false;
    };
    auto skipRun = [&](char16_t first, char16_t last) {
        const size_t runStart = j;
        while (j < in.size() && in[j] >= first && in[j] <= last) ++j;
        return j > runStart;
    };
    if (!(expect(u'%') && expect(u'_') && expect(u'_') && expect(u'A') && expect(u'G'))) return 0;
    if (!(skipRun(u'A', u'Z') && expect(u'_') && expect(u'_') && expect(u'N'))) return 0;
    if (!(skipRun(u'0', u'9') && expect(u'%'))) return 0;
    return j - at;
}

// The markers of the commands that are "#include " and one marker; a command of
// any other shape names nothing.
MarkerSet markersOfCommands(const std::vector<Text>& commands) {
    MarkerSet markers;
    for (const Text& command : commands) {
        if (command.isBogus()) continue;
        const Units units = unitsOf(command);
        if (units.substr(0, k_includeHead.size()) != k_includeHead) continue;
        const Units marker = units.substr(k_includeHead.size());
        if (!marker.empty() && markerLengthAt(marker, 0) == marker.size()) markers.insert(textOf(marker));
    }
    return markers;
}

// Removes "#include[ \t\r\n]+M" for every marker M of the set, until none is
// left: a removal can bring an earlier "#include" and blanks next to a later
// marker, and the output's tail is looked at again for each marker. Matches
// cannot overlap (a match holds its "#" only at its start), so the order in
// which they go makes no difference. Each unit of the output is passed over
// backwards at most once: either the marker behind it stays and buries it, or
// it is removed. False when a removal put two units side by side that may
// stand together inside a marker-shaped text.
bool removeIncludesOfMarkers(const MarkerSet& markers, Text& text) {
    if (markers.empty() || text.isBogus()) return true;
    const Units in = unitsOf(text);
    Buffer out;
    out.reserve(in.size());
    bool joinsAreSafe = true;
    bool removedAny = false;
    size_t copied = 0;
    size_t i = 0;
    while ((i = find(in, u'%', i)) != Units::npos) {
        const size_t length = markerLengthAt(in, i);
        if (length == 0) {
            ++i;
            continue;
        }
        if (markers.find(aliasOf(in.substr(i, length))) == markers.end()) {
            i += length - 1;  // its closing "%" may open the next one
            continue;
        }
        out.append(in.data() + copied, i - copied);
        copied = i;
        size_t blanksStart = out.size();
        while (blanksStart > 0 && isBlank(out[blanksStart - 1])) --blanksStart;
        const bool removable = blanksStart < out.size() && blanksStart >= k_includeKeyword.size() &&
                               Units(out).substr(blanksStart - k_includeKeyword.size(), k_includeKeyword.size()) ==
                                   k_includeKeyword;
        if (!removable) {
            i += length - 1;
            continue;
        }
        out.resize(blanksStart - k_includeKeyword.size());
        copied = i = i + length;
        removedAny = true;
        if (!out.empty() && i < in.size() && mayStandTogetherInMarker(out.back(), in[i])) joinsAreSafe = false;
    }
    if (!removedAny) return true;
    out.append(in.data() + copied, in.size() - copied);
    text = Text(out.data(), static_cast<int32_t>(out.size()));
    return joinsAreSafe;
}

bool hasLiteralAt(Units in, size_t at, Units literal) { return in.substr(at, literal.size()) == literal; }

// The end of the match of the place pattern that starts at `at`, where
// "@implementation" stands, or npos.
//
// Each part of the pattern is a run of one set followed by something that set
// cannot hold, except at the end: there the blanks (and "{") after the class
// name or after the category's ")" are also in the set of the body run, and ICU
// tries every way to split them, which is where its time goes. Every split ends
// at the same place, the end of the body run, so only whether one exists needs
// deciding:
// - without category, at least one blank or "{" after the name;
// - with category, a non-empty run of blanks and ")" after it, followed by a
//   "{" or itself ending in a blank that is not its only unit.
// A name never begins with a blank, "(" or ")", so the runs in front of the
// names are maximal.
size_t placeEndAt(Units in, size_t at, Units className, const OptionalText& categoryName) {
    const size_t length = in.size();
    size_t j = at + k_implementationHead.size();
    if (j >= length || !isBlank(in[j])) return Units::npos;
    while (j < length && isBlank(in[j])) ++j;
    if (!hasLiteralAt(in, j, className)) return Units::npos;
    j += className.size();

    size_t bodyStart = j;
    if (!categoryName.has_value()) {
        if (j >= length || !isBlankOrOpeningBrace(in[j])) return Units::npos;
    } else {
        if (j >= length || !isBlankOrOpeningParenthesis(in[j])) return Units::npos;
        while (j < length && isBlankOrOpeningParenthesis(in[j])) ++j;
        const Units category = unitsOf(*categoryName);
        if (!hasLiteralAt(in, j, category)) return Units::npos;
        j += category.size();
        const size_t closingStart = j;
        while (j < length && isBlankOrClosingParenthesis(in[j])) ++j;
        const size_t closingLength = j - closingStart;
        const bool braceFollows = closingLength >= 1 && j < length && in[j] == u'{';
        const bool blankEndsRun = closingLength >= 2 && isBlank(in[j - 1]);
        if (!braceFollows && !blankEndsRun) return Units::npos;
        bodyStart = j;
    }
    size_t end = bodyStart;
    while (end < length && isHeadBodyUnit(in[end])) ++end;
    if (end >= length || !isPlaceFollower(in[end])) return Units::npos;
    return end;
}

OptionalText categoryForPattern(const ClassModel& model) {
    if (ExtendedAPI::isNilOrEmpty(model.categoryName)) return std::nullopt;
    return model.categoryName;
}

bool hasUsableNames(const ClassModel& model) {
    return UserSourceCodeConfigurator::isNameUsableInPattern(model.name) &&
           (ExtendedAPI::isNilOrEmpty(model.categoryName) ||
            UserSourceCodeConfigurator::isNameUsableInPattern(model.categoryName));
}

// The heads of the text by name: where "@implementation", blanks and a name
// (the longest run of name characters) stand, in text order. A place of a
// class can only start at a head of its name (the pattern wants a blank, "{" or
// "(" right after the name), so a class is only looked for there, and a class
// absent from the file costs no pass over it.
using HeadIndex = std::unordered_map<Text, std::vector<size_t>, TextHash>;

HeadIndex indexHeads(Units in) {
    HeadIndex heads;
    size_t i = 0;
    while ((i = find(in, u'@', i)) != Units::npos) {
        if (!hasLiteralAt(in, i, k_implementationHead)) {
            ++i;
            continue;
        }
        const size_t blanksStart = i + k_implementationHead.size();
        size_t j = blanksStart;
        while (j < in.size() && isBlank(in[j])) ++j;
        const size_t nameStart = j;
        if (nameStart > blanksStart) {
            while (j < in.size()) {
                size_t next = j;
                UChar32 c;
                U16_NEXT(in.data(), next, in.size(), c);
                if (!isNameCodePoint(c)) break;
                j = next;
            }
            if (j > nameStart) heads[textOf(in.substr(nameStart, j - nameStart))].push_back(i);
        }
        // A name may hold "@implementation" itself, followed by a head of its own.
        i = blanksStart;
    }
    return heads;
}

// The quoted file name of a generated file as it stands in the marker table.
bool isIncludeFileName(const Text& data) {
    static const Text suffix = Text(k_generatedFileNameSuffix).append(char16_t(u'"'));
    return data.length() > suffix.length() && data.charAt(0) == u'"' && data.endsWith(suffix);
}

bool holdsImplementationHead(const OptionalText& name) {
    return name.has_value() && name->indexOf(textOf(k_implementationHead)) >= 0;
}

OptionalText newIncludeMarker(const ClassModel& model, PreprocessedSourceCode& record) {
    if (!record.metaMarkers) return std::nullopt;
    return record.metaMarkers->addData(UserSourceCodeConfigurator::fileNameToInjectForClass(model),
                                       MetaMarkerDataTypeString);
}

bool isUsableRecord(const PreprocessedSourceCode& record) {
    return record.metaMarkers && record.sourceCode.has_value() && !record.sourceCode->isBogus();
}

// The places of the class, in text order, found from the heads of its name:
// the matches that ICU's search for the place pattern finds, which do not
// overlap, so the search goes on where the last one ended.
template <typename Found>
void forEachPlace(Units in, const std::vector<size_t>& heads, const ClassModel& model, Found&& found) {
    const Units name = unitsOf(*model.name);
    const OptionalText category = categoryForPattern(model);
    size_t searchStart = 0;
    for (const size_t head : heads) {
        if (head < searchStart) continue;
        const size_t end = placeEndAt(in, head, name, category);
        if (end == Units::npos) continue;
        if (!found(head, end)) return;
        searchStart = end;
    }
}

// An include found a place for but not yet written into the text.
struct PendingInclude {
    size_t headStart;
    size_t placeEnd;
    Text command;
};

// The working text of one injection with what its classes look up again and
// again: the markers of generated file names, by name (the table answers that
// only by reading all its entries), and the heads by name.
//
// Writing an include into the text for each class would copy the whole text
// once per class. The includes are collected instead and written in one pass
// when the text is needed as it is: before a removal, and at the end. Until
// then no class can tell the difference: a place stops just before an "@",
// "#" or "-" and holds none of them besides its own head (and "@" in names), so
// places never overlap and no place holds the spot where another's include
// goes; the blanks that fold away in front of an include lie inside its own
// place. Only a name that holds "@implementation" could put one head inside
// another's place, and such a class is handled on the written text.
class WorkingText {
public:
    explicit WorkingText(PreprocessedSourceCode& record) : _record(record) {
        for (const auto& [marker, data] : record.metaMarkers->dictionary()) {
            if (isIncludeFileName(data)) _includeMarkers[data].push_back(marker);
        }
        _heads = indexHeads(unitsOf(*record.sourceCode));
    }

    PreprocessedSourceCode& record() { return _record; }
    std::vector<Text>& includeMarkers(const Text& fileName) { return _includeMarkers[fileName]; }
    const std::vector<size_t>* headsNamed(const Text& name) const {
        const auto found = _heads.find(name);
        return found == _heads.end() ? nullptr : &found->second;
    }
    void addInclude(size_t headStart, size_t placeEnd, Text command) {
        _pending.push_back({headStart, placeEnd, std::move(command)});
    }

    // The pending includes written into the text: the place as captured, less
    // the blanks at its end, a line feed, the include and an empty line (which
    // is what inserting "$1\n<include>\n\n" and folding the blanks in front of
    // the include into one line feed gives).
    void writeIncludes() {
        if (_pending.empty()) return;
        std::sort(_pending.begin(), _pending.end(),
                  [](const PendingInclude& a, const PendingInclude& b) { return a.placeEnd < b.placeEnd; });
        const Units in = unitsOf(*_record.sourceCode);
        Buffer out;
        out.reserve(in.size() + _pending.size() * 32);
        size_t copied = 0;
        for (const PendingInclude& include : _pending) {
            size_t keptEnd = include.placeEnd;
            while (keptEnd > std::max(include.headStart, copied) && isBlank(in[keptEnd - 1])) --keptEnd;
            out.append(in.data() + copied, keptEnd - copied).append(u"\n");
            out.append(include.command.getBuffer(), static_cast<size_t>(include.command.length())).append(u"\n\n");
            copied = include.placeEnd;
        }
        out.append(in.data() + copied, in.size() - copied);
        _pending.clear();
        textChanged(Text(out.data(), static_cast<int32_t>(out.size())));
    }

    void textChanged(Text text) {
        _record.sourceCode = std::move(text);
        _heads = indexHeads(unitsOf(*_record.sourceCode));
    }

private:
    PreprocessedSourceCode& _record;
    std::unordered_map<Text, std::vector<Text>, TextHash> _includeMarkers;
    HeadIndex _heads;
    std::vector<PendingInclude> _pending;
};

// One class on the working text. False when a removal joined units that may
// stand together in a marker, so that expansion can no longer be trusted.
bool injectClass(const ClassModel& model, WorkingText& working) {
    if (!hasUsableNames(model)) return true;
    const Text fileName = UserSourceCodeConfigurator::fileNameToInjectForClass(model);
    std::vector<Text>& markers = working.includeMarkers(fileName);
    if (markers.size() == 1) return true;  // included once already

    const bool headInName = holdsImplementationHead(model.name) || holdsImplementationHead(model.categoryName);
    if (!markers.empty() || headInName) working.writeIncludes();
    bool joinsAreSafe = true;
    if (!markers.empty()) {
        Text text = *working.record().sourceCode;
        joinsAreSafe = removeIncludesOfMarkers(MarkerSet(markers.begin(), markers.end()), text);
        working.textChanged(std::move(text));  // a removal may also join text into a new head
    }

    if (const std::vector<size_t>* heads = working.headsNamed(*model.name)) {
        forEachPlace(unitsOf(*working.record().sourceCode), *heads, model, [&](size_t head, size_t end) {
            const OptionalText marker = newIncludeMarker(model, working.record());
            if (!marker.has_value()) return false;
            markers.push_back(*marker);
            working.addInclude(head, end, UserSourceCodeConfigurator::injectCodeCommandWithMetaMarker(*marker));
            return true;
        });
    }
    if (headInName) working.writeIncludes();
    return joinsAreSafe;
}

// The path of the file itself when `path` is a symbolic link, so that the
// user's file is edited and the link kept; the path as given otherwise.
Text resolvedPath(const Text& path) {
    const std::string bytes = TextConversion::fileSystemBytes(path);
    if (bytes.empty() || bytes.find('\0') != std::string::npos) return path;
    char* resolved = ::realpath(bytes.c_str(), nullptr);
    if (resolved == nullptr) return path;
    Text result = TextConversion::fromFileSystemBytes(resolved);
    std::free(resolved);
    return result;
}

}  // namespace

OptionalText UserSourceCodeConfigurator::injectGeneratedCodeForModel(
    const std::vector<std::shared_ptr<ClassModel>>& models, const Text& path) {
    const Text filePath = resolvedPath(path);
    const OptionalText loaded = TextFile::loadTextFile(filePath);
    OptionalText result = injectGeneratedCodeIntoSourceCode(models, loaded);
    if (result.has_value() && *result != *loaded) TextFile::saveText(result, filePath);
    return result;
}

OptionalText UserSourceCodeConfigurator::injectGeneratedCodeIntoSourceCode(
    const std::vector<std::shared_ptr<ClassModel>>& models, const OptionalText& text) {
    if (ExtendedAPI::isNilOrEmpty(text)) return std::nullopt;
    // Marker-shaped text of the file's own would be taken for a marker when the
    // markers are put back, and the file would come back changed.
    if (text->indexOf(textOf(k_markerCore)) >= 0) return text;
    std::shared_ptr<PreprocessedSourceCode> record = SourceCodePreprocessor::prepareCodeForInjecting(text);
    if (!record) return std::nullopt;
    WorkingText working(*record);
    bool expansionIsExact = true;
    for (const std::shared_ptr<ClassModel>& model : models) {
        if (model && model->hasGeneratedCode) expansionIsExact = injectClass(*model, working) && expansionIsExact;
    }
    working.writeIncludes();
    if (!expansionIsExact) return text;
    SourceCodePreprocessor::expandMetaMarkers(*record, /*singlePass=*/false);
    return record->sourceCode;
}

void UserSourceCodeConfigurator::injectGeneratedCodeForClassModel(const ClassModel& model,
                                                                  PreprocessedSourceCode& record) {
    if (!isUsableRecord(record)) return;
    WorkingText working(record);
    injectClass(model, working);
    working.writeIncludes();
}

std::vector<Text> UserSourceCodeConfigurator::injectCodeCommandsForClass(const ClassModel& model,
                                                                         const PreprocessedSourceCode& record) {
    std::vector<Text> commands;
    if (!record.metaMarkers) return commands;
    std::vector<Text> markers = record.metaMarkers->metaMarkersForData(fileNameToInjectForClass(model));
    std::sort(markers.begin(), markers.end());  // the table has no order; the result should
    for (const Text& marker : markers) commands.push_back(injectCodeCommandWithMetaMarker(marker));
    return commands;
}

OptionalText UserSourceCodeConfigurator::newInjectCodeCommandForClass(const ClassModel& model,
                                                                      PreprocessedSourceCode& record) {
    const OptionalText marker = newIncludeMarker(model, record);
    if (!marker.has_value()) return std::nullopt;
    return injectCodeCommandWithMetaMarker(*marker);
}

Text UserSourceCodeConfigurator::injectCodeCommandWithMetaMarker(const Text& marker) {
    return textOf(k_includeHead).append(marker);
}

Text UserSourceCodeConfigurator::fileNameToInjectForClass(const ClassModel& model) {
    return Text(u'"').append(GeneratedFileNames::generatedFileName(model.name)).append(char16_t(u'"'));
}

void UserSourceCodeConfigurator::removeInjectCodeCommandsForClass(const std::vector<Text>& commands,
                                                                  PreprocessedSourceCode& record) {
    if (!record.sourceCode.has_value()) return;
    removeIncludesOfMarkers(markersOfCommands(commands), *record.sourceCode);
}

OptionalText UserSourceCodeConfigurator::injectPlaceSearchRegexForClass(const ClassModel& model) {
    if (!hasUsableNames(model)) return std::nullopt;
    Text pattern(uR"re((@implementation[ \t\r\n]+)re");
    pattern.append(*model.name);
    if (ExtendedAPI::isNilOrEmpty(model.categoryName)) {
        pattern.append(uR"re([ \t\r\n{]+[A-Za-z0-9_ ;\t\r\n{}*%]*(?=[@#\-])))re");
    } else {
        pattern.append(uR"re([ \t\r\n(]+)re")
            .append(*model.categoryName)
            .append(uR"re([ \t\r\n)]+[ \t\r\n{]+[A-Za-z0-9_ ;\r\n{}*\t%]*(?=[@#\-])))re");
    }
    return pattern;
}

OptionalText UserSourceCodeConfigurator::textFromSourceFile(const Text& path) {
    OptionalText text = TextFile::loadTextFile(path);
    if (ExtendedAPI::isNilOrEmpty(text)) return std::nullopt;
    return text;
}

bool UserSourceCodeConfigurator::isNameUsableInPattern(const OptionalText& name) {
    if (!name.has_value() || name->isBogus() || name->isEmpty()) return false;
    const Units units = unitsOf(*name);
    for (size_t i = 0; i < units.size();) {
        UChar32 c;
        U16_NEXT(units.data(), i, units.size(), c);
        if (!isNameCodePoint(c)) return false;
    }
    return true;
}

std::vector<TextRange> UserSourceCodeConfigurator::injectPlacesForClass(const ClassModel& model, const Text& text) {
    if (!hasUsableNames(model) || text.isBogus()) return {};
    const Units in = unitsOf(text);
    const HeadIndex heads = indexHeads(in);
    const auto named = heads.find(*model.name);
    std::vector<TextRange> places;
    if (named == heads.end()) return places;
    forEachPlace(in, named->second, model, [&](size_t head, size_t end) {
        places.push_back({static_cast<int32_t>(head), static_cast<int32_t>(end - head)});
        return true;
    });
    return places;
}
