// The numbering of one kind of meta marker in one marker table.
//
// A masked fragment is replaced by a marker made of its kind's prefix, a
// decimal number counted from 0 separately per kind and per table, and a closing
// "%" ("%__AGSP__N0%", "%__AGSP__N1%", ...). The adapter owns that count and
// writes each fragment under its new marker into the table's map, which it
// references but does not own: the six adapters of a table share the one map.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "APIExtensions/ExtendedAPI.h"

// Marker text -> the fragment exactly as it stood in the text when it was cut out.
using MetaMarkersMap = std::unordered_map<Text, Text, TextHash>;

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

    uint64_t dataCount() const { return _dataCount; }

private:
    Text nextMetaMarker();

    MetaMarkersMap& _metaMarkers;
    uint64_t _dataCount = 0;
    Text _metaMarkerFormat;
};
