/*
 * Keeps fragments taken out of a source text in one map from marker to fragment, and recognises
 * markers in text. Six adapters, one per data type, write into that single map, so looking a
 * marker up needs no type. Storing goes through the adapter of the type, while lookups read the
 * map directly. The static functions consult no table and judge by shape alone, so text they
 * accept need not have an entry here.
 */
#include "Logic/DataContainers/MetaMarkersContainer.h"

#include <algorithm>
#include <utility>

#include "Logic/Helpers/UnitSearch.h"

namespace {

// The position in this list is the type number: isMetaMarker and dataPrefixForType index it
// directly, so the order must agree with the constants that adapterForType switches on.
constexpr std::u16string_view k_dataPrefixes[] = {
    k_stringDataPrefix,           k_arrayDataPrefix,
    k_codeDataPrefix,             k_paramsDataPrefix,
    k_multiLineCommentsDataPrefix, k_singleLineCommentsDataPrefix,
};
constexpr uint32_t k_typeCount = sizeof(k_dataPrefixes) / sizeof(k_dataPrefixes[0]);

Text textOf(std::u16string_view units) { return Text(units.data(), static_cast<int32_t>(units.size())); }

// A read-only alias of part of a text: no copy, valid while `text` is unchanged.
Text aliasOf(const Text& text, int32_t start, int32_t length) {
    // The false tells ICU that no terminating zero follows the units, as is usual for a range that
    // ends inside a longer text.
    return Text(false, text.getBuffer() + start, length);
}

bool isRangeInside(const Text& text, int32_t start, int32_t length) {
    // The order of the tests matters: once start is known to lie within the text, the subtraction
    // cannot overflow, while start + length could. In a text of 10 units, start 8 with length 3
    // fails because 3 > 2.
    return start >= 0 && length >= 0 && start <= text.length() && length <= text.length() - start;
}

bool isCapital(char16_t unit) { return unit >= u'A' && unit <= u'Z'; }
bool isDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

}  // namespace

MetaMarkersContainer::MetaMarkersContainer() : MetaMarkersContainer(nullptr) {}

// Members are initialised in the order of their declaration, not of this list. The pool must be
// copied into _nodeArena before it is moved into _fragmentArena, and _nodeArena must exist before
// the map that allocates from it.
MetaMarkersContainer::MetaMarkersContainer(std::shared_ptr<MetaMarkersChunkPool> pool)
    : _nodeArena(pool),
      _fragmentArena(std::move(pool)),
      _metaMarkers(&_nodeArena),
      _stringStorageAdapter(_metaMarkers, textOf(k_stringDataPrefix)),
      _arrayStorageAdapter(_metaMarkers, textOf(k_arrayDataPrefix)),
      _codeStorageAdapter(_metaMarkers, textOf(k_codeDataPrefix)),
      _paramsStorageAdapter(_metaMarkers, textOf(k_paramsDataPrefix)),
      _multiLineCommentsStorageAdapter(_metaMarkers, textOf(k_multiLineCommentsDataPrefix)),
      _singleLineCommentsStorageAdapter(_metaMarkers, textOf(k_singleLineCommentsDataPrefix)) {}

MetaMarkersStorageAdapter* MetaMarkersContainer::adapterForType(uint32_t type) {
    switch (type) {
        case MetaMarkerDataTypeString: return &_stringStorageAdapter;
        case MetaMarkerDataTypeArray: return &_arrayStorageAdapter;
        case MetaMarkerDataTypeCode: return &_codeStorageAdapter;
        case MetaMarkerDataTypeParams: return &_paramsStorageAdapter;
        case MetaMarkerDataTypeMultiLineComments: return &_multiLineCommentsStorageAdapter;
        case MetaMarkerDataTypeSingleLineComments: return &_singleLineCommentsStorageAdapter;
        // Each storing method turns this null into an absent or null result, so an unknown type
        // stores nothing.
        default: return nullptr;
    }
}

OptionalText MetaMarkersContainer::addData(const OptionalText& data, uint32_t type) {
    MetaMarkersStorageAdapter* adapter = adapterForType(type);
    if (adapter == nullptr) return std::nullopt;
    return adapter->addData(data);
}

OptionalText MetaMarkersContainer::addData(const Text& data, uint32_t type) {
    MetaMarkersStorageAdapter* adapter = adapterForType(type);
    if (adapter == nullptr) return std::nullopt;
    return adapter->addData(data);
}

OptionalText MetaMarkersContainer::addData(Text&& data, uint32_t type) {
    MetaMarkersStorageAdapter* adapter = adapterForType(type);
    // An unknown type returns before the move, so the caller's text is then still intact.
    if (adapter == nullptr) return std::nullopt;
    return adapter->addData(std::move(data));
}

const Text* MetaMarkersContainer::storeData(const char16_t* units, int32_t length, uint32_t type) {
    MetaMarkersStorageAdapter* adapter = adapterForType(type);
    if (adapter == nullptr) return nullptr;
    // Up to this length a text keeps its units inline. A longer one would get a
    // heap block of its own, released one by one when the table goes, which
    // for a large file costs more than the masking: it is copied into the
    // arena instead and stored as a read-only view of that copy.
    constexpr int32_t k_inlineLength = 27;
    if (length <= k_inlineLength) return &adapter->storeData(units, length, /*asView=*/false);
    auto* stored =
        static_cast<char16_t*>(_fragmentArena.allocate(sizeof(char16_t) * static_cast<size_t>(length), alignof(char16_t)));
    // The view stored next points at this copy and not at the caller's units. The arena releases
    // nothing singly, so the view holds as long as the container does.
    std::copy(units, units + length, stored);
    return &adapter->storeData(stored, length, /*asView=*/true);
}

OptionalText MetaMarkersContainer::dataForMetaMarker(const OptionalText& marker) const {
    if (!marker.has_value()) return std::nullopt;
    return dataForMetaMarker(*marker);
}

OptionalText MetaMarkersContainer::dataForMetaMarker(const Text& marker) const {
    auto found = _metaMarkers.find(marker);
    if (found == _metaMarkers.end()) return std::nullopt;
    return found->second;
}

OptionalText MetaMarkersContainer::dataForMetaMarker(const Text& text, int32_t start, int32_t length) const {
    const Text* data = storedDataForMetaMarker(text, start, length);
    if (data == nullptr) return std::nullopt;
    return *data;
}

// The result points into the table, which keeps ownership, so it must not be used after the
// container is gone. A bogus text or a range outside the text gives null, just like an unknown
// marker.
const Text* MetaMarkersContainer::storedDataForMetaMarker(const Text& text, int32_t start, int32_t length) const {
    if (text.isBogus() || !isRangeInside(text, start, length)) return nullptr;
    // The alias spares a copy of the marker for each lookup; it serves as a key only during the
    // find.
    auto found = _metaMarkers.find(aliasOf(text, start, length));
    if (found == _metaMarkers.end()) return nullptr;
    return &found->second;
}

std::vector<Text> MetaMarkersContainer::metaMarkersForData(const OptionalText& data) const {
    std::vector<Text> markers;
    if (!data.has_value()) return markers;
    // The map is keyed by marker, so a search by data has to walk all entries. The markers come
    // out in the map's iteration order, which need not be their order in the text.
    for (const auto& [marker, storedData] : _metaMarkers) {
        if (storedData == *data) markers.push_back(marker);
    }
    return markers;
}

bool MetaMarkersContainer::isMetaMarker(const OptionalText& text, uint32_t type) {
    return text.has_value() && isMetaMarker(*text, type);
}

bool MetaMarkersContainer::isMetaMarker(const Text& text, uint32_t type) {
    return isMetaMarker(text, 0, text.length(), type);
}

// Only the prefix is compared: what follows it, digits and closing "%" included, is not checked.
// Use firstMetaMarkerInString where the whole shape matters.
bool MetaMarkersContainer::isMetaMarker(const Text& text, int32_t start, int32_t length, uint32_t type) {
    if (type >= k_typeCount || text.isBogus() || !isRangeInside(text, start, length)) return false;
    const std::u16string_view prefix = k_dataPrefixes[type];
    // Without this test the comparison below would read past the given range.
    if (static_cast<size_t>(length) < prefix.size()) return false;
    return std::u16string_view(text.getBuffer() + start, prefix.size()) == prefix;
}

OptionalText MetaMarkersContainer::dataPrefixForType(uint32_t type) {
    if (type >= k_typeCount) return std::nullopt;
    return textOf(k_dataPrefixes[type]);
}

const icu::RegexPattern& MetaMarkersContainer::metaMarkersRegex() {
    // Built once, on first use; the initialisation of a function-local static
    // is thread-safe. The fixed pattern always compiles.
    static const std::unique_ptr<icu::RegexPattern> metaMarkersRegexHolder =
        ExtendedAPI::regexFromString(Text(u"%__AG[A-Z]+__N[0-9]+%"));
    return *metaMarkersRegexHolder;
}

TextRange MetaMarkersContainer::firstMetaMarkerInString(const Text& text, int32_t start, int32_t limit) {
    if (text.isBogus()) return {};
    if (limit > text.length()) limit = text.length();
    // The range found counts from the beginning of the text, not from start.
    return firstMetaMarkerInString(text.getBuffer(), start, limit);
}

TextRange MetaMarkersContainer::firstMetaMarkerInString(const char16_t* units, int32_t start, int32_t limit) {
    // At a given "%" the pattern can match in one way only: [A-Z]+ must stop at
    // the "_" and [0-9]+ at the "%". A failed attempt never passes another "%",
    // so the next attempt starts at or after the unit where this one failed and
    // every unit is read at most twice.
    if (start < 0) start = 0;
    int32_t i = start;
    // In "a%%__AGX__N7%" the attempt at unit 1 fails on the second "%", the next one starts there
    // and matches, and the result is start 2, length 11.
    while (i < limit) {
        i = static_cast<int32_t>(UnitSearch::find(units + i, units + limit, u'%') - units);
        if (i == limit) break;
        int32_t j = i + 1;
        // Advances j only on a match, so after a failure j still stands on the unit that did not
        // fit, where the search resumes.
        auto expect = [&](char16_t unit) {
            if (j < limit && units[j] == unit) {
                ++j;
                return true;
            }
            return false;
        };
        bool matched = false;
        if (expect(u'_') && expect(u'_') && expect(u'A') && expect(u'G') && j < limit && isCapital(units[j])) {
            while (j < limit && isCapital(units[j])) ++j;
            if (expect(u'_') && expect(u'_') && expect(u'N') && j < limit && isDigit(units[j])) {
                while (j < limit && isDigit(units[j])) ++j;
                matched = expect(u'%');
            }
        }
        if (matched) return {i, j - i};
        i = j;  // units[i + 1, j) hold no "%"; units[j] may.
    }
    return {};
}

uint64_t MetaMarkersContainer::markerNumber(const Text& text, int32_t start, int32_t length) {
    // The range must end with the closing "%", which is stepped over unread. For "%__AGX__N42%"
    // digits moves back from 11 to 9 and stops at the "N"; the loop below then builds 4 and 42.
    // Without digits the result is 0.
    int32_t digits = start + length - 1;
    while (digits > start && text.charAt(digits - 1) >= u'0' && text.charAt(digits - 1) <= u'9') --digits;
    uint64_t number = 0;
    for (int32_t i = digits; i < start + length - 1; ++i) number = number * 10 + static_cast<uint64_t>(text.charAt(i) - u'0');
    return number;
}
