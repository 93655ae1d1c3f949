#include "Logic/CodeTransformators/UserSourceCodeConfigurator.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "APIExtensions/TextFile.h"
#include "Logic/CodeGenerators/MainAttributesCodeGenerator.h"
#include "Logic/CodeTransformators/SourceCodePreprocessor.h"
#include "Logic/DataContainers/MetaMarkersContainer.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"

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
// The units a marker-shaped text is made of.
bool isMarkerUnit(char16_t unit) {
    return unit == u'%' || unit == u'_' || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9');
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
// it is removed. False when a removal put two marker units side by side.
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
        if (!out.empty() && i < in.size() && isMarkerUnit(out.back()) && isMarkerUnit(in[i])) joinsAreSafe = false;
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

std::vector<TextRange> findPlaces(Units in, const Text& className, const OptionalText& categoryName) {
    std::vector<TextRange> places;
    const Units name = unitsOf(className);
    size_t i = 0;
    while ((i = find(in, u'@', i)) != Units::npos) {
        if (!hasLiteralAt(in, i, k_implementationHead)) {
            ++i;
            continue;
        }
        const size_t end = placeEndAt(in, i, name, categoryName);
        if (end == Units::npos) {
            ++i;
            continue;
        }
        places.push_back({static_cast<int32_t>(i), static_cast<int32_t>(end - i)});
        i = end;
    }
    return places;
}

// One occurrence of "#include " and a marker of the set, from `from` on: its
// start, or npos; `length` receives its length.
size_t findCommand(Units in, const MarkerSet& markers, size_t from, size_t& length) {
    size_t i = from;
    while ((i = find(in, u'#', i)) != Units::npos) {
        if (hasLiteralAt(in, i, k_includeHead)) {
            const size_t markerStart = i + k_includeHead.size();
            const size_t markerLength = markerLengthAt(in, markerStart);
            if (markerLength > 0 && markers.find(aliasOf(in.substr(markerStart, markerLength))) != markers.end()) {
                length = k_includeHead.size() + markerLength;
                return i;
            }
        }
        ++i;
    }
    return Units::npos;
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

// One class on the working text. False when a removal joined marker units, so
// that expansion can no longer be trusted.
bool injectClass(const ClassModel& model, PreprocessedSourceCode& record) {
    if (!hasUsableNames(model) || !record.metaMarkers || !record.sourceCode.has_value() ||
        record.sourceCode->isBogus()) {
        return true;
    }
    const std::vector<Text> commands = UserSourceCodeConfigurator::injectCodeCommandsForClass(model, record);
    if (commands.size() == 1) return true;  // included once already
    const bool joinsAreSafe = removeIncludesOfMarkers(markersOfCommands(commands), *record.sourceCode);

    const std::vector<TextRange> places = UserSourceCodeConfigurator::injectPlacesForClass(model, *record.sourceCode);
    if (places.empty()) return joinsAreSafe;
    const Units in = unitsOf(*record.sourceCode);
    std::vector<Text> newCommands;
    Buffer out;
    out.reserve(in.size() + places.size() * 32);
    size_t copied = 0;
    for (const TextRange& place : places) {
        const OptionalText command = UserSourceCodeConfigurator::newInjectCodeCommandForClass(model, record);
        if (!command.has_value()) return joinsAreSafe;  // no table: nothing changed
        // The head as captured, then the include on its own line and an empty line.
        out.append(in.data() + copied, static_cast<size_t>(place.end()) - copied);
        out.append(u"\n").append(command->getBuffer(), static_cast<size_t>(command->length())).append(u"\n\n");
        copied = static_cast<size_t>(place.end());
        newCommands.push_back(*command);
    }
    out.append(in.data() + copied, in.size() - copied);
    Text inserted(out.data(), static_cast<int32_t>(out.size()));
    UserSourceCodeConfigurator::foldBlanksBeforeCommands(newCommands, inserted);
    record.sourceCode = std::move(inserted);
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
    bool expansionIsExact = true;
    for (const std::shared_ptr<ClassModel>& model : models) {
        if (model && model->hasGeneratedCode) expansionIsExact = injectClass(*model, *record) && expansionIsExact;
    }
    if (!expansionIsExact) return text;
    SourceCodePreprocessor::expandMetaMarkers(*record, /*singlePass=*/false);
    return record->sourceCode;
}

void UserSourceCodeConfigurator::injectGeneratedCodeForClassModel(const ClassModel& model,
                                                                  PreprocessedSourceCode& record) {
    injectClass(model, record);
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
    if (!record.metaMarkers) return std::nullopt;
    const OptionalText marker = record.metaMarkers->addData(fileNameToInjectForClass(model), MetaMarkerDataTypeString);
    if (!marker.has_value()) return std::nullopt;
    return injectCodeCommandWithMetaMarker(*marker);
}

Text UserSourceCodeConfigurator::injectCodeCommandWithMetaMarker(const Text& marker) {
    return textOf(k_includeHead).append(marker);
}

Text UserSourceCodeConfigurator::fileNameToInjectForClass(const ClassModel& model) {
    return Text(u'"').append(MainAttributesCodeGenerator::attrFileNameForClassModel(model)).append(char16_t(u'"'));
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
        if (!(c == u'_' || c == u'@' || u_isalpha(c) || u_isdigit(c))) return false;
    }
    return true;
}

std::vector<TextRange> UserSourceCodeConfigurator::injectPlacesForClass(const ClassModel& model, const Text& text) {
    if (!hasUsableNames(model) || text.isBogus()) return {};
    return findPlaces(unitsOf(text), *model.name, categoryForPattern(model));
}

void UserSourceCodeConfigurator::foldBlanksBeforeCommands(const std::vector<Text>& commands, Text& text) {
    const MarkerSet markers = markersOfCommands(commands);
    if (markers.empty() || text.isBogus()) return;
    const Units in = unitsOf(text);
    Buffer out;
    size_t copied = 0;
    size_t length = 0;
    size_t i = 0;
    bool changed = false;
    while ((i = findCommand(in, markers, i, length)) != Units::npos) {
        // The blanks in front, back to the end of the previous match at most.
        size_t blanksStart = i;
        while (blanksStart > copied && isBlank(in[blanksStart - 1])) --blanksStart;
        if (!changed) out.reserve(in.size() + 1);
        out.append(in.data() + copied, blanksStart - copied).append(u"\n").append(in.data() + i, length);
        copied = i = i + length;
        changed = true;
    }
    if (!changed) return;
    out.append(in.data() + copied, in.size() - copied);
    text = Text(out.data(), static_cast<int32_t>(out.size()));
}
