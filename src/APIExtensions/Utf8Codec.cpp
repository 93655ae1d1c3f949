/*
 * Converts between UTF-8 bytes and UTF-16 text, and tells whether the two match without converting
 * either as a whole. Each function walks its input in one loop: where SSE2 is available, blocks of
 * pure ASCII are handled at once, and the first block that is not is left to the scalar code,
 * which advances one code point before the blocks are tried again. Without SSE2 the scalar code
 * does all the work with the same results. No state is kept between calls.
 */
#include "APIExtensions/Utf8Codec.h"

#include <algorithm>

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// On false, `out` holds no usable text, so a caller must turn to another decoding, as
// TextFile::decodeFileBytes does with Latin-1.
bool Utf8Codec::decodeStrict(std::string_view bytes, Text& out) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    // UTF-16 never needs more units than UTF-8 has bytes; the SIMD stores may
    // write up to 16 units at the current position.
    char16_t* buffer = out.getBuffer(length + 16);
    if (buffer == nullptr) return false;
    int32_t in = 0;
    int32_t produced = 0;
    while (in < length) {
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        while (length - in >= 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + in));
            // A set top bit in any of the 16 bytes means the block is not pure ASCII.
            if (_mm_movemask_epi8(chunk) != 0) break;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(buffer + produced), _mm_unpacklo_epi8(chunk, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(buffer + produced + 8), _mm_unpackhi_epi8(chunk, zero));
            in += 16;
            produced += 16;
        }
        // Input that ends with a full block leaves nothing for the scalar code, which would
        // otherwise read past the end.
        if (in >= length) break;
#endif
        const uint8_t byte = data[in];
        if (byte < 0x80) {
            buffer[produced++] = byte;
            ++in;
            continue;
        }
        UChar32 c;
        U8_NEXT(data, in, length, c);
        // U8_NEXT gives a negative value for truncated, overlong and surrogate sequences alike.
        // The buffer has to be released before the text can be used again, here as empty.
        if (c < 0) {
            out.releaseBuffer(0);
            return false;
        }
        U16_APPEND_UNSAFE(buffer, produced, c);
    }
    out.releaseBuffer(produced);
    return true;
}

std::string Utf8Codec::encode(const Text& text) {
    const char16_t* units = text.getBuffer();
    const int32_t unitCount = text.length();
    // One byte per unit, the size of ASCII text, and room made when a unit
    // needs more: the result is neither zero-filled three times too long nor
    // kept so (a run holds the UTF-8 form of all its generated files at once).
    std::string out(static_cast<size_t>(unitCount), '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(out.data());
    size_t produced = 0;
    int32_t u = 0;
    while (u < unitCount) {
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i nonAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
        while (unitCount - u >= 16) {
            const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + u));
            const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + u + 8));
            const __m128i wide = _mm_and_si128(_mm_or_si128(low, high), nonAscii);
            // Passes only if all 16 units are below 0x80, so the saturating pack below keeps every
            // value.
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(wide, zero)) != 0xFFFF) break;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + produced), _mm_packus_epi16(low, high));
            u += 16;
            produced += 16;
        }
        if (u >= unitCount) break;
#endif
        UChar32 c;
        U16_NEXT(units, u, unitCount, c);
        if (U_IS_SURROGATE(c)) c = 0xFFFD;
        int32_t length = 0;
        uint8_t encoded[4];
        U8_APPEND_UNSAFE(encoded, length, c);
        // What is left needs at least one byte per unit besides these.
        const size_t needed = produced + static_cast<size_t>(length) + static_cast<size_t>(unitCount - u);
        if (needed > out.size()) {
            out.resize(std::max(needed, out.size() + out.size() / 2));
            // The resize may have moved the storage.
            bytes = reinterpret_cast<uint8_t*>(out.data());
        }
        for (int32_t k = 0; k < length; ++k) bytes[produced++] = encoded[k];
    }
    out.resize(produced);
    return out;
}

Utf8Codec::Comparison Utf8Codec::compare(const Text& text, std::string_view bytes) {
    const char16_t* units = text.getBuffer();
    const int32_t unitCount = text.length();
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t byteCount = bytes.size();
    int32_t u = 0;
    size_t b = 0;
    while (u < unitCount) {
#if defined(__SSE2__)
        // Sixteen, then eight bytes against as many units: equal only if every
        // unit is its byte and every byte is ASCII.
        const __m128i zero = _mm_setzero_si128();
        while (unitCount - u >= 16 && byteCount - b >= 16) {
            const __m128i narrow = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + b));
            const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + u));
            const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + u + 8));
            const __m128i equal = _mm_and_si128(_mm_cmpeq_epi16(_mm_unpacklo_epi8(narrow, zero), low),
                                                _mm_cmpeq_epi16(_mm_unpackhi_epi8(narrow, zero), high));
            // Both tests are needed: the byte E9 widens to the unit 00E9 and would compare equal,
            // yet U+00E9 is C3 A9 in UTF-8. A failed block decides nothing; the scalar code finds
            // the answer.
            if (_mm_movemask_epi8(equal) != 0xFFFF || _mm_movemask_epi8(narrow) != 0) break;
            u += 16;
            b += 16;
        }
        while (unitCount - u >= 8 && byteCount - b >= 8) {
            const __m128i narrow = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(data + b));
            const __m128i expected = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + u));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_unpacklo_epi8(narrow, zero), expected)) != 0xFFFF ||
                _mm_movemask_epi8(narrow) != 0) {
                break;
            }
            u += 8;
            b += 8;
        }
        if (u >= unitCount) break;
#endif
        UChar32 c;
        U16_NEXT(units, u, unitCount, c);
        // A lone surrogate has no UTF-8 form to compare. This is reached only if everything before
        // it matched; an earlier difference has already returned.
        if (U_IS_SURROGATE(c)) return Comparison::undecided;
        uint8_t encoded[4];
        int32_t encodedLength = 0;
        U8_APPEND_UNSAFE(encoded, encodedLength, c);
        if (byteCount - b < static_cast<size_t>(encodedLength)) return Comparison::different;
        for (int32_t k = 0; k < encodedLength; ++k) {
            if (data[b + k] != encoded[k]) return Comparison::different;
        }
        b += static_cast<size_t>(encodedLength);
    }
    // Bytes left over after the text ends make the two different; an empty text matches only empty
    // bytes.
    return b == byteCount ? Comparison::same : Comparison::different;
}
