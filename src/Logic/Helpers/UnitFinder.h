// Finds, one after another, the positions of three given UTF-16 code units in
// one buffer.
//
// Where such units come close together (brackets or "*" in Objective-C code),
// reloading and comparing the same units for every hit, as a plain search from
// each hit on would, costs more than the hits themselves: the hits of the last
// sixteen units compared (with SSE2, as UnitSearch does) are kept as a bit mask
// and handed out from it.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class UnitFinder {
public:
    UnitFinder(const char16_t* units, size_t length, char16_t a, char16_t b, char16_t c)
        : _units(units), _length(length), _a(a), _b(b), _c(c) {}

    // The first position at or after `from` holding a, b or c; the length of the
    // buffer when there is none.
    size_t next(size_t from) {
        if (from >= _blockStart && from < _blockStart + k_block) {
            const uint32_t hits = _hits & (~0u << (2 * (from - _blockStart)));
            if (hits != 0) return _blockStart + (static_cast<unsigned>(__builtin_ctz(hits)) >> 1);
            from = _blockStart + k_block;
        }
#if defined(__SSE2__)
        const __m128i wantedA = _mm_set1_epi16(static_cast<short>(_a));
        const __m128i wantedB = _mm_set1_epi16(static_cast<short>(_b));
        const __m128i wantedC = _mm_set1_epi16(static_cast<short>(_c));
        const auto hitsOf = [&](const char16_t* at) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            return static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi16(units, wantedA), _mm_cmpeq_epi16(units, wantedB)),
                _mm_cmpeq_epi16(units, wantedC))));
        };
        while (from + k_block <= _length) {
            const uint32_t hits = hitsOf(_units + from) | hitsOf(_units + from + 8) << 16;
            if (hits != 0) {
                _blockStart = from;
                _hits = hits;
                return from + (static_cast<unsigned>(__builtin_ctz(hits)) >> 1);
            }
            from += k_block;
        }
#endif
        for (; from < _length; ++from) {
            const char16_t unit = _units[from];
            if (unit == _a || unit == _b || unit == _c) return from;
        }
        return _length;
    }

private:
    static constexpr size_t k_block = 16;

    const char16_t* _units;
    size_t _length;
    char16_t _a;
    char16_t _b;
    char16_t _c;
    size_t _blockStart = static_cast<size_t>(-1) - k_block;  // no block compared yet
    uint32_t _hits = 0;
};

