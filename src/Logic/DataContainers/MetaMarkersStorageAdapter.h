// The numbering of one kind of meta marker in one marker table.
//
// A masked fragment is replaced by a marker made of its kind's prefix, a
// decimal number counted from 0 separately per kind and per table, and a closing
// "%" ("%__AGSP__N0%", "%__AGSP__N1%", ...). The adapter owns that count and
// writes each fragment under its new marker into the table's map, which it
// references but does not own: the six adapters of a table share the one map.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <unordered_map>

#include "APIExtensions/ExtendedAPI.h"

// Hash of the marker map. A marker's hash is made from its number and its kind
// letters, so the fragments a pass masks one after another, numbered in order,
// land in buckets that follow each other: a file with hundreds of thousands of
// fragments then fills its table walking the bucket array in order instead of
// missing the cache on every insertion. Any other text hashes with TextHash.
// Deliberately not noexcept: the standard library then keeps each key's hash
// in its node and never hashes a key twice, neither when a new node is linked
// in front of an existing one nor when the table grows.
struct MetaMarkerHash {
    size_t operator()(const Text& key) const;
};

// Marker text -> the fragment exactly as it stood in the text when it was cut out.
// Its nodes come from the table's arena (entries are never removed, so none is
// freed before the table goes), which saves a heap allocation and a release per
// masked fragment.
using MetaMarkersMap = std::pmr::unordered_map<Text, Text, MetaMarkerHash>;

class MetaMarkersStorageAdapter {
public:
    // Remembers the map and the marker prefix; the count starts at 0.
    MetaMarkersStorageAdapter(MetaMarkersMap& storage, const Text& prefix);

    MetaMarkersStorageAdapter(const MetaMarkersStorageAdapter&) = delete;
    MetaMarkersStorageAdapter& operator=(const MetaMarkersStorageAdapter&) = delete;

    // Stores the data under the next marker of this kind and returns that
    // marker. Equal data added twice gets two markers. Absent data stores
    // nothing, leaves the count alone and gives the empty text.
    Text addData(const OptionalText& data);
    Text addData(const Text& data);
    Text addData(Text&& data);
    // The same, giving the marker as it stands in the map: no copy, and valid
    // as long as the map.
    const Text& storeData(Text&& data);
    // Stores a copy of [units, units + length), or with asView a read-only
    // view of those units, which must then live as long as the map.
    const Text& storeData(const char16_t* units, int32_t length, bool asView);

    uint64_t dataCount() const { return _dataCount; }

private:
    static constexpr int32_t k_maximumMarkerLength = 64;

    // Writes the next marker into `marker` (room for k_maximumMarkerLength
    // units) and returns its length.
    int32_t writeNextMetaMarker(char16_t* marker);

    MetaMarkersMap& _metaMarkers;
    uint64_t _dataCount = 0;
    Text _metaMarkerFormat;
};
