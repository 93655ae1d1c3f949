#include "Logic/DataContainers/MetaMarkersStorageAdapter.h"

#include <utility>

MetaMarkersStorageAdapter::MetaMarkersStorageAdapter(MetaMarkersMap& storage, const Text& prefix)
    : _metaMarkers(storage), _metaMarkerFormat(prefix) {}

Text MetaMarkersStorageAdapter::addData(const OptionalText& data) {
    if (!data.has_value()) return Text();
    return addData(*data);
}

Text MetaMarkersStorageAdapter::addData(const Text& data) { return addData(Text(data)); }

Text MetaMarkersStorageAdapter::addData(Text&& data) {
    Text marker = nextMetaMarker();
    // Markers of one adapter never repeat, so this always inserts.
    _metaMarkers.insert_or_assign(marker, std::move(data));
    return marker;
}

Text MetaMarkersStorageAdapter::nextMetaMarker() {
    // Digits written by hand: this runs once per masked fragment, and a marker
    // is short enough to live in the text's inline buffer.
    char16_t digits[20];
    int32_t digitCount = 0;
    uint64_t number = _dataCount++;
    do {
        digits[digitCount++] = static_cast<char16_t>(u'0' + number % 10);
        number /= 10;
    } while (number != 0);

    Text marker(_metaMarkerFormat);
    for (int32_t i = digitCount - 1; i >= 0; --i) marker.append(digits[i]);
    marker.append(char16_t(u'%'));
    return marker;
}
