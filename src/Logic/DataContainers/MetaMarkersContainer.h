// The marker table of one preprocessed text: masked fragments under their
// meta markers.
//
// The preprocessor cuts out string literals, comments and bracketed blocks and
// leaves a marker in their place; the table keeps each fragment so that a
// parser can ask for it and the expansion can put it back. A marker is a kind's
// prefix, a number counted per kind and table, and "%": "%__AGCB__N3%". It holds
// only "%", "_", capital letters and digits, so no later preprocessing pass and
// no parser splitting ever cuts into it, and its kind can be told from its
// start because no prefix begins another. Entries are only ever added.
//
// The table is not copyable: its six numbering adapters write into its own map.
// Records share a table through std::shared_ptr.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataContainers/MetaMarkersArena.h"
#include "Logic/DataContainers/MetaMarkersStorageAdapter.h"
#include "Logic/Helpers/TextRange.h"

// The kinds of masked fragment. Operations take the kind as a plain number;
// any value above 5 is no kind.
enum MetaMarkerDataType : uint32_t {
    MetaMarkerDataTypeString = 0,              // string literal, quotes included
    MetaMarkerDataTypeArray = 1,               // square-bracket block, brackets included
    MetaMarkerDataTypeCode = 2,                // curly-brace block, braces included
    MetaMarkerDataTypeParams = 3,              // parenthesis block, parentheses included
    MetaMarkerDataTypeMultiLineComments = 4,   // "/* ... */", delimiters included
    MetaMarkerDataTypeSingleLineComments = 5,  // "//" to the end of its line
};

inline constexpr std::u16string_view k_stringDataPrefix = u"%__AGSP__N";
inline constexpr std::u16string_view k_arrayDataPrefix = u"%__AGAR__N";
inline constexpr std::u16string_view k_codeDataPrefix = u"%__AGCB__N";
inline constexpr std::u16string_view k_paramsDataPrefix = u"%__AGPB__N";
inline constexpr std::u16string_view k_multiLineCommentsDataPrefix = u"%__AGCML__N";
inline constexpr std::u16string_view k_singleLineCommentsDataPrefix = u"%__AGCSL__N";

class MetaMarkersContainer {
public:
    MetaMarkersContainer();
    // A table whose storage reuses the chunks kept in `pool` (see
    // MetaMarkersChunkPool); the table must be dropped on the pool's thread.
    explicit MetaMarkersContainer(std::shared_ptr<MetaMarkersChunkPool> pool);

    MetaMarkersContainer(const MetaMarkersContainer&) = delete;
    MetaMarkersContainer& operator=(const MetaMarkersContainer&) = delete;

    // Stores the data under the next marker of the kind and returns the marker;
    // absent for a kind above 5 (nothing stored). Absent data gives the empty
    // text and stores nothing.
    OptionalText addData(const OptionalText& data, uint32_t type);
    OptionalText addData(const Text& data, uint32_t type);
    OptionalText addData(Text&& data, uint32_t type);
    // Stores a copy of [units, units + length) as the data and gives the marker
    // as it stands in the table (valid while the table lives), or null for a
    // kind above 5: what a pass masking many fragments uses. A long fragment's
    // copy is kept in the table's own storage and the stored text is a
    // read-only view of it: every copy made of that text is independent, but a
    // text moved out of the map must not outlive the table.
    const Text* storeData(const char16_t* units, int32_t length, uint32_t type);

    // The fragment behind a marker of this table; absent for any other text.
    OptionalText dataForMetaMarker(const OptionalText& marker) const;
    OptionalText dataForMetaMarker(const Text& marker) const;
    // The same for the marker that stands at [start, start + length) of a
    // larger text, looked up without copying it; absent for a range outside it.
    OptionalText dataForMetaMarker(const Text& text, int32_t start, int32_t length) const;
    // The stored fragment itself, or nullptr; valid while the table lives.
    const Text* storedDataForMetaMarker(const Text& text, int32_t start, int32_t length) const;

    // Every marker whose fragment equals the data exactly, in no particular
    // order; empty for absent data.
    std::vector<Text> metaMarkersForData(const OptionalText& data) const;

    // Room for this many more entries without rehashing: a hint from a pass
    // that is about to mask many fragments.
    void reserve(uint64_t additionalEntries) { _metaMarkers.reserve(_metaMarkers.size() + additionalEntries); }

    // Entries of all kinds together.
    uint64_t count() const { return static_cast<uint64_t>(_metaMarkers.size()); }

    // The live map, not a copy.
    MetaMarkersMap& dictionary() { return _metaMarkers; }
    const MetaMarkersMap& dictionary() const { return _metaMarkers; }

    // True when the text begins with the prefix of the kind. Only the prefix is
    // tested; false for an absent text or a kind above 5.
    static bool isMetaMarker(const OptionalText& text, uint32_t type);
    static bool isMetaMarker(const Text& text, uint32_t type);
    // The same for the text at [start, start + length) of a larger text.
    static bool isMetaMarker(const Text& text, int32_t start, int32_t length, uint32_t type);

    // The marker prefix of the kind; absent for a kind above 5.
    static OptionalText dataPrefixForType(uint32_t type);

    // "%__AG[A-Z]+__N[0-9]+%", compiled once. Matchers made from it must not be
    // shared between threads; the pattern itself may be.
    static const icu::RegexPattern& metaMarkersRegex();

    // The first match of metaMarkersRegex that starts at or after `start` and
    // ends at or before `limit`, found by a hand scanner in linear time; the
    // range (0, 0) when there is none.
    static TextRange firstMetaMarkerInString(const Text& text, int32_t start, int32_t limit);
    static TextRange firstMetaMarkerInString(const char16_t* units, int32_t start, int32_t limit);

    // The number of the marker at [start, start + length) of the text, which
    // must be a marker: the digits in front of its closing "%".
    static uint64_t markerNumber(const Text& text, int32_t start, int32_t length);

private:
    MetaMarkersStorageAdapter* adapterForType(uint32_t type);

    // Nodes and the units of long fragments come from separate arenas, so the
    // nodes lie densely one after another and dropping the table walks them as
    // one stream.
    MetaMarkersArena _nodeArena;
    MetaMarkersArena _fragmentArena;
    MetaMarkersMap _metaMarkers;
    MetaMarkersStorageAdapter _stringStorageAdapter;
    MetaMarkersStorageAdapter _arrayStorageAdapter;
    MetaMarkersStorageAdapter _codeStorageAdapter;
    MetaMarkersStorageAdapter _paramsStorageAdapter;
    MetaMarkersStorageAdapter _multiLineCommentsStorageAdapter;
    MetaMarkersStorageAdapter _singleLineCommentsStorageAdapter;
};
