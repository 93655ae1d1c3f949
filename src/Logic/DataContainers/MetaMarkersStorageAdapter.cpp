#include "Logic/DataContainers/MetaMarkersStorageAdapter.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

constexpr uint32_t packed(const char* letters) {
    uint32_t value = 0;
    for (; *letters != 0; ++letters) value = value << 8 | static_cast<uint8_t>(*letters);
    return value;
}

// The kind whose letters (between "%__AG" and "__N") are `letters`, packed one
// per byte; 6 or 7 for letters of no kind.
size_t kindOfLetters(uint32_t letters, int32_t count) {
    switch (letters) {
        case packed("SP"): return 0;
        case packed("AR"): return 1;
        case packed("CB"): return 2;
        case packed("PB"): return 3;
        case packed("CML"): return count == 3 ? 4 : 6;
        case packed("CSL"): return count == 3 ? 5 : 6;
        default: return 6 + (letters & 1);
    }
}

}  // namespace

size_t MetaMarkerHash::operator()(const Text& key) const {
    // "%__AG" letters "__N" digits "%", with at most 18 digits so the number fits.
    const int32_t length = key.length();
    const char16_t* units = key.getBuffer();
    if (units != nullptr && length >= 10 && length <= 48 && units[0] == u'%' && units[1] == u'_' &&
        units[2] == u'_' && units[3] == u'A' && units[4] == u'G' && units[length - 1] == u'%') {
        int32_t i = 5;
        uint32_t letters = 0;
        while (i < length && units[i] >= u'A' && units[i] <= u'Z') letters = letters << 8 | units[i++];
        if (i > 5 && i + 4 < length && units[i] == u'_' && units[i + 1] == u'_' && units[i + 2] == u'N') {
            const size_t kind = kindOfLetters(letters, i - 5);
            i += 3;
            const int32_t digitsStart = i;
            size_t number = 0;
            while (i < length - 1 && units[i] >= u'0' && units[i] <= u'9') number = number * 10 + (units[i++] - u'0');
            if (i == length - 1 && i > digitsStart && i - digitsStart <= 18) return number * 8 + kind;
        }
    }
    return TextHash()(key);
}

MetaMarkersStorageAdapter::MetaMarkersStorageAdapter(MetaMarkersMap& storage, const Text& prefix)
    : _metaMarkers(storage), _metaMarkerFormat(prefix) {}

Text MetaMarkersStorageAdapter::addData(const OptionalText& data) {
    if (!data.has_value()) return Text();
    return addData(*data);
}

Text MetaMarkersStorageAdapter::addData(const Text& data) { return addData(Text(data)); }

Text MetaMarkersStorageAdapter::addData(Text&& data) { return storeData(std::move(data)); }

const Text& MetaMarkersStorageAdapter::storeData(Text&& data) {
    char16_t marker[k_maximumMarkerLength];
    const int32_t markerLength = writeNextMetaMarker(marker);
    // try_emplace leaves `data` alone when the key is there already (emplace
    // would have moved it into a node that is then thrown away).
    auto [entry, inserted] = _metaMarkers.try_emplace(Text(marker, markerLength), std::move(data));
    // Markers of one adapter never repeat, so this always inserts; should the
    // map hold such a key already (another adapter with the same prefix, or a
    // key given by hand), its entry is replaced.
    if (!inserted) entry->second = std::move(data);
    return entry->first;
}

const Text& MetaMarkersStorageAdapter::storeData(const char16_t* units, int32_t length, bool asView) {
    // Key and data are made in the node itself: no text is built and moved.
    char16_t marker[k_maximumMarkerLength];
    const int32_t markerLength = writeNextMetaMarker(marker);
    auto [entry, inserted] =
        asView ? _metaMarkers.emplace(std::piecewise_construct, std::forward_as_tuple(marker, markerLength),
                                      std::forward_as_tuple(false, units, length))
               : _metaMarkers.emplace(std::piecewise_construct, std::forward_as_tuple(marker, markerLength),
                                      std::forward_as_tuple(units, length));
    if (!inserted) entry->second = asView ? Text(false, units, length) : Text(units, length);
    return entry->first;
}

int32_t MetaMarkersStorageAdapter::writeNextMetaMarker(char16_t* marker) {
    char16_t digits[20];
    int32_t digitCount = 0;
    uint64_t number = _dataCount++;
    do {
        digits[digitCount++] = static_cast<char16_t>(u'0' + number % 10);
        number /= 10;
    } while (number != 0);
    // The prefix is one of the six kind prefixes, or what a caller gave; it is
    // cut to fit (the marker could not be told from others then, but nothing
    // overflows).
    const int32_t prefixLength = std::min(_metaMarkerFormat.length(), k_maximumMarkerLength - 21);
    std::copy(_metaMarkerFormat.getBuffer(), _metaMarkerFormat.getBuffer() + prefixLength, marker);
    int32_t length = prefixLength;
    while (digitCount > 0) marker[length++] = digits[--digitCount];
    marker[length++] = u'%';
    return length;
}
