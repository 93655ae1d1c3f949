#include "Logic/DataContainers/MetaMarkersStorageAdapter.h"

#include <string_view>
#include <utility>

namespace {

// The letters between "%__AG" and "__N" of each kind, in kind order.
constexpr std::u16string_view k_kindLetters[] = {u"SP", u"AR", u"CB", u"PB", u"CML", u"CSL"};

}  // namespace

size_t MetaMarkerHash::operator()(const Text& key) const {
    // "%__AG" letters "__N" digits "%", with at most 18 digits so the number fits.
    const int32_t length = key.length();
    const char16_t* units = key.getBuffer();
    if (units != nullptr && length >= 10 && length <= 48 && units[0] == u'%' && units[1] == u'_' &&
        units[2] == u'_' && units[3] == u'A' && units[4] == u'G' && units[length - 1] == u'%') {
        int32_t i = 5;
        while (i < length && units[i] >= u'A' && units[i] <= u'Z') ++i;
        const std::u16string_view letters(units + 5, static_cast<size_t>(i - 5));
        size_t kind = 6 + (letters.size() & 1);  // letters of no kind of this system
        for (size_t type = 0; type < 6; ++type) {
            if (letters == k_kindLetters[type]) kind = type;
        }
        if (i > 5 && i + 4 < length && units[i] == u'_' && units[i + 1] == u'_' && units[i + 2] == u'N') {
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
    // Markers of one adapter never repeat, so this always inserts; should the
    // map have been given such a key by hand, its entry is replaced.
    auto [entry, inserted] = _metaMarkers.try_emplace(nextMetaMarker(), std::move(data));
    if (!inserted) entry->second = std::move(data);
    return entry->first;
}

Text MetaMarkersStorageAdapter::nextMetaMarker() {
    char16_t digits[20];
    int32_t digitCount = 0;
    uint64_t number = _dataCount++;
    do {
        digits[digitCount++] = static_cast<char16_t>(u'0' + number % 10);
        number /= 10;
    } while (number != 0);

    // Written into a local buffer and made a text at once: this runs once per
    // masked fragment, and a marker fits in the text's inline storage.
    char16_t units[64];
    const int32_t prefixLength = _metaMarkerFormat.length();
    if (prefixLength > 40) {
        Text marker(_metaMarkerFormat);
        while (digitCount > 0) marker.append(digits[--digitCount]);
        return marker.append(char16_t(u'%'));
    }
    _metaMarkerFormat.extract(0, prefixLength, units);
    int32_t length = prefixLength;
    while (digitCount > 0) units[length++] = digits[--digitCount];
    units[length++] = u'%';
    return Text(units, length);
}
