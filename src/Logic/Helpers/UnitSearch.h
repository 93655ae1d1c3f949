// Finding the next of a few given UTF-16 code units in a buffer, eight units
// at a time.
//
// The preprocessing scanners spend most of their time stepping over units they
// do not care about (letters, digits, spaces) to reach the next quote, bracket,
// slash or "%". Comparing eight units per instruction with SSE2, which every
// x86-64 processor has, makes that skipping several times faster than a loop
// over single units; elsewhere the plain loop is used.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class UnitSearch final {
public:
    UnitSearch() = delete;

    // The first position in [from, end) holding one of the given units; `end`
    // when none does. Repeat a unit to look for fewer.
    static const char16_t* findFirstOf(const char16_t* from, const char16_t* end, char16_t a, char16_t b,
                                       char16_t c, char16_t d) {
#if defined(__SSE2__)
        const __m128i wantedA = _mm_set1_epi16(static_cast<short>(a));
        const __m128i wantedB = _mm_set1_epi16(static_cast<short>(b));
        const __m128i wantedC = _mm_set1_epi16(static_cast<short>(c));
        const __m128i wantedD = _mm_set1_epi16(static_cast<short>(d));
        while (end - from >= 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            const __m128i hits =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(units, wantedA), _mm_cmpeq_epi16(units, wantedB)),
                             _mm_or_si128(_mm_cmpeq_epi16(units, wantedC), _mm_cmpeq_epi16(units, wantedD)));
            const int mask = _mm_movemask_epi8(hits);
            if (mask != 0) return from + (__builtin_ctz(static_cast<unsigned>(mask)) >> 1);
            from += 8;
        }
#endif
        for (; from < end; ++from) {
            if (*from == a || *from == b || *from == c || *from == d) return from;
        }
        return end;
    }

    static const char16_t* findFirstOf(const char16_t* from, const char16_t* end, char16_t a, char16_t b,
                                       char16_t c) {
        return findFirstOf(from, end, a, b, c, c);
    }

    static const char16_t* find(const char16_t* from, const char16_t* end, char16_t unit) {
        return findFirstOf(from, end, unit, unit, unit, unit);
    }

    // How many units of [from, end) are `single`, plus twice how many others
    // are `doubleA` or `doubleB`: one pass for an estimate made of two counts.
    static size_t weightedCount(const char16_t* from, const char16_t* end, char16_t single, char16_t doubleA,
                                char16_t doubleB) {
        size_t count = 0;
#if defined(__SSE2__)
        const __m128i wantedSingle = _mm_set1_epi16(static_cast<short>(single));
        const __m128i wantedA = _mm_set1_epi16(static_cast<short>(doubleA));
        const __m128i wantedB = _mm_set1_epi16(static_cast<short>(doubleB));
        while (end - from >= 8) {
            // Per-lane counts in 16 bits (a hit compares as -1), added up before
            // any lane can overflow.
            __m128i lanes = _mm_setzero_si128();
            for (int round = 0; round < 0x3FFF && end - from >= 8; ++round, from += 8) {
                const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
                const __m128i singles = _mm_cmpeq_epi16(units, wantedSingle);
                const __m128i doubles = _mm_andnot_si128(
                    singles, _mm_or_si128(_mm_cmpeq_epi16(units, wantedA), _mm_cmpeq_epi16(units, wantedB)));
                lanes = _mm_sub_epi16(lanes, singles);
                lanes = _mm_sub_epi16(lanes, _mm_add_epi16(doubles, doubles));
            }
            alignas(16) uint16_t perLane[8];
            _mm_store_si128(reinterpret_cast<__m128i*>(perLane), lanes);
            for (const uint16_t lane : perLane) count += lane;
        }
#endif
        for (; from < end; ++from) count += *from == single ? 1 : (*from == doubleA || *from == doubleB) ? 2 : 0;
        return count;
    }

    // The units at which an ICU regular expression's "." stops: LF, VT, FF, CR,
    // NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR.
    static bool isLineTerminator(char16_t unit) {
        return (unit >= 0x0A && unit <= 0x0D) || unit == 0x85 || unit == 0x2028 || unit == 0x2029;
    }

    // The first line terminator in [from, end); `end` when there is none.
    static const char16_t* findLineTerminator(const char16_t* from, const char16_t* end) {
#if defined(__SSE2__)
        // Eight units at a time, every unit up to CR or from NEL on is a
        // candidate (unsigned saturating subtraction gives 0 exactly there);
        // candidates are then checked one by one.
        const __m128i lowLimit = _mm_set1_epi16(0x0D);
        const __m128i highLimit = _mm_set1_epi16(0x84);
        const __m128i zero = _mm_setzero_si128();
        while (end - from >= 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            const __m128i low = _mm_cmpeq_epi16(_mm_subs_epu16(units, lowLimit), zero);
            const __m128i high = _mm_cmpeq_epi16(_mm_subs_epu16(highLimit, units), zero);
            if (_mm_movemask_epi8(_mm_or_si128(low, high)) != 0) {
                for (const char16_t* stop = from + 8; from < stop; ++from) {
                    if (isLineTerminator(*from)) return from;
                }
                continue;
            }
            from += 8;
        }
#endif
        for (; from < end; ++from) {
            if (isLineTerminator(*from)) return from;
        }
        return end;
    }
};
